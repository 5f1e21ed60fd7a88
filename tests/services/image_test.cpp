#include "services/Image.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "HeadlessGraphics.h"
#include "services/Files.h"
#include "services/ImageHeader.h"

namespace {

using svc::test::alpha;
using svc::test::blue;
using svc::test::green;
using svc::test::red;
using svc::test::screenPixel;

class ImageTest : public svc::test::HeadlessGraphicsTest {
protected:
    // 16x16: the left half pure black, the right half white.
    std::string writeHalfBlackJpeg() {
        svc::TPixmap pixmap(16, 16, 0xFFFFFFFF);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 8; ++x) pixmap.at(x, y) = 0xFF000000;
        }
        std::string path = tempPath("half.jpg");
        EXPECT_TRUE(svc::savePixmapJpeg(pixmap, path, 100));
        return path;
    }
};

void expectColour(uint32_t pixel, int r, int g, int b, int tolerance = 3) {
    EXPECT_NEAR(red(pixel), r, tolerance);
    EXPECT_NEAR(green(pixel), g, tolerance);
    EXPECT_NEAR(blue(pixel), b, tolerance);
}

TEST_F(ImageTest, BlackBecomesTransparentOnlyWhenMasked) {
    std::string path = writeHalfBlackJpeg();
    struct Case {
        int flags;
        bool blackTransparent;
    };
    for (Case c :
         {Case{-1, true}, Case{0, false}, Case{svc::IMAGE_MASKED, true}, Case{6, false}, Case{7, true}}) {
        SCOPED_TRACE("flags " + std::to_string(c.flags));
        svc::TImagePtr image = svc::loadImage(path, c.flags);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->flags(), c.flags);
        const svc::TPixmap& pixels = *svc::lockImage(image);
        EXPECT_EQ(alpha(pixels.at(3, 8)), c.blackTransparent ? 0 : 255);
        EXPECT_EQ(alpha(pixels.at(12, 8)), 255);
        svc::unlockImage(image);
    }
}

TEST_F(ImageTest, MaskedJpegShowsTheScreenThroughBlack) {
    svc::TImagePtr image = svc::loadImage(writeHalfBlackJpeg(), -1);
    svc::setClearColour(0, 0, 255);
    svc::clearScreen();
    svc::drawImage(image, 100, 100);
    expectColour(screenPixel(103, 108), 0, 0, 255);
    expectColour(screenPixel(112, 108), 255, 255, 255);
}

TEST_F(ImageTest, PictureWithItsOwnAlphaKeepsBlack) {
    svc::TPixmap pixmap(4, 4, 0xFF000000);
    pixmap.at(0, 0) = 0x00FFFFFF;
    std::string path = tempPath("alpha.png");
    ASSERT_TRUE(svc::savePixmapPng(pixmap, path));
    svc::TImagePtr image = svc::loadImage(path, -1);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(svc::lockImage(image)->at(2, 2), 0xFF000000u);
    EXPECT_EQ(alpha(svc::lockImage(image)->at(0, 0)), 0);
}

TEST_F(ImageTest, MissingFileGivesNullAndNullDrawsNothing) {
    EXPECT_EQ(svc::loadImage(tempPath("none.png")), nullptr);
    EXPECT_EQ(svc::loadAnimImage(tempPath("none.png"), 8, 8, 0, 2), nullptr);
    svc::drawImage(nullptr, 0, 0);
    svc::drawImageRect(nullptr, 0, 0, 10, 10);
    EXPECT_EQ(svc::imageWidth(nullptr), 0);
    EXPECT_EQ(svc::lockImage(nullptr), nullptr);
    EXPECT_EQ(screenPixel(0, 0) & 0xFFFFFF, 0u);
}

