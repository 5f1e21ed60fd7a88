/*
 * Keeps one process-wide script state that the platform hooks read each frame. scriptPoll shifts
 * the presented-frame number by the frames shown before the script started, records it, feeds that
 * frame's events once, then runs the frame hook and checks the frame limit. scriptPresented and
 * scriptShotDue use the same shift to find screenshot events. While held, no events are applied
 * and frame 0 is recorded.
 */
#include "services/ScriptPlayer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "services/Graphics.h"
#include "services/GraphicsInternal.h"
#include "services/Input.h"
#include "services/InputRecorder.h"
#include "services/KeyCodes.h"
#include "services/Log.h"
#include "services/Platform.h"
#include "services/TextCodec.h"

namespace svc {
namespace {
struct ScriptState {
    std::optional<TInputScript> script;
    int frameLimit = 0;
    int lastPolledFrame = 0;
    int framesBefore = 0;  // presented before the script's frame 1
    bool held = false;
    std::string baseDir;
    std::function<void(int)> frameHook;
};
ScriptState& state() {
    static ScriptState s;
    return s;
}

// Turns one script event into the same input-state calls the window would make; WindowMove
// converts window pixels to virtual-screen coordinates first.
void apply(const TScriptEvent& event) {
    TInputState& in = input();
    switch (event.kind) {
        case TScriptEvent::Move:
            in.mouseMoved(event.x, event.y);
            break;
        case TScriptEvent::WindowMove: {
            float vx = 0, vy = 0;
            detail::windowToVirtual(event.x, event.y, vx, vy);
            in.mouseMoved(vx, vy);
            break;
        }
        case TScriptEvent::Press:
            in.buttonPressed(event.value);
            break;
        case TScriptEvent::Release:
            in.buttonReleased(event.value);
            break;
        case TScriptEvent::Wheel:
            in.wheelMoved(event.value);
            break;
        case TScriptEvent::KeyDown:
            // As from the window: Backspace and Enter also reach text fields,
            // unless the press switched full screen.
            if (in.keyPressed(event.value) && (event.value == KEY_BACKSPACE || event.value == KEY_ENTER))
                in.charTyped(event.value);
            break;
        case TScriptEvent::KeyUp:
            in.keyReleased(event.value);
            break;
        case TScriptEvent::Type:
            // Text is split into code points so each typed character reaches the input state
            // separately.
            for (char32_t c : toCodePoints(event.text)) in.charTyped(int(c));
            break;
        case TScriptEvent::Close:
            requestClose();
            break;
        case TScriptEvent::Screenshot:
            break;  // written when the frame is presented
    }
}

std::string screenshotPath(const std::string& path) {
    // Empty or absolute paths, or an empty base folder, leave the path unchanged; otherwise it is
    // joined to the base folder, e.g. a.png with base folder out gives out/a.png.
    if (path.empty() || path.front() == '/' || state().baseDir.empty()) return path;
    return state().baseDir + "/" + path;
}
}  // namespace

// A new script starts unheld and counts from the first presented frame; lastPolledFrame is cleared
// so its frame 1 is not skipped.
void setInputScript(TInputScript script) {
    state().script = std::move(script);
    state().lastPolledFrame = 0;
    state().framesBefore = 0;
    state().held = false;
}
void clearInputScript() {
    state().script.reset();
}
void setFrameInputHook(std::function<void(int)> hook) {
    state().frameHook = std::move(hook);
}
void setFrameLimit(int frames) {
    state().frameLimit = frames;
}
void setScriptBaseDir(std::string dir) {
    state().baseDir = std::move(dir);
}

void holdScript() {
    state().held = true;
}
void startScriptFromHere() {
    state().held = false;
    // Later polls subtract this count, so the next presented frame becomes script frame 1.
    state().framesBefore = presentedFrames();
}

bool scriptShotDue(int frame) {
    const ScriptState& s = state();
    if (!s.script || s.held) return false;
    const std::vector<TScriptEvent>& events = s.script->eventsAt(frame - s.framesBefore);
    return std::any_of(events.begin(), events.end(),
                       [](const TScriptEvent& event) { return event.kind == TScriptEvent::Screenshot; });
}

void scriptPoll(int frame) {
    ScriptState& s = state();
    if (s.held) {
        // Held frames are recorded as frame 0 and feed no events, run no hook and reach no frame
        // limit.
        recordFrame(0);
        return;
    }
    frame -= s.framesBefore;
    recordFrame(frame);
    // Several polls can happen within one frame; its events go in once.
    if (frame == s.lastPolledFrame) return;
    s.lastPolledFrame = frame;
    if (s.script) {
        for (const TScriptEvent& event : s.script->eventsAt(frame)) apply(event);
    }
    if (s.frameHook) s.frameHook(frame);
    // Strictly greater: with a limit of 3, frames 1 to 3 run and the poll of frame 4 requests the
    // close.
    if (s.frameLimit > 0 && frame > s.frameLimit) requestClose();
}

void scriptPresented(int frame) {
    ScriptState& s = state();
    if (!s.script || s.held) return;
    frame -= s.framesBefore;
    for (const TScriptEvent& event : s.script->eventsAt(frame)) {
        if (event.kind != TScriptEvent::Screenshot) continue;
        std::string path = screenshotPath(event.text);
        if (saveScreenshot(path))
            debugLog("Screenshot : " + path);
        else
            warningLog("Screenshot failed : " + path);
    }
}

}  // namespace svc
