// Frame cost of the match screen, headless: the real screen's draw over a
// content table background with the mask down, 60 table cards (a third
// face down), the deck and its spots, every panel and number of the HUD
// with the pass gauge and the results panel, 300 live particles and 4
// captions. Effects are updated outside the timed part. Prints the median
// frame time of the frame as the game draws it (the table at rest kept as
// one picture, copied back only where something moved over it) and of the
// same frame drawn plainly, and, last, the ratio of the first to a 60 Hz
// frame.
//
//   bench_match                  the measurement
//   bench_match --screenshot P   also writes a PNG of the measured frame to P,
//                                and to P-whole-shadows.png the same frame
//                                with the card shadows drawn whole
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "cardgame/CardData.h"
#include "cardgame/TableLinks.h"
#include "effects/Captions.h"
#include "effects/Effects.h"
#include "effects/Particles.h"
#include "levels/Level.h"
#include "player/Profile.h"
#include "screens/MainGame.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/Platform.h"
#include "services/Random.h"
#include "tournament/Team.h"

namespace {

constexpr int WARM_UP_FRAMES = 30;
constexpr int MEASURED_FRAMES = 300;
constexpr int SLICE_FRAMES = 60;
constexpr int TABLE_CARDS = 60;
constexpr std::size_t PARTICLES = 300;
constexpr std::size_t CAPTIONS = 4;

// A content level's table, deck and background with 60 cards in six
// overlapping rows of ten instead of its own layout.
TLevelPtr busyLevel() {
    TLevelPtr level = loadLevel("data/levels/level01.lvl");
    level->countSpots();
    level->prepareAtStart(50);
    level->cards.clear();
    for (int i = 0; i < TABLE_CARDS; ++i) {
        auto card = std::make_shared<TCard>();
        card->cd = findCardData(1 + i % 52);
        card->revers = cardBacks[0];
        card->level = level.get();
        card->dim.x = 120 + 86.0f * float(i % 10);
        card->dim.y = 110 + 70.0f * float(i / 10);
        card->rot = float(svc::rand(-6, 6));
        card->side = i % 3 ? 1 : 0;
        card->state = "NORMAL";
        level->cards.push_back(card);
    }
    return level;
}

TTeamPtr team(const char* name) {
    auto t = std::make_shared<TTeam>();
    t->name = name;
    return t;
}

void topUpEffects() {
    while (particleList.size() < PARTICLES) {
        float x = float(svc::rand(40, 980)), y = float(svc::rand(40, 720));
        switch (svc::rand(0, 2)) {
            case 0:
                spawnGreenSpark(x, y);
                break;
            case 1:
                spawnSparkle(x, y);
                break;
            default:
                spawnRedFall(x, y);
                break;
        }
    }
    while (captionList.size() < CAPTIONS) {
        createTextCaption(svc::rand(0, 4), svc::rand(1, 20) * 25, float(svc::rand(200, 800)),
                          float(svc::rand(200, 500)), 0, nullptr);
    }
}

void drawFrame(TMainGame& game) {
    svc::clearScreen();
    game.draw();
    svc::presentFrame();
}

// The background alone and under one part of the frame, to see where the
// time goes.
struct TSlice {
    const char* name;
    void (*part)(TMainGame&);
};
const TSlice SLICES[] = {
    {"background", [](TMainGame&) {}},
    {"background and mask",
     [](TMainGame& g) {
         svc::setColour(0, 0, 0);
         svc::setAlpha(0.6f);
         for (const TDim& part : g.maskParts)
             svc::drawSubImageRect(g.mask, part.x, part.y, part.w, part.h, part.x, part.y, part.w, part.h);
     }},
    {"background and cards", [](TMainGame& g) { g.level->drawCards(); }},
    {"background and deck", [](TMainGame& g) { g.level->drawDeck(); }},
    {"background and effects",
     [](TMainGame&) {
         drawCaptions();
         drawParticles();
     }},
    {"background and particles", [](TMainGame&) { drawParticles(); }},
    {"background and captions", [](TMainGame&) { drawCaptions(); }},
    {"background and HUD",
     [](TMainGame& g) {
         g._drawPanels();
         g._drawWyniki();
         g._drawPass();
         g._drawGui();
         g._drawNumbers();
         g._drawPaires();
     }},
};

// Median time until drawn of `frames` frames of one slice.
double measureSlice(TMainGame& game, const TSlice& slice, int frames) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        auto start = std::chrono::steady_clock::now();
        svc::clearScreen();
        game.level->drawBack();
        slice.part(game);
        svc::resetDrawState();
        svc::presentFrame();
        svc::grabPixmap(0, 0, 1, 1);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return bench::median(times);
}

}  // namespace

