// The match screen's helps: the deck, bonuses, shuffle, undo, wild cards,
// reserve slots, the event cards and the table operations of random events.
// The plain decisions live in cardgame/match/Helps.h and TMatchRules; this
// file wires them to the level's cards, the profile, sounds and effects.
#include <algorithm>
#include <string>
#include <vector>

#include "cardgame/Covering.h"
#include "cardgame/match/Helps.h"
#include "effects/Bows.h"
#include "effects/Captions.h"
#include "effects/EffectHooks.h"
#include "gui/Mouse.h"
#include "player/Profile.h"
#include "screens/LaterScreens.h"
#include "screens/MainGame.h"
#include "screens/MatchLayout.h"
#include "services/Clock.h"
#include "services/Random.h"
#include "sound/GlobalSnd.h"

using namespace matchLayout;

namespace {

// Interrupting commentary: every request during a match but the first.
constexpr int INTERRUPT = 1;

void sound(std::string_view id) {
    globalSnd().playMySound(id);
}

void randomSound(const std::string& stem, int maxDigit) {
    sound(stem + std::to_string(svc::rand(0, maxDigit)));
}

void startHintDelay(TMatchRules& rules) {
    rules.prepareHint(svc::milliSecs());
}

// The profile's counter grows when a bonus trail arrives.
void installBonusHook() {
    effectHooks().giveBonus = [](int counter) { bonusArrived(counter, matchProfile()); };
}

// The drawn cards lying on the table now.
TCardList drawnCardsOf(const TCardList& cards) {
    TCardList drawn;
    for (const TCardPtr& card : cards)
        if (card->helpDeck) drawn.push_back(card);
    return drawn;
}

// Draws of cards that went back into the deck by a restore or a shuffle, or
// into a reserve slot, can no longer be undone: undoing one would put its
// card in two places.
void forgetDraws(std::vector<TZdarzenie>& zapis, const TCardList& returned) {
    std::erase_if(zapis, [&](const TZdarzenie& record) {
        return record.typ == "ADD-DECK" && containsCard(returned, record.card1.get());
    });
}

}  // namespace

// ---- The deck ----

void TMainGame::giveDeckCard() {
    over = nullptr;
    rules.picked = nullptr;
    if (!level || level->isCardMoving()) return;
    startHintDelay(rules);
    switch (deckClick(!level->deck.empty(), matchProfile())) {
        case TDeckClick::Draw: {
            TCardPtr card = level->addCardFromDeck();
            if (card) zdarzenie(newDeckRecord(card));
            if (countDeckDraw(rules.deckCount))
                globalSnd().playToMuchDeckComment(pickedCommentator, INTERRUPT);
            sound("deck");
            break;
        }
        case TDeckClick::Restore:
            globalSnd().playRestoreComment(pickedCommentator, INTERRUPT);
            forgetDraws(rules.zapis, drawnCardsOf(level->cards));
            level->addCardFromDeck();  // on an empty pile: the drawn cards go back under it
            sound("restore");
            break;
        case TDeckClick::EndLevel:
            randomSound("bad", 5);
            WIN();
            break;
    }
}

void TMainGame::giveDeckCards() {
    if (level) level->addDeckCardsToCards();
}

// ---- Bonuses ----

void TMainGame::checkIfBonus(TCard& card) {
    if (card.bonusC >= BONUS_RESHUFFLE && card.bonusC <= BONUS_RESTORE) foundBonus(card);
}

void TMainGame::foundBonus(TCard& card) {
    int kind = takeBonus(card);
    auto target = bonusTarget(kind, level ? level->deckX : 512, level ? level->deckY : 700);
    if (!target) return;
    installBonusHook();
    createBonusTrail(card.dim.x, card.dim.y, target->x, target->y, kind);
}

// ---- Shuffle ----

