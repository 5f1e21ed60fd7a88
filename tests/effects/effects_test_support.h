#pragma once
// Test base for the effects: headless graphics, the clock set by hand and
// moved in 60 Hz frames with delta = 1, empty effect lists and hooks that
// record what the effects hand back.
#include <gtest/gtest.h>

#include <vector>

#include "../services/HeadlessGraphics.h"
#include "effects/Effects.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Random.h"

namespace effects_test {

constexpr int START_MS = 50000;

// A plain white square of the given size (alpha 255).
inline svc::TImagePtr squareImage(int w, int h, uint32_t argb = 0xFFFFFFFFu) {
    svc::TPixmap pixmap(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) pixmap.at(x, y) = argb;
    return svc::loadImage(pixmap, svc::IMAGE_FILTERED);
}

class EffectsTest : public svc::test::HeadlessGraphicsTest {
protected:
    void SetUp() override {
        HeadlessGraphicsTest::SetUp();
        svc::setClockMode(svc::ClockMode::Manual);
        svc::setManualTime(START_MS);
        svc::seedRnd(11);
        delta = 1.0f;
        resetEffects();
        effectHooks().addScore = [this](int points) { scores.push_back(points); };
        effectHooks().giveBonus = [this](int counter) { bonuses.push_back(counter); };
        particleImages.assign(9, nullptr);
        particleDetail = 1;
        for (auto& image : particleImages) {
            image = squareImage(8, 8);
            svc::midHandleImage(image);
        }
        frame_ = 0;
    }
    void TearDown() override {
        resetEffects();
        svc::setClockMode(svc::ClockMode::Real);
        HeadlessGraphicsTest::TearDown();
    }

    // Moves the clock to the start of 60 Hz frame n (counted from the test's start).
    void toFrame(int n) {
        frame_ = n;
        svc::setManualTime(START_MS + n * 1000 / 60);
    }
    void nextFrame() { toFrame(frame_ + 1); }
    int frame() const { return frame_; }
    int now() const { return svc::milliSecs(); }

    // One frame of a screen that shows effects.
    void updateAllEffects() {
        updateEmitters(nullptr);
        updateParticles(nullptr);
        updateCaptions(nullptr);
    }

    std::vector<int> scores;
    std::vector<int> bonuses;

private:
    int frame_ = 0;
};

}  // namespace effects_test
