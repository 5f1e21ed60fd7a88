#pragma once
// The country choice before a new cup: the flags of allTeams on pages of 32
// (six to a row), "next" turning the page with a cross-fade, a frame round
// the picked flag and its name below, and "exit" (active once a flag is
// picked) taking the pick. It is drawn over the screen it was called from.
// Escape ends the program, the profiles saved first. The picked team leaves
// allTeams and is returned.
//
// It is installed as the main menu's country choice.
//
// Ownership: one screen for the whole run (wyborKraju()); the teams are the
// shared objects of allTeams.
#include <string>

#include "screens/Ekran.h"
#include "screens/LaterScreens.h"
#include "services/Image.h"
#include "services/ImageFont.h"
#include "tournament/Team.h"

class TWyborKraju : public TEkran, public TCountryChoiceOverlay {
public:
    static constexpr int PAGE = 32;
    static constexpr int PER_ROW = 6;
    static constexpr int CELL_W = 55, CELL_H = 40;
    static constexpr int CELLS_X = 353, CELLS_Y = 260;
    static constexpr float PAGE_STEP = 0.05f;

    TWyborKraju();
    ~TWyborKraju() override;

    int setup() override;
    int prepare();
    // The picked team (gone from allTeams), or Null when the screen closed
    // without a pick.
    TTeamPtr mainLoop() override;
    int update() override;
    int draw() override;
    void _updateTeams();
    // Turns to the other page, the old one fading out.
    void nextPage();

    // The entries of allTeams from `first` on, at most a page of them.
    static TTeamList pageOf(int first);
    // The page's entry whose cell holds the point, or -1.
    int entryAt(int x, int y) const;
    // The centre of the k-th cell of a page.
    static float cellCentreX(int k) { return float(CELLS_X + 27 + CELL_W * (k % PER_ROW)); }
    static float cellCentreY(int k) { return float(CELLS_Y + 20 + CELL_H * (k / PER_ROW)); }

    TEkran* behind = nullptr;  // drawn under the screen when set
    svc::TImagePtr back;
    svc::TImagePtr obwodka;
    TTeamPtr pickedTeam;
    TTeamPtr overT;
    float oldA = 0, newA = 1;
    TTeamList listaDruzyn;
    TTeamList oldList;
    svc::TImageFontPtr font;
    std::string txtPick;
    int startI = 0;

protected:
    bool finished() const override { return alphaGone(); }
    void handleInput() override;

private:
    void _drawPage(const TTeamList& list, float a, bool current);
    void _drawName();
    // Shows "next" on the first page and "prev" on the second.
    void _showPageButton();
};

TWyborKraju& wyborKraju();
