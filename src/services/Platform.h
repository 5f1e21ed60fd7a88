#pragma once
// Start and end of the platform layer, window-system events and the few
// desktop services (message boxes, web addresses).
#include <string>
#include <string_view>

namespace svc {

struct TPlatformConfig {
    // Offscreen video (dummy as fallback) and OpenAL's null output; message
    // boxes go to standard error and do not wait.
    bool headless = false;
    std::string windowTitle = "Brodlin";
};

bool initPlatform(const TPlatformConfig& config);
// Call before main returns. Afterwards images released by static objects
// are no-ops; GL work while the process exits can spin for ever inside
// Mesa's shader compiler, whose own statics may already be gone.
void shutdownPlatform();
bool isHeadless();
const std::string& windowTitle();
void setWindowTitle(std::string_view title);

// Processes pending window-system events (input, focus, close requests) and
// the input script's events for the current frame.
void pollSystem();
int appSuspended();
int appTerminate();   // reading it clears the request
void requestClose();  // as if the user had closed the window
void showPointer();
void hidePointer();
void messageBox(std::string_view text, bool serious = false);
bool openUrl(std::string_view address);
[[noreturn]] void endProgram(int code = 0);

}  // namespace svc
