/*
 * Shows the options panel as an overlay over the screen that opened it. Prepare keeps that screen
 * so it can go on moving and drawing behind the panel, and starts the fade in. runFrameLoop drives
 * the frames, with this class supplying update, draw, handleInput and finished. Buttons and bars
 * react only while dAlpha is 1; OK or Escape sets it to 0 to fade out. On close the drag state is
 * cleared and the options are saved.
 */
#include "screens/OptionsScreen.h"

#include <algorithm>

#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "player/Managers.h"
#include "player/Options.h"
#include "screens/SystemTick.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"

namespace {
// A switch is a pair of buttons in one place: only the one naming the
// current setting is shown, and clicking it flips the setting.
void showSwitch(TGui& gui, const char* whenOn, const char* whenOff, int on) {
    // The other button of the pair gets the opposite flags, so exactly one of the two is set at
    // any time.
    if (auto button = gui.getItem(whenOn)) button->setState(on, on);
    if (auto button = gui.getItem(whenOff)) button->setState(!on, !on);
}
}  // namespace

TOptionsScreen& optionsScreen() {
    static TOptionsScreen screen;
    return screen;
}

int TOptionsScreen::setup() {
    Gui = loadGui("gfx/gui/options/options.gui");
    pasek = svc::loadImage("gfx/gui/options/pasek.png", svc::IMAGE_DEFAULT_FLAGS);
    rect = svc::loadImage("gfx/gui/options/rect.png", svc::IMAGE_DEFAULT_FLAGS);
    svc::midHandleImage(rect);
    panel = svc::loadImage("gfx/gui/options/panel.png", svc::IMAGE_DEFAULT_FLAGS);
    return 0;
}

int TOptionsScreen::prepare(TEkran* behind) {
    ekran = behind;
    alpha = 0;
    dAlpha = 1;
    // No bar is being dragged when the panel opens, so a drag left over from an earlier run cannot
    // continue.
    options().last = VOLUME_NONE;
    _updateButtonStates();
    return 0;
}

int TOptionsScreen::mainLoop(TEkran* behind) {
    if (!Gui) setup();
    prepare(behind);
    runFrameLoop();
    options().last = VOLUME_NONE;
    options().saveOptions();
    svc::flushKeys();
    svc::flushMouse();
    return 1;
}

bool TOptionsScreen::finished() const {
    return alphaGone();
}

int TOptionsScreen::barWidth() const {
    // Never below 1, even when the bar image reports no width.
    return std::max(1, svc::imageWidth(pasek));
}

int TOptionsScreen::update() {
    systemTick();
    // The screen behind keeps moving (the main menu's lights and flashes).
    if (ekran) ekran->updateBackground();
    _updateButtonStates();
    _updateBars();
    _updateAlpha();
    _updateGui();
    return 0;
}

void TOptionsScreen::_updateButtonStates() {
    if (!Gui) return;
    // The mode of this run, which the command line may have chosen.
    showSwitch(*Gui, "on", "off", options().wantsFullScreen() ? 1 : 0);
    showSwitch(*Gui, "onMute", "offMute", options().mute ? 1 : 0);
}

void TOptionsScreen::_updateBars() {
    // Nothing moves while the screen is still coming in or already leaving.
    if (dAlpha != 1) return;
    TMouse& m = mouse();
    bool held = m.leftHolded || m.leftPressed;
    TOptions& o = options();
    int w = barWidth(), h = svc::imageHeight(pasek);
    // A drag starts only with a press inside a bar. Once started, it follows the pointer's x even
    // off the bar until the button is released. The bar constants run one above BAR_TOPS' indices.
    if (o.last == VOLUME_NONE) {
        if (!held) return;
        for (int bar = VOLUME_MUSIC; bar <= VOLUME_COMMENT; bar++) {
            if (m.inRect(BAR_LEFT, BAR_TOPS[bar - 1], w, h)) o.last = bar;
        }
        if (o.last == VOLUME_NONE) return;
    }
    if (!held) {
        o.last = VOLUME_NONE;
        return;
    }
    o.setVolume(o.last, volumeForPointer(m.x, BAR_LEFT, w));
}

void TOptionsScreen::_controlGUI() {
    if (!Gui || dAlpha != 1) return;
    TOptions& o = options();
    if (Gui->clickedItem("ok")) dAlpha = 0;
    if (Gui->clickedItem("on") || Gui->clickedItem("off")) o.switchScreen();
    if (Gui->clickedItem("onMute") || Gui->clickedItem("offMute")) o.switchMute();
    // Only music and sound have plus and minus buttons; the third bar changes only by dragging.
    if (Gui->clickedItem("plus1")) o.changeVolume(VOLUME_MUSIC, +VOLUME_STEP);
    if (Gui->clickedItem("minus1")) o.changeVolume(VOLUME_MUSIC, -VOLUME_STEP);
    if (Gui->clickedItem("plus2")) o.changeVolume(VOLUME_SOUND, +VOLUME_STEP);
    if (Gui->clickedItem("minus2")) o.changeVolume(VOLUME_SOUND, -VOLUME_STEP);
}

void TOptionsScreen::_controlKeyboard() {
    if (svc::keyHit(KEY_ESCAPE)) dAlpha = 0;
}

void TOptionsScreen::handleInput() {
    _controlGUI();
    _controlKeyboard();
}

int TOptionsScreen::draw() {
    if (ekran) ekran->draw();
    svc::resetDrawState();
    svc::setBlend(svc::BLEND_ALPHA);
    svc::setAlpha(alpha);
    svc::drawImage(panel, float(PANEL_X), float(PANEL_Y));
    svc::setAlpha(1);
    _drawGui();
    _drawBars();
    _drawMouse();
    return 0;
}

void TOptionsScreen::_drawBars() {
    const TOptions& o = options();
    int w = barWidth();
    svc::setAlpha(alpha);
    for (int i = 0; i < 3; i++) {
        svc::drawImage(pasek, float(BAR_LEFT), float(BAR_TOPS[i]));
        // Example: with a bar 200 pixels wide and volume 0.5, the knob's centre is at BAR_LEFT + 5
        // + 190 × 0.5 = BAR_LEFT + 100. The 5-pixel margins keep it inside the bar at 0 and 1.
        svc::drawImage(rect, float(BAR_LEFT + 5) + float(w - 10) * o.volume(VOLUME_MUSIC + i),
                       float(BAR_TOPS[i] + KNOB_DROP));
    }
    svc::setAlpha(1);
}
