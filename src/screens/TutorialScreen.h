#pragma once
// The help screen that the in-game menu's HELP opens: two illustrated pages
// of instructions over a black screen. A click, Escape, Space or Enter
// turns the first page through black; the same on the second page closes
// the help.
//
// Ownership: one help screen for the whole run (tutorialScreen()); it owns
// its page images, fonts and texts, loaded once by setup.
#include <string>
#include <utility>
#include <vector>

#include "screens/Ekran.h"
#include "screens/LaterScreens.h"
#include "services/Image.h"
#include "services/ImageFont.h"
#include "services/Records.h"

class TTutorialScreen : public TEkran, public THelpOverlay {
public:
    TTutorialScreen();
    ~TTutorialScreen() override;

    int setup() override;
    int prepare();
    // Runs both pages; 1 when the help closed.
    int mainLoop() override;
    int update() override;
    int draw() override;
    // The second page comes out of black once the first has faded out.
    void _updatePages();
    // Leaves the page shown (through black).
    void nextInfo();

    svc::TImagePtr img[2];
    int page = 0;
    svc::TImageFontPtr font, font2, titleFont;
    std::vector<std::string> txtPage0Info1, txtPage0Info2, txtPage0Info3;
    std::vector<std::string> txtPage1Info1, txtPage1Info2, txtPage1Info3, txtPage1Info4, txtPage1Info5;
    std::string txtPage0Title1, txtPage0Title2, txtPage1Title1, txtPage1Title2, txtPage1Title3, txtContinue;
    TDim dim1[3]{};
    TDim dim2[5]{};

    // A page's heading: where it stands (its right end at x when alignRight)
    // and where the light board under it begins on the page picture. White
    // on that board would not show, so the heading's line ends above it.
    struct THeading {
        int x, y;
        bool alignRight;
        int boardTop;
    };
    // The page's headings with their texts, in drawing order.
    std::vector<std::pair<std::string, THeading>> headings(int onPage) const;

protected:
    bool finished() const override { return fade == 1 && dFade == 1 && page == 1; }
    void handleInput() override;

private:
    void _drawPage0();
    void _drawPage1();
};

TTutorialScreen& tutorialScreen();
