#pragma once
// Set-up of the tutorial tips and of the help pages while the game loads.

// Loads the tips and the help pages and makes the help pages the in-game
// menu's HELP (laterScreens().help). Safe to call again.
void installTutorial();
