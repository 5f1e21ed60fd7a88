// Frame cost of the effects, headless: 2,000 live particles of the
// ready-made kinds and 20 captions, all updated and drawn every frame over a
// table background, with the game's own effect images. Prints the median
// frame time, the same frame with every particle drawn as a whole quad,
// the same frame with the particle images filtered instead of point-sampled
// at their detail, the same frame drawn without the renderer's shortcuts
// (the background drawn rather than copied, every texel blended), and, last,
// the ratio of the first to a 60 Hz frame.
//
//   bench_effects                  the measurement
//   bench_effects --screenshot P   also writes a PNG of a busy moment (bows,
//                                  captions, confetti) to P, for looking at
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "datafiles/RCMFile.h"
#include "effects/Effects.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/Platform.h"
#include "services/Random.h"

namespace {

constexpr int WARM_UP_FRAMES = 60;
constexpr int MEASURED_FRAMES = 300;
constexpr std::size_t PARTICLES = 2000;
constexpr std::size_t CAPTIONS = 20;

// Tops the particle list up to its size with a mix of the kinds a busy
// match shows: sparks, sparkles, falling embers and bursts.
void topUpParticles() {
    while (particleList.size() < PARTICLES) {
        float x = float(svc::rand(80, 940)), y = float(svc::rand(80, 680));
        switch (svc::rand(0, 3)) {
            case 0:
                spawnGreenSpark(x, y);
                break;
            case 1:
                spawnSparkle(x, y);
                break;
            case 2:
                spawnRedFall(x, y);
                break;
            default:
                spawnBurst(svc::rand(5, 6), x, y, float(svc::rand(0, 359)), float(svc::rand(30, 90)),
                           createRGB(255, 220, 120), 800);
        }
    }
}

void topUpCaptions() {
    while (captionList.size() < CAPTIONS) {
        int kind = svc::rand(0, 9);
        float x = float(svc::rand(100, 800)), y = float(svc::rand(150, 650));
        if (kind == 0) {
            createSpinCaption(effectImages[svc::rand(3, 5)], 512, 384, 1500, nullptr);
        } else if (kind == 1) {
            createImageCaption(effectImages[svc::rand(6, 9)], 512, 184, 500, nullptr);
        } else {
            createTextCaption(svc::rand(0, 4), svc::rand(1, 20) * 25, x, y, 0, nullptr);
        }
    }
}

// The catalogue's images again, filtered the way plain-sized images are
// drawn: the comparison for point sampling the finer ones.
std::vector<svc::TImagePtr> filteredParticleImages() {
    TRCMFile file = openRCMFile("data/particles.dat");
    std::vector<svc::TImagePtr> images(particleImages.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        images[i] = svc::loadImage(file.getString("particles::p" + std::to_string(i)), svc::IMAGE_FILTERED);
        svc::midHandleImage(images[i]);
    }
    svc::shareTexture(images);
    return images;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void updateFrame() {
    updateEmitters(nullptr);
    updateParticles(nullptr);
    updateCaptions(nullptr);
}

void drawFrame(const svc::TImagePtr& background) {
    svc::clearScreen();
    svc::resetDrawState();
    svc::setBlend(svc::BLEND_SOLID);
    svc::drawImage(background, 0, 0);
    drawParticles(nullptr);
    drawCaptions(nullptr);
    svc::resetDrawState();
    svc::presentFrame();
}

// A moment of a match: points fly to the score, a pass, a bonus trail, a
// goal with its captions, a mini-game's burst, and the confetti of a won
// level.
void writeScreenshot(const svc::TImagePtr& background, const std::string& path) {
    resetEffects();
    TKonfetti::reset();
    // Some confetti already falling.
    for (int f = 0; f < 120; f++) {
        bench::nextFrame();
        TKonfetti::_updateAll();
    }
    createScoreBow(300, 560, 900, 60, nullptr, 150);
    createPassBow(200, 620, 760, 90, nullptr);
    createBonusTrail(620, 600, 120, 60, BONUS_UNDO);
    createTextCaption(2, 250, 240, 470, 0, nullptr);
    createTextCaption(3, 75, 600, 560, 0, nullptr);
    createImageCaption(effectImages[6], 512, 184, 2000, nullptr);
    createSpinCaption(effectImages[4], 512, 384, 3000, nullptr);
    for (int i = 0; i < 30; i++) spawnSparkle(float(svc::rand(60, 960)), float(svc::rand(60, 700)));
    for (int i = 0; i < 12; i++) spawnRedFall(820, 640);
    // A mini-game's burst of stars and rings.
    for (int i = 0; i < 16; i++)
        spawnBurst(5 + i % 2, 800, 330, float(i) * 22.5f, 70, createRGB(255, 220, 120), 800);
    // Catch the bows in flight, with the spin caption still turning.
    for (int f = 0; f < 24; f++) {
        bench::nextFrame();
        updateEmitters(nullptr);
        updateParticles(nullptr);
        updateCaptions(nullptr);
        TKonfetti::_updateAll();
    }
    svc::clearScreen();
    svc::resetDrawState();
    svc::setBlend(svc::BLEND_SOLID);
    svc::drawImage(background, 0, 0);
    drawParticles(nullptr);
    drawCaptions(nullptr);
    TKonfetti::_drawAll();
    svc::resetDrawState();
    if (svc::saveScreenshot(path)) std::printf("screenshot: %s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::string screenshot = bench::screenshotOption(argc, argv);
    if (!bench::openHeadless("bench_effects", BRODLIN_CONTENT_DIR)) return 1;
    svc::setClockMode(svc::ClockMode::Manual);
    bench::nextFrame();
    svc::seedRnd(2024);
    delta = 1.0f;
    loadParticleImages();
    std::vector<svc::TImagePtr> filteredImages = filteredParticleImages();
    loadCaptionImages();
    TKonfetti::setup();
    svc::TImagePtr background = svc::loadImage("gfx/backgrounds/stadium-dusk.jpg", 0);
    if (!background) background = svc::loadImage("gfx/gui/loading/back.jpg", 0);

    if (!screenshot.empty()) writeScreenshot(background, screenshot);
    resetEffects();

    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        bench::nextFrame();
        topUpParticles();
        topUpCaptions();
        updateFrame();
        drawFrame(background);
    }
    // Reading one pixel back waits for the software OpenGL to finish the
    // frame, as a swap with a real display would.
    std::vector<double> updates, submitted, finished, plain, filtered, noShortcuts;
    std::size_t liveParticles = 0, liveCaptions = 0;
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
        bench::nextFrame();
        topUpParticles();
        topUpCaptions();
        liveParticles += particleList.size();
        liveCaptions += captionList.size();
        auto start = std::chrono::steady_clock::now();
        updateFrame();
        auto updated = std::chrono::steady_clock::now();
        drawFrame(background);
        auto presented = std::chrono::steady_clock::now();
        svc::grabPixmap(0, 0, 1, 1);
        auto done = std::chrono::steady_clock::now();
        // The same frame again with every particle drawn as a whole quad.
        TParticle::drawnPlainly = true;
        auto plainStart = std::chrono::steady_clock::now();
        drawFrame(background);
        svc::grabPixmap(0, 0, 1, 1);
        plain.push_back(millisecondsSince(plainStart));
        TParticle::drawnPlainly = false;
        // And with the particle images filtered.
        std::swap(particleImages, filteredImages);
        auto filteredStart = std::chrono::steady_clock::now();
        drawFrame(background);
        svc::grabPixmap(0, 0, 1, 1);
        filtered.push_back(millisecondsSince(filteredStart));
        std::swap(particleImages, filteredImages);
        // And without the renderer's shortcuts.
        svc::setDrawingShortcuts(false);
        auto drawnStart = std::chrono::steady_clock::now();
        drawFrame(background);
        svc::grabPixmap(0, 0, 1, 1);
        noShortcuts.push_back(millisecondsSince(drawnStart));
        svc::setDrawingShortcuts(true);
        updates.push_back(std::chrono::duration<double, std::milli>(updated - start).count());
        submitted.push_back(std::chrono::duration<double, std::milli>(presented - start).count());
        finished.push_back(std::chrono::duration<double, std::milli>(done - start).count());
    }
    double medianMs = bench::median(finished);
    std::printf("frames: %d\n", MEASURED_FRAMES);
    std::printf("renderer: %s\n", svc::rendererName().c_str());
    std::printf("particles per frame: %.0f, captions per frame: %.0f\n",
                double(liveParticles) / MEASURED_FRAMES, double(liveCaptions) / MEASURED_FRAMES);
    std::printf("median update (effects logic only): %.3f ms\n", bench::median(updates));
    std::printf("median submit (update, draw, present): %.3f ms\n", bench::median(submitted));
    std::printf("median frame with whole particle quads: %.3f ms (ratio %.3f)\n", bench::median(plain),
                bench::median(plain) / bench::FRAME_60HZ_MS);
    std::printf("median frame with the particle images filtered: %.3f ms (ratio %.3f)\n",
                bench::median(filtered), bench::median(filtered) / bench::FRAME_60HZ_MS);
    std::printf("median frame without the renderer's shortcuts: %.3f ms (ratio %.3f)\n",
                bench::median(noShortcuts), bench::median(noShortcuts) / bench::FRAME_60HZ_MS);
    std::printf("images copied directly: %d\n", svc::directCopies());
    std::printf("median frame (until drawn): %.3f ms\n", medianMs);
    std::printf("ratio: %.3f\n", medianMs / bench::FRAME_60HZ_MS);
    std::fflush(stdout);
    resetEffects();
    svc::shutdownPlatform();
    return 0;
}
