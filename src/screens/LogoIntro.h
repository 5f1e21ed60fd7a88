#pragma once
// The logo intro that start-up runs before the loading screen: on a light
// sky-blue screen a ball rolls in and stops where the O of BRODLIN belongs,
// the other letters drop in around it one by one, CARD CUP rises beneath, a
// shine runs over the word, then the partner picture (when the file exists)
// shows before everything fades to black. Each stage draws its part from
// its own timer and, once complete, hands on to the next; stage 11 ends it.
// Holding space, Enter or the left button jumps to the finished logo
// (stage 8); with "cheats.txt" in the current folder it also skips the rest.
//
// Ownership: the intro object lives only while the intro runs; it loads its
// pictures and the positions they come to rest at (data/intro.dat).
#include <string>
#include <vector>

#include "services/Image.h"

// Milliseconds since the last reset, on the game's clock.
class ATimer {
public:
    void reset();
    int ticks() const;

private:
    int start_ = 0;
};

class TLogoGO {
public:
    static constexpr int STAGE_BEFORE = -1;
    static constexpr int STAGE_BALL = 0;
    static constexpr int STAGE_FIRST_LETTER = 1;  // one stage a letter, 1 to 6
    static constexpr int STAGE_SUBTITLE = 7;
    static constexpr int STAGE_LOGO = 8;  // the whole logo, with its shine
    static constexpr int STAGE_HOLD = 9;
    static constexpr int STAGE_PARTNER = 10;
    static constexpr int STAGE_END = 11;

    struct TPiece {
        svc::TImagePtr img;
        float x = 0, y = 0;  // where its centre comes to rest
    };

    TLogoGO();

    // Draws the current stage and moves on when it is complete; false once
    // the intro has ended.
    bool drawStage();
    // The held button or key: the logo at once; with the cheats file, the end.
    void skip(bool withCheats);
    bool ended() const { return stage >= STAGE_END; }
    // How long a stage lasts, in milliseconds.
    int stageLength(int which) const;

    std::vector<TPiece> letters;
    TPiece ball, subtitle;
    svc::TImagePtr shine, partner;
    ATimer timer;
    int stage = STAGE_BEFORE;

private:
    void _advanceWhenDone();
    void _drawBall(float t);
    void _drawLetters(float t);
    void _drawSubtitle(float t);
    void _drawShine(float t);
    void _drawPartner(float t);
    void _drawBlack(float alpha);
    // The whole logo at rest, at the given opacity.
    void _drawLogo(float alpha);
};

// Runs the intro once, with its sound, until it ends.
void runLogoIntro();
