// The covering check of a whole table (checkCards), which runs after every
// change of the table: a 100-card layout of overlapping rows, and the same
// cards piled into a small area where nearly every pair needs the pixel
// test. Prints the median time per full pass and per pixel test; never fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "cardgame/Card.h"
#include "cardgame/CardData.h"
#include "cardgame/Covering.h"
#include "cardgame/TableLinks.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Platform.h"
#include "services/Random.h"

namespace {

constexpr int CARDS = 100;
constexpr int PASSES = 200;

// Rows of ten cards side by side, each row half a card lower than the last
// so that it covers the row above; cards tilted a little, as a designer
// lays them.
void layRows(TCardTable& table) {
    for (int i = 0; i < CARDS; ++i) {
        auto card = std::make_shared<TCard>();
        card->cd = findCardData(1 + i % 52);
        card->dim.x = 130 + 84.0f * float(i % 10);
        card->dim.y = 100 + 60.0f * float(i / 10);
        card->rot = float(svc::rand(-15, 15));
        card->level = &table;
        table.cards.push_back(card);
    }
}

// Everything within a 300x300 square.
void layPile(TCardTable& table) {
    for (int i = 0; i < CARDS; ++i) {
        auto card = std::make_shared<TCard>();
        card->cd = findCardData(1 + i % 52);
        card->dim.x = float(svc::rand(362, 662));
        card->dim.y = float(svc::rand(234, 534));
        card->rot = float(svc::rand(0, 359));
        card->level = &table;
        table.cards.push_back(card);
    }
}

// Pairs that pass the distance filter and reach the pixel test in one pass.
int pixelTests(const TCardTable& table) {
    int tests = 0;
    for (std::size_t i = 0; i < table.cards.size(); ++i) {
        for (std::size_t j = i + 1; j < table.cards.size(); ++j) {
            if (pointDistance(table.cards[i]->dim, table.cards[j]->dim) < COVER_DISTANCE) {
                tests++;
                if (cardsOverlap(*table.cards[i], *table.cards[j])) break;  // the check stops at a cover
            }
        }
    }
    return tests;
}

template <typename Pass>
double medianMilliseconds(TCardTable& table, Pass pass) {
    std::vector<double> times;
    for (int run = 0; run < PASSES; ++run) {
        for (const TCardPtr& card : table.cards) card->side = 0;
        auto start = std::chrono::steady_clock::now();
        pass(table);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const char* name, TCardTable& table) {
    int tests = pixelTests(table);
    // The reference: every nearby pair through cardsOverlap, which writes
    // the lower card's outline again for each pair.
    double pairwise = medianMilliseconds(table, [](TCardTable& t) { pixelTests(t); });
    double ms = medianMilliseconds(table, [](TCardTable& t) { t.checkCards(1); });
    int free = 0;
    for (const TCardPtr& card : table.cards) free += card->side;
    std::printf(
        "%-18s checkCards median %7.3f ms (%5.1f%% of a 60 Hz frame)   pair by pair %7.3f ms, ratio %.2f   "
        "%4d pixel tests   %3d free cards\n",
        name, ms, ms / (1000.0 / 60) * 100, pairwise, pairwise / ms, tests, free);
}

}  // namespace

int main() {
    svc::TPlatformConfig config;
    config.headless = true;
    if (!svc::initPlatform(config) || !svc::openGraphics(1024, 768, 0)) {
        std::printf("no headless screen\n");
        return 0;
    }
    svc::changeDir(BRODLIN_CONTENT_DIR);
    loadCardCatalogue();
    svc::seedRnd(7);

    TCardTable rows, pile;
    layRows(rows);
    layPile(pile);
    std::printf("checkCards over %d cards, %d passes\n", CARDS, PASSES);
    report("rows of ten", rows);
    report("pile in 300x300", pile);
    svc::shutdownPlatform();
    return 0;
}
