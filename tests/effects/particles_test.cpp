/*
 * Tests the effect list and the particles, emitters and ready-made particle kinds built on it. The
 * list tests drive TScriptedEffect, whose update runs any step the test gives it, to show that
 * during updateAll an effect may destroy itself, destroy others, add newcomers or clear the list
 * without survivors being skipped or visited twice. The particle tests move the manual clock by
 * hand and check the start delay, the three-point path, alpha and scale over the life, the bonus
 * hand-over and drawing. They also check loading the image catalogue, its detail setting, and that
 * the faint-light drawing stays within one level of a plain draw.
 */
#include "effects/Particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "effects_test_support.h"
#include "services/Graphics.h"

namespace {

using effects_test::EffectsTest;

// --- lists that are walked while their effects leave them ---

// An effect that runs a step of the test's choosing on each update.
class TScriptedEffect : public TEffect {
public:
    explicit TScriptedEffect(int id) : id(id) {}
    // The visit is counted before the step runs, so an effect that destroys itself in its step is
    // still counted once; the return value is always 0.
    int update() override {
        visits++;
        if (step) step(*this);
        return 0;
    }
    int id;
    int visits = 0;
    std::function<void(TScriptedEffect&)> step;
};

// Effects get ids 0 to n-1 in list order; the returned pointers keep them alive and open to
// inspection after the list lets go of them.
std::vector<std::shared_ptr<TScriptedEffect>> fill(TEffectList& list, int n) {
    std::vector<std::shared_ptr<TScriptedEffect>> effects;
    for (int i = 0; i < n; i++) {
        effects.push_back(std::make_shared<TScriptedEffect>(i));
        list.add(effects.back());
    }
    return effects;
}

// The static_cast requires every item in the list to be a TScriptedEffect.
std::vector<int> ids(const TEffectList& list) {
    std::vector<int> out;
    for (const TEffectPtr& e : list.items()) out.push_back(static_cast<TScriptedEffect&>(*e).id);
    return out;
}

TEST(EffectListTest, EffectsRemoveThemselvesDuringTheWalk) {
    struct TCase {
        const char* name;
        std::vector<int> leaving;
        std::vector<int> staying;
    };
    // The cases cover the edges of the walk: leaving at the front, in the middle, at the back, two
    // neighbours in a row, and every effect.
    const TCase cases[] = {
        {"none", {}, {0, 1, 2, 3, 4}}, {"first", {0}, {1, 2, 3, 4}},        {"middle", {2}, {0, 1, 3, 4}},
        {"last", {4}, {0, 1, 2, 3}},   {"two in a row", {1, 2}, {0, 3, 4}}, {"all", {0, 1, 2, 3, 4}, {}},
    };
    for (const TCase& c : cases) {
        TEffectList list;
        auto effects = fill(list, 5);
        for (int i : c.leaving) effects[i]->step = [](TScriptedEffect& e) { e.destroy(); };
        list.updateAll();
        // Each effect is visited exactly once, whether it or its neighbour left during the walk.
        for (const auto& e : effects) EXPECT_EQ(e->visits, 1) << c.name << ": effect " << e->id;
        EXPECT_EQ(ids(list), c.staying) << c.name;
        EXPECT_EQ(list.size(), c.staying.size()) << c.name;
        for (int i : c.leaving) EXPECT_EQ(effects[i]->list, nullptr) << c.name;
        // A second walk shows the list is still sound after the removals: every survivor is
        // visited again, once.
        list.updateAll();
        for (int i : c.staying) EXPECT_EQ(effects[i]->visits, 2) << c.name << ": the next walk";
    }
}

TEST(EffectListTest, RemovalsAndAdditionsByOthersDuringTheWalk) {
    TEffectList list;
    auto effects = fill(list, 4);
    auto newcomer = std::make_shared<TScriptedEffect>(9);
    // Effect 0 removes effect 2 (not yet visited) and adds a newcomer; effect 3 removes 1 (visited).
    effects[0]->step = [&](TScriptedEffect&) {
        // Effect 2 is destroyed before its turn comes, so it is never visited, while the newcomer
        // is added at the end and still gets visited in this same walk.
        effects[2]->destroy();
        list.add(newcomer);
    };
    effects[3]->step = [&](TScriptedEffect&) { effects[1]->destroy(); };
    list.updateAll();
    EXPECT_EQ(effects[2]->visits, 0) << "removed before its turn";
    EXPECT_EQ(newcomer->visits, 1) << "an effect added during the walk is visited by it";
    // Effect 1 was visited before effect 3 removed it, effect 2 went before its turn, and the
    // newcomer sits after the survivors.
    EXPECT_EQ(ids(list), (std::vector<int>{0, 3, 9}));
}

TEST(EffectListTest, ClearDuringAWalkStopsTheRestAndMovingBetweenListsKeepsOneHolder) {
    TEffectList list, other;
    auto effects = fill(list, 3);
    // Clearing the list in the middle of a walk ends the walk, so effects 1 and 2 are never
    // visited.
    effects[0]->step = [&](TScriptedEffect&) { list.clear(); };
    list.updateAll();
    EXPECT_EQ(effects[1]->visits, 0);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.items().empty());

