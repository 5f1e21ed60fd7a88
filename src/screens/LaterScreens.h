#pragma once
// The overlays that the match screen runs over itself between moves (the
// match start information, the event panel, the opponent's shot, the
// no-moves decision, the level-won screen, the in-game menu), the screens
// the in-game menu opens over itself (options, help), and the ones the main
// menu runs over itself (the quest question, the profile manager, the
// country choice, the credits, the developer keys' showcase). Each is
// reached through an interface with a virtual mainLoop that runs the
// overlay's own frame loop and returns its result, so a test can install
// an overlay that answers at once ("SHUFFLE", "RESUME" ...).
//
// Until an overlay is built, its stand-in below returns at once with the
// result the match screen treats as "nothing happened".
//
// Ownership: the stand-ins live for the whole run; an installed overlay is
// owned by whoever installs it and must outlive its use (resetOverlays puts
// the stand-ins back).
#include <string>

#include "tournament/Team.h"

class TCard;
class TEkran;
class TMainGame;

// The match start information, before the first level of a match.
class TMatchStartInfoOverlay {
public:
    virtual ~TMatchStartInfoOverlay() = default;
    virtual int mainLoop() { return 0; }
};
// The random event of a wild shot: it runs over the match screen and
// applies its effect to the match before it returns.
class TEventPanelOverlay {
public:
    virtual ~TEventPanelOverlay() = default;
    virtual int mainLoop() { return 0; }
};
// The opponent's shot at goal over `behind` (the match screen when Null);
// 1 when the opponent scored.
class TEnemyGoalOverlay {
public:
    virtual ~TEnemyGoalOverlay() = default;
    virtual int mainLoop(TEkran* /*behind*/) { return 0; }
};
// A mini-game (find the ball, the penalty kick, find three cards) over
// `behind` (the match screen when Null); 1 when the player won it.
class TMiniGame {
public:
    virtual ~TMiniGame() = default;
    virtual int mainLoop(TEkran* /*behind*/) { return 0; }
};
// No moves left: "END", "RETRY" or "SHUFFLE".
class TDecisionOverlay {
public:
    virtual ~TDecisionOverlay() = default;
    virtual std::string mainLoop() { return "END"; }
};
// After a level: the win screen.
class TWinScreenOverlay {
public:
    virtual ~TWinScreenOverlay() = default;
    virtual std::string mainLoop() { return ""; }
};
// Escape or the menu button during play: "RESUME", "RESTART" or "MAIN-MENU".
class TInGameMenuOverlay {
public:
    virtual ~TInGameMenuOverlay() = default;
    virtual std::string mainLoop() { return "RESUME"; }
};
// The options screen, drawn over `behind`; 1 when it closed normally.
class TOptionsOverlay {
public:
    virtual ~TOptionsOverlay() = default;
    virtual int mainLoop(TEkran* /*behind*/) { return 1; }
};
// The help pages, over a black screen.
class THelpOverlay {
public:
    virtual ~THelpOverlay() = default;
    virtual int mainLoop() { return 1; }
};

// Over the main menu when a saved cup can go on: "RESUME", "NEW" or "".
class TQuestContinueOverlay {
public:
    virtual ~TQuestContinueOverlay() = default;
    virtual std::string mainLoop(TEkran* /*behind*/) { return ""; }
};
// The profile manager over the main menu; it changes the active profile.
class TProfileManagerOverlay {
public:
    virtual ~TProfileManagerOverlay() = default;
    virtual std::string mainLoop(TEkran* /*behind*/) { return ""; }
};
// The choice of the player's national team for a new cup; Null when the
// player left it. The stand-in takes the first team of allTeams, which
// leaves that list as a chosen team does.
class TCountryChoiceOverlay {
public:
    virtual ~TCountryChoiceOverlay() = default;
    virtual TTeamPtr mainLoop();
};
// The credits, shown over the main menu.
class TCreditsOverlay {
public:
    virtual ~TCreditsOverlay() = default;
    virtual int mainLoop(TEkran* /*behind*/) { return 1; }
};
// The kicks of a penalty shoot-out, each over `behind`; 1 when it went in.
// The stand-in's kicks go in with a fixed chance drawn from the game's
// seeded random numbers; the game's own kicks (TShootOutKicks) are the
// penalty kick and the opponent's shot.
class TPenaltyKicks {
public:
    static constexpr float PLAYER_SCORES = 0.75f, OPPONENT_SCORES = 0.7f;
    virtual ~TPenaltyKicks() = default;
    virtual int playerKick(TEkran* behind);
    virtual int opponentKick(TEkran* behind);
};

// A screen that a developer key of the main menu runs at once over the menu
// (the shoot-out, the cup won), to look at it outside a match. The stand-in
// shows nothing.
class TShowcaseScreen {
public:
    virtual ~TShowcaseScreen() = default;
    virtual void mainLoop(TEkran* /*behind*/) {}
};
// The main menu's developer keys R and M (B, P and C run the mini-games).
struct TMenuShowcase {
    TShowcaseScreen* shootOut;
    TShowcaseScreen* cupWon;
};

// The overlays in use.
struct TLaterScreens {
    TMatchStartInfoOverlay* matchStartInfo;
    TEventPanelOverlay* eventPanel;
    TEnemyGoalOverlay* enemyGoal;
    TDecisionOverlay* decision;
    TWinScreenOverlay* winScreen;
    TInGameMenuOverlay* inGameMenu;
    TOptionsOverlay* options;
    THelpOverlay* help;
    TQuestContinueOverlay* questContinue;
    TProfileManagerOverlay* profileManager;
    TCountryChoiceOverlay* countryChoice;
    TCreditsOverlay* credits;
    TPenaltyKicks* penaltyKicks;
    TMiniGame* findBall;
    TMiniGame* penaltyKick;
    TMiniGame* findThreeCards;
    TMenuShowcase showcase;
};
TLaterScreens& laterScreens();
// Every overlay back to its stand-in.
void resetOverlays();

// The tutorial tips over the screens that can show them (the match screen,
// the event panel, the opponent's shot, the tables screen): each calls these
// in its update and its draw with itself. They act only while the active
// profile has its tips switched on (TutorialObj.h).
void updateTutorial(TEkran& screen);
void drawTutorial(TEkran& screen);
// True while a tip is on screen: a press then dismisses the tip and must not
// also play a card that lies under it.
bool tutorialHoldsMouse();
