#pragma once
// The cup's result screens: after a match, on reaching the knockout phase,
// out in the group, out in a knockout match. They share one mechanism
// (TResultScreen): the screen comes up from black over its background, the
// panel spins in while growing, then the title, the information text and the
// "ok" button fade in; Enter, Escape or "ok" fade them out, the panel spins
// out and the screen leaves through black with its command. The cup-won
// screen builds on the same base (WinCup.h).
//
// Ownership: the navigation holds one screen of each kind for the whole run;
// each reads the active profile and, where it says so, clears its quest
// level. Images and fonts are shared handles loaded by setup; a missing file
// leaves the handle Null and the screen draws without it.
#include <array>
#include <string>

#include "screens/Ekran.h"
#include "services/Image.h"
#include "services/ImageFont.h"

class TTxtFile;

// The rounds of the cup as the result screens tell them apart: 0 the group,
// 1 the last sixteen, 2 the quarter-final, 3 the semi-final, 4 the final.
constexpr int ROUNDS = 5;
// The round of the player's match with this template number (the profile's
// meczID: 1 to 3 in the group, 4 to 7 in the knockout phase).
int knockoutRound(int meczID);

class TResultScreen : public TEkran {
public:
    // The files are gfx/gui/<folder>/<guiFile>, back.jpg and panel.png, and
    // txt/<folder>.txt; `result` is what mainLoop returns.
    TResultScreen(std::string folder, std::string guiFile, std::string result);
    ~TResultScreen() override;

    int setup() override;
    int prepare();
    std::string mainLoop();
    int update() override;
    int draw() override;
    // The panel's animation: per moves toward dPer by 0.02 per frame.
    int _updatePer() override;
    // The opening and closing sequence (see the top of this file).
    void _updateEfekt();
    // Starts closing: texts and buttons fade, then the panel, then the screen.
    void goOut();

    // The panel's scale and opacity, Sin(90 x per); it turns 180 x (1 - s) degrees.
    float panelScale() const;
    // What the screen shows now.
    virtual std::string shownTitle() const { return txtGratulacje; }
    virtual std::string shownInfo() const { return txtInfo; }

    static constexpr float PER_STEP = 0.02f;
    static constexpr float TITLE_Y = 240;
    static constexpr float INFO_X = 310, INFO_Y = 320;
    static constexpr int INFO_WIDTH = 400;

    svc::TImagePtr img;
    svc::TImagePtr panel;
    int in = 1;  // 1 while opening or open, 0 while closing
    svc::TImageFontPtr font;
    float per = 0, dPer = 0;
    std::string txtGratulacje;
    std::string txtInfo;

protected:
    // Reads the screen's texts; by default line 1 the title, line 2 the information.
    virtual void _loadTexts(const TTxtFile& texts);
    virtual void _loadImages() {}
    // What the screen does once the player sees it (sounds, the profile).
    virtual void _onOpening() {}
    virtual bool _withKonfetti() const { return false; }
    // Steps of its own every frame, after the shared ones.
    virtual void _updateOwn() {}
    // Layers between the background and the panel.
    virtual void _drawBehindPanel() {}
    // The texts over the panel, at the screen's alpha.
    virtual void _drawTexts();
    void _drawPanel();

    bool finished() const override { return fadedOut(); }
    void handleInput() override;

    std::string folder_;
    std::string guiFile_;
    std::string result_;
};

// The player has left the group for the knockout phase.
class TFazaPucharowa : public TResultScreen {
public:
    TFazaPucharowa() : TResultScreen("fazaPucharowa", "fazaPucharowa.gui", "TABELE") {}

protected:
    bool _withKonfetti() const override { return true; }
};

// Out in the group: the quest cannot be resumed any more.
class TLoseGame : public TResultScreen {
public:
    TLoseGame() : TResultScreen("loseGame", "loseGame.gui", "TABELE") {}

protected:
    void _onOpening() override;
};

// A knockout match lost: the quest cannot be resumed any more. The text
// names the round the player went out in.
class TPucharowaLose : public TResultScreen {
public:
    TPucharowaLose() : TResultScreen("pucharowaLose", "pucharowaLose.gui", "TABELE") {}
    std::string shownInfo() const override;
    std::string txtMiejsce;                        // the place reached; kept for the text table, not shown
    std::array<std::string, ROUNDS> txtRoundInfo;  // per knockout round; [0] unused

protected:
    void _loadTexts(const TTxtFile& texts) override;
    void _onOpening() override;
};

// After the last level of every match: won, drawn or lost, with the score
// of the active profile's match under the text. The words under the title
// belong to the round: the group speaks of points, a knockout round of the
// next round, the shoot-out or the way out.
class TMatchEndInfo : public TResultScreen {
public:
    TMatchEndInfo() : TResultScreen("matchEndInfo", "matchEndInfo.gui", "TABELE") {}

    static constexpr float SCORE_Y = 405;

    std::string shownTitle() const override;
    std::string shownInfo() const override;
    // "POL 2:1 BRA": side A, the score, side B; "" without a match.
    std::string scoreLine() const;

    // The round of the profile's current match (see ROUNDS).
    int round() const;

    std::string txtDraw, txtUpss, txtInfo2, txtInfo3;
    // Per round: the text under a win, a loss and a draw.
    std::array<std::array<std::string, 3>, ROUNDS> txtRoundInfo;

protected:
    void _loadTexts(const TTxtFile& texts) override;
    void _onOpening() override;
    // Confetti celebrate a win only.
    bool _withKonfetti() const override { return _outcome() > 0; }
    void _drawTexts() override;

private:
    // -1 the player lost the match, 0 a draw, 1 won (or no match).
    int _outcome() const;
};
