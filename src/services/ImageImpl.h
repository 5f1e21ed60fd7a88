#pragma once
// The inside of TImage, shared by the image drawing and the collision layers.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GraphicsInternal.h"
#include "Image.h"

namespace svc {

struct TSharedTexture;

struct TImage::Impl {
    ~Impl();
    int cellW = 0, cellH = 0;
    int flags = 0;
    bool linear = false;
    bool opaque = false;  // every pixel of every cell has alpha 255
    // The CPU copy of every cell: lockImage hands these out, collisions
    // read them, and textures are (re)made from them. Empty while pending.
    std::vector<TPixmap> cells;
    int frameCount = 0;

    // A picture file whose header gave the sizes at load and whose pixels are
    // decoded when first needed (drawn, locked or tested for collision).
    struct TPending {
        std::string path;  // absolute, so a later change of folder does not matter
        int pictureW = 0, pictureH = 0;
        int first = 0, cols = 1;  // the cells' place in the picture
    };
    std::optional<TPending> pending;

    // opaqueInset of each cell, worked out when first asked (empty: none yet).
    std::vector<int> opaqueInsets;
    // drawImageCovered's bands of each cell, worked out when first asked.
    struct TBand {
        int x0, y0, x1, y1;  // cell pixels, end exclusive
    };
    std::vector<std::vector<TBand>> covers;
    std::vector<bool> coverKnown;
    // Per cell, the box round its texels of alpha at least 2^k (k = 0 to
    // STRONG_LEVELS - 1), with a texel to spare each way for smoothing; an
    // empty box where no texel is that strong. Worked out when first asked.
    static constexpr int STRONG_LEVELS = 8;
    std::vector<std::array<TBand, STRONG_LEVELS>> strongBoxes;

    // Cells are laid out on texture pages in a grid, each with a one-pixel
    // border repeating its edge pixels, so that smooth scaling never picks up
    // a neighbouring cell.
    struct TPage {
        detail::TTexture texture;
        detail::TTexture masked;  // alpha-thresholded copy for blend mode 1
        int firstCell = 0, cellCount = 0;
        int cols = 1, rows = 1;
    };
    std::vector<TPage> pages;
    unsigned pagesGeneration = 0;  // renderer generation the pages were made for
    int cellsPerPage = 1;

    // Set by shareTexture: the image's only page lies in a texture shared
    // with other images, its top-left corner at (sharedX, sharedY), and the
    // page's own textures stay empty.
    std::shared_ptr<TSharedTexture> shared;
    int sharedX = 0, sharedY = 0;
};

// Decodes a pending image's cells now; a picture that no longer decodes as
// its header said gives transparent cells, with a warning naming the file.
void ensureCells(TImage::Impl& impl);

// One texture holding the pages of several images.
struct TSharedTexture {
    std::vector<TImage::Impl*> members;  // a member leaves when it is destroyed
    detail::TTexture texture;
    detail::TTexture masked;  // alpha-thresholded copy for blend mode 1
    int width = 0, height = 0;
    unsigned generation = 0;  // renderer generation the texture was made for
};

}  // namespace svc
