/*
 * Tests the captions. Text captions are built from a plus sign, digit images and a word image and
 * rise while they fade. Spin captions turn in, stay and shrink away, and image captions fade in,
 * stay and shrink away. SetUp gives the caption images known widths so positions and totals can be
 * worked out, and the tests step updateCaptions and drawCaptions frame by frame on captionList or
 * on a list passed in. Several tests read pixels back to check that parts sit side by side and
 * that pictures at rest land on whole pixels.
 */
#include "effects/Captions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "effects_test_support.h"
#include "services/Graphics.h"

namespace {

using effects_test::squareImage;

// Caption images of known widths: plus 20, digit d 10 + d, words 100.
class CaptionsTest : public effects_test::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // The plus is 20 px wide with its handle at (0, -10), which is what makes it draw 10 px
        // lower than the digits.
        plusImage = squareImage(20, 30);
        svc::setImageHandle(plusImage, 0, -10);
        for (int d = 0; d < 10; d++) digitImages[d] = squareImage(10 + d, 30);
        // Clearing first leaves every slot from 8 up empty; the tests use slot 9 as a word slot
        // with no image.
        captionTextImages = {};
        for (int i = 0; i < 8; i++) captionTextImages[i] = squareImage(100, 30);
        // A 64 px square handled at its middle, used by the spin and image captions.
        picture = squareImage(64, 64);
        svc::midHandleImage(picture);
    }

    // Runs 60 Hz frames until the caption has left its list; the frame it left in.
    int framesUntilGone(const std::shared_ptr<TCaption>& caption, int limit = 1000) {
        // A caption whose list has gone null has been removed; -1 means the limit frame came
        // first.
        while (frame() < limit) {
            nextFrame();
            updateCaptions(nullptr);
            if (!caption->list) return frame();
        }
        return -1;
    }

    svc::TImagePtr picture;
};

TEST_F(CaptionsTest, TextCaptionShowsPlusDigitsAndWordThenRisesAndFades) {
    // Value 250 with word slot 2 gives digits 2, 5 and 0. The width adds the plus 20, the digit
    // widths 12, 15 and 10, a 10 px gap and the 100 px word.
    auto caption = createTextCaption(2, 250, 300, 400, 0, nullptr);
    EXPECT_EQ(caption->list, &captionList);
    ASSERT_EQ(caption->valueList.size(), 3u);
    EXPECT_EQ(caption->valueList[0], digitImages[2]);
    EXPECT_EQ(caption->valueList[1], digitImages[5]);
    EXPECT_EQ(caption->valueList[2], digitImages[0]);
    EXPECT_EQ(caption->wordImage(), captionTextImages[2]);
    EXPECT_EQ(caption->totalWidth(), 20 + 12 + 15 + 10 + 10 + 100);
    EXPECT_FLOAT_EQ(caption->x, 300.0f);

    // After 50 frames it has risen 5 px and lost half its alpha, so it rises 0.1 px and fades 0.01
    // a frame.
    for (int i = 0; i < 50; i++) {
        nextFrame();
        updateCaptions(nullptr);
    }
    EXPECT_NEAR(caption->y, 395.0f, 1e-3f) << "rises 0.1 px a frame";
    EXPECT_NEAR(caption->a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(caption->sx, 1.0f) << "its scale settles at 1";
    // Alpha falling 0.01 a frame from 1 means removal after about 100 frames, by when it has risen
    // about 10 px.
    int gone = framesUntilGone(caption);
    EXPECT_GE(gone, 100);
    EXPECT_LE(gone, 101) << "fades out over 100 frames";
    EXPECT_NEAR(caption->y, 390.0f, 0.2f);
}

TEST_F(CaptionsTest, TextCaptionDrawsItsPartsSideBySide) {
    auto caption = createTextCaption(2, 250, 300, 400, 0, nullptr);
    drawCaptions(nullptr);
    // Plus at 300..320 (10 px lower: 410..440), digits 320..357, word from 367.
    EXPECT_EQ(svc::test::screenPixel(305, 405) & 0xFFFFFFu, 0u) << "the plus hangs 10 px lower";
    EXPECT_NE(svc::test::screenPixel(305, 420) & 0xFFFFFFu, 0u);
    EXPECT_NE(svc::test::screenPixel(340, 410) & 0xFFFFFFu, 0u);
    EXPECT_EQ(svc::test::screenPixel(362, 410) & 0xFFFFFFu, 0u) << "the 10 px gap before the word";
    EXPECT_NE(svc::test::screenPixel(400, 410) & 0xFFFFFFu, 0u);
    EXPECT_EQ(svc::test::screenPixel(470, 410) & 0xFFFFFFu, 0u);
    (void)caption;
}

TEST_F(CaptionsTest, TextCaptionBetweenPixelsIsDrawnSharpOnTheNearestOnes) {
    // A plus of white and red stripes, one pixel wide: smoothing it across
    // pixels would mix the two.
    svc::TPixmap stripes(20, 30);
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 20; x++) stripes.at(x, y) = x % 2 ? 0xFFFF0000u : 0xFFFFFFFFu;
    plusImage = svc::loadImage(stripes, svc::IMAGE_FILTERED);
    svc::setImageHandle(plusImage, 0, -10);
    // Placed at (300.4, 400.6), it is drawn at the nearest whole pixels (300, 401), so each
    // one-pixel stripe keeps its own colour.
    auto caption = createTextCaption(2, 250, 300.4f, 400.6f, 0, nullptr);
    drawCaptions(nullptr);
    // At (300, 401): the plus covers 300..319 across and 411..440 down.
    for (int x = 300; x < 320; x++) {
        EXPECT_EQ(svc::test::screenPixel(x, 425) & 0xFFFFFFu, x % 2 ? 0xFF0000u : 0xFFFFFFu)
            << "column " << x;
    }
    // Rows 410 and 441 lie just outside the plus and rows 411 and 440 just inside, which pins the
    // rounded y.
    EXPECT_EQ(svc::test::screenPixel(310, 410) & 0xFFFFFFu, 0u);
    EXPECT_NE(svc::test::screenPixel(310, 411) & 0xFFFFFFu, 0u);
    EXPECT_NE(svc::test::screenPixel(310, 440) & 0xFFFFFFu, 0u);
    EXPECT_EQ(svc::test::screenPixel(310, 441) & 0xFFFFFFu, 0u);
    EXPECT_FLOAT_EQ(caption->x, 300.4f) << "it keeps its own place; only the drawing is on whole pixels";
}

