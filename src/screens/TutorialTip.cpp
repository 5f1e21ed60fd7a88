/*
 * Keeps a tip's look and timing and its arrows' motion. An arrow ramps its opacity toward dA and
 * its bob phase p toward dP. It flips dP on arrival, so the phase swings between 0 and 1, and both
 * values are eased through a quarter sine when drawn. A tip is laid out once by countDims and
 * faded by updateAlpha each frame. Hide sends it away, and updateAlpha then reports false once it
 * has faded out; reset readies it for another run.
 */
#include "screens/TutorialTip.h"

#include <cmath>

#include "datafiles/TextDraw.h"
#include "screens/Ekran.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"

namespace {
constexpr float PI = 3.14159265358979f;
constexpr float FADE_STEP = 0.05f;  // 20 frames for a whole fade
constexpr float BOB_DISTANCE = 25;
constexpr int LINE_SPACING = 1;
constexpr int TEXT_MARGIN = 35;  // the frame's width less the text block's
constexpr int CONTINUE_FROM_BOTTOM = 35;

float sinDegrees(float degrees) {
    return std::sin(degrees * PI / 180.0f);
}
float cosDegrees(float degrees) {
    return std::cos(degrees * PI / 180.0f);
}
}  // namespace

void TArrow::update() {
    stepRamp(a, dA, FADE_STEP, delta);
    stepRamp(p, dP, FADE_STEP, delta);
    // On arrival the target flips from 1 to 0 and back, so the arrow keeps bobbing.
    if (p == dP) dP = 1 - dP;
}

void TArrow::draw(const svc::TImagePtr& image) const {
    float s = sinDegrees(90 * p);
    svc::resetDrawState();
    svc::setScale(0.9f + 0.1f * s, 0.7f + 0.3f * s);
    svc::setAlpha(sinDegrees(90 * a));
    svc::setRotation(rot);
    // With rot 0 the offset is cos 90 = 0 and sin 90 = 1 times s·25, so the image slides straight
    // down, away from the point it aims at.
    svc::drawImage(image, x + s * BOB_DISTANCE * cosDegrees(rot + 90),
                   y + s * BOB_DISTANCE * sinDegrees(rot + 90));
    svc::resetDrawState();
}

void TTutorialTip::reset() {
    a = dA = 0;
    shownAt = -1;
    erase = 0;
    time = 0;
    // Each run takes its actions from a fresh copy of the whole script.
    actions = script;
    actAction.clear();
    arrows.clear();
}

void TTutorialTip::hide() {
    erase = 1;
    for (TArrow& arrow : arrows) arrow.dA = 0;
}

void TTutorialTip::countDims() {
    svc::resetDrawState();
    svc::setImageFont(font);
    const int frameWidth = back ? svc::imageWidth(back) : 0;
    tw = frameWidth - TEXT_MARGIN;
    // Measured by drawing unseen: the block's height is what it reports.
    svc::setAlpha(0);
    const int h = drawTextBlock(txt, 0, 0, tw, "LEFT", font, LINE_SPACING);
    svc::setAlpha(1);
    const float line = float(svc::textHeight("A"));
    // This centres the title plus the block vertically on dim.y. With dim.y 400, a block of 100
    // and a line of 20, top is 400 − 70 − 10 = 320: the title sits at 320 and the text at 360.
    const float top = dim.y - (float(h) + 2 * line) / 2 - 10;
    tx = int(dim.x - float((frameWidth - 23) / 2) + 5);
    titleX = int(dim.x);
    titleY = int(top);
    ty = int(top + 2 * line);
}

bool TTutorialTip::updateAlpha(float frameDelta, int now) {
    // The target is forced to 0 every frame, so nothing can fade a tip back in while it is going
    // away.
    if (erase) dA = 0;
    stepRamp(a, dA, FADE_STEP, frameDelta);
    if (a == 1 && shownAt < 0) shownAt = now;
    // The result is false only when the tip has fully faded with erase set; an unstarted tip at
    // opacity 0 stays alive.
    return !(a == 0 && dA == 0 && erase);
}

bool TTutorialTip::shownFor(int ms, int now) const {
    return a == 1 && shownAt >= 0 && now - shownAt >= ms;
}

bool TTutorialTip::covers(int x, int y) const {
    if (!back) return false;
    const float halfW = float(svc::imageWidth(back)) / 2, halfH = float(svc::imageHeight(back)) / 2;
    return std::abs(float(x) - dim.x) <= halfW && std::abs(float(y) - dim.y) <= halfH;
}

void TTutorialTip::updateArrows() {
    for (TArrow& arrow : arrows) arrow.update();
}

void TTutorialTip::addArrow(float x, float y, float rot) {
    TArrow arrow;
    arrow.x = x;
    arrow.y = y;
    arrow.rot = rot;
    arrows.push_back(arrow);
}

bool TTutorialTip::waiting() const {
    return !actAction.empty() && actAction[0] == "WAIT";
}

void TTutorialTip::draw(const svc::TImageFontPtr& titleFont, const std::string& continueText,
                        const svc::TImagePtr& arrowImage) const {
    if (a == 0) return;
    const float s = sinDegrees(90 * a);
    svc::resetDrawState();
    svc::setAlpha(s);
    svc::drawImage(back, dim.x, dim.y);

    // The shadow first, two pixels right and down, then the texts.
    auto texts = [&](float dx, float dy) {
        drawTextBlock(txt, float(tx) + dx, float(ty) + dy, tw, "CENTER", font, LINE_SPACING);
        svc::setImageFont(titleFont);
        svc::drawText(title, float(titleX - svc::textWidth(title) / 2) + dx, float(titleY) + dy);
    };
    svc::setColour(0, 0, 0);
    // The shadow copy is 40% as opaque as the tip.
    svc::setAlpha(0.4f * s);
    texts(2, 2);
    svc::setColour(255, 255, 255);
    svc::setAlpha(s);
    texts(0, 0);

    svc::setImageFont(font);
    const int frameHeight = back ? svc::imageHeight(back) : 0;
    svc::drawText(continueText, float(int(dim.x) - svc::textWidth(continueText) / 2),
                  float(int(dim.y) + frameHeight / 2 - CONTINUE_FROM_BOTTOM));
    // The arrows use their own opacity, not the tip's.
    svc::resetDrawState();
    for (const TArrow& arrow : arrows) arrow.draw(arrowImage);
}
