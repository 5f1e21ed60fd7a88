// SDL start-up, the event pump (keys as Windows virtual-key numbers, mouse in
// virtual coordinates, focus and close requests) and the desktop services.
#include "Platform.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include "Browser.h"
#include "Files.h"
#include "Graphics.h"
#include "GraphicsInternal.h"
#include "Input.h"
#include "InputRecorder.h"
#include "KeyCodes.h"
#include "Log.h"
#include "ScriptPlayer.h"
#include "Sound.h"
#include "TextCodec.h"

namespace svc {
namespace {

// Process-wide platform state. Window events set hidden and suspended only when not headless,
// appTerminate takes and clears closeRequested, and pollSystem calls screenSwitch.
struct TPlatform {
    bool started = false;
    bool headless = false;
    TVideoBackend video = TVideoBackend::Sdl;
    std::string title = "Brodlin";
    bool suspended = false;
    bool hidden = false;
    bool closeRequested = false;
    std::function<void()> screenSwitch;
};

TPlatform& platform() {
    static TPlatform p;
    return p;
}

int _keypadKey(SDL_Scancode scancode) {
    // The keypad is matched by scancode, so its keys keep their own codes whatever keycode the
    // layout or NumLock gives. Keypad Enter becomes the ordinary Enter.
    switch (scancode) {
        case SDL_SCANCODE_KP_0:
            return KEY_PAD_0;
        case SDL_SCANCODE_KP_PLUS:
            return KEY_PAD_PLUS;
        case SDL_SCANCODE_KP_MINUS:
            return KEY_PAD_MINUS;
        case SDL_SCANCODE_KP_MULTIPLY:
            return KEY_PAD_MULTIPLY;
        case SDL_SCANCODE_KP_DIVIDE:
            return KEY_PAD_DIVIDE;
        case SDL_SCANCODE_KP_PERIOD:
            return KEY_PAD_DECIMAL;
        case SDL_SCANCODE_KP_ENTER:
            return KEY_ENTER;
        default:
            break;
    }
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
        // Example: SDL_SCANCODE_KP_4 gives 96 + 1 + 3 = 100.
        return KEY_PAD_0 + 1 + (scancode - SDL_SCANCODE_KP_1);
    }
    return 0;
}

// Punctuation as the OEM codes of a US keyboard, by key position.
int _oemKey(SDL_Scancode scancode) {
    // Matched by scancode, so these codes follow the key's position and not the character the
    // layout puts on it.
    switch (scancode) {
        case SDL_SCANCODE_SEMICOLON:
            return 186;
        case SDL_SCANCODE_EQUALS:
            return 187;
        case SDL_SCANCODE_COMMA:
            return 188;
        case SDL_SCANCODE_MINUS:
            return 189;
        case SDL_SCANCODE_PERIOD:
            return 190;
        case SDL_SCANCODE_SLASH:
            return 191;
        case SDL_SCANCODE_GRAVE:
            return 192;
        case SDL_SCANCODE_LEFTBRACKET:
            return 219;
        case SDL_SCANCODE_BACKSLASH:
            return 220;
        case SDL_SCANCODE_RIGHTBRACKET:
            return 221;
        case SDL_SCANCODE_APOSTROPHE:
            return 222;
        default:
            return 0;
    }
}

int _namedKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return KEY_BACKSPACE;
        case SDLK_TAB:
            return KEY_TAB;
        case SDLK_RETURN:
            return KEY_ENTER;
        case SDLK_PAUSE:
            return KEY_PAUSE;
        case SDLK_CAPSLOCK:
            return KEY_CAPS_LOCK;
        case SDLK_ESCAPE:
            return KEY_ESCAPE;
        case SDLK_SPACE:
            return KEY_SPACE;
        case SDLK_PAGEUP:
            return KEY_PAGE_UP;
        case SDLK_PAGEDOWN:
            return KEY_PAGE_DOWN;
        case SDLK_END:
            return KEY_END;
        case SDLK_HOME:
            return KEY_HOME;
        case SDLK_LEFT:
            return KEY_LEFT;
        case SDLK_UP:
            return KEY_UP;
        case SDLK_RIGHT:
            return KEY_RIGHT;
        case SDLK_DOWN:
            return KEY_DOWN;
        case SDLK_PRINTSCREEN:
            return KEY_PRINT_SCREEN;
        case SDLK_INSERT:
            return KEY_INSERT;
        case SDLK_DELETE:
            return KEY_DELETE;
        case SDLK_NUMLOCKCLEAR:
            return KEY_NUM_LOCK;
        case SDLK_SCROLLLOCK:
            return KEY_SCROLL_LOCK;
        case SDLK_LSHIFT:
            return KEY_LEFT_SHIFT;
        case SDLK_RSHIFT:
            return KEY_RIGHT_SHIFT;
        case SDLK_LCTRL:
            return KEY_LEFT_CONTROL;
        case SDLK_RCTRL:
            return KEY_RIGHT_CONTROL;
        case SDLK_LALT:
            return KEY_LEFT_ALT;
        case SDLK_RALT:
            return KEY_RIGHT_ALT;
        default:
            return 0;
    }
}

