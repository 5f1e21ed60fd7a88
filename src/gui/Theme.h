#pragma once
// Themes: the images and colours from which windows and menu bars of any
// size are drawn, described in a grouped data file. Themes are loaded once
// and shared by every GUI; the theme loaded last is the current one.
// Ownership: shared (TThemePtr); the process-wide list keeps every theme.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/Image.h"
#include "services/Records.h"

class TGui;

// Order of the nine images of a window (`oknoImg`) and of a menu box (`rect`).
enum TFrameImage {
    FRAME_LEFT_UP = 0,
    FRAME_UP,
    FRAME_RIGHT_UP,
    FRAME_RIGHT,
    FRAME_RIGHT_DOWN,
    FRAME_DOWN,
    FRAME_LEFT_DOWN,
    FRAME_LEFT,
    FRAME_MIDDLE,
};

// Order of the menu bar's images (`bar`).
enum TBarImage { BAR_LEFT = 0, BAR_MIDDLE, BAR_RIGHT };

using TFrameImages = std::array<svc::TImagePtr, 9>;

class TTheme {
public:
    // Reads the theme file; image paths are relative to its folder. False
    // when the file does not exist.
    bool loadTheme(std::string_view path);

    std::string id;
    TFrameImages oknoImg;
    std::array<svc::TImagePtr, 6> suwak;  // slider images: never loaded by the game
    std::array<std::string, 2> suwakUrl;
    std::array<svc::TImagePtr, 2> _suwakImg;
    std::array<svc::TImagePtr, 3> bar;
    TFrameImages rect;
    int barHeight = 0;
    TRGB backRGB, textRGB, outLineRGB;
    std::string remPath;
};

using TThemePtr = std::shared_ptr<TTheme>;

std::vector<TThemePtr>& themeList();
TThemePtr& currentTheme();
// Forgets every theme, for tests.
void resetThemes();

// Loads a theme with the id name (upper case), adds it to the GUI's list
// (when gui is set) and to the global list, and makes it current. Fatal
// ("Can't find Theme file : '" path "'!") when the file does not exist.
TThemePtr createTheme(std::string_view name, std::string_view path, TGui* gui);

// The first theme with that id (any case): the GUI's list first, then the
// global list; nullptr when none.
TThemePtr findTheme(std::string_view name, const TGui* gui);

// Draws a frame of nine images around a stretched middle. The corner and
// edge images carry the handles that loadTheme gives them, so they are
// placed by the frame's own corner points.
void drawFrame(const TFrameImages& images, float x, float y, float w, float h);
