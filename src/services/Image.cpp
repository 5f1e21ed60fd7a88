// Images: decoding (SDL2_image), cells on texture pages, drawing as quads and
// pixel access through the CPU copy.
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "Files.h"
#include "Graphics.h"
#include "ImageHeader.h"
#include "ImageImpl.h"
#include "Log.h"

namespace svc {

TImage::Impl::~Impl() {
    if (shared) std::erase(shared->members, this);
}

TImage::TImage(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TImage::~TImage() = default;
int TImage::width() const {
    return impl_->cellW;
}
int TImage::height() const {
    return impl_->cellH;
}
int TImage::frames() const {
    return impl_->frameCount;
}
int TImage::flags() const {
    return impl_->flags;
}

namespace {

constexpr int BORDER = 1;  // repeated edge pixels around every cell on a page

using TPage = TImage::Impl::TPage;

int _effectiveFlags(int flags) {
    return flags == IMAGE_DEFAULT_FLAGS ? IMAGE_MASKED | IMAGE_FILTERED : flags;
}

bool _paletteHasAlpha(const SDL_Surface* surface) {
    const SDL_Palette* palette = surface->format->palette;
    if (!palette) return false;
    return std::any_of(palette->colors, palette->colors + palette->ncolors,
                       [](const SDL_Color& c) { return c.a != 255; });
}

// Decodes a PNG or JPEG file into ARGB pixels. ownAlpha tells whether the
// picture carries transparency of its own (alpha channel or transparent
// colour), which turns the black mask off.
// A picture larger than MOST_IMAGE_SIDE is refused from its header, before
// the decoder allocates it, or (formats without a known header) once decoded.
bool _decodeFile(std::string_view path, TPixmap& pixels, bool& ownAlpha) {
    std::string resolved = resolvePath(path);
    std::optional<std::string> bytes = loadBytes(path);
    if (!bytes) return false;
    auto refuse = [&](const TImageSize& size) {
        warningLog("Picture too large: " + resolved + " (" + std::to_string(size.width) + "x" +
                   std::to_string(size.height) + ")");
        return false;
    };
    std::optional<TImageSize> declared = declaredImageSize(*bytes);
    if (declared && !acceptableImageSize(*declared)) return refuse(*declared);
    SDL_RWops* file = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    if (!file) return false;
    SDL_Surface* decoded = IMG_Load_RW(file, 1);
    if (!decoded) {
        warningLog("Couldn't decode " + resolved + ": " + IMG_GetError());
        return false;
    }
    if (!acceptableImageSize({decoded->w, decoded->h})) {
        SDL_FreeSurface(decoded);
        return refuse({decoded->w, decoded->h});
    }
    ownAlpha = decoded->format->Amask != 0 || SDL_HasColorKey(decoded) || _paletteHasAlpha(decoded);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!argb) return false;
    pixels = TPixmap(argb->w, argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + argb->w, pixels.pixels.begin() + std::ptrdiff_t(y) * argb->w);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

// Pure black becomes transparent.
void _maskBlack(TPixmap& pixels) {
    for (uint32_t& p : pixels.pixels) {
        if ((p & 0x00FFFFFF) == 0) p = 0;
    }
}

bool _allOpaque(const std::vector<TPixmap>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const TPixmap& cell) {
        return std::all_of(cell.pixels.begin(), cell.pixels.end(),
                           [](uint32_t p) { return (p >> 24) == 255; });
    });
}

void _thresholdAlpha(std::vector<uint32_t>& pixels) {
    for (uint32_t& p : pixels) p = (p >> 24) < 128 ? (p & 0x00FFFFFF) : (p | 0xFF000000);
}

// Writes a cell with its border into a page buffer at (x, y) (the border's
// top-left corner).
void _writeBordered(std::vector<uint32_t>& buffer, int bufferW, int x, int y, const TPixmap& cell) {
    for (int row = -BORDER; row < cell.height + BORDER; ++row) {
        int sourceRow = std::clamp(row, 0, cell.height - 1);
        uint32_t* out = &buffer[std::size_t(y + row + BORDER) * bufferW + x];
        for (int col = -BORDER; col < cell.width + BORDER; ++col) {
            out[col + BORDER] = cell.at(std::clamp(col, 0, cell.width - 1), sourceRow);
        }
    }
}

int _paddedW(const TImage::Impl& impl) {
    return impl.cellW + 2 * BORDER;
}
int _paddedH(const TImage::Impl& impl) {
    return impl.cellH + 2 * BORDER;
}
int _pageW(const TImage::Impl& impl, const TPage& page) {
    return page.cols * _paddedW(impl);
}
int _pageH(const TImage::Impl& impl, const TPage& page) {
    return page.rows * _paddedH(impl);
}

// The page's pixels, every cell with its border.
std::vector<uint32_t> _pagePixels(const TImage::Impl& impl, const TPage& page) {
    int pw = _paddedW(impl), ph = _paddedH(impl);
    int bufferW = page.cols * pw;
    std::vector<uint32_t> buffer(std::size_t(bufferW) * page.rows * ph, 0);
    for (int i = 0; i < page.cellCount; ++i) {
        _writeBordered(buffer, bufferW, (i % page.cols) * pw, (i / page.cols) * ph,
                       impl.cells[page.firstCell + i]);
    }
    return buffer;
}

bool _makePage(const TImage::Impl& impl, TPage& page) {
    int w = _pageW(impl, page), h = _pageH(impl, page);
    if (!page.texture.create(w, h, impl.linear)) return false;
    std::vector<uint32_t> pixels = _pagePixels(impl, page);
    SDL_Rect all{0, 0, w, h};
    detail::uploadPixels(page.texture.get(), all, pixels.data(), w);
    return true;
}

// Lays the cells out on pages for the current renderer, without textures.
// False without a renderer or when a cell is larger than the largest
// texture.
bool _layoutPages(TImage::Impl& impl) {
    impl.pages.clear();
    impl.pagesGeneration = detail::rendererGeneration();
    if (!detail::renderer()) return false;
    int pw = _paddedW(impl), ph = _paddedH(impl);
    int maxCols = detail::maxTextureWidth() / pw, maxRows = detail::maxTextureHeight() / ph;
    if (maxCols < 1 || maxRows < 1) {
        warningLog("Image cell too large for a texture: " + std::to_string(impl.cellW) + "x" +
                   std::to_string(impl.cellH));
        return false;
    }
    impl.cellsPerPage = maxCols * maxRows;
    int total = impl.frameCount;
    for (int first = 0; first < total; first += impl.cellsPerPage) {
        TPage& page = impl.pages.emplace_back();
        page.firstCell = first;
        page.cellCount = std::min(impl.cellsPerPage, total - first);
        // Roughly square pages rather than one long strip.
        page.cols = std::min(maxCols, int(std::ceil(std::sqrt(double(page.cellCount)))));
        page.rows = (page.cellCount + page.cols - 1) / page.cols;
        if (page.rows > maxRows) {
            page.cols = maxCols;
            page.rows = (page.cellCount + page.cols - 1) / page.cols;
        }
    }
    return true;
}

// The shared texture's pixels: every member's page at its place.
std::vector<uint32_t> _sharedPixels(TSharedTexture& shared) {
    std::vector<uint32_t> buffer(std::size_t(shared.width) * shared.height, 0);
    for (TImage::Impl* member : shared.members) {
        ensureCells(*member);
        if (member->pagesGeneration != detail::rendererGeneration()) _layoutPages(*member);
        if (member->pages.size() != 1) continue;
        const TPage& page = member->pages[0];
        int w = std::min(_pageW(*member, page), shared.width - member->sharedX);
        int h = std::min(_pageH(*member, page), shared.height - member->sharedY);
        std::vector<uint32_t> pixels = _pagePixels(*member, page);
        for (int row = 0; row < h; ++row) {
            auto from = pixels.begin() + std::ptrdiff_t(row) * _pageW(*member, page);
            std::copy(
                from, from + w,
                buffer.begin() + std::ptrdiff_t(member->sharedY + row) * shared.width + member->sharedX);
        }
    }
    return buffer;
}

// Makes the shared texture, once per renderer generation.
bool _ensureShared(TSharedTexture& shared) {
    unsigned generation = detail::rendererGeneration();
    if (shared.generation == generation) return shared.texture.get() != nullptr;
    shared.generation = generation;
    shared.masked.reset();
    bool linear = std::any_of(shared.members.begin(), shared.members.end(),
                              [](const TImage::Impl* member) { return member->linear; });
    if (!shared.texture.create(shared.width, shared.height, linear)) {
        warningLog("Couldn't make a shared texture");
        return false;
    }
    std::vector<uint32_t> pixels = _sharedPixels(shared);
    detail::uploadPixels(shared.texture.get(), SDL_Rect{0, 0, shared.width, shared.height}, pixels.data(),
                         shared.width);
    return true;
}

// Lays the cells out once per renderer generation and makes the textures
// (the image's own, or the one it shares) that are not made yet.
bool _ensurePages(TImage::Impl& impl) {
    ensureCells(impl);
    if (impl.pagesGeneration != detail::rendererGeneration()) {
        if (!_layoutPages(impl)) return false;
        if (impl.shared && impl.pages.size() != 1) {  // a smaller texture limit: no longer one page
            std::erase(impl.shared->members, &impl);
            impl.shared.reset();
        }
    }
    if (impl.shared) return _ensureShared(*impl.shared);
    for (TPage& page : impl.pages) {
        if (!page.texture.get() && !_makePage(impl, page)) {
            impl.pages.clear();
            return false;
        }
    }
    return !impl.pages.empty();
}

// The alpha-thresholded copy of a texture's pixels that blend 1 draws, made
// the first time it is needed.
template <typename MakePixels>
SDL_Texture* _maskedCopy(detail::TTexture& masked, int w, int h, bool linear, MakePixels makePixels) {
    if (!masked.get()) {
        if (!masked.create(w, h, linear)) return nullptr;
        std::vector<uint32_t> pixels = makePixels();
        _thresholdAlpha(pixels);
        detail::uploadPixels(masked.get(), SDL_Rect{0, 0, w, h}, pixels.data(), w);
    }
    return masked.get();
}

// The texture for the current blend mode.
SDL_Texture* _pageTexture(const TImage::Impl& impl, TPage& page) {
    if (impl.shared) {
        TSharedTexture& shared = *impl.shared;
        if (!detail::maskedBlend()) return shared.texture.get();
        return _maskedCopy(shared.masked, shared.width, shared.height, impl.linear,
                           [&] { return _sharedPixels(shared); });
    }
    if (!detail::maskedBlend()) return page.texture.get();
    return _maskedCopy(page.masked, _pageW(impl, page), _pageH(impl, page), impl.linear,
                       [&] { return _pagePixels(impl, page); });
}

// Texture and texture coordinates of the part (sx, sy, sw, sh) of a cell.
bool _source(const TImagePtr& image, int frame, float sx, float sy, float sw, float sh,
             detail::TQuadSource& source) {
    if (!image || frame < 0 || frame >= image->frames()) return false;
    TImage::Impl& impl = image->impl();
    if (!_ensurePages(impl)) return false;
    TPage& page = impl.pages[frame / impl.cellsPerPage];
    int index = frame - page.firstCell;
    float texW = float(impl.shared ? impl.shared->width : _pageW(impl, page));
    float texH = float(impl.shared ? impl.shared->height : _pageH(impl, page));
    float cellX = float((index % page.cols) * _paddedW(impl) + BORDER + (impl.shared ? impl.sharedX : 0));
    float cellY = float((index / page.cols) * _paddedH(impl) + BORDER + (impl.shared ? impl.sharedY : 0));
    source.texture = _pageTexture(impl, page);
    source.opaque = impl.opaque;
    source.smooth = impl.linear;
    source.u0 = (cellX + sx) / texW;
    source.v0 = (cellY + sy) / texH;
    source.u1 = (cellX + sx + sw) / texW;
    source.v1 = (cellY + sy + sh) / texH;
    return source.texture != nullptr;
}

TImagePtr _makeImage(std::vector<TPixmap> cells, int cellW, int cellH, int flags) {
    if (cells.empty() || cellW <= 0 || cellH <= 0) return nullptr;
    auto impl = std::make_unique<TImage::Impl>();
    impl->cellW = cellW;
    impl->cellH = cellH;
    impl->flags = flags;
    int effective = _effectiveFlags(flags);
    impl->linear = (effective & (IMAGE_FILTERED | IMAGE_MIPMAPPED)) != 0;
    impl->cells = std::move(cells);
    impl->frameCount = int(impl->cells.size());
    impl->opaque = _allOpaque(impl->cells);
    // The textures are made at the first draw: the software renderer keeps
    // them in main memory, and many images wait long for their screen.
    return std::make_shared<TImage>(std::move(impl));
}

bool _loadPicture(std::string_view path, int flags, TPixmap& pixels) {
    bool ownAlpha = false;
    if (!_decodeFile(path, pixels, ownAlpha)) return false;
    if ((_effectiveFlags(flags) & IMAGE_MASKED) && !ownAlpha) _maskBlack(pixels);
    return true;
}

TPixmap _cutCell(const TPixmap& picture, int x, int y, int w, int h) {
    TPixmap cell(w, h);
    for (int row = 0; row < h; ++row) {
        auto from = picture.pixels.begin() + std::ptrdiff_t(y + row) * picture.width + x;
        std::copy(from, from + w, cell.pixels.begin() + std::ptrdiff_t(row) * w);
    }
    return cell;
}

}  // namespace

