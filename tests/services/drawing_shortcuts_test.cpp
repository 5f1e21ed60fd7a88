// The renderer's shortcuts: an opaque image drawn unturned, unscaled and
// untinted on whole pixels is copied into the screen instead of drawn, and
// texels without alpha are not blended where that changes nothing. The
// screen must come out pixel for pixel as drawing everything would leave it:
// with what was drawn before a copy underneath, what comes after on top, a
// clear it hides skipped, and clear texels still written where a blend
// writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "HeadlessGraphics.h"
#include "services/Graphics.h"
#include "services/Image.h"

namespace {

// A picture whose every pixel differs from its neighbours, so a copy one
// pixel off or upside down shows.
svc::TPixmap patterned(int w, int h, uint32_t seed) {
    svc::TPixmap pixmap(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t v = (uint32_t(x) * 2654435761u) ^ (uint32_t(y) * 40503u) ^ seed;
            pixmap.at(x, y) = 0xFF000000u | (v & 0xFFFFFFu);
        }
    }
    return pixmap;
}

class DrawingShortcutsTest : public svc::test::HeadlessGraphicsTest {
protected:
    void SetUp() override {
        HeadlessGraphicsTest::SetUp();
        if (svc::rendererName().rfind("opengl", 0) != 0) GTEST_SKIP() << "copies need the OpenGL renderer";
        svc::setDrawingShortcuts(true);
    }
    void TearDown() override {
        svc::setDrawingShortcuts(true);
        svc::setClearColour(0, 0, 0);
        HeadlessGraphicsTest::TearDown();
    }

    // The screen after clearing it to dark blue and drawing the scene.
    static svc::TPixmap frame(const std::function<void()>& scene) {
        svc::setClearColour(0, 0, 90);
        svc::clearScreen();
        svc::resetDrawState();
        scene();
        svc::resetDrawState();
        svc::TPixmap screen = svc::grabPixmap(0, 0, svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT);
        svc::presentFrame();
        return screen;
    }
    static svc::TPixmap drawnFrame(const std::function<void()>& scene) {
        svc::setDrawingShortcuts(false);
        svc::TPixmap screen = frame(scene);
        svc::setDrawingShortcuts(true);
        return screen;
    }
};

struct TCopyCase {
    const char* name;
    std::function<void()> scene;
    int copies;  // images the scene has copied rather than drawn
};

TEST_F(DrawingShortcutsTest, CopiedImagesLeaveThePixelsOfDrawingThem) {
    svc::TImagePtr background = svc::loadImage(patterned(svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT, 7), 0);
    svc::TImagePtr tile = svc::loadImage(patterned(50, 30, 99), 0);
    svc::TImagePtr other = svc::loadImage(patterned(20, 20, 1234), 0);
    svc::TImagePtr shared = svc::loadImage(patterned(37, 41, 555), svc::IMAGE_FILTERED);
    ASSERT_GE(svc::shareTexture({other, shared}), 2);
    auto translucentOver = [] {
        svc::setColour(255, 120, 0);
        svc::setAlpha(0.5f);
        svc::drawRect(40, 40, 300, 200);
        svc::resetDrawState();
    };
    const TCopyCase cases[] = {
        {"a background over the whole screen hides the clear",
         [&] {
             svc::drawImage(background, 0, 0);
             translucentOver();
         },
         1},
        {"an image over what was drawn before it",
         [&] {
             svc::setColour(200, 0, 0);
             svc::drawRect(90, 90, 40, 40);
             svc::resetDrawState();
             svc::drawImage(tile, 100, 100);
             translucentOver();
         },
         1},
        {"one image of a shared texture, handle in the middle",
         [&] {
             svc::midHandleImage(shared);
             svc::drawImage(shared, 300.5f, 200.5f);
             shared->handleX = shared->handleY = 0;
         },
         1},
        {"several in one batch",
         [&] {
             for (int i = 0; i < 5; ++i) svc::drawImage(tile, float(60 * i), float(500 + 7 * i));
         },
         5},
        {"partly off the screen: drawn", [&] { svc::drawImage(tile, -10, 300); }, 0},
        {"tinted: drawn",
         [&] {
             svc::setColour(255, 200, 200);
             svc::drawImage(tile, 100, 100);
         },
         0},
        {"faded: drawn",
         [&] {
             svc::setAlpha(0.7f);
             svc::drawImage(tile, 100, 100);
         },
         0},
        {"scaled: drawn",
         [&] {
             svc::setScale(2, 2);
             svc::drawImage(tile, 100, 100);
         },
         0},
        {"turned: drawn",
         [&] {
             svc::setRotation(90);
             svc::drawImage(tile, 100, 100);
         },
         0},
        {"between pixels: drawn", [&] { svc::drawImage(tile, 100.5f, 100); }, 0},
    };
    for (const TCopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        svc::TPixmap drawn = drawnFrame(c.scene);
        int before = svc::directCopies();
        svc::TPixmap copied = frame(c.scene);
        EXPECT_EQ(svc::directCopies() - before, c.copies);
        EXPECT_EQ(copied.pixels, drawn.pixels);
    }
}

