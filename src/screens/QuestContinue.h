#pragma once
// The question shown over the main menu when a saved cup can be picked up:
// go on with it ("RESUME"), start a new one ("NEW"), or neither (""). It
// closes at once, without a fade.
//
// Ownership: one question for the whole run (questContinue()).
#include <string>

#include "screens/Ekran.h"
#include "screens/LaterScreens.h"

class TQuestContinue : public TEkran, public TQuestContinueOverlay {
public:
    TQuestContinue();
    ~TQuestContinue() override;

    int setup() override;
    int prepare(TEkran* screen);
    // "RESUME", "NEW" or "".
    std::string mainLoop(TEkran* screen) override;
    int update() override;
    int draw() override;
    void _controlGUI();
    void _controlKEYBOARD();
    void goResume();
    void goStartNew();
    void goExit();

protected:
    bool finished() const override { return _exit != 0; }
    void handleInput() override;
};

TQuestContinue& questContinue();
