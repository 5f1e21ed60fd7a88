/*
 * Animates one card of the card-turning games. Each update steps its fade, steps its turn through
 * a chain of states and answers whether the pointer is over it. A click sets "SHOW"; the card then
 * narrows to its edge, switches to its face and widens again. On "CHECK" it reports its content
 * once through _check and then lies face up as "LIE". draw uses the game's back or face image at
 * the centre countDims found.
 */
#include "screens/FindCard.h"

#include "gui/Mouse.h"
#include "screens/FindBall.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "sound/GlobalSnd.h"

TFindCard::TFindCard(TFindBall& owner) : game(owner) {}

int TFindCard::update() {
    _updateAlpha();
    _updateState();
    return _updateOver();
}

int TFindCard::countDims() {
    w = float(game.cardW());
    h = float(game.cardH());
    xC = x + w / 2;
    yC = y + h / 2;
    return 0;
}

int TFindCard::_updateAlpha() {
    stepRamp(a, da, FADE_SPEED, delta);
    return 0;
}

int TFindCard::_updateState() {
    if (state == "SHOW") {
        // At 0.08 per 60 Hz frame, narrowing from 1 to 0 takes about 12.5 frames, so a whole turn
        // takes about 25.
        sx -= TURN_SPEED * delta;
        if (sx <= 0) {
            sx = 0;
            state = "SHOW-SIDE";
        }
    } else if (state == "SHOW-SIDE") {
        // The face is switched only once the card is edge-on (sx 0), so the change is not seen.
        side = 1;
        sx += TURN_SPEED * delta;
        if (sx >= 1) {
            sx = 1;
            state = "CHECK";
            waitTime = svc::milliSecs() + WAIT_TIME;
        }
    } else if (state == "CHECK") {
        // The state moves on before _check runs, so each card reports exactly once.
        state = "LIE";
        _check();
    } else if (state == "WAIT") {
        if (svc::milliSecs() > waitTime) state = "HIDE-SIDE";
    } else if (state == "HIDE-SIDE") {
        sx -= TURN_SPEED * delta;
        if (sx <= 0) {
            sx = 0;
            state = "HIDE";
        }
    } else if (state == "HIDE") {
        side = 0;
        sx += TURN_SPEED * delta;
        if (sx >= 1) {
            sx = 1;
            state.clear();
        }
    }
    return 0;
}

void TFindCard::_check() {
    switch (t) {
        case BALL:
            globalSnd().playMySound("spec-card-use");
            game.win();
            break;
        case FIREWORK:
            globalSnd().playMySound("spec-card-use");
            game.givePoints(int(xC), int(yC));
            break;
        default:
            globalSnd().playMySound("spec-card-over");
            break;
    }
}

int TFindCard::_updateOver() {
    // A card that is turning or already face up cannot be highlighted or clicked.
    if (!state.empty()) return 0;
    return mouse().inRect(int(x), int(y), int(w), int(h));
}

int TFindCard::draw() {
    const svc::TImagePtr& image = side == 0 ? game.backImage() : game.faceImage(t);
    // The back may come in another size than the faces: it is drawn at theirs,
    // so a card keeps its size while it turns.
    float fit = side == 0 ? game.backScale() : 1.0f;
    svc::setColour(255, 255, 255);
    svc::setBlend(svc::BLEND_ALPHA);
    svc::setAlpha(a * game.alpha);
    // Only the width follows sx, so the card turns about its vertical axis through its centre.
    svc::setScale(s * sx * fit, s * fit);
    svc::setRotation(0);
    svc::drawImage(image, xC, yC);
    // The card under the pointer gets a second, additive pass at 30% of the game's level.
    if (game.over == this) {
        svc::setBlend(svc::BLEND_LIGHT);
        svc::setAlpha(0.3f * game.alpha);
        svc::drawImage(image, xC, yC);
    }
    return 0;
}
