/*
 * The list pointer of an effect marks whether it is live, and live_ counts those effects. Removals
 * during a walk leave dead slots behind, and _compact erases them when the outermost walk ends.
 */
#include "effects/EffectList.h"

#include <algorithm>

int TEffect::destroy() {
    if (list) list->remove(this);
    return 0;
}

// Clears the back pointers, so a later destroy on a surviving effect does nothing.
TEffectList::~TEffectList() {
    for (const TEffectPtr& effect : items_) {
        if (effect->list == this) effect->list = nullptr;
    }
}

void TEffectList::add(TEffectPtr effect) {
    if (!effect) return;
    // Adding an effect twice does nothing, which keeps live_ correct.
    if (effect->list == this) return;
    if (effect->list) effect->list->remove(effect.get());
    effect->list = this;
    live_++;
    // Back in the list it left during this walk: its old slot is live again.
    if (holes_ && std::find(items_.begin(), items_.end(), effect) != items_.end()) return;
    items_.push_back(std::move(effect));
}

void TEffectList::remove(TEffect* effect) {
    if (!effect || effect->list != this) return;
    effect->list = nullptr;
    live_--;
    // During a walk the slot stays (the walk skips it) and goes afterwards.
    if (walking_ > 0) {
        holes_ = true;
        return;
    }
    auto it = std::find_if(items_.begin(), items_.end(),
                           [effect](const TEffectPtr& e) { return e.get() == effect; });
    if (it != items_.end()) items_.erase(it);
}

void TEffectList::clear() {
    for (const TEffectPtr& effect : items_) {
        if (effect->list == this) effect->list = nullptr;
    }
    live_ = 0;
    if (walking_ > 0) {
        holes_ = true;
    } else {
        items_.clear();
    }
}

void TEffectList::updateAll() {
    forEach([](TEffect& effect) { effect.update(); });
}

void TEffectList::drawAll() {
    forEach([](TEffect& effect) { effect.draw(); });
}

std::vector<TEffectPtr> TEffectList::items() const {
    std::vector<TEffectPtr> live;
    for (const TEffectPtr& effect : items_) {
        if (effect->list == this) live.push_back(effect);
    }
    return live;
}

void TEffectList::_compact() {
    if (!holes_) return;
    // Erases every slot whose effect no longer points back to this list.
    std::erase_if(items_, [this](const TEffectPtr& e) { return e->list != this; });
    holes_ = false;
}
