/*
 * Holds one process-wide fatal handler, created on first use so that it exists before any other
 * static code calls it. By default the handler writes the message to standard error and exits with
 * code 1. fatalError puts " >> BLAD! << : " in front of the text and calls a copy of the handler.
 * setFatalHandler swaps the handler and returns the previous one.
 */
#include "datafiles/FatalError.h"

#include <cstdio>
#include <cstdlib>

namespace {

void writeAndExit(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    std::exit(1);
}

TFatalHandler& currentHandler() {
    static TFatalHandler handler = writeAndExit;
    return handler;
}

}  // namespace

void fatalError(std::string_view text) {
    std::string message = " >> BLAD! << : ";
    message += text;
    // A copy, so that a handler may replace itself while it runs.
    TFatalHandler handler = currentHandler();
    handler(message);
}

TFatalHandler setFatalHandler(TFatalHandler handler) {
    TFatalHandler previous = std::move(currentHandler());
    currentHandler() = handler ? std::move(handler) : TFatalHandler(writeAndExit);
    return previous;
}
