#include "cardgame/match/Helps.h"

#include "cardgame/CardData.h"

TDeckClick deckClick(bool deckHasCards, THelpCounters& helps) {
    if (deckHasCards) return TDeckClick::Draw;
    if (helps.CRestore > 0) {
        helps.CRestore--;
        return TDeckClick::Restore;
    }
    return TDeckClick::EndLevel;
}

bool countDeckDraw(int& deckCount) {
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
    return card.cd && card.cd->id <= 100;
}

TSpecialClick specialClick(const TCard& card, const TCard* picked) {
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
    if (isOrdinary(card) && picked && numberOf(*picked) == CARD_RESERVE_SLOT)
        return TSpecialClick::CardToPickedSlot;
    return TSpecialClick::None;
}
