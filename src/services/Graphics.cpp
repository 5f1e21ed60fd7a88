// The window, the renderer and the drawing state. The game draws into a
// render-target texture of the virtual size; presentFrame letterboxes it onto
// the window. Every image, glyph and rectangle is a textured quad; quads
// that share texture and blend mode are queued and sent in one call.
// The null backend is graphics open without a renderer: every SDL call
// already waits for a renderer, so drawing and read-back fall through while
// images, fonts and collisions keep working on their CPU pixels.
#include "Graphics.h"

#include <SDL2/SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Clock.h"
#include "Files.h"
#include "GraphicsInternal.h"
#include "Log.h"
#include "Platform.h"
#include "ScriptPlayer.h"

namespace svc {
namespace {

// Plain globals: textures check the generation even during static
// destruction, so these must outlive every other object.
SDL_Renderer* g_renderer = nullptr;
unsigned g_generation = 1;

struct TDrawState {
    int r = 255, g = 255, b = 255;
    float alpha = 1.0f;
    int blend = BLEND_ALPHA;
    float scaleX = 1.0f, scaleY = 1.0f;
    float rotation = 0.0f, cosA = 1.0f, sinA = 0.0f;
    int clearR = 0, clearG = 0, clearB = 0;
    float originX = 0.0f, originY = 0.0f;
    SDL_Rect viewport{0, 0, VIRTUAL_WIDTH, VIRTUAL_HEIGHT};
};

// How a batch samples its texture.
enum class TSampling { Nearest, Smooth };

// Quads waiting for one SDL_RenderGeometry call. Without a texture it is a
// clear of `clearRect` to `clearColour` (a still layer records its clears).
struct TQuadBatch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    TSampling sampling = TSampling::Nearest;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Color clearColour{0, 0, 0, 255};
    SDL_Rect clearRect{0, 0, 0, 0};
};

bool _sameVertices(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(SDL_Vertex)) == 0);
}

bool operator==(const TQuadBatch& a, const TQuadBatch& b) {
    auto sameColour = [](SDL_Color x, SDL_Color y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    };
    return a.texture == b.texture && a.blend == b.blend && a.sampling == b.sampling &&
           a.indices == b.indices && _sameVertices(a.vertices, b.vertices) &&
           sameColour(a.clearColour, b.clearColour) && SDL_RectEquals(&a.clearRect, &b.clearRect);
}

// What a still layer drew last time and the picture it left, kept so that
// the same drawing next frame becomes one copy of that picture.
struct TStillLayer {
    bool enabled = true;
    bool recording = false;
    std::vector<TQuadBatch> pending;  // this frame's drawing of the layer
    std::vector<TQuadBatch> last;     // last frame's
    unsigned lastRecordedAt = 0;      // texture-change count when `last` was drawn
    detail::TTexture picture;         // `last`, drawn once, when valid
    bool pictureValid = false;
    int copies = 0;  // frames the picture stood in for the layer
    // While `onScreen` holds, the screen shows the picture everywhere but in
    // the tiles drawn on since it was put there, so the next frame of an
    // unchanged layer only copies those tiles back.
    bool onScreen = false;
    float lastCopyShare = 0;  // of the screen, by the last copy
    int tileCols = 0, tileRows = 0;
    std::vector<bool> drawnOn;  // tileCols x tileRows, row by row
};

// Side of the square tiles the screen is tracked in for the still layer.
constexpr int STILL_TILE = 16;

// Idling in a window: a frame that draws what the last shown frame drew
// need not be shown again. Each frame's drawing leaves a fingerprint; after
// two frames in a row with the same one, the following frames are only
// traced (fingerprinted, not rasterised) and the present waits for the
// window system instead, until a frame's fingerprint differs.
constexpr uint64_t FINGERPRINT_START = 0xcbf29ce484222325ULL;
struct TIdle {
    bool enabled = true;
    bool tracing = false;                      // this frame is fingerprinted, not drawn
    bool redrawAsked = false;                  // the window needs a fresh frame
    uint64_t fingerprint = FINGERPRINT_START;  // of the frame being drawn or traced
    uint64_t shownFingerprint = 0;             // of the last frame drawn
    unsigned shownTextureChanges = 0;
    int sameInARow = 0;  // drawn frames equal to the one before
    int undrawn = 0;     // frames traced so far
};

// GL calls beyond what the renderer offers, for its OpenGL backend only:
// copying texels from one texture into another without drawing (GL 4.3 or
// ARB_copy_image; a texture's name is read back from its binding), and the
// alpha test, which lets a software OpenGL skip blending texels that add
// nothing. Empty for another renderer.
constexpr unsigned GL_TEXTURE_2D_TARGET = 0x0DE1;
constexpr unsigned GL_TEXTURE_BINDING_2D_QUERY = 0x8069;
constexpr unsigned GL_ALPHA_TEST_CAPABILITY = 0x0BC0;
constexpr unsigned GL_GREATER_FUNCTION = 0x0204;
struct TGlCalls {
    void (*copyImageSubData)(unsigned, unsigned, int, int, int, int, unsigned, unsigned, int, int, int, int,
                             int, int, int) = nullptr;
    void (*getIntegerv)(unsigned, int*) = nullptr;
    void (*enable)(unsigned) = nullptr;
    void (*disable)(unsigned) = nullptr;
    void (*alphaFunc)(unsigned, float) = nullptr;
    bool canCopy() const { return copyImageSubData && getIntegerv; }
    bool canTestAlpha() const { return enable && disable && alphaFunc; }
};

struct TGraphics {
    SDL_Window* window = nullptr;
    bool nullOpen = false;  // opened on the null backend: no window, no renderer
    std::string rendererName;
    int maxTextureW = 0, maxTextureH = 0;
    int width = 0, height = 0;
    bool vsync = false;
    detail::TTexture target;
    int targetW = 0, targetH = 0;
    bool targetLinear = true;
    detail::TTexture white;
    // Nothing has been drawn on the virtual screen since it was presented:
    // it still holds the frame on show (the next frame's clear waits until
    // something is drawn), so a picture of what the player sees is read
    // from it, with no copy kept every frame.
    bool targetShowsLastFrame = false;
    float virtualW = VIRTUAL_WIDTH, virtualH = VIRTUAL_HEIGHT;
    int presented = 0;
    TDrawState state;
    bool viewportWhole = true;  // no clipping needed
    TQuadBatch batch;
    // A clear of the screen not sent yet: it goes out before the next
    // drawing, and a still layer that starts straight after it makes it
    // needless.
    std::optional<TQuadBatch> pendingClear;
    bool skipUnseen = false;
    TStillLayer still;
    TIdle idle;
    // Counts changes of texture contents; textures remember the count of
    // their last change, so a still layer knows when its picture is stale.
    unsigned textureChanges = 0;
    std::unordered_map<SDL_Texture*, unsigned> changedAt;
    // glFinish of the renderer's GL context (none for the software renderer).
    void (*glFinish)() = nullptr;
    TGlCalls gl;
    bool shortcuts = true;
    int directCopiesMade = 0;
};

// Never destroyed: images and fonts held in statics may release their
// textures after everything else has gone.
TGraphics& gfx() {
    static TGraphics* graphics = new TGraphics;
    return *graphics;
}

// Headless frames that no screenshot needs are left out when asked, and so
// are traced frames in a window.
bool _frameDrawn() {
    const TGraphics& g = gfx();
    if (g.idle.tracing && !scriptShotDue(g.presented + 1)) return false;
    return !g.skipUnseen || !isHeadless() || scriptShotDue(g.presented + 1);
}

// Only a window idles: headless frames are either skipped or read back.
bool _idleApplies() {
    const TGraphics& g = gfx();
    return g.idle.enabled && g_renderer && !isHeadless();
}

// Mixes 32-bit words into the frame's fingerprint (FNV-1a over words).
void _fingerprintWords(const uint32_t* words, std::size_t count) {
    uint64_t& h = gfx().idle.fingerprint;
    for (std::size_t i = 0; i < count; ++i) {
        h ^= words[i];
        h *= 0x100000001b3ULL;
    }
}