namespace {

// The size a picture file's header declares, when it is one the game
// takes; nullopt sends the file through a decode at once (to be refused
// there, or for formats whose header is not known).
std::optional<TImageSize> _declaredSize(std::string_view path) {
    std::optional<std::string> bytes = loadBytes(path);
    if (!bytes) return std::nullopt;
    std::optional<TImageSize> size = declaredImageSize(*bytes);
    if (!size || !acceptableImageSize(*size)) return std::nullopt;
    return size;
}

// An image of count cells cut from a picture file, decoded when first needed:
// loading reads only the header, and pictures of screens not yet shown take
// no memory.
TImagePtr _makePendingImage(std::string_view path, const TImageSize& picture, int cellW, int cellH, int first,
                            int count, int cols, int flags) {
    auto impl = std::make_unique<TImage::Impl>();
    impl->cellW = cellW;
    impl->cellH = cellH;
    impl->flags = flags;
    impl->linear = (_effectiveFlags(flags) & (IMAGE_FILTERED | IMAGE_MIPMAPPED)) != 0;
    impl->frameCount = count;
    std::error_code ignored;
    std::string absolute = std::filesystem::absolute(resolvePath(path), ignored).string();
    impl->pending = TImage::Impl::TPending{absolute.empty() ? std::string(path) : absolute,
                                           int(picture.width), int(picture.height), first, cols};
    return std::make_shared<TImage>(std::move(impl));
}

}  // namespace

