#pragma once
// The two card-turning mini-games (find the ball, find three cards), set up
// once while the game loads.
class TEkran;

// Loads their files and points laterScreens().findBall and findThreeCards
// at them; run with no screen given, they are drawn over `matchScreen`.
// Safe to call again.
void installFindGames(TEkran& matchScreen);
