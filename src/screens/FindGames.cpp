/*
 * Sets up both card games, makes the match screen their default backdrop and registers them in
 * laterScreens.
 */
#include "screens/FindGames.h"

#include "screens/Find3Cards.h"
#include "screens/FindBall.h"
#include "screens/LaterScreens.h"

void installFindGames(TEkran& matchScreen) {
    for (TFindBall* game : {&findBall(), static_cast<TFindBall*>(&find3Cards())}) {
        game->setup();
        game->matchScreen = &matchScreen;
    }
    laterScreens().findBall = &findBall();
    laterScreens().findThreeCards = &find3Cards();
}
