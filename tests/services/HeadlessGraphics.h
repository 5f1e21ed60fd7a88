#pragma once
// Test base for the drawing services: the platform opens headless with a
// 1024x768 window once per process, and every test starts from the start
// values of the drawing state on a black screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "services/Graphics.h"
#include "services/Image.h"
#include "services/ImageFont.h"
#include "services/Platform.h"

namespace svc::test {

inline bool openHeadlessGraphics() {
    static const bool opened = [] {
        TPlatformConfig config;
        config.headless = true;
        if (!initPlatform(config)) return false;
        return openGraphics(VIRTUAL_WIDTH, VIRTUAL_HEIGHT, 0);
    }();
    return opened;
}

// Channels of an ARGB pixel.
inline int red(uint32_t argb) {
    return int((argb >> 16) & 0xFF);
}
inline int green(uint32_t argb) {
    return int((argb >> 8) & 0xFF);
}
inline int blue(uint32_t argb) {
    return int(argb & 0xFF);
}
inline int alpha(uint32_t argb) {
    return int(argb >> 24);
}

// The largest difference in any colour channel between two pictures of the
// same size.
inline int largestDifference(const TPixmap& a, const TPixmap& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift : {16, 8, 0}) {
            most = std::max(
                most, std::abs(int((a.pixels[i] >> shift) & 0xFF) - int((b.pixels[i] >> shift) & 0xFF)));
        }
    }
    return most;
}

inline uint32_t screenPixel(int x, int y) {
    return grabPixmap(x, y, 1, 1).at(0, 0);
}

class HeadlessGraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openHeadlessGraphics()) << "headless graphics must open";
        resetDrawState();
        setOrigin(0, 0);
        setViewport(0, 0, VIRTUAL_WIDTH, VIRTUAL_HEIGHT);
        setClearColour(0, 0, 0);
        setImageFont(nullptr);
        resetCollisions(0);
        clearScreen();
        tempDir_ = std::filesystem::temp_directory_path() /
                   ("brodlin_gfx_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(tempDir_);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(tempDir_, ignored);
    }
    std::string tempPath(const std::string& name) const { return (tempDir_ / name).string(); }

private:
    std::filesystem::path tempDir_;
};

}  // namespace svc::test
