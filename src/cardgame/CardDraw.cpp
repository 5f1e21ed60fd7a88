// TCard: drawing and the pointer test.
#include <algorithm>
#include <cmath>

#include "cardgame/Card.h"
#include "cardgame/TableLinks.h"
#include "gui/Mouse.h"
#include "services/Graphics.h"
#include "services/Image.h"

namespace {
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
    svc::drawImage(revers, dim.x + 2, dim.y + 2);
    svc::setColour(255, 255, 255);
    svc::setAlpha(ca);
    return 0;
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
