/*
 * Keeps a single recorder in a function-local TRecorder. startRecording resets it, and recordFrame
 * sets the frame number that later events are tagged with. recordEvent appends one line of the
 * form "frame verb arguments" per event. The sink receives the header plus all lines, either every
 * few frames while new lines exist, or once from finishRecording.
 */
#include "services/InputRecorder.h"

#include <cstdio>

namespace svc {
namespace {

struct TRecorder {
    bool on = false;
    std::string header;
    std::string lines;
    int frame = 0;
    // Frame of the last periodic hand-over to the sink; with dirty it limits recordFrame to
    // calling the sink only when lines were added since.
    int lastSunk = 0;
    bool dirty = false;
    std::function<void(const std::string&)> sink;
    int every = 0;
};

TRecorder& recorder() {
    static TRecorder r;
    return r;
}

// Floats written so that reading them back gives the same float.
std::string exact(float value) {
    char text[32];
    // Nine significant digits are enough for every float to read back as the same float.
    std::snprintf(text, sizeof text, "%.9g", double(value));
    return text;
}

std::string lineOf(const TScriptEvent& event) {
    switch (event.kind) {
        case TScriptEvent::Move:
            return "move " + exact(event.x) + " " + exact(event.y);
        case TScriptEvent::Press:
            return "press " + std::to_string(event.value);
        case TScriptEvent::Release:
            return "release " + std::to_string(event.value);
        case TScriptEvent::Wheel:
            return "wheel " + std::to_string(event.value);
        case TScriptEvent::KeyDown:
            return "keydown " + std::to_string(event.value);
        case TScriptEvent::KeyUp:
            return "keyup " + std::to_string(event.value);
        case TScriptEvent::Type:
            return "type " + event.text;
        case TScriptEvent::Close:
            return "close";
        case TScriptEvent::WindowMove:
        case TScriptEvent::Screenshot:
            break;  // never reach the input state as such
    }
    // An empty line makes recordEvent drop the event.
    return {};
}

}  // namespace

void startRecording(std::string header) {
    TRecorder& r = recorder();
    r.on = true;
    r.header = std::move(header);
    r.lines.clear();
    r.frame = 0;
    r.lastSunk = 0;
    r.dirty = false;
}

void stopRecording() {
    recorder().on = false;
}

bool isRecording() {
    return recorder().on;
}

void recordFrame(int frame) {
    TRecorder& r = recorder();
    r.frame = frame;
    // The frame is stored even while recording is off. Example: every 60, lines added at frame 10:
    // the sink is called at frame 60, and then not before frame 120, and only if more lines came.
    if (!r.on || !r.sink || r.every <= 0 || !r.dirty || frame - r.lastSunk < r.every) return;
    r.lastSunk = frame;
    r.dirty = false;
    r.sink(recordedScript());
}

void recordEvent(const TScriptEvent& event) {
    TRecorder& r = recorder();
    // Events while the frame is 0 (script held) are not written, so no line ever carries frame 0,
    // which a script could not parse.
    if (!r.on || r.frame <= 0) return;
    std::string line = lineOf(event);
    if (line.empty()) return;
    r.lines += std::to_string(r.frame) + " " + line + "\n";
    r.dirty = true;
}

std::string recordedScript() {
    const TRecorder& r = recorder();
    return r.header + r.lines;
}

void finishRecording() {
    TRecorder& r = recorder();
    // After stopRecording the sink is not called here, so a stopped recording is never handed over
    // at the end.
    if (!r.on) return;
    r.on = false;
    if (r.sink) r.sink(recordedScript());
}

void setRecordingSink(std::function<void(const std::string&)> sink, int everyFrames) {
    recorder().sink = std::move(sink);
    recorder().every = everyFrames;
}

}  // namespace svc
