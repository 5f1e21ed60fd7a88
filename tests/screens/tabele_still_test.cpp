// The tables screen keeps its tables at rest as one picture while sparkles
// and the cursor move over them: with both moving and another group's tab
// picked, every checked frame has the pixels of the same frame drawn
// plainly.
#include <gtest/gtest.h>

#include <string>

#include "CupTestSupport.h"
#include "DialogTestSupport.h"
#include "effects/Particles.h"
#include "screens/Tabele.h"
#include "services/Graphics.h"
#include "services/Platform.h"

namespace {

// Draws every third frame twice, as the screen draws it (its tables kept as
// one picture while they rest) and plainly, and counts the frames whose
// pixels differ.
class TComparingTabele : public TTabele {
public:
    int frame = 0;
    int compared = 0;
    int differing = 0;

    // A sparkle is born each frame along a line across the tables, so that
    // what moves over them is somewhere else every frame.
    int update() override {
        spawnSparkle(float(100 + 13 * (frame % 60)), float(200 + 7 * (frame % 60)));
        return TTabele::update();
    }
    int draw() override {
        if (++frame % 3 != 0) return TTabele::draw();
        TTabele::draw();
        svc::TPixmap composed = svc::grabPixmap(0, 0, svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT);
        svc::setStillLayers(false);
        svc::clearScreen();
        TTabele::draw();
        svc::TPixmap plain = svc::grabPixmap(0, 0, svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT);
        svc::setStillLayers(true);
        ++compared;
        if (plain.pixels != composed.pixels) ++differing;
        return 0;
    }
};

class TabeleStillTest : public DialogTest {
protected:
    static void SetUpTestSuite() {
        svc::TPlatformConfig config;
        config.headless = true;
        ASSERT_TRUE(svc::initPlatform(config));
        ASSERT_TRUE(svc::openGraphics(1024, 768, 0, 60));
        DialogTest::SetUpTestSuite();
        loadParticleImages();
    }
    static void TearDownTestSuite() { svc::shutdownPlatform(); }

    void SetUp() override {
        DialogTest::SetUp();
        svc::setStillLayers(true);
        startTestCup(5);
    }
    void TearDown() override {
        endTestCup();
        particleList.clear();
        DialogTest::TearDown();
    }
};

TEST_F(TabeleStillTest, TheTablesLookTheSameDrawnFromTheKeptPicture) {
    TComparingTabele tables;
    tables.setup();
    TWorldCup& cup = *cupTestProfile().worldCup;
    int other = (cup.getProfileGroupI() + 1) % TTabele::GROUPS;
    TDim tab = tables.tabHitRect(other);
    std::string clickTab =
        "click " + std::to_string(int(tab.x + tab.w / 2)) + " " + std::to_string(int(tab.y + tab.h / 2));
    // The cursor wanders over the tables, another tab is picked (the tables
    // change under the cursor), and the cursor wanders on.
    playScript({{3, "move 300 300"},
                {9, "move 520 410"},
                {15, clickTab},
                {27, "move 700 200"},
                {33, "move 120 650"},
                {60, "key 27"}});
    int copiesBefore = svc::stillPictureCopies();
    EXPECT_EQ(tables.mainLoop(), "MAIN-GAME");
    EXPECT_EQ(tables.grupa, cup.grupa[other]);
    EXPECT_GT(tables.compared, 15);
    EXPECT_EQ(tables.differing, 0) << "of " << tables.compared << " frames compared";
    EXPECT_GT(svc::stillPictureCopies() - copiesBefore, 20) << "the tables rested under the moving cursor";
}

}  // namespace
