#include "cardgame/Covering.h"

#include <cmath>
#include <cstdlib>

#include "cardgame/TableLinks.h"
#include "services/Graphics.h"
#include "services/Image.h"
#include "services/Random.h"
#include "services/Saturate.h"

namespace {
// Draws (and collides) an outline at a rotation, then puts the scale and
// rotation back as they were.
class TOutlineState {
public:
    explicit TOutlineState(float rotation) {
        svc::getScale(sx_, sy_);
        rot_ = svc::getRotation();
        alpha_ = svc::getAlpha();
        svc::setScale(1, 1);
        svc::setRotation(rotation);
        svc::setAlpha(1);
    }
    ~TOutlineState() {
        svc::setScale(sx_, sy_);
        svc::setRotation(rot_);
        svc::setAlpha(alpha_);
    }
    TOutlineState(const TOutlineState&) = delete;
    TOutlineState& operator=(const TOutlineState&) = delete;

private:
    float sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
};

unsigned writeOutline(float x, float y, float rotation) {
    TOutlineState state(rotation);
    return svc::collideImage(cardMask, x, y, 0, 0, 1);
}

unsigned testOutline(float x, float y, float rotation) {
    TOutlineState state(rotation);
    return svc::collideImage(cardMask, x, y, 0, 1, 0);
}

// The debugging aid: the outline drawn where it is tested, and a marker.
void drawOutline(float x, float y, float rotation) {
    TOutlineState state(rotation);
    svc::setAlpha(0.4f);
    svc::drawImage(cardMask, x, y);
    svc::setRotation(0);
    svc::setAlpha(1);
    svc::drawRect(x - 2, y - 2, 4, 4);
}

// States in which a card is taking leave of the table and covers nothing.
bool leavingTable(const std::string& state) {
    return state == "ERASE" || state == "ERASE-SPEC" || state == "ERASE-1" || state == "ERASE-2" ||
           state == "ERASE-3" || state == "ERASE-4" || state.compare(0, 4, "MOVE") == 0;
}

// States in which a card keeps its face whatever lies on it.
bool keepsFace(const std::string& state) {
    return state == "ERASE" || state == "ERASE-1" || state == "ERASE-2" || state == "ERASE-3" ||
           state == "ERASE-4" || state == "MOVE";
}

// Whether some card after `card` in the list covers it. The card's outline
// is written once and every nearby later card is tested against it, which
// is what cardsOverlap does pair by pair.
bool coveredInList(const TCard& card, const TCardList& list) {
    bool after = false, written = false;
    for (const TCardPtr& other : list) {
        if (!other) continue;
        if (!after) {
            after = other.get() == &card;
            continue;
        }
        if (pointDistance(card.dim, other->dim) >= COVER_DISTANCE) continue;
        if (!written) {
            svc::resetCollisions(0);
            card.collide1();
            written = true;
        }
        if (other->collide2()) return true;
    }
    return false;
}

bool canCoverAtHome(const TCard& card) {
    return card.dimPam && !card.helpDeck && card.state != "ERASE";
}
}  // namespace

TDim getEraseDim(int i) {
    i = i == 1 ? 1 : 0;
    return createPoint(ERASE_SPOT_X[i], ERASE_SPOT_Y);
}

float pointDistance(const TDim& p, const TDim& q) {
    // Whole pixels apart, squared in double: cards far off the table must not overflow.
    double dx = svc::saturatingInt(std::fabs(p.x - q.x));
    double dy = svc::saturatingInt(std::fabs(p.y - q.y));
    return float(std::sqrt(dx * dx + dy * dy));
}

int cardsOverlap(const TCard& a, const TCard& b) {
    svc::resetCollisions(0);
    a.collide1();
    return b.collide2() != 0;
}

int cardsOverlapAtHome(const TCard& a, const TCard& b) {
    svc::resetCollisions(0);
    a.collideShuffle1();
    return b.collideShuffle2() != 0;
}

int TCard::collide1() const {
    return int(writeOutline(dim.x, dim.y, rot));
}