TEST_F(CaptionsTest, TextCaptionStaysWithinItsMargins) {
    struct TCase {
        const char* name;
        int word;
        int value;
        float x;
        float expectedX;
    };
    // Widths: "+250 word" 167, "+7 word" 147, "+250" with slot 9 67.
    const TCase cases[] = {
        {"left of 50", 2, 250, 10, 50},
        {"inside", 2, 250, 400, 400},
        {"ends exactly at 950", 2, 250, 783, 783},
        {"would pass 950", 2, 250, 900, 950 - 167},
        {"small, near the right", 3, 7, 900, 950 - 147},
        {"no word", 9, 250, 950, 950 - 67},
    };
    // x is moved to keep the caption between 50 and 950. So 10 becomes 50, and 900 with width 167
    // becomes 950 - 167 = 783, the same as a caption placed at 783.
    for (const TCase& c : cases) {
        auto caption = createTextCaption(c.word, c.value, c.x, 100, 0, nullptr);
        EXPECT_FLOAT_EQ(caption->x, c.expectedX) << c.name;
    }
}

TEST_F(CaptionsTest, EmptyWordSlotShowsOnlyPlusAndDigitsAndMinusCountsAsZero) {
    // Slot 9 has no image, yet the 10 px gap after the digits 5, 0, 0 is still counted in the
    // width.
    auto plain = createTextCaption(9, 500, 482, 84, 0, nullptr);
    EXPECT_EQ(plain->wordImage(), nullptr);
    EXPECT_EQ(plain->totalWidth(), 20 + 15 + 10 + 10 + 10);
    // The minus of -25 takes digit 0's image, so the images begin 0, 2.
    auto negative = createTextCaption(0, -25, 400, 84, 0, nullptr);
    ASSERT_EQ(negative->valueList.size(), 3u);
    EXPECT_EQ(negative->valueList[0], digitImages[0]);
    EXPECT_EQ(negative->valueList[1], digitImages[2]);
    // A word slot past the image table gives no word image.
    auto outOfRange = createTextCaption(42, 1, 400, 84, 0, nullptr);
    EXPECT_EQ(outOfRange->wordImage(), nullptr);
}

