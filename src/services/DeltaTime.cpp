/*
 * Frame clocks measure the time between Update calls with milliSecs and count frames per second,
 * and each one enters a registry on construction; tickClock drives the global deltaTime once per
 * frame and stores its delta.
 */
#include "services/DeltaTime.h"

#include <algorithm>

#include "services/Clock.h"
#include "services/Platform.h"

namespace {
std::vector<TDeltaTime*>& registry() {
    static std::vector<TDeltaTime*> clocks;
    return clocks;
}
}  // namespace

TDeltaTime deltaTime(60.0f);
float delta = 0.0f;

TDeltaTime::TDeltaTime(float fps) {
    SetFPS(fps);
    registry().push_back(this);
}

TDeltaTime::~TDeltaTime() {
    Destroy();
}

const std::vector<TDeltaTime*>& TDeltaTime::all() {
    return registry();
}

int TDeltaTime::SetFPS(float fps) {
    dFps = fps;
    // At 60 fps dDelta is 16.67 ms, so a 33 ms frame gives CurrDelta about 1.98.
    dDelta = 1000.0f / dFps;
    return 0;
}

int TDeltaTime::Update() {
    int now = svc::milliSecs();
    CurrTime = now;
    ElapsedTime = now - OldTime;
    OldTime = now;
    // Once a second the frame count becomes CurrFps and starts again.
    if (CheckTime < now) {
        CheckTime = now + 1000;
        CurrFps = FPSCounter;
        FPSCounter = 0;
    } else {
        FPSCounter++;
    }
    return 0;
}

float TDeltaTime::CurrDelta() const {
    return float(ElapsedTime) / dDelta;
}

int TDeltaTime::Destroy() {
    auto& clocks = registry();
    // Taking the clock out of the registry keeps all() from holding a destroyed clock.
    clocks.erase(std::remove(clocks.begin(), clocks.end(), this), clocks.end());
    return 0;
}

void tickClock() {
    deltaTime.Update();
    delta = deltaTime.CurrDelta();
    svc::pollSystem();
}
