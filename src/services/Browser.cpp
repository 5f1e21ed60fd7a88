/*
 * Runs xdg-open as a child process without waiting on it. The outcome of the latest start is kept
 * in file state, and each call to browserOutcome checks that child without blocking until it ends
 * or has run long enough to count as opened.
 */
#include "Browser.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "Clock.h"
#include "Log.h"

extern char** environ;

namespace svc {
namespace {

// xdg-open that waits on a browser it started itself has done its part by now.
constexpr int STILL_RUNNING_MEANS_OPENED_MS = 4000;

pid_t child = 0;
int startedAt = 0;
TUrlOpening outcome = TUrlOpening::None;

}  // namespace

bool startBrowser(std::string_view address) {
    const std::string url(address);
    // The url string stays alive through the spawn, and posix_spawnp takes non-const argument
    // pointers.
    char* args[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, args, environ) != 0) {
        warningLog("xdg-open could not be started for " + url);
        child = 0;
        outcome = TUrlOpening::Failed;
        return false;
    }
    child = pid;
    startedAt = milliSecs();
    outcome = TUrlOpening::Pending;
    return true;
}

TUrlOpening browserOutcome() {
    // With a settled outcome, or no child (as after setBrowserOutcome), there is nothing to wait
    // on.
    if (outcome != TUrlOpening::Pending || child == 0) return outcome;
    int status = 0;
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) {
        child = 0;
        const bool fine = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!fine) warningLog("xdg-open ended with an error: no browser opened the address");
        outcome = fine ? TUrlOpening::Opened : TUrlOpening::Failed;
    } else if (done < 0 || milliSecs() - startedAt > STILL_RUNNING_MEANS_OPENED_MS) {
        outcome = TUrlOpening::Opened;
    }
    return outcome;
}

void setBrowserOutcome(TUrlOpening value) {
    // Clearing child makes browserOutcome return the set value without checking any process.
    child = 0;
    outcome = value;
}

}  // namespace svc