TEST_F(CaptionsTest, SpinCaptionSpinsInStaysThenShrinksAwayIn25Frames) {
    auto caption = createSpinCaption(picture, 512, 384, 3000, nullptr);
    EXPECT_EQ(caption->time, effects_test::START_MS + 3000);
    // p reaching 1 marks the end of spinning in and dp turning 0 marks the switch to shrinking;
    // the loop ends once the caption leaves its list.
    int spunIn = -1, killed = -1;
    while (frame() < 400 && caption->list) {
        nextFrame();
        updateCaptions(nullptr);
        if (spunIn < 0 && caption->p == 1.0f) spunIn = frame();
        if (killed < 0 && caption->dp == 0.0f) killed = frame();
        if (killed < 0) {
            EXPECT_FLOAT_EQ(caption->a, 1.0f) << "opaque while it stays, frame " << frame();
        }
    }
    EXPECT_NEAR(spunIn, 100, 1) << "spins in over 100 frames";
    EXPECT_EQ(killed, 180) << "3 s after its creation";
    EXPECT_EQ(caption->list, nullptr);
    EXPECT_NEAR(frame() - killed, 25, 1) << "fades away in 25 frames";
    EXPECT_FLOAT_EQ(caption->rSpeed, 0.0f);
}

TEST_F(CaptionsTest, SpinCaptionDrawsTurnedAndLargeWhileSpinningIn) {
    auto caption = createSpinCaption(picture, 512, 384, 3000, nullptr);
    for (int i = 0; i < 30; i++) {
        nextFrame();
        updateCaptions(nullptr);
    }
    svc::clearScreen();
    drawCaptions(nullptr);
    // At p = 0.3 the picture is about 1.55 times its size: it reaches past 32 px from its centre.
    EXPECT_NE(svc::test::screenPixel(512, 384) & 0xFFFFFFu, 0u);
    // b = sin(90° × p), about 0.454 at p = 0.3. The drawn scale 2 - b is then about 1.55, and the
    // last draw leaves alpha b and rotation 720 × b degrees.
    float b = std::sin(90.0f * caption->p * 3.14159265f / 180.0f);
    EXPECT_GT(2 - b, 1.4f);
    EXPECT_EQ(svc::getBlend(), svc::BLEND_ALPHA);
    EXPECT_NEAR(svc::getAlpha(), b, 1e-4f);
    EXPECT_NEAR(svc::getRotation(), 720 * b, 1e-2f);
}

TEST_F(CaptionsTest, ImageCaptionFadesInShrinksAwayAndLeavesStayAfterTheSwitch) {
    // An image caption starts invisible at scale 1.4. It settles at scale 1 and reaches full
    // alpha, then dp turns 0 and it is removed stay ms later.
    auto caption = createImageCaption(picture, 512, 184, 2000, nullptr);
    EXPECT_FLOAT_EQ(caption->a, 0.0f);
    EXPECT_FLOAT_EQ(caption->sx, 1.4f);
    int settled = -1, switched = -1, switchTime = 0;
    while (frame() < 600 && caption->list) {
        nextFrame();
        updateCaptions(nullptr);
        if (settled < 0 && caption->sx == 1.0f) settled = frame();
        if (switched < 0 && caption->dp == 0.0f) {
            switched = frame();
            switchTime = now();
            EXPECT_FLOAT_EQ(caption->a, 1.0f) << "fully in at the switch";
        }
        if (switched > 0 && caption->list) {
            EXPECT_LT(now(), switchTime + 2000);
        }
    }
    EXPECT_NEAR(settled, 20, 1) << "shrinks from 1.4 to 1 in 20 frames";
    EXPECT_NEAR(switched, 100, 1) << "fades in over 100 frames";
    EXPECT_EQ(caption->list, nullptr);
    EXPECT_GE(now(), switchTime + 2000);
    EXPECT_LT(now(), switchTime + 2000 + 17) << "removed stay ms after the switch";
    // About 100 frames of fading in, roughly 1667 ms, plus a 2000 ms stay gives about 3667 ms.
    EXPECT_NEAR(now() - effects_test::START_MS, 3667, 20) << "about 3.7 s after its creation";
    EXPECT_FLOAT_EQ(caption->sx, 0.0f) << "it has shrunk away by then";
}

