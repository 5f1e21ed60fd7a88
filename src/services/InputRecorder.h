#pragma once
// Records the run's input in the script format (see InputScript.h), keyed by
// the same frame numbers a script uses, so that playing the recording as a
// script feeds the game the same input on the same frames. Everything that
// reaches the input state is recorded: the window's events, a script's and
// the autoplay's. Typed Backspace and Enter come from their key presses and
// are not recorded twice.
#include <functional>
#include <string>

#include "services/InputScript.h"

namespace svc {

// Starts a recording whose text begins with `header` (comment lines).
void startRecording(std::string header);
void stopRecording();
bool isRecording();
// Input from now on belongs to script frame `frame`; 0 while the script is
// held (the intro), when input is not recorded.
void recordFrame(int frame);
void recordEvent(const TScriptEvent& event);
// The recording so far. A close request is recorded as input (the window's,
// a script's, the frame limit's); a run that ends by itself needs none.
std::string recordedScript();
// Hands the whole recording to the sink and stops; the program's end calls
// it, however the program ends.
void finishRecording();
// Called with the recording every `everyFrames` frames that brought input,
// so that a run that dies still leaves most of its input behind.
void setRecordingSink(std::function<void(const std::string&)> sink, int everyFrames);

}  // namespace svc