    list.add(effects[1]);
    // Adding an effect to a second list takes it out of the first, so an effect is held by only
    // one list at a time.
    other.add(effects[1]);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(other.size(), 1u);
    EXPECT_EQ(effects[1]->list, &other);
}

// --- particles ---

TEST_F(EffectsTest, ParticleWaitsForItsDelayThenLivesItsLife) {
    struct TCase {
        int delay;
        int life;
    };
    for (TCase c : {TCase{0, 500}, TCase{200, 500}, TCase{50, 1000}}) {
        particleList.clear();
        // Each case starts the clock over, because the case before it moved it on.
        svc::setManualTime(effects_test::START_MS);
        int created = now();
        // The path runs from (100, 200) through (300, 200) to (300, 400); alpha goes from 1 to
        // 0.2, scale from 0.5 to 2.5, and the image is 3.
        TParticlePtr p = createParticle(3, 100, 200, 300, 400, 300, 200, createRGB(1, 2, 3), 1.0f, 0.2f, 0.5f,
                                        2.5f, 45, 360, svc::BLEND_LIGHT, c.delay, c.life);
        EXPECT_EQ(p->list, &particleList);
        EXPECT_EQ(p->startTime, created + c.delay);
        if (c.delay > 0) {
            // One millisecond before its start the particle is not born and nothing about it
            // changes yet.
            svc::setManualTime(created + c.delay - 1);
            p->update();
            EXPECT_FALSE(p->born()) << "delay " << c.delay;
            EXPECT_FLOAT_EQ(p->lifePer, 0.0f);
            EXPECT_FLOAT_EQ(p->a, 1.0f) << "does not age before its start";
            EXPECT_FLOAT_EQ(p->x, 100.0f);
        }
        svc::setManualTime(created + c.delay + 10);
        p->update();
        ASSERT_TRUE(p->born());
        // Its life is counted from the first update at or after the start, not from startTime:
        // with delay 200 the update at +210 sets bornTime to +210.
        EXPECT_EQ(p->bornTime, created + c.delay + 10) << "its life starts at its first update";
        EXPECT_FLOAT_EQ(p->lifePer, 0.0f);

        svc::setManualTime(p->bornTime + c.life / 2);
        p->update();
        // Halfway: alpha 1 + (0.2 - 1) * 0.5 = 0.6, scale 0.5 + 2 * 0.5 = 1.5, and on the curve x
        // = 0.25*100 + 0.5*300 + 0.25*300 = 250 and y = 0.25*200 + 0.5*200 + 0.25*400 = 250.
        EXPECT_FLOAT_EQ(p->lifePer, 0.5f);
        EXPECT_FLOAT_EQ(p->a, 0.6f);
        EXPECT_FLOAT_EQ(p->s, 1.5f);
        EXPECT_FLOAT_EQ(p->r, 45.0f) << "the rotation stays at its start";
        // Halfway along the curve from (100, 200) through (300, 200) to (300, 400).
        EXPECT_FLOAT_EQ(p->x, 250.0f);
        EXPECT_FLOAT_EQ(p->y, 250.0f);

        svc::setManualTime(p->bornTime + c.life);
        updateParticles(nullptr);
        // The end is inclusive: the particle is still alive when exactly lifeTime has passed and
        // goes one millisecond later, left at its end values.
        EXPECT_EQ(particleList.size(), 1u) << "alive at exactly its life time";
        svc::setManualTime(p->bornTime + c.life + 1);
        updateParticles(nullptr);
        EXPECT_TRUE(particleList.empty()) << "removed in the first update after its life";
        EXPECT_FLOAT_EQ(p->a, 0.2f) << "with its alpha at the end value";
        EXPECT_FLOAT_EQ(p->x, 300.0f);
        EXPECT_FLOAT_EQ(p->y, 400.0f);
    }
}

