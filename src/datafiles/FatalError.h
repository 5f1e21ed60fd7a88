#pragma once
// The fatal error: a message the player sees, after which the game ends.
// The reaction is a replaceable handler so that the shell can show a message
// box, and tests and fuzzing can watch the error without the process ending.
// Ownership: the handler is a process-wide value held here.
#include <functional>
#include <string>
#include <string_view>

// Receives the whole message text (" >> BLAD! << : " and the caller's text).
using TFatalHandler = std::function<void(const std::string& message)>;

// Reports the text through the current handler. The default handler writes
// the message line to standard error and ends the process; fatalError
// returns only when a replaced handler returns, and callers then carry on
// with what they have.
void fatalError(std::string_view text);

// Installs a handler (an empty one restores the default); returns the
// previous handler.
TFatalHandler setFatalHandler(TFatalHandler handler);

// The handler of the running game: a message box, then the end of the
// program. Defined in brodlin_datafiles_draw, which links the platform.
void installMessageBoxFatalHandler();

// Installs a handler for the lifetime of a scope, then puts the old one back.
class TFatalHandlerScope {
public:
    explicit TFatalHandlerScope(TFatalHandler handler) : previous_(setFatalHandler(std::move(handler))) {}
    ~TFatalHandlerScope() { setFatalHandler(std::move(previous_)); }
    TFatalHandlerScope(const TFatalHandlerScope&) = delete;
    TFatalHandlerScope& operator=(const TFatalHandlerScope&) = delete;

private:
    TFatalHandler previous_;
};
