#pragma once
// Polled keyboard and mouse. The window layer (or a test, or the input
// script) feeds events into a TInputState; the game reads it through the
// free functions below, which use the current state object.
//
// Keys are Windows virtual-key numbers (27 Escape, 13 Enter, 65..90 A..Z,
// 162 left Control, 164 left Alt ...). Mouse buttons: 1 left, 2 right, 3 middle.
#include <array>
#include <deque>

namespace svc {

class TInputState {
public:
    static constexpr int KEY_COUNT = 256;
    static constexpr int BUTTON_COUNT = 4;  // index 1..3 used

    // Event feed. F11, and Enter while either Alt is held, switch between
    // full screen and a window: such a press is counted as a switch
    // request instead of a key, and keyPressed returns false (the caller
    // then types no Enter either).
    bool keyPressed(int vk);
    void keyReleased(int vk);
    void charTyped(int code);
    void mouseMoved(float x, float y);
    void buttonPressed(int button);
    void buttonReleased(int button);
    void wheelMoved(int notches);

    // Queries, as the game's services.
    int keyHit(int vk);  // presses since the last read; reading resets it
    int keyDown(int vk) const;
    int getChar();  // next typed character, 0 when none
    void flushKeys();
    int mouseHit(int button);
    int mouseDown(int button) const;
    float mouseX() const { return mouseX_; }
    float mouseY() const { return mouseY_; }
    int mouseWheel() const { return wheel_; }
    void flushMouse();
    // Switch requests since the last read; reading resets it. Flushing the
    // keys leaves it: a switch is never lost to a screen's flush.
    int takeScreenSwitch();

private:
    std::array<int, KEY_COUNT> keyHits_{};
    std::array<bool, KEY_COUNT> keysDown_{};
    std::deque<int> chars_;
    std::array<int, BUTTON_COUNT> buttonHits_{};
    std::array<bool, BUTTON_COUNT> buttonsDown_{};
    float mouseX_ = 0, mouseY_ = 0;
    int wheel_ = 0;
    int screenSwitches_ = 0;
};

// The state the game reads. Tests may reset it between cases.
TInputState& input();
void resetInput();

int keyHit(int vk);
int keyDown(int vk);
int getChar();
void flushKeys();
int mouseHit(int button);
int mouseDown(int button);
float mouseX();
float mouseY();
int mouseWheel();
void flushMouse();
int takeScreenSwitch();

}  // namespace svc
