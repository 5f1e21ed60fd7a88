// Runs a program from the tests: one shell command line, with what it
// printed on its standard output and error together, and its exit code.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testsupport {

struct TCommandRun {
    int exitCode = -1;  // -1 when it did not exit by itself (a signal, or no start)
    std::string output;
};

inline TCommandRun runCommand(const std::string& commandLine) {
    TCommandRun run;
    FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace testsupport