void ensureCells(TImage::Impl& impl) {
    if (!impl.pending) return;
    TImage::Impl::TPending pending = std::move(*impl.pending);
    impl.pending.reset();
    TPixmap picture;
    bool decoded = _loadPicture(pending.path, impl.flags, picture);
    if (decoded && (picture.width != pending.pictureW || picture.height != pending.pictureH)) {
        warningLog("Couldn't decode " + pending.path + ": its size differs from its header");
        decoded = false;
    }
    impl.cells.clear();
    if (decoded && impl.frameCount == 1 && picture.width == impl.cellW && picture.height == impl.cellH) {
        impl.cells.push_back(std::move(picture));
    } else {
        for (int i = 0; i < impl.frameCount; ++i) {
            int index = pending.first + i;
            impl.cells.push_back(decoded
                                     ? _cutCell(picture, (index % pending.cols) * impl.cellW,
                                                (index / pending.cols) * impl.cellH, impl.cellW, impl.cellH)
                                     : TPixmap(impl.cellW, impl.cellH));
        }
    }
    impl.opaque = _allOpaque(impl.cells);
}

TImagePtr loadImage(std::string_view path, int flags) {
    if (std::optional<TImageSize> size = _declaredSize(path)) {
        int w = int(size->width), h = int(size->height);
        return _makePendingImage(path, *size, w, h, 0, 1, 1, flags);
    }
    TPixmap pixels;
    if (!_loadPicture(path, flags, pixels)) return nullptr;
    int w = pixels.width, h = pixels.height;
    std::vector<TPixmap> cells;
    cells.push_back(std::move(pixels));
    return _makeImage(std::move(cells), w, h, flags);
}

