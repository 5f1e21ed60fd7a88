/*
 * Reads the width and height that a PNG, JPEG, BMP or GIF file declares in its header, without
 * decoding any pixels. declaredImageSize picks the reader by the file's leading signature bytes,
 * and acceptableImageSize checks a size against the allowed bounds.
 */
#include "services/ImageHeader.h"

#include <cstdint>

namespace svc {
namespace {

// Reads width bytes starting at at, most significant first. For example, bytes 01 02 give 258. The
// caller must make sure at + width is within bytes.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < width; ++k) value = (value << 8) | std::uint8_t(bytes[at + k]);
    return value;
}

// Same as bigEndian but least significant first, so bytes 01 02 give 513.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t k = width; k-- > 0;) value = (value << 8) | std::uint8_t(bytes[at + k]);
    return value;
}

std::optional<TImageSize> pngSize(std::string_view bytes) {
    // Signature (8), IHDR length and name (8), then width and height.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return TImageSize{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

// The first start-of-frame segment holds the size; the segments before it
// are skipped by their lengths.
std::optional<TImageSize> jpegSize(std::string_view bytes) {
    // Starts at 2 to skip the two-byte start-of-image marker.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (std::uint8_t(bytes[at]) != 0xFF) return std::nullopt;
        std::uint8_t marker = std::uint8_t(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            // The frame header stores height before width, so they are read swapped to make width
            // first.
            return TImageSize{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        // The two-byte segment length counts itself but not the marker, hence the extra 2.
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

std::optional<TImageSize> bmpSize(std::string_view bytes) {
    if (bytes.size() < 26) return std::nullopt;
    // Height is negative for top-down pictures.
    auto height = std::int32_t(littleEndian(bytes, 22, 4));
    // Negating in long long avoids overflow when the height is the most negative int32.
    return TImageSize{std::int32_t(littleEndian(bytes, 18, 4)), height < 0 ? -(long long)height : height};
}

std::optional<TImageSize> gifSize(std::string_view bytes) {
    if (bytes.size() < 10) return std::nullopt;
    return TImageSize{littleEndian(bytes, 6, 2), littleEndian(bytes, 8, 2)};
}

}  // namespace

std::optional<TImageSize> declaredImageSize(std::string_view bytes) {
    if (bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n") return pngSize(bytes);
    if (bytes.substr(0, 2) == "\xFF\xD8") return jpegSize(bytes);
    if (bytes.substr(0, 2) == "BM") return bmpSize(bytes);
    if (bytes.substr(0, 4) == "GIF8") return gifSize(bytes);
    return std::nullopt;
}

// Both sides must be between 1 and MOST_IMAGE_SIDE inclusive.
bool acceptableImageSize(const TImageSize& size) {
    return size.width >= 1 && size.height >= 1 && size.width <= MOST_IMAGE_SIDE &&
           size.height <= MOST_IMAGE_SIDE;
}

}  // namespace svc
