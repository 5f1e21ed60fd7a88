/*
 * Loads window themes from RCM files and draws nine-piece frames. loadTheme reads the window frame
 * images, a nine-piece box, a three-piece bar and three colours, resolving image paths from the
 * theme file's folder. createTheme registers a loaded theme in the GUI's list and in a
 * process-wide list and makes it current; findTheme searches those lists by name. drawFrame draws
 * corners at natural size and stretches the edges and the middle to fill the rectangle.
 */
#include "gui/Theme.h"

#include "datafiles/FatalError.h"
#include "datafiles/RCMFile.h"
#include "datafiles/TextUtils.h"
#include "gui/Gui.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Platform.h"

namespace {

// Key i fills slot i of the array it loads, so this order is the slot order that the FRAME_
// constants index.
const char* const FRAME_KEYS[9] = {"leftUp", "Up",       "rightUp", "right", "rightdown",
                                   "down",   "leftdown", "left",    "srodek"};
const char* const BOX_KEYS[9] = {"LU", "U", "RU", "R", "RD", "D", "LD", "L", "Middle"};
const char* const BAR_KEYS[3] = {"lewo", "srodek", "prawo"};

// Corner and edge images on the right and bottom hang from their right or
// bottom side, so that drawing them at the frame's corner points lines up.
void setFrameHandles(TFrameImages& images) {
    for (int i = 0; i < 9; ++i) {
        const svc::TImagePtr& image = images[i];
        float w = float(svc::imageWidth(image)), h = float(svc::imageHeight(image));
        // A 16x16 right-down image gets its handle at (16, 16), so when drawn at (x + w, y + h)
        // its bottom-right corner lands on the frame's corner.
        switch (i) {
            case FRAME_RIGHT_UP:
            case FRAME_RIGHT:
                svc::setImageHandle(image, w, 0);
                break;
            case FRAME_RIGHT_DOWN:
                svc::setImageHandle(image, w, h);
                break;
            case FRAME_DOWN:
            case FRAME_LEFT_DOWN:
                svc::setImageHandle(image, 0, h);
                break;
            default:
                svc::setImageHandle(image, 0, 0);
        }
    }
}

TRGB readColour(const TRCMFile& file, const std::string& key) {
    return TRGB{file.getInt(key, 0), file.getInt(key, 1), file.getInt(key, 2)};
}

svc::TImagePtr loadIfNamed(const std::string& path) {
    // An empty path leaves the slot null, and drawFrame skips null slots.
    return path.empty() ? nullptr : svc::loadImage(path, svc::IMAGE_DEFAULT_FLAGS);
}

}  // namespace

bool TTheme::loadTheme(std::string_view path) {
    if (svc::fileType(path) != svc::FILE_REGULAR) return false;
    // A path that is not a regular file returns false before anything changes. Otherwise the
    // current folder is saved and the theme's folder entered, so relative image paths in the file
    // resolve beside it; the saved folder is restored at the end.
    remPath = svc::realPath(svc::currentDir());
    TRCMFile file = openRCMFile(path);
    svc::changeDir(svc::extractDir(svc::realPath(path)));
    for (int i = 0; i < 9; ++i) {
        std::string imagePath = file.getString(std::string("TEMAT::OKNO::") + FRAME_KEYS[i]);
        oknoImg[i] = loadIfNamed(imagePath);
        // The top-right corner is the one image a theme must have.
        if (i == FRAME_RIGHT_UP && !oknoImg[i]) svc::messageBox("NO img: " + imagePath, false);
        rect[i] = loadIfNamed(file.getString(std::string("TEMAT::BELKA::") + BOX_KEYS[i]));
    }
    for (int i = 0; i < 3; ++i)
        bar[i] = loadIfNamed(file.getString(std::string("TEMAT::BELKA::") + BAR_KEYS[i]));
    setFrameHandles(oknoImg);
    setFrameHandles(rect);
    barHeight = svc::imageHeight(bar[BAR_MIDDLE]);
    textRGB = readColour(file, "TEMAT::BELKA::textRGB");
    outLineRGB = readColour(file, "TEMAT::BELKA::outLineRGB");
    backRGB = readColour(file, "TEMAT::BELKA::backRGB");
    svc::changeDir(remPath);
    return true;
}

