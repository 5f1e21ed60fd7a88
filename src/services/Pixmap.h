/*
 * Holds an image as its width, height and a row-major vector of ARGB pixels. at() indexes with no
 * check, while readPixel and writePixel check the coordinates first and give 0, or do nothing,
 * outside the image.
 */
#pragma once
// A block of 32-bit ARGB pixels (0xAARRGGBB), row by row.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace svc {

struct TPixmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    TPixmap() = default;
    // The size is multiplied as size_t, so a large w*h does not overflow int. Pixel (x, y) lies at
    // y*width + x; for example (2, 1) in a width of 4 is index 6.
    TPixmap(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    uint32_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
};

inline TPixmap createPixmap(int w, int h) {
    return TPixmap(w, h);
}
inline uint32_t readPixel(const TPixmap& p, int x, int y) {
    return p.inside(x, y) ? p.at(x, y) : 0;
}
inline void writePixel(TPixmap& p, int x, int y, uint32_t argb) {
    if (p.inside(x, y)) p.at(x, y) = argb;
}
inline void clearPixels(TPixmap& p, uint32_t argb = 0) {
    std::fill(p.pixels.begin(), p.pixels.end(), argb);
}

}  // namespace svc
