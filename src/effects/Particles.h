#pragma once
// Particles and emitters: short-lived sprites that run along a quadratic
// curve while their alpha and scale move from a start to an end value over
// their life, and emitters that spawn particles of one kind at a point at
// regular intervals for a while. All times are milliseconds of the game's
// counter; a particle's delay and life do not depend on the frame rate.
//
// Ownership: particles and emitters are held only by their lists
// (TEffectList); the process-wide particleList and emitterList are the
// defaults wherever a list argument is nullptr. The particle images are
// process-wide shared handles loaded once by loadParticleImages.
#include <memory>
#include <string>
#include <vector>

#include "effects/EffectList.h"
#include "services/Image.h"
#include "services/Records.h"

extern TEffectList particleList;
extern TEffectList emitterList;
// Indexed by a particle's n; see data/particles.dat.
extern std::vector<svc::TImagePtr> particleImages;
// Texels of the particle images per screen pixel, each way ("particles::detail",
// 1 when the catalogue does not say). Images finer than the screen are drawn
// at 1/detail of their size and sampled at the nearest texel: as smooth as
// filtered drawing of a plain-sized image, and much cheaper for a software
// OpenGL, which pays most for filtering the many pixels particles cover.
extern int particleDetail;
constexpr int MOST_PARTICLE_DETAIL = 8;

// Particle image indices the ready-made kinds use.
constexpr int PARTICLE_SPARK_FIRST = 0;  // 0..3 sparks and sparkles
constexpr int PARTICLE_FALL = 4;
constexpr int PARTICLE_KICK_FLASH = 7;
constexpr int PARTICLE_PUFF = 8;

class TParticle : public TEffect {
public:
    float startA = 1, startS = 1, startR = 0;
    float a = 1, da = 0;
    float s = 1, ds = 1;
    float r = 0, dr = 0;  // the rotation stays at startR; dr has no effect
    int n = 0;
    TRGB rgb;
    float x = 0, y = 0;
    int blend = 4;
    int startTime = 0;
    int bornTime = 0;  // time of the first update after startTime
    int lifeTime = 0;
    float lifePer = 0;
    int giveBonusC = 0;  // the bonus counter its death raises (TBonusCounter)
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float per = 0;
    float mx = 0, my = 0;

    int update() override;
    int draw() override;
    bool _leavesNoTrace() const;
    // The least texel alpha of its image that adds a level (of 255) to a
    // pixel, as bright and faint as it is now: fainter texels of a light
    // need not be drawn. 1 for the other blends.
    int _faintestShowingAlpha() const;
    // The scale its image is drawn at: its own divided by the images' detail.
    float drawnScale() const;
    // Removes it from its list and hands over its bonus.
    int die();

    bool born() const { return born_; }

    static int setup();  // loads the particle images
    // Particles that would change no pixel are left out and the others fill
    // only the part of their picture that can show (for a faint light, the
    // part that adds a level); on, every particle is drawn as a whole quad
    // (to compare the two).
    static bool drawnPlainly;

private:
    bool born_ = false;
};
using TParticlePtr = std::shared_ptr<TParticle>;

class TEmitter : public TEffect {
public:
    float x = 0, y = 0;
    int startTime = 0, endTime = 0;
    int waitTime = 0;  // time of the next emission
    int inter = 0;     // ms between emissions
    int typ = 0;       // 1 colour sparks (two a time), 2 puffs, 3 green sparks
    TRGB rgb;          // not used by the kinds

    int update() override;
};
using TEmitterPtr = std::shared_ptr<TEmitter>;

// Sets every field, startTime = now + delay, places it at (x1, y1) and
// appends it to the list (nullptr: particleList).
TParticlePtr createParticle(int n, float x1, float y1, float x2, float y2, float mx, float my, TRGB rgb,
                            float startAlpha, float endAlpha, float startScale, float endScale,
                            float startRotation, float endRotation, int blend, int delay, int lifeTime,
                            TEffectList* list = nullptr);
void updateParticles(TEffectList* list = nullptr);
void drawParticles(TEffectList* list = nullptr);

// An emitter of kind typ at (x, y) that starts after delay and lasts duration
// ms (list nullptr: emitterList).
TEmitterPtr createEmitter(int typ, float x, float y, int delay, int interval, int duration, TRGB rgb,
                          TEffectList* list = nullptr);
void updateEmitters(TEffectList* list = nullptr);

// Reads data/particles.dat: "particles::i" is the highest index N and
// "particles::p0" .. "particles::pN" the image paths. A missing image is
// told in a message box and stays Null (that kind then draws nothing).
int loadParticleImages(const std::string& dataFile = "data/particles.dat");

// The ready-made kinds; all go to particleList.
TParticlePtr spawnGreenSpark(float x, float y);
TParticlePtr spawnColourSpark(float x, float y);
TParticlePtr spawnSparkle(float x, float y);
TParticlePtr spawnRedFall(float x, float y);
// Points lost: LOSS_BURST_PARTICLES red falls, each at a random offset of
// -10..10 pixels around (x, y).
constexpr int LOSS_BURST_PARTICLES = 55;
void spawnLossBurst(float x, float y);
// Angle in degrees; flies distance pixels that way.
TParticlePtr spawnBurst(int n, float x, float y, float angle, float distance, TRGB rgb, int life);
TParticlePtr spawnPuff(float x, float y);
TParticlePtr spawnPuffDelayed(float x, float y, int delay, int life);
