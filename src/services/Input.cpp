/*
 * Keeps the polled keyboard and mouse state. Each feed method first passes its event to
 * recordEvent, then updates per-key and per-button hit counters and down flags, a queue of typed
 * characters, the pointer position and the wheel sum. The query methods read that state. keyHit,
 * mouseHit and takeScreenSwitch zero their counter as they read it, so each hit is reported to one
 * reader only. One function-local TInputState is reached through input(), and the free functions
 * at the end only forward to it.
 */
#include "services/Input.h"

#include "services/InputRecorder.h"
#include "services/KeyCodes.h"
#include "services/Saturate.h"
#include "services/TextCodec.h"

namespace svc {

namespace {

// Key 0 and any number from KEY_COUNT (256) up are rejected, so the arrays indexed by vk are never
// read or written out of range.
bool validKey(int vk) {
    return vk >= 1 && vk < TInputState::KEY_COUNT;
}
bool validButton(int button) {
    return button >= 1 && button < TInputState::BUTTON_COUNT;
}

// Returns the count and sets it back to 0: a hit is seen by one read only.
int takeCount(int& count) {
    int taken = count;
    count = 0;
    return taken;
}

}  // namespace

bool TInputState::keyPressed(int vk) {
    if (!validKey(vk)) return false;
    recordEvent({TScriptEvent::KeyDown, 0, 0, vk, {}});
    // Any of the three Alt codes counts. The platform layer presses the neutral KEY_ALT together
    // with the sided one, but a script's keydown may press only one of them.
    bool altHeld = keysDown_[KEY_ALT] || keysDown_[KEY_LEFT_ALT] || keysDown_[KEY_RIGHT_ALT];
    // The switch keys return before keyHits_ and keysDown_ change, so the game never sees F11 or
    // that Enter as pressed. The event has already been recorded, so a replay makes the same
    // switch.
    if (vk == KEY_F11 || (vk == KEY_ENTER && altHeld)) {
        ++screenSwitches_;
        return false;
    }
    ++keyHits_[vk];
    keysDown_[vk] = true;
    return true;
}

void TInputState::keyReleased(int vk) {
    if (!validKey(vk)) return;
    recordEvent({TScriptEvent::KeyUp, 0, 0, vk, {}});
    keysDown_[vk] = false;
}

void TInputState::charTyped(int code) {
    if (code <= 0) return;
    // Backspace and Enter arrive with their key presses, which are
    // recorded; other control codes have no line of their own.
    if (code >= ' ')
        recordEvent({TScriptEvent::Type, 0, 0, 0, fromCodePoints(std::u32string(1, char32_t(code)))});
    chars_.push_back(code);
}

void TInputState::mouseMoved(float x, float y) {
    recordEvent({TScriptEvent::Move, x, y, 0, {}});
    mouseX_ = x;
    mouseY_ = y;
}

void TInputState::buttonPressed(int button) {
    if (!validButton(button)) return;
    recordEvent({TScriptEvent::Press, 0, 0, button, {}});
    ++buttonHits_[button];
    buttonsDown_[button] = true;
}

void TInputState::buttonReleased(int button) {
    if (!validButton(button)) return;
    recordEvent({TScriptEvent::Release, 0, 0, button, {}});
    buttonsDown_[button] = false;
}

void TInputState::wheelMoved(int notches) {
    recordEvent({TScriptEvent::Wheel, 0, 0, notches, {}});
    // Each script wheel line may carry up to INT32_MAX notches, so the running sum goes through
    // saturatingAdd instead of a plain +.
    wheel_ = saturatingAdd(wheel_, notches);
}

int TInputState::keyHit(int vk) {
    return validKey(vk) ? takeCount(keyHits_[vk]) : 0;
}

int TInputState::keyDown(int vk) const {
    return validKey(vk) && keysDown_[vk] ? 1 : 0;
}

// Characters come out in the order they were typed, one per call.
int TInputState::getChar() {
    if (chars_.empty()) return 0;
    int code = chars_.front();
    chars_.pop_front();
    return code;
}

// Only keyboard state is cleared: mouse hits, button flags, pointer and wheel stay until
// flushMouse.
void TInputState::flushKeys() {
    keyHits_.fill(0);
    keysDown_.fill(false);
    chars_.clear();
}

int TInputState::mouseHit(int button) {
    return validButton(button) ? takeCount(buttonHits_[button]) : 0;
}

int TInputState::mouseDown(int button) const {
    return validButton(button) && buttonsDown_[button] ? 1 : 0;
}

void TInputState::flushMouse() {
    buttonHits_.fill(0);
    buttonsDown_.fill(false);
    // The pointer position is kept, since it still says where the mouse is.
    wheel_ = 0;
}

int TInputState::takeScreenSwitch() {
    return takeCount(screenSwitches_);
}

TInputState& input() {
    static TInputState state;
    return state;
}

void resetInput() {
    // Assigning a fresh object resets every field to its default at once, pending screen switches
    // and queued characters included.
    input() = TInputState();
}

int keyHit(int vk) {
    return input().keyHit(vk);
}
int keyDown(int vk) {
    return input().keyDown(vk);
}
int getChar() {
    return input().getChar();
}
void flushKeys() {
    input().flushKeys();
}
int mouseHit(int button) {
    return input().mouseHit(button);
}
int mouseDown(int button) {
    return input().mouseDown(button);
}
float mouseX() {
    return input().mouseX();
}
float mouseY() {
    return input().mouseY();
}
int mouseWheel() {
    return input().mouseWheel();
}
void flushMouse() {
    input().flushMouse();
}
int takeScreenSwitch() {
    return input().takeScreenSwitch();
}

}  // namespace svc
