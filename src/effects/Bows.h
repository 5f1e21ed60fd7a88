#pragma once
// Bows and trails: what flies from a card to its counter. A bow is a curved
// road of emitters along a quadratic curve, each firing a little later than
// the one before, so a spray of sparks races from the start to the target;
// when the last emitter has burnt out, the bow delivers what it carries
// (points, a bonus counter or the kick flash) and removes itself. A bonus
// trail is a row of delayed puffs whose last one delivers the bonus.
//
// Ownership: a bow sits in an emitter list (emitterList by default) and is
// updated with updateEmitters; it owns its own emitters. Points and bonus
// counters reach the game through the effect hooks (EffectHooks.h).
#include <memory>

#include "effects/EffectList.h"
#include "effects/Particles.h"

class TBonusBow : public TEffect {
public:
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float x = 0, y = 0;  // the curve point being placed
    float mx = 0, my = 0;
    float per = 0;
    TEffectList lista;  // the bow's own emitters
    int bylo = 0;       // set once the road has burnt out
    int poczatek = 0;   // 1 once the road has been built
    int moc = 0;        // not used
    int time = 0;       // nothing happens before this time
    int mojRuch = 0;    // not used
    int pass = 0;       // 1: the kick flash at the target when done
    int zegar = 0;      // 1: red or yellow sparks
    int bonusC = 0;     // TBonusCounter to raise when done
    int score = 0;      // points to add when done
    int _drawBall = 0;  // not used in drawing

    int update() override;

    // Road 0 colour sparks (pass and plain bows), 1 white puffs (bonus),
    // 2 green sparks (score).
    int buildRoad(int road);

private:
    int _done();
};
using TBonusBowPtr = std::shared_ptr<TBonusBow>;

TBonusBowPtr createScoreBow(float x1, float y1, float x2, float y2, TEffectList* list, int score);
TBonusBowPtr createPassBow(float x1, float y1, float x2, float y2, TEffectList* list = nullptr);
TBonusBowPtr createBonusBow(float x1, float y1, float x2, float y2, TEffectList* list, int bonusC);
// Whether a score bow in the list (emitterList by default) still carries points.
bool scoreInFlight(TEffectList* list = nullptr);
// Puffs along a curve into particleList; the last one raises bonusC.
void createBonusTrail(float x1, float y1, float x2, float y2, int bonusC);
