/*
 * Particles follow a quadratic curve from start to end through a control point. After their delay
 * they run for lifeTime ms, interpolating alpha and scale linearly. Emitters spawn ready-made
 * particles at an interval until their end time. Drawing skips particles that would change no
 * pixel. loadParticleImages reads the image catalogue and its detail level.
 */
#include "effects/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "datafiles/RCMFile.h"
#include "effects/EffectHooks.h"
#include "effects/EffectMath.h"
#include "services/Clock.h"
#include "services/Graphics.h"
#include "services/Log.h"
#include "services/Platform.h"
#include "services/Random.h"

TEffectList particleList;
TEffectList emitterList;
std::vector<svc::TImagePtr> particleImages;
// Images made at detail d are drawn at 1/d scale.
int particleDetail = 1;

namespace {
std::string number(float v) {
    return std::to_string(v);
}

TEffectList& orDefault(TEffectList* list, TEffectList& fallback) {
    return list ? *list : fallback;
}

// The curve of a spark: to a point a little off the start, bending through
// the corner that R(0, 1) picks.
TParticlePtr spawnSpark(float x, float y, TRGB rgb, int life) {
    // The end point lies within 10 pixels of the start on each axis.
    float x2 = x + float(svc::rand(-10, 10));
    float y2 = y + float(svc::rand(-10, 10));
    // The control point is either (x2, y) or (x, y2), so the curve bends through one of the two
    // corners.
    bool endXFirst = svc::rand(0, 1) == 0;
    float mx = endXFirst ? x2 : x;
    float my = endXFirst ? y : y2;
    int n = svc::rand(0, 3);
    return createParticle(n, x, y, x2, y2, mx, my, rgb, 1, 0, 1, 1, 0, 360, svc::BLEND_LIGHT, 0, life);
}
}  // namespace

// --- particle ---

int TParticle::update() {
    int now = svc::milliSecs();
    if (now < startTime) {
        // Until its start the particle stays at its start values, and draw skips it.
        lifePer = 0;
        return 0;
    }
    if (!born_) {
        born_ = true;
        // Age counts from the first update at or after startTime.
        bornTime = now;
    }
    int age = now - bornTime;
    // For example, lifeTime 500 and age 250 give lifePer 0.5, and alpha from 1 to 0 gives 0.5. A
    // lifeTime of 0 or less jumps straight to the end values.
    lifePer = lifeTime > 0 ? std::min(1.0f, float(age) / float(lifeTime)) : 1.0f;
    a = startA + (da - startA) * lifePer;
    s = startS + (ds - startS) * lifePer;
    per = lifePer;
    x = bezier(x1, mx, x2, per);
    y = bezier(y1, my, y2, per);
    // Strictly greater, so the particle dies on the first update after it has reached its end.
    if (age > lifeTime) die();
    return 0;
}

int TParticle::die() {
    destroy();
    // A counter outside 1..4 gives nothing, so ordinary particles raise no bonus.
    effectGiveBonus(giveBonusC);
    return 0;
}

// True when drawing the particle would change no pixel: too faint to
// reach one step of a colour channel, black light, or wholly off screen.
bool TParticle::_leavesNoTrace() const {
    bool blends = blend == svc::BLEND_ALPHA || blend == svc::BLEND_LIGHT || blend == svc::BLEND_MASK;
    // An alpha that rounds to 0 of 255 draws nothing in these blend modes.
    if (blends && std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f) == 0) return true;
    if (blend == svc::BLEND_LIGHT && rgb.r == 0 && rgb.g == 0 && rgb.b == 0) return true;
    const svc::TImagePtr& image = particleImages[std::size_t(n)];
    float w = float(svc::imageWidth(image)), h = float(svc::imageHeight(image));
    // The farthest distance from the handle to an edge along each axis; hypot of these gives the
    // farthest corner.
    float dx = std::max(image->handleX, w - image->handleX),
          dy = std::max(image->handleY, h - image->handleY);
    // However it is turned, no pixel lies further from (x, y) than this.
    float reach = std::hypot(dx, dy) * std::fabs(drawnScale()) + 1;
    float ox = 0, oy = 0;
    svc::getOrigin(ox, oy);
    // The origin offset is added before comparing with the virtual screen.
    float px = x + ox, py = y + oy;
    return px + reach < 0 || py + reach < 0 || px - reach > svc::virtualWidth() ||
           py - reach > svc::virtualHeight();
}

