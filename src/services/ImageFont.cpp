// TrueType fonts through FreeType. Glyphs are rasterised the first time they
// are used and packed into atlas pages (white pixels, coverage as alpha), so
// drawing text is one quad per glyph from a texture or two.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Files.h"
#include "FontInternal.h"
#include "GraphicsInternal.h"
#include "Log.h"
#include "TextCodec.h"

namespace svc {

namespace {

constexpr int ATLAS_SIZE = 512;
constexpr int GLYPH_PADDING = 1;  // transparent gap so smooth scaling stays inside a glyph

struct TGlyph {
    int advance = 0;
    int left = 0, top = 0, width = 0, height = 0;  // bitmap box, top above the baseline
    int page = -1;                                 // -1: nothing to draw (space)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// One atlas texture with its CPU copy (textures are made again from it when
// the renderer changes). Glyphs are packed in shelves.
struct TAtlasPage {
    int size = ATLAS_SIZE;
    std::vector<uint32_t> pixels;
    detail::TTexture texture;
    int penX = 0, penY = 0, shelfHeight = 0;
};

FT_Library freeType() {
    // Kept for the whole run: faces may be released during static destruction.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            warningLog("FreeType could not start");
            return FT_Library(nullptr);
        }
        return lib;
    }();
    return library;
}

}  // namespace

struct TImageFont::Impl {
    // The font file, shared by every face opened from it (nullptr for the
    // built-in font); FreeType reads it for as long as the face lives.
    std::shared_ptr<const std::string> fileBytes;
    FT_Face face = nullptr;
    int style = FONT_SMOOTH;
    int ascender = 0, lineHeight = 0;
    std::array<std::optional<TGlyph>, 256> latin;  // fast path for the common characters
    std::unordered_map<char32_t, TGlyph> others;
    std::vector<TAtlasPage> pages;

    ~Impl() {
        if (face) FT_Done_Face(face);
    }
    bool smooth() const { return (style & FONT_SMOOTH) != 0; }
};