TImagePtr loadImage(const TPixmap& pixmap, int flags) {
    // A pixmap has its own alpha, so the black mask does not apply.
    return _makeImage({pixmap}, pixmap.width, pixmap.height, flags);
}

TImagePtr loadAnimImage(std::string_view path, int cellW, int cellH, int first, int count, int flags) {
    if (cellW <= 0 || cellH <= 0 || first < 0) return nullptr;
    // Strips hold a few dozen cells; a damaged description must not ask for millions.
    constexpr int MOST_CELLS = 4096;
    auto lastCell = [&](long long pictureW, long long pictureH) {
        long long cols = pictureW / cellW, rows = pictureH / cellH;
        long long wanted = count > 0 ? (long long)first + count : cols * rows;
        return int(std::min({cols * rows, wanted, (long long)first + MOST_CELLS}));
    };
    if (std::optional<TImageSize> size = _declaredSize(path)) {
        int last = lastCell(size->width, size->height);
        if (last <= first) return nullptr;
        return _makePendingImage(path, *size, cellW, cellH, first, last - first, int(size->width / cellW),
                                 flags);
    }
    TPixmap picture;
    if (!_loadPicture(path, flags, picture)) return nullptr;
    int cols = picture.width / cellW;
    int last = lastCell(picture.width, picture.height);
    std::vector<TPixmap> cells;
    for (int i = first; i < last; ++i) {
        cells.push_back(_cutCell(picture, (i % cols) * cellW, (i / cols) * cellH, cellW, cellH));
    }
    return _makeImage(std::move(cells), cellW, cellH, flags);
}

