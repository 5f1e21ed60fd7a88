/*
 * Builds a menu bar from its declaration and runs it each frame. createFromList reads the bar's
 * position, width, font and theme, turns each nested declaration into a TMenu through the
 * recursive buildMenu, and then _poukladajMenu places the titles and has each menu lay out its
 * box. updateMe handles the pointer over titles and open boxes, takes the mouse press it acts on,
 * reports an item's id through __CLICK and __OVER, and eases every box and item toward its target
 * opacity. draw paints the bar, the titles and the boxes, using hit rectangles that updateMe
 * computed.
 */
#include "gui/Belka.h"

#include <algorithm>

#include "datafiles/FatalError.h"
#include "datafiles/TextUtils.h"
#include "gui/GuiFont.h"
#include "gui/Mouse.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"

namespace {

constexpr float BOX_FADE = 0.06f;  // box and item opacity per 60 Hz frame
constexpr float TITLE_GAP = 24;    // between titles on the bar
constexpr float BOX_INSET = 5;     // the box images sit this far inside the box

// The font is selected only for the scope object's lifetime, so the measurement uses the given
// font rather than whichever one is current.
float textW(const svc::TImageFontPtr& font, std::string_view text) {
    TGuiFontScope scope(font);
    return float(svc::textWidth(text));
}

float lineH(const svc::TImageFontPtr& font) {
    TGuiFontScope scope(font);
    return float(svc::textHeight("A"));
}

bool inside(const TDim& r, float x, float y) {
    return r.x1 <= x && x <= r.x2 && r.y1 <= y && y <= r.y2;
}

TDim screenRect(float x, float y, float w, float h) {
    TDim r;
    r.x = x;
    r.y = y;
    r.w = w;
    r.h = h;
    r.update();
    return r;
}

// The caption shown for an item: a checked item trades its two leading
// blanks for the check mark.
std::string shownTitle(const TBarTitle& item) {
    // Example: a checked "  Grid" shows as "*Grid", and a checked "Grid" without the blanks also
    // shows as "*Grid"; unchecked titles are returned unchanged.
    if (!item.checked) return item.title;
    std::string_view caption = item.title;
    if (caption.rfind("  ", 0) == 0) caption.remove_prefix(2);
    std::string shown = "*";
    shown += caption;
    return shown;
}

// A menu from a nested declaration. Fonts of a top-level menu come from the
// GUI, those of sub-menus from the global font list.
std::shared_ptr<TMenu> buildMenu(const TSmallObject& declaration, TGui* gui, TBelka& bar, TBarTitle* parent,
                                 bool first) {
    // A fatal error while reading an entry makes this level return nullptr, and every caller
    // returns nullptr for a failed sub-menu, so one bad entry discards the whole top-level menu.
    TFatalWatch watch;
    auto menu = std::make_shared<TMenu>();
    menu->id = declaration._name;
    menu->_first = first ? 1 : 0;
    menu->_belka = &bar;
    menu->_parent = parent;
    menu->_font = bar._font;
    TGui* fontGui = first ? gui : nullptr;
    for (const TGuiNode& node : declaration._tokeny) {
        if (node.nested) {
            std::shared_ptr<TMenu> sub = buildMenu(*node.nested, gui, bar, menu.get(), false);
            if (!sub) return nullptr;
            menu->_barTitles.push_back(sub);
            continue;
        }
        std::string key = upperText(node.entry._typ);
        if (key == "TITLE") {
            menu->title = stripQuotes(node.entry._value);
        } else if (key == "FONT") {
            guiFontById(node.entry._value, fontGui);
        } else if (key == "COMMAND") {
            // The value reads id|caption|font: "save|Save|big" gives id "save", title "  Save" and
            // the font with id "big"; missing parts leave an empty id, an empty caption or the
            // bar's font.
            std::vector<std::string> parts = splitTokens(node.entry._value, "|");
            auto item = std::make_shared<TBarTitle>();
            item->id = parts.empty() ? "" : parts[0];
            item->title = "  " + (parts.size() > 1 ? parts[1] : std::string());
            item->_font = parts.size() > 2 ? guiFontById(parts[2], fontGui) : bar._font;
            item->_parent = menu.get();
            item->_belka = &bar;
            menu->_barTitles.push_back(item);
        }
        if (watch.raised()) return nullptr;
    }
    // A sub-menu is a row of its parent's box, so it reads like an item.
    if (!first) menu->title = "  " + menu->title;
    return menu;
}

}  // namespace