void _logSdlError(std::string_view what) {
    warningLog(std::string(what) + ": " + SDL_GetError());
}

SDL_BlendMode _sdlBlend(int mode) {
    switch (mode) {
        case BLEND_SOLID:
            return SDL_BLENDMODE_NONE;
        case BLEND_LIGHT:
            return SDL_BLENDMODE_ADD;
        case BLEND_SHADE:
            return SDL_BLENDMODE_MOD;
        default:
            return SDL_BLENDMODE_BLEND;  // masked uses a thresholded texture
    }
}

SDL_Color _vertexColour() {
    const TDrawState& s = gfx().state;
    float alpha = std::clamp(s.alpha, 0.0f, 1.0f);
    return SDL_Color{Uint8(std::clamp(s.r, 0, 255)), Uint8(std::clamp(s.g, 0, 255)),
                     Uint8(std::clamp(s.b, 0, 255)), Uint8(std::lround(alpha * 255.0f))};
}

struct TClipVertex {
    float x, y, u, v;
};

bool _viewportIsWhole() {
    const TGraphics& g = gfx();
    const SDL_Rect& v = g.state.viewport;
    return v.x <= 0 && v.y <= 0 && v.x + v.w >= g.targetW && v.y + v.h >= g.targetH;
}

// One step of Sutherland-Hodgman: keeps the part of a convex polygon on one
// side of a vertical (axis 0) or horizontal (axis 1) line.
int _clipEdge(const TClipVertex* in, int count, TClipVertex* out, int axis, float bound, bool keepAbove) {
    auto coord = [axis](const TClipVertex& p) { return axis == 0 ? p.x : p.y; };
    auto inside = [&](const TClipVertex& p) { return keepAbove ? coord(p) >= bound : coord(p) <= bound; };
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const TClipVertex& a = in[i];
        const TClipVertex& b = in[(i + 1) % count];
        if (inside(a)) out[kept++] = a;
        if (inside(a) != inside(b)) {
            float t = (bound - coord(a)) / (coord(b) - coord(a));
            out[kept++] = TClipVertex{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t,
                                      a.v + (b.v - a.v) * t};
        }
    }
    return kept;
}

// Cuts the polygon to the viewport; returns the new vertex count. Clipping
// happens here rather than with SDL's clip rectangle because SDL's software
// renderer loses some clipped textured triangles.
int _clipToViewport(TClipVertex (&polygon)[12], int count) {
    const SDL_Rect& v = gfx().state.viewport;
    TClipVertex other[12];
    count = _clipEdge(polygon, count, other, 0, float(v.x), true);
    count = _clipEdge(other, count, polygon, 0, float(v.x + v.w), false);
    count = _clipEdge(polygon, count, other, 1, float(v.y), true);
    return _clipEdge(other, count, polygon, 1, float(v.y + v.h), false);
}

bool _insideViewport(const SDL_FPoint (&corners)[4]) {
    const SDL_Rect& v = gfx().state.viewport;
    return std::all_of(std::begin(corners), std::end(corners), [&](const SDL_FPoint& p) {
        return p.x >= v.x && p.y >= v.y && p.x <= v.x + v.w && p.y <= v.y + v.h;
    });
}

// Blending an opaque source at full alpha changes nothing, so it is skipped.
SDL_BlendMode _effectiveBlend(bool opaqueSource) {
    const TDrawState& s = gfx().state;
    bool replaces = (s.blend == BLEND_ALPHA || s.blend == BLEND_MASK) && s.alpha >= 1.0f;
    return opaqueSource && replaces ? SDL_BLENDMODE_NONE : _sdlBlend(s.blend);
}

// Makes sure the batch draws with this texture, blend mode and sampling.
TQuadBatch& _batchFor(SDL_Texture* texture, bool opaqueSource, TSampling sampling) {
    TQuadBatch& batch = gfx().batch;
    SDL_BlendMode blend = _effectiveBlend(opaqueSource);
    if (batch.texture != texture || batch.blend != blend || batch.sampling != sampling) {
        detail::flushQuads();
        batch.texture = texture;
        batch.blend = blend;
        batch.sampling = sampling;
    }
    return batch;
}

// What decides the pixels of one quad, in the frame's fingerprint.
void _fingerprintQuad(SDL_Texture* texture, bool opaque, TSampling sampling, const SDL_FPoint (&corners)[4],
                      const SDL_FPoint (&uv)[4], SDL_Color colour) {
    const TGraphics& g = gfx();
    const SDL_Rect& v = g.state.viewport;
    auto pointer = reinterpret_cast<uintptr_t>(texture);
    uint32_t words[7 + 16];
    words[0] = uint32_t(pointer);
    words[1] = uint32_t(uint64_t(pointer) >> 32);
    words[2] = uint32_t(_effectiveBlend(opaque)) | uint32_t(sampling) << 8 | uint32_t(g.viewportWhole) << 16;
    words[3] =
        uint32_t(colour.r) | uint32_t(colour.g) << 8 | uint32_t(colour.b) << 16 | uint32_t(colour.a) << 24;
    words[4] = g.viewportWhole ? 0 : uint32_t(v.x) ^ uint32_t(v.y) << 16;
    words[5] = g.viewportWhole ? 0 : uint32_t(v.w) ^ uint32_t(v.h) << 16;
    words[6] = 0x51ad;
    for (int i = 0; i < 4; ++i) {
        std::memcpy(&words[7 + 4 * i], &corners[i], sizeof(SDL_FPoint));
        std::memcpy(&words[9 + 4 * i], &uv[i], sizeof(SDL_FPoint));
    }
    _fingerprintWords(words, std::size(words));
}

// A pixel bound of the screen from a drawing coordinate: NaN is 0.
int _pixelBound(float v, int limit) {
    return v > 0 ? (v < float(limit) ? int(v) : limit) : 0;
}

// Notes that the pixels of columns left..right-1 in tile row `row` may
// have changed while the screen holds the still layer's picture.
void _markTileRowDrawnOn(int row, int left, int right) {
    TStillLayer& layer = gfx().still;
    if (row < 0 || row >= layer.tileRows || right <= left) return;
    for (int col = left / STILL_TILE; col <= (right - 1) / STILL_TILE && col < layer.tileCols; ++col)
        layer.drawnOn[std::size_t(row) * std::size_t(layer.tileCols) + std::size_t(col)] = true;
}

// Notes that the pixels between (x0, y0) and (x1, y1) may have changed
// while the screen holds the still layer's picture.
void _markDrawnOn(float x0, float y0, float x1, float y1) {
    TGraphics& g = gfx();
    if (!g.still.onScreen) return;
    // A pixel is drawn when its centre is covered; one more all round
    // allows for the rasteriser's rounding. NaN edges cover nothing.
    int left = _pixelBound(std::floor(x0) - 1, g.targetW), right = _pixelBound(std::ceil(x1) + 1, g.targetW);
    int top = _pixelBound(std::floor(y0) - 1, g.targetH), bottom = _pixelBound(std::ceil(y1) + 1, g.targetH);
    if (bottom <= top) return;
    for (int row = top / STILL_TILE; row <= (bottom - 1) / STILL_TILE; ++row)
        _markTileRowDrawnOn(row, left, right);
}

// The least and greatest x of the quad's edges between heights y0 and y1;
// false when no edge reaches into that band.
bool _quadSpanBetween(const SDL_FPoint (&corners)[4], float y0, float y1, float& left, float& right) {
    bool found = false;
    auto take = [&](float x) {
        left = found ? std::min(left, x) : x;
        right = found ? std::max(right, x) : x;
        found = true;
    };
    for (int i = 0; i < 4; ++i) {
        SDL_FPoint p = corners[i], q = corners[(i + 1) % 4];
        if (p.y > q.y) std::swap(p, q);
        float from = std::max(p.y, y0), to = std::min(q.y, y1);
        if (!(from <= to)) continue;  // outside the band, or NaN
        if (q.y == p.y) {
            take(p.x);
            take(q.x);
            continue;
        }
        for (float y : {from, to}) take(p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y));
    }
    return found;
}

