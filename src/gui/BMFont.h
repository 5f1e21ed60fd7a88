#pragma once
// Bitmap fonts in the binary format of the AngelCode BMFont tool (versions
// 2 and 3): page images holding the glyphs plus glyph rectangles, offsets,
// advances and kerning pairs. A file that is missing, of another version or
// cut short leaves the font empty: it measures 0 and draws nothing.
// Ownership: a TBMFont owns its page images (shared handles).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/Image.h"

class TBMFont {
public:
    TBMFont();
    virtual ~TBMFont() = default;
    TBMFont(const TBMFont&) = delete;
    TBMFont& operator=(const TBMFont&) = delete;

    // A font loaded from folder + file (folder may be "" or end with "/").
    static std::shared_ptr<TBMFont> Create(std::string_view folder, std::string_view file);
    // Loads the font; false (and an empty font) when the file cannot be read
    // or is not a complete BMFont file of version 2 or 3.
    bool Init(std::string_view folder, std::string_view file);
    // The same from the file's bytes; pages are loaded from folder.
    bool InitFromBytes(std::string_view bytes, std::string_view folder);

    // Glyph index of a character code, -1 when the font has no such glyph.
    int FindChar(char32_t code) const;
    // Width of line `line` of the text (lines split at line feeds, -1 the
    // widest) at the current x scale; cached for the same text and scale.
    float TextWidth(std::string_view text, int line = -1);
    // Height of the text's lines at the current y scale.
    float TextHeight(std::string_view text) const;
    // Draws the text with its top-left corner at (x, y), or its middle or
    // right end with Align 0 or 1; in the current colour and alpha.
    void DrawText(std::string_view text, float x, float y);
    void SetScale(float x, float y);
    // Glyphs filled with another image's pixels instead of the page colour.
    void EnableCustomTexture(int flag);
    void ApplyTexture(const svc::TImagePtr& image);
    // Builds the soft black pages that Shadow draws under the text.
    void CreateShadow();
    // Called while drawing for characters listed in CallBackChars.
    virtual void OnCallBack(char32_t code, float x, float y);

    int glyphCount() const { return int(Id.size()); }
    int kerningAmount(int glyph, char32_t next) const;

    std::vector<svc::TImagePtr> BMFImage, CustomImage, ShadowImage;
    int DrawingShadow = 0;
    std::vector<svc::TImagePtr>* Image = &BMFImage;
    std::vector<int> ImageW, ImageH;
    int BMFVersion = 0;
    int Shadow = 0;
    float ShadowX = 2, ShadowY = 2;
    int HSpacing = 0, VSpacing = 0;
    int Kerning = 0;
    int Align = -1;
    float Slant = 0;

    int FontSize = 0, Bold = 0, Italic = 0, Unicode = 0, Smooth = 0, CharSet = 0, StretchH = 0;
    int AA = 0, PaddingUp = 0, PaddingRight = 0, PaddingDown = 0, PaddingLeft = 0;
    int SpacingHoriz = 0, SpacingVert = 0, Outline = 0;

    int LineHeight = 0, Base = 0, ScaleW = 0, ScaleH = 0, Pages = 0, Packed = 0, Encoded = 0;
    int AlphaChannel = 0, RedChannel = 0, GreenChannel = 0, BlueChannel = 0;

    std::vector<int> Id, X, Y, Width, Height, XOffset, YOffset, XAdvance, Page;
    std::array<int, 256> ASCII{};
    std::u32string IdStr;
    std::vector<std::u32string> KerningChars;
    std::vector<std::vector<int>> KerningValue;
    float XScale = 1, YScale = 1;

    std::string LastText;
    float LastWidth = 0, LastXScale = 0, LastYScale = 0;
    int LastLine = 0;
    float dx = 0, dy = 0;
    std::u32string CallBackChars, SkipChars;
    std::vector<std::string> pageFiles;

private:
    void _clear();
    void _loadPages(std::string_view folder);
    void _reportMissingPages(const std::vector<std::string>& missing);
    void DecodeChannels();
    void _drawLine(const std::u32string& line, float x, float y);
    void _drawGlyph(int g, float penX, float penY);
};

// The smallest power of two not below n (1 for n <= 1).
int Pow2Size(int n);