int imageWidth(const TImagePtr& image) {
    return image ? image->width() : 0;
}
int imageHeight(const TImagePtr& image) {
    return image ? image->height() : 0;
}

void setImageHandle(const TImagePtr& image, float hx, float hy) {
    if (!image) return;
    image->handleX = hx;
    image->handleY = hy;
}

void midHandleImage(const TImagePtr& image) {
    if (image) setImageHandle(image, image->width() / 2.0f, image->height() / 2.0f);
}

void drawImage(const TImagePtr& image, float x, float y, int frame) {
    detail::TQuadSource source;
    if (!_source(image, frame, 0, 0, float(image ? image->width() : 0), float(image ? image->height() : 0),
                 source))
        return;
    float hx = image->handleX, hy = image->handleY;
    detail::queueQuad(source, x, y, -hx, -hy, image->width() - hx, image->height() - hy);
}

void drawImageBorder(const TImagePtr& image, float x, float y, int inset, int frame) {
    if (!image) return;
    int w = image->width(), h = image->height();
    if (inset <= 0 || 2 * inset >= w || 2 * inset >= h) {
        drawImage(image, x, y, frame);
        return;
    }
    // Neighbouring parts get the same local corners, so their edges meet
    // without a gap or a pixel drawn twice.
    const float xs[4] = {0, float(inset), float(w - inset), float(w)};
    const float ys[4] = {0, float(inset), float(h - inset), float(h)};
    float hx = image->handleX, hy = image->handleY;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1) continue;
            detail::TQuadSource source;
            if (!_source(image, frame, xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row],
                         source))
                return;
            detail::queueQuad(source, x, y, xs[col] - hx, ys[row] - hy, xs[col + 1] - hx, ys[row + 1] - hy);
        }
    }
}

// Bands of rows a cover is cut into: more cut closer round a shape but
// cost a quad each.
constexpr int COVER_BANDS = 6;
// Bands are drawn for a cell of at least this many screen pixels whose
// bands hold at most this share of it.
constexpr float COVER_LEAST_SCREEN_AREA = 2500;
constexpr float COVER_MOST_SHARE = 0.7f;