// A picture of an odd size, about its middle, would sit half a pixel off:
// at rest the image and spin captions put it on whole pixels, so its rows
// of red and white stay apart.
TEST_F(CaptionsTest, PicturesAtRestAreDrawnSharpOnWholePixels) {
    svc::TPixmap stripes(21, 7);
    for (int y = 0; y < 7; y++)
        for (int x = 0; x < 21; x++) stripes.at(x, y) = y % 2 ? 0xFFFF0000u : 0xFFFFFFFFu;
    svc::TImagePtr striped = svc::loadImage(stripes, svc::IMAGE_FILTERED);
    svc::midHandleImage(striped);
    struct TCase {
        const char* name;
        bool spin;
        int frames;  // until the caption is at rest
    };
    // The frame counts put each caption at scale 1: an image caption settles in about 20 frames
    // and a spin caption finishes spinning in after about 100.
    const TCase cases[] = {{"image caption, settled and fading in", false, 50},
                           {"spin caption, done spinning", true, 110}};
    for (const TCase& c : cases) {
        resetEffects();
        std::shared_ptr<TCaption> caption;
        if (c.spin) {
            caption = createSpinCaption(striped, 512.3f, 184, 3000, nullptr);
        } else {
            caption = createImageCaption(striped, 512.3f, 184, 2000, nullptr);
        }
        for (int i = 0; i < c.frames; i++) {
            nextFrame();
            updateCaptions(nullptr);
        }
        ASSERT_FLOAT_EQ(caption->sx, 1.0f) << c.name;
        svc::clearScreen();
        drawCaptions(nullptr);
        int rows = 0;
        // Scans a 20-row band down the centre column. Any pixel with red counts as a row and must
        // be pure red (green 0) or white (green equal to red), never a blend, and all 7 rows must
        // show.
        for (int y = 174; y < 194; y++) {
            std::uint32_t pixel = svc::test::screenPixel(512, y);
            int r = int(pixel >> 16 & 0xFF), g = int(pixel >> 8 & 0xFF);
            if (r == 0) continue;
            ++rows;
            EXPECT_TRUE(g == 0 || g == r) << c.name << ": row " << y << " mixes red and white";
        }
        EXPECT_EQ(rows, 7) << c.name;
    }
}

TEST_F(CaptionsTest, CaptionsWithoutAPictureLiveTheirTimeAndDrawNothing) {
    // With a null picture each caption still runs through its timings and leaves the list, and
    // drawing leaves the screen black.
    auto spin = createSpinCaption(nullptr, 512, 384, 500, nullptr);
    auto image = createImageCaption(nullptr, 512, 184, 500, nullptr);
    for (int i = 0; i < 400 && !captionList.empty(); i++) {
        nextFrame();
        updateCaptions(nullptr);
        drawCaptions(nullptr);
    }
    EXPECT_TRUE(captionList.empty());
    EXPECT_EQ(svc::test::screenPixel(512, 384) & 0xFFFFFFu, 0u);
    (void)spin;
    (void)image;
}

TEST_F(CaptionsTest, CaptionsKeepToTheListTheyWereGiven) {
    // A list passed in keeps all three kinds out of captionList. Updating it moves the text
    // caption up, and destroy takes the caption out of that list.
    TEffectList mine;
    auto caption = createTextCaption(0, 50, 200, 200, 0, &mine);
    createSpinCaption(picture, 1, 1, 100, &mine);
    createImageCaption(picture, 1, 1, 100, &mine);
    EXPECT_EQ(mine.size(), 3u);
    EXPECT_TRUE(captionList.empty());
    updateCaptions(&mine);
    EXPECT_LT(caption->y, 200.0f);
    caption->destroy();
    EXPECT_EQ(mine.size(), 2u);
}

TEST_F(CaptionsTest, BaseCaptionRampsItsValuesAndLeavesWhenAlphaArrives) {
    // A bare TCaption shows the ramps one update applies. Alpha moves by aSpeed toward da, going
    // 0.1, 0.06, 0.02 and then a clamped 0, while scale goes from 1 to 1.05 toward dsx, r turns
    // 0.05 and x becomes 3 with ax 3. Reaching its alpha target removes the caption.
    auto caption = std::make_shared<TCaption>();
    captionList.add(caption);
    caption->txt = "GOAL";
    caption->a = 0.1f;
    caption->da = 0;
    caption->aSpeed = 0.04f;
    caption->dsx = 2;
    caption->ax = 3;
    updateCaptions(nullptr);
    EXPECT_FLOAT_EQ(caption->a, 0.06f);
    EXPECT_FLOAT_EQ(caption->sx, 1.05f);
    EXPECT_FLOAT_EQ(caption->r, 0.05f);
    EXPECT_FLOAT_EQ(caption->x, 3.0f);
    drawCaptions(nullptr);
    updateCaptions(nullptr);
    EXPECT_FLOAT_EQ(caption->a, 0.02f);
    updateCaptions(nullptr);
    EXPECT_FLOAT_EQ(caption->a, 0.0f) << "stops exactly at its target";
    EXPECT_TRUE(captionList.empty()) << "in the step that reached it";
}

}  // namespace
