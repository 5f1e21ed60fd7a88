#include "screens/MainGame.h"

// Not built yet: each of these does nothing.
void TMainGame::giveDeckCard() {}
void TMainGame::giveDeckCards() {}
void TMainGame::checkIfBonus(TCard&) {}
void TMainGame::foundBonus(TCard&) {}
void TMainGame::shuffle() {}
void TMainGame::_updateCardsShuffle() {}
void TMainGame::cofnij() {}
bool TMainGame::zdarzenie(TZdarzenie record) {
    return rules.zdarzenie(std::move(record));
}
void TMainGame::clickSpecCard(TCard&) {}
void TMainGame::clickSpecCardUse(const TCardPtr&) {}
int TMainGame::clickRealySpecialCard(TCard&) {
    return 0;
}
void TMainGame::sendToRezerwowy(const TCardPtr&, const TCardPtr&) {}
void TMainGame::specialEvent(TCard&) {}
void TMainGame::enemyGoalHit(TCard&) {}
void TMainGame::giveNewRandomSpecCard() {}
void TMainGame::addDeckCards(int) {}
void TMainGame::eraseCards(int) {}
void TMainGame::eraseDeckCards(int) {}
void TMainGame::eraseErasedCards() {}
void TMainGame::_updateSpecCards() {}