void _markQuadDrawnOn(const SDL_FPoint (&corners)[4]) {
    const TGraphics& g = gfx();
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const SDL_FPoint& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    if (!g.viewportWhole) {
        const SDL_Rect& v = g.state.viewport;
        x0 = std::max(x0, float(v.x));
        y0 = std::max(y0, float(v.y));
        x1 = std::min(x1, float(v.x + v.w));
        y1 = std::min(y1, float(v.y + v.h));
    }
    bool upright = corners[0].y == corners[1].y || corners[0].x == corners[1].x;
    if (upright || !g.still.onScreen || !(y0 <= y1)) {
        _markDrawnOn(x0, y0, x1, y1);
        return;
    }
    // A turned quad covers much less than its bounding box (a line across
    // the screen almost none of it): in each row of tiles, only the span
    // its edges reach within the row and a pixel above and below it.
    int firstRow = _pixelBound(std::floor(y0) - 1, g.targetH) / STILL_TILE;
    int lastRow = (_pixelBound(std::ceil(y1) + 1, g.targetH) - 1) / STILL_TILE;
    for (int row = firstRow; row <= lastRow; ++row) {
        float bandTop = std::max(y0, float(row * STILL_TILE - 1));
        float bandBottom = std::min(y1, float((row + 1) * STILL_TILE + 1));
        float left = 0, right = 0;
        if (!_quadSpanBetween(corners, bandTop, bandBottom, left, right)) continue;
        _markTileRowDrawnOn(row, _pixelBound(std::floor(std::max(left, x0)) - 1, g.targetW),
                            _pixelBound(std::ceil(std::min(right, x1)) + 1, g.targetW));
    }
}