TEST_F(ImageTest, PathWithOtherLetterCaseLoads) {
    ASSERT_TRUE(svc::savePixmapPng(svc::TPixmap(2, 2, 0xFFFF0000), tempPath("Mixed.Png")));
    svc::TImagePtr image = svc::loadImage(tempPath("MIXED.png"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(svc::imageWidth(image), 2);
}

TEST_F(ImageTest, AnimImageKeepsCountCellsFromFirst) {
    // A 2x2 grid of 8x8 cells: red, green, blue, white.
    const uint32_t colours[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    svc::TPixmap sheet(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) sheet.at(x, y) = colours[(y / 8) * 2 + x / 8];
    }
    std::string path = tempPath("sheet.png");
    ASSERT_TRUE(svc::savePixmapPng(sheet, path));

    svc::TImagePtr cells = svc::loadAnimImage(path, 8, 8, 1, 2, 0);
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->frames(), 2);
    EXPECT_EQ(svc::imageWidth(cells), 8);
    EXPECT_EQ(svc::imageHeight(cells), 8);
    EXPECT_EQ(svc::lockImage(cells, 0)->at(4, 4), colours[1]);
    EXPECT_EQ(svc::lockImage(cells, 1)->at(4, 4), colours[2]);
    EXPECT_EQ(svc::lockImage(cells, 2), nullptr);

    svc::drawImage(cells, 100, 100, 1);
    svc::drawImage(cells, 200, 100, 2);  // outside the cells: nothing
    expectColour(screenPixel(104, 104), 0, 0, 255, 0);
    expectColour(screenPixel(204, 104), 0, 0, 0, 0);

    EXPECT_EQ(svc::loadAnimImage(path, 8, 8, 0, 0, 0)->frames(), 4) << "count 0 keeps every cell";
    EXPECT_EQ(svc::loadAnimImage(path, 8, 8, 3, 5, 0)->frames(), 1) << "only the cells the picture has";
}

// Loading reads a picture's header; its pixels are decoded when first needed,
// from the same file even after the current folder has changed.
TEST_F(ImageTest, APictureIsDecodedWhenFirstNeededFromWhereItWasLoaded) {
    const uint32_t colours[2] = {0xFFFF0000, 0xFF0000FF};
    svc::TPixmap sheet(16, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) sheet.at(x, y) = colours[x / 8];
    }
    ASSERT_TRUE(svc::savePixmapPng(sheet, tempPath("pair.png")));
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(tempPath("pair.png")).parent_path());
    svc::TImagePtr whole = svc::loadImage("pair.png", 0);
    svc::TImagePtr second = svc::loadAnimImage("pair.png", 8, 8, 1, 1, 0);
    std::filesystem::current_path(previous);
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(svc::imageWidth(whole), 16);
    EXPECT_EQ(second->frames(), 1);

    svc::drawImage(whole, 100, 100);
    svc::drawImage(second, 300, 100);
    expectColour(screenPixel(104, 104), 255, 0, 0, 0);
    expectColour(screenPixel(112, 104), 0, 0, 255, 0);
    expectColour(screenPixel(304, 104), 0, 0, 255, 0);
    EXPECT_EQ(svc::lockImage(second)->at(0, 0), colours[1]);
}

// A file whose header is sound but whose pixels are not loads with the size
// its header gives; it shows nothing, and says so once, naming the file.
TEST_F(ImageTest, APictureDamagedAfterItsHeaderIsTransparentAndReportedOnce) {
    svc::TPixmap picture(32, 16, 0xFFFFFFFF);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) picture.at(x, y) = 0xFF000000u | uint32_t(x * 7919 + y * 104729);
    }
    std::string path = tempPath("cut.png");
    ASSERT_TRUE(svc::savePixmapPng(picture, path));
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);

    testing::internal::CaptureStderr();
    svc::TImagePtr image = svc::loadImage(path, 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(svc::imageWidth(image), 32);
    EXPECT_EQ(svc::imageHeight(image), 16);
    svc::drawImage(image, 100, 100);
    svc::drawImage(image, 100, 100);
    const svc::TPixmap& cell = *svc::lockImage(image);
    std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(alpha(cell.at(5, 5)), 0);
    expectColour(screenPixel(105, 105), 0, 0, 0, 0);
    std::size_t at = log.find("cut.png");
    EXPECT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find("cut.png", at + 1), std::string::npos) << "reported once: " << log;
}

