/*
 * Checks the pixel collision layers of collideImage(image, x, y, frame, testMask, writeMask). Each
 * call tests the image's opaque pixels against the layers in testMask, returns the bits that hit,
 * then marks the layers in writeMask. The current rotation, scale and origin place the image as
 * they would in drawing. resetCollisions clears the chosen layers, or all of them for 0, and the
 * base class starts each test from a full reset.
 */
#include <gtest/gtest.h>

#include "HeadlessGraphics.h"
#include "services/Image.h"

namespace {

class CollisionTest : public svc::test::HeadlessGraphicsTest {
protected:
    // Images are placed by their centre in these tests.
    static svc::TImagePtr solid(int w, int h) {
        svc::TImagePtr image = svc::loadImage(svc::TPixmap(w, h, 0xFFFFFFFF), 0);
        svc::midHandleImage(image);
        return image;
    }
    // 20x20, opaque on the left half or on the right half only.
    static svc::TImagePtr halfOpaque(bool leftHalf) {
        svc::TPixmap pixmap(20, 20, 0);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                if ((x < 10) == leftHalf) pixmap.at(x, y) = 0xFFFFFFFF;
            }
        }
        return svc::loadImage(pixmap, 0);
    }
    // Tests only, writing no layer, and returns the hit bits within mask.
    static unsigned test(const svc::TImagePtr& image, float x, float y, unsigned mask = 1) {
        return svc::collideImage(image, x, y, 0, mask, 0);
    }
    // Writes only; with a test mask of 0 its return carries nothing.
    static void write(const svc::TImagePtr& image, float x, float y, unsigned mask = 1) {
        svc::collideImage(image, x, y, 0, 0, mask);
    }
};

TEST_F(CollisionTest, RotationDecidesWhatIsCovered) {
    svc::TImagePtr bar = solid(100, 20);
    svc::TImagePtr dot = solid(4, 4);
    svc::setRotation(45);
    write(bar, 200, 200);
    svc::setRotation(0);
    // The bar is 100 long and turned 45 degrees about 200,200. 228,228 lies about 40 along its
    // diagonal, within the half length of 50.
    EXPECT_EQ(test(dot, 228, 228), 1u) << "on the rotated bar";
    // 240,200 would fall inside the unturned bar, but turned it sits about 28 pixels off the bar's
    // axis, past the half width of 10.
    EXPECT_EQ(test(dot, 240, 200), 0u) << "only where the bar lies unrotated";
    EXPECT_EQ(test(dot, 172, 172), 1u);
}

TEST_F(CollisionTest, ScaleAndOriginPlaceTheImage) {
    svc::TImagePtr square = svc::loadImage(svc::TPixmap(10, 10, 0xFFFFFFFF), 0);  // handle at the corner
    svc::TImagePtr dot = solid(2, 2);
    svc::setScale(3, 3);
    write(square, 300, 300);
    svc::setScale(1, 1);
    // Scaled 3 times from its corner, the 10-pixel square covers 300 to 330, so 325 hits and 335
    // misses.
    EXPECT_EQ(test(dot, 325, 325), 1u);
    EXPECT_EQ(test(dot, 335, 325), 0u);

    // With origin 50,0 the write at 500 lands at 550 to 560, so after the origin is reset 555 hits
    // and 505 misses.
    svc::setOrigin(50, 0);
    write(square, 500, 100, 2);
    svc::setOrigin(0, 0);
    EXPECT_EQ(test(dot, 555, 105, 2), 2u);
    EXPECT_EQ(test(dot, 505, 105, 2), 0u);
}

TEST_F(CollisionTest, TransparentPixelsNeverCollide) {
    svc::TImagePtr left = halfOpaque(true);    // opaque over x 100..110
    svc::TImagePtr right = halfOpaque(false);  // opaque over x (at + 10)..(at + 20)
    write(left, 100, 100);
    EXPECT_EQ(test(right, 95, 100), 1u) << "opaque halves overlap";
    // At 105 the right image's opaque half spans 115 to 125, clear of the left image's 100 to 110,
    // although the two 20-pixel boxes overlap.
    EXPECT_EQ(test(right, 105, 100), 0u) << "the boxes overlap, only over transparent pixels";
}