// Appends one quad (corners in order around the rectangle), cut to the
// viewport when it reaches outside.
void _pushQuad(SDL_Texture* texture, bool opaque, TSampling sampling, const SDL_FPoint (&corners)[4],
               const SDL_FPoint (&uv)[4]) {
    TGraphics& g = gfx();
    if (!g_renderer || !texture) return;
    SDL_Color colour = _vertexColour();
    if (_idleApplies()) _fingerprintQuad(texture, opaque, sampling, corners, uv, colour);
    if (!_frameDrawn()) return;
    if (g.still.onScreen && !g.still.recording) _markQuadDrawnOn(corners);
    if (g.viewportWhole || _insideViewport(corners)) {
        TQuadBatch& batch = _batchFor(texture, opaque, sampling);
        int first = int(batch.vertices.size());
        for (int i = 0; i < 4; ++i) batch.vertices.push_back(SDL_Vertex{corners[i], colour, uv[i]});
        for (int offset : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(first + offset);
        return;
    }
    TClipVertex polygon[12];
    for (int i = 0; i < 4; ++i) polygon[i] = TClipVertex{corners[i].x, corners[i].y, uv[i].x, uv[i].y};
    int count = _clipToViewport(polygon, 4);
    if (count < 3) return;
    TQuadBatch& batch = _batchFor(texture, opaque, sampling);
    int first = int(batch.vertices.size());
    for (int i = 0; i < count; ++i) {
        const TClipVertex& p = polygon[i];
        batch.vertices.push_back(SDL_Vertex{{p.x, p.y}, colour, {p.u, p.v}});
    }
    for (int i = 1; i + 1 < count; ++i) {
        for (int index : {first, first + i, first + i + 1}) batch.indices.push_back(index);
    }
}

// The GL name of a texture, or 0 when it has none to give.
unsigned _glName(SDL_Texture* texture) {
    float w = 0, h = 0;
    if (SDL_GL_BindTexture(texture, &w, &h) != 0) return 0;
    int name = 0;
    gfx().gl.getIntegerv(GL_TEXTURE_BINDING_2D_QUERY, &name);
    SDL_GL_UnbindTexture(texture);
    return name > 0 ? unsigned(name) : 0;
}

// One quad of a batch as a copy: a rectangle of texels that lands one for
// one on a rectangle of pixels.
struct TTexelCopy {
    int srcX = 0, srcY = 0, dstX = 0, dstY = 0, w = 0, h = 0;
};

// The quad starting at vertex `first` as such a copy, if it is one: corners
// in the order queued (top left, top right, bottom right, bottom left) on
// whole pixels inside the target, untinted, with texels the same size as
// pixels and not mirrored.
bool _quadAsCopy(const TQuadBatch& batch, std::size_t first, int texW, int texH, int targetW, int targetH,
                 TTexelCopy& copy) {
    const SDL_Vertex* v = &batch.vertices[first];
    for (int i = 0; i < 4; ++i) {
        const SDL_Color& c = v[i].color;
        if (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) return false;
    }
    float x0 = v[0].position.x, y0 = v[0].position.y, x1 = v[2].position.x, y1 = v[2].position.y;
    bool upright = v[1].position.x == x1 && v[1].position.y == y0 && v[3].position.x == x0 &&
                   v[3].position.y == y1 && v[1].tex_coord.y == v[0].tex_coord.y &&
                   v[3].tex_coord.x == v[0].tex_coord.x && v[1].tex_coord.x == v[2].tex_coord.x &&
                   v[3].tex_coord.y == v[2].tex_coord.y;
    if (!upright) return false;
    float u0 = v[0].tex_coord.x * float(texW), t0 = v[0].tex_coord.y * float(texH);
    float u1 = v[2].tex_coord.x * float(texW), t1 = v[2].tex_coord.y * float(texH);
    auto whole = [](float value) { return std::fabs(value - std::round(value)) < 1e-3f; };
    if (!whole(x0) || !whole(y0) || !whole(x1) || !whole(y1) || !whole(u0) || !whole(t0) ||
        std::fabs((u1 - u0) - (x1 - x0)) > 1e-3f || std::fabs((t1 - t0) - (y1 - y0)) > 1e-3f)
        return false;
    copy = {int(std::round(u0)), int(std::round(t0)),      int(std::round(x0)),
            int(std::round(y0)), int(std::round(x1 - x0)), int(std::round(y1 - y0))};
    return copy.w > 0 && copy.h > 0 && copy.dstX >= 0 && copy.dstY >= 0 && copy.dstX + copy.w <= targetW &&
           copy.dstY + copy.h <= targetH && copy.srcX >= 0 && copy.srcY >= 0 && copy.srcX + copy.w <= texW &&
           copy.srcY + copy.h <= texH;
}

// An opaque batch whose every quad puts texels on pixels one for one, as
// the rectangles to copy; false for any other batch or where the renderer
// cannot copy.
bool _batchAsCopies(const TQuadBatch& batch, std::vector<TTexelCopy>& copies) {
    TGraphics& g = gfx();
    if (!g.shortcuts || !g.gl.canCopy() || !batch.texture || batch.vertices.empty() ||
        batch.blend != SDL_BLENDMODE_NONE || batch.vertices.size() % 4 != 0 ||
        batch.indices.size() != batch.vertices.size() / 4 * 6)
        return false;
    SDL_Texture* target = SDL_GetRenderTarget(g_renderer);
    int texW = 0, texH = 0, targetW = 0, targetH = 0;
    if (!target || SDL_QueryTexture(batch.texture, nullptr, nullptr, &texW, &texH) != 0 ||
        SDL_QueryTexture(target, nullptr, nullptr, &targetW, &targetH) != 0)
        return false;
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(g_renderer, &scaleX, &scaleY);
    if (scaleX != 1 || scaleY != 1) return false;
    copies.assign(batch.vertices.size() / 4, TTexelCopy{});
    constexpr int QUAD_INDICES[6] = {0, 1, 2, 0, 2, 3};
    for (std::size_t quad = 0; quad < copies.size(); ++quad) {
        for (std::size_t i = 0; i < 6; ++i) {
            if (batch.indices[quad * 6 + i] != int(quad * 4) + QUAD_INDICES[i]) return false;
        }
        if (!_quadAsCopy(batch, quad * 4, texW, texH, targetW, targetH, copies[quad])) return false;
    }
    return true;
}

// Sends such a batch as direct texture copies: a software OpenGL otherwise
// shades each pixel, at ten times the cost of copying it. False, with
// nothing sent, for any other batch.
bool _sentAsCopies(const TQuadBatch& batch) {
    TGraphics& g = gfx();
    std::vector<TTexelCopy> copies;
    if (!_batchAsCopies(batch, copies)) return false;
    unsigned from = _glName(batch.texture), to = _glName(SDL_GetRenderTarget(g_renderer));
    if (from == 0 || to == 0 || from == to) return false;
    // What is queued is drawn first: the copies land on top of it.
    SDL_RenderFlush(g_renderer);
    for (const TTexelCopy& c : copies) {
        g.gl.copyImageSubData(from, GL_TEXTURE_2D_TARGET, 0, c.srcX, c.srcY, 0, to, GL_TEXTURE_2D_TARGET, 0,
                              c.dstX, c.dstY, 0, c.w, c.h, 1);
    }
    g.directCopiesMade += int(copies.size());
    return true;
}

// True when the batch starts with a copy over all of the clear's rectangle:
// the clear would never be seen.
bool _copyHides(const TQuadBatch& batch, const SDL_Rect& clear) {
    std::vector<TTexelCopy> copies;
    if (!_batchAsCopies(batch, copies)) return false;
    const TTexelCopy& c = copies.front();
    return c.dstX <= clear.x && c.dstY <= clear.y && c.dstX + c.w >= clear.x + clear.w &&
           c.dstY + c.h >= clear.y + clear.h;
}

// A texel without alpha leaves the pixel as it was when added (light), so
// the alpha test spares blending it and changes nothing. Blended images
// (captions, cards) have few such texels, and there the test costs more on
// a software OpenGL than it spares.
bool _alphaTestFits(SDL_BlendMode blend) {
    const TGraphics& g = gfx();
    return g.shortcuts && g.gl.canTestAlpha() && blend == SDL_BLENDMODE_ADD;
}

// The renderer knows nothing of the alpha test: what it has queued is sent
// first, under the state it was queued with.
void _setAlphaTest(bool on) {
    const TGlCalls& gl = gfx().gl;
    SDL_RenderFlush(g_renderer);
    if (on) {
        gl.alphaFunc(GL_GREATER_FUNCTION, 0);
        gl.enable(GL_ALPHA_TEST_CAPABILITY);
    } else {
        gl.disable(GL_ALPHA_TEST_CAPABILITY);
    }
}

// Hands one batch (or one clear) to the renderer.
void _sendBatch(const TQuadBatch& batch) {
    gfx().targetShowsLastFrame = false;
    if (!batch.texture) {
        const SDL_Color& c = batch.clearColour;
        const SDL_Rect& r = batch.clearRect;
        SDL_SetRenderDrawColor(g_renderer, c.r, c.g, c.b, c.a);
        if (r.x <= 0 && r.y <= 0 && r.x + r.w >= gfx().targetW && r.y + r.h >= gfx().targetH) {
            SDL_RenderClear(g_renderer);  // cheaper than a rectangle for a software OpenGL
        } else {
            SDL_SetRenderDrawBlendMode(g_renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(g_renderer, &r);
        }
        return;
    }
    if (_sentAsCopies(batch)) return;
    SDL_SetTextureBlendMode(batch.texture, batch.blend);
    SDL_ScaleMode wanted = batch.sampling == TSampling::Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode current = wanted;
    if (SDL_GetTextureScaleMode(batch.texture, &current) == 0 && current != wanted) {
        // The renderer changes sampling at once, not in its queue: what is
        // queued with the texture must be drawn first.
        SDL_RenderFlush(g_renderer);
        SDL_SetTextureScaleMode(batch.texture, wanted);
    }
    bool testAlpha = _alphaTestFits(batch.blend);
    if (testAlpha) _setAlphaTest(true);
    SDL_RenderGeometry(g_renderer, batch.texture, batch.vertices.data(), int(batch.vertices.size()),
                       batch.indices.data(), int(batch.indices.size()));
    if (testAlpha) _setAlphaTest(false);
}

void _textureChanged(SDL_Texture* texture) {
    TGraphics& g = gfx();
    g.changedAt[texture] = ++g.textureChanges;
}

bool _texturesChangedSince(const std::vector<TQuadBatch>& batches, unsigned count) {
    const TGraphics& g = gfx();
    return std::any_of(batches.begin(), batches.end(), [&](const TQuadBatch& batch) {
        auto it = g.changedAt.find(batch.texture);
        return it != g.changedAt.end() && it->second > count;
    });
}

// Draws the layer into its picture; false when there is no picture to be
// had or the layer does not start by clearing the whole screen (the
// picture would miss what was under it).
bool _drawStillPicture(const std::vector<TQuadBatch>& batches) {
    TGraphics& g = gfx();
    TStillLayer& layer = g.still;
    bool clearsAll = !batches.empty() && !batches.front().texture && batches.front().clearRect.x <= 0 &&
                     batches.front().clearRect.y <= 0 && batches.front().clearRect.w >= g.targetW &&
                     batches.front().clearRect.h >= g.targetH;
    if (!clearsAll) return false;
    int w = 0, h = 0;
    if (!layer.picture.get() || SDL_QueryTexture(layer.picture.get(), nullptr, nullptr, &w, &h) != 0 ||
        w != g.targetW || h != g.targetH) {
        if (!layer.picture.create(g.targetW, g.targetH, false, true)) return false;
        SDL_SetTextureBlendMode(layer.picture.get(), SDL_BLENDMODE_NONE);
    }
    SDL_SetRenderTarget(g_renderer, layer.picture.get());
    for (const TQuadBatch& batch : batches) _sendBatch(batch);
    SDL_SetRenderTarget(g_renderer, g.target.get());
    layer.pictureValid = true;
    return true;
}

// Copies the kept picture onto the screen: whole, or only over the tiles
// drawn on since it was last put there. Either way it is one draw, and
// afterwards the screen shows the picture alone.
void _putStillPictureOnScreen() {
    TGraphics& g = gfx();
    TStillLayer& layer = g.still;
    g.targetShowsLastFrame = false;
    TQuadBatch copy;
    copy.texture = layer.picture.get();
    copy.blend = SDL_BLENDMODE_NONE;
    copy.sampling = TSampling::Nearest;
    const float w = float(g.targetW), h = float(g.targetH);
    auto addRect = [&](int x0, int y0, int x1, int y1) {
        auto corner = [&](int x, int y) {
            float fx = float(std::min(x, g.targetW)), fy = float(std::min(y, g.targetH));
            return SDL_Vertex{{fx, fy}, {255, 255, 255, 255}, {fx / w, fy / h}};
        };
        int first = int(copy.vertices.size());
        for (SDL_Vertex v : {corner(x0, y0), corner(x1, y0), corner(x1, y1), corner(x0, y1)})
            copy.vertices.push_back(v);
        for (int offset : {0, 1, 2, 0, 2, 3}) copy.indices.push_back(first + offset);
    };
    if (!layer.onScreen) {
        addRect(0, 0, g.targetW, g.targetH);
        layer.lastCopyShare = 1;
    } else {
        long tiles = 0;
        for (int row = 0; row < layer.tileRows; ++row) {
            const std::size_t rowStart = std::size_t(row) * std::size_t(layer.tileCols);
            for (int col = 0; col < layer.tileCols;) {
                if (!layer.drawnOn[rowStart + std::size_t(col)]) {
                    ++col;
                    continue;
                }
                int run = col;
                while (run < layer.tileCols && layer.drawnOn[rowStart + std::size_t(run)]) ++run;
                addRect(col * STILL_TILE, row * STILL_TILE, run * STILL_TILE, (row + 1) * STILL_TILE);
                tiles += run - col;
                col = run;
            }
        }
        layer.lastCopyShare = layer.drawnOn.empty() ? 0 : float(tiles) / float(layer.drawnOn.size());
    }
    if (!copy.indices.empty()) _sendBatch(copy);
    layer.onScreen = true;
    layer.tileCols = (g.targetW + STILL_TILE - 1) / STILL_TILE;
    layer.tileRows = (g.targetH + STILL_TILE - 1) / STILL_TILE;
    layer.drawnOn.assign(std::size_t(layer.tileCols) * std::size_t(layer.tileRows), false);
}

// Makes the virtual screen texture at the virtual size and binds it.
bool _makeTarget() {
    TGraphics& g = gfx();
    int w = std::max(1, int(g.virtualW)), h = std::max(1, int(g.virtualH));
    if (!g.target.create(w, h, true, true)) return false;
    g.targetLinear = true;
    g.targetW = w;
    g.targetH = h;
    g.targetShowsLastFrame = false;
    g.still.pictureValid = false;
    g.still.onScreen = false;
    g.idle.redrawAsked = true;
    SDL_SetTextureBlendMode(g.target.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(g_renderer, g.target.get());
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_renderer);
    g.viewportWhole = _viewportIsWhole();
    return true;
}

template <typename F>
void _lookUp(F& call, const char* name) {
    call = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

// The renderer's GL context must be current.
TGlCalls _glCalls() {
    TGlCalls gl;
    if (SDL_GL_ExtensionSupported("GL_ARB_copy_image")) {
        _lookUp(gl.copyImageSubData, "glCopyImageSubData");
        _lookUp(gl.getIntegerv, "glGetIntegerv");
    }
    _lookUp(gl.enable, "glEnable");
    _lookUp(gl.disable, "glDisable");
    _lookUp(gl.alphaFunc, "glAlphaFunc");
    return gl;
}

int _renderDriverIndex(std::string_view name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
    }
    return -1;
}

// Prefers OpenGL, then OpenGL ES 2, then the software renderer (the only
// one the dummy video driver can offer).
SDL_Renderer* _createRenderer(SDL_Window* window, bool vsync) {
    bool glPossible = std::string_view(SDL_GetCurrentVideoDriver()) != "dummy";
    for (std::string_view name : {"opengl", "opengles2", "software"}) {
        if (name != "software" && !glPossible) continue;
        int index = _renderDriverIndex(name);
        if (index < 0) continue;
        Uint32 flags = SDL_RENDERER_TARGETTEXTURE;
        flags |= name == "software" ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
        if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, index, flags)) return renderer;
        debugLog(std::string("Renderer ") + std::string(name) + " not available: " + SDL_GetError());
    }
    return nullptr;
}

