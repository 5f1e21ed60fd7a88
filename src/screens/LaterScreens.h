#pragma once
// The screens and overlays that the match screen runs in between play, in
// the form they have until they are built: each returns at once with the
// result the match screen treats as "nothing happened".
#include <string>

class TCard;
class TMainGame;

// The match start information, before the first level of a match.
struct TMatchStartInfo {
    std::string mainLoop() { return ""; }
};
// The random event of a wild shot.
struct TEventPanel {
    std::string mainLoop() { return ""; }
};
// The opponent's shot at goal; 1 when the opponent scored.
struct TEnemyGoal {
    int mainLoop(TCard*) { return 0; }
};
// No moves left: "END", "RETRY" or "SHUFFLE".
struct TDecision {
    std::string mainLoop() { return "END"; }
};
// After a level: the win screen.
struct TWinScreen {
    std::string mainLoop() { return ""; }
};
// Escape or the menu button during play: "RESUME", "RESTART" or "MAIN-MENU".
struct TInGameMenu {
    std::string mainLoop() { return "RESUME"; }
};

struct TLaterScreens {
    TMatchStartInfo matchStartInfo;
    TEventPanel eventPanel;
    TEnemyGoal enemyGoal;
    TDecision decision;
    TWinScreen winScreen;
    TInGameMenu inGameMenu;
};
TLaterScreens& laterScreens();

// The tutorial overlay of the match screen; it shows nothing yet.
inline void updateTutorial(TMainGame&) {}
inline void drawTutorial(TMainGame&) {}