// The Windows virtual-key number of a key, 0 when it has none. Letters follow
// the keyboard layout where it gives a Latin letter, the key position
// otherwise.
int _virtualKey(SDL_Keycode key, SDL_Scancode scancode) {
    if (int keypad = _keypadKey(scancode)) return keypad;
    // Letters are taken from the keycode first, so they follow the layout: on a layout with A
    // where US has Q, that key gives 'A'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return KEY_F1 + (key - SDLK_F1);
    if (int named = _namedKey(key)) return named;
    // Reached when the layout gives no Latin letter for the key, so the key position decides.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + (scancode - SDL_SCANCODE_A);
    // SDL numbers the digit scancodes 1 to 9 and then 0, so 0 is matched on its own.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0) return '0';
    return _oemKey(scancode);
}

// The side-neutral code (Shift, Control, Alt) that goes with a sided one.
int _sharedModifier(int vk, int& otherSide) {
    // otherSide is set to the opposite sided code, or to 0 for a key that is not a modifier.
    switch (vk) {
        case KEY_LEFT_SHIFT:
            otherSide = KEY_RIGHT_SHIFT;
            return KEY_SHIFT;
        case KEY_RIGHT_SHIFT:
            otherSide = KEY_LEFT_SHIFT;
            return KEY_SHIFT;
        case KEY_LEFT_CONTROL:
            otherSide = KEY_RIGHT_CONTROL;
            return KEY_CONTROL;
        case KEY_RIGHT_CONTROL:
            otherSide = KEY_LEFT_CONTROL;
            return KEY_CONTROL;
        case KEY_LEFT_ALT:
            otherSide = KEY_RIGHT_ALT;
            return KEY_ALT;
        case KEY_RIGHT_ALT:
            otherSide = KEY_LEFT_ALT;
            return KEY_ALT;
        default:
            otherSide = 0;
            return 0;
    }
}

void _onKey(const SDL_KeyboardEvent& event) {
    int vk = _virtualKey(event.keysym.sym, event.keysym.scancode);
    TInputState& in = input();
    bool pressed = event.type == SDL_KEYDOWN;
    // Held keys repeat only as typed backspaces (deleting in a text field).
    if (event.repeat) {
        if (pressed && vk == KEY_BACKSPACE) in.charTyped(KEY_BACKSPACE);
        return;
    }
    if (vk == 0) return;
    int otherSide = 0;
    int shared = _sharedModifier(vk, otherSide);
    if (pressed) {
        // Returning here also means no Enter character is typed for Alt+Enter.
        if (!in.keyPressed(vk)) return;  // the full-screen switch keys stay out of the game
        // The neutral code is pressed after the sided one, so both Alt codes are down before any
        // later Enter is checked.
        if (shared) in.keyPressed(shared);
        // Backspace and Enter reach the character queue here, as codes 8 and 13, from their key
        // presses.
        if (vk == KEY_BACKSPACE || vk == KEY_ENTER) in.charTyped(vk);
    } else {
        in.keyReleased(vk);
        // The neutral code stays down while the other side is held. Example: both Shifts held,
        // left released: KEY_SHIFT stays down until right Shift is released too.
        if (shared && !in.keyDown(otherSide)) in.keyReleased(shared);
    }
}

void _onText(const char* utf8) {
    // Each code point of the UTF-8 text becomes one typed character.
    for (char32_t c : toCodePoints(utf8)) input().charTyped(int(c));
}

void _onMouseMotion(int x, int y) {
    float vx = 0, vy = 0;
    // Window pixels are mapped to the game's virtual coordinates before they reach the input
    // state.
    detail::windowToVirtual(float(x), float(y), vx, vy);
    input().mouseMoved(vx, vy);
}

