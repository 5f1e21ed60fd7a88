#pragma once
// Controls hold child objects that move with them; a window is a control
// drawn as a themed frame of nine images around a stretched middle.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gui/GuiObject.h"
#include "gui/GuiParse.h"
#include "gui/Theme.h"

class TGui;

class TControl : public TGuiObject {
public:
    TControl();
    void dodajObiekt(const TGuiObjectPtr& obj) { listaObiektow.push_back(obj); }
    // Children are drawn and updated at the control's position plus the offsets.
    void draw(float ox, float oy) override;
    void updateMe(float ox, float oy) override;

    std::vector<TGuiObjectPtr> listaObiektow;
    TThemePtr theme;
};

class TWindow : public TControl {
public:
    TWindow();
    // Builds the window from its declaration; nullptr after a fatal error.
    static std::shared_ptr<TWindow> createFromList(std::string_view name, const TGuiEntries& entries,
                                                   TGui* gui);

    // Recomputes the stretch of edges and middle; call after a size change.
    void obliczSkale();
    void draw(float ox, float oy) override;

    std::string title;             // not drawn
    std::array<float, 4> skala{};  // top/bottom x, left/right y, middle x and y
    float incX = 0, incY = 0;      // size of the top-left corner
    float decX = 0, decY = 0;      // size of the top-right corner
};
