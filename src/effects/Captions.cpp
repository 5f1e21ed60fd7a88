/*
 * Runs the floating captions. Each kind moves every frame by ramps toward target values: scale,
 * alpha, a progress value p, rotation and drift. A caption ends by leaving its list. The base and
 * text captions leave when alpha reaches its target, image captions when a stay time is over, and
 * spin captions after shrinking and fading once their time is up. The creators set start values
 * and targets and add the caption to captionList or a given list; updateCaptions and drawCaptions
 * walk that list. loadCaptionImages fills the shared picture arrays the captions draw from and
 * puts them in one shared texture.
 */
#include "effects/Captions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/EffectMath.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/Log.h"

// Default list for every caption function that is given nullptr.
TEffectList captionList;
std::array<svc::TImagePtr, 16> effectImages;
std::array<svc::TImagePtr, 10> digitImages;
svc::TImagePtr plusImage;
std::array<svc::TImagePtr, 10> captionTextImages;

namespace {
// Every caption picture is loaded filtered and mipmapped.
constexpr int CAPTION_IMAGE_FLAGS = svc::IMAGE_FILTERED | svc::IMAGE_MIPMAPPED;
// A text caption's x is moved so that its whole row lies between these two limits.
constexpr float TEXT_LEFT_LIMIT = 50;
constexpr float TEXT_RIGHT_LIMIT = 950;
// Pixels left between the last digit and the word picture.
constexpr int WORD_GAP = 10;

TEffectList& orCaptionList(TEffectList* list) {
    return list ? *list : captionList;
}

// Every caption draw starts from this state; the blend is always alpha here.
void setDrawState(const TRGB& rgb, float alpha, float scaleX, float scaleY, float rotation) {
    svc::setColour(rgb.r, rgb.g, rgb.b);
    svc::setAlpha(alpha);
    svc::setBlend(svc::BLEND_ALPHA);
    svc::setScale(scaleX, scaleY);
    svc::setRotation(rotation);
}

// At its own size and upright, a picture is put with its corner on a whole
// pixel: drawn texel for texel it stays sharp, where an odd size about its
// middle would put it half a pixel off and blur it.
void drawPicture(const svc::TImagePtr& image, float x, float y) {
    float sx = 1, sy = 1, ox = 0, oy = 0;
    svc::getScale(sx, sy);
    svc::getOrigin(ox, oy);
    if (image && sx == 1 && sy == 1 && std::fmod(svc::getRotation(), 360.0f) == 0) {
        // Rounds the picture's top-left corner in screen space, then adds the handle back. For
        // example, a 31-pixel image with handle 15.5 at x 100 and origin 0 gives round(84.5) = 85,
        // so it is drawn at 100.5.
        x = std::round(x + ox - image->handleX) + image->handleX - ox;
        y = std::round(y + oy - image->handleY) + image->handleY - oy;
    }
    svc::drawImage(image, x, y);
}

// A caption whose picture is missing still lives its time, drawing nothing,
// so the screen's timing stays as it was meant.
void reportMissingImage(const svc::TImagePtr& image, const char* kind) {
    // Logged once for each caption created without a picture.
    if (!image) svc::warningLog(std::string(kind) + " caption without an image");
}
}  // namespace

// --- base ---

void TCaption::_updateMotion() {
    // Scales and progress stop at their targets; rotation and position drift without end at their
    // per-frame speeds times delta.
    rampTo(sx, dsx, sxSpeed, delta);
    rampTo(sy, dsy, sySpeed, delta);
    rampTo(p, dp, pSpeed, delta);
    r += rSpeed * delta;
    x += ax * delta;
    y += ay * delta;
}

int TCaption::update() {
    _updateMotion();
    // Removed in the step where alpha arrives. A caption created already at its alpha target is
    // never removed here, because rampTo returns false when nothing moves.
    if (rampTo(a, da, aSpeed, delta)) destroy();
    return 0;
}

int TCaption::draw() {
    svc::setImageFont(font);
    setDrawState(rgb, a, sx, sy, 0);
    // Centred on (x, y) by half the text's size; the halving is done in integer arithmetic before
    // the float conversion.
    svc::drawText(txt, x - float(svc::textWidth(txt) / 2), y - float(svc::textHeight(txt) / 2));
    return 0;
}

// --- image caption ---

int TImgCaption::update() {
    _updateMotion();
    // Here alpha reaching its target does not remove the caption; only the time test below does.
    rampTo(a, da, aSpeed, delta);
    // Fires once, because switchMe sets dp to 0 and the test fails from then on. With pSpeed 0.01
    // and delta 1, p reaches 1 after 100 frames.
    if (p == 1.0f && dp == 1.0f) switchMe();
    // Before the switch dp is 1, so the stay cannot end early; the stay is counted from the
    // switch.
    if (dp == 0.0f && svc::milliSecs() >= time) destroy();
    return 0;
}

