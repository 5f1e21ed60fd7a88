/*
 * Keeps the menu's flare flashes. loadFlashSpots fills the spots, and CreateFlash appends a flash
 * at a random spot to flashList. updateAll and drawAll walk the list each frame. Each flash waits
 * for its start time, rises from 0.5 to 1.1 and falls to 0 while its scale eases to a random
 * target; once its level and target are both 0, it removes itself with destroy.
 */
#include "screens/FlashEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "datafiles/RCMFile.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/Random.h"

std::vector<TFlashEffectPtr> flashList;
std::vector<TDim> flashSpots;
svc::TImagePtr flashImage;

namespace {
float sinDegrees(float degrees) {
    return std::sin(degrees * 3.14159265f / 180.0f);
}
}  // namespace

void loadFlashSpots(std::string_view path) {
    TRCMFile file = openRCMFile(path);
    flashSpots.clear();
    int count = file.getCount("spots::i");
    // Spots are numbered from 1 up to the count.
    for (int i = 1; i <= count; i++) {
        std::string key = "spots::spot" + std::to_string(i);
        flashSpots.push_back(createPoint(file.getInt(key, 0), file.getInt(key, 1)));
    }
}

TDim TFlashEffect::getRandomSpot() {
    if (flashSpots.empty()) return createPoint(0, 0);
    // rand(1, n) is used 1-based, so the first spot is index 0.
    return flashSpots[std::size_t(svc::rand(1, int(flashSpots.size())) - 1)];
}

TFlashEffectPtr TFlashEffect::CreateFlash(int delay) {
    auto flash = std::make_shared<TFlashEffect>();
    TDim spot = getRandomSpot();
    flash->x = int(spot.x);
    flash->y = int(spot.y);
    flash->a = 0.5f;
    // The target 1.1 carries the level past 1, where draw's sine already turns down: sin(99°) ≈
    // 0.99.
    flash->da = 1.1f;
    flash->s = svc::rnd(0.0f, 0.5f);
    // The scale starts at 0 to 0.5 and eases toward 0.6 to 1.
    flash->ds = svc::rnd(0.6f, 1.0f);
    flash->time = svc::milliSecs() + delay;
    flashList.push_back(flash);
    return flash;
}

void TFlashEffect::updateAll() {
    // A copy: a flash that has faded leaves the list while it is walked.
    std::vector<TFlashEffectPtr> flashes = flashList;
    // The copy's shared pointers keep each flash alive while destroy erases it from flashList.
    for (const TFlashEffectPtr& flash : flashes) flash->update();
}

void TFlashEffect::drawAll() {
    for (const TFlashEffectPtr& flash : flashList) flash->draw();
}

void TFlashEffect::update() {
    if (svc::milliSecs() < time) return;
    // The level flares up past 1 and then dies away; each turn sets the
    // next target to 0.
    if (a == da) da = 0;
    // Rising at 0.1 per frame from 0.5 to 1.1 takes 6 frames; falling at 0.05 from 1.1 to 0 takes
    // 22.
    if (a < da) {
        a += 0.1f * delta;
        if (a >= da) a = da, da = 0;
    } else if (a > da) {
        a -= 0.05f * delta;
        if (a <= da) a = da, da = 0;
    }
    if (s < ds)
        s = std::min(ds, s + 0.05f * delta);
    else if (s > ds)
        s = std::max(ds, s - 0.1f * delta);
    // Destroyed only after the fall has reached 0.
    if (a == 0 && da == 0) destroy();
}

void TFlashEffect::draw() const {
    if (svc::milliSecs() < time) return;
    // The level maps to opacity through sin(90 × a): 0 at 0, full at 1.
    float c = sinDegrees(90 * a);
    svc::setColour(255, 255, 255);
    svc::setScale(s, s);
    svc::setAlpha(c);
    svc::setBlend(svc::BLEND_ALPHA);
    svc::drawImage(flashImage, float(x), float(y));
    // A second, additive pass 10% larger at a tenth of the opacity gives the glow.
    svc::setBlend(svc::BLEND_LIGHT);
    svc::setAlpha(c * 0.1f);
    svc::setScale(s * 1.1f, s * 1.1f);
    svc::drawImage(flashImage, float(x), float(y));
}

void TFlashEffect::destroy() {
    auto it = std::find_if(flashList.begin(), flashList.end(),
                           [this](const TFlashEffectPtr& flash) { return flash.get() == this; });
    if (it != flashList.end()) flashList.erase(it);
}
