// The bitmap font reader on our generated font and on made-up files:
// versions 2 and 3, kerning, cut-short and foreign files.
#include "gui/BMFont.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "gui_test_support.h"

namespace guitest {
namespace {

// Little-endian bytes of a BMFont file, for files the tests make up.
class TFntWriter {
public:
    // Every file starts with "BMF" and a version byte.
    explicit TFntWriter(int version) : version_(version) { bytes_ = std::string("BMF") + char(version); }

    TFntWriter& block(int type, const std::string& payload) {
        bytes_ += char(type);
        // Block sizes are little-endian 32-bit; the version 2 files this writer makes give a size
        // 4 larger than the payload, and the reader accepts both.
        put32(int32_t(payload.size()) + (version_ == 2 ? 4 : 0));
        bytes_ += payload;
        return *this;
    }
    TFntWriter& info(int size, int spacing) {
        // Font size, one flags byte, charset, stretch 100, one byte, four padding bytes,
        // horizontal and vertical spacing, outline, then the name and its NUL.
        std::string p = le16(size) + char(0x80) + char(0) + le16(100) + char(1) + std::string(4, '\0') +
                        char(spacing) + char(spacing) + char(0) + "Test" + '\0';
        return block(1, p);
    }
    TFntWriter& common(int lineHeight, int base) {
        std::string p = le16(lineHeight) + le16(base) + le16(64) + le16(64) + le16(1) + char(0);
        // Version 3 adds four channel bytes to the common block.
        if (version_ == 3) p += std::string("\0\4\4\4", 4);
        return block(2, p);
    }
    TFntWriter& pages(const std::string& name) { return block(3, name + '\0'); }
    // Glyph i at (i*4, 0), 3x5, offsets (1, 2), advance 6 + i % 2.
    TFntWriter& chars(const std::vector<int>& ids) {
        std::string p;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            p += version_ == 3 ? le32(ids[i]) : le16(ids[i]);
            // x = i * 4 % 64 keeps every glyph on the 64-wide page; the record ends with page 0
            // and channel 15, so it is 20 bytes in version 3 and 18 in version 2.
            p += le16(int(i) * 4 % 64) + le16(0) + le16(3) + le16(5) + le16(1) + le16(2) +
                 le16(6 + int(i) % 2);
            p += char(0);
            p += char(15);
        }
        return block(4, p);
    }
    TFntWriter& kerning(const std::vector<std::array<int, 3>>& pairs) {
        std::string p;
        for (const auto& k : pairs) {
            // First and second ids are 32-bit in version 3 and 16-bit in version 2; the amount is
            // always 16-bit.
            p += version_ == 3 ? le32(k[0]) + le32(k[1]) : le16(k[0]) + le16(k[1]);
            p += le16(k[2]);
        }
        return block(5, p);
    }
    const std::string& bytes() const { return bytes_; }

private:
    // Negative values come out in two's complement: le16(-2) gives the bytes FE FF.
    static std::string le16(int v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; }
    static std::string le32(int v) { return le16(v & 0xFFFF) + le16((v >> 16) & 0xFFFF); }
    void put32(int32_t v) { bytes_ += le32(v); }

