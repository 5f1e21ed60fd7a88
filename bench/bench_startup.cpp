// Start-up of the game, headless: the wall time from launching build/brodlin
// (--headless --fixed-step --no-intro) until its debug log says loading has
// finished, and the process's resident memory at that moment (VmRSS) and
// its peak until then (VmHWM). The game is stopped there and killed. Prints
// the medians over the runs, the median run of a bare SDL window's first
// frame (bench_bare_window) and the ratio of the two.
//
//   bench_startup [RUNS [GAME]]   7 runs of build/brodlin unless given; another
//                                 build of the game compares before and after
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"

namespace {

using TClock = std::chrono::steady_clock;

// The debug log line that the game writes right after its loading screen.
constexpr const char* LOADED_LINE = "myDocsFolder : ";

double secondsSince(TClock::time_point start) {
    return std::chrono::duration<double>(TClock::now() - start).count();
}

// A /proc/PID/status field in kB, as MiB; -1 when it is not there.
double statusMiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1) / 1024.0;
    }
    return -1;
}

struct TStartup {
    double seconds = -1;
    double rssMiB = -1;
    double peakMiB = -1;
};

// Runs the game until it has loaded; seconds stays -1 when it never says so.
TStartup timeGameStartup(const char* game, const std::string& dataDir) {
    int out[2];
    if (pipe(out) != 0) return {};
    TClock::time_point start = TClock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::freopen("/dev/null", "w", stderr);
        execl(game, game, "--headless", "--fixed-step", "--no-intro", "--seed", "1", "--content",
              BRODLIN_CONTENT_DIR, "--data-dir", dataDir.c_str(), "--debug-log", "-",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    TStartup result;
    std::string pending;
    char chunk[4096];
    ssize_t n = 0;
    while (result.seconds < 0 && (n = read(out[0], chunk, sizeof chunk)) > 0) {
        pending.append(chunk, std::size_t(n));
        if (pending.find(LOADED_LINE) == std::string::npos) continue;
        result.seconds = secondsSince(start);
        kill(pid, SIGSTOP);  // held still while its memory is read
        result.rssMiB = statusMiB(pid, "VmRSS");
        result.peakMiB = statusMiB(pid, "VmHWM");
    }
    kill(pid, SIGKILL);
    close(out[0]);
    waitpid(pid, nullptr, 0);
    return result;
}

// The whole run of the bare window program; -1 when it failed.
double timeBareWindow() {
    TClock::time_point start = TClock::now();
    pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stderr);
        execl(BARE_WINDOW, BARE_WINDOW, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    double seconds = secondsSince(start);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 7;
    const char* gamePath = argc > 2 ? argv[2] : BRODLIN_GAME;
    if (runs < 1) runs = 1;
    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("brodlin_bench_startup_" + std::to_string(getpid()));
    std::filesystem::create_directories(dataDir);

    // One run first, unmeasured, so every measured run finds the files cached.
    timeGameStartup(gamePath, dataDir.string());
    timeBareWindow();
    std::vector<double> game, rss, peak, bare;
    for (int i = 0; i < runs; i++) {
        TStartup run = timeGameStartup(gamePath, dataDir.string());
        double bareRun = timeBareWindow();
        if (run.seconds < 0 || bareRun < 0) {
            std::fprintf(stderr, "bench_startup: %s did not finish\n",
                         run.seconds < 0 ? "the game's loading" : "the bare window");
            std::filesystem::remove_all(dataDir);
            return 1;
        }
        game.push_back(run.seconds);
        rss.push_back(run.rssMiB);
        peak.push_back(run.peakMiB);
        bare.push_back(bareRun);
    }
    std::filesystem::remove_all(dataDir);

    double gameMedian = bench::median(game);
    double bareMedian = bench::median(bare);
    std::printf("startup to the end of loading (headless): %.3f s median of %d runs\n", gameMedian, runs);
    std::printf("resident memory after loading: VmRSS %.1f MiB, VmHWM %.1f MiB (medians)\n",
                bench::median(rss), bench::median(peak));
    std::printf("bare SDL window, first frame:             %.3f s median\n", bareMedian);
    std::printf("ratio startup / bare window:              %.2f\n", gameMedian / bareMedian);
    return 0;
}