TEST_F(EffectsTest, ParticleDeathHandsOverItsBonusCounter) {
    for (int counter : {0, 1, 2, 3, 4, 5}) {
        bonuses.clear();
        // Starts at once and lives 100 ms; blend 4, no colour.
        TParticlePtr p = createParticle(0, 0, 0, 0, 0, 0, 0, TRGB{}, 1, 0, 1, 1, 0, 0, 4, 0, 100);
        p->giveBonusC = counter;
        // The first update, one frame on, brings the particle to life; ten frames later, about 166
        // ms, it is past its 100 ms and dies, and the extra update shows the bonus is not given a
        // second time.
        toFrame(frame() + 1);
        updateParticles(nullptr);
        toFrame(frame() + 10);
        updateParticles(nullptr);
        updateParticles(nullptr);
        EXPECT_TRUE(particleList.empty());
        std::vector<int> expected;
        // Only counters 1 to 4 reach the giveBonus hook; 0 and 5 give nothing.
        if (counter >= 1 && counter <= 4) expected.push_back(counter);
        EXPECT_EQ(bonuses, expected) << "counter " << counter << ", once";
    }
}

TEST_F(EffectsTest, ParticlesGoToTheirOwnList) {
    TEffectList mine;
    // The last argument sends the particle to the given list instead of particleList.
    createParticle(0, 1, 1, 1, 1, 1, 1, TRGB{}, 1, 0, 1, 1, 0, 0, 4, 0, 100, &mine);
    EXPECT_EQ(mine.size(), 1u);
    EXPECT_TRUE(particleList.empty());
}

TEST_F(EffectsTest, ParticleDrawsItsImageInItsColourOnlyOnceStarted) {
    createParticle(0, 300, 300, 300, 300, 300, 300, createRGB(0, 200, 0), 1, 1, 1, 1, 0, 0, svc::BLEND_LIGHT,
                   0, 1000);
    createParticle(0, 500, 300, 500, 300, 500, 300, createRGB(200, 0, 0), 1, 1, 1, 1, 0, 0, svc::BLEND_LIGHT,
                   100, 1000);
    // One update lets the first particle start; the second, with a 100 ms delay, is still waiting.
    updateParticles(nullptr);
    drawParticles(nullptr);
    uint32_t started = svc::test::screenPixel(300, 300);
    // The white image drawn in (0, 200, 0) with light blend on the black screen leaves exactly
    // that green.
    EXPECT_EQ(svc::test::green(started), 200);
    EXPECT_EQ(svc::test::red(started), 0);
    EXPECT_EQ(svc::test::screenPixel(500, 300) & 0xFFFFFFu, 0u) << "still waiting for its delay";
}

// --- emitters ---

TEST_F(EffectsTest, EmitterFiresAtItsIntervalForItsDurationThenLeaves) {
    struct TCase {
        int typ;
        int particles;  // over 11 emissions
        int image;      // -1: any spark image 0..3
        int life;
    };
    // typ 1 makes two spark particles per firing, typ 2 one puff living 400 ms, typ 3 one spark
    // living 500 ms, and typ 7 nothing at all.
    for (TCase c : {TCase{1, 22, -1, 100}, TCase{2, 11, PARTICLE_PUFF, 400}, TCase{3, 11, -1, 500},
                    TCase{7, 0, 0, 0}}) {
        // Clears what the case before left behind, so the counts below belong to this emitter
        // alone.
        resetEffects();
        svc::setManualTime(effects_test::START_MS);
        TEmitterPtr e = createEmitter(c.typ, 400, 300, 30, 20, 200, TRGB{}, nullptr);
        EXPECT_EQ(e->list, &emitterList);
        // The clock moves one millisecond at a time so that no firing time is skipped.
        for (int t = 0; t < 30; t++) {
            svc::setManualTime(effects_test::START_MS + t);
            updateEmitters(nullptr);
        }
        EXPECT_TRUE(particleList.empty()) << "typ " << c.typ << ": nothing before its delay";
        // Eleven firings 20 ms apart, starting at the 30 ms delay, take from 30 to 230 ms; by 231
        // the emitter has gone.
        for (int t = 30; t <= 231; t++) {
            svc::setManualTime(effects_test::START_MS + t);
            updateEmitters(nullptr);
        }
        EXPECT_TRUE(emitterList.empty()) << "typ " << c.typ;
        EXPECT_EQ(int(particleList.size()), c.particles) << "typ " << c.typ;
        for (const TEffectPtr& effect : particleList.items()) {
            auto& p = static_cast<TParticle&>(*effect);
            if (c.image >= 0) {
                EXPECT_EQ(p.n, c.image);
            } else {
                EXPECT_TRUE(p.n >= 0 && p.n <= 3) << p.n;
            }
            EXPECT_EQ(p.lifeTime, c.life) << "typ " << c.typ;
            EXPECT_FLOAT_EQ(p.x1, 400.0f);
            EXPECT_FLOAT_EQ(p.y1, 300.0f);
        }
    }
}

