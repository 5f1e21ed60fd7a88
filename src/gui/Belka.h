#pragma once
// The menu bar: a strip drawn from three theme images that carries
// drop-down menus of items and sub-menus. Clicking an item reports the
// item's id to the GUI like a button click.
// Ownership: the bar owns its menus, a menu its items and sub-menus
// (shared_ptr); `_parent` and `_belka` point back at owners and never own.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gui/GuiObject.h"
#include "gui/GuiParse.h"
#include "gui/Theme.h"
#include "services/ImageFont.h"

class TGui;
class TBelka;

// A menu item; TMenu derives from it for menus and sub-menus.
class TBarTitle {
public:
    virtual ~TBarTitle() = default;

    TBarTitle* _parent = nullptr;
    TBelka* _belka = nullptr;
    int checked = 0;
    std::string title = "NO TITLE";  // items carry two blanks before the caption
    std::string id;
    TDim dim;   // text position (relative to the bar) and size
    TDim rect;  // hit rectangle on the screen
    float _alpha = 0, _dAlpha = 0;
    int _over = 0;
    int _clicked = 0;
    svc::TImageFontPtr _font;
    int _active = 1;
};

class TMenu : public TBarTitle {
public:
    // Lays out the items below or beside the title, and the box around them.
    void getReady();
    void open();
    // Closes the menu and every sub-menu under it.
    void close();
    // The item with that id in this menu or its sub-menus, or nullptr.
    TBarTitle* findItem(std::string_view itemId);

    TDim _comRect;  // the drop-down box, relative to the bar
    float _boxA = 0, _dBoxA = 0;
    float _width = 0;
    int _first = 1;
    std::vector<std::shared_ptr<TBarTitle>> _barTitles;
    int _rozwiniety = 0;
};

class TBelka : public TGuiSelector {
public:
    TBelka();
    // Builds the bar and its menus from the nodes of its declaration;
    // nullptr after a fatal error.
    static std::shared_ptr<TBelka> createFromList(std::string_view name, const std::vector<TGuiNode>& nodes,
                                                  TGui* gui);

    // "menu:item"; fatal for an unknown menu, nullptr for an unknown item.
    TBarTitle* getBarTitle(std::string_view path);
    void __CLICK(std::string_view itemId);
    void __OVER(std::string_view itemId);
    void _clean() override;
    void updateMe(float ox, float oy) override;
    void draw(float ox, float oy) override;
    // Places the top-level titles along the bar and lays out their menus.
    void _poukladajMenu();
    void closeAll();
    // The height of one title line in the bar's font.
    float titleHeight() const;

    float _width = 0;       // not used
    float _widthScale = 0;  // pixels of the stretched middle
    TThemePtr theme;
    std::vector<std::shared_ptr<TMenu>> _menusList;
    svc::TImageFontPtr _font;
    TMenu* _actualMenu = nullptr;
    int _activated = 0;

private:
    void _updateItems(TMenu& menu, float bx, float by, bool& pointerInside);
    void _drawMenu(const TMenu& menu, float bx, float by);
};
