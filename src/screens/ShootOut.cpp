/*
 * Runs the penalty shoot-out as a screen. update waits for the fade-in, then every KICK_PAUSE of
 * accumulated delta calls _kick. _kick runs one kick screen over this one through
 * laterScreens().penaltyKicks and counts its goal. After the opponent's kick ends a turn with no
 * kicks left on either side, _endOfRound either sets result or starts another one-kick round. Once
 * result is set, update counts RESULT_PAUSE and then fades out, and mainLoop returns result.
 */
#include "screens/ShootOut.h"

#include "datafiles/TxtFile.h"
#include "gui/Mouse.h"
#include "screens/LaterScreens.h"
#include "screens/SystemTick.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/Log.h"

// The screen is a function-local static, built on first use and kept for the whole run.
TRemisScreen& remisShootOut() {
    static TRemisScreen screen;
    return screen;
}

int TShootOutKicks::playerKick(TEkran* behind) {
    // A kick screen returning 1 counts as a goal; any other value counts as a miss.
    return laterScreens().penaltyKick->mainLoop(behind) == 1 ? 1 : 0;
}

int TShootOutKicks::opponentKick(TEkran* behind) {
    return laterScreens().enemyGoal->mainLoop(behind) == 1 ? 1 : 0;
}

int TRemisScreen::setup() {
    back = svc::loadImage("gfx/backgrounds/background-3.jpg", svc::IMAGE_DEFAULT_FLAGS);
    titlefont = svc::loadImageFont("gfx/fonts/bluehigh.ttf", 66, svc::FONT_SMOOTH);
    dataFont = svc::loadImageFont("gfx/fonts/bluehigh.ttf", 36, svc::FONT_SMOOTH);
    boardFont = svc::loadImageFont("gfx/fonts/bluehigh.ttf", BOARD_SIZE, svc::FONT_SMOOTH);
    TTxtFile texts = loadTxtFile("txt/remis.txt");
    txtTitle = txtLine(texts, 1);
    for (int side = 0; side < 2; side++) {
        txtInfo[side] = txtLine(texts, 2 + side);
        txtPorada[side] = txtLine(texts, 4 + side);
        txtShots[side] = txtLine(texts, 6 + side);
        txtGoals[side] = txtLine(texts, 8 + side);
        txtResult[side] = txtLine(texts, 10 + side);
    }
    return 0;
}

int TRemisScreen::prepare() {
    result.clear();
    // Every counter is reset, so a second shoot-out in the same run starts from five kicks each
    // and 0:0.
    kto = 1;
    faza = 0;
    wynik1 = wynik2 = 0;
    total1 = total2 = 0;
    ile1 = ile2 = FIRST_PHASE_KICKS;
    kicksTaken = 0;
    sinceKick_ = 0;
    sinceResult_ = 0;
    // The shoot-out comes up out of black.
    fade = 1;
    dFade = 0;
    alpha = dAlpha = 1;
    return 0;
}

std::string TRemisScreen::mainLoop() {
    // setup runs only while the background handle is empty.
    if (!back) setup();
    prepare();
    runFrameLoop();
    return result;
}

int TRemisScreen::update() {
    systemTick();
    _updateFade();
    // Once decided, no more kicks are taken; the screen only waits out the pause, or a click, and
    // then fades.
    if (!result.empty()) {
        sinceResult_ += delta;
        if (sinceResult_ >= RESULT_PAUSE) dFade = 1;
        return 0;
    }
    // No kick starts while the screen is still fading in.
    if (fade != 0) return 0;
    sinceKick_ += delta;
    if (sinceKick_ < KICK_PAUSE) return 0;
    // The timer restarts after the kick returns, so the full pause separates each kick screen from
    // the next.
    sinceKick_ = 0;
    _kick();
    return 0;
}

void TRemisScreen::_kick() {
    TPenaltyKicks& kicks = *laterScreens().penaltyKicks;
    kicksTaken++;
    // The player's kick never ends a round. Only the opponent's kick checks, so both sides always
    // take the same number of kicks.
    if (kto == 1) {
        int goal = kicks.playerKick(this);
        wynik1 += goal;
        total1 += goal;
        ile1--;
        kto = 2;
        return;
    }
    int goal = kicks.opponentKick(this);
    wynik2 += goal;
    total2 += goal;
    ile2--;
    kto = 1;
    // Example: 3:3 after five kicks each starts sudden death. A turn of 1:0 then gives "WIN", with
    // total1 4 and total2 3 on the final board.
    if (ile1 == 0 && ile2 == 0) _endOfRound();
}