int TCard::collide2() const {
    if (leavingTable(state)) return 0;
    return int(testOutline(dim.x, dim.y, rot));
}

int TCard::collideWithDraw1() const {
    drawOutline(dim.x, dim.y, rot);
    return collide1();
}

int TCard::collideWithDraw2() const {
    if (leavingTable(state)) return 0;
    drawOutline(dim.x, dim.y, rot);
    return collide2();
}

int TCard::collideShuffle1() const {
    if (!dimPam) return 0;
    return int(writeOutline(dimPam->x, dimPam->y, dimPam->w));
}

int TCard::collideShuffle2() const {
    if (!canCoverAtHome(*this)) return 0;
    return int(testOutline(dimPam->x, dimPam->y, dimPam->w));
}

int TCard::check(const TCardList& list, int mode) {
    if (keepsFace(state)) return 0;
    if (coveredInList(*this, list)) {
        side = 0;
        // A card caught halfway through turning up would finish face up
        // under the card that now covers it: it stops and lies flat.
        if (state == "SHOW") {
            state = "NORMAL";
            sx = 1;
        }
        return 0;
    }
    if (side == 1) return 0;
    if (mode == 1) {
        side = 1;
    } else {
        showUp();
    }
    return 0;
}

int TCard::Obstructed() const {
    return level && coveredInList(*this, level->cards);
}

// The marks are the opposite of the faces wanted: the flight home turns
// every card over five times.
int TCard::checkShuffle(const TCardList& list) {
    if (state == "ERASE") return 0;
    bool after = false;
    for (const TCardPtr& other : list) {
        if (!other) continue;
        if (!after) {
            after = other.get() == this;
            continue;
        }
        if (!dimPam || !other->dimPam) continue;
        if (pointDistance(*dimPam, *other->dimPam) < COVER_DISTANCE && cardsOverlapAtHome(*this, *other)) {
            side = 1;
            return 0;
        }
    }
    // A padlock comes back locked: only the next covering check can free it.
    side = isPadlock() ? 1 : 0;
    return 0;
}

int TCardTable::checkCards(int mode) {
    // A copy, because turning a wild card up can hand it on to other lists.
    TCardList snapshot = cards;
    for (const TCardPtr& card : snapshot) {
        if (card) card->check(cards, mode);
    }
    return 0;
}

int TCardTable::checkCardsLanded() {
    // A copy, as in checkCards.
    TCardList snapshot = cards;
    for (const TCardPtr& card : snapshot) {
        if (!card) continue;
        if (card->isPadlock())
            card->side = 0;
        else
            card->check(cards, 1);
    }
    return 0;
}

int TCardTable::checkCardsShuffle() {
    for (const TCardPtr& card : cards) {
        if (card && !card->helpDeck) card->checkShuffle(cards);
    }
    return 0;
}

std::optional<TDim> getRandomCardPosition(std::vector<TDim>& records) {
    if (records.empty()) return std::nullopt;
    std::size_t i = std::size_t(svc::rand(0, int(records.size()) - 1));
    TDim record = records[i];
    records.erase(records.begin() + std::ptrdiff_t(i));
    record.x = std::trunc(record.x);
    record.y = std::trunc(record.y);
    record.w = std::trunc(record.w);
    record.h = std::trunc(record.h);
    return record;
}

TCardList copyList(const TCardList& list) {
    TCardList copy;
    for (const TCardPtr& card : list) {
        if (card) copy.push_back(card);
    }
    return copy;
}

TCardList getShowedCards(const TCardList& tableCards, const TCardList& wildCards, const TCardList& reserves) {
    TCardList shown = getOnlyGameCards(tableCards);
    for (const TCardPtr& card : wildCards) {
        if (card) shown.push_back(card);
    }
    for (const TCardPtr& card : reserves) {
        if (card && card->cd && card->cd->id < 100 && !containsCard(shown, card.get())) shown.push_back(card);
    }
    return shown;
}

TCardList getOnlyGameCards(const TCardList& tableCards) {
    TCardList shown;
    for (const TCardPtr& card : tableCards) {
        if (card && card->side == 1) shown.push_back(card);
    }
    return shown;
}
