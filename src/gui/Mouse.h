#pragma once
// The pointer as the game reads it: one snapshot per frame (position in
// virtual pixels, movement, presses of this frame, held buttons, how long the
// left button has been held), so every object of a frame sees the same
// state. It can also draw an image cursor with its own animation; the game
// loads none, so the system pointer stays in use.
//
// Ownership: the mouse owns its cursors (shared handles, as the images they
// hold). One TMouse is the process-wide mouse (see mouse()).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/Image.h"
#include "services/Records.h"

// An image cursor: one picture, or a strip of cells shown in turn.
class TCursor {
public:
    std::string _id;
    svc::TImagePtr _img;
    int _time = 0;       // time of the next frame change
    int _timeDelta = 0;  // milliseconds per frame
    int _frame = 0;
    int _maxFrames = 0;  // last cell index; 0 = not animated
    int _hx = 0, _hy = 0;

    int draw(int x, int y);
    int update();
};
using TCursorPtr = std::shared_ptr<TCursor>;

class TMouse {
public:
    TMouse();
    ~TMouse();
    TMouse(const TMouse&) = delete;
    TMouse& operator=(const TMouse&) = default;

    std::vector<TCursorPtr> listaKursorow;
    int x = 0, y = 0;                       // this frame, truncated
    int px = 0, py = 0;                     // previous frame
    int vx = 0, vy = 0;                     // px - x and py - y
    int leftPressed = 0, rightPressed = 0;  // presses since the previous frame
    int leftHolded = 0;                     // down, except in the frame of a new press
    int rightHolded = 0;                    // only cleared, never set
    int middleHit = 0, middleHold = 0;
    int _v = 1;  // cursor drawing switched on
    TCursorPtr cur;
    svc::TImagePtr point;
    int _leftHolded = 0;      // a hold of the left button is being timed
    int _leftHoldedTime = 0;  // when the current hold began, 0 when not holding

    // The per-frame refresh; the system tick calls it before any screen logic.
    int update();
    // How long the left button has been held (meaningful while it is held).
    int getHoldedTime() const;
    int draw();
    int show();
    int hide();
    // Inclusive: the pointer on any edge of the rectangle counts.
    int inRect(int rx, int ry, int w, int h) const;
    int inDim(const TDim& dim) const;
    // Adds a cursor and makes it current. A path with frames < 2 is one
    // picture; with more it is cut into that many cells side by side, shown
    // `interval` milliseconds each. An image is used as it is.
    int loadCursor(std::string_view id, std::string_view path, int hx, int hy, int frames, int interval);
    int loadCursor(std::string_view id, const svc::TImagePtr& image, int hx, int hy);
    // The last cursor of that id (any letter case) becomes current.
    int setCursor(std::string_view id);
    // Forgets pending presses and holds, so an earlier click does not carry
    // over into what follows.
    int clear();

private:
    int _addCursor(std::string_view id, svc::TImagePtr image, int hx, int hy, int frames, int interval);
};

// The process-wide mouse: the last TMouse created that is still alive, else
// one made on first use.
TMouse& mouse();
// A fresh process-wide mouse, for tests.
void resetMouse();
