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
}  // namespace

void systemTick() {
    tickClock();
    mouse().update();
    if (closeAsked()) {
        profileManager().save();
        svc::endProgram(0);
    }
    if (svc::appSuspended()) showSuspendScreen();
    globalSnd().update();
}

void showSuspendScreen() {
    globalSnd().pauseSounds();
    svc::TImagePtr frozen = svc::grabImage(0, 0, 1024, 768);
    while (svc::appSuspended()) {
        svc::clearScreen();
        tickClock();
        if (closeAsked()) svc::endProgram(0);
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