TImageFont::TImageFont(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TImageFont::~TImageFont() = default;

namespace {

using TFontImpl = TImageFont::Impl;

TImageFontPtr& currentFont() {
    static TImageFontPtr font;
    return font;
}

TFontImpl* activeFont() {
    const TImageFontPtr& font = currentFont() ? currentFont() : detail::defaultFont();
    return font ? &font->impl() : nullptr;
}

TImageFontPtr _openFace(const unsigned char* data, std::size_t size,
                        std::shared_ptr<const std::string> fileBytes, int pixelSize, int style) {
    auto impl = std::make_unique<TFontImpl>();
    impl->fileBytes = std::move(fileBytes);
    if (impl->fileBytes) {
        data = reinterpret_cast<const unsigned char*>(impl->fileBytes->data());
        size = impl->fileBytes->size();
    }
    if (!freeType() || FT_New_Memory_Face(freeType(), data, FT_Long(size), 0, &impl->face) != 0)
        return nullptr;
    if (FT_Set_Pixel_Sizes(impl->face, 0, FT_UInt(std::max(1, pixelSize))) != 0) return nullptr;
    impl->style = style;
    const FT_Size_Metrics& metrics = impl->face->size->metrics;
    impl->ascender = int(std::lround(metrics.ascender / 64.0));
    impl->lineHeight = impl->ascender - int(std::lround(metrics.descender / 64.0));
    return std::make_shared<TImageFont>(std::move(impl));
}

// Rasterises the glyph in the face's glyph slot with the font's style.
bool _renderGlyph(TFontImpl& font, char32_t codePoint) {
    FT_Int32 loadFlags = font.smooth() ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    if (FT_Load_Char(font.face, FT_ULong(codePoint), loadFlags) != 0) return false;
    FT_GlyphSlot slot = font.face->glyph;
    if (font.style & FONT_BOLD) FT_GlyphSlot_Embolden(slot);
    if (font.style & FONT_ITALIC) FT_GlyphSlot_Oblique(slot);
    return FT_Render_Glyph(slot, font.smooth() ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) == 0;
}

uint8_t _coverage(const FT_Bitmap& bitmap, int x, int y) {
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
    return row[x];
}

// Finds room for a w x h box (with padding); opens a new page when full.
TAtlasPage& _placeInAtlas(TFontImpl& font, int w, int h, int& x, int& y, int& pageIndex) {
    int boxW = w + GLYPH_PADDING, boxH = h + GLYPH_PADDING;
    auto fits = [&](TAtlasPage& page) {
        if (page.penX + boxW > page.size) {
            page.penX = 0;
            page.penY += page.shelfHeight;
            page.shelfHeight = 0;
        }
        return page.penX + boxW <= page.size && page.penY + boxH <= page.size;
    };
    if (font.pages.empty() || !fits(font.pages.back())) {
        TAtlasPage& page = font.pages.emplace_back();
        page.size = std::max(ATLAS_SIZE, std::max(boxW, boxH));
        page.pixels.assign(std::size_t(page.size) * page.size, 0x00FFFFFF);
    }
    TAtlasPage& page = font.pages.back();
    pageIndex = int(font.pages.size()) - 1;
    x = page.penX;
    y = page.penY;
    page.penX += boxW;
    page.shelfHeight = std::max(page.shelfHeight, boxH);
    return page;
}

// The page's texture, made (again) from its pixels when missing.
SDL_Texture* _pageTexture(const TFontImpl& font, TAtlasPage& page) {
    if (!page.texture.get()) {
        if (!page.texture.create(page.size, page.size, font.smooth())) return nullptr;
        detail::uploadPixels(page.texture.get(), SDL_Rect{0, 0, page.size, page.size}, page.pixels.data(),
                             page.size);
    }
    return page.texture.get();
}

TGlyph _makeGlyph(TFontImpl& font, char32_t codePoint) {
    TGlyph glyph;
    if (codePoint < 32 || !_renderGlyph(font, codePoint)) return glyph;  // control characters take no room
    FT_GlyphSlot slot = font.face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.advance = int((slot->advance.x + 32) >> 6);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = int(bitmap.width);
    glyph.height = int(bitmap.rows);
    if (glyph.width == 0 || glyph.height == 0) return glyph;
    int x = 0, y = 0;
    TAtlasPage& page = _placeInAtlas(font, glyph.width, glyph.height, x, y, glyph.page);
    for (int row = 0; row < glyph.height; ++row) {
        for (int col = 0; col < glyph.width; ++col) {
            page.pixels[std::size_t(y + row) * page.size + x + col] =
                (uint32_t(_coverage(bitmap, col, row)) << 24) | 0x00FFFFFF;
        }
    }
    if (page.texture.get()) {
        SDL_Rect region{x, y, glyph.width, glyph.height};
        detail::uploadPixels(page.texture.get(), region, &page.pixels[std::size_t(y) * page.size + x],
                             page.size);
    }
    float size = float(page.size);
    glyph.u0 = x / size;
    glyph.v0 = y / size;
    glyph.u1 = (x + glyph.width) / size;
    glyph.v1 = (y + glyph.height) / size;
    return glyph;
}

const TGlyph& _glyph(TFontImpl& font, char32_t codePoint) {
    if (codePoint < font.latin.size()) {
        std::optional<TGlyph>& slot = font.latin[codePoint];
        if (!slot) slot = _makeGlyph(font, codePoint);
        return *slot;
    }
    auto found = font.others.find(codePoint);
    if (found == font.others.end()) found = font.others.emplace(codePoint, _makeGlyph(font, codePoint)).first;
    return found->second;
}

}  // namespace

namespace detail {

TImageFontPtr loadImageFontFromMemory(const unsigned char* data, std::size_t size, int pixelSize, int style) {
    return _openFace(data, size, nullptr, pixelSize, style);
}

}  // namespace detail

namespace {
// The screens open the same few font files at many sizes, dozens of times
// in all: each file is read once and its bytes are shared while any face
// opened from it lives. nullptr when the file cannot be read or is empty.
std::shared_ptr<const std::string> _fontFileBytes(std::string_view path) {
    static std::map<std::string, std::weak_ptr<const std::string>, std::less<>> files;
    auto found = files.find(path);
    if (found != files.end()) {
        if (auto bytes = found->second.lock()) return bytes;
    }
    std::optional<std::string> read = loadBytes(path);
    if (!read || read->empty()) return nullptr;
    auto bytes = std::make_shared<const std::string>(std::move(*read));
    files[std::string(path)] = bytes;
    return bytes;
}
}  // namespace

TImageFontPtr loadImageFont(std::string_view path, int size, int style) {
    std::shared_ptr<const std::string> bytes = _fontFileBytes(path);
    if (!bytes) return nullptr;
    TImageFontPtr font = _openFace(nullptr, 0, std::move(bytes), size, style);
    if (!font) warningLog("Couldn't load font " + std::string(path));
    return font;
}

void setImageFont(const TImageFontPtr& font) {
    currentFont() = font;
}
TImageFontPtr getImageFont() {
    return currentFont();
}

int textWidth(std::string_view text) {
    TFontImpl* font = activeFont();
    if (!font) return 0;
    int width = 0;
    for (char32_t c : toCodePoints(text)) width += _glyph(*font, c).advance;
    return width;
}

int textHeight(std::string_view) {
    TFontImpl* font = activeFont();
    return font ? font->lineHeight : 0;
}

void drawText(std::string_view text, float x, float y) {
    TFontImpl* font = activeFont();
    // Without a renderer (null backend) there is nothing to rasterise for.
    if (!font || !detail::renderer()) return;
    int penX = 0;
    for (char32_t c : toCodePoints(text)) {
        const TGlyph& glyph = _glyph(*font, c);
        if (glyph.page >= 0) {
            SDL_Texture* texture = _pageTexture(*font, font->pages[glyph.page]);
            float x0 = float(penX + glyph.left), y0 = float(font->ascender - glyph.top);
            detail::queueQuad(
                detail::TQuadSource{texture, glyph.u0, glyph.v0, glyph.u1, glyph.v1, false, font->smooth()},
                x, y, x0, y0, x0 + glyph.width, y0 + glyph.height);
        }
        penX += glyph.advance;
    }
}

}  // namespace svc
