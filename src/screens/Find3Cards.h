#pragma once
// Find three cards: the find-the-ball game with the ball and two players
// hidden among the ten cards and seven turns to turn all three of them.
// mainLoop answers 1 only when the ball and both players were found.
//
// Ownership: one screen for the whole run (find3Cards()), as TFindBall.
#include <memory>

#include "screens/FindBall.h"
#include "screens/FindCard.h"

class TFind3Cards;

// A card of find three cards: it counts the ball and the players it shows.
class TFindCard2 : public TFindCard {
public:
    // Contents besides BLANK and BALL.
    enum { PLAYER_1 = 2, PLAYER_2 = 3 };

    explicit TFindCard2(TFind3Cards& game);

protected:
    void _check() override;

private:
    TFind3Cards& game3;
};

class TFind3Cards : public TFindBall {
public:
    static constexpr int TURNS = 7;

    TFind3Cards();
    // 1 when the ball and both players are found.
    int udaloSie() const { return foundBall != 0 && foundPlayer == 2 ? 1 : 0; }
    int wynikGry() const override { return udaloSie(); }
    // The ball or a player has turned up: the game is won with the third.
    void foundCard(bool ball);

    int foundPlayer = 0;

protected:
    int _prepareSettings() override;
    int _prepareRandomPoints() override;
    std::unique_ptr<TFindCard> _newCard() override;
    bool _clicksOver() const override { return udaloSie() != 0 || liczba == 0; }
};

TFind3Cards& find3Cards();
