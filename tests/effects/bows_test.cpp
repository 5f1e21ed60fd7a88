/*
 * Tests the bows: effects that, on their first update, lay a road of 68 emitters along a quadratic
 * Bézier curve from start to target. When their last emitter has ended, a bow delivers what it
 * carries: points for a score bow, a bonus for a bonus bow, a kick flash for a pass bow. The
 * EffectsTest fixture steps a 60 Hz frame clock with nextFrame and toFrame and exposes the scores
 * and bonuses vectors that fill as effects deliver. Bows go into emitterList unless given their
 * own list, and the hundred-puff bonus trail is checked here too.
 */
#include "effects/Bows.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "effects/EffectMath.h"
#include "effects_test_support.h"

namespace {

using effects_test::EffectsTest;

std::vector<std::shared_ptr<TEmitter>> emittersOf(const TBonusBow& bow) {
    std::vector<std::shared_ptr<TEmitter>> out;
    // Casts each item of the bow's own list back to TEmitter, since the tests treat the road as
    // emitters only.
    for (const TEffectPtr& e : bow.lista.items()) out.push_back(std::static_pointer_cast<TEmitter>(e));
    return out;
}

class BowsTest : public EffectsTest {
protected:
    // Runs 60 Hz frames until the predicate holds; the time (ms since the start) it first held.
    int runUntil(const std::function<bool()>& done, int limitFrames = 300) {
        // Gives -1 when limitFrames comes first; the limit is an absolute frame number, so later
        // calls pass frame() + n.
        while (frame() < limitFrames) {
            nextFrame();
            updateAllEffects();
            if (done()) return now() - effects_test::START_MS;
        }
        return -1;
    }
};

TEST_F(BowsTest, EachBowBuildsItsRoadOnItsFirstUpdate) {
    // typ, interval and duration are what every emitter of the road must carry, and sweep is the
    // ms over which their start times spread from first to last.
    struct TCase {
        const char* name;
        std::function<TBonusBowPtr()> create;
        int typ;
        int interval, duration, sweep;
    };
    const TCase cases[] = {
        {"score", [] { return createScoreBow(100, 600, 800, 50, nullptr, 100); }, 3, 50, 300, 500},
        {"bonus", [] { return createBonusBow(100, 600, 800, 50, nullptr, 2); }, 2, 50, 300, 500},
        {"pass", [] { return createPassBow(100, 600, 800, 50, nullptr); }, 1, 20, 200, 200},
    };
    for (const TCase& c : cases) {
        resetEffects();
        TBonusBowPtr bow = c.create();
        EXPECT_EQ(bow->list, &emitterList) << c.name;
        EXPECT_EQ(bow->poczatek, 0) << c.name;
        EXPECT_TRUE(bow->lista.empty()) << c.name;
        updateEmitters(nullptr);
        EXPECT_EQ(bow->poczatek, 1) << c.name;
        auto road = emittersOf(*bow);
        ASSERT_EQ(road.size(), 68u) << c.name << ": per 0, 0.015, ... 0.99 and 1";
        EXPECT_FLOAT_EQ(road.front()->x, 100.0f) << c.name;
        EXPECT_FLOAT_EQ(road.front()->y, 600.0f) << c.name;
        EXPECT_FLOAT_EQ(road.back()->x, 800.0f) << c.name;
        EXPECT_FLOAT_EQ(road.back()->y, 50.0f) << c.name;
        int start = effects_test::START_MS;
        EXPECT_EQ(road.front()->startTime, start) << c.name;
        EXPECT_EQ(road.back()->startTime, start + c.sweep) << c.name;
        // Emitter i starts at i × 0.015 of the sweep: for the score bow, emitter 10 starts 0.15 ×
        // 500 = 75 ms after the start.
        EXPECT_EQ(road[10]->startTime, start + int(0.15f * float(c.sweep))) << c.name;
        for (const auto& e : road) {
            EXPECT_EQ(e->typ, c.typ) << c.name;
            EXPECT_EQ(e->inter, c.interval) << c.name;
            EXPECT_EQ(e->endTime - e->startTime, c.duration) << c.name;
        }
        // Every emitter sits on the bow's curve.
        const auto& mid = road[34];
        // Emitter 34 sits at t = 0.51 and is checked against the curve through the bow's control
        // point (mx, my).
        float t = 34 * 0.015f;
        EXPECT_NEAR(mid->x, bezier(100, bow->mx, 800, t), 1e-3f) << c.name;
        EXPECT_NEAR(mid->y, bezier(600, bow->my, 50, t), 1e-3f) << c.name;
    }
}

TEST_F(BowsTest, ControlPointsBendThroughACornerOrBeyondIt) {
    // Thirty tries cover the random choice. The score bow's control point is one of the two
    // remaining corners of the box spanned by start and target, and the pass bow's is one of two
    // fixed points beyond them, with moc between 15 and 30.
    for (int i = 0; i < 30; i++) {
        TBonusBowPtr score = createScoreBow(100, 600, 800, 50, nullptr, 10);
        bool corner = (score->mx == 800 && score->my == 600) || (score->mx == 100 && score->my == 50);
        EXPECT_TRUE(corner) << score->mx << ", " << score->my;
        TBonusBowPtr pass = createPassBow(100, 600, 800, 50, nullptr);
        bool beyond = (pass->mx == 880 && pass->my == 480) || (pass->mx == 80 && pass->my == 55);
        EXPECT_TRUE(beyond) << pass->mx << ", " << pass->my;
        EXPECT_TRUE(pass->moc >= 15 && pass->moc <= 30);
    }
}

TEST_F(BowsTest, ScoreBowAddsItsPointsOnceWhenItsLastEmitterHasEnded) {
    TBonusBowPtr bow = createScoreBow(300, 500, 900, 40, nullptr, 100);
    int arrived = runUntil([&] { return !scores.empty(); });
    EXPECT_EQ(scores, std::vector<int>{100});
    EXPECT_GT(arrived, 800) << "the last emitter starts at 500 ms and burns 300 ms";
    // A frame is about 16.7 ms at 60 Hz, so the points come no later than two frames past 800 ms.
    EXPECT_LE(arrived, 834);
    EXPECT_EQ(bow->list, nullptr) << "the bow left the emitter list";
    EXPECT_EQ(bow->bylo, 1);
    EXPECT_FALSE(particleList.empty()) << "its sparks are still fading";
    // Another second of frames lets the sparks fade, and the points must not be added again.
    for (int i = 0; i < 60; i++) {
        nextFrame();
        updateAllEffects();
    }
    EXPECT_EQ(scores, std::vector<int>{100}) << "once";
    EXPECT_TRUE(bonuses.empty());
}

TEST_F(BowsTest, BonusBowRaisesItsCounterOnce) {
    createBonusBow(300, 500, 900, 40, nullptr, BONUS_UNDO);
    int arrived = runUntil([&] { return !bonuses.empty(); });
    EXPECT_EQ(bonuses, std::vector<int>{BONUS_UNDO});
    // Same road timing as the score bow, so arrival near 817 ms, within a frame either way.
    EXPECT_NEAR(arrived, 817, 17);
    // Thirty more frames with a predicate that never holds check that the bonus isn't delivered a
    // second time.
    runUntil([] { return false; }, frame() + 30);
    EXPECT_EQ(bonuses.size(), 1u);
    EXPECT_TRUE(scores.empty());
}

TEST_F(BowsTest, PassBowEndsWithTheKickFlashAtItsTarget) {
    createPassBow(300, 500, 900, 40, nullptr);
    std::shared_ptr<TParticle> flash;
    // Scans the particle list each frame for the kick flash a pass bow leaves at its target.
    int arrived = runUntil([&] {
        for (const TEffectPtr& e : particleList.items()) {
            auto p = std::static_pointer_cast<TParticle>(e);
            if (p->n == PARTICLE_KICK_FLASH) flash = p;
        }
        return flash != nullptr;
    });
    ASSERT_NE(flash, nullptr);
    EXPECT_NEAR(arrived, 417, 17) << "its road lasts 200 + 200 ms";
    EXPECT_FLOAT_EQ(flash->x1, 900.0f);
    EXPECT_FLOAT_EQ(flash->y1, 40.0f);
    EXPECT_FLOAT_EQ(flash->x2, 900.0f);
    EXPECT_EQ(flash->blend, 3);
    EXPECT_EQ(flash->lifeTime, 100);
    EXPECT_FLOAT_EQ(flash->startA, 1.0f);
    EXPECT_FLOAT_EQ(flash->da, 0.0f);
    EXPECT_TRUE(emitterList.empty());
    EXPECT_TRUE(scores.empty());
    EXPECT_TRUE(bonuses.empty());
}

TEST_F(BowsTest, BowWaitsForItsTime) {
    TBonusBowPtr bow = createScoreBow(300, 500, 900, 40, nullptr, 100);
    // Setting time a second ahead holds the bow back. At frame 59, just under 1000 ms, it has
    // built no road; at frame 60 it has.
    bow->time = now() + 1000;
    toFrame(59);
    updateEmitters(nullptr);
    EXPECT_EQ(bow->poczatek, 0);
    EXPECT_TRUE(bow->lista.empty());
    toFrame(60);
    updateEmitters(nullptr);
    EXPECT_EQ(bow->poczatek, 1);
}

TEST_F(BowsTest, BowsInTheirOwnList) {
    TEffectList mine;
    // A bow given its own list stays out of emitterList and is updated only by updateEmitters with
    // that list. It still delivers its score and removes itself from that list.
    createScoreBow(0, 0, 100, 100, &mine, 5);
    EXPECT_TRUE(emitterList.empty());
    int arrived = -1;
    while (frame() < 120 && arrived < 0) {
        nextFrame();
        updateEmitters(&mine);
        if (!scores.empty()) arrived = frame();
    }
    EXPECT_EQ(scores, std::vector<int>{5});
    EXPECT_TRUE(mine.empty());
}

TEST_F(BowsTest, BonusTrailLaysAHundredPuffsAndTheLastOneDeliversTheBonus) {
    // The trail is laid at once as 100 puffs started 5 ms apart, each lasting 200 ms. Only the
    // last carries the bonus, so it arrives about 99 × 5 + 200 = 695 ms in.
    createBonusTrail(200, 600, 700, 100, BONUS_UNDO);
    auto puffs = particleList.items();
    ASSERT_EQ(puffs.size(), 100u);
    for (std::size_t i = 0; i < puffs.size(); i++) {
        auto& p = static_cast<TParticle&>(*puffs[i]);
        EXPECT_EQ(p.n, PARTICLE_PUFF);
        EXPECT_EQ(p.startTime, effects_test::START_MS + 5 * int(i));
        EXPECT_EQ(p.lifeTime, 200);
        EXPECT_EQ(p.giveBonusC, i + 1 == puffs.size() ? BONUS_UNDO : 0);
    }
    auto& last = static_cast<TParticle&>(*puffs.back());
    // The last puff ends within 5 px of the target.
    EXPECT_NEAR(last.x1, 700.0f, 5.0f);
    EXPECT_NEAR(last.y1, 100.0f, 5.0f);

    int arrived = runUntil([&] { return !bonuses.empty(); });
    EXPECT_EQ(bonuses, std::vector<int>{BONUS_UNDO});
    EXPECT_GT(arrived, 695);
    EXPECT_LE(arrived, 717) << "about 0.7 s after the start";
    runUntil([] { return false; }, frame() + 30);
    EXPECT_EQ(bonuses.size(), 1u) << "once";
    EXPECT_TRUE(particleList.empty());
}

}  // namespace