int TParticle::_faintestShowingAlpha() const {
    if (blend != svc::BLEND_LIGHT) return 1;
    // A texel of alpha t adds at most colour * alpha * t / 255 levels (of
    // 255) to a pixel: below this t it adds less than one.
    long alpha = std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f);
    long brightest = std::max({rgb.r, rgb.g, rgb.b});
    if (alpha <= 0 || brightest <= 0) return 256;
    // A ceiling division. For example, alpha 0.5 (128) and brightest 255 give 97664 / 32640 = 2: a
    // texel of alpha 2 adds about 1.004 levels, while alpha 1 adds 0.5. The value 256 means no
    // texel shows.
    return int(std::min(256L, (255L * 255L + alpha * brightest - 1) / (alpha * brightest)));
}

float TParticle::drawnScale() const {
    return s / float(particleDetail);
}

// When true, culling is skipped and a plain drawImage is used.
bool TParticle::drawnPlainly = false;

int TParticle::draw() {
    if (svc::milliSecs() < startTime) return 0;
    // A bad index or a failed image draws nothing.
    if (n < 0 || n >= int(particleImages.size()) || !particleImages[std::size_t(n)]) return 0;
    if (!drawnPlainly && _leavesNoTrace()) return 0;
    svc::setBlend(blend);
    svc::setRotation(r);
    svc::setColour(rgb.r, rgb.g, rgb.b);
    svc::setAlpha(a);
    float scale = drawnScale();
    svc::setScale(scale, scale);
    if (drawnPlainly) {
        svc::drawImage(particleImages[n], x, y);
    } else {
        svc::drawImageCovered(particleImages[n], x, y, 0, _faintestShowingAlpha());
    }
    if (x == 0 && y == 0) {
        svc::debugLog("x1,y1 = " + number(x1) + "," + number(y1) + "  x2,y2 = " + number(x2) + "," +
                      number(y2) + "  mx, my = " + number(mx) + "," + number(my) + "  per = " + number(per));
    }
    return 0;
}

int TParticle::setup() {
    return loadParticleImages();
}

TParticlePtr createParticle(int n, float x1, float y1, float x2, float y2, float mx, float my, TRGB rgb,
                            float startAlpha, float endAlpha, float startScale, float endScale,
                            float startRotation, float endRotation, int blend, int delay, int lifeTime,
                            TEffectList* list) {
    auto p = std::make_shared<TParticle>();
    p->n = n;
    p->x1 = x1;
    p->y1 = y1;
    p->x2 = x2;
    p->y2 = y2;
    p->mx = mx;
    p->my = my;
    p->rgb = rgb;
    p->startA = p->a = startAlpha;
    p->da = endAlpha;
    p->startS = p->s = startScale;
    p->ds = endScale;
    p->startR = p->r = startRotation;
    p->dr = endRotation;
    p->blend = blend;
    // The particle stays at (x1, y1) until its delayed start.
    p->startTime = svc::milliSecs() + delay;
    p->lifeTime = lifeTime;
    p->lifePer = 0;
    p->x = x1;
    p->y = y1;
    orDefault(list, particleList).add(p);
    return p;
}

void updateParticles(TEffectList* list) {
    orDefault(list, particleList).updateAll();
}

void drawParticles(TEffectList* list) {
    orDefault(list, particleList).drawAll();
}

// --- emitter ---

int TEmitter::update() {
    int now = svc::milliSecs();
    if (now < startTime) return 0;
    // Fires each time the clock reaches waitTime, then sets the next firing at now + inter.
    if (now >= waitTime) {
        waitTime = now + inter;
        switch (typ) {
            case 1:
                // Type 1 makes two colour sparks, type 2 a puff and type 3 a green spark; other
                // types make nothing.
                spawnColourSpark(x, y);
                spawnColourSpark(x, y);
                break;
            case 2:
                spawnPuff(x, y);
                break;
            case 3:
                spawnGreenSpark(x, y);
                break;
            default:
                break;
        }
    }
    // A firing can still happen in the same update that removes the emitter.
    if (now > endTime) destroy();
    return 0;
}

TEmitterPtr createEmitter(int typ, float x, float y, int delay, int interval, int duration, TRGB rgb,
                          TEffectList* list) {
    auto e = std::make_shared<TEmitter>();
    int now = svc::milliSecs();
    e->typ = typ;
    e->x = x;
    e->y = y;
    e->startTime = now + delay;
    // The duration is counted from the end of the delay.
    e->endTime = now + delay + duration;
    e->inter = interval;
    e->rgb = rgb;
    orDefault(list, emitterList).add(e);
    return e;
}

void updateEmitters(TEffectList* list) {
    orDefault(list, emitterList).updateAll();
}

// --- images ---

