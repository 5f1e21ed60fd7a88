// What a match at rest costs: the game itself is started in a window (on
// whatever video driver SDL_VIDEODRIVER names; the offscreen one needs no
// display) on a content level, left alone until the deal is over, and then
// watched for a while: the CPU seconds the process spends (user and system,
// from /proc/<pid>/stat) over the wall seconds. The same is done with
// --no-idle, which draws every frame, for comparison; the last line is the
// ratio of the game as it runs.
//
//   bench_idle                    the measurement (10 s each way)
//   bench_idle --seconds N        watch N seconds instead
//   bench_idle --settle N         wait N seconds for loading and the deal (8)
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// User plus system time of the process so far, in seconds; -1 when it has
// gone.
double cpuSeconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(file, text)) return -1;
    // The command name is in brackets and may hold spaces: count from after it.
    std::size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::vector<std::string> values;
    std::string value;
    while (fields >> value) values.push_back(value);
    // Fields 14 and 15 of stat (utime, stime) are the 12th and 13th after the name.
    if (values.size() < 13) return -1;
    double ticks = std::stod(values[11]) + std::stod(values[12]);
    return ticks / double(sysconf(_SC_CLK_TCK));
}

pid_t startGame(const std::string& dataDir, bool idle) {
    std::filesystem::create_directories(dataDir);
    std::vector<std::string> args = {
        BRODLIN_EXE,  "--window", "--size", "1024x768", "--content", BRODLIN_CONTENT_DIR,
        "--data-dir", dataDir,    "--seed", "7",        "--level",   "data/levels/level01.lvl"};
    if (!idle) args.push_back("--no-idle");
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        // Keep the bench's own output readable.
        std::freopen("/dev/null", "w", stdout);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

void stopGame(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

// CPU over wall seconds of the game at rest; -1 when it did not run.
double measure(bool idle, double settleSeconds, double seconds) {
    std::string dataDir =
        (std::filesystem::temp_directory_path() / ("bench_idle_" + std::to_string(getpid()))).string();
    pid_t pid = startGame(dataDir, idle);
    if (pid < 0) return -1;
    std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
    double cpuStart = cpuSeconds(pid);
    auto wallStart = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    double cpuEnd = cpuSeconds(pid);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    stopGame(pid);
    std::filesystem::remove_all(dataDir);
    if (cpuStart < 0 || cpuEnd < 0) return -1;
    return (cpuEnd - cpuStart) / wall;
}

double option(int argc, char** argv, const char* name, double fallback) {
    for (int i = 1; i + 1 < argc; i++) {
        if (std::strcmp(argv[i], name) == 0) return std::atof(argv[i + 1]);
    }
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = option(argc, argv, "--seconds", 10);
    double settle = option(argc, argv, "--settle", 8);
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    std::printf("video driver: %s\n", driver ? driver : "(SDL's choice)");
    std::printf("watched: %.0f s after %.0f s of loading and dealing\n", seconds, settle);
    std::fflush(stdout);
    double busy = measure(false, settle, seconds);
    double idle = measure(true, settle, seconds);
    if (busy < 0 || idle < 0) {
        std::fprintf(stderr, "bench_idle: the game did not keep running (%s)\n", BRODLIN_EXE);
        return 1;
    }
    std::printf("CPU / wall drawing every frame (--no-idle): %.3f\n", busy);
    std::printf("ratio: %.3f\n", idle);
    return 0;
}