std::vector<TThemePtr>& themeList() {
    // Function-local statics are built on first use, so the lists exist before any theme is
    // created.
    static std::vector<TThemePtr> themes;
    return themes;
}

TThemePtr& currentTheme() {
    static TThemePtr theme;
    return theme;
}

void resetThemes() {
    themeList().clear();
    currentTheme().reset();
}

TThemePtr createTheme(std::string_view name, std::string_view path, TGui* gui) {
    auto theme = std::make_shared<TTheme>();
    if (!theme->loadTheme(path)) {
        fatalError("Can't find Theme file : '" + std::string(path) + "'!");
        // On failure nothing is registered and the current theme stays as it was.
        return nullptr;
    }
    // Ids are stored upper-cased, and lookups go through sameTextNoCase.
    theme->id = upperText(name);
    if (gui) gui->_themes.push_back(theme);
    themeList().push_back(theme);
    currentTheme() = theme;
    return theme;
}

TThemePtr findTheme(std::string_view name, const TGui* gui) {
    if (gui) {
        for (const TThemePtr& theme : gui->_themes) {
            // The GUI's own themes are searched first; within each list, the earliest theme with a
            // matching name wins.
            if (sameTextNoCase(theme->id, name)) return theme;
        }
    }
    for (const TThemePtr& theme : themeList()) {
        if (sameTextNoCase(theme->id, name)) return theme;
    }
    return nullptr;
}

void drawFrame(const TFrameImages& images, float x, float y, float w, float h) {
    auto width = [&](int i) { return float(svc::imageWidth(images[i])); };
    auto height = [&](int i) { return float(svc::imageHeight(images[i])); };
    float incX = width(FRAME_LEFT_UP), incY = height(FRAME_LEFT_UP);
    // For example, w = 200 with 16-pixel corners leaves innerW = 168, so an 8-pixel top edge is
    // stretched by 21.
    float innerW = w - incX - width(FRAME_RIGHT_UP);
    float innerH = h - height(FRAME_UP) - height(FRAME_DOWN);
    // A zero size gives a scale of 0 instead of dividing by zero.
    auto ratio = [](float length, float size) { return size > 0 ? length / size : 0.0f; };
    float sx;
    float sy;
    // The caller's scale is saved here and restored at the end, because put changes the scale for
    // every piece.
    svc::getScale(sx, sy);
    auto put = [&](int i, float px, float py, float kx, float ky) {
        if (!images[i]) return;
        svc::setScale(kx, ky);
        svc::drawImage(images[i], px, py);
    };
    put(FRAME_LEFT_UP, x, y, 1, 1);
    put(FRAME_RIGHT_UP, x + w, y, 1, 1);
    put(FRAME_RIGHT_DOWN, x + w, y + h, 1, 1);
    put(FRAME_LEFT_DOWN, x, y + h, 1, 1);
    put(FRAME_UP, x + incX, y, ratio(innerW, width(FRAME_UP)), 1);
    put(FRAME_RIGHT, x + w, y + incY, 1, ratio(innerH, height(FRAME_RIGHT)));
    put(FRAME_DOWN, x + incX, y + h, ratio(innerW, width(FRAME_UP)), 1);
    put(FRAME_LEFT, x, y + incY, 1, ratio(innerH, height(FRAME_RIGHT)));
    put(FRAME_MIDDLE, x + incX, y + incY, ratio(innerW, width(FRAME_MIDDLE)),
        ratio(innerH, height(FRAME_MIDDLE)));
    svc::setScale(sx, sy);
}
