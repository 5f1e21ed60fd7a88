/*
 * Turns the find-the-ball game into find three cards. TFindCard2 replaces the card's report, so
 * the ball and both players go to foundCard instead of winning at once. foundCard counts them and
 * wins with the third. Preparation resets the player count and hides the two players among the
 * cards left beside the ball.
 */
#include "screens/Find3Cards.h"

#include "sound/GlobalSnd.h"

TFindCard2::TFindCard2(TFind3Cards& owner) : TFindCard(owner), game3(owner) {}

void TFindCard2::_check() {
    // Any other content is a blank, so it only plays the sound for a miss.
    if (t == BALL || t == PLAYER_1 || t == PLAYER_2) {
        game3.foundCard(t == BALL);
    } else {
        globalSnd().playMySound("spec-card-over");
    }
}

TFind3Cards::TFind3Cards()
    : TFindBall("find3cards", "txt/find3Cards.txt",
                {"fail-Card.png", "ball-Card.png", "player-Card.png", "player-Card-2.png"}, TURNS) {
    id = "FIND-3-CARDS";
}

TFind3Cards& find3Cards() {
    static TFind3Cards made;
    return made;
}

void TFind3Cards::foundCard(bool ball) {
    if (ball)
        foundBall = 1;
    else
        foundPlayer++;
    globalSnd().playMySound("spec-card-use");
    // udaloSie needs foundBall set and foundPlayer at 2, so only the third find calls win.
    if (udaloSie()) win();
}

int TFind3Cards::_prepareSettings() {
    // Reset before the base resets the turns and foundBall, so each game counts from zero.
    foundPlayer = 0;
    return TFindBall::_prepareSettings();
}

// Two of the nine cards left beside the ball: the first player, then the second.
int TFind3Cards::_prepareRandomPoints() {
    return _hideAmongTheRest({TFindCard2::PLAYER_1, TFindCard2::PLAYER_2});
}

std::unique_ptr<TFindCard> TFind3Cards::_newCard() {
    return std::make_unique<TFindCard2>(*this);
}