int _button(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 3;
        default:
            return 0;
    }
}

void _onWindowEvent(const SDL_WindowEvent& event) {
    TPlatform& p = platform();
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Headless runs are never marked hidden or suspended, so they keep running whatever
            // the window does.
            p.hidden = !p.headless;
            p.suspended = !p.headless;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            p.suspended = !p.headless;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            p.hidden = false;
            requestRedraw();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            p.hidden = false;
            p.suspended = false;
            requestRedraw();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            requestRedraw();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            requestClose();
            break;
        default:
            break;
    }
}

void _handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            requestClose();
            break;
        case SDL_WINDOWEVENT:
            _onWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            _onKey(event.key);
            break;
        case SDL_TEXTINPUT:
            _onText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            _onMouseMotion(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The pointer is moved to the button event's own position first, so a press lands
            // where it happened even without a motion event before it, and a replay gets the move
            // before the press.
            _onMouseMotion(event.button.x, event.button.y);
            int button = _button(event.button.button);
            // Buttons other than left, right and middle are ignored.
            if (button == 0) break;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input().buttonPressed(button);
            } else {
                input().buttonReleased(button);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            int notches = event.wheel.y;
            // Flipped wheel directions are negated, so positive notches mean the same way on every
            // device.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            // Events with no vertical notches are not fed, and so not recorded either.
            if (notches != 0) input().wheelMoved(notches);
            break;
        }
        default:
            break;
    }
}

// Wayland needs the runtime folder; without it, SDL's probe of Wayland only
// makes libwayland print an error before SDL goes on to X11.
void _skipWaylandWithoutRuntimeDir() {
    // A driver named in the environment is left to SDL.
    if (std::getenv("SDL_VIDEODRIVER")) return;
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    struct stat info {};
    // Only a runtime folder that exists and is a folder leaves SDL's usual probing alone; anything
    // else forces X11.
    if (runtimeDir && *runtimeDir && stat(runtimeDir, &info) == 0 && S_ISDIR(info.st_mode)) return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

bool _startVideo() {
    _skipWaylandWithoutRuntimeDir();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    // Without video a windowed run cannot go on, so it stops here; a headless run tries the dummy
    // driver instead.
    if (!platform().headless) {
        warningLog(std::string("Couldn't start the video system: ") + SDL_GetError());
        return false;
    }
    // Offscreen needs EGL; the dummy driver always works (software drawing).
    warningLog(std::string("Offscreen video not available (") + SDL_GetError() + "), using the dummy driver");
    // Overwrites the variable, replacing the offscreen driver set by initPlatform.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

bool initPlatform(const TPlatformConfig& config) {
    TPlatform& p = platform();
    if (p.started) return true;
    p.video = config.video;
    // The null backend always makes the run headless.
    p.headless = config.headless || p.video == TVideoBackend::Null;
    p.title = config.windowTitle;
    // Selects OpenAL Soft's null output, so headless runs need no sound device.
    if (p.headless) setenv("ALSOFT_DRIVERS", "null", 1);
    // The null backend never starts SDL video: no window, GL context or EGL.
    if (p.video == TVideoBackend::Sdl) {
        if (p.headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);  // a driver named by the caller wins
        if (!_startVideo()) return false;
    }
    // Set only once video has started, so a failed start leaves it false and initPlatform may be
    // called again.
    p.started = true;
    openAudio(p.headless);
    return true;
}

void shutdownPlatform() {
    TPlatform& p = platform();
    if (!p.started) return;
    closeAudio();
    closeGraphics();
    SDL_Quit();
    p.started = false;
}

bool isHeadless() {
    return platform().headless;
}
TVideoBackend videoBackend() {
    return platform().video;
}
bool videoStarted() {
    // Asks SDL itself, so this is true after the dummy fallback as well, and false with the null
    // backend.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
const std::string& windowTitle() {
    return platform().title;
}

void setWindowTitle(std::string_view title) {
    // The title is stored even when there is no window yet, and windowTitle() returns it.
    platform().title = std::string(title);
    if (SDL_Window* window = detail::window()) SDL_SetWindowTitle(window, platform().title.c_str());
}

void setWindowIcon(std::string_view path) {
    SDL_Window* window = detail::window();
    if (!window) return;
    // The path is resolved with resolvePath before loading; a failed load only warns and leaves
    // the window's icon as it was.
    SDL_Surface* icon = IMG_Load(resolvePath(path).c_str());
    if (!icon) {
        warningLog("Couldn't load the window icon " + std::string(path) + ": " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void pollSystem() {
    // Script events for the frame about to be presented are fed before the window's own events.
    // presentedFrames() + 1 matches the script's frame numbers, which count from 1.
    scriptPoll(presentedFrames() + 1);
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) _handleEvent(event);
    }
    // Two presses within one poll cancel out.
    if (takeScreenSwitch() % 2 == 1 && platform().screenSwitch) platform().screenSwitch();
}

void setScreenSwitchHandler(std::function<void()> handler) {
    platform().screenSwitch = std::move(handler);
}

int appSuspended() {
    // Headless runs never report themselves as suspended.
    return platform().suspended && !platform().headless ? 1 : 0;
}

int appHidden() {
    return platform().hidden && !platform().headless ? 1 : 0;
}

namespace {
// Video drivers whose windowing system can wake a waiting process; for the
// others SDL looks for events every millisecond while it waits.
bool _driverWaitsForEvents() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    std::string_view name(driver);
    // Other drivers, such as offscreen and dummy, go through the timed loop in waitForSystem.
    return name == "x11" || name == "wayland" || name == "windows" || name == "cocoa";
}

// How often a wait without the windowing system's help looks for events:
// soon enough for input, seldom enough to leave the processor alone.
constexpr Uint32 EVENT_LOOK_MS = 8;
}  // namespace

void waitForSystem(int ms) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Delay(Uint32(ms));
        return;
    }
    if (_driverWaitsForEvents()) {
        // With a null event the wait returns on the first event or at the timeout without taking
        // that event, so pollSystem still handles it.
        SDL_WaitEventTimeout(nullptr, ms);
        return;
    }
    // A negative wait counts as 0, and SDL_TICKS_PASSED keeps the comparison right when the tick
    // counter wraps.
    Uint32 end = SDL_GetTicks() + Uint32(std::max(ms, 0));
    for (;;) {
        SDL_PumpEvents();
        // Returns as soon as any event is queued, leaving it for pollSystem.
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
        Uint32 now = SDL_GetTicks();
        if (SDL_TICKS_PASSED(now, end)) return;
        // Example: ms 20 sleeps 8, then 8, then 4, looking for events before each sleep.
        SDL_Delay(std::min(EVENT_LOOK_MS, end - now));
    }
}

int appTerminate() {
    // Take and clear: each close request is reported by one call only.
    bool requested = platform().closeRequested;
    platform().closeRequested = false;
    return requested ? 1 : 0;
}

void requestClose() {
    // A replay closes on the same frame, as the window or the script did.
    recordEvent({TScriptEvent::Close, 0, 0, 0, {}});
    platform().closeRequested = true;
}

void showPointer() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_ENABLE);
}

