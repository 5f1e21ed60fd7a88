#pragma once
// The in-game menu: the match screen darkens and a panel drops onto it,
// bouncing to rest before its buttons fade in. RESUME and MAINMENU send the
// panel flying up and out; RESTART (after a question, and only with a retry
// in hand) and Escape only fade it. OPTIONS and HELP open those screens
// over the menu.
//
// Ownership: one menu for the whole run (inGameMenu()); it points at the
// match screen it runs over, which outlives it in use.
#include <string>
#include <vector>

#include "screens/Ekran.h"
#include "screens/LaterScreens.h"
#include "services/Image.h"
#include "services/Records.h"

class TMainGame;

class TInGameMenu : public TEkran, public TInGameMenuOverlay {
public:
    TInGameMenu();
    ~TInGameMenu() override;

    int setup() override;
    int prepare();
    // "RESUME", "RESTART" or "MAIN-MENU".
    std::string mainLoop() override;
    int update() override;
    int draw() override;
    // The buttons follow the panel's bounce and fade in after it.
    int _updateGui() override;
    void _updateState();
    // One step of the bounce; a landing makes the next bounce lower.
    void _updateJump();
    void cutJump();
    void _controlGUI();
    void _controlKEYBOARD();
    void goOut();
    void goHelp();
    void fadeMeDown();
    void fadeMeUp();
    // The "restart" button's caption with the retries in hand.
    void _setRestartCaption(int retries);

    TMainGame* game = nullptr;
    svc::TImagePtr img;
    int toExit = 0;
    std::string state;
    std::string txtRetry, txtRetry1, txtRetry2, txtNoRetry;
    std::string txtBut;
    float jumpPer = 1, dJumpPer = 0;
    float gAlpha = 0;
    float jump = 0, jumpH = 0;
    float jSpeed = 0;
    std::vector<TDim> tab;  // the objects' places as loaded, in the GUI's order

protected:
    bool finished() const override { return alphaGone(); }
    void handleInput() override;
};

TInGameMenu& inGameMenu();