TEST_F(CollisionTest, AlphaBelowOneHalfIsTransparent) {
    svc::TPixmap pixmap(2, 1);
    // Alpha 0x7F stays transparent and 0x80 counts, putting the threshold at 128.
    pixmap.at(0, 0) = 0x7FFFFFFF;
    pixmap.at(1, 0) = 0x80FFFFFF;
    svc::TImagePtr pair = svc::loadImage(pixmap, 0);
    svc::TImagePtr pixel = svc::loadImage(svc::TPixmap(1, 1, 0xFFFFFFFF), 0);
    write(pair, 10, 10);
    EXPECT_EQ(test(pixel, 10, 10), 0u);
    EXPECT_EQ(test(pixel, 11, 10), 1u);
}

TEST_F(CollisionTest, LayersAreIndependentAndOnlyTestedBitsReturn) {
    svc::TImagePtr square = solid(10, 10);
    write(square, 100, 100, 1);
    write(square, 300, 100, 2 | 8);
    EXPECT_EQ(test(square, 100, 100, 2), 0u);
    EXPECT_EQ(test(square, 100, 100, 1 | 2), 1u);
    EXPECT_EQ(test(square, 300, 100, 0xFFFFFFFF), 2u | 8u);
    EXPECT_EQ(test(square, 300, 100, 8), 8u);
}

TEST_F(CollisionTest, TestHappensBeforeWrite) {
    svc::TImagePtr square = solid(10, 10);
    EXPECT_EQ(svc::collideImage(square, 50, 50, 0, 4, 4), 0u);
    // The first call's test finds nothing, because its write to layer 4 comes after the test; the
    // second call then finds that write.
    EXPECT_EQ(svc::collideImage(square, 50, 50, 0, 4, 4), 4u);
}

TEST_F(CollisionTest, ResetClearsTheMaskedLayersOrAll) {
    svc::TImagePtr square = solid(10, 10);
    write(square, 100, 100, 1 | 2 | 4);
    // Clearing layer 2 keeps layers 1 and 4 of the same write.
    svc::resetCollisions(2);
    EXPECT_EQ(test(square, 100, 100, 7), 1u | 4u);
    svc::resetCollisions(0);
    EXPECT_EQ(test(square, 100, 100, 7), 0u);
}

TEST_F(CollisionTest, ResetReachesEveryWriteSinceTheLastFullReset) {
    // Resets clear only where something was written: writes far apart, a
    // partial reset in between and writes after it must all be found.
    svc::TImagePtr square = solid(10, 10);
    write(square, 20, 20, 1 | 2);
    svc::resetCollisions(2);
    write(square, 1000, 740, 2);
    EXPECT_EQ(test(square, 20, 20, 3), 1u);
    EXPECT_EQ(test(square, 1000, 740, 3), 2u);
    svc::resetCollisions(0);
    EXPECT_EQ(test(square, 20, 20, 3), 0u);
    EXPECT_EQ(test(square, 1000, 740, 3), 0u);
    write(square, 500, 400, 1);
    EXPECT_EQ(test(square, 20, 20, 1), 0u);
    EXPECT_EQ(test(square, 505, 405, 1), 1u);
}

TEST_F(CollisionTest, NullImageWrongFrameAndOffScreenDoNothing) {
    svc::TImagePtr square = solid(10, 10);
    write(square, 100, 100);
    EXPECT_EQ(svc::collideImage(nullptr, 100, 100, 0, 1, 1), 0u);
    // Asking for frame 1 of this image collides with nothing.
    EXPECT_EQ(svc::collideImage(square, 100, 100, 1, 1, 1), 0u);
    write(square, -100, -100);  // wholly outside the screen
    write(square, 1020, 765);   // partly outside
    // The partly outside write keeps its on-screen part, found again here; the wholly outside one
    // leaves no mark near the corner.
    EXPECT_EQ(test(square, 1020, 765), 1u);
    EXPECT_EQ(test(square, 0, 0), 0u);
}

}  // namespace