// A software OpenGL allocates and frees megabytes of working memory for
// every frame it draws. By default the C library hands the freed top of the
// heap back to the system each time, and the next frame faults every page
// of it in again: a third of a busy frame on this kind of machine. Keeping
// up to 32 MiB of freed memory in the process for the next frame ends that.
void _keepFrameMemory() {
#ifdef M_TRIM_THRESHOLD
    constexpr int KEPT_FREE_BYTES = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, KEPT_FREE_BYTES);
#endif
}

bool _createWindowAndRenderer(int width, int height) {
    TGraphics& g = gfx();
    _keepFrameMemory();
    // Choosing a driver by index turns SDL's own batching off; we want it.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    bool glPossible = std::string_view(SDL_GetCurrentVideoDriver()) != "dummy";
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | (glPossible ? SDL_WINDOW_OPENGL : 0);
    g.window = SDL_CreateWindow(windowTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                height, flags);
    if (!g.window) {
        _logSdlError("Couldn't open a window");
        return false;
    }
    g.vsync = !isHeadless();
    g_renderer = _createRenderer(g.window, g.vsync);
    if (!g_renderer) {
        SDL_DestroyWindow(g.window);
        g.window = nullptr;
        return false;
    }
    ++g_generation;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(g_renderer, &info);
    g.rendererName = info.name;
    g.glFinish = g.rendererName.rfind("opengl", 0) == 0
                     ? reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))
                     : nullptr;
    // Desktop OpenGL only: OpenGL ES has no alpha test.
    g.gl = g.rendererName == "opengl" ? _glCalls() : TGlCalls{};
    g.maxTextureW = info.max_texture_width > 0 ? info.max_texture_width : 4096;
    g.maxTextureH = info.max_texture_height > 0 ? info.max_texture_height : 4096;
    // 8x8 rather than 1x1: SDL's software renderer loses clipped quads of
    // a one-pixel texture.
    constexpr int WHITE_SIZE = 8;
    if (!g.white.create(WHITE_SIZE, WHITE_SIZE, false)) return false;
    std::vector<uint32_t> white(WHITE_SIZE * WHITE_SIZE, 0xFFFFFFFF);
    SDL_UpdateTexture(g.white.get(), nullptr, white.data(), WHITE_SIZE * 4);
    return _makeTarget();
}

int _displayIndex() {
    TGraphics& g = gfx();
    int index = g.window ? SDL_GetWindowDisplayIndex(g.window) : 0;
    return index < 0 ? 0 : index;
}

