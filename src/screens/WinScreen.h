#pragma once
// The level-won summary: a panel spins and zooms in over the match screen,
// then its seven rows (the match score, the level's goals, the best pass,
// the points to the next goal, the longest sequence, the match points and
// the total) appear one every half second. OK fades the rows out and the
// panel zooms out turning backwards.
//
// Ownership: one screen for the whole run (winScreen()); it points at the
// match screen it runs over and reads the active profile's match.
#include <array>
#include <string>
#include <vector>

#include "screens/Ekran.h"
#include "screens/LaterScreens.h"
#include "services/Image.h"
#include "services/ImageFont.h"

class TMainGame;

class TWinScreen : public TEkran, public TWinScreenOverlay {
public:
    static constexpr int ROWS = 7;
    static constexpr int ROW_EVERY_MS = 500;

    TWinScreen();
    ~TWinScreen() override;

    int setup() override;
    int prepare();
    void _prepareSelf();
    // Fills the rows from the match, the match screen and its level.
    void _prepareScore();
    std::string mainLoop() override;
    int update() override;
    int draw() override;
    void _updateEfect();
    void _updateScore();
    void nextTxt();
    void goOut();
    void _drawBack();
    void _drawData();
    // What row r shows and where, in the screen's font: a row without a
    // value is its middle text centred with the left and right texts at the
    // sides; a row with a value is a label on the left, the value ending on
    // the right.
    struct TRowText {
        std::string text;
        int x = 0;
    };
    std::vector<TRowText> _rowTexts(int r) const;

    TMainGame* game = nullptr;
    svc::TImagePtr img;
    int toExit = 0;
    int ending = 0;
    int showScore = 0;
    int showTime = 0;
    svc::TImageFontPtr font;
    std::string txtGoalsS, txtGoalsL, txtPoints, txtCzas, txtDrive, txtTotal, txtPass, txtPnkt;
    std::array<std::string, ROWS> txtLine, txtV, txtLeft, txtRight;
    float aktN = -1;
    std::array<float, ROWS> yy{240, 279, 323, 365, 407, 449, 491};

protected:
    bool finished() const override { return dFade == 0 && fade == 0; }
    void handleInput() override;
};

TWinScreen& winScreen();