    int version_;
    std::string bytes_;
};

// The 95 printable ASCII codes, 32 to 126.
std::vector<int> printable() {
    std::vector<int> ids;
    for (int c = 32; c <= 126; ++c) ids.push_back(c);
    return ids;
}

class BMFontTest : public GuiTest {
protected:
    std::string fonts() const { return contentDir() + "/gfx/fonts/"; }
};

TEST_F(BMFontTest, OurGeneratedFontLoads) {
    auto font = TBMFont::Create(fonts(), "whitesmall_22.fnt");
    EXPECT_EQ(font->BMFVersion, 3);
    EXPECT_EQ(font->glyphCount(), 95);
    EXPECT_EQ(font->FontSize, 22);
    EXPECT_EQ(font->Smooth, 1);
    EXPECT_EQ(font->Bold, 0);
    EXPECT_EQ(font->Kerning, 1);
    EXPECT_EQ(font->Pages, 1);
    ASSERT_EQ(font->BMFImage.size(), 1u);
    EXPECT_TRUE(font->BMFImage[0]);
    EXPECT_EQ(font->ImageW[0], 256);
    EXPECT_GT(font->LineHeight, 22);
    EXPECT_GT(font->Base, 0);
    EXPECT_EQ(font->Align, -1);
    // FindChar gives the glyph index, not the code: 'A' is glyph 33 because the glyphs start at
    // the space.
    EXPECT_EQ(font->FindChar(U'A'), 'A' - 32);
    EXPECT_EQ(font->FindChar(U'ą'), -1);

    // Widths: advances, kerning and spacing between glyphs.
    int a = font->FindChar(U'A'), v = font->FindChar(U'V');
    int kern = font->kerningAmount(a, U'V');
    EXPECT_LT(kern, 0) << "A and V sit closer";
    // Two glyphs take both advances, their kerning and the spacing once between them.
    EXPECT_FLOAT_EQ(font->TextWidth("AV"),
                    float(font->XAdvance[a] + font->XAdvance[v] + kern + font->SpacingHoriz));
    // With no line given, the width is that of the widest line; the second argument picks one
    // line.
    EXPECT_FLOAT_EQ(font->TextWidth("AV\nA"), font->TextWidth("AV", 0)) << "the widest line";
    EXPECT_FLOAT_EQ(font->TextWidth("AV\nA", 1), float(font->XAdvance[a]));
    font->SetScale(2, 2);
    EXPECT_FLOAT_EQ(font->TextWidth("AV"),
                    2 * float(font->XAdvance[a] + font->XAdvance[v] + kern + font->SpacingHoriz));
    // Two lines at a vertical scale of 2 take 2 * 2 * LineHeight.
    EXPECT_FLOAT_EQ(font->TextHeight("a\nb"), 2.0f * 2 * float(font->LineHeight));
    font->SetScale(1, 1);
    font->SkipChars.push_back(U'V');
    // A skipped character adds no width, and no kerning or spacing with its neighbour.
    EXPECT_FLOAT_EQ(font->TextWidth("AV"), float(font->XAdvance[a]));
}

TEST_F(BMFontTest, DrawsItsGlyphsWhereTheTextGoes) {
    auto font = TBMFont::Create(fonts(), "whitesmall_22.fnt");
    svc::setClearColour(0, 0, 0);
    svc::clearScreen();
    svc::resetDrawState();
    font->DrawText("Brodlin", 100, 100);
    svc::TPixmap screen = svc::grabPixmap(0, 0, 400, 200);
    int minX = 400, maxX = -1, minY = 200, maxY = -1;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 400; ++x) {
            // A pixel counts as drawn when its lowest colour byte is at least 128 on the black
            // screen.
            if ((screen.at(x, y) & 0xFF) < 128) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    ASSERT_GE(maxX, 0) << "something was drawn";
    EXPECT_GE(minX, 100);
    // The two extra pixels allow for glyphs that reach a little past their advance.
    EXPECT_LE(maxX, 100 + int(font->TextWidth("Brodlin")) + 2);
    EXPECT_GE(minY, 100);
    EXPECT_LE(maxY, 100 + font->LineHeight);

    // Centred, the same text is drawn half its width further left.
    svc::clearScreen();
    // Align 0 centres the text on x; the font loaded with -1.
    font->Align = 0;
    font->DrawText("Brodlin", 300, 100);
    screen = svc::grabPixmap(0, 0, 400, 200);
    int centredMin = 400;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 400; ++x) {
            if ((screen.at(x, y) & 0xFF) >= 128) centredMin = std::min(centredMin, x);
        }
    }
    // Centred at 300, the left edge moves to 300 - width/2 plus the same glyph offset, that is
    // minX + 200 - width/2.
    EXPECT_NEAR(centredMin, minX + 200 - int(font->TextWidth("Brodlin")) / 2, 2);
}

TEST_F(BMFontTest, VersionThreeAndTwoLayouts) {
    TempDir dir;
    dir.image("page.png", 64, 64);
    std::vector<std::array<int, 3>> pairs;
    // The pairs are A-B -1, B-C -2, C-D -3, D-E -1 and so on, so B before D has no kerning.
    for (int k = 0; k < 10; ++k) pairs.push_back({65 + k, 66 + k, -1 - k % 3});
    std::string v3 =
        TFntWriter(3).info(12, 1).common(14, 11).pages("page.png").chars(printable()).kerning(pairs).bytes();
    std::string v2 =
        TFntWriter(2).info(12, 1).common(14, 11).pages("page.png").chars(printable()).kerning(pairs).bytes();
    for (const std::string& bytes : {v3, v2}) {
        TBMFont font;
        // Both layouts must load as the same font.
        ASSERT_TRUE(font.InitFromBytes(bytes, dir.path() + "/"));
        EXPECT_EQ(font.glyphCount(), 95);
        EXPECT_EQ(font.Kerning, 1);
        EXPECT_EQ(font.LineHeight, 14);
        EXPECT_EQ(font.Base, 11);
        EXPECT_EQ(font.SpacingHoriz, 1);
        EXPECT_EQ(font.XOffset[0], 1);
        EXPECT_EQ(font.kerningAmount(font.FindChar(U'A'), U'B'), -1);
        EXPECT_EQ(font.kerningAmount(font.FindChar(U'B'), U'C'), -2);
        EXPECT_EQ(font.kerningAmount(font.FindChar(U'B'), U'D'), 0);
        EXPECT_EQ(font.BMFImage.size(), 1u);
    }
    // Per glyph the ids are 2 bytes wider, per pair 4 bytes wider, and the common block has 4
    // channel bytes more: 95*2 + 10*4 + 4.
    EXPECT_EQ(v3.size() - v2.size(), 95u * 2 + 10 * 4 + 4) << "wider ids and the channel bytes of version 3";
}

