#pragma once
// The dialogs and overlays of this folder, set up once while the game
// loads: the pop-up, the name entry, the quest-continue question, and the
// in-game menu and the level-won summary, which are installed as the match
// screen's overlays (see LaterScreens.h), the options screen (also the
// menu's OPTIONS), and the quest question and the profile manager, which
// the main menu runs through their seams.
class TMainGame;

// Loads every dialog's files and points the match screen's overlays at the
// real dialogs, which run over `game`. Safe to call again (a new match
// screen, a reloaded content tree).
void installDialogs(TMainGame& game);