void hidePointer() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);
}

void messageBox(std::string_view text, bool serious) {
    TPlatform& p = platform();
    std::string message(text);
    if (!p.headless) {
        Uint32 kind = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
        // Returns only when the box was shown; a failure falls through to the line on standard
        // error.
        if (SDL_ShowSimpleMessageBox(kind, p.title.c_str(), message.c_str(), detail::window()) == 0) return;
    }
    // Headless (or no way to show a box): a line on standard error, no wait.
    std::fprintf(stderr, "%s: %s\n", p.title.c_str(), message.c_str());
}

bool openUrl(std::string_view address) {
    std::string url(address);
    // Scripted and test runs never start a browser.
    if (platform().headless) {
        std::fprintf(stderr, "open URL: %s\n", url.c_str());
        // Headless runs report the URL as opened, so callers follow the same path as after a real
        // browser start.
        setBrowserOutcome(TUrlOpening::Opened);
        return true;
    }
    // Not SDL_OpenURL: it reports success even when xdg-open finds no browser.
    return startBrowser(url);
}

void endProgram(int code) {
    // std::_Exit runs no atexit handlers and flushes no streams, so the recording, the debug log
    // and the standard streams are finished by hand first.
    finishRecording();
    std::cout.flush();
    flushDebugLog();
    std::fflush(stdout);
    std::fflush(stderr);
    // Give a changed display mode back before leaving without clean-up.
    if (SDL_Window* window = detail::window()) SDL_SetWindowFullscreen(window, 0);
    std::_Exit(code);
}

}  // namespace svc
