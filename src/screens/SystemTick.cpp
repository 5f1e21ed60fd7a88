#include "screens/SystemTick.h"

#include "gui/Mouse.h"
#include "player/Managers.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "services/Platform.h"
#include "sound/GlobalSnd.h"

std::string pauseText;
svc::TImageFontPtr bigFont;

namespace {
bool closeAsked() {
    return svc::appTerminate() || (svc::keyDown(KEY_LEFT_ALT) && svc::keyHit(KEY_F4));
}

// Whatever the game is showing, or not showing while it waits in the
// background, closing its window keeps the player's profiles.
void _endIfCloseAsked() {
    if (!closeAsked()) return;
    profileManager().save();
    svc::endProgram(0);
}

// A minimised or hidden window shows nothing, so nothing is drawn: the game
// sleeps until the window system has news, then looks again.
constexpr int HIDDEN_WAIT_MS = 100;
void _waitWhileHidden() {
    svc::waitForSystem(HIDDEN_WAIT_MS);
    tickClock();
    _endIfCloseAsked();
}
}  // namespace

void systemTick() {
    tickClock();
    mouse().update();
    _endIfCloseAsked();
    if (svc::appSuspended()) showSuspendScreen();
    globalSnd().update();
}

void showSuspendScreen() {
    globalSnd().pauseSounds();
    svc::TImagePtr frozen = svc::grabLastFrame();
    while (svc::appSuspended()) {
        if (svc::appHidden()) {
            _waitWhileHidden();
            continue;
        }
        svc::clearScreen();
        tickClock();
        _endIfCloseAsked();
        svc::resetDrawState();
        svc::drawImage(frozen, 0, 0);
        svc::setAlpha(0.5f);
        svc::setColour(0, 0, 0);
        svc::drawRect(0, 0, 1024, 768);
        svc::setColour(255, 255, 255);
        svc::setAlpha(1);
        svc::setImageFont(bigFont);
        svc::drawText(pauseText, float(512 - svc::textWidth(pauseText) / 2),
                      float(364 - svc::textHeight(pauseText) / 2));
        svc::presentFrame();
    }
    globalSnd().resumeSounds();
}
