/*
 * Keeps one pointer snapshot per frame and a list of image cursors. mouse() returns the newest
 * living TMouse, or else a function-static fallback made on first use. TMouse::update reads
 * buttons and position once per frame, and inRect, inDim and getHoldedTime then read that
 * snapshot. loadCursor and setCursor choose cur, which update animates and draw paints at the
 * pointer.
 */
#include "gui/Mouse.h"

#include <cstdlib>

#include "services/Clock.h"
#include "services/Graphics.h"
#include "services/Input.h"

namespace {
TMouse* currentMouse = nullptr;

TMouse& processMouse() {
    // The fallback's constructor makes it current, so mouse() returns it until another TMouse is
    // created.
    static TMouse fallback;
    return fallback;
}

bool sameIdIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}
}  // namespace

TMouse& mouse() {
    TMouse& fallback = processMouse();
    return currentMouse ? *currentMouse : fallback;
}

void resetMouse() {
    TMouse fresh;
    // Assignment replaces the fallback's state in place. The local fresh mouse made itself current
    // when it was built, so currentMouse is cleared afterwards.
    processMouse() = fresh;
    currentMouse = nullptr;
}

TMouse::TMouse() {
    currentMouse = this;
}

TMouse::~TMouse() {
    if (currentMouse == this) currentMouse = nullptr;
}

int TMouse::update() {
    leftPressed = svc::mouseHit(1);
    rightPressed = svc::mouseHit(2);
    middleHit = svc::mouseHit(3);
    middleHold = svc::mouseDown(3);
    leftHolded = svc::mouseDown(1);
    if (!leftHolded) {
        _leftHoldedTime = 0;
        _leftHolded = 0;
    } else if (!_leftHolded) {
        _leftHoldedTime = svc::milliSecs();
        _leftHolded = 1;
    }
    // leftHolded is cleared in the frame of a press, so a click and a hold never show in the same
    // frame.
    if (leftPressed) leftHolded = 0;
    px = x;
    py = y;
    x = int(svc::mouseX());
    y = int(svc::mouseY());
    // Moving right from x 100 to 110 gives vx = -10.
    vx = px - x;
    vy = py - y;
    if (cur) cur->update();
    return 0;
}

int TMouse::getHoldedTime() const {
    return std::abs(_leftHoldedTime - svc::milliSecs());
}

int TMouse::draw() {
    if (_v && cur) cur->draw(x, y);
    return 0;
}

int TMouse::show() {
    _v = 1;
    return 0;
}

int TMouse::hide() {
    _v = 0;
    return 0;
}

int TMouse::inRect(int rx, int ry, int w, int h) const {
    return rx <= x && x <= rx + w && ry <= y && y <= ry + h;
}

int TMouse::inDim(const TDim& dim) const {
    return dim.x <= x && x <= dim.x + dim.w && dim.y <= y && y <= dim.y + dim.h;
}

int TMouse::loadCursor(std::string_view id, std::string_view path, int hx, int hy, int frames, int interval) {
    svc::TImagePtr image = svc::loadImage(path, svc::IMAGE_DEFAULT_FLAGS);
    if (image && frames >= 2) {
        // A strip 128 pixels wide with 4 frames is cut into 32-pixel cells. A failed load keeps
        // the null image as a single frame.
        image = svc::loadAnimImage(path, svc::imageWidth(image) / frames, svc::imageHeight(image), 0, frames,
                                   svc::IMAGE_DEFAULT_FLAGS);
        return _addCursor(id, image, hx, hy, frames, interval);
    }
    return _addCursor(id, image, hx, hy, 1, 0);
}

int TMouse::loadCursor(std::string_view id, const svc::TImagePtr& image, int hx, int hy) {
    return _addCursor(id, image, hx, hy, 1, 0);
}

int TMouse::_addCursor(std::string_view id, svc::TImagePtr image, int hx, int hy, int frames, int interval) {
    auto cursor = std::make_shared<TCursor>();
    cursor->_id = std::string(id);
    cursor->_img = std::move(image);
    // With 4 frames, _maxFrames is 3 and the cells 0 to 3 cycle.
    cursor->_maxFrames = frames >= 2 ? frames - 1 : 0;
    cursor->_timeDelta = frames >= 2 ? interval : 0;
    cursor->_hx = hx;
    cursor->_hy = hy;
    svc::setImageHandle(cursor->_img, float(hx), float(hy));
    listaKursorow.push_back(cursor);
    cur = cursor;
    return 0;
}

int TMouse::setCursor(std::string_view id) {
    // Searching from the end picks the newest cursor with that id; when nothing matches, cur is
    // left as it was.
    for (auto it = listaKursorow.rbegin(); it != listaKursorow.rend(); ++it) {
        if (sameIdIgnoringCase((*it)->_id, id)) {
            cur = *it;
            break;
        }
    }
    return 0;
}

int TMouse::clear() {
    svc::flushMouse();
    leftPressed = 0;
    leftHolded = 0;
    rightPressed = 0;
    rightHolded = 0;
    return 0;
}

int TCursor::update() {
    if (_timeDelta <= 0 || _maxFrames <= 0) return 0;
    int now = svc::milliSecs();
    // _time starts at 0, so the first update already moves from cell 0 to cell 1.
    if (now >= _time) {
        _time = now + _timeDelta;
        _frame = _frame >= _maxFrames ? 0 : _frame + 1;
    }
    return 0;
}

int TCursor::draw(int x, int y) {
    // The drawing state is reset so the cursor is not tinted, scaled, rotated or faded by whatever
    // was drawn before it.
    svc::setColour(255, 255, 255);
    svc::setScale(1, 1);
    svc::setRotation(0);
    svc::setAlpha(1);
    svc::drawImage(_img, float(x), float(y), _maxFrames > 0 ? _frame : 0);
    return 0;
}