int main(int argc, char** argv) {
    std::string screenshot = bench::screenshotOption(argc, argv);
    if (!bench::openHeadless("bench_match", BRODLIN_CONTENT_DIR)) return 1;
    svc::setClockMode(svc::ClockMode::Manual);
    bench::nextFrame();
    svc::seedRnd(2024);
    delta = 1.0f;
    loadCardCatalogue();
    loadSpecCardCatalogue();
    loadBackgrounds();
    loadParticleImages();
    loadCaptionImages();

    TMainGame game;
    game.setup();
    setMatchLink(&game);
    game.level = busyLevel();
    game.rules.level = game.level.get();
    game.mecz = std::make_shared<TMecz>();
    game.mecz->sideA = team("Brodlin");
    game.mecz->sideB = team("Kordavia");
    game.mecz->punkty = 1250;
    matchProfile().mecz = game.mecz;
    game.maskA = 1;
    game.wP = 1;
    game.rules.pass = 1.0f;
    game.rules.picked = game.level->cards[TABLE_CARDS - 1];
    game.countedPaires = 5;

    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        bench::nextFrame();
        topUpEffects();
        updateParticles(nullptr);
        updateCaptions(nullptr);
        drawFrame(game);
    }
    // Reading one pixel back waits for the software OpenGL to finish the
    // frame, as a swap with a real display would. The frames are measured
    // as the game draws them (the table at rest kept as a picture, copied
    // back only where something moved over it), then as many frames drawn
    // plainly. Each run of frames is drawn one after the other, as in play.
    std::vector<double> submitted, finished, plain, copyShares;
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
        bench::nextFrame();
        topUpEffects();
        updateParticles(nullptr);
        updateCaptions(nullptr);
        auto start = std::chrono::steady_clock::now();
        drawFrame(game);
        auto presented = std::chrono::steady_clock::now();
        svc::grabPixmap(0, 0, 1, 1);
        auto done = std::chrono::steady_clock::now();
        submitted.push_back(std::chrono::duration<double, std::milli>(presented - start).count());
        finished.push_back(std::chrono::duration<double, std::milli>(done - start).count());
        copyShares.push_back(svc::stillPictureLastCopyShare());
    }
    svc::setStillLayers(false);
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
        bench::nextFrame();
        topUpEffects();
        updateParticles(nullptr);
        updateCaptions(nullptr);
        auto plainStart = std::chrono::steady_clock::now();
        drawFrame(game);
        svc::grabPixmap(0, 0, 1, 1);
        plain.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - plainStart).count());
    }
    svc::setStillLayers(true);
    if (!screenshot.empty() && svc::saveScreenshot(screenshot)) {
        std::printf("screenshot: %s\n", screenshot.c_str());
        // The same frame with every card shadow drawn whole, to compare.
        TCard::wholeShadows = true;
        drawFrame(game);
        std::string whole = screenshot + "-whole-shadows.png";
        if (svc::saveScreenshot(whole)) std::printf("screenshot with whole shadows: %s\n", whole.c_str());
        TCard::wholeShadows = false;
    }
    double medianMs = bench::median(finished);
    for (const TSlice& slice : SLICES) {
        std::printf("slice %s: %.3f ms\n", slice.name, measureSlice(game, slice, SLICE_FRAMES));
    }
    float maskArea = 0;
    for (const TDim& part : game.maskParts) maskArea += part.w * part.h;
    float maskFull = float(svc::imageWidth(game.mask) * svc::imageHeight(game.mask));
    std::printf("mask: %zu parts, %.0f %% of its pixels drawn\n", game.maskParts.size(),
                maskFull > 0 ? 100 * maskArea / maskFull : 0.0f);
    std::printf("frames: %d\n", MEASURED_FRAMES);
    std::printf("renderer: %s\n", svc::rendererName().c_str());
    std::printf("table cards: %d, particles: %zu, captions: %zu\n", TABLE_CARDS, particleList.size(),
                captionList.size());
    std::printf("kept picture copied back over %.0f %% of the screen (median)\n",
                100 * bench::median(copyShares));
    std::printf("median submit (until presentFrame returns): %.3f ms\n", bench::median(submitted));
    std::printf("median frame drawn plainly, without the kept picture: %.3f ms (ratio %.3f)\n",
                bench::median(plain), bench::median(plain) / bench::FRAME_60HZ_MS);
    std::printf("median frame (until drawn): %.3f ms\n", medianMs);
    std::printf("ratio: %.3f\n", medianMs / bench::FRAME_60HZ_MS);
    std::fflush(stdout);
    setMatchLink(nullptr);
    resetEffects();
    svc::shutdownPlatform();
    return 0;
}