// Rows are one line plus a pixel high. The box is as wide as the widest caption plus a check mark
// plus 40, and as tall as the rows plus one line, which leaves half a line above and below them.
// Example: th 16 with three items gives rows of 17 and a box 67 high, with rows at boxY+8, +25 and
// +42.
void TMenu::getReady() {
    float th = lineH(_belka ? _belka->_font : _font);
    float rowH = th + 1;
    float widest = 0;
    for (const auto& item : _barTitles) widest = std::max(widest, textW(item->_font, item->title));
    _width = widest + textW(_font, "*") + 40;
    float boxX = _first ? dim.x - BOX_INSET : dim.x + dim.w + 12;
    float boxY = _first ? dim.y + 1.5f * th : dim.y - 0.5f * th;
    _comRect = screenRect(boxX, boxY, _width, float(_barTitles.size()) * rowH + th);
    float y = boxY + 0.5f * th;
    for (const auto& item : _barTitles) {
        item->dim.x = boxX + 10;
        item->dim.y = y;
        item->dim.w = _width - 20;
        item->dim.h = rowH;
        y += rowH;
        if (auto* sub = dynamic_cast<TMenu*>(item.get())) {
            // The sub-menu's width must be set before its getReady, which places its box at dim.x
            // + dim.w + 12, that is at boxX + _width - 10, ten pixels inside this box's right
            // edge.
            sub->dim.w = _width - 20 - 12;
            sub->getReady();
        }
    }
}

void TMenu::open() {
    _rozwiniety = 1;
    _dBoxA = 1;
}

void TMenu::close() {
    _rozwiniety = 0;
    _dBoxA = 0;
    for (const auto& item : _barTitles) {
        if (auto* sub = dynamic_cast<TMenu*>(item.get())) sub->close();
    }
}

// Depth first, in row order and ignoring case: a sub-menu is searched before the rows after it,
// and a sub-menu's own id can match too.
TBarTitle* TMenu::findItem(std::string_view itemId) {
    for (const auto& item : _barTitles) {
        if (sameTextNoCase(item->id, itemId)) return item.get();
        if (auto* sub = dynamic_cast<TMenu*>(item.get())) {
            if (TBarTitle* found = sub->findItem(itemId)) return found;
        }
    }
    return nullptr;
}

TBelka::TBelka() {
    _class = GUI_BAR;
}

std::shared_ptr<TBelka> TBelka::createFromList(std::string_view name, const std::vector<TGuiNode>& nodes,
                                               TGui* gui) {
    TFatalWatch watch;
    auto bar = std::make_shared<TBelka>();
    bar->_id = std::string(name);
    TGuiEntries entries = entriesOf(nodes);
    int x = 0, y = 0, width = 0;
    for (const TSimpleEntry& entry : entries) {
        std::string key = upperText(entry._typ);
        if (key == "POSITION") {
            std::vector<int> n = readNumbers(key, entry._value, 2);
            x = n[0];
            y = n[1];
        } else if (key == "WIDTH") {
            width = readNumbers(key, entry._value, 1)[0];
        } else if (key == "FONT") {
            bar->_font = guiFontById(entry._value, gui);
        }
        if (watch.raised()) return nullptr;
    }
    // An explicit TEMAT theme is looked up first; an unknown or absent one falls back to the
    // current theme, and the bar is rejected only when neither exists.
    const std::string* themeId = findEntry(entries, "TEMAT");
    bar->theme = themeId ? findTheme(*themeId, gui) : nullptr;
    if (!bar->theme) bar->theme = currentTheme();
    if (!bar->theme) {
        fatalError("No theme asigned for bar object!");
        return nullptr;
    }
    bar->dim = createDim(x, y, width, bar->theme->barHeight);
    // The stretched middle fills the width left between the two end images, so a 400 wide bar with
    // 20 pixel ends gets 360.
    bar->_widthScale = float(width - svc::imageWidth(bar->theme->bar[BAR_LEFT]) -
                             svc::imageWidth(bar->theme->bar[BAR_RIGHT]));
    for (const TGuiNode& node : nodes) {
        if (!node.nested) continue;
        std::shared_ptr<TMenu> menu = buildMenu(*node.nested, gui, *bar, nullptr, true);
        if (!menu) return nullptr;
        bar->_menusList.push_back(menu);
    }
    bar->_poukladajMenu();
    return bar;
}

float TBelka::titleHeight() const {
    return lineH(_font);
}

void TBelka::_poukladajMenu() {
    float th = titleHeight();
    // Example: a 20 pixel left end puts the first title at 28, and a 50 wide title moves the next
    // one to 28 + 50 + 24 = 102. Titles are centred vertically, or placed at 0 when the font is
    // taller than the bar.
    float x = theme ? float(svc::imageWidth(theme->bar[BAR_LEFT])) + 8 : 8;
    float y = std::max(0.0f, (dim.h - th) / 2);
    for (const auto& menu : _menusList) {
        menu->dim.x = x;
        menu->dim.y = y;
        menu->dim.w = textW(_font, menu->title);
        menu->dim.h = th;
        x += menu->dim.w + TITLE_GAP;
        menu->getReady();
    }
}

