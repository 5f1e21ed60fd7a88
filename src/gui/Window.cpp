/*
 * Controls draw and update their children at the control's own position added to the offsets they
 * are given, so nested controls add up their positions. TWindow::createFromList builds a window
 * from its parsed entries: it reads POSITION, picks a theme, sets the size and flags, and then
 * calls obliczSkale. obliczSkale turns the theme's frame image sizes and the window size into
 * stretch factors and corner offsets. draw reads those values, so obliczSkale must run again
 * whenever dim or the theme changes.
 */
#include "gui/Window.h"

#include "datafiles/FatalError.h"
#include "datafiles/TextUtils.h"
#include "services/Graphics.h"

TControl::TControl() {
    _class = GUI_CONTROL;
}

void TControl::draw(float ox, float oy) {
    for (const TGuiObjectPtr& child : listaObiektow) {
        // Hidden children (_v false) are skipped here, while updateMe below updates every child
        // whatever its visibility.
        if (child->_v) child->draw(dim.x + ox, dim.y + oy);
    }
}

void TControl::updateMe(float ox, float oy) {
    for (const TGuiObjectPtr& child : listaObiektow) child->update(dim.x + ox, dim.y + oy);
}

TWindow::TWindow() {
    _class = GUI_WINDOW;
}

std::shared_ptr<TWindow> TWindow::createFromList(std::string_view name, const TGuiEntries& entries,
                                                 TGui* gui) {
    // The watch notes any fatal error raised while it lives, so a bad POSITION value ends the
    // build with nullptr instead of a window with wrong dimensions.
    TFatalWatch watch;
    auto window = std::make_shared<TWindow>();
    window->_id = std::string(name);
    // Without a POSITION entry the window stays at the origin with zero size.
    std::vector<int> position{0, 0, 0, 0};
    if (const std::string* value = findEntry(entries, "POSITION"))
        position = readNumbers("POSITION", *value, 4);
    if (watch.raised()) return nullptr;
    const std::string* themeId = findEntry(entries, "THEME");
    // An unknown or missing THEME id falls back to the current theme, so only having no theme at
    // all is fatal.
    window->theme = themeId ? findTheme(*themeId, gui) : nullptr;
    if (!window->theme) window->theme = currentTheme();
    if (!window->theme) {
        fatalError("No theme for window object!");
        return nullptr;
    }
    // dim must be set before obliczSkale, which derives every stretch from dim.w and dim.h.
    window->dim = createDim(position[0], position[1], position[2], position[3]);
    window->_v = entryFlag(entries, "VISIBLE");
    window->_a = entryFlag(entries, "ACTIVE");
    window->obliczSkale();
    return window;
}

void TWindow::obliczSkale() {
    if (!theme) return;
    const TFrameImages& img = theme->oknoImg;
    auto width = [&](int i) { return float(svc::imageWidth(img[i])); };
    auto height = [&](int i) { return float(svc::imageHeight(img[i])); };
    // An image whose size is zero or less gives a stretch of 0 instead of a division by zero.
    auto ratio = [](float length, float size) { return size > 0 ? length / size : 0.0f; };
    float a = width(FRAME_LEFT_UP) + width(FRAME_RIGHT_UP);
    float b = height(FRAME_UP) + height(FRAME_DOWN);
    // Both horizontal edges share the width left between the top corners. For example, 16-pixel
    // corners, an 8-pixel top edge and a 200-wide window give (200 - 32) / 8 = 21.
    skala[0] = ratio(dim.w - a, width(FRAME_UP));
    skala[1] = ratio(dim.h - b, height(FRAME_RIGHT));
    skala[2] = ratio(dim.w - a, width(FRAME_MIDDLE));
    skala[3] = ratio(dim.h - b, height(FRAME_MIDDLE));
    incX = width(FRAME_LEFT_UP);
    incY = height(FRAME_LEFT_UP);
    decX = width(FRAME_RIGHT_UP);
    decY = height(FRAME_RIGHT_UP);
}

void TWindow::draw(float ox, float oy) {
    if (!theme) return;
    const TFrameImages& img = theme->oknoImg;
    // Colour and alpha are set once and apply to all nine pieces.
    svc::setColour(rgb.r, rgb.g, rgb.b);
    svc::setAlpha(_alpha);
    float x = ox + dim.x, y = oy + dim.y, w = dim.w, h = dim.h;
    auto put = [&](int i, float px, float py, float kx, float ky) {
        if (!img[i]) return;
        svc::setScale(kx, ky);
        svc::drawImage(img[i], px, py);
    };
    put(FRAME_LEFT_UP, x, y, 1, 1);
    put(FRAME_RIGHT_UP, x + w, y, 1, 1);
    put(FRAME_RIGHT_DOWN, x + w, y + h, 1, 1);
    put(FRAME_LEFT_DOWN, x, y + h, 1, 1);
    put(FRAME_UP, x + incX, y, skala[0], 1);
    put(FRAME_RIGHT, x + w, y + incY, 1, skala[1]);
    put(FRAME_DOWN, x + incX, y + h, skala[0], 1);
    put(FRAME_LEFT, x, y + incY, 1, skala[1]);
    put(FRAME_MIDDLE, x + incX, y + incY, skala[2], skala[3]);
    // Scale is reset so the children drawn next, and anything drawn later, are not stretched.
    svc::setScale(1, 1);
    // Children are drawn after the frame, so they appear on top of it.
    TControl::draw(ox, oy);
}
