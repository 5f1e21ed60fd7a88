#pragma once
// The millisecond counter. Real time by default; the fixed-step mode makes
// every presented frame exactly 1000/60 ms long so that scripted runs are
// reproducible; tests can set the time by hand.
#include <cstdint>

namespace svc {

enum class ClockMode { Real, FixedStep, Manual };

int milliSecs();

void setClockMode(ClockMode mode);
ClockMode clockMode();
// Called once per presented frame; moves the fixed-step clock on.
void clockFramePresented();
// Manual mode: set or move the counter.
void setManualTime(int ms);
void advanceManualTime(int ms);

}  // namespace svc
