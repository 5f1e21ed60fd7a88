#pragma once
// What the frame benchmarks share: the median of their samples, the
// --screenshot option, a manual 60 Hz frame clock, and a headless 1024x768
// window over the content tree.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "services/Clock.h"
#include "services/Graphics.h"
#include "services/Platform.h"

namespace bench {

constexpr double FRAME_60HZ_MS = 1000.0 / 60.0;

// Moves the manual clock on by one 60 Hz frame, so that timed effects run as
// in the game however long a measured frame takes.
inline void nextFrame() {
    static int frameNumber = 0;
    frameNumber++;
    svc::setManualTime(100000 + frameNumber * 1000 / 60);
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The absolute path after --screenshot, or "" without the option.
inline std::string screenshotOption(int argc, char** argv) {
    std::string path;
    for (int i = 1; i + 1 < argc; i++) {
        if (std::strcmp(argv[i], "--screenshot") == 0) path = argv[i + 1];
    }
    return path.empty() ? path : std::filesystem::absolute(path).string();
}

// Opens the headless window; false (with a message naming the bench) when it
// cannot. With a content folder, the bench then works from inside it.
inline bool openHeadless(const char* name, const char* contentDir = nullptr) {
    svc::TPlatformConfig config;
    config.headless = true;
    if (!svc::initPlatform(config) || !svc::openGraphics(1024, 768, 0)) {
        std::fprintf(stderr, "%s: graphics could not open\n", name);
        return false;
    }
    if (contentDir) std::filesystem::current_path(contentDir);
    return true;
}

}  // namespace bench
