#pragma once
// Test base of the match screen: a headless window and the card, special
// card, background and caption catalogues of the content tree, once per
// test suite.
#include <gtest/gtest.h>

#include "cardgame/CardData.h"
#include "effects/Captions.h"
#include "services/Clock.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Platform.h"

class MatchScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        svc::TPlatformConfig config;
        config.headless = true;
        ASSERT_TRUE(svc::initPlatform(config));
        ASSERT_TRUE(svc::openGraphics(1024, 768, 0, 60));
        svc::changeDir(BRODLIN_CONTENT_DIR);
        loadCardCatalogue();
        loadSpecCardCatalogue();
        loadBackgrounds();
        loadCaptionImages();
    }
    static void TearDownTestSuite() {
        svc::setClockMode(svc::ClockMode::Real);
        svc::shutdownPlatform();
    }
};