TBarTitle* TBelka::getBarTitle(std::string_view path) {
    std::vector<std::string> parts = splitTokens(path, ":");
    std::string menuId = parts.empty() ? "" : parts[0];
    std::string itemId = parts.size() > 1 ? parts[1] : "";
    for (const auto& menu : _menusList) {
        if (sameTextNoCase(menu->id, menuId)) return menu->findItem(itemId);
    }
    fatalError("Nie znaleziono " + menuId + " w belce :" + _id);
    return nullptr;
}

void TBelka::closeAll() {
    for (const auto& menu : _menusList) menu->close();
    _actualMenu = nullptr;
}

void TBelka::__CLICK(std::string_view itemId) {
    closeAll();
    _clickedOp = std::string(itemId);
    _overOp = std::string(itemId);
}

void TBelka::__OVER(std::string_view itemId) {
    _overOp = std::string(itemId);
}

// This runs at the start of every updateMe, so a click or hover id is reported for one frame only.
void TBelka::_clean() {
    _clickedOp.clear();
    _overOp.clear();
}

void TBelka::_updateItems(TMenu& menu, float bx, float by, bool& pointerInside) {
    TMouse& p = mouse();
    float mx = float(p.x), my = float(p.y);
    // Box and item rectangles are stored relative to the bar, so they are shifted by the bar's
    // screen origin before the hit test. The pointer over any open box, at any depth, counts as
    // inside.
    if (inside(screenRect(bx + menu._comRect.x, by + menu._comRect.y, menu._comRect.w, menu._comRect.h), mx,
               my)) {
        pointerInside = true;
    }
    for (const auto& item : menu._barTitles) {
        // Each row's hit area reaches 5 pixels beyond its text on both sides, and _clicked is
        // cleared every frame so it marks only the frame of the press.
        item->rect = screenRect(bx + item->dim.x - 5, by + item->dim.y, item->dim.w + 10, item->dim.h);
        item->_over = inside(item->rect, mx, my) ? 1 : 0;
        item->_clicked = 0;
        auto* sub = dynamic_cast<TMenu*>(item.get());
        if (sub) {
            // Hovering a sub-menu's row opens it and closes its siblings.
            if (item->_over && item->_active && !sub->_rozwiniety) {
                for (const auto& other : menu._barTitles) {
                    if (auto* sibling = dynamic_cast<TMenu*>(other.get())) sibling->close();
                }
                sub->open();
            }
            // Sub-menu rows never report a hover or click themselves; only their open boxes are
            // walked, sharing the same pointerInside flag.
            if (sub->_rozwiniety) _updateItems(*sub, bx, by, pointerInside);
            continue;
        }
        if (!item->_over || !item->_active) continue;
        __OVER(item->id);
        if (p.leftPressed) {
            item->_clicked = 1;
            p.leftPressed = 0;  // the press is the menu's
            __CLICK(item->id);
            return;
        }
    }
}

// Titles respond only while the bar is visible and active. Clicking a title toggles its menu:
// wasOpen is read before closeAll clears it, so clicking an open title closes it and clicking a
// closed one opens it.
void TBelka::updateMe(float ox, float oy) {
    _clean();
    float bx = dim.x + ox, by = dim.y + oy;
    float th = titleHeight();
    TMouse& p = mouse();
    float mx = float(p.x), my = float(p.y);
    bool pointerInside = false;
    for (const auto& menu : _menusList) {
        menu->rect = screenRect(bx + menu->dim.x - 5, by + menu->dim.y, menu->dim.w + 10, th);
        menu->_over = _v && _a && inside(menu->rect, mx, my) ? 1 : 0;
        menu->_clicked = menu->_over && p.leftPressed ? 1 : 0;
        if (menu->_over) pointerInside = true;
        if (menu->_clicked) {
            p.leftPressed = 0;  // the press is the bar's
            bool wasOpen = menu->_rozwiniety != 0;
            closeAll();
            if (!wasOpen) {
                menu->open();
                _actualMenu = menu.get();
            }
        } else if (menu->_over && _actualMenu && _actualMenu != menu.get()) {
            // With a menu open, moving along the bar switches menus.
            closeAll();
            menu->open();
            _actualMenu = menu.get();
        }
    }
    // _actualMenu is tested again inside because clicking an item calls closeAll through __CLICK,
    // which clears it.
    if (_actualMenu) {
        _updateItems(*_actualMenu, bx, by, pointerInside);
        // A press anywhere else closes the open menu.
        if (_actualMenu && p.leftPressed && !pointerInside) closeAll();
    }
    _activated = _actualMenu ? 1 : 0;
    // Every menu and sub-menu, open or closed, is walked with an explicit stack, so boxes that
    // were just closed keep fading out. Each item's target opacity follows its menu's, and the
    // step is scaled by delta.
    float step = BOX_FADE * delta;
    std::vector<TMenu*> pending;
    for (const auto& menu : _menusList) pending.push_back(menu.get());
    while (!pending.empty()) {
        TMenu* menu = pending.back();
        pending.pop_back();
        easeToward(menu->_boxA, menu->_dBoxA, step);
        for (const auto& item : menu->_barTitles) {
            item->_dAlpha = menu->_dBoxA;
            easeToward(item->_alpha, item->_dAlpha, step);
            if (auto* sub = dynamic_cast<TMenu*>(item.get())) pending.push_back(sub);
        }
    }
}