// --- the ready-made kinds ---

TEST_F(EffectsTest, ReadyMadeKindsFollowTheirRecipes) {
    struct TKind {
        const char* name;
        std::function<TParticlePtr()> spawn;
        int nMin, nMax;
        int blend;
        int life;
        float startS, endS;
        std::function<bool(const TParticle&)> shapeOk;
    };
    // The end lies within 10 pixels of the start, and the middle point sits on a corner of the box
    // they span, so the spark bends its way out.
    auto nearStart = [](const TParticle& p) {
        bool cornerX = p.mx == p.x2 && p.my == p.y1;
        bool cornerY = p.mx == p.x1 && p.my == p.y2;
        return std::abs(p.x2 - p.x1) <= 10 && std::abs(p.y2 - p.y1) <= 10 && (cornerX || cornerY);
    };
    // All three points are the same, so the particle stays where it was made.
    auto standing = [](const TParticle& p) {
        return p.x2 == p.x1 && p.y2 == p.y1 && p.mx == p.x1 && p.my == p.y1;
    };
    const TKind kinds[] = {
        {"green spark", [] { return spawnGreenSpark(200, 100); }, 0, 3, 4, 500, 1, 1,
         [&](const TParticle& p) { return nearStart(p) && p.rgb.r == 0 && p.rgb.b == 0; }},
        {"colour spark", [] { return spawnColourSpark(200, 100); }, 0, 3, 4, 100, 1, 1, nearStart},
        {"sparkle", [] { return spawnSparkle(200, 100); }, 0, 1, 4, 1000, 0.2f, 1.5f,
         [&](const TParticle& p) {
             return standing(p) && p.rgb.r >= 200 && p.rgb.r == p.rgb.g && p.rgb.g == p.rgb.b;
         }},
        {"red fall", [] { return spawnRedFall(200, 100); }, 4, 4, 4, 1000, 0.2f, 1.5f,
         [](const TParticle& p) {
             // The end lies 30 to 80 pixels to either side and 60 to 120 below the start, with the
             // middle point at the end's x and the start's height.
             float side = std::abs(p.x2 - 200), fall = p.y2 - 100;
             return side >= 30 && side <= 80 && fall >= 60 && fall <= 120 && p.mx == p.x2 && p.my == 100 &&
                    p.rgb.r >= 200 && p.rgb.g == 0 && p.rgb.b == 0;
         }},
        {"puff", [] { return spawnPuff(200, 100); }, 8, 8, 3, 400, 1, 1, standing},
        {"delayed puff", [] { return spawnPuffDelayed(200, 100, 70, 250); }, 8, 8, 3, 250, 1, 1,
         [&](const TParticle& p) { return standing(p) && p.startTime == effects_test::START_MS + 70; }},
    };
    for (const TKind& kind : kinds) {
        // 40 spawns of each kind cover the random ranges of its recipe.
        for (int i = 0; i < 40; i++) {
            TParticlePtr p = kind.spawn();
            ASSERT_EQ(p->list, &particleList) << kind.name;
            EXPECT_TRUE(p->n >= kind.nMin && p->n <= kind.nMax) << kind.name << ": image " << p->n;
            EXPECT_EQ(p->blend, kind.blend) << kind.name;
            EXPECT_EQ(p->lifeTime, kind.life) << kind.name;
            EXPECT_FLOAT_EQ(p->startA, 1.0f) << kind.name;
            EXPECT_FLOAT_EQ(p->da, 0.0f) << kind.name;
            EXPECT_FLOAT_EQ(p->startS, kind.startS) << kind.name;
            EXPECT_FLOAT_EQ(p->ds, kind.endS) << kind.name;
            EXPECT_FLOAT_EQ(p->x1, 200.0f) << kind.name;
            EXPECT_FLOAT_EQ(p->y1, 100.0f) << kind.name;
            EXPECT_TRUE(kind.shapeOk(*p)) << kind.name << ": to (" << p->x2 << ", " << p->y2 << ") via ("
                                          << p->mx << ", " << p->my << ")";
        }
    }
}

