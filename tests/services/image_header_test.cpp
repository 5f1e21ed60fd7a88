// Picture sizes read from file headers before decoding.
#include <gtest/gtest.h>

#include <string>

#include "services/ImageHeader.h"

namespace {

// The most significant byte comes first. For example, 640 gives the bytes 0, 0, 2, 128.
std::string bigEndian32(unsigned value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string png(unsigned w, unsigned h) {
    // The explicit length of 16 keeps the embedded zero bytes, which a plain C string would cut
    // off.
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + bigEndian32(w) + bigEndian32(h) + "\x08\x06";
}

// A JPEG with an application segment before its start-of-frame segment.
std::string jpeg(unsigned w, unsigned h) {
    // The reader has to step over this application segment to reach the frame segment.
    std::string app = std::string("\xFF\xE0\x00\x06", 4) + "JFIF";
    std::string frame =
        std::string("\xFF\xC0\x00\x11\x08", 5) + char(h >> 8) + char(h) + char(w >> 8) + char(w);
    return std::string("\xFF\xD8", 2) + app + frame + std::string(12, '\0');
}

TEST(ImageHeader, DeclaredSizesAreReadAndJudged) {
    struct Case {
        const char* name;
        std::string bytes;
        long long width, height;
        bool acceptable;
    };
    // Two letters and 16 zero bytes put the eight size bytes at offset 18. This case expects 64 by
    // 16.
    std::string bmp = "BM" + std::string(16, '\0') + std::string("\x40\x00\x00\x00\xF0\xFF\xFF\xFF", 8);
    const Case cases[] = {
        {"png", png(640, 480), 640, 480, true},
        {"png bomb", png(30000, 30000), 30000, 30000, false},
        {"png of 4 billion", png(0xFFFFFFFFu, 1), 0xFFFFFFFFLL, 1, false},
        {"png of nothing", png(0, 5), 0, 5, false},
        {"png largest side", png(8192, 1), 8192, 1, true},
        {"jpeg", jpeg(1024, 768), 1024, 768, true},
        {"jpeg bomb", jpeg(65535, 65535), 65535, 65535, false},
        {"bmp top-down", bmp, 64, 16, true},
        {"gif", std::string("GIF89a\x10\x00\x20\x00", 10), 16, 32, true},
    };
    for (const Case& c : cases) {
        // Reading the size and judging it are separate steps. An unacceptable size is still
        // returned, so the test can compare it.
        std::optional<svc::TImageSize> size = svc::declaredImageSize(c.bytes);
        ASSERT_TRUE(size) << c.name;
        EXPECT_EQ(size->width, c.width) << c.name;
        EXPECT_EQ(size->height, c.height) << c.name;
        EXPECT_EQ(svc::acceptableImageSize(*size), c.acceptable) << c.name;
    }
}

TEST(ImageHeader, CutOrUnknownHeadersGiveNothing) {
    // Each input is cut short or has no known signature, so no size can be read from it.
    const std::string cases[] = {
        "",
        png(10, 10).substr(0, 20),
        std::string("\xFF\xD8\xFF\xE0\xFF\xFF", 6),  // a segment longer than the file
        std::string("\xFF\xD8\x00", 3),
        "BM",
        "GIF8",
        "RIFF....WEBP",
    };
    // The byte count identifies the failing case, because the bytes themselves may not print.
    for (const std::string& bytes : cases) EXPECT_FALSE(svc::declaredImageSize(bytes)) << bytes.size();
}

}  // namespace
