// The penalty kick: the power of a held button, the posts, the keeper's
// save, a ball off the top of the screen, the report a second after the
// ball has gone, and the same outcome at 30 and at 60 frames a second.
// The physics is stepped through _advance with the button set by hand; the
// report runs the real loop with scripted input.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "gui/Mouse.h"
#include "screens/LaterScreens.h"
#include "screens/MainGame.h"
#include "screens/PenaltyKick.h"
#include "screens/PopUp.h"
#include "services/Clock.h"
#include "services/Random.h"

namespace {

// A kick already in the air: where it was aimed, how hard, and where the
// keeper stands and how he moves.
struct TKick {
    float k, moc;
    float keeperX, keeperSpeed = 0, keeperDir = 1;
};

class PenaltyKickTest : public DialogTest {
protected:
    static void SetUpTestSuite() {
        DialogTest::SetUpTestSuite();
        kick().setup();
    }
    void SetUp() override {
        DialogTest::SetUp();
        svc::seedRnd(3);
        kick().prepare(nullptr);
    }
    void TearDown() override {
        resetOverlays();
        DialogTest::TearDown();
    }
    static TPenaltyKick& kick() { return penaltyKick(); }

    // Frames of `frameDelta` with the left button as given.
    static void frames(int count, int held, float frameDelta = 1) {
        for (int i = 0; i < count; i++) {
            mouse().leftHolded = held;
            kick()._advance(frameDelta);
        }
    }
    // Kicks as the case says, then lets the ball fly until it has left or
    // stopped (at most `limit` frames); returns the frames it flew.
    static int fly(const TKick& c, float frameDelta = 1, int limit = 400) {
        TPenaltyKick& pk = kick();
        pk.k = c.k;
        pk.moc = c.moc;
        pk.shot();
        pk.px = c.keeperX;
        pk.gSpeed = c.keeperSpeed;
        pk.kier = c.keeperDir;
        int flown = 0;
        while (pk.state == "MOVE" && flown < limit) {
            pk._advance(frameDelta);
            flown++;
        }
        return flown;
    }
    static float ballSpeed() { return std::hypot(kick().ax, kick().ay); }
};

// Keeper places out of the way of a shot on the left and on the right half.
constexpr float KEEPER_LEFT = 444, KEEPER_RIGHT = 582;

TEST_F(PenaltyKickTest, HoldingTheButtonChargesThePowerAsASawTooth) {
    struct Case {
        int heldFrames;
        float moc;
    };
    const Case cases[] = {
        {1, 0.01f},    // released at once: 40 % of the top speed
        {50, 0.50f},   //
        {99, 0.99f},   //
        {106, 0.06f},  // past 100 frames the power starts again from 0
    };
    for (const Case& c : cases) {
        kick().prepare(nullptr);
        frames(c.heldFrames, 1);
        EXPECT_EQ(kick().state, "POWER");
        EXPECT_NEAR(kick().sy, kick().moc, 1e-6f);
        frames(1, 0);
        ASSERT_EQ(kick().state, "MOVE") << c.heldFrames;
        EXPECT_NEAR(kick().moc, c.moc, 0.011f) << c.heldFrames;
        EXPECT_NEAR(ballSpeed(), TPenaltyKick::TOP_SPEED * (0.4f + 0.6f * kick().moc), 1e-3f) << c.heldFrames;
    }
}

TEST_F(PenaltyKickTest, TheArrowSwingsBetweenBothSidesUntilTheButtonIsHeld) {
    float lowest = 0, highest = 0;
    for (int i = 0; i < 200; i++) {
        frames(1, 0);
        lowest = std::min(lowest, kick().k);
        highest = std::max(highest, kick().k);
    }
    EXPECT_EQ(lowest, -45);
    EXPECT_EQ(highest, 45);
    frames(1, 1);
    float aim = kick().k;
    frames(30, 1);
    EXPECT_EQ(kick().k, aim) << "the arrow keeps its angle while the power charges";
}

TEST_F(PenaltyKickTest, OnlyABallBetweenThePostsScores) {
    // From the spot the ball crosses the goal line (y 206) at
    // 512 + 298 * tan(k): the posts stand at x 412 and 623.
    struct Case {
        TKick kick;
        int goal;
    };
    const Case cases[] = {
        {{0, 1, KEEPER_LEFT}, 1},      // straight in past the keeper
        {{-18, 1, KEEPER_RIGHT}, 1},   // x 415: inside the left post
        {{-20, 1, KEEPER_RIGHT}, 0},   // x 404: wide of the left post
        {{18, 1, KEEPER_LEFT}, 1},     // x 609: inside the right post
        {{22, 0.5f, KEEPER_LEFT}, 0},  // x 632: wide of the right post
        {{-10, 0, KEEPER_RIGHT}, 1},   // the weakest kick still gets there
        {{45, 1, KEEPER_LEFT}, 0},     // far wide
    };
    for (const Case& c : cases) {
        kick().prepare(nullptr);
        fly(c.kick);
        EXPECT_EQ(kick().state, "END-WAIT") << c.kick.k;
        EXPECT_EQ(kick().trafiono, c.goal) << "aimed at " << c.kick.k;
    }
}

TEST_F(PenaltyKickTest, AGoalStaysAGoalAfterTheBallRattlesInTheNet) {
    fly({-18, 1, KEEPER_RIGHT});
    EXPECT_EQ(kick().trafiono, 1);
    EXPECT_EQ(kick().speed, 0) << "the net stops the ball";
    EXPECT_GT(kick().ballX, 400);
    EXPECT_GE(kick().bally, 140);
}

TEST_F(PenaltyKickTest, TheKeeperSendsTheBallBackAndItStopsWithin20Frames) {
    TPenaltyKick& pk = kick();
    pk.k = 0;
    pk.moc = 1;
    pk.shot();
    pk.px = 512;
    pk.gSpeed = 0;
    int flown = 0, afterSave = -1;
    while (pk.state == "MOVE" && flown < 400) {
        pk._advance(1);
        flown++;
        if (afterSave < 0 && pk.dSpeed == 0) afterSave = 0;
        if (afterSave >= 0) afterSave++;
    }
    EXPECT_EQ(pk.state, "END-WAIT");
    EXPECT_EQ(pk.trafiono, 0);
    EXPECT_GT(pk.ay, 0) << "the ball comes back down";
    EXPECT_GT(pk.bally, TPenaltyKick::KEEPER_Y);
    EXPECT_GE(afterSave, 1);
    EXPECT_LE(afterSave, 21);
}

TEST_F(PenaltyKickTest, TheKeeperTurnsAtTheEndsOfHisLane) {
    TPenaltyKick& pk = kick();
    float half = float(svc::imageWidth(pk.paletka) / 2);
    float lowest = 1000, highest = 0;
    int turns = 0;
    float dir = pk.kier;
    for (int i = 0; i < 300; i++) {
        frames(1, 0);
        lowest = std::min(lowest, pk.px);
        highest = std::max(highest, pk.px);
        if (pk.kier != dir) turns++;
        dir = pk.kier;
    }
    EXPECT_EQ(lowest, TPenaltyKick::LANE_LEFT + half);
    EXPECT_EQ(highest, TPenaltyKick::LANE_RIGHT - half);
    EXPECT_GE(turns, 4);
}

TEST_F(PenaltyKickTest, ABallOffTheTopOfTheScreenIsAMissWithoutEnteringTheMouth) {
    fly({-30, 1, KEEPER_RIGHT});
    EXPECT_EQ(kick().state, "END-WAIT");
    EXPECT_LT(kick().bally, 0);
    EXPECT_GT(kick().ballX, 0);
    EXPECT_EQ(kick().trafiono, 0);
}

TEST_F(PenaltyKickTest, TheBallFadesOnlyJustOutsideTheField) {
    struct Case {
        float x, y, alpha;
    };
    const Case cases[] = {
        {512, 504, 1},    {105, 300, 0.5f}, {512, 140, 0.5f}, {880, 300, 0.25f},
        {512, 610, 0.5f}, {512, 100, 0},    {105, 90, 0},  // the top, checked later, wins
    };
    for (const Case& c : cases) {
        kick().ballX = c.x;
        kick().bally = c.y;
        EXPECT_FLOAT_EQ(kick().countAlpha(), c.alpha) << c.x << "," << c.y;
    }
}

// The same kicks at 60 and at 30 frames a second end the same way: in,
// saved or wide, with the ball at rest or gone at the same place.
TEST_F(PenaltyKickTest, TheOutcomeDoesNotDependOnTheFrameRate) {
    const TKick kicks[] = {
        {0, 1, 512},                // into the keeper's middle
        {0, 0.3f, 441, 4.2f, 1},    // the keeper runs into its path
        {4, 1, 478},                // the edge of the keeper's box
        {-7, 0.8f, 560, 3.5f, -1},  // a moving keeper, late
        {-18, 1, KEEPER_RIGHT},     // just inside the post
        {-20, 1, KEEPER_RIGHT},     // just outside it
        {12, 0, 530, 3, 1},         // slow, at a keeper moving away
        {-30, 1, KEEPER_RIGHT},     // over everything
    };
    for (const TKick& c : kicks) {
        struct Outcome {
            std::string state;
            int goal;
            float dSpeed, x, y;
        } at[2];
        const float deltas[2] = {1, 2};
        for (int i = 0; i < 2; i++) {
            kick().prepare(nullptr);
            fly(c, deltas[i]);
            TPenaltyKick& pk = kick();
            at[i] = {pk.state, pk.trafiono, pk.dSpeed, pk.ballX, pk.bally};
        }
        EXPECT_EQ(at[0].state, "END-WAIT") << c.k;
        EXPECT_EQ(at[0].state, at[1].state) << c.k;
        EXPECT_EQ(at[0].goal, at[1].goal) << c.k;
        EXPECT_EQ(at[0].dSpeed, at[1].dSpeed) << c.k << ": saved at one rate only";
        EXPECT_NEAR(at[0].x, at[1].x, 1) << c.k;
        EXPECT_NEAR(at[0].y, at[1].y, 1) << c.k;
    }
}

TEST_F(PenaltyKickTest, AWaveringClockStillStepsOnceAFrame) {
    // 16 and 17 ms frames: the power charges one step every frame, none
    // skipped and none doubled.
    const float deltas[] = {0.96f, 1.02f, 1.02f};
    TPenaltyKick& pk = kick();
    frames(1, 1);
    ASSERT_EQ(pk.state, "POWER");
    for (int i = 0; i < 60; i++) {
        float was = pk.moc;
        mouse().leftHolded = 1;
        pk._advance(deltas[i % 3]);
        EXPECT_NEAR(pk.moc - was, 0.01f, 1e-5f) << "frame " << i;
    }
}

// The real loop: the kick goes out as the test aims it, and the result
// comes REPORT_DELAY ms after the ball has gone.
class TAimedKick : public TPenaltyKick {
public:
    TKick aim{};
    int leftAt = -1, reportedAt = -1;
    int update() override {
        bool moving = state == "MOVE";
        int result = TPenaltyKick::update();
        if (!moving && state == "MOVE") {
            k = aim.k;
            float f = 0.4f + 0.6f * aim.moc;
            ax = std::sin(k * 3.14159265f / 180) * TOP_SPEED * f;
            ay = -std::cos(k * 3.14159265f / 180) * TOP_SPEED * f;
            px = aim.keeperX;
            gSpeed = 0;
        }
        if (moving && state == "END-WAIT") leftAt = svc::milliSecs();
        return result;
    }
    // The pop-up of a miss draws this screen under it from its first frame.
    int draw() override {
        if (leftAt >= 0 && reportedAt < 0 && state == "END") reportedAt = svc::milliSecs();
        return TPenaltyKick::draw();
    }
};

TEST_F(PenaltyKickTest, TheResultComesASecondAfterTheBallHasGone) {
    struct Case {
        TKick aim;
        int result;
        bool popUp;
    };
    const Case cases[] = {
        {{0, 1, KEEPER_LEFT}, 1, false},    // a goal fades out at once
        {{-30, 1, KEEPER_RIGHT}, 0, true},  // a miss says so first
        {{0, 1, 512}, 0, true},             // so does a save
    };
    for (const Case& c : cases) {
        TAimedKick aimed;
        aimed.setup();
        aimed.aim = c.aim;
        popUp().txt.clear();
        // Press, hold, let go; then Enter for the pop-up of a miss.
        playScript({{10, "press 1"}, {20, "release 1"}, {200, "key 13"}});
        int result = aimed.mainLoop(nullptr);
        EXPECT_EQ(result, c.result);
        ASSERT_GE(aimed.leftAt, 0);
        EXPECT_NEAR(aimed.reportedAt - aimed.leftAt, TPenaltyKick::REPORT_DELAY, 17);
        EXPECT_EQ(popUp().txt.empty(), !c.popUp);
        if (c.popUp) {
            EXPECT_EQ(popUp().txt, aimed.txtLose);
        }
    }
}

TEST_F(PenaltyKickTest, TheTextsAndPicturesAreThere) {
    TPenaltyKick& pk = kick();
    for (const std::string* text : {&pk.txtWin, &pk.txtLose, &pk.txtInfo}) EXPECT_FALSE(text->empty());
    for (const svc::TImagePtr* image :
         {&pk.ball, &pk.paletka, &pk.arrow, &pk.field, &pk.power, &pk.powerFill, &pk.netFlash})
        EXPECT_NE(*image, nullptr);
    EXPECT_EQ(pk.arrow->handleX, 14);
    EXPECT_EQ(pk.arrow->handleY, 125);
    EXPECT_GT(svc::imageHeight(pk.arrow), 125);
}

TEST_F(PenaltyKickTest, InstalledItAnswersTheSeamAndRunsOverTheMatchScreen) {
    TMainGame game;
    installPenaltyKick(game);
    EXPECT_EQ(laterScreens().penaltyKick, &kick());
    kick().prepare(nullptr);
    EXPECT_EQ(kick().ekran, &game);
    TEkran other;
    kick().prepare(&other);
    EXPECT_EQ(kick().ekran, &other);
    kick().matchGame = nullptr;
}

}  // namespace
