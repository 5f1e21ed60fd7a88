/*
 * Fills the result screen's hooks for the cup-won screen. _loadImages loads and places the images.
 * _onOpening clears the active profile's quest unless keepsQuest is set, and schedules the first
 * flash and light swells. _updateOwn advances the flashes, the lights and the key-moved cards each
 * frame. _drawBehindPanel draws the flashes, cards, cup and lights with light blending.
 * TWinCupShowcase sets keepsQuest only for the length of one run.
 */
#include "screens/WinCup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "datafiles/ImageChecked.h"
#include "player/Managers.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "services/Log.h"
#include "services/Random.h"

namespace {
constexpr const char* DIR = "gfx/gui/winCup/";
// Flashes go off in the stands, above the pitch.
constexpr int FLASH_MAX_Y = 330;
constexpr float LIGHT_ALPHA = 0.5f;

svc::TImagePtr load(const char* name) {
    return loadImageChecked(std::string(DIR) + name, svc::IMAGE_DEFAULT_FLAGS);
}

float sinDegrees(float degrees) {
    return std::sin(degrees * std::numbers::pi_v<float> / 180.0f);
}
}  // namespace

void TWinCup::_loadImages() {
    cardsImg = load("karty.png");
    cupImg = load("cup.png");
    light[0] = load("light-left.png");
    light[1] = load("light-right.png");
    flashImg = load("flash.png");
    svc::midHandleImage(flashImg);
    svc::setImageHandle(light[0], 0, 0);
    // The right light's handle is at its top-right, so drawing it at x 1024 puts its right edge on
    // the screen's right edge.
    svc::setImageHandle(light[1], float(svc::imageWidth(light[1])), 0);
}

void TWinCup::_onOpening() {
    if (!keepsQuest) profileManager().activeProfile().questLevel = nullptr;
    const int now = svc::milliSecs();
    nextFlash = now;
    flashes.clear();
    for (int k = 0; k < 2; ++k) {
        la[k] = dla[k] = 0;
        // The first swells come sooner. With 6000 to 9000, the left light swells after 3000–4500
        // ms and the right after 2000–3000 ms; later gaps are undivided.
        lightTime[k] = now + svc::rand(minLightInterwal, maxLightInterwal) / (k + 2);
    }
}

void TWinCup::_updateOwn() {
    const int now = svc::milliSecs();
    _updateFlashes(now);
    for (int k = 0; k < 2; ++k) _updateLight(k, now);
    if (in && alpha == 1) _moveCardsByKeys();
}

void TWinCup::_updateLight(int k, int now) {
    if (now > lightTime[k]) {
        lightTime[k] = now + svc::rand(minLightInterwal, maxLightInterwal);
        dla[k] = 1;
    }
    stepRamp(la[k], dla[k], LIGHT_STEP, delta);
    // Reaching the peak turns the target back to 0, so each swell rises and then falls.
    if (la[k] == dla[k]) dla[k] = 0;
}

void TWinCup::_updateFlashes(int now) {
    if (now >= nextFlash) {
        // At most one flash starts per frame, even after a long frame.
        nextFlash = now + flashInterwal;
        // Rand(1, 400) spreads the flashes a little in time as in size.
        const int r = svc::rand(1, 400);
        flashes.push_back(
            {float(svc::rand(0, 1024)), float(svc::rand(20, FLASH_MAX_Y)), 1.0f, 0.4f + r / 800.0f});
    }
    for (TFlash& f : flashes) f.a -= FLASH_FADE * delta;
    std::erase_if(flashes, [](const TFlash& f) { return f.a <= 0; });
}

// A developer's aid for placing the cards image: the arrows move it.
void TWinCup::_moveCardsByKeys() {
    const int dx = (svc::keyDown(KEY_RIGHT) ? 1 : 0) - (svc::keyDown(KEY_LEFT) ? 1 : 0);
    const int dy = (svc::keyDown(KEY_DOWN) ? 1 : 0) - (svc::keyDown(KEY_UP) ? 1 : 0);
    if (dx == 0 && dy == 0) return;
    cx += dx;
    cy += dy;
    svc::debugLog("CARDS : " + std::to_string(cx) + " " + std::to_string(cy));
}

void TWinCup::_drawBehindPanel() {
    svc::resetDrawState();
    svc::setBlend(svc::BLEND_LIGHT);
    for (const TFlash& f : flashes) {
        svc::setAlpha(std::clamp(f.a, 0.0f, 1.0f));
        // The flash grows as it fades: scale s at full opacity, 2s at none.
        svc::setScale(f.s * (2 - f.a), f.s * (2 - f.a));
        svc::drawImage(flashImg, f.x, f.y);
    }
    svc::resetDrawState();
    svc::drawImage(cardsImg, float(cx), float(cy));
    svc::drawImage(cupImg, float(cupX), float(cupy));
    svc::setBlend(svc::BLEND_LIGHT);
    svc::setAlpha(LIGHT_ALPHA * sinDegrees(90 * la[0]));
    svc::drawImage(light[0], 0, 0);
    svc::setAlpha(LIGHT_ALPHA * sinDegrees(90 * la[1]));
    svc::drawImage(light[1], 1024, 0);
    svc::resetDrawState();
}

void TWinCupShowcase::mainLoop(TEkran*) {
    screen_.keepsQuest = true;
    screen_.mainLoop();
    // The flag is reset afterwards, so the next ordinary showing clears the quest again.
    screen_.keepsQuest = false;
}
