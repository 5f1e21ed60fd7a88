/*
 * Decides the match helps as functions over the values they are given: deck clicks, the count of
 * draws without a pair, bonus trails and counters, and special-card clicks. It also makes the
 * random choices of a wild card to give and of table cards to throw off. The only outside inputs
 * are the deck position passed in and svc::rand.
 */
#include "cardgame/match/Helps.h"

#include <algorithm>

#include "cardgame/CardData.h"
#include "services/Random.h"

TDeckClick deckClick(bool deckHasCards, THelpCounters& helps) {
    if (deckHasCards) return TDeckClick::Draw;
    // With an empty deck and CRestore at 2, the result is Restore and CRestore drops to 1. At 0
    // the level ends and nothing is spent.
    if (helps.CRestore > 0) {
        helps.CRestore--;
        return TDeckClick::Restore;
    }
    return TDeckClick::EndLevel;
}

bool countDeckDraw(int& deckCount) {
    // The count runs 0 to 4. At 4 the fifth draw is counted, the count wraps to 0 and true is
    // returned; below 4 it just grows.
    bool fifth = deckCount == 4;
    deckCount = fifth ? 0 : deckCount + 1;
    return fifth;
}

std::optional<TDim> bonusTarget(int bonusC, int deckX, int deckY) {
    switch (bonusC) {
        case 1:
            return createPoint(77, 715);
        case 2:
            return createPoint(77, 748);
        case 3:
            return createPoint(173, 742);
        case 4:
            // The restore trail ends 160 pixels left of the deck, at the deck's height.
            return createPoint(deckX - 160, deckY);
        default:
            return std::nullopt;
    }
}

void bonusArrived(int bonusC, THelpCounters& helps) {
    switch (bonusC) {
        case 1:
            helps.CReshuffle++;
            break;
        case 2:
            helps.CRetry++;
            break;
        case 3:
            helps.CUndo++;
            break;
        case 4:
            helps.CRestore++;
            break;
        default:
            break;
    }
}

static int numberOf(const TCard& card) {
    return card.cd ? card.cd->id : 0;
}
static bool isOrdinary(const TCard& card) {
    // A card without data is not ordinary, and numberOf reads it as 0.
    return card.cd && card.cd->id <= 100;
}

TSpecialClick specialClick(const TCard& card, const TCard* picked) {
    // A wild card on either side takes the click out of special handling, whatever its number.
    if (card.spec || (picked && picked->spec)) return TSpecialClick::None;
    switch (numberOf(card)) {
        case CARD_WILD_SHOT:
            return TSpecialClick::WildShot;
        case CARD_ENEMY_GOAL:
            return TSpecialClick::EnemyGoal;
        case CARD_RESERVE_SLOT:
            if (picked && numberOf(*picked) == CARD_RESERVE_SLOT) return TSpecialClick::Swallowed;
            if (picked && isOrdinary(*picked)) return TSpecialClick::PickedToSlot;
            return TSpecialClick::None;
        default:
            break;
    }
    // An ordinary card clicked while a reserve slot is selected goes into that slot.
    if (isOrdinary(card) && picked && numberOf(*picked) == CARD_RESERVE_SLOT)
        return TSpecialClick::CardToPickedSlot;
    return TSpecialClick::None;
}

bool spendHelp(int& counter) {
    if (counter <= 0) return false;
    counter--;
    return true;
}

int takeBonus(TCard& card) {
    int kind = card.bonusC;
    card.bonusC = 0;
    return kind;
}

TCardDataList createCardsFiguresList(const TCardDataList& cards) {
    if (cards.size() < 13) return {};
    return TCardDataList(cards.begin(), cards.begin() + 13);
}

TCardDataPtr getRandomSpecCard(const TCardDataList& figures, const TCardList& held) {
    // Draw among the ranks still missing, so the draw always ends.
    TCardDataList missing;
    for (const auto& figure : figures) {
        // Any held card with the same seqN counts as owning the figure's rank.
        bool owned = std::any_of(held.begin(), held.end(), [&](const TCardPtr& card) {
            return card && card->cd && card->cd->seqN == figure->seqN;
        });
        if (!owned) missing.push_back(figure);
    }
    if (missing.empty()) return nullptr;
    return missing[svc::rand(0, static_cast<int>(missing.size()) - 1)];
}

TCardList chooseCardsToErase(const TCardList& tableCards, int n) {
    TCardList eligible;
    for (const auto& card : tableCards) {
        if (card && !card->spec && !card->bonusC && !card->helpDeck) eligible.push_back(card);
    }
    TCardList chosen;
    // Draws without replacement: each pick is erased from eligible, so no card is chosen twice. An
    // n of 0 or less gives an empty list.
    while (static_cast<int>(chosen.size()) < n && !eligible.empty()) {
        int i = svc::rand(0, static_cast<int>(eligible.size()) - 1);
        chosen.push_back(eligible[i]);
        eligible.erase(eligible.begin() + i);
    }
    return chosen;
}
