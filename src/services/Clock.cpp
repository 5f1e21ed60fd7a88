#include "services/Clock.h"

#include <chrono>

namespace svc {

namespace {

// The fixed-step clock starts here rather than at 0, so code that treats a
// zero time stamp as "never" still works on the first frame.
constexpr int64_t FIXED_STEP_START_MS = 1000;

struct TClockState {
    ClockMode mode = ClockMode::Real;
    int64_t framesPresented = 0;
    int manualMs = 0;
};

TClockState& state() {
    static TClockState clock;
    return clock;
}

int realMilliSecs() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return static_cast<int>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

}  // namespace

int milliSecs() {
    TClockState& clock = state();
    switch (clock.mode) {
        case ClockMode::FixedStep:
            // Whole frames times 1000/60, so 60 frames are exactly 1000 ms
            // with no rounding drift.
            return static_cast<int>(FIXED_STEP_START_MS + clock.framesPresented * 1000 / 60);
        case ClockMode::Manual:
            return clock.manualMs;
        case ClockMode::Real:
            break;
    }
    return realMilliSecs();
}

void setClockMode(ClockMode mode) {
    TClockState& clock = state();
    if (mode == ClockMode::Manual) clock.manualMs = milliSecs();  // no jump when switching
    clock.mode = mode;
    clock.framesPresented = 0;
}

ClockMode clockMode() {
    return state().mode;
}

void clockFramePresented() {
    TClockState& clock = state();
    if (clock.mode == ClockMode::FixedStep) ++clock.framesPresented;
}

void setManualTime(int ms) {
    state().manualMs = ms;
}

void advanceManualTime(int ms) {
    state().manualMs += ms;
}

}  // namespace svc