// A picture with a side beyond the limit is refused (its header is read
// before decoding); one at the limit loads. Huge cell counts are cut short.
TEST_F(ImageTest, OversizedPicturesAreRefused) {
    ASSERT_TRUE(svc::savePixmapPng(svc::TPixmap(svc::MOST_IMAGE_SIDE, 1, 0xFFFFFFFF), tempPath("wide.png")));
    ASSERT_TRUE(
        svc::savePixmapPng(svc::TPixmap(svc::MOST_IMAGE_SIDE + 1, 1, 0xFFFFFFFF), tempPath("wider.png")));
    EXPECT_NE(svc::loadImage(tempPath("wide.png")), nullptr);
    EXPECT_EQ(svc::loadImage(tempPath("wider.png")), nullptr);
    EXPECT_EQ(svc::loadAnimImage(tempPath("wider.png"), 1, 1, 0, 0), nullptr);

    svc::TImagePtr cells = svc::loadAnimImage(tempPath("wide.png"), 1, 1, 2147483000, 2147483000, 0);
    EXPECT_EQ(cells, nullptr) << "no cell starts that far in";
    cells = svc::loadAnimImage(tempPath("wide.png"), 1, 1, 0, 2147483647, 0);
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->frames(), 4096);
}

TEST_F(ImageTest, UnlockingUploadsChangedPixels) {
    svc::TImagePtr image = svc::loadImage(svc::TPixmap(4, 4, 0xFFFF0000), 0);
    svc::drawImage(image, 10, 10);
    expectColour(screenPixel(11, 11), 255, 0, 0, 0);
    svc::TPixmap* pixels = svc::lockImage(image);
    ASSERT_NE(pixels, nullptr);
    svc::clearPixels(*pixels, 0xFF0000FF);
    pixels->at(3, 3) = 0x00000000;  // the image is no longer wholly opaque
    svc::unlockImage(image);
    svc::setClearColour(0, 100, 0);
    svc::clearScreen();
    svc::drawImage(image, 10, 10);
    expectColour(screenPixel(11, 11), 0, 0, 255, 0);
    expectColour(screenPixel(13, 13), 0, 100, 0, 0);
}

