#pragma once
// The inside of TImage, shared by the image drawing and the collision layers.
#include <vector>

#include "GraphicsInternal.h"
#include "Image.h"

namespace svc {

struct TImage::Impl {
    int cellW = 0, cellH = 0;
    int flags = 0;
    bool linear = false;
    bool opaque = false;  // every pixel of every cell has alpha 255
    // The CPU copy of every cell: lockImage hands these out, collisions
    // read them, and textures are (re)made from them.
    std::vector<TPixmap> cells;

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
};

}  // namespace svc
