#pragma once
// Shared set-up of the card and level tests: a headless 1024x768 screen
// (images and collision layers need it), the game's content folder as the
// current folder with the catalogue loaded once, a hand-set clock, frames
// of exactly one 60 Hz step, and fresh match and profile links.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "cardgame/Card.h"
#include "cardgame/CardData.h"
#include "cardgame/TableLinks.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Image.h"
#include "services/Platform.h"
#include "services/Random.h"

namespace cardtest {

inline bool openHeadlessScreen() {
    static const bool opened = [] {
        svc::TPlatformConfig config;
        config.headless = true;
        if (!svc::initPlatform(config)) return false;
        return svc::openGraphics(svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT, 0);
    }();
    return opened;
}

// The catalogue of the game's own content, loaded when a test needs it
// and no earlier test has left it loaded.
inline void loadGameCatalogue() {
    if (!cardList.empty() && cardMask) return;
    svc::changeDir(BRODLIN_CONTENT_DIR);
    loadCardCatalogue();
    loadSpecCardCatalogue();
    loadBackgrounds();
}

class CardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openHeadlessScreen());
        svc::changeDir(BRODLIN_CONTENT_DIR);
        loadGameCatalogue();
        svc::resetDrawState();
        svc::resetCollisions(0);
        svc::setClockMode(svc::ClockMode::Manual);
        svc::setManualTime(1000);
        svc::seedRnd(7);
        delta = 1.0f;
        resetLinks();
    }
    void TearDown() override {
        resetLinks();
        svc::setClockMode(svc::ClockMode::Real);
    }

    // An ordinary face-up card of the catalogue at a place.
    static TCardPtr tableCard(int number, float x, float y, float rotation = 0) {
        auto card = std::make_shared<TCard>();
        card->cd = findCardData(number);
        card->dim.x = x;
        card->dim.y = y;
        card->rot = rotation;
        card->side = 1;
        card->revers = cardBacks[0];
        return card;
    }

    // Runs n frames of the card's update, without the pointer test.
    static void frames(TCard& card, int n) {
        for (int i = 0; i < n; ++i) card.update_off();
    }
    // Frames until the state changes (at most `limit`); how many it took.
    static int framesUntilStateChanges(TCard& card, int limit = 1000) {
        std::string start = card.state;
        for (int i = 1; i <= limit; ++i) {
            card.update_off();
            if (card.state != start) return i;
        }
        return -1;
    }
};

}  // namespace cardtest
