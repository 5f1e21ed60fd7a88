#pragma once
// The base of every GUI object: identity, visibility, the pointer test, the
// keyboard shortcut, alpha and scale easing and the per-frame step that each
// kind fills in. A TGui owns its objects by shared_ptr, so a screen that
// keeps an object after the GUI was reloaded still holds a live (detached)
// object.
#include <memory>
#include <string>

#include "services/Records.h"

// Kind numbers of the objects (the `_class` field).
enum TGuiClass {
    GUI_BUTTON = 0,
    GUI_TEXT_LIST = 1,
    GUI_WINDOW = 2,
    GUI_TEXT = 3,
    GUI_ANIMATION = 7,
    GUI_SLIDER = 8,
    GUI_TEXT_ENTRY = 9,
    GUI_BAR = 10,
    GUI_CONTROL = 11,
};

// Moves value toward target by step, from either side, stopping exactly on it.
void easeToward(float& value, float target, float step);

class TGuiObject {
public:
    TGuiObject();
    virtual ~TGuiObject() = default;
    TGuiObject(const TGuiObject&) = delete;
    TGuiObject& operator=(const TGuiObject&) = delete;

    void move(float dx, float dy);
    // Moves by the whole-pixel difference (truncated toward zero).
    void setPosition(float x, float y);
    void clear();
    // The per-frame step: pointer test, key shortcut, the kind's own step,
    // then alpha and scale easing. The GUI calls it with (0, 0).
    void update(float ox, float oy);
    void updateClass(int ox, int oy) { updateMe(float(ox), float(oy)); }
    void updateParams();
    void wygasAlpha() { _dAlpha = 0; }
    void wygasScale() { _dScale = 0; }
    virtual void draw(float ox, float oy);
    virtual void updateMe(float ox, float oy);
    void setKey(int key) { _key = key; }
    void setRGB(int r, int g, int b);
    void setState(int v, int a);
    // Debugging aid: the hit rectangle in red.
    void _drawFrame();
    virtual void countDims() {}
    virtual void countDims2() {}
    // Forgets the pointer: not over, not clicked, not held, drawn at rest.
    virtual void forgetPointer();

    std::string _id;
    int _v = 1;
    int _a = 1;
    int _class = 0;
    TDim dim;
    float _alpha = 1, _dAlpha = 1;
    float _scale = 1, _dScale = 1;
    TRGB rgb;
    int _over = 0;
    int _clicked = 0;
    int _holded = 0;
    float wzr = 0.03f;
    int _key = 0;
};

using TGuiObjectPtr = std::shared_ptr<TGuiObject>;

// Objects that report command ids (menu bars) instead of their own id.
class TGuiSelector : public TGuiObject {
public:
    virtual void _clean() {}

    std::string _clickedOp;
    std::string _overOp;
};