void TBelka::_drawMenu(const TMenu& menu, float bx, float by) {
    if (menu._boxA <= 0) return;
    float a = _alpha * menu._boxA;
    svc::setColour(255, 255, 255);
    svc::setAlpha(a);
    if (theme) {
        const TDim& box = menu._comRect;
        drawFrame(theme->rect, bx + box.x + BOX_INSET, by + box.y + BOX_INSET, box.w - 2 * BOX_INSET,
                  box.h - 2 * BOX_INSET);
    }
    for (const auto& item : menu._barTitles) {
        // Inactive items draw at half opacity. theme is read below without a check because only
        // draw calls this, after draw has tested theme.
        float itemAlpha = _alpha * item->_alpha * (item->_active ? 1.0f : 0.5f);
        // The highlight uses item->rect, which holds screen coordinates from the last updateMe,
        // while the text is placed from dim plus the bar's origin.
        if (item->_over && item->_active) {
            svc::setColour(theme->backRGB.r, theme->backRGB.g, theme->backRGB.b);
            svc::setAlpha(0.3f * itemAlpha);
            svc::drawRect(item->rect.x, item->rect.y, item->rect.w, item->rect.h);
        }
        TGuiFontScope scope(item->_font);
        svc::setColour(theme->textRGB.r, theme->textRGB.g, theme->textRGB.b);
        svc::setAlpha(itemAlpha);
        svc::drawText(shownTitle(*item), bx + item->dim.x, by + item->dim.y);
        if (auto* sub = dynamic_cast<const TMenu*>(item.get())) {
            // A sub-menu row gets a ">" 22 pixels in from the box's right edge. Its box is drawn
            // after the row, so it lies over this box's later rows.
            svc::drawText(">", bx + menu._comRect.x + menu._comRect.w - 22, by + item->dim.y);
            _drawMenu(*sub, bx, by);
        }
    }
}

void TBelka::draw(float ox, float oy) {
    if (!theme) return;
    float bx = dim.x + ox, by = dim.y + oy;
    svc::setColour(255, 255, 255);
    svc::setAlpha(_alpha);
    svc::setScale(_scale, _scale);
    const auto& img = theme->bar;
    float leftW = float(svc::imageWidth(img[BAR_LEFT])) * _scale;
    float middleW = float(svc::imageWidth(img[BAR_MIDDLE]));
    svc::drawImage(img[BAR_LEFT], bx, by);
    if (middleW > 0) {
        // The middle's raw width is the divisor: a 4 pixel middle image with _widthScale 360 at
        // _scale 1 gives an x scale of 90, which is 360 pixels wide. The middleW check avoids a
        // division by zero.
        svc::setScale(_widthScale / middleW * _scale, _scale);
        svc::drawImage(img[BAR_MIDDLE], bx + leftW, by);
    }
    svc::setScale(_scale, _scale);
    svc::drawImage(img[BAR_RIGHT], bx + leftW + _widthScale * _scale, by);
    svc::setScale(1, 1);
    TGuiFontScope scope(_font);
    for (const auto& menu : _menusList) {
        if (menu->_over || menu->_rozwiniety) {
            svc::setColour(theme->backRGB.r, theme->backRGB.g, theme->backRGB.b);
            svc::setAlpha(0.3f * _alpha);
            svc::drawRect(menu->rect.x, menu->rect.y, menu->rect.w, menu->rect.h);
        }
        svc::setColour(theme->textRGB.r, theme->textRGB.g, theme->textRGB.b);
        svc::setAlpha(_alpha);
        svc::drawText(menu->title, bx + menu->dim.x, by + menu->dim.y);
    }
    for (const auto& menu : _menusList) _drawMenu(*menu, bx, by);
    svc::setColour(255, 255, 255);
    svc::setAlpha(1);
}
