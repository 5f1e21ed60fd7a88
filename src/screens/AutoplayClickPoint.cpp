#include "screens/AutoplayClickPoint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cardgame/CardData.h"
#include "levels/Level.h"
#include "player/Profile.h"
#include "screens/MainGame.h"
#include "services/Image.h"

namespace {

constexpr float SCREEN_W = 1024, SCREEN_H = 768;
constexpr float STEP = 4;         // pixels between the points tried
constexpr float INSET = 6;        // a point this far inside the card's edge
constexpr float CLEARANCE = 3;    // and this far from what lies over it
constexpr float FAN_RISE = 0.2f;  // a pointed fan card rises this many card heights

// A card's turned rectangle on screen.
struct TOutline {
    float cx = 0, cy = 0, halfW = 0, halfH = 0, cosR = 1, sinR = 0;

    bool contains(float x, float y) const {
        float dx = x - cx, dy = y - cy;
        float u = dx * cosR + dy * sinR, v = -dx * sinR + dy * cosR;
        return std::abs(u) <= halfW && std::abs(v) <= halfH;
    }
    // The screen point at (u, v) in the card's own frame.
    TDim at(float u, float v) const {
        return createPoint(int(cx + u * cosR - v * sinR), int(cy + u * sinR + v * cosR));
    }
};

TOutline outlineOf(const TCard& card, float grow, float growUp = 0) {
    float radians = card.rot * 3.14159265f / 180;
    TOutline o;
    o.cx = card.dim.x;
    o.cy = card.dim.y;
    o.halfW = float(svc::imageWidth(card.revers)) * std::abs(card.sx) / 2 + grow;
    o.halfH = float(svc::imageHeight(card.revers)) * std::abs(card.sy) / 2 + grow + growUp;
    o.cosR = std::cos(radians);
    o.sinR = std::sin(radians);
    return o;
}

TOutline deckOutline(const TLevel& level) {
    TDim deck = level.getDeckDim();
    TOutline o;
    o.cx = deck.x;
    o.cy = deck.y;
    o.halfW = float(svc::imageWidth(cardBacks[0])) / 2 + CLEARANCE;
    o.halfH = float(svc::imageHeight(cardBacks[0])) / 2 + CLEARANCE;
    return o;
}

// What takes a press before the card: the later fan cards for a fan card,
// and for any card the fan, the deck and the table's cards drawn after it.
std::vector<TOutline> blockersOf(const TCardPtr& card, bool held, const TLevel& level) {
    std::vector<TOutline> blocked;
    const TCardList& fan = matchProfile().specCards;
    auto inFan = std::find(fan.begin(), fan.end(), card);
    for (auto other = fan.begin(); other != fan.end(); ++other) {
        if (!(*other)->revers || other == inFan || (held && other < inFan)) continue;
        float rise = held ? 0 : FAN_RISE * float(svc::imageHeight((*other)->revers));
        blocked.push_back(outlineOf(**other, CLEARANCE, rise));
    }
    if (cardBacks[0]) blocked.push_back(deckOutline(level));
    auto onTable = std::find(level.cards.begin(), level.cards.end(), card);
    for (auto other = level.cards.begin(); other != level.cards.end(); ++other) {
        // Drawn cards lie over the layout; within each, later cards over earlier.
        bool over =
            held || (onTable != level.cards.end() && (*other)->helpDeck > (*onTable)->helpDeck) ||
            (onTable != level.cards.end() && other > onTable && (*other)->helpDeck == (*onTable)->helpDeck);
        if (over && *other != card && (*other)->revers) blocked.push_back(outlineOf(**other, CLEARANCE));
    }
    if (held)
        for (const TCardPtr& other : level.listaRezerwowych)
            if (other && other->revers) blocked.push_back(outlineOf(*other, CLEARANCE));
    return blocked;
}

bool pressable(const TDim& p, const std::vector<TOutline>& blocked) {
    if (p.x < 0 || p.y < 0 || p.x >= SCREEN_W || p.y >= SCREEN_H) return false;
    return std::none_of(blocked.begin(), blocked.end(),
                        [&](const TOutline& o) { return o.contains(p.x, p.y); });
}

}  // namespace

std::optional<TDim> autoplayClickPoint(const TCardPtr& card, bool heldWildCard, const TLevel& level) {
    if (!card || !card->revers) return std::nullopt;
    std::vector<TOutline> blocked = blockersOf(card, heldWildCard, level);
    TOutline own = outlineOf(*card, -INSET);
    if (TDim middle = own.at(0, 0); pressable(middle, blocked)) return middle;
    for (float v = -own.halfH; v <= own.halfH; v += STEP) {
        for (float u = -own.halfW; u <= own.halfW; u += STEP) {
            TDim p = own.at(u, v);
            if (pressable(p, blocked)) return p;
        }
    }
    return std::nullopt;
}
