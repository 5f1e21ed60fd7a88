/*
 * Tests TStream, a reader over a byte string. Values are read little-endian in order, reads past
 * the end give zero bytes and set overrun, and readStream loads a file whole or returns nullptr.
 */
#include "services/Stream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace std::string_literals;

namespace {

TEST(Stream, ReadsLittleEndianValuesInOrder) {
    // FE FF gives 0xFFFE because shorts are unsigned, while four FF bytes give -1 because ints are
    // signed.
    svc::TStream stream(
        "\x01\x34\x12\xFE\xFF\x78\x56\x34\x12\xFF\xFF\xFF\xFF"
        "Ab\xE9"s);
    EXPECT_EQ(stream.ReadByte(), 0x01);
    EXPECT_EQ(stream.ReadShort(), 0x1234);
    EXPECT_EQ(stream.ReadShort(), 0xFFFE) << "unsigned 16 bits";
    EXPECT_EQ(stream.ReadInt(), 0x12345678);
    EXPECT_EQ(stream.ReadInt(), -1);
    EXPECT_FALSE(stream.Eof());
    EXPECT_EQ(stream.ReadString(3), "Abé") << "each byte one Latin-1 character";
    EXPECT_TRUE(stream.Eof());
    EXPECT_FALSE(stream.overrun());
    // A read of zero bytes at the end is not an overrun.
    EXPECT_EQ(stream.ReadString(0), "");
    EXPECT_FALSE(stream.overrun());
}

TEST(Stream, ReadsPastTheEndGiveZerosAndMarkTheOverrun) {
    struct TCase {
        const char* name;
        std::string bytes;
        int64_t (*read)(svc::TStream&);
        int64_t expected;
    };
    // Missing bytes count as zero. A short over the one byte 0x7F reads 0x007F, an int over 01 02
    // 03 reads 0x00030201, and the string stops at what is left.
    const TCase cases[] = {
        {"byte of nothing", "", [](svc::TStream& s) -> int64_t { return s.ReadByte(); }, 0},
        {"short of one byte", "\x7F", [](svc::TStream& s) -> int64_t { return s.ReadShort(); }, 0x7F},
        {"int of three bytes", "\x01\x02\x03", [](svc::TStream& s) -> int64_t { return s.ReadInt(); },
         0x030201},
        {"string longer than the rest", "ab",
         [](svc::TStream& s) -> int64_t { return s.ReadString(5) == "ab" ? 1 : 0; }, 1},
    };
    for (const auto& c : cases) {
        svc::TStream stream(c.bytes);
        EXPECT_EQ(c.read(stream), c.expected) << c.name;
        EXPECT_TRUE(stream.overrun()) << c.name;
        EXPECT_TRUE(stream.Eof()) << c.name;
        // After an overrun the position stops at the end, never beyond it.
        EXPECT_EQ(stream.position(), stream.size()) << c.name;
    }
}

TEST(Stream, ReadStreamLoadsAWholeFileOrNothing) {
    auto path = std::filesystem::temp_directory_path() / "brodlin_stream_test.bin";
    std::ofstream(path, std::ios::binary) << "\x02\x01"s;
    auto stream = svc::readStream(path.generic_string());
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->size(), 2u);
    EXPECT_EQ(stream->ReadShort(), 0x0102);
    // closeStream sets the caller's pointer to nullptr.
    svc::closeStream(stream);
    EXPECT_EQ(stream, nullptr);
    std::filesystem::remove(path);
    // Once the file is removed, the same path gives nullptr.
    EXPECT_EQ(svc::readStream(path.generic_string()), nullptr);
}

}  // namespace
