#pragma once
// One card of the card-turning mini-games. It fades in face down; a click
// turns it over (it narrows to its edge, shows its face and widens again),
// and once face up it tells its game what it hid, then lies face up for the
// rest of the game.
//
// Ownership: the game (TFindBall) owns its cards and outlives them; a card
// only points back at it and draws with the game's images.
#include <string>

class TFindBall;

class TFindCard {
public:
    // Steps per 60 Hz frame: the width while turning, the opacity.
    static constexpr float TURN_SPEED = 0.08f;
    static constexpr float FADE_SPEED = 0.04f;
    // How long "WAIT" holds a card face up before it turns back (ms).
    static constexpr int WAIT_TIME = 500;
    // Contents of a find-the-ball card.
    enum { BLANK = 0, BALL = 1, FIREWORK = 2 };

    explicit TFindCard(TFindBall& game);
    virtual ~TFindCard() = default;
    TFindCard(const TFindCard&) = delete;
    TFindCard& operator=(const TFindCard&) = delete;

    // One frame of motion; 1 when the pointer is over the card.
    int update();
    int draw();
    // The centre and size from the top-left corner and the blank card's size.
    int countDims();
    int _updateAlpha();
    int _updateState();
    // Only a card lying face down ("") can be under the pointer.
    int _updateOver();
    // Neither turning nor waiting to report: face down or finished.
    bool atRest() const { return state.empty() || state == "LIE"; }

    float xC = 0, yC = 0;
    float s = 1;
    float sx = 1;  // 1 flat on the table, 0 edge-on
    float w = 0, h = 0;
    float x = 0, y = 0;
    int side = 0;  // 0 back shown, 1 face shown
    float a = 0, da = 1;
    std::string state;
    int t = BLANK;
    int waitTime = 0;

protected:
    // What the game learns when the card has turned face up ("CHECK").
    virtual void _check();
    TFindBall& game;
};