TEST_F(BMFontTest, CutShortOrForeignFilesLeaveTheFontEmpty) {
    TempDir dir;
    dir.image("page.png", 64, 64);
    std::string good = TFntWriter(3)
                           .info(12, 0)
                           .common(14, 11)
                           .pages("page.png")
                           .chars({65, 66, 67})
                           .kerning({{65, 66, -2}})
                           .bytes();
    struct Case {
        std::string bytes;
        const char* what;
    };
    std::vector<Case> cases = {
        {"", "empty"},
        {"BM", "shorter than the header"},
        {"BMF", "no version"},
        {"XYZ\x03" + good.substr(4), "not BMF"},
        {"BMF\x01" + good.substr(4), "version 1"},
        {"BMF\x04" + good.substr(4), "version 4"},
        {good.substr(0, 6), "inside a block header"},
        {good.substr(0, good.size() - 1), "inside the kerning block"},
        {good.substr(0, good.size() - 30), "inside the chars block"},
    };
    // Every cut of the whole file, in steps.
    for (std::size_t n = 4; n + 1 < good.size(); n += 7) {
        TBMFont probe;
        probe.InitFromBytes(good.substr(0, n), dir.path() + "/");
    }
    for (const Case& c : cases) {
        TBMFont font;
        EXPECT_FALSE(font.InitFromBytes(c.bytes, dir.path() + "/")) << c.what;
        // A failed load leaves no glyphs, so every query gives 0 or -1 and drawing does nothing.
        EXPECT_EQ(font.glyphCount(), 0) << c.what;
        EXPECT_EQ(font.FindChar(U'A'), -1) << c.what;
        EXPECT_EQ(font.TextWidth("ABC"), 0) << c.what;
        EXPECT_EQ(font.TextHeight("ABC"), 0) << c.what;
        font.DrawText("ABC", 10, 10);
    }
    TBMFont font;
    EXPECT_TRUE(font.InitFromBytes(good, dir.path() + "/"));
    EXPECT_EQ(font.glyphCount(), 3);
    // A failed load also wipes a font that loaded well before it.
    EXPECT_FALSE(font.Init(dir.path() + "/", "missing.fnt"));
    EXPECT_EQ(font.glyphCount(), 0) << "a failed load empties a loaded font";
}

// A damaged file may name hundreds of page pictures, none of them there:
// the font keeps the pages its common block declares (at most 64 when it
// declares none), and the missing pictures make one message, not one each.
TEST_F(BMFontTest, MissingOrSurplusPagesAreBoundedAndReportedOnce) {
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t pages;
    };
    // Three page names packed into one pages block, each ended by a NUL.
    const std::string names = "a.png" + std::string(1, '\0') + "b.png" + std::string(1, '\0') + "c.png";
    const Case cases[] = {
        {"three names, one page declared", TFntWriter(3).common(14, 11).pages(names).chars({65}).bytes(), 1},
        {"700 empty names, no common block",
         TFntWriter(3).block(3, std::string(700, '\0')).chars({65}).bytes(), 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBMFont font;
        testing::internal::CaptureStderr();
        // No picture can be found under this folder, yet the load succeeds and keeps its glyphs.
        ASSERT_TRUE(font.InitFromBytes(c.bytes, "/nonexistent-brodlin-font/"));
        std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_EQ(font.BMFImage.size(), c.pages);
        std::size_t count = 0;
        // Counts each place the message appears in the captured output.
        for (auto at = messages.find("Couldn't load image file"); at != std::string::npos;
             at = messages.find("Couldn't load image file", at + 1))
            ++count;
        EXPECT_EQ(count, 1u) << messages;
        EXPECT_GE(font.FindChar(U'A'), 0) << "the glyphs are kept";
    }
}

TEST_F(BMFontTest, UnknownBlocksAreSkippedAndAnEndBlockStops) {
    TempDir dir;
    dir.image("page.png", 64, 64);
    std::string bytes =
        TFntWriter(3).block(9, "whatever").common(14, 11).pages("page.png").chars({65}).bytes() +
        std::string(1, '\0') + "garbage after the end";
    TBMFont font;
    ASSERT_TRUE(font.InitFromBytes(bytes, dir.path() + "/"));
    EXPECT_EQ(font.glyphCount(), 1);
    // No kerning block, so no kerning.
    EXPECT_EQ(font.Kerning, 0);
}

}  // namespace
}  // namespace guitest
