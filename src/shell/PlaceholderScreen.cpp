#include "shell/PlaceholderScreen.h"

#include <utility>

#include "gui/Mouse.h"
#include "screens/SystemTick.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/ImageFont.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "shell/Game.h"
#include "shell/Screens.h"

TPlaceholderScreen::TPlaceholderScreen(std::string screenName, std::string screenResult, bool wait)
    : name(std::move(screenName)), result(std::move(screenResult)), waitForPlayer(wait) {
    id = name;
}

std::string TPlaceholderScreen::mainLoop() {
    visits++;
    prepare();
    runFrameLoop();
    // wynik was preset to result by prepare, so a screen that leaves through leaveWith(result)
    // returns its fixed command.
    return wynik;
}

int TPlaceholderScreen::prepare() {
    _exit = 0;
    wynik = result;
    alpha = dAlpha = 1.0f;
    fade = 1.0f;
    dFade = 0.0f;
    // Reset on every entry, so a revisited screen that does not wait stays its full showFrames
    // again.
    shown_ = 0.0f;
    _prepareDelta();
    return 0;
}

int TPlaceholderScreen::update() {
    systemTick();
    _updateFade();
    _updateAlpha();
    // Counting starts only when the fade is exactly zero. showFrames counts 60 Hz frames, so the
    // default 90 is about 1.5 seconds once the screen is fully shown.
    if (fade == 0.0f) shown_ += delta;
    return 0;
}

int TPlaceholderScreen::draw() {
    svc::resetDrawState();
    // A quiet pitch-green backdrop with a lighter band, so the name reads.
    svc::setColour(18, 74, 40);
    svc::drawRect(0, 0, svc::virtualWidth(), svc::virtualHeight());
    svc::setColour(24, 92, 50);
    svc::drawRect(0, 300, svc::virtualWidth(), 168);

    svc::setColour(255, 255, 255);
    svc::setImageFont(bigFont);
    // Centred on the 1024 by 768 virtual screen: a name 300 pixels wide starts at x = 512 - 150 =
    // 362, and y centres on 384, raised by 10.
    float x = float(512 - svc::textWidth(name) / 2);
    svc::drawText(name, x, float(384 - svc::textHeight(name) / 2 - 10));

    svc::setImageFont(nullptr);
    std::string hint = !waitForPlayer ? "Coming soon"
                       : !actions.empty()
                           ? (result == "END" ? "Press Escape to quit" : "Press Escape to continue")
                       : result == "END" ? "Press Escape or click to quit"
                                         : "Press Escape or click to continue";
    svc::setColour(200, 230, 205);
    svc::drawText(hint, float(512 - svc::textWidth(hint) / 2), 440);
    std::string keys;
    // Labels are joined with six spaces between them; with no actions, keys stays empty.
    for (const TPlaceholderAction& action : actions) keys += (keys.empty() ? "" : "      ") + action.label;
    svc::setColour(255, 255, 255);
    svc::drawText(keys, float(512 - svc::textWidth(keys) / 2), 520);

    _drawFade();
    _drawMouse();
    return 0;
}

void TPlaceholderScreen::handleInput() {
    // A fade that is still running, in either direction, blocks every key and click here.
    if (fade != 0.0f || dFade != 0.0f) return;
    for (TPlaceholderAction& action : actions) {
        if (svc::keyHit(action.key) > 0) {
            // The key's own character must not reach a name typed in the overlay.
            svc::flushKeys();
            // The placeholder itself is passed as the screen the action's overlay runs over.
            action.run(*this);
            return;
        }
    }
    // With keys of its own the screen leaves only by Escape, so a stray
    // click after an overlay does not end the game.
    bool asked = svc::keyHit(KEY_ESCAPE) > 0 || (actions.empty() && mouse().leftPressed > 0);
    // A screen that waits leaves only when asked; one that does not also leaves once shown_
    // reaches showFrames.
    if (asked || (!waitForPlayer && shown_ >= showFrames)) leaveWith(result);
}
