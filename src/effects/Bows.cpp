/*
 * Bows are effects that lay a chain of emitters along a curve from (x1, y1) to (x2, y2), bent
 * through (mx, my), and pay out once the chain has run. The create functions register a bow in the
 * given list, or in emitterList when none is given, and choose its kind and control point. update
 * waits for time, builds the road once and runs the emitters; when the list is empty it calls
 * _done, which awards the bonus and score. createBonusTrail carries a bonus along a similar curve
 * with delayed puffs.
 */
#include "effects/Bows.h"

#include <algorithm>

#include "effects/EffectHooks.h"
#include "effects/EffectMath.h"
#include "services/Clock.h"
#include "services/Graphics.h"
#include "services/Random.h"

namespace {
// Curve steps as fractions, so whole steps land exactly on 1: 0.015 and 0.01.
constexpr int ROAD_STEP_PARTS = 3, ROAD_STEPS_DENOMINATOR = 200;
constexpr int TRAIL_STEPS = 100;

struct TRoad {
    int typ;       // emitter kind
    int interval;  // ms
    int duration;  // ms
    int sweep;     // delay of the emitter at the target, ms
};
// Indexed by road: 0 for plain bows, 1 when bonusC is set, 2 for score bows, as update chooses.
constexpr TRoad ROADS[3] = {{1, 20, 200, 200}, {2, 50, 300, 500}, {3, 50, 300, 500}};

// Score and bonus bows bend through one corner of their box.
void cornerControl(TBonusBow& bow) {
    if (svc::rand(0, 1) == 0) {
        bow.mx = bow.x2;
        bow.my = bow.y1;
    } else {
        bow.mx = bow.x1;
        bow.my = bow.y2;
    }
}

TBonusBowPtr newBow(float x1, float y1, float x2, float y2, TEffectList* list) {
    auto bow = std::make_shared<TBonusBow>();
    bow->x1 = x1;
    bow->y1 = y1;
    bow->x2 = x2;
    bow->y2 = y2;
    (list ? *list : emitterList).add(bow);
    return bow;
}

TRGB roadColour(int road, int zegar) {
    // Score roads are green. Road 0 with zegar set gets a random red, sometimes with blue of the
    // same level; every other case gets the default colour.
    if (road == 2) return createRGB(0, 255, 0);
    if (road == 0 && zegar) {
        int r = svc::rand(200, 255);
        return createRGB(r, 0, svc::rand(0, 1) == 0 ? r : 0);
    }
    return TRGB{};
}
}  // namespace

int TBonusBow::buildRoad(int road) {
    const TRoad& kind = ROADS[road];
    lista.clear();
    for (int i = 0;; i++) {
        // 3i/200 reaches 0.99 at i = 66; i = 67 gives 1.005, clamped to 1. The road therefore has
        // 68 emitters, and the last sits exactly at the target.
        per = std::min(1.0f, float(i * ROAD_STEP_PARTS) / ROAD_STEPS_DENOMINATOR);
        x = bezier(x1, mx, x2, per);
        y = bezier(y1, my, y2, per);
        // The first emitter gets no colour; the kinds choose their own anyway.
        TRGB colour = per == 0 ? TRGB{} : roadColour(road, zegar);
        // The delay grows with per, so the road fills from start to target over sweep ms: 200 for
        // road 0 and 500 for the others.
        createEmitter(kind.typ, x, y, int(per * float(kind.sweep)), kind.interval, kind.duration, colour,
                      &lista);
        if (per >= 1.0f) break;
    }
    return 0;
}

int TBonusBow::update() {
    // Nothing happens before time. The road is built on the first update after that, and poczatek
    // keeps it from being built again.
    if (svc::milliSecs() < time) return 0;
    if (!poczatek) {
        buildRoad(bonusC ? 1 : score ? 2 : 0);
        poczatek = 1;
    }
    updateEmitters(&lista);
    // bylo makes _done run only once, even if update is called again after destroy.
    if (lista.empty() && !bylo) _done();
    return 0;
}

int TBonusBow::_done() {
    bylo = 1;
    destroy();
    if (pass) {
        createParticle(PARTICLE_KICK_FLASH, x2, y2, x2, y2, x2, y2, TRGB{}, 1, 0, 1, 1, 0, 0,
                       svc::BLEND_ALPHA, 0, 100);
    }
    effectGiveBonus(bonusC);
    if (score) effectAddScore(score);
    return 0;
}

TBonusBowPtr createScoreBow(float x1, float y1, float x2, float y2, TEffectList* list, int score) {
    TBonusBowPtr bow = newBow(x1, y1, x2, y2, list);
    bow->score = score;
    cornerControl(*bow);
    return bow;
}

TBonusBowPtr createPassBow(float x1, float y1, float x2, float y2, TEffectList* list) {
    TBonusBowPtr bow = newBow(x1, y1, x2, y2, list);
    bow->pass = 1;
    bow->_drawBall = 1;
    bow->moc = svc::rand(15, 30);
    // Bulges beyond the straight corner.
    if (svc::rand(0, 1) == 0) {
        // The control point is scaled from absolute coordinates: x2 400 and y1 100 give (440, 80).
        bow->mx = 1.1f * x2;
        bow->my = 0.8f * y1;
    } else {
        bow->mx = 0.8f * x1;
        bow->my = 1.1f * y2;
    }
    return bow;
}

TBonusBowPtr createBonusBow(float x1, float y1, float x2, float y2, TEffectList* list, int bonusC) {
    TBonusBowPtr bow = newBow(x1, y1, x2, y2, list);
    bow->bonusC = bonusC;
    bow->_drawBall = 1;
    cornerControl(*bow);
    return bow;
}

bool scoreInFlight(TEffectList* list) {
    bool flying = false;
    (list ? *list : emitterList).forEach([&](TEffect& effect) {
        auto* bow = dynamic_cast<TBonusBow*>(&effect);
        // dynamic_cast skips effects that are not bows; a score bow counts as in flight until its
        // _done has run.
        flying = flying || (bow && bow->score != 0 && !bow->bylo);
    });
    return flying;
}

void createBonusTrail(float x1, float y1, float x2, float y2, int bonusC) {
    bool endXFirst = svc::rand(0, 1) == 0;
    float mx = endXFirst ? x2 : x1;
    float my = endXFirst ? y1 : y2;
    for (int i = 0;; i++) {
        // per runs from 0.01 to exactly 1 over 100 puffs. Each puff is jittered by up to 5 pixels
        // and gets a delay argument 5 larger than the one before it.
        float per = std::min(1.0f, float(i + 1) / TRAIL_STEPS);
        float px = bezier(x1, mx, x2, per) + float(svc::rand(-5, 5));
        float py = bezier(y1, my, y2, per) + float(svc::rand(-5, 5));
        TParticlePtr puff = spawnPuffDelayed(px, py, 5 * i, 200);
        if (per >= 1.0f) {
            // Only the last puff, the one at the target, carries bonusC.
            puff->giveBonusC = bonusC;
            break;
        }
    }
}
