// Collision layers in software: one 32-bit word per pixel of the virtual
// screen, one bit per layer. An image is rasterised the way drawImage places
// it (handle, scale, rotation, origin) by mapping every pixel of its screen
// bounding box back into the cell.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Graphics.h"
#include "ImageImpl.h"
#include "Saturate.h"

namespace svc {
namespace {

struct TLayers {
    int width = 0, height = 0;
    std::vector<uint32_t> bits;
    // The box holding every bit written since the last full reset (exclusive
    // end): resetting clears only this, which keeps the many small tests of
    // the covering rule cheap.
    int dirtyX0 = 0, dirtyY0 = 0, dirtyX1 = 0, dirtyY1 = 0;

    void markDirty(int x0, int y0, int x1, int y1) {
        if (dirtyX0 >= dirtyX1 || dirtyY0 >= dirtyY1) {
            dirtyX0 = x0, dirtyY0 = y0, dirtyX1 = x1, dirtyY1 = y1;
            return;
        }
        dirtyX0 = std::min(dirtyX0, x0);
        dirtyY0 = std::min(dirtyY0, y0);
        dirtyX1 = std::max(dirtyX1, x1);
        dirtyY1 = std::max(dirtyY1, y1);
    }
};

TLayers& layers() {
    static TLayers l;
    int w = int(virtualWidth()), h = int(virtualHeight());
    if (l.width != w || l.height != h) {
        l = TLayers{};
        l.width = w;
        l.height = h;
        l.bits.assign(std::size_t(w) * h, 0);
    }
    return l;
}

// Screen pixels covered by the cell, each with the cell pixel it shows.
struct TPlacement {
    float posX, posY;  // handle position on the screen
    float hx, hy;      // handle inside the cell
    float invScaleX, invScaleY;
    float cosA, sinA;
    int x0, y0, x1, y1;  // screen bounding box, clipped, exclusive end
};

bool _place(const TImage& image, float x, float y, const TLayers& l, TPlacement& p) {
    detail::TTransform t = detail::currentTransform();
    if (t.scaleX == 0 || t.scaleY == 0) return false;
    p.posX = x + t.originX;
    p.posY = y + t.originY;
    p.hx = image.handleX;
    p.hy = image.handleY;
    p.invScaleX = 1.0f / t.scaleX;
    p.invScaleY = 1.0f / t.scaleY;
    p.cosA = t.cosA;
    p.sinA = t.sinA;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (float cx : {-p.hx, image.width() - p.hx}) {
        for (float cy : {-p.hy, image.height() - p.hy}) {
            float lx = cx * t.scaleX, ly = cy * t.scaleY;
            float sx = p.posX + lx * t.cosA - ly * t.sinA, sy = p.posY + lx * t.sinA + ly * t.cosA;
            minX = std::min(minX, sx);
            maxX = std::max(maxX, sx);
            minY = std::min(minY, sy);
            maxY = std::max(maxY, sy);
        }
    }
    p.x0 = std::max(0, saturatingFloor(minX));
    p.y0 = std::max(0, saturatingFloor(minY));
    p.x1 = std::min(l.width, saturatingInt(std::ceil(maxX)));
    p.y1 = std::min(l.height, saturatingInt(std::ceil(maxY)));
    return p.x0 < p.x1 && p.y0 < p.y1;
}

// Calls visit(layerWord) for every screen pixel that shows a
// non-transparent cell pixel (alpha >= 128), sampling at pixel centres.
template <typename Visit>
void _forCoveredPixels(const TPixmap& cell, const TPlacement& p, TLayers& l, Visit visit) {
    // Moving one pixel right on the screen moves (du, dv) in the cell.
    float du = p.cosA * p.invScaleX, dv = -p.sinA * p.invScaleY;
    for (int y = p.y0; y < p.y1; ++y) {
        float dx = p.x0 + 0.5f - p.posX, dy = y + 0.5f - p.posY;
        float u = (dx * p.cosA + dy * p.sinA) * p.invScaleX + p.hx;
        float v = (-dx * p.sinA + dy * p.cosA) * p.invScaleY + p.hy;
        uint32_t* row = &l.bits[std::size_t(y) * l.width];
        for (int x = p.x0; x < p.x1; ++x, u += du, v += dv) {
            if (u < 0 || v < 0 || u >= cell.width || v >= cell.height) continue;
            if ((cell.at(int(u), int(v)) >> 24) >= 128) visit(row[x]);
        }
    }
}

}  // namespace

void resetCollisions(unsigned mask) {
    TLayers& l = layers();
    uint32_t keep = mask == 0 ? 0u : ~mask;
    for (int y = l.dirtyY0; y < l.dirtyY1; ++y) {
        uint32_t* row = &l.bits[std::size_t(y) * l.width];
        for (int x = l.dirtyX0; x < l.dirtyX1; ++x) row[x] &= keep;
    }
    if (mask == 0) l.dirtyX0 = l.dirtyY0 = l.dirtyX1 = l.dirtyY1 = 0;
}

unsigned collideImage(const TImagePtr& image, float x, float y, int frame, unsigned testMask,
                      unsigned writeMask) {
    if (!image || frame < 0 || frame >= image->frames() || (testMask == 0 && writeMask == 0)) return 0;
    TLayers& l = layers();
    TPlacement placement;
    if (!_place(*image, x, y, l, placement)) return 0;
    ensureCells(image->impl());
    const TPixmap& cell = image->impl().cells[frame];
    unsigned hits = 0;
    if (testMask != 0) {
        // Nothing outside the written box can hit.
        TPlacement tested = placement;
        tested.x0 = std::max(tested.x0, l.dirtyX0);
        tested.y0 = std::max(tested.y0, l.dirtyY0);
        tested.x1 = std::min(tested.x1, l.dirtyX1);
        tested.y1 = std::min(tested.y1, l.dirtyY1);
        if (tested.x0 < tested.x1 && tested.y0 < tested.y1) {
            _forCoveredPixels(cell, tested, l, [&](uint32_t& word) { hits |= word & testMask; });
        }
    }
    if (writeMask != 0) {
        _forCoveredPixels(cell, placement, l, [&](uint32_t& word) { word |= writeMask; });
        l.markDirty(placement.x0, placement.y0, placement.x1, placement.y1);
    }
    return hits;
}

}  // namespace svc