namespace {
// The catalogue's detail; a missing entry is 1, a value out of range is
// reported and drawn as 1 (the images then show larger, never broken).
int detailOf(const TRCMFile& file, const std::string& dataFile) {
    // An empty string means the entry is missing.
    if (file.getString("particles::detail").empty()) return 1;
    int detail = file.getInt("particles::detail");
    if (detail >= 1 && detail <= MOST_PARTICLE_DETAIL) return detail;
    svc::warningLog(dataFile + ": particles::detail must be 1 to " + std::to_string(MOST_PARTICLE_DETAIL) +
                    ", not " + file.getString("particles::detail") + "; 1 is used");
    return 1;
}
}  // namespace

int loadParticleImages(const std::string& dataFile) {
    TRCMFile file = openRCMFile(dataFile);
    // Read as the last index, so entries 0 to last are loaded.
    int last = file.getCount("particles::i");
    particleDetail = detailOf(file, dataFile);
    // Plain-sized images are filtered; finer ones are point-sampled.
    int flags = particleDetail > 1 ? 0 : svc::IMAGE_FILTERED | svc::IMAGE_MIPMAPPED;
    // A failed image leaves its slot null, and draw skips that slot.
    particleImages.assign(std::max(0, last + 1), nullptr);
    for (int i = 0; i <= last; i++) {
        std::string path = file.getString("particles::p" + std::to_string(i));
        svc::TImagePtr image = svc::loadImage(path, flags);
        if (!image) {
            svc::messageBox("NO PARTICLE IMG: " + path);
            continue;
        }
        svc::midHandleImage(image);
        particleImages[i] = image;
    }
    // Particles of every kind are drawn mixed: one texture keeps them in
    // one batch.
    svc::shareTexture(particleImages);
    return 0;
}

// --- ready-made kinds ---

TParticlePtr spawnGreenSpark(float x, float y) {
    // A green spark has a random green channel and lives 500 ms.
    return spawnSpark(x, y, createRGB(0, svc::rand(0, 255), 0), 500);
}

TParticlePtr spawnColourSpark(float x, float y) {
    int r = svc::rand(0, 255), g = svc::rand(0, 255), b = svc::rand(0, 255);
    // A colour spark has random channels and lives 100 ms.
    return spawnSpark(x, y, createRGB(r, g, b), 100);
}

TParticlePtr spawnSparkle(float x, float y) {
    int n = svc::rand(0, 1);
    int g = svc::rand(200, 255);
    // A sparkle stays in place with a grey level of 200 to 255, growing from 0.2 to 1.5 while it
    // fades over one second.
    return createParticle(n, x, y, x, y, x, y, createRGB(g, g, g), 1, 0, 0.2f, 1.5f, 0, 0, svc::BLEND_LIGHT,
                          0, 1000);
}

TParticlePtr spawnRedFall(float x, float y) {
    // The end lies 60 to 120 below and 30 to 80 to one side. With the control point at (x + side,
    // y), the curve swings sideways first and then drops.
    float fall = float(svc::rand(60, 120));
    float side = float(svc::rand(30, 80));
    if (svc::rand(0, 1) == 0) side = -side;
    TRGB red = createRGB(svc::rand(200, 255), 0, 0);
    return createParticle(PARTICLE_FALL, x, y, x + side, y + fall, x + side, y, red, 1, 0, 0.2f, 1.5f, 0, 0,
                          svc::BLEND_LIGHT, 0, 1000);
}

void spawnLossBurst(float x, float y) {
    for (int i = 0; i < LOSS_BURST_PARTICLES; i++)
        spawnRedFall(x + float(svc::rand(-10, 10)), y + float(svc::rand(-10, 10)));
}

TParticlePtr spawnBurst(int n, float x, float y, float angle, float distance, TRGB rgb, int life) {
    // Degrees to radians. For example, angle 90 and distance 40 from (100, 100) end at (100, 140).
    float radians = angle * std::numbers::pi_v<float> / 180.0f;
    float x2 = x + std::cos(radians) * distance;
    float y2 = y + std::sin(radians) * distance;
    // With the control point at the midpoint, the curve is a straight line at even speed.
    return createParticle(n, x, y, x2, y2, (x + x2) / 2, (y + y2) / 2, rgb, 1, 0, 1, 2, 0, 0,
                          svc::BLEND_LIGHT, 0, life);
}

TParticlePtr spawnPuff(float x, float y) {
    // An immediate puff that lives 400 ms.
    return spawnPuffDelayed(x, y, 0, 400);
}

TParticlePtr spawnPuffDelayed(float x, float y, int delay, int life) {
    // Alpha blended, fading from 1 to 0 and turning from 0 to 360.
    return createParticle(PARTICLE_PUFF, x, y, x, y, x, y, TRGB{}, 1, 0, 1, 1, 0, 360, svc::BLEND_ALPHA,
                          delay, life);
}
