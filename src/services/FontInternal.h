#pragma once
// Between the image fonts and the built-in default font.
#include <cstddef>

#include "ImageFont.h"

namespace svc::detail {

constexpr int DEFAULT_FONT_SIZE = 16;

// A font over bytes that outlive it (the font built into the program).
TImageFontPtr loadImageFontFromMemory(const unsigned char* data, std::size_t size, int pixelSize, int style);
// The font used while the current font is nullptr; made on first use.
const TImageFontPtr& defaultFont();

}  // namespace svc::detail