void TMainGame::shuffle() {
    startHintDelay(rules);
    if (!level || !spendHelp(matchProfile().CReshuffle)) return;
    forgetDraws(rules.zapis, drawnCardsOf(level->cards));
    giveDeckCards();
    randomSound("gwizdek", 1);

    int n = static_cast<int>(level->cards.size());
    std::vector<TDim> records = level->allCards;
    int c = 0;
    for (const TCardPtr& card : copyList(level->cards)) {
        if (card->state == "ERASE") continue;
        // Only table cards take a layout place; drawn cards fly back to the deck whatever
        // they are given, so they must not use up the places.
        TDim place = card->dim;
        place.w = card->rot;
        place.h = static_cast<float>(card->numer);
        if (!card->helpDeck) {
            if (auto record = getRandomCardPosition(records)) place = *record;
        }
        card->shuffle((n - c) * (card->helpDeck ? 10 : 5), place);
        c++;
    }
    _shuffle = SHUFFLE_LEAVING;
}

void TMainGame::_updateCardsShuffle() {
    if (!level) return;
    if (_shuffle == SHUFFLE_LANDING) {
        _landShuffle();
        return;
    }
    if (_shuffle != SHUFFLE_LEAVING) return;
    for (const TCardPtr& card : level->cards) {
        if (!card->helpDeck && card->state != "SHUFFLE2") return;
    }
    // Layout order is card number order; drawn cards carry -1 and come first.
    std::stable_sort(level->cards.begin(), level->cards.end(),
                     [](const TCardPtr& a, const TCardPtr& b) { return a->numer < b->numer; });
    level->makeDeckAfterShuffle();
    level->checkCardsShuffle();
    int c = 0;
    for (const TCardPtr& card : level->cards) card->shuffle3(5 * c++);
    _shuffle = SHUFFLE_LANDING;
}

// The turning of the flight home ends on the face the marks foresaw only
// when the frames fall evenly; the covering check settles every face once
// the last card is home.
void TMainGame::_landShuffle() {
    for (const TCardPtr& card : level->cards)
        if (card->state == "SHUFFLE3") return;
    level->checkCardsLanded();
    _shuffle = 0;
}

// ---- Undo ----

void TMainGame::cofnij() {
    // A card coming back during a shuffle would never join it, and the shuffle would wait forever.
    if (!level || _shuffle) return;
    rules.cofnij(matchProfile().CUndo, *this, *level, createPoint(level->deckX, level->deckY));
}

bool TMainGame::zdarzenie(TZdarzenie record) {
    return rules.zdarzenie(std::move(record));
}

// ---- Wild cards ----

void TMainGame::clickSpecCard(TCard& card) {
    startHintDelay(rules);
    TCardPtr keep = card.weak_from_this().lock();  // leaves the table's list below
    if (card.pickUp()) {
        // A rank the player holds already: the card is thrown away.
        if (level) level->checkCards(0);
        return;
    }
    if (level) {
        removeCard(level->cards, &card);
        level->checkCards(0);
    }
}

void TMainGame::clickSpecCardUse(const TCardPtr& card) {
    if (!rules.show) sound("spec-card-use");  // with a show, the rules play it
    rules.clickSpecCardUse(card, svc::milliSecs());
}

void TMainGame::giveNewRandomSpecCard() {
    TProfile& player = matchProfile();
    if (!level || player.specCards.size() >= 13) return;
    TCardDataPtr data = getRandomSpecCard(createCardsFiguresList(cardList), player.specCards);
    if (!data) return;
    auto card = std::make_shared<TCard>();
    card->cd = data;
    card->level = level.get();
    card->dim = createPoint(CENTRE.x, CENTRE.y);
    card->spec = 1;
    card->ca = 0;
    card->side = 1;
    card->sx = 1;
    card->revers = level->backImage();
    level->cards.push_back(card);
    card->pickUp();
    removeCard(level->cards, card.get());
}

bool TMainGame::_pointerOnFan() const {
    const TCardList& fan = matchProfile().specCards;
    return std::any_of(fan.begin(), fan.end(), [](const TCardPtr& card) { return card->updateOVER(1) != 0; });
}

