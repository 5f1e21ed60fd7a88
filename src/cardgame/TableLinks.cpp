/*
 * Looks up the process-wide match and wild-card links. An installed pointer wins; otherwise a
 * function-local static default object answers. The default wild-card link admits one card per
 * rank value and lays the fan out left to right, each card sitting FAN_STEP past every card
 * entered before it.
 */
#include "cardgame/TableLinks.h"

namespace {
// Until the profile lays out its fan, wild cards line up at the bottom left.
constexpr float FAN_X = 60, FAN_STEP = 30, FAN_Y = 560;

TMatchLink& defaultMatch() {
    static TMatchLink link;
    return link;
}
TWildCardLink& defaultWild() {
    static TWildCardLink link;
    return link;
}
TMatchLink* installedMatch = nullptr;
TWildCardLink* installedWild = nullptr;
}  // namespace

TMatchLink& matchLink() {
    return installedMatch ? *installedMatch : defaultMatch();
}
TWildCardLink& wildCardLink() {
    return installedWild ? *installedWild : defaultWild();
}
void setMatchLink(TMatchLink* link) {
    installedMatch = link;
}
void setWildCardLink(TWildCardLink* link) {
    installedWild = link;
}

void resetLinks() {
    installedMatch = nullptr;
    installedWild = nullptr;
    // Assigning fresh objects empties the defaults' lists, so cards held by an earlier run do not
    // leak into the next.
    defaultMatch() = TMatchLink();
    defaultWild() = TWildCardLink();
}

void TMatchLink::clickSpecCard(TCard& card) {
    card.state = "NORMAL";
}

bool TWildCardLink::getSpecCardFlyPosition(TCard& card) {
    int rank = card.cd ? card.cd->seqN : 0;
    for (const TCardPtr& held : specCards) {
        if (held.get() == &card) continue;
        if (held && held->cd && held->cd->seqN == rank) return false;
    }
    if (!containsCard(specCards, &card)) {
        if (TCardPtr self = card.weak_from_this().lock()) specCards.push_back(self);
    }
    card.scDim = specCardPlace(card);
    return true;
}

TDim TWildCardLink::specCardPlace(const TCard& card) {
    TDim place;
    place.y = FAN_Y;
    place.x = FAN_X;
    // The order in specCards gives the place: the third held card sits at x = 60 + 2 * 30 = 120,
    // and a card not held lands after all of them.
    for (const TCardPtr& held : specCards) {
        if (held.get() == &card) break;
        place.x += FAN_STEP;
    }
    return place;
}