// Full screen always takes the desktop's own mode: the monitor is never
// switched to another resolution, and the letterbox fits the picture in.
bool _enterFullScreen() {
    return SDL_SetWindowFullscreen(gfx().window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

void _enterWindow(int width, int height) {
    TGraphics& g = gfx();
    SDL_SetWindowFullscreen(g.window, 0);
    SDL_SetWindowSize(g.window, width, height);
    SDL_SetWindowPosition(g.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// The window's size in drawable pixels. The renderer's output size is no
// use here: while the virtual screen's texture is bound, SDL reports the
// texture's size instead of the window's.
void _windowPixelSize(int& w, int& h) {
    TGraphics& g = gfx();
#if SDL_VERSION_ATLEAST(2, 26, 0)
    SDL_GetWindowSizeInPixels(g.window, &w, &h);
#else
    if (SDL_GetWindowFlags(g.window) & SDL_WINDOW_OPENGL)
        SDL_GL_GetDrawableSize(g.window, &w, &h);
    else
        SDL_GetWindowSize(g.window, &w, &h);
#endif
}

// The rectangle the virtual screen fills in a window of this drawable size.
SDL_Rect _letterbox(int outputW, int outputH) {
    const TGraphics& g = gfx();
    float scale = std::min(outputW / g.virtualW, outputH / g.virtualH);
    int w = int(std::lround(g.virtualW * scale)), h = int(std::lround(g.virtualH * scale));
    return SDL_Rect{(outputW - w) / 2, (outputH - h) / 2, w, h};
}

void _presentToWindow(int sync) {
    TGraphics& g = gfx();
    detail::flushQuads();
    bool vsync = !isHeadless() && sync != 0;
    if (vsync != g.vsync && SDL_RenderSetVSync(g_renderer, vsync ? 1 : 0) == 0) g.vsync = vsync;
    SDL_SetRenderTarget(g_renderer, nullptr);
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(g_renderer, &outputW, &outputH);
    SDL_Rect box = _letterbox(outputW, outputH);
    if (box.w < outputW || box.h < outputH) {  // black bars
        SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
        SDL_RenderClear(g_renderer);
    }
    // Smooth scaling only when the window is not 1:1 (cheaper for a
    // software OpenGL). The copy below binds the texture again, so SDL's
    // idea of the bound texture stays right.
    bool linear = box.w != g.targetW || box.h != g.targetH;
    if (linear != g.targetLinear) {
        SDL_SetTextureScaleMode(g.target.get(), linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        g.targetLinear = linear;
    }
    SDL_RenderCopy(g_renderer, g.target.get(), nullptr, &box);
    SDL_RenderPresent(g_renderer);
    SDL_SetRenderTarget(g_renderer, g.target.get());
    g.targetShowsLastFrame = true;
}

// How long a traced frame waits for the window system: what changes with
// time alone (a clock, a timer's end) shows at most this late.
constexpr int IDLE_WAIT_MS = 50;

// A window frame once idling applies. A drawn frame is shown; two drawn
// frames in a row with the same fingerprint start tracing. A traced frame
// with the fingerprint of the frame on show waits instead of being shown;
// one that differs ends tracing, so the next frame is drawn (the change
// shows one frame later than it would have).
void _presentOrIdle(int sync) {
    TGraphics& g = gfx();
    TIdle& idle = g.idle;
    uint64_t fingerprint = idle.fingerprint;
    bool same = fingerprint == idle.shownFingerprint && g.textureChanges == idle.shownTextureChanges &&
                !idle.redrawAsked;
    idle.fingerprint = FINGERPRINT_START;
    if (idle.tracing && !scriptShotDue(g.presented + 1)) {
        ++idle.undrawn;
        idle.tracing = same;
        if (!same) debugLog("idle: drawing again from frame " + std::to_string(g.presented + 2));
        if (same && clockMode() == ClockMode::Real) waitForSystem(IDLE_WAIT_MS);
        return;
    }
    _presentToWindow(sync);
    idle.sameInARow = same ? idle.sameInARow + 1 : 0;
    idle.shownFingerprint = fingerprint;
    idle.shownTextureChanges = g.textureChanges;
    idle.redrawAsked = false;
    bool wasTracing = idle.tracing;
    idle.tracing = idle.sameInARow >= 1;
    if (idle.tracing && !wasTracing) debugLog("idle: tracing from frame " + std::to_string(g.presented + 2));
}

SDL_Surface* _surfaceOf(const TPixmap& pixmap) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixmap.pixels.data()), pixmap.width,
                                              pixmap.height, 32, pixmap.width * 4, SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

// ---- shared with the other SDL-side services ----

namespace detail {

SDL_Window* window() {
    return gfx().window;
}
SDL_Renderer* renderer() {
    return g_renderer;
}
unsigned rendererGeneration() {
    return g_generation;
}
int maxTextureWidth() {
    return gfx().maxTextureW;
}
int maxTextureHeight() {
    return gfx().maxTextureH;
}

TTexture& TTexture::operator=(TTexture&& other) noexcept {
    if (this != &other) {
        reset();
        texture_ = std::exchange(other.texture_, nullptr);
        generation_ = other.generation_;
    }
    return *this;
}

bool TTexture::create(int w, int h, bool linear, bool renderTarget) {
    reset();
    if (!g_renderer) return false;
    int access = renderTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    texture_ = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888, access, w, h);
    if (!texture_) {
        _logSdlError("Couldn't create a texture");
        return false;
    }
    generation_ = g_generation;
    _textureChanged(texture_);
    SDL_SetTextureScaleMode(texture_, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return true;
}

void TTexture::reset() {
    // A texture of an older renderer went with that renderer.
    if (texture_ && generation_ == g_generation && g_renderer) {
        if (gfx().batch.texture == texture_) flushQuads();
        // Forgotten, not kept: a later texture at the same address counts as
        // changed when it is made, so no still layer takes it for this one.
        gfx().changedAt.erase(texture_);
        SDL_DestroyTexture(texture_);
    }
    texture_ = nullptr;
}

void uploadPixels(SDL_Texture* texture, const SDL_Rect& rect, const uint32_t* pixels, int pitch) {
    if (!texture) return;
    if (gfx().batch.texture == texture) flushQuads();
    _textureChanged(texture);
    SDL_UpdateTexture(texture, &rect, pixels, pitch * 4);
}

// True when the quad, drawn unturned and unscaled, puts every texel of its
// source exactly on one pixel of the target.
bool _texelsOnPixels(const TQuadSource& source, float left, float top, float x0, float y0, float x1,
                     float y1) {
    const TDrawState& s = gfx().state;
    if (s.cosA != 1 || s.sinA != 0 || s.scaleX != 1 || s.scaleY != 1) return false;
    int texW = 0, texH = 0;
    if (SDL_QueryTexture(source.texture, nullptr, nullptr, &texW, &texH) != 0) return false;
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    return whole(left) && whole(top) && whole(source.u0 * texW) && whole(source.v0 * texH) &&
           same((source.u1 - source.u0) * texW, x1 - x0) && same((source.v1 - source.v0) * texH, y1 - y0);
}

void queueQuad(const TQuadSource& source, float x, float y, float x0, float y0, float x1, float y1) {
    if (!g_renderer || !source.texture || !(_frameDrawn() || _idleApplies())) return;
    const TDrawState& s = gfx().state;
    float px = x + s.originX, py = y + s.originY;
    const float localX[4] = {x0 * s.scaleX, x1 * s.scaleX, x1 * s.scaleX, x0 * s.scaleX};
    const float localY[4] = {y0 * s.scaleY, y0 * s.scaleY, y1 * s.scaleY, y1 * s.scaleY};
    SDL_FPoint corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = SDL_FPoint{px + localX[i] * s.cosA - localY[i] * s.sinA,
                                py + localX[i] * s.sinA + localY[i] * s.cosA};
    }
    const SDL_FPoint uv[4] = {
        {source.u0, source.v0}, {source.u1, source.v0}, {source.u1, source.v1}, {source.u0, source.v1}};
    // A quad whose texels land on pixels looks the same smoothed or point
    // sampled, and point sampling costs a software OpenGL less, even counting
    // the batches it splits.
    TSampling sampling = source.smooth && !_texelsOnPixels(source, px + x0, py + y0, x0, y0, x1, y1)
                             ? TSampling::Smooth
                             : TSampling::Nearest;
    _pushQuad(source.texture, source.opaque, sampling, corners, uv);
}

bool clearTexelsSkipped() {
    return _alphaTestFits(_sdlBlend(gfx().state.blend));
}

bool maskedBlend() {
    return gfx().state.blend == BLEND_MASK;
}

void flushQuads() {
    TGraphics& g = gfx();
    if (g.pendingClear) {
        TQuadBatch clear = std::move(*g.pendingClear);
        g.pendingClear.reset();
        if (g_renderer) {
            const SDL_Rect& r = clear.clearRect;
            _markDrawnOn(float(r.x), float(r.y), float(r.x + r.w), float(r.y + r.h));
            if (g.still.recording || !_copyHides(g.batch, r)) _sendBatch(clear);
        }
    }
    TQuadBatch& batch = g.batch;
    if (batch.indices.empty() || !g_renderer) {
        batch.vertices.clear();
        batch.indices.clear();
        return;
    }
    if (g.still.recording) {
        g.still.pending.push_back(batch);
    } else {
        _sendBatch(batch);
    }
    batch.vertices.clear();
    batch.indices.clear();
}

void windowToVirtual(float wx, float wy, float& vx, float& vy) {
    TGraphics& g = gfx();
    vx = wx;
    vy = wy;
    if (!g.window || !g_renderer) return;
    int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
    SDL_GetWindowSize(g.window, &windowW, &windowH);
    _windowPixelSize(outputW, outputH);
    if (windowW <= 0 || windowH <= 0 || outputW <= 0 || outputH <= 0) return;
    // Event coordinates are in window units; the letterbox is in drawable
    // pixels (they differ on high-density displays).
    float ox = wx * outputW / windowW, oy = wy * outputH / windowH;
    SDL_Rect box = _letterbox(outputW, outputH);
    vx = std::clamp((ox - box.x) * g.virtualW / box.w, 0.0f, g.virtualW - 1.0f);
    vy = std::clamp((oy - box.y) * g.virtualH / box.h, 0.0f, g.virtualH - 1.0f);
}

TTransform currentTransform() {
    const TDrawState& s = gfx().state;
    return TTransform{s.originX, s.originY, s.scaleX, s.scaleY, s.cosA, s.sinA};
}

}  // namespace detail

// ---- window and frame ----

bool openGraphics(int width, int height, int depth, int /*hz*/) {
    TGraphics& g = gfx();
    if (width <= 0 || height <= 0) return false;
    if (videoBackend() == TVideoBackend::Null) {
        g.nullOpen = true;
        g.rendererName = "null";
        g.width = width;
        g.height = height;
        return true;
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _logSdlError("Couldn't start the video system");
        return false;
    }
    if (!g.window && !_createWindowAndRenderer(width, height)) {
        closeGraphics();
        return false;
    }
    if (depth == 0) {
        _enterWindow(width, height);
    } else if (!_enterFullScreen()) {
        _logSdlError("Couldn't set the full-screen mode " + std::to_string(width) + "x" +
                     std::to_string(height));
        _enterWindow(g.width > 0 ? g.width : width, g.height > 0 ? g.height : height);
        return false;
    }
    g.width = width;
    g.height = height;
    SDL_ShowWindow(g.window);
    if (depth != 0) SDL_WarpMouseInWindow(g.window, width / 2, height / 2);
    return true;
}

void resizeWindow(int width, int height) {
    TGraphics& g = gfx();
    if (!g.window || width <= 0 || height <= 0) return;
    if (SDL_GetWindowFlags(g.window) & SDL_WINDOW_FULLSCREEN) return;
    _enterWindow(width, height);
}

void closeGraphics() {
    TGraphics& g = gfx();
    g.batch = TQuadBatch{};
    g.still.picture.reset();
    g.still.pictureValid = false;
    g.still.onScreen = false;
    g.still.recording = false;
    g.pendingClear.reset();
    g.still.pending.clear();
    g.still.last.clear();
    g.changedAt.clear();
    g.target.reset();
    g.targetShowsLastFrame = false;
    g.white.reset();
    g.glFinish = nullptr;
    g.gl = {};
    if (g_renderer) SDL_DestroyRenderer(g_renderer);
    g_renderer = nullptr;
    ++g_generation;
    if (g.window) SDL_DestroyWindow(g.window);
    g.window = nullptr;
    g.nullOpen = false;
    g.rendererName.clear();
    g.width = g.height = 0;
}

bool graphicsOpen() {
    return g_renderer != nullptr || gfx().nullOpen;
}
int graphicsWidth() {
    return gfx().width;
}
int graphicsHeight() {
    return gfx().height;
}

int desktopHeight() {
    SDL_DisplayMode mode;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(_displayIndex(), &mode) == 0) return mode.h;
    return VIRTUAL_HEIGHT;
}

bool usableDesktopSize(int& width, int& height) {
    SDL_Rect bounds;
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetDisplayUsableBounds(_displayIndex(), &bounds) != 0)
        return false;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_Window* window = gfx().window) SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    width = bounds.w - left - right;
    height = bounds.h - top - bottom;
    return width > 0 && height > 0;
}

