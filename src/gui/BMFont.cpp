/*
 * Reads binary bitmap-font files (header "BMF", versions 2 and 3) into parallel per-glyph vectors
 * indexed by glyph number and loads their page images. It then measures and draws text with
 * kerning, alignment, slant and an optional shadow. InitFromBytes parses every block into a
 * scratch font and takes the result over only when all of it is valid, then loads the pages. Image
 * points at the page set used for drawing: the loaded pages, the textured copies from
 * ApplyTexture, or the blurred ones from CreateShadow, so those two need a loaded font first.
 * TextWidth keeps its last result to answer repeated calls.
 */
#include "gui/BMFont.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Platform.h"
#include "services/TextCodec.h"

namespace {

// A damaged file can list any number of page pictures; real fonts have a
// handful.
constexpr std::size_t MAX_PAGES = 64;

// Little-endian reads that fail, instead of running past the end.
class TByteReader {
public:
    // end is clamped to the data size, so a reader can be limited to one block.
    TByteReader(std::string_view bytes, std::size_t pos = 0, std::size_t end = std::string_view::npos)
        : bytes_(bytes), pos_(pos), end_(std::min(end, bytes.size())) {}

    // The check is written as a subtraction so that a huge n cannot overflow. The read methods do
    // not check bounds themselves, so callers test has first.
    bool has(std::size_t n) const { return pos_ <= end_ && end_ - pos_ >= n; }
    std::size_t pos() const { return pos_; }
    void skip(std::size_t n) { pos_ += n; }
    unsigned u8() { return static_cast<unsigned char>(bytes_[pos_++]); }
    unsigned u16() {
        unsigned lo = u8();
        // Little-endian: the low byte comes first, so bytes 0x34 0x12 read as 0x1234.
        return lo | (u8() << 8);
    }
    // The 16 bits are reinterpreted as signed, so 0xFFFE reads as -2.
    int i16() { return static_cast<int16_t>(static_cast<uint16_t>(u16())); }
    uint32_t u32() {
        uint32_t lo = u16();
        return lo | (uint32_t(u16()) << 16);
    }
    int32_t i32() { return static_cast<int32_t>(u32()); }

private:
    std::string_view bytes_;
    std::size_t pos_;
    std::size_t end_;
};

// These are the type bytes that open each block after the four-byte header.
enum TBlock {
    BLOCK_END = 0,
    BLOCK_INFO = 1,
    BLOCK_COMMON = 2,
    BLOCK_PAGES = 3,
    BLOCK_CHARS = 4,
    BLOCK_KERNING = 5
};

// Channel bits of packed fonts, in the order their images are made.
constexpr int CHANNEL_BITS[4] = {1, 2, 4, 8};  // blue, green, red, alpha
// Bit position of each channel's byte within a pixel, in the same order as CHANNEL_BITS.
constexpr int CHANNEL_SHIFT[4] = {0, 8, 16, 24};

std::vector<std::u32string> splitLines(std::string_view text) {
    // Starting with one empty line means any text, even empty, yields at least one line; "a\n"
    // gives "a" and an empty line.
    std::vector<std::u32string> lines(1);
    for (char32_t c : svc::toCodePoints(text)) {
        if (c == U'\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace

// Returns the smallest power of two not below n: 300 gives 512, 256 gives 256, and n of 1 or less
// gives 1.
int Pow2Size(int n) {
    int size = 1;
    while (size < n) size *= 2;
    return size;
}

TBMFont::TBMFont() {
    _clear();
}

std::shared_ptr<TBMFont> TBMFont::Create(std::string_view folder, std::string_view file) {
    auto font = std::make_shared<TBMFont>();
    // The font is returned even when loading fails; it is then left empty.
    font->Init(folder, file);
    return font;
}

void TBMFont::_clear() {
    BMFImage.clear();
    CustomImage.clear();
    ShadowImage.clear();
    // Drawing goes back to the plainly loaded pages.
    Image = &BMFImage;
    ImageW.clear();
    ImageH.clear();
    for (auto* list : {&Id, &X, &Y, &Width, &Height, &XOffset, &YOffset, &XAdvance, &Page}) list->clear();
    // -1 marks a code with no glyph.
    ASCII.fill(-1);
    IdStr.clear();
    KerningChars.clear();
    KerningValue.clear();
    pageFiles.clear();
    Kerning = 0;
    Pages = 0;
    LineHeight = Base = 0;
    LastText.clear();
    LastWidth = 0;
    LastLine = 0;
    LastXScale = LastYScale = 0;
}

bool TBMFont::Init(std::string_view folder, std::string_view file) {
    std::optional<std::string> bytes = svc::loadBytes(std::string(folder) + std::string(file));
    if (!bytes) {
        _clear();
        return false;
    }
    return InitFromBytes(*bytes, folder);
}

bool TBMFont::InitFromBytes(std::string_view bytes, std::string_view folder) {
    _clear();
    TByteReader header(bytes);
    // Four bytes are needed: the magic "BMF" and a version byte.
    if (!header.has(4) || bytes.substr(0, 3) != "BMF") return false;
    header.skip(3);
    int version = int(header.u8());
    if (version != 2 && version != 3) return false;
    // The scratch font collects the blocks, so a file that fails leaves this font in the cleared
    // state set above.
    TBMFont parsed;
    parsed.BMFVersion = version;
    std::size_t pos = 4;
    while (pos < bytes.size()) {
        TByteReader head(bytes, pos);
        int type = int(head.u8());
        // A zero type byte ends the blocks; otherwise the loop stops at the end of the data.
        if (type == BLOCK_END) break;
        if (!head.has(4)) return false;
        int32_t size = head.i32();
        // In version 2 the stored size counts four bytes more than the block data that follows.
        if (version == 2) size -= 4;
        if (size < 0) return false;
        std::size_t start = head.pos();
        // start is at most the data size here, so this subtraction cannot wrap. A block that
        // reaches past the end fails the whole file.
        if (bytes.size() - start < std::size_t(size)) return false;  // cut short
        TByteReader block(bytes, start, start + std::size_t(size));
        switch (type) {
            case BLOCK_INFO:
                // Fourteen bytes are read: size, flags, charset, stretch, antialias, four
                // paddings, two spacings and outline.
                if (!block.has(14)) return false;
                parsed.FontSize = block.i16();
                {
                    unsigned flags = block.u8();
                    parsed.Smooth = (flags >> 7) & 1;
                    parsed.Unicode = (flags >> 6) & 1;
                    parsed.Italic = (flags >> 5) & 1;
                    parsed.Bold = (flags >> 4) & 1;
                }
                parsed.CharSet = int(block.u8());
                parsed.StretchH = int(block.u16());
                parsed.AA = int(block.u8());
                parsed.PaddingUp = int(block.u8());
                parsed.PaddingRight = int(block.u8());
                parsed.PaddingDown = int(block.u8());
                parsed.PaddingLeft = int(block.u8());
                parsed.SpacingHoriz = int(block.u8());
                parsed.SpacingVert = int(block.u8());
                parsed.Outline = int(block.u8());
                break;
            case BLOCK_COMMON: {
                // Version 3 adds four channel bytes to the eleven of version 2, while version 2
                // keeps an encoding flag in bit 1 instead.
                if (!block.has(version == 3 ? 15 : 11)) return false;
                parsed.LineHeight = int(block.u16());
                parsed.Base = int(block.u16());
                parsed.ScaleW = int(block.u16());
                parsed.ScaleH = int(block.u16());
                parsed.Pages = int(block.u16());
                unsigned flags = block.u8();
                parsed.Packed = int(flags & 1);
                if (version == 2) parsed.Encoded = int((flags >> 1) & 1);
                if (version == 3) {
                    parsed.AlphaChannel = int(block.u8());
                    parsed.RedChannel = int(block.u8());
                    parsed.GreenChannel = int(block.u8());
                    parsed.BlueChannel = int(block.u8());
                }
                break;
            }
            case BLOCK_PAGES: {
                std::string name;
                // Names are null-terminated, and a final name without a terminator is kept too. At
                // most MAX_PAGES names are taken, and two nulls in a row give an empty name, which
                // loads no image.
                for (std::size_t i = 0; i < std::size_t(size); ++i) {
                    char c = bytes[start + i];
                    if (parsed.pageFiles.size() >= MAX_PAGES) break;
                    if (c == '\0') {
                        parsed.pageFiles.push_back(name);
                        name.clear();
                    } else {
                        name += c;
                    }
                }
                if (!name.empty() && parsed.pageFiles.size() < MAX_PAGES) parsed.pageFiles.push_back(name);
                break;
            }
            case BLOCK_CHARS: {
                std::size_t record = version == 3 ? 20 : 18;
                // Records are 20 bytes in version 3 (32-bit id) and 18 in version 2, and the block
                // must hold whole records.
                if (size % record != 0) return false;
                for (std::size_t n = 0; n < std::size_t(size) / record; ++n) {
                    int id = version == 3 ? int(block.u32()) : int(block.u16());
                    int g = int(parsed.Id.size());
                    parsed.Id.push_back(id);
                    parsed.X.push_back(int(block.u16()));
                    parsed.Y.push_back(int(block.u16()));
                    parsed.Width.push_back(int(block.u16()));
                    parsed.Height.push_back(int(block.u16()));
                    parsed.XOffset.push_back(block.i16());
                    parsed.YOffset.push_back(block.i16());
                    parsed.XAdvance.push_back(block.i16());
                    int page = int(block.u8());
                    int channel = int(block.u8());
                    if (parsed.Packed) {
                        int index = 0;
                        for (int k = 0; k < 4; ++k) {
                            if (channel == CHANNEL_BITS[k]) index = k;
                        }
                        // In a packed font each page gives four images in channel order, so page 1
                        // on the red channel (bit 4) becomes image 6. A channel value that is not
                        // a single listed bit maps to index 0.
                        page = page * 4 + index;
                    }
                    parsed.Page.push_back(page);
                    // Codes below 256 go into the table, with a later duplicate replacing the
                    // earlier one. IdStr holds every id at its glyph index so FindChar can search
                    // it for larger codes.
                    if (id >= 0 && id < 256) parsed.ASCII[std::size_t(id)] = g;
                    parsed.IdStr += char32_t(id);
                }
                // Kerning lists start empty, one per glyph, so a chars block read later discards
                // any pairs read before it.
                parsed.KerningChars.assign(parsed.Id.size(), U"");
                parsed.KerningValue.assign(parsed.Id.size(), {});
                break;
            }
            case BLOCK_KERNING: {
                std::size_t record = version == 3 ? 10 : 6;
                if (size % record != 0) return false;
                for (std::size_t n = 0; n < std::size_t(size) / record; ++n) {
                    char32_t first = version == 3 ? char32_t(block.u32()) : char32_t(block.u16());
                    char32_t second = version == 3 ? char32_t(block.u32()) : char32_t(block.u16());
                    // Only the low byte of the amount field is used, read as signed: 0x00FE gives
                    // -2.
                    int amount = static_cast<int8_t>(block.u16() & 0xFF);
                    int g = parsed.FindChar(first);
                    // Pairs whose first character has no glyph are dropped, so kerning is kept
                    // only when the chars block comes first.
                    if (g < 0 || std::size_t(g) >= parsed.KerningChars.size()) continue;
                    parsed.KerningChars[std::size_t(g)] += second;
                    parsed.KerningValue[std::size_t(g)].push_back(amount);
                    parsed.Kerning = 1;
                }
                break;
            }
            default:
                break;  // unknown blocks are skipped
        }
        // Unknown blocks are passed over using their size.
        pos = start + std::size_t(size);
    }
    // Everything read: take it over and load the pages.
    BMFVersion = parsed.BMFVersion;
    FontSize = parsed.FontSize;
    Bold = parsed.Bold;
    Italic = parsed.Italic;
    Unicode = parsed.Unicode;
    Smooth = parsed.Smooth;
    CharSet = parsed.CharSet;
    StretchH = parsed.StretchH;
    AA = parsed.AA;
    PaddingUp = parsed.PaddingUp;
    PaddingRight = parsed.PaddingRight;
    PaddingDown = parsed.PaddingDown;
    PaddingLeft = parsed.PaddingLeft;
    SpacingHoriz = parsed.SpacingHoriz;
    SpacingVert = parsed.SpacingVert;
    Outline = parsed.Outline;
    LineHeight = parsed.LineHeight;
    Base = parsed.Base;
    ScaleW = parsed.ScaleW;
    ScaleH = parsed.ScaleH;
    Pages = parsed.Pages;
    Packed = parsed.Packed;
    Encoded = parsed.Encoded;
    AlphaChannel = parsed.AlphaChannel;
    RedChannel = parsed.RedChannel;
    GreenChannel = parsed.GreenChannel;
    BlueChannel = parsed.BlueChannel;
    Id = std::move(parsed.Id);
    X = std::move(parsed.X);
    Y = std::move(parsed.Y);
    Width = std::move(parsed.Width);
    Height = std::move(parsed.Height);
    XOffset = std::move(parsed.XOffset);
    YOffset = std::move(parsed.YOffset);
    XAdvance = std::move(parsed.XAdvance);
    Page = std::move(parsed.Page);
    ASCII = parsed.ASCII;
    IdStr = std::move(parsed.IdStr);
    KerningChars = std::move(parsed.KerningChars);
    KerningValue = std::move(parsed.KerningValue);
    Kerning = parsed.Kerning;
    pageFiles = std::move(parsed.pageFiles);
    // The common block says how many pages there are; names past them are
    // not pages of this font.
    if (Pages > 0 && pageFiles.size() > std::size_t(Pages)) pageFiles.resize(std::size_t(Pages));
    // Drawing settings start from their defaults for each loaded font: left alignment (-1), no
    // shadow and no slant.
    HSpacing = VSpacing = 0;
    Align = -1;
    Shadow = 0;
    DrawingShadow = 0;
    Slant = 0;
    _loadPages(folder);
    return true;
}

void TBMFont::_loadPages(std::string_view folder) {
    std::map<std::string, svc::TImagePtr> read;  // a page named twice is read once
    std::vector<std::string> missing;
    for (const std::string& file : pageFiles) {
        auto known = read.find(file);
        if (known == read.end()) {
            std::string path = std::string(folder) + file;
            svc::TImagePtr image =
                file.empty() ? nullptr : svc::loadImage(path, svc::IMAGE_MASKED | svc::IMAGE_FILTERED);
            if (!image) missing.push_back(path);
            known = read.emplace(file, image).first;
        }
        const svc::TImagePtr& page = known->second;
        if (page) svc::setImageHandle(page, 0, 0);
        // Each name keeps its place, with a null image when missing, so page numbers still index
        // BMFImage.
        BMFImage.push_back(page);
        // Sizes are rounded up to powers of two, so a 300x200 page is listed as 512x256.
        ImageW.push_back(Pow2Size(svc::imageWidth(page)));
        ImageH.push_back(Pow2Size(svc::imageHeight(page)));
    }
    _reportMissingPages(missing);
    // Decoding replaces the pages after the sizes are stored, so ImageW and ImageH keep one entry
    // per page file.
    if (Packed) DecodeChannels();
}

// One message for a font however many of its pages are missing: a damaged
// font file can name hundreds.
void TBMFont::_reportMissingPages(const std::vector<std::string>& missing) {
    if (missing.empty()) return;
    std::string text = "Couldn't load image file: " + missing.front();
    // For example, three missing pages give the first path followed by "(and 2 more pages of the
    // same font)".
    if (missing.size() > 1)
        text += " (and " + std::to_string(missing.size() - 1) + " more pages of the same font)";
    svc::messageBox(text + " - program will probably crash!", false);
}

// A packed font keeps different glyphs in the colour channels of one page;
// each channel becomes a white image of its own with the channel as alpha.
void TBMFont::DecodeChannels() {
    std::vector<svc::TImagePtr> decoded;
    for (const svc::TImagePtr& page : BMFImage) {
        const svc::TPixmap* pixels = svc::lockImage(page, 0);
        for (int k = 0; k < 4; ++k) {
            // A page that cannot be read still gives four null entries, which keeps the later
            // indexes page*4+k in step.
            if (!pixels) {
                decoded.push_back(nullptr);
                continue;
            }
            svc::TPixmap channel(pixels->width, pixels->height);
            for (std::size_t i = 0; i < pixels->pixels.size(); ++i) {
                uint32_t a = (pixels->pixels[i] >> CHANNEL_SHIFT[k]) & 0xFF;
                // The channel byte becomes the alpha of a white pixel.
                channel.pixels[i] = (a << 24) | 0xFFFFFF;
            }
            decoded.push_back(svc::loadImage(channel, svc::IMAGE_FILTERED));
        }
    }
    BMFImage = std::move(decoded);
}

int TBMFont::FindChar(char32_t code) const {
    // Codes below 256 use the table. Other codes take the first glyph with that id, or -1 for
    // none.
    if (code < 256) return ASCII[code];
    std::size_t at = IdStr.find(code);
    return at == std::u32string::npos ? -1 : int(at);
}

int TBMFont::kerningAmount(int glyph, char32_t next) const {
    if (!Kerning || glyph < 0 || std::size_t(glyph) >= KerningChars.size()) return 0;
    std::size_t at = KerningChars[std::size_t(glyph)].find(next);
    // Returns 0 when kerning is off, the glyph is out of range or the pair is not listed.
    return at == std::u32string::npos ? 0 : KerningValue[std::size_t(glyph)][at];
}

float TBMFont::TextWidth(std::string_view text, int line) {
    // The cache key is the text, the line and both scales.
    if (text == LastText && line == LastLine && XScale == LastXScale && YScale == LastYScale)
        return LastWidth;
    float widest = 0;
    std::vector<std::u32string> lines = splitLines(text);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // A negative line measures every line and returns the widest.
        if (line >= 0 && std::size_t(line) != k) continue;
        int width = 0;
        int previous = -1;
        for (char32_t c : lines[k]) {
            // Skipped and unknown characters add nothing and leave the previous glyph in place for
            // kerning.
            if (SkipChars.find(c) != std::u32string::npos) continue;
            int g = FindChar(c);
            if (g < 0) continue;
            if (previous >= 0) width += kerningAmount(previous, c) + SpacingHoriz + HSpacing;
            // The full advance of each glyph counts, including the last. Advances 10 and 12 with
            // kerning -1 and SpacingHoriz 1 give 10 + 0 + 12 = 22, which is then multiplied by
            // XScale.
            width += XAdvance[std::size_t(g)];
            previous = g;
        }
        widest = std::max(widest, float(width) * XScale);
    }
    LastText = std::string(text);
    LastLine = line;
    LastXScale = XScale;
    LastYScale = YScale;
    LastWidth = widest;
    return widest;
}

float TBMFont::TextHeight(std::string_view text) const {
    if (Id.empty()) return 0;
    float lines = float(splitLines(text).size());
    // For two lines with LineHeight 20 and VSpacing 2 this gives (40 + 2) * YScale; empty text
    // still counts as one line.
    return (lines * float(LineHeight) + (lines - 1) * float(VSpacing)) * YScale;
}

void TBMFont::SetScale(float x, float y) {
    XScale = x;
    YScale = y;
}

void TBMFont::_drawGlyph(int g, float penX, float penY) {
    std::size_t i = std::size_t(g);
    int page = Page[i];
    // A page index outside the current image set, such as a shadow page that was never made, draws
    // nothing.
    if (page < 0 || std::size_t(page) >= Image->size()) return;
    const svc::TImagePtr& image = (*Image)[std::size_t(page)];
    float w = float(Width[i]), h = float(Height[i]);
    // The negated offsets become the image handle, so the glyph lands at XOffset, YOffset from the
    // pen.
    float hx = -float(XOffset[i]), hy = -float(YOffset[i]);
    if (Slant == 0) {
        svc::drawSubImageRect(image, penX, penY, w, h, float(X[i]), float(Y[i]), w, h, hx, hy);
        return;
    }
    // A slanted glyph is drawn in thin strips, each pushed right by its
    // height above the baseline.
    constexpr float STRIP = 2;
    for (float r = 0; r < h; r += STRIP) {
        float strip = std::min(STRIP, h - r);
        // Rows higher above the baseline shift more: with Base 20 and YOffset 4 the top strip
        // moves 16 * Slant * XScale. Moving the handle up by r keeps each strip on its own row.
        float shift = Slant * (float(Base) - float(YOffset[i]) - r) * XScale;
        svc::drawSubImageRect(image, penX + shift, penY, w, strip, float(X[i]), float(Y[i]) + r, w, strip, hx,
                              hy - r);
    }
}

void TBMFont::_drawLine(const std::u32string& line, float x, float y) {
    float pen = x;
    int previous = -1;
    for (char32_t c : line) {
        if (SkipChars.find(c) != std::u32string::npos) continue;
        // The callback gets the pen position before the glyph and is called even for a character
        // that has no glyph.
        if (CallBackChars.find(c) != std::u32string::npos) OnCallBack(c, pen, y);
        int g = FindChar(c);
        if (g < 0) continue;
        // Spacing and kerning are in font pixels, so they are scaled here, as TextWidth does.
        if (previous >= 0) pen += float(kerningAmount(previous, c) + SpacingHoriz + HSpacing) * XScale;
        _drawGlyph(g, pen, y);
        pen += float(XAdvance[std::size_t(g)]) * XScale;
        previous = g;
    }
}

void TBMFont::DrawText(std::string_view text, float x, float y) {
    if (Id.empty()) return;
    float sx, sy;
    // The graphics scale is saved and restored, because drawing sets it to the font's scales.
    svc::getScale(sx, sy);
    svc::setScale(XScale, YScale);
    std::vector<std::u32string> lines = splitLines(text);
    auto drawAll = [&](float ox, float oy) {
        for (std::size_t k = 0; k < lines.size(); ++k) {
            float width = TextWidth(text, int(k));
            // Align 0 centres each line on x, 1 ends it at x, and any other value starts it at x.
            float left = Align == 0 ? x - width / 2 : Align == 1 ? x - width : x;
            float top = y + float(k) * float(LineHeight + VSpacing) * YScale;
            _drawLine(lines[k], left + ox, top + oy);
        }
    };
    // The shadow pass runs first, in black, using the shadow pages offset by ShadowX, ShadowY, so
    // the text is drawn over it. The colour and page set are restored afterwards.
    if (Shadow && !ShadowImage.empty()) {
        int r, g, b;
        svc::getColour(r, g, b);
        std::vector<svc::TImagePtr>* drawing = Image;
        Image = &ShadowImage;
        DrawingShadow = 1;
        svc::setColour(0, 0, 0);
        drawAll(ShadowX, ShadowY);
        svc::setColour(r, g, b);
        DrawingShadow = 0;
        Image = drawing;
    }
    drawAll(0, 0);
    svc::setScale(sx, sy);
}

void TBMFont::EnableCustomTexture(int flag) {
    // Custom pages are used only once ApplyTexture has made them.
    Image = flag && !CustomImage.empty() ? &CustomImage : &BMFImage;
}

void TBMFont::ApplyTexture(const svc::TImagePtr& texture) {
    const svc::TPixmap* fill = svc::lockImage(texture, 0);
    CustomImage.clear();
    for (std::size_t p = 0; p < BMFImage.size(); ++p) {
        const svc::TPixmap* page = svc::lockImage(BMFImage[p], 0);
        // A page or texture that cannot be read is kept as it is.
        if (!page || !fill || fill->width <= 0 || fill->height <= 0) {
            CustomImage.push_back(BMFImage[p]);
            continue;
        }
        svc::TPixmap painted = *page;
        // Each glyph gets the texture from its own top-left corner.
        for (std::size_t g = 0; g < Id.size(); ++g) {
            if (std::size_t(Page[g]) != p) continue;
            for (int yy = 0; yy < Height[g]; ++yy) {
                for (int xx = 0; xx < Width[g]; ++xx) {
                    int px = X[g] + xx, py = Y[g] + yy;
                    if (!painted.inside(px, py)) continue;
                    uint32_t alpha = painted.at(px, py) & 0xFF000000u;
                    // Glyph alpha is kept and only the colour is replaced, with the texture tiling
                    // from each glyph's own corner (xx % width).
                    uint32_t colour = fill->at(xx % fill->width, yy % fill->height) & 0x00FFFFFFu;
                    painted.at(px, py) = alpha | colour;
                }
            }
        }
        // CustomImage matches BMFImage page for page.
        CustomImage.push_back(svc::loadImage(painted, svc::IMAGE_FILTERED));
    }
}

void TBMFont::CreateShadow() {
    ShadowImage.clear();
    for (const svc::TImagePtr& image : BMFImage) {
        const svc::TPixmap* page = svc::lockImage(image, 0);
        if (!page) {
            ShadowImage.push_back(nullptr);
            continue;
        }
        // A 3x3 box blur of the glyph alpha, in black.
        svc::TPixmap shadow(page->width, page->height);
        for (int y = 0; y < page->height; ++y) {
            for (int x = 0; x < page->width; ++x) {
                unsigned sum = 0;
                for (int dy2 = -1; dy2 <= 1; ++dy2) {
                    for (int dx2 = -1; dx2 <= 1; ++dx2) sum += svc::readPixel(*page, x + dx2, y + dy2) >> 24;
                }
                // Each pixel gets the mean of nine alphas: a fully covered pixel stays 255, and a
                // pixel where only one of the nine is 255 gets 28.
                shadow.at(x, y) = (sum / 9) << 24;
            }
        }
        ShadowImage.push_back(svc::loadImage(shadow, svc::IMAGE_FILTERED));
    }
}

// Does nothing by default; _drawLine calls it for characters listed in CallBackChars.
void TBMFont::OnCallBack(char32_t, float, float) {}
