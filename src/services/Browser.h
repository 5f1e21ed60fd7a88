#pragma once
// Opening a web address in the desktop's browser without holding up the
// game: xdg-open runs as a child process and its outcome is read later,
// frame by frame, so that a screen can tell the player when no browser came.
#include <string_view>

namespace svc {

enum class TUrlOpening {
    None,     // nothing was opened yet
    Pending,  // xdg-open is still at work
    Opened,   // xdg-open ended well, or still runs the browser it started
    Failed,   // xdg-open is missing or ended with an error (no browser)
};

// Starts xdg-open on the address; false (and Failed) when it cannot start.
bool startBrowser(std::string_view address);
// The outcome of the latest start; a child still running after a few
// seconds counts as opened.
TUrlOpening browserOutcome();
// Sets the outcome without a child process (headless runs pretend).
void setBrowserOutcome(TUrlOpening outcome);

}  // namespace svc
