// Costs of the GUI toolkit, headless, on the game's own gallery: loading the
// .gui file, one frame of its update and of its drawing, and the bitmap font
// (loading, and measuring with and without the width cache). Prints medians
// and, last, the frame cost as a share of a 60 Hz frame; never fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gui/BMFont.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/Platform.h"

namespace {

constexpr double FRAME_60HZ_US = 1000000.0 / 60.0;

// Median time of one call in microseconds.
double medianUs(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[std::size_t(runs / 2)];
}

}  // namespace

int main() {
    svc::TPlatformConfig config;
    config.headless = true;
    if (!svc::initPlatform(config) || !svc::openGraphics(1024, 768, 0)) {
        std::printf("bench_gui: no headless graphics\n");
        return 0;
    }
    std::filesystem::current_path(BRODLIN_CONTENT_DIR);
    svc::setClockMode(svc::ClockMode::Manual);
    delta = 1.0f;
    const std::string galleryPath = "gfx/gui/gallery/gallery.gui";

    double load = medianUs(20, [&] { loadGui(galleryPath); });
    std::unique_ptr<TGui> gallery = loadGui(galleryPath);
    int frame = 0;
    double update = medianUs(600, [&] {
        // The pointer sweeps across the buttons so that hover work is done.
        svc::input().mouseMoved(float(100 + (frame * 7) % 800), 240 + float(frame % 3) * 110);
        svc::setManualTime(1000 + frame++ * 17);
        mouse().update();
        gallery->update();
    });
    double draw = medianUs(300, [&] {
        svc::clearScreen();
        gallery->draw();
        svc::presentFrame();
    });
    double empty = medianUs(300, [&] {
        svc::clearScreen();
        svc::presentFrame();
    });

    double fontLoad = medianUs(50, [] { TBMFont::Create("gfx/fonts/", "whitesmall_22.fnt"); });
    auto font = TBMFont::Create("gfx/fonts/", "whitesmall_22.fnt");
    const std::string line = "The quick brown fox jumps over the lazy dog, 1234567890";
    int n = 0;
    double uncached = medianUs(2000, [&] { font->TextWidth(line + char('a' + n++ % 26)); });
    double cached = medianUs(2000, [&] { font->TextWidth(line); });

    std::printf("gallery load            %10.1f us\n", load);
    std::printf("gallery update (frame)  %10.1f us\n", update);
    std::printf("gallery draw + present  %10.1f us (empty frame %.1f us)\n", draw, empty);
    std::printf("bmfont load             %10.1f us\n", fontLoad);
    std::printf("bmfont width, measured  %10.3f us\n", uncached);
    std::printf("bmfont width, cached    %10.3f us (ratio %.1f)\n", cached,
                uncached / std::max(cached, 1e-9));
    std::printf("gui frame / 60 Hz frame %10.3f\n", (update + draw - empty) / FRAME_60HZ_US);
    svc::shutdownPlatform();
    return 0;
}
