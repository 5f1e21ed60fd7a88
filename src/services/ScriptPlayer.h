#pragma once
// Plays a TInputScript against the running game: input events are fed to the
// input state when pollSystem runs in their frame; screenshots are written
// when their frame is presented.
#include <functional>
#include <string>

#include "InputScript.h"

namespace svc {

void setInputScript(TInputScript script);
void clearInputScript();
// Close request after this many presented frames (0 = never).
void setFrameLimit(int frames);
// Folder that relative screenshot paths are written to (the folder the run
// was started from; the game itself changes into its content folder).
void setScriptBaseDir(std::string dir);

// Frame 1 of the script (and of the frame limit) is the frame after the
// ones presented so far: what start-up shows before the game (the logo
// intro) takes no frames of a script. Until then the script waits.
void holdScript();
void startScriptFromHere();

// True when the script writes a screenshot once the given presented frame
// (counted over the whole run) is shown.
bool scriptShotDue(int frame);

// Input made by the program itself (the autoplay): called once a frame,
// right after the script's events of that frame, with the script's frame
// number. What it feeds to the input state is recorded like a player's.
void setFrameInputHook(std::function<void(int)> hook);

// Hooks called by the platform layer.
void scriptPoll(int frame);       // from pollSystem; frame = presented frames + 1
void scriptPresented(int frame);  // from presentFrame, after the frame is shown

}  // namespace svc