TEST_F(EffectsTest, BurstFliesOutAtItsAngle) {
    struct TCase {
        float angle, distance;
        float x2, y2;
    };
    // On screen 0 degrees points right and 90 down: angle 90 at distance 50 from (400, 300) ends
    // at (400, 350).
    for (TCase c : {TCase{0, 100, 500, 300}, TCase{90, 50, 400, 350}, TCase{180, 20, 380, 300},
                    TCase{270, 10, 400, 290}}) {
        TParticlePtr p = spawnBurst(5, 400, 300, c.angle, c.distance, createRGB(9, 8, 7), 600);
        EXPECT_EQ(p->n, 5);
        EXPECT_NEAR(p->x2, c.x2, 1e-3f) << c.angle;
        EXPECT_NEAR(p->y2, c.y2, 1e-3f) << c.angle;
        // The middle point is halfway along, so the burst flies in a straight line.
        EXPECT_NEAR(p->mx, (400 + c.x2) / 2, 1e-3f);
        EXPECT_NEAR(p->my, (300 + c.y2) / 2, 1e-3f);
        EXPECT_EQ(p->lifeTime, 600);
        EXPECT_EQ(p->rgb.r, 9);
        // Every burst grows to scale 2.
        EXPECT_FLOAT_EQ(p->ds, 2.0f);
    }
}

// --- the image catalogue ---

TEST_F(EffectsTest, ParticleImagesFollowTheirCatalogueAndMissingOnesStayEmpty) {
    std::string picture = tempPath("spark.png");
    svc::TPixmap pixmap(12, 6, 0xFFFFFFFFu);
    ASSERT_TRUE(svc::savePixmapPng(pixmap, picture));
    std::string table = tempPath("particles.dat");
    // The table's i is the highest index, so it names three entries; p1 points at a file that does
    // not exist.
    std::ofstream(table) << "particles {\n\ti = 2\n\tp0 = \"" << picture << "\"\n\tp1 = \""
                         << tempPath("none.png") << "\"\n\tp2 = \"" << picture << "\"\n}\n";
    loadParticleImages(table);
    ASSERT_EQ(particleImages.size(), 3u);
    EXPECT_NE(particleImages[0], nullptr);
    EXPECT_EQ(particleImages[1], nullptr);
    ASSERT_NE(particleImages[2], nullptr);
    // A 12x6 picture is handled at its centre, (6, 3).
    EXPECT_FLOAT_EQ(particleImages[2]->handleX, 6.0f) << "centred";
    EXPECT_FLOAT_EQ(particleImages[2]->handleY, 3.0f);

    // A particle whose image is missing or beyond the catalogue draws nothing and harms nothing.
    createParticle(1, 10, 10, 10, 10, 10, 10, TRGB{}, 1, 0, 1, 1, 0, 0, 4, 0, 100);
    createParticle(40, 10, 10, 10, 10, 10, 10, TRGB{}, 1, 0, 1, 1, 0, 0, 4, 0, 100);
    updateParticles(nullptr);
    drawParticles(nullptr);
    EXPECT_EQ(svc::test::screenPixel(10, 10) & 0xFFFFFFu, 0u);
}