void TRemisScreen::_endOfRound() {
    svc::debugLog("ROZ  - ILE1 = " + std::to_string(ile1) + "  ILE2 : " + std::to_string(ile2));
    if (wynik1 != wynik2) {
        // The final score stays up a while before the shoot-out fades out.
        result = wynik1 > wynik2 ? "WIN" : "LOSE";
        sinceResult_ = 0;
        return;
    }
    // Level: one more kick each, from nothing, until a turn has a winner.
    faza = 1;
    // Only the per-round score and kicks are reset; total1 and total2 keep adding up for the final
    // score.
    wynik1 = wynik2 = 0;
    ile1 = ile2 = 1;
}

void TRemisScreen::_drawShadowed(const std::string& text, float x, float y, int r, int g, int b) {
    svc::setColour(0, 0, 0);
    svc::drawText(text, x + 2, y + 2);
    svc::setColour(r, g, b);
    svc::drawText(text, x, y);
}

int TRemisScreen::draw() {
    svc::resetDrawState();
    svc::drawImage(back, 0, 0);
    svc::setBlend(svc::BLEND_ALPHA);
    svc::setAlpha(0.25f);
    svc::setColour(0, 0, 0);
    svc::drawRect(0, 0, 1024, 768);
    svc::setAlpha(1);

    svc::setImageFont(titlefont);
    _drawShadowed(txtTitle, float(512 - svc::textWidth(txtTitle) / 2), 10, 255, 255, 255);
    if (result.empty()) {
        svc::setImageFont(dataFont);
        // The opponent's turn (kto 2) picks the second info and advice texts; otherwise the
        // player's are shown.
        const std::string& info = txtInfo[kto == 2 ? 1 : 0];
        // Under the title rather than across its lower half.
        _drawShadowed(info, float(512 - svc::textWidth(info) / 2), float(INFO_Y), 255, 255, 255);
        const std::string& advice = txtPorada[kto == 2 ? 1 : 0];
        _drawShadowed(advice, float(512 - svc::textWidth(advice) / 2), float(ADVICE_Y), 255, 255, 0);
    } else {
        _drawFinalScore();
    }
    _drawBoard();
    svc::setColour(255, 255, 255);
    _drawFade();
    _drawMouse();
    return 0;
}

// Kicks left and goals of each side, the player's on the left in green, the
// opponent's on the right in red.
void TRemisScreen::_drawBoard() {
    svc::setImageFont(boardFont);
    const float shotsY = float(BOARD_Y), goalsY = float(BOARD_Y + BOARD_LINE);
    // The player's lines are left-aligned at x 38; the opponent's are right-aligned to end at x
    // 982.
    _drawShadowed(txtShots[0] + std::to_string(ile1), 38, shotsY, 0, 200, 0);
    _drawShadowed(txtGoals[0] + std::to_string(wynik1), 38, goalsY, 0, 200, 0);
    std::string shots2 = txtShots[1] + std::to_string(ile2), goals2 = txtGoals[1] + std::to_string(wynik2);
    _drawShadowed(shots2, float(982 - svc::textWidth(shots2)), shotsY, 255, 0, 0);
    _drawShadowed(goals2, float(982 - svc::textWidth(goals2)), goalsY, 255, 0, 0);
}

void TRemisScreen::_drawFinalScore() {
    const std::string score = std::to_string(total1) + " : " + std::to_string(total2);
    // Any result other than "WIN" picks the lost text and the red colour.
    const std::string& verdict = txtResult[result == "WIN" ? 0 : 1];
    svc::setImageFont(titlefont);
    _drawShadowed(score, float(512 - svc::textWidth(score) / 2), 300, 255, 255, 255);
    svc::setImageFont(dataFont);
    int r = result == "WIN" ? 0 : 255, g = result == "WIN" ? 220 : 60;
    _drawShadowed(verdict, float(512 - svc::textWidth(verdict) / 2), 390, r, g, 0);
}

void TRemisScreen::handleInput() {
    // The final score can be clicked away.
    if (!result.empty() && mouse().leftPressed) dFade = 1;
}