TEST_F(DrawingShortcutsTest, AClearAroundACopyIsStillDone) {
    svc::TPixmap picture = patterned(50, 30, 3);
    svc::TImagePtr tile = svc::loadImage(picture, 0);
    int before = svc::directCopies();
    svc::TPixmap screen = frame([&] { svc::drawImage(tile, 200, 200); });
    EXPECT_EQ(svc::directCopies(), before + 1);
    EXPECT_EQ(screen.at(10, 10), 0xFF00005Au) << "the clear colour beside the image";
    EXPECT_EQ(screen.at(249, 229), picture.at(49, 29));
}

// Light in a ring with nothing in its middle or corners, the shape of the
// game's particles.
svc::TPixmap ring(int size) {
    svc::TPixmap pixmap(size, size);
    const float middle = float(size) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(float(x) + 0.5f - middle, float(y) + 0.5f - middle) / middle;
            float light = d < 0.5f || d > 1 ? 0 : 1 - std::fabs(d - 0.75f) * 4;
            pixmap.at(x, y) = uint32_t(std::lround(std::max(0.0f, light) * 255)) << 24 | 0xFFE0A0u;
        }
    }
    return pixmap;
}

TEST_F(DrawingShortcutsTest, ClearTexelsLeaveThePixelsOfBlendingThem) {
    svc::TImagePtr background = svc::loadImage(patterned(svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT, 11), 0);
    svc::TImagePtr light = svc::loadImage(ring(64), svc::IMAGE_FILTERED);
    const int blends[] = {svc::BLEND_LIGHT, svc::BLEND_ALPHA, svc::BLEND_MASK, svc::BLEND_SHADE,
                          svc::BLEND_SOLID};
    for (int blend : blends) {
        SCOPED_TRACE("blend " + std::to_string(blend));
        auto scene = [&] {
            svc::drawImage(background, 0, 0);
            svc::setBlend(blend);
            for (int i = 0; i < 12; ++i) {
                svc::setAlpha(0.2f + 0.07f * float(i));
                svc::setColour(255, 40 + 18 * i, 200);
                svc::setScale(0.5f + 0.25f * float(i % 5), 0.5f + 0.25f * float(i % 5));
                svc::setRotation(float(30 * i));
                svc::drawImage(light, float(90 + 70 * i), float(300 + 9 * i));
            }
            // And a plain image with clear texels after them: those are
            // written over what is under it when it replaces the pixels.
            svc::resetDrawState();
            svc::setBlend(svc::BLEND_SOLID);
            svc::drawImage(light, 500, 600);
        };
        EXPECT_EQ(frame(scene).pixels, drawnFrame(scene).pixels);
    }
}

}  // namespace