std::vector<TImage::Impl::TBand> _coverOf(const TPixmap& cell) {
    std::vector<TImage::Impl::TBand> bands;
    for (int band = 0; band < COVER_BANDS; ++band) {
        int y0 = cell.height * band / COVER_BANDS, y1 = cell.height * (band + 1) / COVER_BANDS;
        if (y1 <= y0) continue;
        // A row next to the band counts too: smooth sampling reaches it.
        int left = cell.width, right = -1;
        for (int y = std::max(0, y0 - 1); y < std::min(cell.height, y1 + 1); ++y) {
            for (int x = 0; x < cell.width; ++x) {
                if ((cell.at(x, y) >> 24) == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (right < 0) continue;
        bands.push_back({std::max(0, left - 1), y0, std::min(cell.width, right + 2), y1});
    }
    return bands;
}

int _opaqueInsetOf(const TPixmap& cell) {
    // Rings of pixels from the middle out: the outermost ring that has only
    // opaque rings inside it.
    int rings = (std::min(cell.width, cell.height) + 1) / 2;
    int inset = rings;
    for (int d = rings - 1; d >= 0; --d) {
        bool ringOpaque = true;
        for (int xx = d; xx < cell.width - d && ringOpaque; ++xx) {
            ringOpaque = (cell.at(xx, d) >> 24) == 0xFF && (cell.at(xx, cell.height - 1 - d) >> 24) == 0xFF;
        }
        for (int yy = d; yy < cell.height - d && ringOpaque; ++yy) {
            ringOpaque = (cell.at(d, yy) >> 24) == 0xFF && (cell.at(cell.width - 1 - d, yy) >> 24) == 0xFF;
        }
        if (!ringOpaque) break;
        inset = d;
    }
    return inset == rings ? -1 : inset;
}

int opaqueInset(const TImagePtr& image, int frame) {
    if (!image || frame < 0 || frame >= image->frames()) return -1;
    TImage::Impl& impl = image->impl();
    ensureCells(impl);
    if (impl.opaqueInsets.size() != impl.cells.size()) impl.opaqueInsets.assign(impl.cells.size(), -2);
    int& inset = impl.opaqueInsets[std::size_t(frame)];
    if (inset == -2) inset = _opaqueInsetOf(impl.cells[std::size_t(frame)]);
    return inset;
}

// Queues the part of the cell between (x0, y0) and (x1, y1), in cell
// pixels, where drawImage would put it.
void _queueCellPart(const TImagePtr& image, int frame, float x, float y, int x0, int y0, int x1, int y1) {
    detail::TQuadSource source;
    if (!_source(image, frame, float(x0), float(y0), float(x1 - x0), float(y1 - y0), source)) return;
    float hx = image->handleX, hy = image->handleY;
    detail::queueQuad(source, x, y, float(x0) - hx, float(y0) - hy, float(x1) - hx, float(y1) - hy);
}

const std::vector<TImage::Impl::TBand>& _coverOfCell(TImage::Impl& impl, std::size_t cell) {
    if (impl.coverKnown.size() != impl.cells.size()) {
        impl.coverKnown.assign(impl.cells.size(), false);
        impl.covers.assign(impl.cells.size(), {});
    }
    if (!impl.coverKnown[cell]) {
        impl.covers[cell] = _coverOf(impl.cells[cell]);
        impl.coverKnown[cell] = true;
    }
    return impl.covers[cell];
}

// The boxes round a cell's texels of alpha at least 1, 2, 4 ... 128, in one
// pass over the cell.
std::array<TImage::Impl::TBand, TImage::Impl::STRONG_LEVELS> _strongBoxesOf(const TPixmap& cell) {
    constexpr int LEVELS = TImage::Impl::STRONG_LEVELS;
    std::array<int, LEVELS> left, top, right, bottom;
    left.fill(cell.width);
    top.fill(cell.height);
    right.fill(-1);
    bottom.fill(-1);
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            int alpha = int(cell.at(x, y) >> 24);
            for (int k = 0; k < LEVELS && alpha >= (1 << k); ++k) {
                left[k] = std::min(left[k], x);
                right[k] = std::max(right[k], x);
                top[k] = std::min(top[k], y);
                bottom[k] = std::max(bottom[k], y);
            }
        }
    }
    std::array<TImage::Impl::TBand, LEVELS> boxes{};
    for (int k = 0; k < LEVELS; ++k) {
        if (right[k] < 0) continue;  // none that strong: an empty box
        boxes[k] = {std::max(0, left[k] - 1), std::max(0, top[k] - 1), std::min(cell.width, right[k] + 2),
                    std::min(cell.height, bottom[k] + 2)};
    }
    return boxes;
}

// The box round the cell's texels of alpha at least the power of two at
// or below leastAlpha.
const TImage::Impl::TBand& _strongBoxOfCell(TImage::Impl& impl, std::size_t cell, int leastAlpha) {
    if (impl.strongBoxes.size() != impl.cells.size()) {
        impl.strongBoxes.assign(impl.cells.size(), {});
        for (std::size_t c = 0; c < impl.cells.size(); ++c)
            impl.strongBoxes[c] = _strongBoxesOf(impl.cells[c]);
    }
    int level = 0;
    while (level + 1 < TImage::Impl::STRONG_LEVELS && (2 << level) <= leastAlpha) ++level;
    return impl.strongBoxes[cell][std::size_t(level)];
}

void drawImageCovered(const TImagePtr& image, float x, float y, int frame, int leastAlpha) {
    if (!image || frame < 0 || frame >= image->frames()) return;
    int blend = getBlend();
    if (blend == BLEND_SOLID || blend == BLEND_SHADE) {
        drawImage(image, x, y, frame);
        return;
    }
    TImage::Impl& impl = image->impl();
    ensureCells(impl);
    if (detail::clearTexelsSkipped()) {
        // Clear texels inside a quad then cost little, and every further
        // quad costs a software rasteriser its set-up: one quad round the
        // texels that can show.
        if (leastAlpha > 255) return;
        const TImage::Impl::TBand& box = _strongBoxOfCell(impl, std::size_t(frame), leastAlpha);
        if (box.x1 > box.x0) _queueCellPart(image, frame, x, y, box.x0, box.y0, box.x1, box.y1);
        return;
    }
    const auto& bands = _coverOfCell(impl, std::size_t(frame));
    if (bands.empty()) return;
    // Each band is a quad of its own, and a software rasteriser pays for
    // every quad: bands only where they spare enough pixels.
    long cellArea = long(image->width()) * image->height(), coverArea = 0;
    for (const TImage::Impl::TBand& band : bands) coverArea += long(band.x1 - band.x0) * (band.y1 - band.y0);
    float sx = 1, sy = 1;
    getScale(sx, sy);
    float screenArea = float(cellArea) * std::fabs(sx * sy);
    if (screenArea < COVER_LEAST_SCREEN_AREA || float(coverArea) > COVER_MOST_SHARE * float(cellArea)) {
        drawImage(image, x, y, frame);
        return;
    }
    for (const TImage::Impl::TBand& band : bands) {
        _queueCellPart(image, frame, x, y, band.x0, band.y0, band.x1, band.y1);
    }
}

void drawImageRect(const TImagePtr& image, float x, float y, float w, float h, int frame) {
    detail::TQuadSource source;
    if (!_source(image, frame, 0, 0, float(image ? image->width() : 0), float(image ? image->height() : 0),
                 source))
        return;
    // The handle stretches with the cell.
    float hx = image->handleX * w / image->width(), hy = image->handleY * h / image->height();
    detail::queueQuad(source, x, y, -hx, -hy, w - hx, h - hy);
}

void drawSubImageRect(const TImagePtr& image, float x, float y, float w, float h, float sx, float sy,
                      float sw, float sh, float hx, float hy, int frame) {
    if (!image || sw <= 0 || sh <= 0) return;
    // The handle is in source pixels; the part is clipped to the cell and
    // the destination shrinks with it.
    float kx = w / sw, ky = h / sh;
    float cx0 = std::max(sx, 0.0f), cy0 = std::max(sy, 0.0f);
    float cx1 = std::min(sx + sw, float(image->width())), cy1 = std::min(sy + sh, float(image->height()));
    if (cx1 <= cx0 || cy1 <= cy0) return;
    detail::TQuadSource source;
    if (!_source(image, frame, cx0, cy0, cx1 - cx0, cy1 - cy0, source)) return;
    detail::queueQuad(source, x, y, (cx0 - sx - hx) * kx, (cy0 - sy - hy) * ky, (cx1 - sx - hx) * kx,
                      (cy1 - sy - hy) * ky);
}

TPixmap* lockImage(const TImagePtr& image, int frame) {
    if (!image || frame < 0 || frame >= image->frames()) return nullptr;
    ensureCells(image->impl());
    return &image->impl().cells[frame];
}

void unlockImage(const TImagePtr& image, int frame) {
    if (!image || frame < 0 || frame >= image->frames()) return;
    TImage::Impl& impl = image->impl();
    ensureCells(impl);
    impl.opaque = _allOpaque(impl.cells);
    impl.opaqueInsets.clear();
    impl.coverKnown.clear();
    impl.strongBoxes.clear();
    if (impl.pagesGeneration != detail::rendererGeneration() || impl.pages.empty()) return;
    TPage& page = impl.pages[frame / impl.cellsPerPage];
    if (!impl.shared && !page.texture.get()) return;  // made from the cells when drawn
    int index = frame - page.firstCell;
    int pw = _paddedW(impl), ph = _paddedH(impl);
    std::vector<uint32_t> bordered(std::size_t(pw) * ph);
    _writeBordered(bordered, pw, 0, 0, impl.cells[frame]);
    SDL_Rect region{(index % page.cols) * pw, (index / page.cols) * ph, pw, ph};
    if (impl.shared) {
        TSharedTexture& shared = *impl.shared;
        if (shared.generation != detail::rendererGeneration()) return;  // made from the cells when drawn
        region.x += impl.sharedX;
        region.y += impl.sharedY;
        detail::uploadPixels(shared.texture.get(), region, bordered.data(), pw);
        shared.masked.reset();  // made again from the new pixels when needed
        return;
    }
    detail::uploadPixels(page.texture.get(), region, bordered.data(), pw);
    page.masked.reset();  // made again from the new pixels when needed
}

namespace {

constexpr int SHARED_TEXTURE_LIMIT = 2048;  // a side every OpenGL offers

// Rows of pages, tallest first, left to right; sets each placed member's
// corner and returns the members that fit.
std::vector<TImage::Impl*> _shelfPack(std::vector<TImage::Impl*> members, int limitW, int limitH, int& width,
                                      int& height) {
    std::stable_sort(members.begin(), members.end(), [](const TImage::Impl* a, const TImage::Impl* b) {
        return _pageH(*a, a->pages[0]) > _pageH(*b, b->pages[0]);
    });
    std::vector<TImage::Impl*> placed;
    int x = 0, y = 0, shelfH = 0;
    width = height = 0;
    for (TImage::Impl* member : members) {
        int w = _pageW(*member, member->pages[0]), h = _pageH(*member, member->pages[0]);
        if (w > limitW) continue;
        if (x + w > limitW) {
            y += shelfH;
            x = shelfH = 0;
        }
        if (y + h > limitH) continue;
        member->sharedX = x;
        member->sharedY = y;
        x += w;
        shelfH = std::max(shelfH, h);
        width = std::max(width, x);
        height = std::max(height, y + h);
        placed.push_back(member);
    }
    return placed;
}

}  // namespace

int shareTexture(const std::vector<TImagePtr>& images) {
    if (!detail::renderer()) return 0;
    std::vector<TImage::Impl*> candidates;
    for (const TImagePtr& image : images) {
        if (!image) continue;
        TImage::Impl& impl = image->impl();
        if (std::find(candidates.begin(), candidates.end(), &impl) != candidates.end()) continue;
        // Laid out only: the members' own textures would be thrown away.
        if (impl.pagesGeneration != detail::rendererGeneration() && !_layoutPages(impl)) continue;
        if (impl.pages.size() != 1) continue;
        candidates.push_back(&impl);
    }
    int width = 0, height = 0;
    std::vector<TImage::Impl*> placed =
        _shelfPack(candidates, std::min(SHARED_TEXTURE_LIMIT, detail::maxTextureWidth()),
                   std::min(SHARED_TEXTURE_LIMIT, detail::maxTextureHeight()), width, height);
    if (placed.size() < 2) return 0;
    auto shared = std::make_shared<TSharedTexture>();
    shared->width = width;
    shared->height = height;
    for (TImage::Impl* member : placed) {
        if (member->shared) std::erase(member->shared->members, member);
        member->shared = shared;
        member->pages[0].texture.reset();
        member->pages[0].masked.reset();
        shared->members.push_back(member);
    }
    // Made, with its members decoded, at the first draw of any of them.
    return int(placed.size());
}

}  // namespace svc