int TImgCaption::switchMe() {
    // createImageCaption stores the stay in time; adding the clock turns it into an end time. For
    // example, a stay of 2000 at 50000 ms gives 52000.
    time += svc::milliSecs();  // time held the stay until now
    // The new targets send p, alpha and both scales to 0, so the picture fades and shrinks while
    // it waits.
    dp = 0;
    da = 0;
    dsx = dsy = 0;
    return 0;
}

int TImgCaption::draw() {
    setDrawState(rgb, a, sx, sy, r);
    drawPicture(img, x, y);
    return 0;
}

// --- spin caption ---

int TSpecImgCaption::update() {
    // Starts the exit once the time is over, whether or not the spin-in has finished; zeroing dp
    // keeps this to one call.
    if (svc::milliSecs() >= time && dp != 0.0f) startKilling();
    // The base update then removes the caption when alpha reaches 0.
    return TCaption::update();
}

int TSpecImgCaption::startKilling() {
    dp = 0;
    da = 0;
    dsx = dsy = 0;
    // Rotation is zeroed, so the picture stands upright while it shrinks.
    r = rSpeed = 0;
    return 0;
}

int TSpecImgCaption::draw() {
    if (dp != 0.0f) {
        // b eases from 0 to 1 along a quarter sine as p goes from 0 to 1. Alpha is b, scale is 2 -
        // b and rotation is 720 b degrees, so the picture turns twice while shrinking from 2 to 1.
        // At p 0.5, b is about 0.71 and the scale about 1.29.
        float b = std::sin(90.0f * p * std::numbers::pi_v<float> / 180.0f);
        setDrawState(rgb, b, 2 - b, 2 - b, 720 * b);
    } else {
        setDrawState(rgb, a, sx, sy, r);
    }
    drawPicture(img, x, y);
    return 0;
}

// --- text caption ---

svc::TImagePtr TTextCaption::wordImage() const {
    // An index outside the array gives no picture, and draw then skips the word.
    if (imageNumber < 0 || imageNumber >= int(captionTextImages.size())) return nullptr;
    return captionTextImages[imageNumber];
}

int TTextCaption::totalWidth() const {
    // The plus is counted only when there are digits.
    int width = valueList.empty() ? 0 : svc::imageWidth(plusImage);
    for (const svc::TImagePtr& digit : valueList) width += svc::imageWidth(digit);
    return width + WORD_GAP + svc::imageWidth(wordImage());
}

int TTextCaption::countValue() {
    valueList.clear();
    // One digit picture per character of v, so 250 gives the pictures of 2, 5 and 0.
    for (char c : std::to_string(v)) valueList.push_back(digitImages[c == '-' ? 0 : c - '0']);
    float width = float(totalWidth());
    // The left limit is applied first and the right one second, so a row wider than 900 ends at
    // 950 and may start left of 50. For example, width 200 at x 800 would end at 1000, so x
    // becomes 750.
    x = std::max(x, TEXT_LEFT_LIMIT);
    if (x + width > TEXT_RIGHT_LIMIT) x = TEXT_RIGHT_LIMIT - width;
    return 0;
}

// Drawn on whole pixels: the digits and the word then meet the screen
// texel for texel, so they stay sharp as they rise and cost a software
// renderer less than smoothing them across pixels.
int TTextCaption::draw() {
    // Scale is fixed at 1 here, so sx and sy do not show in the drawing.
    setDrawState(rgb, a, 1, 1, 0);
    // c walks right across plus, digits and word.
    float c = std::round(x), top = std::round(y);
    if (!valueList.empty()) {
        svc::drawImage(plusImage, c, top);
        c += float(svc::imageWidth(plusImage));
    }
    for (const svc::TImagePtr& digit : valueList) {
        svc::drawImage(digit, c, top);
        c += float(svc::imageWidth(digit));
    }
    if (svc::TImagePtr word = wordImage()) svc::drawImage(word, c + WORD_GAP, top);
    return 0;
}

// --- creators and lists ---

std::shared_ptr<TTextCaption> createTextCaption(int imageNumber, int value, float x, float y, int delay,
                                                TEffectList* list) {
    auto caption = std::make_shared<TTextCaption>();
    caption->time = svc::milliSecs() + delay;
    caption->x = x;
    caption->y = y;
    caption->aSpeed = 0.01f;
    // Starts at scale 2, and the scales ramp to 1 at the default 0.05 per frame, about 20 frames.
    // Meanwhile alpha fades from 1 to 0 at 0.01, 100 frames, after which the base update removes
    // the caption.
    caption->sx = caption->sy = 2;
    caption->dsx = caption->dsy = 1;
    caption->a = 1;
    caption->da = 0;
    caption->ax = 0;
    // Rises 0.1 pixels per frame times delta.
    caption->ay = -0.1f;
    caption->rgb = createRGB(255, 255, 255);
    caption->v = value;
    caption->imageNumber = imageNumber;
    // Runs after x, v and imageNumber are set, because it measures the row and moves x.
    caption->countValue();
    orCaptionList(list).add(caption);
    return caption;
}

