#pragma once
// The overlays of the cup that the match screen runs (the match start and
// the no-moves decision) and the country choice, set up once while the game
// loads. The result screens belong to the navigation, which sets them up.
class TMainGame;

// Loads their files and points the match screen's overlays at the real
// screens, which run over `game`. Safe to call again.
void installCupScreens(TMainGame& game);
