#pragma once
// Start and end of the platform layer, window-system events and the few
// desktop services (message boxes, web addresses).
#include <functional>
#include <string>
#include <string_view>

namespace svc {

// Sdl draws through an SDL renderer into a window (offscreen when headless).
// Null starts no video at all: no window, no GL context; images, fonts and
// collision layers still work on their pixels, drawing does nothing.
enum class TVideoBackend { Sdl, Null };

struct TPlatformConfig {
    // Offscreen video (dummy as fallback) and OpenAL's null output; message
    // boxes go to standard error and do not wait.
    bool headless = false;
    // Null implies headless for sound, message boxes and web addresses.
    TVideoBackend video = TVideoBackend::Sdl;
    std::string windowTitle = "Brodlin";
};

bool initPlatform(const TPlatformConfig& config);
// Call before main returns. Afterwards images released by static objects
// are no-ops; GL work while the process exits can spin for ever inside
// Mesa's shader compiler, whose own statics may already be gone.
void shutdownPlatform();
bool isHeadless();
// The backend of the current (or last) initPlatform; after shutdownPlatform
// the next initPlatform may choose another.
TVideoBackend videoBackend();
// True while SDL's video subsystem runs (never with the null backend).
bool videoStarted();
const std::string& windowTitle();
void setWindowTitle(std::string_view title);
// The picture the desktop shows for the window (task bar, switcher); a file
// that cannot be read leaves the default and writes a warning.
void setWindowIcon(std::string_view path);

// Processes pending window-system events (input, focus, close requests) and
// the input script's events for the current frame; then, when F11 or
// Alt + Enter was pressed, runs the screen-switch handler.
void pollSystem();
// What F11 and Alt + Enter do, at any moment of any screen (the shell
// switches full screen and window and saves the choice). Unset: nothing.
void setScreenSwitchHandler(std::function<void()> handler);
// 1 while the window is not the active one (unfocused, minimised, hidden).
int appSuspended();
// 1 while the window cannot be seen at all (minimised or hidden): nothing
// drawn would show.
int appHidden();
// Sleeps until a window-system event arrives, at most ms milliseconds;
// the event is left for the next pollSystem.
void waitForSystem(int ms);
int appTerminate();   // reading it clears the request
void requestClose();  // as if the user had closed the window
void showPointer();
void hidePointer();
void messageBox(std::string_view text, bool serious = false);
// Opens a web address in the desktop's browser and leaves the window as it
// is; false when that cannot even start. The outcome comes later, from
// browserOutcome (Browser.h).
bool openUrl(std::string_view address);
[[noreturn]] void endProgram(int code = 0);

}  // namespace svc