// The catalogue's detail: how many texels of its images make one screen pixel.
TEST_F(EffectsTest, ParticleImagesShowAtTheirDetailAndABadDetailIsPlainSize) {
    std::string picture = tempPath("fine.png");
    svc::TPixmap pixmap(16, 16, 0xFFFFFFFFu);
    ASSERT_TRUE(svc::savePixmapPng(pixmap, picture));
    struct Case {
        const char* entry;  // the detail line, if any
        int detail;
        int shownSize;  // screen pixels across at scale 1
    };
    // Detail 4 shows the 16 texels in 4 screen pixels and detail 2 in 8; a missing detail, 0, a
    // negative number or 99 all fall back to 1, plain size.
    const Case cases[] = {{"", 1, 16},           {"detail = 4", 4, 4},   {"detail = 2", 2, 8},
                          {"detail = 0", 1, 16}, {"detail = -3", 1, 16}, {"detail = 99", 1, 16}};
    for (const Case& c : cases) {
        std::string table = tempPath("particles.dat");
        std::ofstream(table) << "particles {\n\ti = 0\n\t" << c.entry << "\n\tp0 = \"" << picture
                             << "\"\n}\n";
        loadParticleImages(table);
        EXPECT_EQ(particleDetail, c.detail) << c.entry;
        // Clears the particles and the screen left by the case before.
        resetEffects();
        svc::clearScreen();
        // Upright at scale 1 on whole pixels: its size on screen is exact.
        createParticle(0, 100, 100, 100, 100, 100, 100, createRGB(255, 255, 255), 1, 1, 1, 1, 0, 0,
                       svc::BLEND_LIGHT, 0, 1000);
        updateParticles(nullptr);
        drawParticles(nullptr);
        int lit = 0;
        // Counts the pixels along row 100 whose lowest colour byte is above 128.
        for (int x = 80; x < 120; x++) lit += (svc::test::screenPixel(x, 100) & 0xFFu) > 128 ? 1 : 0;
        EXPECT_EQ(lit, c.shownSize) << c.entry;
    }
    // Sets the detail back to 1 after the cases that changed it.
    particleDetail = 1;
}

// A faint light leaves out the texels too weak to add a level to a pixel:
// the picture stays within a level of drawing the whole image, whatever its
// alpha, colour, scale and turn.
TEST_F(EffectsTest, FaintLightStaysWithinALevelOfItsWholePicture) {
    // A soft glow that fades to nothing at the edge of its 48x48 cell.
    svc::TPixmap glow(48, 48, 0x00FFFFFFu);
    for (int y = 0; y < 48; y++) {
        for (int x = 0; x < 48; x++) {
            // d is the distance from the centre in units of the 24-pixel radius; alpha is 255 * (1
            // - d)^2, so the centre pixels get about 240 and the rim gets 0.
            float d = std::hypot(float(x) - 23.5f, float(y) - 23.5f) / 24.0f;
            if (d < 1) glow.at(x, y) = (uint32_t(std::lround(255 * (1 - d) * (1 - d))) << 24) | 0xFFFFFFu;
        }
    }
    particleImages[0] = svc::loadImage(glow, svc::IMAGE_FILTERED);
    svc::midHandleImage(particleImages[0]);
    svc::TImagePtr backdrop = effects_test::squareImage(200, 200, 0xFF305070u);
    struct Case {
        float alpha, scale, rotation;
        TRGB rgb;
    };
    // The cases run from full to very faint alpha (0.004), across scales, a 30 degree turn and
    // tinted colours.
    const Case cases[] = {{1, 1, 0, createRGB(255, 255, 255)},      {0.3f, 1.6f, 0, createRGB(255, 220, 120)},
                          {0.05f, 2, 30, createRGB(255, 255, 255)}, {0.02f, 0.7f, 0, createRGB(255, 0, 0)},
                          {0.6f, 1.3f, 0, createRGB(0, 40, 0)},     {0.004f, 2, 0, createRGB(255, 255, 255)}};
    for (const Case& c : cases) {
        auto picture = [&](bool plainly) {
            resetEffects();
            svc::clearScreen();
            svc::resetDrawState();
            svc::drawImage(backdrop, 0, 0);
            // The fractional position keeps the image off whole pixels, and equal start and end
            // values keep it the same all through its life.
            createParticle(0, 100.3f, 99.6f, 100.3f, 99.6f, 100.3f, 99.6f, c.rgb, c.alpha, c.alpha, c.scale,
                           c.scale, c.rotation, c.rotation, svc::BLEND_LIGHT, 0, 1000);
            updateParticles(nullptr);
            // The static flag is set for this one draw only and cleared at once, so no other draw
            // takes the plain path.
            TParticle::drawnPlainly = plainly;
            drawParticles(nullptr);
            TParticle::drawnPlainly = false;
            svc::resetDrawState();
            return svc::grabPixmap(0, 0, 200, 200);
        };
        // The usual drawing and the plain drawing of the same scene may differ by at most one
        // level.
        EXPECT_LE(svc::test::largestDifference(picture(false), picture(true)), 1)
            << "alpha " << c.alpha << ", scale " << c.scale;
    }
}

}  // namespace
