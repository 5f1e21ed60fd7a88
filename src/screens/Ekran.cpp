#include "screens/Ekran.h"

#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"

void stepRamp(float& value, float target, float step, float frameDelta) {
    if (value < target) {
        value += step * frameDelta;
        if (value > target) value = target;
    }
    if (value > target) {
        value -= step * frameDelta;
        if (value < target) value = target;
    }
}

TEkran::TEkran() = default;
TEkran::~TEkran() = default;

int TEkran::_drawGui() {
    if (Gui) Gui->draw();
    return 0;
}

int TEkran::_drawFade() {
    if (fade <= 0.0f) return 0;
    svc::setBlend(svc::BLEND_ALPHA);
    svc::setScale(1, 1);
    svc::setRotation(0);
    svc::setAlpha(fade);
    svc::setColour(0, 0, 0);
    svc::drawRect(0, 0, svc::virtualWidth(), svc::virtualHeight());
    svc::setColour(255, 255, 255);
    svc::setAlpha(1);
    return 0;
}

int TEkran::_drawMouse() {
    mouse().draw();
    return 0;
}

int TEkran::_updatePer() {
    stepRamp(p, dp, pSpeed, delta);
    return 0;
}

int TEkran::_updateFade() {
    stepRamp(fade, dFade, fSpeed, delta);
    return 0;
}

int TEkran::_updateAlpha() {
    stepRamp(alpha, dAlpha, aSpeed, delta);
    return 0;
}

int TEkran::_updateGui() {
    if (!Gui) return 0;
    // The GUI fades with its screen.
    Gui->setGuiAlpha(alpha);
    Gui->update();
    return 0;
}

int TEkran::STANDARD_DATA() {
    alpha = dAlpha = 1.0f;
    fade = dFade = 0.0f;
    return 0;
}

int TEkran::_prepareDelta() {
    for (int i = 0; i < 25; i++) tickClock();
    return 0;
}

void TEkran::leaveWith(const std::string& result) {
    wynik = result;
    dFade = 1.0f;
}

namespace {
TEkran* runningScreen = nullptr;
}

TEkran* TEkran::running() {
    return runningScreen;
}

TEkran::TRunning::TRunning(TEkran* screen) : previous_(runningScreen) {
    runningScreen = screen;
}

TEkran::TRunning::~TRunning() {
    runningScreen = previous_;
}

void TEkran::runFrameLoop() {
    TRunning running(this);
    while (!finished()) {
        svc::clearScreen();
        update();
        draw();
        svc::presentFrame();
        handleInput();
    }
}
