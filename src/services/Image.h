#pragma once
// Images: one or more equally sized cells (frames) held as pixels and, with
// a renderer, as textures (the null backend has none), with a handle that
// drawing places at the given position. Images are shared by many owners
// (cards, GUI objects, effects): hold them by TImagePtr; nullptr is the
// "Null" image and draws nothing.
#include <memory>
#include <string_view>
#include <vector>

#include "Pixmap.h"

namespace svc {

// Image flags: bit 1 masked (black becomes transparent in images without an
// alpha channel), 2 filtered (smooth scaling), 4 mipmapped; -1 means 3.
constexpr int IMAGE_MASKED = 1;
constexpr int IMAGE_FILTERED = 2;
constexpr int IMAGE_MIPMAPPED = 4;
constexpr int IMAGE_DEFAULT_FLAGS = -1;

class TImage {
public:
    struct Impl;
    explicit TImage(std::unique_ptr<Impl> impl);
    ~TImage();
    TImage(const TImage&) = delete;
    TImage& operator=(const TImage&) = delete;

    int width() const;   // of one cell
    int height() const;  // of one cell
    int frames() const;
    int flags() const;
    float handleX = 0, handleY = 0;

    Impl& impl() { return *impl_; }
    const Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};
using TImagePtr = std::shared_ptr<TImage>;

TImagePtr loadImage(std::string_view path, int flags = IMAGE_DEFAULT_FLAGS);
TImagePtr loadImage(const TPixmap& pixmap, int flags = IMAGE_DEFAULT_FLAGS);
// Cuts the picture into cells of cellW x cellH, left to right, then top to
// bottom, and keeps count cells starting at first.
TImagePtr loadAnimImage(std::string_view path, int cellW, int cellH, int first, int count,
                        int flags = IMAGE_DEFAULT_FLAGS);

int imageWidth(const TImagePtr& image);
int imageHeight(const TImagePtr& image);
void setImageHandle(const TImagePtr& image, float hx, float hy);
void midHandleImage(const TImagePtr& image);

// Drawing with the current colour, alpha, blend, scale, rotation and origin.
// drawImageRect stretches the handle with the cell; drawSubImageRect takes
// its handle (hx, hy) in pixels of the part, stretched the same way.
void drawImage(const TImagePtr& image, float x, float y, int frame = 0);
void drawImageRect(const TImagePtr& image, float x, float y, float w, float h, int frame = 0);
void drawSubImageRect(const TImagePtr& image, float x, float y, float w, float h, float sx, float sy,
                      float sw, float sh, float hx = 0, float hy = 0, int frame = 0);
// drawImage without the middle of the cell: the part at least `inset`
// pixels in from every edge is left out, for a picture whose middle is
// covered anyway (a shadow under its card). Drawn as a grid of parts that
// share their corners, so the pixels drawn are exactly those drawImage
// would draw there. An inset that leaves no middle draws the whole cell.
void drawImageBorder(const TImagePtr& image, float x, float y, int inset, int frame = 0);
// drawImage over only the parts of the cell that can show: the cell cut
// into a few horizontal bands, each narrowed to the columns that hold a
// pixel that is not fully transparent (with a pixel to spare for smooth
// sampling). Mostly transparent pictures (sparks, stars, rings) fill far
// fewer pixels this way and look the same. Where the renderer skips clear
// pixels anyway (light), one quad round the texels that are not clear is
// drawn instead. With a blend mode in which transparent pixels still count
// (solid, shade) the whole cell is drawn. A caller that knows its texels of
// alpha below leastAlpha add too little to show (a faint light) may pass
// it: where the renderer skips clear pixels, only the box round the texels
// at least as strong as the power of two at or below leastAlpha is drawn,
// and nothing for a leastAlpha over 255.
void drawImageCovered(const TImagePtr& image, float x, float y, int frame = 0, int leastAlpha = 1);
// The smallest margin d such that every pixel d or more pixels in from each
// edge of the cell is fully opaque; -1 for a cell without such a middle.
// Worked out once per cell and again after unlockImage.
int opaqueInset(const TImagePtr& image, int frame = 0);

// Puts the images on one texture, so that drawing them one after another
// (particles of several kinds, a card's shadow and its face) reaches the
// renderer as one batch. An image with more cells than one texture page
// holds, or one that no longer fits, keeps its own texture; an image
// already sharing one moves to the new texture. Returns how many images
// now share it.
int shareTexture(const std::vector<TImagePtr>& images);

// Pixel access to one cell. The pixmap stays valid until unlockImage, which
// uploads the changed pixels.
TPixmap* lockImage(const TImagePtr& image, int frame = 0);
void unlockImage(const TImagePtr& image, int frame = 0);

// Collision layers: 32 bit-layers over the virtual screen. With a write mask
// the image's non-transparent pixels, as the current scale and rotation
// place them, are recorded into those layers; with a test mask they are
// tested against them. Returns the layers (bits of testMask) that overlap.
void resetCollisions(unsigned mask = 0);
unsigned collideImage(const TImagePtr& image, float x, float y, int frame, unsigned testMask,
                      unsigned writeMask);

}  // namespace svc
