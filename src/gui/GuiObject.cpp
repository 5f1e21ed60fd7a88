/*
 * Base behaviour shared by GUI objects: hit testing against the pointer and a hot key, easing of
 * scale and alpha toward their targets, moving the rectangle, and a debug outline. update runs the
 * hit test, then the subclass's updateClass, then updateParams, so subclasses see this frame's
 * _over and _clicked before any easing.
 */
#include "gui/GuiObject.h"

#include <cmath>

#include "gui/Mouse.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/Input.h"

// Moves by at most step and never passes the target. For example, value 0.2 with target 1 and step
// 0.5 becomes 0.7, and the next call gives 1.
void easeToward(float& value, float target, float step) {
    if (value < target) {
        value += step;
        if (value > target) value = target;
    }
    if (value > target) {
        value -= step;
        if (value < target) value = target;
    }
}

TGuiObject::TGuiObject() {
    clear();
}

void TGuiObject::move(float dx, float dy) {
    dim.x += dx;
    dim.y += dy;
    dim.x1 += dx;
    dim.x2 += dx;
    dim.y1 += dy;
    dim.y2 += dy;
}

void TGuiObject::setPosition(float x, float y) {
    // The offsets are truncated toward zero: moving from x 10 to 12.7 moves by 2, so x ends at 12.
    move(std::trunc(x - dim.x), std::trunc(y - dim.y));
}

void TGuiObject::clear() {
    _v = 1;
    _a = 1;
    _over = 0;
    _clicked = 0;
}

void TGuiObject::forgetPointer() {
    _over = _clicked = _holded = 0;
}

void TGuiObject::update(float ox, float oy) {
    const TMouse& pointer = mouse();
    // A rectangle of no size (texts, text entries, a button whose image is
    // missing) is no target, even for a pointer resting exactly on it.
    bool hasArea = dim.x2 > dim.x1 && dim.y2 > dim.y1;
    float mx = float(pointer.x), my = float(pointer.y);
    // ox and oy shift the rectangle into the parent's coordinates. Points on an edge count as
    // inside.
    if (_v && _a && hasArea && dim.x1 + ox <= mx && mx <= dim.x2 + ox && dim.y1 + oy <= my &&
        my <= dim.y2 + oy) {
        _over = 1;
        _clicked = pointer.leftPressed;
        _holded = pointer.leftHolded;
    } else {
        _over = 0;
        _clicked = 0;
    }
    // The hot key counts as both hover and click even when the object is hidden or the pointer is
    // elsewhere; only _a is needed.
    if (_a && _key != 0 && svc::keyHit(_key)) {
        _clicked = 1;
        _over = 1;
    }
    updateClass(int(ox), int(oy));
    updateParams();
}

void TGuiObject::updateParams() {
    // Scale and alpha both ease by the same step, wzr times the frame delta.
    float step = wzr * delta;
    easeToward(_scale, _dScale, step);
    easeToward(_alpha, _dAlpha, step);
}

void TGuiObject::draw(float, float) {}

void TGuiObject::updateMe(float, float) {}

void TGuiObject::setRGB(int r, int g, int b) {
    rgb = TRGB{r, g, b};
}

void TGuiObject::setState(int v, int a) {
    _v = v;
    _a = a;
}

void TGuiObject::_drawFrame() {
    svc::setAlpha(1);
    svc::setScale(1, 1);
    svc::setColour(255, 0, 0);
    svc::drawLine(dim.x1, dim.y1, dim.x2, dim.y1);
    svc::drawLine(dim.x2, dim.y1, dim.x2, dim.y2);
    svc::drawLine(dim.x2, dim.y2, dim.x1, dim.y2);
    svc::drawLine(dim.x1, dim.y2, dim.x1, dim.y1);
    svc::setColour(255, 255, 255);
}
