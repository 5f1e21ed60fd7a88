#pragma once
// One tutorial tip and its pointing arrows: a framed title and text that a
// script fades in over a screen, with arrows that bob toward what it talks
// about, until the player clicks it away. TTutorialObj decides when a tip
// starts and runs its script; the tip itself keeps its look, its layout and
// its fades.
//
// Ownership: a tip shares its frame image and font with the tutorial
// (shared handles); its arrows are plain values it owns.
#include <string>
#include <vector>

#include "services/Image.h"
#include "services/ImageFont.h"
#include "services/Records.h"

// A line of the tip file split at single blanks; the first word is the keyword.
using TTipWords = std::vector<std::string>;

class TArrow {
public:
    float x = 0, y = 0;
    float p = 0, dP = 1;  // bobbing phase and its target
    float a = 0, dA = 1;  // opacity and its target
    float rot = 0;        // degrees; 0 points up, 180 down

    // Fades toward dA and bobs: when the phase arrives it turns back.
    void update();
    // The arrow image's point is its handle: it points at (x, y) and bobs
    // away from it by up to 25 pixels, stretching as it goes.
    void draw(const svc::TImagePtr& image) const;
};

class TTutorialTip {
public:
    std::string id;      // upper case
    TDim dim{};          // centre of the frame (x, y)
    std::string screen;  // id of the screen it may start over, upper case
    std::string title, txt;
    std::vector<TTipWords> conditions;  // all must hold to start
    std::vector<TTipWords> script;      // the actions as the file gives them
    std::vector<TTipWords> actions;     // the script being run, taken from the front
    std::vector<TTipWords> eraseConds;  // all must hold to go away
    std::vector<TArrow> arrows;
    svc::TImageFontPtr font;
    svc::TImagePtr back;
    float a = 0, dA = 0;
    int shownAt = -1;  // when it was first wholly shown (ms); -1 until then
    int time = 0;      // when a running WAIT ends (ms)
    int erase = 0;     // 1 once the tip is going away
    int tx = 0, ty = 0, tw = 0;
    int titleX = 0, titleY = 0;
    TTipWords actAction;  // the action being run; empty when none

    // Ready to run from the start of its script, invisible.
    void reset();
    // Starts going away: the tip and its arrows fade out.
    void hide();
    // The places of the title and the text block inside the frame.
    void countDims();
    // The fade of the tip, `now` the clock in ms; false once it has gone away
    // for good.
    bool updateAlpha(float frameDelta, int now);
    // Shown wholly for at least `ms` by `now`: a click then is meant for it.
    bool shownFor(int ms, int now) const;
    // Whether the point lies on its frame.
    bool covers(int x, int y) const;
    void updateArrows();
    void addArrow(float x, float y, float rot);
    // True while the current action is a WAIT that has not ended.
    bool waiting() const;
    // Frame, texts, continue line and arrows; nothing while invisible.
    void draw(const svc::TImageFontPtr& titleFont, const std::string& continueText,
              const svc::TImagePtr& arrowImage) const;
};
