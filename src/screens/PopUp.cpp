/*
 * Shows one message over the screen that asked, either with a lone "yes" button or as a yes/no
 * question, and returns the answer. Setup loads the GUI once and records where the file puts the
 * window and the message. Each call goes through prepare, then oblicz, then the frame loop, which
 * runs until handleInput sets answer to 0 or 1. While the pop-up is open, the asking screen is
 * still updated and drawn underneath it.
 */
#include "screens/PopUp.h"

#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/GuiText.h"
#include "gui/Mouse.h"
#include "gui/Window.h"
#include "screens/SystemTick.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"

namespace {
constexpr const char* GUI_FILE = "gfx/gui/popUp/popUp.gui";
// Below the message: the window's margin and the buttons' line.
constexpr int WINDOW_EXTRA_H = 200;
constexpr int BUTTONS_Y = 320;
}  // namespace

TPopUp::TPopUp() {
    id = "POP-UP";
}
TPopUp::~TPopUp() = default;

// The only pop-up instance; it is built on the first call and reused by every question.
TPopUp& popUp() {
    static TPopUp made;
    return made;
}

int showPopUp(const std::string& text, TEkran* screen) {
    return popUp().mainLoop(text, screen, 0);
}

int askPopUp(const std::string& text, TEkran* screen, float top) {
    return popUp().mainLoop(text, screen, 1, top);
}

int TPopUp::setup() {
    gui = loadGui(GUI_FILE);
    // These file positions are the bases oblicz measures from on every call, so the shifts from
    // earlier questions never add up.
    if (TGuiObjectPtr yes = gui->getItem("yes")) yesX = yes->dim.x;
    if (TGuiObjectPtr window = gui->getItem("main")) windowY_ = window->dim.y;
    if (TGuiObjectPtr message = gui->getItem("t1")) textY_ = message->dim.y;
    return 0;
}

int TPopUp::prepare(const std::string& text, TEkran* screen, int showNo, float top) {
    txt = text;
    // For example, with top 8 and the window at y 100 in the file, shiftY is -92 and the window,
    // message and buttons all move up 92 pixels.
    shiftY = top > 0 ? top - windowY_ : 0;
    ekran = screen;
    // Without a loaded GUI an empty one is made, so the lookups below still have a GUI to ask.
    if (!gui) gui = std::make_unique<TGui>();
    if (TGuiObjectPtr no = gui->getItem("no")) no->setState(showNo, showNo);
    if (auto message = gui->getItemAs<TText>("t1")) message->_txt = text;
    oblicz();
    // The input is cleared so that a click or key still pending from the asking screen is not read
    // as the answer.
    svc::flushMouse();
    svc::flushKeys();
    mouse().clear();
    return 0;
}

int TPopUp::oblicz() {
    svc::setScale(1, 1);
    auto message = gui->getItemAs<TText>("t1");
    int h = message ? message->countH() : 0;
    auto window = gui->getItemAs<TWindow>("main");
    if (message) message->dim.y = textY_ + shiftY;
    if (window) {
        window->dim.y = windowY_ + shiftY;
        // The window grows with the message. A 60-pixel message gives a window 260 high, with its
        // buttons at y 380 before the shift.
        window->dim.h = float(h + WINDOW_EXTRA_H);
        window->obliczSkale();
    }
    TGuiObjectPtr yes = gui->getItem("yes");
    TGuiObjectPtr no = gui->getItem("no");
    // When the "no" item's flag is set, or there is no window, "yes" keeps its x from the file;
    // otherwise it goes to the window's horizontal middle.
    if (yes) yes->dim.x = (no && no->_v) || !window ? yesX : window->dim.x + window->dim.w / 2;
    for (const char* button : {"yes", "no"}) {
        if (TGuiObjectPtr item = gui->getItem(button)) {
            item->dim.y = float(h + BUTTONS_Y) + shiftY;
            item->countDims();
        }
    }
    return 0;
}

int TPopUp::mainLoop(const std::string& text, TEkran* screen, int showNo, float top) {
    prepare(text, screen, showNo, top);
    // The answer is reset after prepare, so finished() stays false until handleInput gives one.
    answer = -1;
    runFrameLoop();
    // The key or click that answered is cleared here, so the asking screen does not act on it too.
    svc::flushMouse();
    svc::flushKeys();
    return answer;
}

int TPopUp::update() {
    systemTick();
    // The screen that asked keeps moving behind the message (its lights, its sparks).
    if (ekran) ekran->updateBackground();
    gui->update();
    return 0;
}

int TPopUp::draw() {
    // The asking screen is drawn first and the draw state is then reset, so its alpha and colour
    // do not carry into the pop-up.
    if (ekran) ekran->draw();
    svc::resetDrawState();
    gui->draw();
    _drawMouse();
    return 0;
}

void TPopUp::handleInput() {
    // Enter and Escape answer even when the buttons cannot be seen.
    if (gui->clickedItem("yes") || svc::keyHit(KEY_ENTER))
        answer = 1;
    else if (gui->clickedItem("NO") || svc::keyHit(KEY_ESCAPE))
        answer = 0;
}