TEST_F(ImageTest, BlendModesCombineWithTheScreen) {
    svc::TImagePtr image = svc::loadImage(svc::TPixmap(8, 8, 0xFFC83200), 0);  // (200, 50, 0)
    struct Case {
        int blend;
        int r, g, b;
    };
    // Screen (100, 100, 100); drawing alpha 0.5.
    const Case cases[] = {
        {svc::BLEND_SOLID, 200, 50, 0},
        {svc::BLEND_ALPHA, 150, 75, 50},
        {svc::BLEND_LIGHT, 200, 125, 100},
        {svc::BLEND_SHADE, 78, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("blend " + std::to_string(c.blend));
        svc::resetDrawState();
        svc::setClearColour(100, 100, 100);
        svc::clearScreen();
        svc::setBlend(c.blend);
        svc::setAlpha(0.5f);
        svc::drawImage(image, 50, 50);
        expectColour(screenPixel(54, 54), c.r, c.g, c.b);
    }
}

TEST_F(ImageTest, MaskedBlendDrawsOnlyMostlyOpaquePixels) {
    svc::TPixmap pixmap(2, 1);
    pixmap.at(0, 0) = 0x64FF0000;  // alpha 100: not drawn
    pixmap.at(1, 0) = 0xC8FF0000;  // alpha 200: drawn fully
    svc::TImagePtr image = svc::loadImage(pixmap, 0);
    svc::setClearColour(0, 0, 100);
    svc::clearScreen();
    svc::setBlend(svc::BLEND_MASK);
    svc::drawImage(image, 10, 10);
    expectColour(screenPixel(10, 10), 0, 0, 100, 0);
    expectColour(screenPixel(11, 10), 255, 0, 0, 0);
}

TEST_F(ImageTest, HandleScaleAndRotationPlaceTheCell) {
    svc::TImagePtr bar = svc::loadImage(svc::TPixmap(40, 10, 0xFFFFFFFF), 0);
    svc::midHandleImage(bar);
    EXPECT_FLOAT_EQ(bar->handleX, 20);
    EXPECT_FLOAT_EQ(bar->handleY, 5);
    svc::drawImage(bar, 100, 100);
    EXPECT_TRUE(screenPixel(81, 96) & 0xFF);
    EXPECT_FALSE(screenPixel(79, 100) & 0xFF);

    svc::setRotation(90);
    svc::drawImage(bar, 300, 300);
    EXPECT_TRUE(screenPixel(300, 318) & 0xFF);
    EXPECT_FALSE(screenPixel(318, 300) & 0xFF);

    svc::setRotation(0);
    svc::setScale(2, 1);
    svc::drawImage(bar, 500, 500);
    EXPECT_TRUE(screenPixel(461, 500) & 0xFF);
    EXPECT_FALSE(screenPixel(541, 500) & 0xFF);
}

TEST_F(ImageTest, ImageRectStretchesTheCell) {
    svc::TImagePtr image = svc::loadImage(svc::TPixmap(4, 4, 0xFF00FF00), 0);
    svc::drawImageRect(image, 10, 10, 40, 20);
    expectColour(screenPixel(48, 28), 0, 255, 0, 0);
    EXPECT_EQ(screenPixel(52, 20) & 0xFFFFFF, 0u);
    EXPECT_EQ(screenPixel(20, 32) & 0xFFFFFF, 0u);

    svc::midHandleImage(image);  // the handle stretches with the cell
    svc::drawImageRect(image, 200, 200, 40, 20);
    expectColour(screenPixel(181, 191), 0, 255, 0, 0);
    expectColour(screenPixel(218, 208), 0, 255, 0, 0);
    EXPECT_EQ(screenPixel(221, 200) & 0xFFFFFF, 0u);
    EXPECT_EQ(screenPixel(200, 211) & 0xFFFFFF, 0u);
}

TEST_F(ImageTest, SubImageRectDrawsAPartOfTheCell) {
    svc::TPixmap pixmap(16, 8, 0xFFFF0000);
    for (int y = 0; y < 8; ++y) {
        for (int x = 8; x < 16; ++x) pixmap.at(x, y) = 0xFF00FF00;
    }
    svc::TImagePtr image = svc::loadImage(pixmap, 0);
    // The right (green) half, doubled, with its handle at the part's centre.
    svc::drawSubImageRect(image, 100, 100, 16, 16, 8, 0, 8, 8, 4, 4);
    expectColour(screenPixel(92, 92), 0, 255, 0, 0);
    expectColour(screenPixel(107, 107), 0, 255, 0, 0);
    EXPECT_EQ(screenPixel(109, 100) & 0xFFFFFF, 0u);
    EXPECT_EQ(screenPixel(90, 100) & 0xFFFFFF, 0u);
}

// A smooth image is still smoothed where it is moved by half a pixel, and
// copied texel for texel where its texels meet whole pixels; the change of
// sampling between the two never reaches a draw already queued.
TEST_F(ImageTest, SmoothImageIsCopiedExactlyOnWholePixelsAndSmoothedBetween) {
    svc::TPixmap checker(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) checker.at(x, y) = (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000;
    }
    svc::TImagePtr image = svc::loadImage(checker, svc::IMAGE_FILTERED);
    svc::drawImage(image, 100.5f, 100);
    svc::drawImage(image, 200, 100);
    svc::drawImage(image, 300.5f, 100);
    svc::drawImage(image, 400, 100);

    for (int left : {200, 400}) {
        svc::TPixmap exact = svc::grabPixmap(left, 100, 8, 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(exact.at(x, y) | 0xFF000000u, checker.at(x, y)) << left << ": " << x << "," << y;
        }
    }
    for (int left : {100, 300}) {
        uint32_t between = screenPixel(left + 3, 103);
        EXPECT_NEAR(red(between), 128, 20) << "drawn at " << left << ".5";
    }
}

// Three images of distinct colours with hard edges: a two-cell strip, a
// smooth single image with soft alpha and a small plain one.
struct TSharingSet {
    svc::TImagePtr strip, soft, plain;
    std::vector<svc::TImagePtr> all() const { return {strip, soft, plain}; }
};

// The strip goes through a PNG file at `stripPath`, which must be the
// test's own: tests run side by side would write over each other's.
TSharingSet makeSharingSet(const std::string& stripPath) {
    svc::TPixmap strip(12, 6, 0xFFFF0000);
    for (int y = 0; y < 6; ++y) {
        for (int x = 6; x < 12; ++x) strip.at(x, y) = 0xFF00FF00;
    }
    EXPECT_TRUE(svc::savePixmapPng(strip, stripPath));
    svc::TPixmap soft(10, 10, 0xFF0000FF);
    for (int x = 0; x < 10; ++x) soft.at(x, 0) = 0x400000FF;
    soft.at(5, 5) = 0x70FFFF00;  // below the masked-blend threshold
    return {svc::loadAnimImage(stripPath, 6, 6, 0, 2, svc::IMAGE_FILTERED),
            svc::loadImage(soft, svc::IMAGE_FILTERED), svc::loadImage(svc::TPixmap(3, 3, 0xFFFFFFFF), 0)};
}

// Every way of drawing used by the game: plain, both cells, turned and
// scaled (smooth sampling must not pick up a neighbour on the texture), a
// part of a cell, and the masked blend.
svc::TPixmap drawSharingScene(const TSharingSet& set) {
    svc::resetDrawState();
    svc::setClearColour(40, 40, 40);
    svc::clearScreen();
    svc::drawImage(set.strip, 10, 10, 0);
    svc::drawImage(set.strip, 30, 10, 1);
    svc::drawImage(set.soft, 50, 10);
    svc::drawImage(set.plain, 70, 10);
    svc::setRotation(30);
    svc::setScale(3, 3);
    svc::drawImage(set.strip, 40, 40, 1);
    svc::drawImage(set.soft, 90, 40);
    svc::drawImage(set.plain, 140, 40);
    svc::resetDrawState();
    svc::drawSubImageRect(set.soft, 10, 80, 8, 8, 1, 1, 4, 4);
    svc::setBlend(svc::BLEND_MASK);
    svc::drawImage(set.soft, 30, 80);
    svc::resetDrawState();
    return svc::grabPixmap(0, 0, 180, 100);
}

TEST_F(ImageTest, SharedTextureDrawsTheSamePixelsAsOwnTextures) {
    TSharingSet set = makeSharingSet(tempPath("sharing_strip.png"));
    svc::TPixmap own = drawSharingScene(set);
    ASSERT_EQ(svc::shareTexture(set.all()), 3);
    svc::TPixmap shared = drawSharingScene(set);
    int differing = 0;
    for (std::size_t i = 0; i < own.pixels.size(); ++i) differing += own.pixels[i] != shared.pixels[i];
    EXPECT_EQ(differing, 0);
    EXPECT_NE(own.at(11, 11), own.at(31, 11)) << "the scene shows both cells";
}

TEST_F(ImageTest, SharingNeedsTwoImagesThatFitOnOnePage) {
    TSharingSet set = makeSharingSet(tempPath("sharing_strip.png"));
    EXPECT_EQ(svc::shareTexture({set.plain}), 0);
    EXPECT_EQ(svc::shareTexture({set.plain, set.plain, nullptr}), 0) << "the same image counts once";
    svc::TImagePtr tooWide = svc::loadImage(svc::TPixmap(3000, 2, 0xFFFFFFFF), 0);
    EXPECT_EQ(svc::shareTexture({set.plain, set.soft, tooWide}), 2);
    svc::drawImage(tooWide, 0, 200);  // still drawn from its own texture
    expectColour(screenPixel(1000, 200), 255, 255, 255, 0);
}

TEST_F(ImageTest, UnlockingASharedImageChangesOnlyItsOwnPixels) {
    TSharingSet set = makeSharingSet(tempPath("sharing_strip.png"));
    ASSERT_EQ(svc::shareTexture(set.all()), 3);
    svc::TPixmap* pixels = svc::lockImage(set.plain);
    ASSERT_NE(pixels, nullptr);
    svc::clearPixels(*pixels, 0xFFFF00FF);
    svc::unlockImage(set.plain);
    svc::drawImage(set.plain, 10, 10);
    svc::drawImage(set.strip, 20, 10, 1);
    svc::setBlend(svc::BLEND_MASK);  // the masked copy is made again as well
    svc::drawImage(set.plain, 40, 10);
    expectColour(screenPixel(11, 11), 255, 0, 255, 0);
    expectColour(screenPixel(23, 13), 0, 255, 0, 0);
    expectColour(screenPixel(41, 11), 255, 0, 255, 0);
}

TEST_F(ImageTest, SharedImagesOutliveAFreedMemberAndANewRenderer) {
    TSharingSet set = makeSharingSet(tempPath("sharing_strip.png"));
    ASSERT_EQ(svc::shareTexture(set.all()), 3);
    set.soft.reset();
    ASSERT_TRUE(svc::openGraphics(800, 600, 0));
    ASSERT_TRUE(svc::openGraphics(1024, 768, 0));
    svc::clearScreen();
    svc::drawImage(set.strip, 10, 10, 1);
    svc::drawImage(set.plain, 30, 10);
    expectColour(screenPixel(13, 13), 0, 255, 0, 0);
    expectColour(screenPixel(31, 11), 255, 255, 255, 0);
    // Sharing again moves the images to a new texture.
    svc::TImagePtr other = svc::loadImage(svc::TPixmap(2, 2, 0xFF00FFFF), 0);
    EXPECT_EQ(svc::shareTexture({set.plain, other}), 2);
    svc::drawImage(set.strip, 50, 10, 0);
    svc::drawImage(set.plain, 70, 10);
    svc::drawImage(other, 90, 10);
    expectColour(screenPixel(53, 13), 255, 0, 0, 0);
    expectColour(screenPixel(71, 11), 255, 255, 255, 0);
    expectColour(screenPixel(90, 10), 0, 255, 255, 0);
}

}  // namespace