void TMainGame::_updateSpecCards() {
    TProfile& player = matchProfile();
    TCardPtr under;
    forEachCard(player.specCards, [&](const TCardPtr& card) {
        if (card->update()) under = card;
    });
    if (under && under != specOver_) sound("spec-card-over");
    specOver_ = under;
    lastSpecOver = under;
    if (!specOver_) return;
    if (specOver_->state.empty() || specOver_->state == "PULL-DOWN") specOver_->setState("PULL-UP");
    if (mouse().leftPressed) clickSpecCardUse(specOver_);
}

// ---- Reserve slots and the event cards ----

int TMainGame::clickRealySpecialCard(TCard& card) {
    startHintDelay(rules);
    TCardPtr picked = rules.picked;
    TCardPtr clicked = card.weak_from_this().lock();
    switch (specialClick(card, picked.get())) {
        case TSpecialClick::None:
            return 0;
        case TSpecialClick::Swallowed:
            return 1;
        case TSpecialClick::WildShot:
            specialEvent(card);
            return 1;
        case TSpecialClick::EnemyGoal:
            enemyGoalHit(card);
            return 1;
        case TSpecialClick::PickedToSlot:
            sendToRezerwowy(picked, clicked);
            return 1;
        case TSpecialClick::CardToPickedSlot:
            sendToRezerwowy(clicked, picked);
            return 1;
    }
    return 0;
}

void TMainGame::sendToRezerwowy(const TCardPtr& card, const TCardPtr& slot) {
    startHintDelay(rules);
    if (!card || !slot || !level) return;
    removeCard(level->cards, card.get());
    level->listaRezerwowych.push_back(card);
    // A drawn card parked here belongs to the slot now, like a table card;
    // undoing its draw would put it into the deck as well.
    card->helpDeck = 0;
    forgetDraws(rules.zapis, {card});
    card->rezerwa(*slot);
    slot->eraseDefinitly2(offTop(-200, -100), 0);
}

void TMainGame::specialEvent(TCard& card) {
    setState("EVENT");
    TCardPtr self = card.weak_from_this().lock();
    if (self && !containsCard(eventsCards, self.get())) eventsCards.push_back(self);
}

void TMainGame::enemyGoalHit(TCard& card) {
    _enemyAttack(&card);
}

void TMainGame::_enemyAttack(TCard* card) {
    int scored = laterScreens().enemyGoal->mainLoop(nullptr);
    if (card) card->eraseDefinitly2(offTop(-200, -100), 0);
    if (scored == 1) {
        rules.goalOpponent();
    } else {
        globalSnd().playGoodComment(pickedCommentator, INTERRUPT);
        createSpinCaption(effectImages[0], CENTRE.x, CENTRE.y, 2000);
    }
    if (level) level->checkCards(0);
}

// ---- Table operations of random events ----

void TMainGame::addDeckCards(int n) {
    if (!level) return;
    for (int i = 1; i <= n; ++i) {
        auto card = std::make_shared<TCard>();
        card->cd = findCardData(svc::rand(1, 52));
        card->level = level.get();
        card->dim = createPoint(-150, -150);
        card->side = 0;
        card->sx = 1;
        card->revers = level->backImage();
        card->moveToDeck2(createPoint(level->deckX, level->deckY), 250 * i);
        additionalCards.push_back(card);
    }
}

void TMainGame::eraseCards(int n) {
    if (!level) return;
    // Stops early when the table has fewer cards an event may take.
    int sent = 0;
    for (const TCardPtr& card : chooseCardsToErase(level->cards, n))
        card->eraseDefinitly2(offTop(-300, -200), 200 * sent++);
    level->checkCards(0);
}

void TMainGame::eraseDeckCards(int n) {
    if (!level || n <= 0) return;
    int k = std::min(n, static_cast<int>(level->deck.size()));
    TCardDataList top(level->deck.end() - k, level->deck.end());
    // The deepest of them leaves last; the top card first, after 400 ms.
    for (int i = 0; i < k; ++i) {
        TCardPtr card = level->addFromDeck(top[i], 1);
        card->eraseDefinitly2(offTop(-300, -200), (k - i) * 400);
    }
}

void TMainGame::eraseErasedCards() {
    for (const TCardPtr& card : copyList(erasedCards)) card->eraseDefinitly(0);
}
