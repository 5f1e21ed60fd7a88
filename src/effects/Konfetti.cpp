/*
 * Rains confetti. _updateAll spawns one piece every 50 ms into the process-wide list and steps
 * every piece. Each piece falls, spins and flips its horizontal scale between -1 and 1 until it
 * passes y 800. reset empties the list and zeroes the spawn time. setup loads the six images into
 * one shared texture.
 */
#include "effects/Konfetti.h"

#include "effects/EffectMath.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/Random.h"

std::array<svc::TImagePtr, 6> TKonfetti::konfettiImages;

namespace {
constexpr int NEW_PIECE_MS = 50;
constexpr float FLIP_STEP = 0.05f;
constexpr float BOTTOM = 800;
constexpr int FAST_IMAGES = 3;  // images 0..2 are the flat pieces that fall faster

// Shared by all pieces; after reset a new piece comes as soon as the clock reaches 0.
int nextPieceTime = 0;
}  // namespace

TEffectList& TKonfetti::all() {
    static TEffectList pieces;
    return pieces;
}

int TKonfetti::setup() {
    static const char* const FILES[6] = {"gfx/konfetti/img-1.png",      "gfx/konfetti/img-2.png",
                                         "gfx/konfetti/img-3.png",      "gfx/konfetti/img-blur-1.png",
                                         "gfx/konfetti/img-blur-2.png", "gfx/konfetti/img-4.png"};
    for (int i = 0; i < 6; i++) {
        konfettiImages[i] = svc::loadImage(FILES[i], svc::IMAGE_FILTERED | svc::IMAGE_MIPMAPPED);
        svc::midHandleImage(konfettiImages[i]);
    }
    svc::shareTexture(std::vector<svc::TImagePtr>(konfettiImages.begin(), konfettiImages.end()));
    return 0;
}

int TKonfetti::reset() {
    all().clear();
    nextPieceTime = 0;
    return 0;
}

std::shared_ptr<TKonfetti> TKonfetti::createNew() {
    auto piece = std::make_shared<TKonfetti>();
    piece->n = svc::rand(0, 5);
    piece->x = float(svc::rand(0, 1024));
    // Starts above the top edge by its own height.
    piece->y = -float(svc::imageHeight(konfettiImages[piece->n]));
    piece->ax = 0;
    // Pieces 0 to 2 fall at 3 to 5 per frame, the others at 1 to 3.
    piece->ay = piece->n < FAST_IMAGES ? svc::rnd(3, 5) : svc::rnd(1, 3);
    piece->a = 1;
    piece->s = svc::rnd(0.5f, 1.0f);
    piece->sx = 1;
    piece->dsx = -1;
    piece->ar = float(svc::rand(3, 5));
    all().add(piece);
    return piece;
}

int TKonfetti::update() {
    x += ax * delta;
    y += ay * delta;
    r += ar * delta;
    // Each arrival reverses the target, so a flip from 1 to -1 takes 40 frames at step 0.05 and
    // delta 1.
    if (rampTo(sx, dsx, FLIP_STEP, delta)) dsx = -dsx;
    if (y > BOTTOM) destroy();
    return 0;
}

int TKonfetti::draw() {
    svc::setColour(255, 255, 255);
    svc::setAlpha(a);
    // Only the horizontal scale carries the flip.
    svc::setScale(s * sx, s);
    svc::setRotation(r);
    svc::setBlend(svc::BLEND_ALPHA);
    svc::drawImage(konfettiImages[n], x, y);
    return 0;
}

int TKonfetti::_updateAll() {
    int now = svc::milliSecs();
    if (now >= nextPieceTime) {
        // The next piece is timed from this update, not from the previous spawn time.
        nextPieceTime = now + NEW_PIECE_MS;
        createNew();
    }
    all().updateAll();
    return 0;
}

int TKonfetti::_drawAll() {
    all().drawAll();
    return 0;
}
