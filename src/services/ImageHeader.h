#pragma once
// The size a picture file declares in its header, read before any decoding:
// a small file may declare a picture of gigabytes, and the decoder would
// allocate all of it. PNG, JPEG, BMP and GIF are known; other formats give
// nullopt and are checked once decoded.
#include <optional>
#include <string_view>

namespace svc {

// The longest side of a picture the game takes; its largest pictures are
// far smaller.
constexpr int MOST_IMAGE_SIDE = 8192;

struct TImageSize {
    long long width = 0;
    long long height = 0;
};

std::optional<TImageSize> declaredImageSize(std::string_view bytes);

// True when both sides are between 1 and MOST_IMAGE_SIDE.
bool acceptableImageSize(const TImageSize& size);

}  // namespace svc
