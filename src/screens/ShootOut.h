#pragma once
// The penalty shoot-out after a drawn knockout match: five kicks each, the
// player first, all ten taken even when the result is settled; a tie goes
// to turns of one kick each until a turn ends with one side ahead. The kicks
// themselves run through laterScreens().penaltyKicks over this screen.
#include <string>

#include "screens/Ekran.h"
#include "screens/LaterScreens.h"
#include "services/Image.h"
#include "services/ImageFont.h"
#include "tournament/Remis.h"

class TRemisScreen : public TEkran, public TRemis {
public:
    static constexpr int FIRST_PHASE_KICKS = 5;
    // Frames between two kicks, so the board shows each result.
    static constexpr float KICK_PAUSE = 45.0f;
    static constexpr int INFO_Y = 88;  // whose kick, under the title
    // The board sits along the bottom edge, which neither the kick's pitch
    // nor the opponent's panel covers.
    static constexpr int BOARD_Y = 698, BOARD_LINE = 30, BOARD_SIZE = 30;
    static constexpr int ADVICE_Y = 716;
    // Frames the final score stays before the shoot-out ends; a click ends it sooner.
    static constexpr float RESULT_PAUSE = 180.0f;

    int setup() override;
    // "WIN" when the player won the shoot-out, "LOSE" when not.
    std::string mainLoop() override;
    int prepare();
    int update() override;
    int draw() override;
    // One kick of the side whose turn it is, and what follows from it.
    void _kick();

    svc::TImagePtr back;
    svc::TImageFontPtr titlefont, dataFont, boardFont;
    std::string txtTitle, txtInfo[2], txtPorada[2], txtShots[2], txtGoals[2];
    std::string txtResult[2];  // the shoot-out won, lost
    int kto = 1;               // whose kick: 1 the player, 2 the opponent
    int ile1 = FIRST_PHASE_KICKS, ile2 = FIRST_PHASE_KICKS;
    int wynik1 = 0, wynik2 = 0;
    int faza = 0;  // 0 the five kicks each, 1 sudden death
    int kicksTaken = 0;
    // Goals over the whole shoot-out, sudden death included: the final score.
    int total1 = 0, total2 = 0;
    std::string result;

protected:
    bool finished() const override { return fadedOut(); }

    void handleInput() override;

private:
    float sinceKick_ = 0;
    float sinceResult_ = 0;
    void _endOfRound();
    void _drawBoard();
    // The final score and who won, once the shoot-out is decided.
    void _drawFinalScore();
    void _drawShadowed(const std::string& text, float x, float y, int r, int g, int b);
};

TRemisScreen& remisShootOut();

// The kicks as the player plays them: the player's through the penalty kick
// over the shoot-out, the opponent's through the opponent's shot over it.
class TShootOutKicks : public TPenaltyKicks {
public:
    int playerKick(TEkran* behind) override;
    int opponentKick(TEkran* behind) override;
};

// The shoot-out run on its own from the main menu's developer key.
class TShootOutShowcase : public TShowcaseScreen {
public:
    void mainLoop(TEkran* /*behind*/) override { remisShootOut().mainLoop(); }
};
