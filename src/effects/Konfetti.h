#pragma once
// Confetti: paper pieces that rain from the top of the screen, spinning and
// flipping over, on the screens that celebrate. Such a screen calls reset on
// entry and _updateAll / _drawAll every frame.
//
// Ownership: every piece lives in one process-wide list (TKonfetti::all())
// until it falls below y = 800; the six images are process-wide shared
// handles loaded once by setup.
#include <array>
#include <memory>

#include "effects/EffectList.h"
#include "services/Image.h"

class TKonfetti : public TEffect {
public:
    int n = 0;  // image index 0..5
    float x = 0, y = 0;
    float ax = 0, ay = 0;  // motion per frame
    float a = 1;
    float s = 1;             // size
    float sx = 1, dsx = -1;  // horizontal flip and its target
    float r = 0, ar = 0;     // rotation and its growth per frame

    int update() override;
    int draw() override;

    // Empties the list and starts the rain afresh.
    static int reset();
    // A new piece every 50 ms, then one step of every piece.
    static int _updateAll();
    static int _drawAll();
    static std::shared_ptr<TKonfetti> createNew();
    static int setup();

    static TEffectList& all();
    static std::array<svc::TImagePtr, 6> konfettiImages;
};
