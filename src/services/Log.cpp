/*
 * Keeps the debug log's file in a function-local TDebugLog. debugLog writes only while that log is
 * open. warningLog always writes to standard error and flushes, and it also copies the line into
 * the debug log when that log is a file other than standard output. openDebugLog closes any
 * earlier log first and registers closeDebugLog to run at exit.
 */
#include "services/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace svc {
namespace {
struct TDebugLog {
    std::FILE* file = nullptr;
    bool ownsFile = false;  // false for standard output
};

TDebugLog& debugState() {
    static TDebugLog log;
    return log;
}

void writeLine(std::FILE* file, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::fputc('\n', file);
}
}  // namespace

void debugLog(std::string_view text) {
    if (std::FILE* file = debugState().file) writeLine(file, text);
}

void warningLog(std::string_view text) {
    writeLine(stderr, text);
    std::fflush(stderr);
    // When the debug log is standard output the copy is skipped, so a terminal showing both
    // streams shows each warning only once.
    if (std::FILE* file = debugState().file; file && file != stdout) writeLine(file, text);
}

bool openDebugLog(const std::string& path) {
    closeDebugLog();
    TDebugLog& log = debugState();
    if (path == "-") {
        log.file = stdout;
        log.ownsFile = false;
    } else {
        log.file = std::fopen(path.c_str(), "w");
        if (!log.file) {
            warningLog("Couldn't open the debug log " + path + " (" + std::strerror(errno) + ")");
            return false;
        }
        log.ownsFile = true;
    }
    // A sudden exit (Alt+F4, a fatal error) goes through std::exit or
    // endProgram, which flush; this catches the plain return from main.
    static const bool closesAtExit = std::atexit(closeDebugLog) == 0;
    (void)closesAtExit;
    return true;
}

void closeDebugLog() {
    TDebugLog& log = debugState();
    if (!log.file) return;
    if (log.ownsFile)
        std::fclose(log.file);
    else
        std::fflush(log.file);
    // Resetting to defaults makes debugLogOpen false and turns a later close into a no-op.
    log = TDebugLog{};
}

bool debugLogOpen() {
    return debugState().file != nullptr;
}

void flushDebugLog() {
    if (std::FILE* file = debugState().file) std::fflush(file);
}

}  // namespace svc