TSize windowSizeFor(int desktopWidth, int desktopHeight) {
    if (desktopWidth >= VIRTUAL_WIDTH && desktopHeight >= VIRTUAL_HEIGHT)
        return {VIRTUAL_WIDTH, VIRTUAL_HEIGHT};
    // The largest window of the picture's shape inside the desktop.
    int width = std::min(desktopWidth, desktopHeight * VIRTUAL_WIDTH / VIRTUAL_HEIGHT);
    width = std::max(width, 1);
    return {width, std::max(width * VIRTUAL_HEIGHT / VIRTUAL_WIDTH, 1)};
}

std::string rendererName() {
    return gfx().rendererName;
}

void setVirtualResolution(float width, float height) {
    TGraphics& g = gfx();
    if (width < 1 || height < 1) return;
    g.virtualW = width;
    g.virtualH = height;
    if (g_renderer && (int(width) != g.targetW || int(height) != g.targetH)) {
        detail::flushQuads();
        _makeTarget();
    }
}

float virtualWidth() {
    return gfx().virtualW;
}
float virtualHeight() {
    return gfx().virtualH;
}

void setViewport(int x, int y, int w, int h) {
    detail::flushQuads();
    gfx().state.viewport = SDL_Rect{x, y, std::max(0, w), std::max(0, h)};
    gfx().viewportWhole = _viewportIsWhole();
}

void getViewport(int& x, int& y, int& w, int& h) {
    const SDL_Rect& v = gfx().state.viewport;
    x = v.x;
    y = v.y;
    w = v.w;
    h = v.h;
}

void setOrigin(float x, float y) {
    gfx().state.originX = x;
    gfx().state.originY = y;
}

void getOrigin(float& x, float& y) {
    x = gfx().state.originX;
    y = gfx().state.originY;
}

void setClearColour(int r, int g, int b) {
    TDrawState& s = gfx().state;
    s.clearR = r;
    s.clearG = g;
    s.clearB = b;
}

void getClearColour(int& r, int& g, int& b) {
    const TDrawState& s = gfx().state;
    r = s.clearR;
    g = s.clearG;
    b = s.clearB;
}

void clearScreen() {
    if (!g_renderer) return;
    if (_idleApplies()) {
        const TDrawState& s = gfx().state;
        const SDL_Rect& v = s.viewport;
        const uint32_t words[] = {0xc1ea,
                                  uint32_t(s.clearR) | uint32_t(s.clearG) << 8 | uint32_t(s.clearB) << 16,
                                  gfx().viewportWhole ? 0 : uint32_t(v.x) ^ uint32_t(v.y) << 16,
                                  gfx().viewportWhole ? 0 : uint32_t(v.w) ^ uint32_t(v.h) << 16};
        _fingerprintWords(words, std::size(words));
    }
    if (!_frameDrawn()) return;
    detail::flushQuads();
    TGraphics& g = gfx();
    const TDrawState& s = g.state;
    TQuadBatch clear;
    clear.clearColour = SDL_Color{Uint8(s.clearR), Uint8(s.clearG), Uint8(s.clearB), 255};
    clear.clearRect = g.viewportWhole ? SDL_Rect{0, 0, g.targetW, g.targetH} : s.viewport;
    if (g.still.recording) {
        g.still.pending.push_back(std::move(clear));
    } else {
        g.pendingClear = std::move(clear);
    }
}

void presentFrame(int sync) {
    // Headless, the window is never seen: the frame stays in the virtual
    // screen, where screenshots read it. Its GL work is finished here: a
    // software OpenGL otherwise keeps queueing frames that nothing waits
    // for, and their data piles up without bound.
    if (g_renderer && !isHeadless()) {
        if (_idleApplies()) {
            _presentOrIdle(sync);
        } else {
            _presentToWindow(sync);
        }
    } else if (g_renderer) {
        detail::flushQuads();
        SDL_RenderFlush(g_renderer);
        if (gfx().glFinish) gfx().glFinish();
        gfx().targetShowsLastFrame = true;
    }
    int frame = ++gfx().presented;
    clockFramePresented();
    scriptPresented(frame);
}

int presentedFrames() {
    return gfx().presented;
}

void setSkipUnseenFrames(bool skip) {
    detail::flushQuads();
    gfx().skipUnseen = skip;
}

bool frameIsDrawn() {
    return _frameDrawn();
}

void beginStillLayer() {
    TGraphics& g = gfx();
    bool recording = g_renderer && g.still.enabled && _frameDrawn();
    // The layer starts with a clear of the whole screen: one just before
    // it, with nothing drawn since, need not be sent.
    if (recording && g.viewportWhole && g.pendingClear && g.batch.indices.empty()) g.pendingClear.reset();
    detail::flushQuads();
    g.still.pending.clear();
    g.still.recording = recording;
    if (!recording) g.still.onScreen = false;
    clearScreen();
}