std::shared_ptr<TSpecImgCaption> createSpinCaption(const svc::TImagePtr& image, float x, float y, int stay,
                                                   TEffectList* list) {
    reportMissingImage(image, "Spin");
    auto caption = std::make_shared<TSpecImgCaption>();
    caption->img = image;
    // Here time is an end time from the start, unlike in createImageCaption.
    caption->time = svc::milliSecs() + stay;
    caption->x = x;
    caption->y = y;
    // Alpha starts on its target, so the base update does not remove the caption during the spin.
    caption->a = caption->da = 1;
    caption->sx = caption->sy = 1;
    caption->dsx = caption->dsy = 1;
    caption->sxSpeed = caption->sySpeed = 0.02f;
    caption->aSpeed = 0.04f;
    caption->p = 0;
    caption->dp = 1;
    caption->pSpeed = 0.01f;
    orCaptionList(list).add(caption);
    return caption;
}

std::shared_ptr<TImgCaption> createImageCaption(const svc::TImagePtr& image, float x, float y, int stay,
                                                TEffectList* list) {
    reportMissingImage(image, "Image");
    auto caption = std::make_shared<TImgCaption>();
    caption->img = image;
    caption->x = x;
    caption->y = y;
    // A duration here; switchMe later turns it into an end time.
    caption->time = stay;
    caption->a = 0;
    caption->da = 1;
    caption->aSpeed = 0.01f;
    // Shrinks from 1.4 to 1 in 20 frames at 0.02 per frame.
    caption->sx = caption->sy = 1.4f;
    caption->dsx = caption->dsy = 1;
    caption->sxSpeed = caption->sySpeed = 0.02f;
    caption->p = 0;
    caption->dp = 1;
    caption->pSpeed = 0.01f;
    caption->rSpeed = 0;
    caption->rgb = createRGB(255, 255, 255);
    svc::debugLog("DODALEM");
    orCaptionList(list).add(caption);
    return caption;
}

void updateCaptions(TEffectList* list) {
    orCaptionList(list).updateAll();
}

void drawCaptions(TEffectList* list) {
    orCaptionList(list).drawAll();
}

// --- images ---

int loadCaptionImages() {
    // In the order that the effectImages indices use.
    static const char* const EFFECT_FILES[16] = {
        "gfx/effects/neu-1.png",       "gfx/effects/neu-2.png",         "gfx/effects/neu-3.png",
        "gfx/effects/win-1.png",       "gfx/effects/win-2.png",         "gfx/effects/win-3.png",
        "gfx/effects/goal.png",        "gfx/effects/opponent-goal.png", "gfx/effects/match-begin.png",
        "gfx/effects/long-pass.png",   "gfx/effects/win-4.png",         "gfx/effects/bad-1.png",
        "gfx/effects/bad-2.png",       "gfx/effects/bad-3.png",         "gfx/effects/bad-4.png",
        "gfx/captions/txt/perfect.png"};
    for (int i = 0; i < 16; i++) {
        effectImages[i] = svc::loadImage(EFFECT_FILES[i], CAPTION_IMAGE_FLAGS);
        // The warning names the index, and the handle call still runs.
        if (!effectImages[i]) svc::warningLog("NIE MA : " + std::to_string(i));
        svc::midHandleImage(effectImages[i]);
    }
    for (int d = 0; d < 10; d++) {
        digitImages[d] =
            svc::loadImage("gfx/captions/cyfry/" + std::to_string(d) + ".png", CAPTION_IMAGE_FLAGS);
    }
    plusImage = svc::loadImage("gfx/captions/txt/plus.png", CAPTION_IMAGE_FLAGS);
    // The plus gets the handle (0, -10) instead of a centred one.
    svc::setImageHandle(plusImage, 0, -10);
    static const char* const WORD_FILES[4] = {"gfx/captions/txt/color-match.png",
                                              "gfx/captions/txt/perfect-match.png",
                                              "gfx/captions/txt/points.png", "gfx/captions/txt/sequence.png"};
    // Empties all ten slots first, so slots 8 and 9 stay empty on a reload.
    captionTextImages = {};
    for (int i = 0; i < 4; i++) captionTextImages[i] = svc::loadImage(WORD_FILES[i], CAPTION_IMAGE_FLAGS);
    // The four special-match slots share one picture.
    svc::TImagePtr special = svc::loadImage("gfx/captions/txt/special-match.png", CAPTION_IMAGE_FLAGS);
    for (int i = 4; i < 8; i++) captionTextImages[i] = special;
    // A points caption draws a word, a plus and digits in a row.
    std::vector<svc::TImagePtr> all(effectImages.begin(), effectImages.end());
    all.insert(all.end(), digitImages.begin(), digitImages.end());
    // Slots 0 to 4 cover the four words and the shared special picture once; slots 5 to 7 would
    // only repeat it.
    all.insert(all.end(), captionTextImages.begin(), captionTextImages.begin() + 5);
    all.push_back(plusImage);
    // All caption pictures go into one texture.
    svc::shareTexture(all);
    return 0;
}
