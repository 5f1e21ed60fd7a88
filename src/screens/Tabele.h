#pragma once
// The tables screen, shown between the matches of the cup. In the group
// phase it shows the table and the fixtures of one group, with eight tabs to
// switch groups (the player's group first); in the knockout phase it shows
// the bracket of the stages filled so far. PLAY or Escape go straight on to
// the next match ("MAIN-GAME"); once the cup is over MENU stands in PLAY's
// place and leads back to the main menu.
//
// Ownership: one screen for the whole run (set up once while the game
// loads). It reads the active profile's cup and changes nothing in it but
// the table order, which it refreshes on opening. The groups it points at
// belong to that cup.
#include <array>
#include <string>
#include <vector>

#include "screens/Ekran.h"
#include "services/Image.h"
#include "services/ImageFont.h"
#include "services/Records.h"
#include "tournament/Grupa.h"

class TWorldCup;

class TTabele : public TEkran {
public:
    static constexpr int GROUPS = 8;
    static constexpr int COLUMNS = 10;

    TTabele();
    ~TTabele() override;

    int setup() override;
    int prepare();
    std::string mainLoop();
    int update() override;
    int draw() override;

    int _controlGUI();
    int _controlKEYBOARD();
    // Ends the screen at the end of this frame, with no fade-out.
    // Whether the cup still has a level for the player; false once it is over.
    bool hasLevelToPlay() const;
    int goExit();
    // Developer shortcut: the cup jumps to the final.
    int goPucharowa();

    int _drawBack();
    int _drawPhase();
    int _updatePhase();
    int _drawTitle(const std::string& text);
    int _drawGrupowa();
    int _updateGrupowa();
    int _draw_GRUPOWA_Tabs();
    int _draw_GRUPOWA_Back();
    int _draw_GRUPOWA_Opis();
    int _drawGroup();
    int _drawGroupMetches();
    int _drawPucharowa();

    // What the screen shows, worked out apart from the drawing so that the
    // drawing and the tests read the same answers.
    // The cup of the active profile, or Null.
    TWorldCup* cup() const;
    // The label of group tab g (0-based) and its colour.
    std::string tabLabel(int g) const;
    TRGB tabLabelColour(int g) const;
    // The rectangle in which the pointer picks group tab g.
    TDim tabHitRect(int g) const;
    // The heads of the group table, in column order: team, played, won,
    // drawn, lost, goals, points.
    std::vector<std::string> columnHeads() const;
    // A team's numbers under those heads, played to points.
    static std::vector<std::string> rowValues(const TTeam& team);
    // The score shown between the sides of a fixture: "2:1", or "-:-"
    // while the match is undecided.
    static std::string fixtureScore(const TMecz& match);
    // The scores of the shown group's fixtures, in fixture order.
    std::vector<std::string> shownFixtureScores() const;
    // A team's name in a slot of the bracket: the full name, shrunk a little
    // when it is long, or the short name when shrinking would not do; the
    // text at that scale fits the slot's hairline.
    struct TBracketLabel {
        std::string text;
        float scale = 1;
    };
    TBracketLabel bracketLabel(const TTeam& team, int stage) const;
    // The width in pixels a name of the stage has before its hairline ends.
    static int bracketRoom(int stage);
    // Whether the groups show (the group phase, and a cup lost in the
    // group) rather than the bracket.
    bool showsGroups() const;
    // How many knockout stages the bracket draws (0 while the groups show).
    int stagesShown() const;

    svc::TImagePtr gfx;
    svc::TImagePtr tab_picked, tab_normal;
    svc::TImagePtr tab_back;
    svc::TImagePtr tab_wc;
    svc::TImageFontPtr font;         // tabs and bracket names
    svc::TImageFontPtr font2;        // table values and fixtures
    svc::TImageFontPtr opisFont;     // loaded, not drawn with
    svc::TImageFontPtr opisTabFont;  // titles and column heads
    TGrupaPtr grupa;                 // the group shown
    int grX = 200, grY = 130, grX2 = 170, gry2 = 325;
    std::array<int, COLUMNS> odx{};
    std::array<int, COLUMNS> odx2{};
    TGrupaPtr overGrupa;  // the group whose tab is under the pointer
    std::string txtData, txtGodzina, txtMiasto, txtDruzyna, txtWynik, txtGrupa, txtMecze, txtWin, txtRemis,
        txtLose, txtBramki, txtPunkty, txtMeczeGrupy, txtFazaGrupowa, txtFazaPucharowa, txtGroupTitle;
    std::vector<std::string> txtGroupTab;      // column heads in column order
    std::vector<std::string> txtGroupTabData;  // date, city, team, score, team; not drawn

protected:
    void handleInput() override;

private:
    int _tabX(int g, int gap, int from) const;
    void _drawStage(int stage) const;
    void _drawBracketSide(const TTeamPtr& team, int stage, int x, int y, bool players) const;
    // PLAY while the cup has a match to play, MENU once it is over.
    void _showWayOn();
};
