// TCard: drawing and the pointer test.
#include <algorithm>
#include <cmath>

#include "cardgame/Card.h"
#include "cardgame/TableLinks.h"
#include "gui/Mouse.h"
#include "services/Graphics.h"
#include "services/Image.h"

namespace {
// The shadow lies this many pixels down and to the right of its card.
constexpr float SHADOW_OFFSET = 2;
// Below this scale (a card turning) the card may not cover the shadow's middle.
constexpr float SHADOW_MIN_SCALE = 0.9f;

// The one-pixel probe that is tested against a card's pixels.
const svc::TImagePtr& pointProbe() {
    static const svc::TImagePtr probe = svc::loadImage(svc::TPixmap(1, 1, 0xFFFFFFFF), 0);
    return probe;
}

// How far any pixel of the image can lie from its handle at this scale.
float reach(const svc::TImagePtr& image, float sx, float sy) {
    float w = float(svc::imageWidth(image)), h = float(svc::imageHeight(image));
    float dx = std::max(image->handleX, w - image->handleX),
          dy = std::max(image->handleY, h - image->handleY);
    return std::hypot(dx, dy) * std::max(std::fabs(sx), std::fabs(sy)) + 1;
}
}  // namespace

int TCard::updateOVER(int faceUpOnly) {
    over = 0;
    if (state == "ERASE" || (faceUpOnly && side == 0) || !isSpecFree()) return 0;
    if (!revers) return 0;
    const TMouse& m = mouse();
    // Only a pointer within reach of the card needs the pixel test.
    if (std::hypot(float(m.x) - dim.x, float(m.y) - dim.y) > reach(revers, sx, sy)) return 0;
    svc::resetCollisions(0);
    svc::setAlpha(1);
    svc::setScale(sx, sy);
    svc::setRotation(rot);
    svc::collideImage(revers, dim.x, dim.y, 0, 0, 1);
    svc::setScale(1, 1);
    svc::setRotation(0);
    if (svc::collideImage(pointProbe(), float(m.x), float(m.y), 0, 1, 0)) over = 1;
    return over;
}

bool TCard::wholeShadows = false;

int TCard::draw() {
    _drawSettings();
    _drawShadow();
    _drawSide();
    _drawOver();
    return 0;
}

int TCard::_drawSettings() {
    svc::setBlend(svc::BLEND_ALPHA);
    svc::setAlpha(ca);
    svc::setScale(isPadlock() ? 1.0f : sx, sy);  // a padlock never looks turned
    svc::setRotation(rot);
    svc::setColour(255, 255, 255);
    return 0;
}

int TCard::_drawShadow() {
    svc::setAlpha(ca * 0.3f);
    svc::setColour(0, 0, 0);
    svc::drawImageBorder(revers, dim.x + SHADOW_OFFSET, dim.y + SHADOW_OFFSET, _shadowHiddenInset());
    svc::setColour(255, 255, 255);
    svc::setAlpha(ca);
    return 0;
}

// How far in from the edges the shadow is covered by the card drawn over
// it, so that its middle need not be drawn; 0 when it may show through (a
// card fading, turning or with a picture of another shape).
int TCard::_shadowHiddenInset() const {
    if (wholeShadows) return 0;
    float scaleX = 1, scaleY = 1;
    svc::getScale(scaleX, scaleY);
    if (ca < 1 || std::fabs(scaleX) < SHADOW_MIN_SCALE || std::fabs(scaleY) < SHADOW_MIN_SCALE) return 0;
    svc::TImagePtr top = revers;
    int frame = 0;
    bool faceShown = isPair() || side != 0 || isPadlock();
    if (faceShown && cd && cd->img) {
        top = cd->img;
        frame = cd->frame;
    }
    if (!revers || svc::imageWidth(top) != svc::imageWidth(revers) ||
        svc::imageHeight(top) != svc::imageHeight(revers) || top->handleX != revers->handleX ||
        top->handleY != revers->handleY)
        return 0;
    int covered = svc::opaqueInset(top, frame);
    if (covered < 0) return 0;
    // The offset, turned into the card's own pixels at the smallest scale
    // allowed, plus one pixel for smooth sampling.
    int reach = int(std::ceil(SHADOW_OFFSET * std::sqrt(2.0f) / SHADOW_MIN_SCALE)) + 1;
    return covered + reach;
}

// The face with its bonus icon; a card without card data shows its back.
void TCard::_faceImage() const {
    if (!cd || !cd->img) {
        svc::drawImage(revers, dim.x, dim.y);
        return;
    }
    svc::drawImage(cd->img, dim.x, dim.y, cd->frame);
    if (bonusC > 0 && bonusC < int(bonusIcons.size()))
        svc::drawImage(bonusIcons[std::size_t(bonusC)], dim.x, dim.y);
}

int TCard::_drawSide() {
    if (spec && !inWildCards()) svc::setColour(200, 200, 0);
    if (isPair()) return _drawPair();
    if (oznacz1) svc::setColour(0, 255, 0);
    if (oznacz2) svc::setColour(255, 0, 0);
    if (side == 0 && !isPadlock()) {
        svc::drawImage(revers, dim.x, dim.y);
    } else {
        _faceImage();
    }
    return 0;
}

int TCard::_drawOver() {
    bool show = pickedUp && spec ? matchLink().specOver() == this : overA != 0;
    if (!show) return 0;
    svc::setColour(255, 255, 255);
    svc::setAlpha(overA);
    svc::drawImage(highlightFrame, dim.x, dim.y);
    svc::setAlpha(ca);
    return 0;
}

int TCard::_drawPair() {
    float b = std::sin(pairP * 3.14159265f / 2);
    svc::setBlend(svc::BLEND_ALPHA);
    svc::setAlpha(ca);
    svc::setScale(sx + 0.2f * b, sy + 0.2f * b);
    svc::setRotation(rot);
    _drawShadow();
    svc::setColour(255, 255, 255);
    _faceImage();
    return 0;
}

int TCard::_drawErased() {
    _drawSettings();
    _faceImage();
    return 0;
}