void endStillLayer() {
    TGraphics& g = gfx();
    TStillLayer& layer = g.still;
    if (!layer.recording) return;
    detail::flushQuads();
    layer.recording = false;
    bool same = layer.pending == layer.last && !_texturesChangedSince(layer.pending, layer.lastRecordedAt);
    if (same && (layer.pictureValid || _drawStillPicture(layer.pending))) {
        _putStillPictureOnScreen();
        ++layer.copies;
        return;
    }
    // Changing: drawn as it comes until it stays the same for a frame.
    for (const TQuadBatch& batch : layer.pending) _sendBatch(batch);
    layer.pictureValid = false;
    layer.onScreen = false;
    layer.last = std::move(layer.pending);
    layer.pending.clear();
    layer.lastRecordedAt = g.textureChanges;
}

void setDrawingShortcuts(bool on) {
    detail::flushQuads();
    gfx().shortcuts = on;
}

int directCopies() {
    return gfx().directCopiesMade;
}

void setStillLayers(bool on) {
    // The kept picture stays: what it shows is checked when next used.
    gfx().still.enabled = on;
}

int stillPictureCopies() {
    return gfx().still.copies;
}

float stillPictureLastCopyShare() {
    return gfx().still.lastCopyShare;
}

void setIdleWhenStill(bool on) {
    TIdle& idle = gfx().idle;
    idle.enabled = on;
    idle.tracing = false;
    idle.sameInARow = 0;
    idle.fingerprint = FINGERPRINT_START;
}

bool idleWhenStill() {
    return gfx().idle.enabled;
}

void requestRedraw() {
    gfx().idle.redrawAsked = true;
}

int undrawnFrames() {
    return gfx().idle.undrawn;
}

// ---- drawing state ----

void setColour(int r, int g, int b) {
    TDrawState& s = gfx().state;
    s.r = r;
    s.g = g;
    s.b = b;
}

void getColour(int& r, int& g, int& b) {
    const TDrawState& s = gfx().state;
    r = s.r;
    g = s.g;
    b = s.b;
}

void setAlpha(float alpha) {
    gfx().state.alpha = alpha;
}
float getAlpha() {
    return gfx().state.alpha;
}

void setBlend(int mode) {
    if (mode >= BLEND_MASK && mode <= BLEND_SHADE) gfx().state.blend = mode;
}

int getBlend() {
    return gfx().state.blend;
}

void setScale(float sx, float sy) {
    gfx().state.scaleX = sx;
    gfx().state.scaleY = sy;
}

void getScale(float& sx, float& sy) {
    sx = gfx().state.scaleX;
    sy = gfx().state.scaleY;
}

void setRotation(float degrees) {
    TDrawState& s = gfx().state;
    s.rotation = degrees;
    // Computed once here rather than for every quad. Whole turns are taken
    // off first: a caption that ends its spin at 720 degrees is then exactly
    // upright, and drawn texel for texel.
    double radians = std::fmod(double(degrees), 360.0) * M_PI / 180.0;
    s.cosA = float(std::cos(radians));
    s.sinA = float(std::sin(radians));
}

float getRotation() {
    return gfx().state.rotation;
}

void resetDrawState() {
    setColour(255, 255, 255);
    setAlpha(1.0f);
    setBlend(BLEND_ALPHA);
    setScale(1.0f, 1.0f);
    setRotation(0.0f);
}

void drawRect(float x, float y, float w, float h) {
    detail::queueQuad(detail::TQuadSource{gfx().white.get(), 0, 0, 1, 1, true, false}, x, y, 0, 0, w, h);
}

void drawLine(float x1, float y1, float x2, float y2) {
    const TDrawState& s = gfx().state;
    // A quad one pixel wide through the pixel centres, reaching half a pixel
    // past both ends so that the end pixels are covered.
    float ax = x1 + s.originX + 0.5f, ay = y1 + s.originY + 0.5f;
    float bx = x2 + s.originX + 0.5f, by = y2 + s.originY + 0.5f;
    float dx = bx - ax, dy = by - ay;
    float length = std::sqrt(dx * dx + dy * dy);
    if (length < 1e-4f) {
        dx = 1.0f;
        dy = 0.0f;
    } else {
        dx /= length;
        dy /= length;
    }
    float ex = dx * 0.5f, ey = dy * 0.5f;  // half a pixel along the line
    float nx = -ey, ny = ex;               // half a pixel across it
    const SDL_FPoint corners[4] = {{ax - ex + nx, ay - ey + ny},
                                   {bx + ex + nx, by + ey + ny},
                                   {bx + ex - nx, by + ey - ny},
                                   {ax - ex - nx, ay - ey - ny}};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    _pushQuad(gfx().white.get(), true, TSampling::Nearest, corners, uv);
}

// ---- read-back ----

namespace {

// The pixels the virtual screen holds now, without drawing what is queued.
TPixmap _screenPixels(int x, int y, int w, int h) {
    TPixmap pixmap(std::max(0, w), std::max(0, h), 0xFF000000);
    TGraphics& g = gfx();
    SDL_Rect wanted{x, y, pixmap.width, pixmap.height};
    SDL_Rect screen{0, 0, g.targetW, g.targetH};
    SDL_Rect part;
    if (!g_renderer || !SDL_IntersectRect(&wanted, &screen, &part)) return pixmap;
    std::vector<uint32_t> buffer(std::size_t(part.w) * part.h);
    if (SDL_RenderReadPixels(g_renderer, &part, SDL_PIXELFORMAT_ARGB8888, buffer.data(), part.w * 4) != 0) {
        _logSdlError("Couldn't read the screen");
        return pixmap;
    }
    // The screen is opaque whatever alpha the target texture collected.
    for (int row = 0; row < part.h; ++row) {
        for (int col = 0; col < part.w; ++col) {
            pixmap.at(part.x - x + col, part.y - y + row) =
                buffer[std::size_t(row) * part.w + col] | 0xFF000000;
        }
    }
    return pixmap;
}

}  // namespace

TPixmap grabPixmap(int x, int y, int w, int h) {
    if (g_renderer) detail::flushQuads();
    return _screenPixels(x, y, w, h);
}

TImagePtr grabImage(int x, int y, int w, int h) {
    return loadImage(grabPixmap(x, y, w, h), 0);
}

TImagePtr grabLastFrame() {
    const TGraphics& g = gfx();
    if (!g.targetShowsLastFrame) return grabImage(0, 0, g.targetW, g.targetH);
    return loadImage(_screenPixels(0, 0, g.targetW, g.targetH), 0);
}

bool saveScreenshot(std::string_view path) {
    if (!g_renderer) return false;
    const TGraphics& g = gfx();
    return savePixmapPng(grabPixmap(0, 0, g.targetW, g.targetH), path);
}

namespace {

// An SDL stream that appends whatever is written to a string.
SDL_RWops* _stringWriter(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::string*>(self->hidden.unknown.data1);
        out->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

// Encodes the pixels in memory, then writes the file whole through the
// atomic writer: a full disk or a kill leaves the old picture as it was.
template <typename Encode>
bool _savePicture(const TPixmap& pixmap, std::string_view path, Encode encode) {
    if (pixmap.width <= 0 || pixmap.height <= 0) return false;
    SDL_Surface* surface = _surfaceOf(pixmap);
    if (!surface) return false;
    std::string bytes;
    SDL_RWops* stream = _stringWriter(bytes);
    bool encoded = stream && encode(surface, stream) == 0;
    SDL_FreeSurface(surface);
    if (!encoded) {
        _logSdlError("Couldn't encode " + std::string(path));
        return false;
    }
    std::string reason;
    if (saveBytes(path, bytes, &reason)) return true;
    warningLog("Couldn't write " + std::string(path) + ": " + reason);
    return false;
}

}  // namespace

bool savePixmapPng(const TPixmap& pixmap, std::string_view path) {
    return _savePicture(pixmap, path, [](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SavePNG_RW(surface, stream, 1);
    });
}

bool savePixmapJpeg(const TPixmap& pixmap, std::string_view path, int quality) {
    return _savePicture(pixmap, path, [&](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 1, std::clamp(quality, 1, 100));
    });
}

}  // namespace svc