namespace {

// A picture write that fails (here: the file size limit of the process, as a
// full disk would) says so and leaves the old file whole.
TEST(PictureSave, AFailedWriteKeepsTheOldFileAndSaysSo) {
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / ("brodlin_picture_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string path = (folder / "shot.png").string();
    ASSERT_TRUE(svc::savePixmapPng(svc::TPixmap(2, 2, 0xFFFF0000), path));
    std::optional<std::string> before = svc::loadBytes(path);
    ASSERT_TRUE(before);

    svc::TPixmap noise(64, 64);  // random pixels: some 16 KB however encoded
    std::mt19937 random(7);
    for (uint32_t& pixel : noise.pixels) pixel = uint32_t(random()) | 0xFF000000;
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        bool png = svc::savePixmapPng(noise, path);
        bool jpeg = svc::savePixmapJpeg(noise, path, 100);
        ::_exit(!png && !jpeg ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a save that failed reported success";
    EXPECT_EQ(svc::loadBytes(path), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary left";
    fs::remove_all(folder);
}

}  // namespace

namespace {

// A picture mostly transparent: a thin diagonal cross and a dot, with soft
// edges, on a clear 48x40 cell.
svc::TImagePtr sparseImage() {
    svc::TPixmap pixmap(48, 40, 0x00FFFFFFu);
    for (int i = 4; i < 36; ++i) {
        pixmap.at(i + 4, i) = 0xFFFFE080u;
        pixmap.at(i + 5, i) = 0x80FFE080u;
        pixmap.at(43 - i, i) = 0xC080C0FFu;
    }
    pixmap.at(24, 2) = 0x40FFFFFFu;
    svc::TImagePtr image = svc::loadImage(pixmap, svc::IMAGE_FILTERED);
    svc::midHandleImage(image);
    return image;
}

// A soft spot of light off the middle of a wide clear cell: its cover is
// a small box inside the cell.
svc::TImagePtr spotImage() {
    svc::TPixmap pixmap(64, 64, 0x00FFFFFFu);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            float d = std::hypot(float(x - 38), float(y - 24));
            if (d < 9) pixmap.at(x, y) = (std::uint32_t(255 * (1 - d / 9)) << 24) | 0xFFF0C0u;
        }
    }
    svc::TImagePtr image = svc::loadImage(pixmap, svc::IMAGE_FILTERED);
    svc::midHandleImage(image);
    return image;
}

// Draws the image covered and whole, at rest, turned, grown, shrunk and in
// every blend mode, and expects the same pixels.
void expectCoveredLooksWhole(const svc::TImagePtr& image) {
    svc::TImagePtr backdrop = svc::loadImage(svc::TPixmap(100, 100, 0xFF406080u), 0);
    struct TCase {
        float rotation, scale, x;
        int blend;
    };
    const TCase cases[] = {{0, 1, 50, svc::BLEND_ALPHA},    {33, 1, 50.5f, svc::BLEND_ALPHA},
                           {0, 1.7f, 50, svc::BLEND_LIGHT}, {-70, 0.3f, 49.25f, svc::BLEND_LIGHT},
                           {10, 1, 50, svc::BLEND_SHADE},   {0, 1, 50, svc::BLEND_MASK}};
    for (const TCase& c : cases) {
        auto picture = [&](bool covered) {
            svc::clearScreen();
            svc::resetDrawState();
            svc::drawImage(backdrop, 0, 0);
            svc::setBlend(c.blend);
            svc::setRotation(c.rotation);
            svc::setScale(c.scale, c.scale);
            svc::setColour(255, 200, 100);
            svc::setAlpha(0.8f);
            if (covered) {
                svc::drawImageCovered(image, c.x, 50);
            } else {
                svc::drawImage(image, c.x, 50);
            }
            svc::resetDrawState();
            return svc::grabPixmap(0, 0, 100, 100);
        };
        EXPECT_LE(svc::test::largestDifference(picture(true), picture(false)), 1)
            << "rotation " << c.rotation << ", scale " << c.scale << ", blend " << c.blend;
    }
}

}  // namespace

// Only the bands that can show are drawn, and they show what the whole
// cell shows: at rest, turned, grown, shrunk, and in every blend mode.
TEST_F(ImageTest, ACoveredImageLooksLikeTheWholeImage) {
    for (const svc::TImagePtr& image : {sparseImage(), spotImage()}) {
        SCOPED_TRACE(image->width() == 64 ? "the spot" : "the cross");
        expectCoveredLooksWhole(image);
    }
}

// A faint light may leave out its weakest texels: only the box round the
// texels at least as strong as asked is drawn, and nothing when there are
// none.
TEST_F(ImageTest, ACoveredLightLeavesOutTexelsFainterThanAsked) {
    if (svc::rendererName().rfind("opengl", 0) != 0)
        GTEST_SKIP() << "the alpha test needs the OpenGL renderer";
    // A strong spot in the middle of a 40x40 cell and a faint one (alpha 8)
    // in a corner, far from it.
    svc::TPixmap pixmap(40, 40, 0x00FFFFFFu);
    for (int y = 16; y < 24; ++y)
        for (int x = 16; x < 24; ++x) pixmap.at(x, y) = 0xFFFFFFFFu;
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) pixmap.at(x, y) = 0x08FFFFFFu;
    svc::TImagePtr image = svc::loadImage(pixmap, 0);
    svc::TImagePtr backdrop = svc::loadImage(svc::TPixmap(100, 100, 0xFF406080u), 0);
    auto picture = [&](int leastAlpha) {
        svc::clearScreen();
        svc::resetDrawState();
        svc::drawImage(backdrop, 0, 0);
        svc::setBlend(svc::BLEND_LIGHT);
        svc::drawImageCovered(image, 30, 30, 0, leastAlpha);
        svc::resetDrawState();
        return svc::grabPixmap(0, 0, 100, 100);
    };
    const uint32_t back = 0xFF406080u, faintSpot = 0xFF486888u, strongSpot = 0xFFFFFFFFu;
    struct TCase {
        int leastAlpha;
        uint32_t atFaintSpot, atStrongSpot;
    };
    const TCase cases[] = {{1, faintSpot, strongSpot}, {8, faintSpot, strongSpot}, {16, back, strongSpot},
                           {200, back, strongSpot},    {255, back, strongSpot},    {256, back, back}};
    for (const TCase& c : cases) {
        svc::TPixmap shown = picture(c.leastAlpha);
        EXPECT_EQ(shown.at(33, 33) | 0xFF000000u, c.atFaintSpot) << "least alpha " << c.leastAlpha;
        EXPECT_EQ(shown.at(50, 50) | 0xFF000000u, c.atStrongSpot) << "least alpha " << c.leastAlpha;
    }
}

TEST_F(ImageTest, OpaqueInsetIsTheMarginOutsideWhichAllIsOpaque) {
    struct TCase {
        const char* name;
        int transparentRing;  // rings from the edge that are see-through; -1 none
        int holeAt;           // a see-through pixel this far in; -1 none
        int expected;
    };
    const TCase cases[] = {{"all opaque", -1, -1, 0},
                           {"two clear rings", 1, -1, 2},
                           {"a hole in the middle", -1, 9, -1},
                           {"a hole three in", 0, 3, 4}};
    for (const TCase& c : cases) {
        svc::TPixmap pixmap(20, 20, 0xFF102030u);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                int ring = std::min({x, y, 19 - x, 19 - y});
                if (ring <= c.transparentRing) pixmap.at(x, y) = 0x80102030u;
            }
        }
        if (c.holeAt >= 0) pixmap.at(c.holeAt, 10) = 0x00000000u;
        EXPECT_EQ(svc::opaqueInset(svc::loadImage(pixmap, 0)), c.expected) << c.name;
    }
}
