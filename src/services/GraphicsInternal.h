#pragma once
// Shared between the SDL-side services (graphics, images, fonts, collisions,
// platform). Not for code outside src/services.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <utility>

#include "Pixmap.h"

namespace svc::detail {

SDL_Window* window();
SDL_Renderer* renderer();
// Changes whenever the renderer is created or destroyed: textures made
// under an older generation are gone and must be made again.
unsigned rendererGeneration();
int maxTextureWidth();
int maxTextureHeight();

// A texture that belongs to one renderer generation. It is destroyed with
// the handle only while that renderer still lives.
class TTexture {
public:
    TTexture() = default;
    ~TTexture() { reset(); }
    TTexture(const TTexture&) = delete;
    TTexture& operator=(const TTexture&) = delete;
    TTexture(TTexture&& other) noexcept { *this = std::move(other); }
    TTexture& operator=(TTexture&& other) noexcept;

    // Null when the renderer has changed since the texture was made.
    SDL_Texture* get() const { return generation_ == rendererGeneration() ? texture_ : nullptr; }
    // Makes an ARGB texture (static, or a render target); false without a
    // renderer.
    bool create(int w, int h, bool linear, bool renderTarget = false);
    void reset();

private:
    SDL_Texture* texture_ = nullptr;
    unsigned generation_ = 0;
};

// Uploads ARGB pixels (pitch in pixels) into a region of a texture. Flushes
// queued quads first so that they keep the old pixels.
void uploadPixels(SDL_Texture* texture, const SDL_Rect& rect, const uint32_t* pixels, int pitch);

// One textured quad with the current drawing state: the local rectangle
// (x0, y0)-(x1, y1) is scaled and rotated about (0, 0), then placed at
// (x, y) + origin. Texture coordinates are normalised. For blend 1 (masked)
// the caller passes its alpha-thresholded texture. An opaque texture drawn
// at full alpha skips blending (same pixels, much less work for a software
// OpenGL). A smooth texture is sampled bilinearly, except by a quad that
// lays its texels onto whole pixels one to one: nearest sampling gives the
// same pixels there and costs a software OpenGL much less.
struct TQuadSource {
    SDL_Texture* texture;
    float u0, v0, u1, v1;
    bool opaque = false;
    bool smooth = true;
};
void queueQuad(const TQuadSource& source, float x, float y, float x0, float y0, float x1, float y1);
// True while blend mode 1 (masked) is current.
bool maskedBlend();
// True when the renderer skips texels without alpha in the current blend
// (the alpha test): they then cost little, and cutting a shape into bands
// costs more quads than it spares pixels.
bool clearTexelsSkipped();
// Sends the queued quads to the renderer.
void flushQuads();

// Window (event) coordinates to virtual-screen coordinates through the
// letterbox.
void windowToVirtual(float wx, float wy, float& vx, float& vy);

// The current transform for software rasterising (collisions).
struct TTransform {
    float originX, originY;
    float scaleX, scaleY;
    float cosA, sinA;
};
TTransform currentTransform();

}  // namespace svc::detail
