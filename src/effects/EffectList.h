#pragma once
// The lists that hold the game's short-lived effects (particles, emitters,
// bows, captions, confetti). An effect removes itself from its list when it
// ends, usually from inside its own update while the list is being walked;
// the walk tolerates that, and effects added during a walk are visited by
// the same walk.
//
// Ownership: a list owns its effects (shared_ptr); an effect knows the list
// that holds it (a plain pointer, cleared when it leaves the list or the list
// dies). During a walk the list keeps the current effect alive, so an effect
// may remove itself and go on working until its update returns.
#include <cstddef>
#include <memory>
#include <vector>

class TEffectList;

class TEffect {
public:
    virtual ~TEffect() = default;
    virtual int update() { return 0; }
    virtual int draw() { return 0; }
    // Leaves the list that holds it; nothing when it is in none.
    int destroy();

    TEffectList* list = nullptr;  // the list that holds it
};
using TEffectPtr = std::shared_ptr<TEffect>;

class TEffectList {
public:
    TEffectList() = default;
    ~TEffectList();
    TEffectList(const TEffectList&) = delete;
    TEffectList& operator=(const TEffectList&) = delete;

    // Appends the effect, taking it out of any list it was in.
    void add(TEffectPtr effect);
    void remove(TEffect* effect);
    void clear();
    std::size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }

    void updateAll();
    void drawAll();
    // Calls f(effect) for every effect in list order, tolerating removals
    // and additions during the walk.
    template <class F>
    void forEach(F&& f) {
        walking_++;
        for (std::size_t i = 0; i < items_.size(); i++) {
            TEffectPtr keep = items_[i];
            if (keep->list == this) f(*keep);
        }
        if (--walking_ == 0) _compact();
    }
    // The effects in list order (a copy, for tests and tools).
    std::vector<TEffectPtr> items() const;

private:
    void _compact();

    std::vector<TEffectPtr> items_;
    std::size_t live_ = 0;
    int walking_ = 0;
    bool holes_ = false;  // some effect left during a walk
};
