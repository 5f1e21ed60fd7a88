#pragma once
// TrueType fonts rasterised at a pixel size, with a glyph atlas. Text is
// drawn glyph by glyph with the current colour, alpha, scale and rotation.
#include <memory>
#include <string_view>

namespace svc {

constexpr int FONT_BOLD = 1;
constexpr int FONT_ITALIC = 2;
constexpr int FONT_SMOOTH = 4;

class TImageFont {
public:
    struct Impl;
    explicit TImageFont(std::unique_ptr<Impl> impl);
    ~TImageFont();
    TImageFont(const TImageFont&) = delete;
    TImageFont& operator=(const TImageFont&) = delete;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};
using TImageFontPtr = std::shared_ptr<TImageFont>;

// nullptr when the file cannot be read.
TImageFontPtr loadImageFont(std::string_view path, int size, int style = FONT_SMOOTH);
// nullptr selects the built-in default font.
void setImageFont(const TImageFontPtr& font);
TImageFontPtr getImageFont();

// Unscaled width of the text in the current font (0 for ""), and the font's
// line height whatever the text.
int textWidth(std::string_view text);
int textHeight(std::string_view text = {});
// The text's top-left corner at (x, y); scale and rotation act about it.
void drawText(std::string_view text, float x, float y);

}  // namespace svc
