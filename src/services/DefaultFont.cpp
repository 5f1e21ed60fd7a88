// The built-in default font: DejaVu Sans (see fonts/LICENSE), compiled into
// the program so that text works without any content files.
#include "FontInternal.h"

extern const unsigned char kDefaultFontData[];
extern const std::size_t kDefaultFontData_size;

namespace svc::detail {

const TImageFontPtr& defaultFont() {
    static const TImageFontPtr font =
        loadImageFontFromMemory(kDefaultFontData, kDefaultFontData_size, DEFAULT_FONT_SIZE, FONT_SMOOTH);
    return font;
}

}  // namespace svc::detail
