#pragma once
// The profile manager screen, shown over the main menu: a list of the
// profiles (ten rows, scrolled with UP and DOWN) in which the player picks
// one, makes a new one, renames or deletes one, and commits the changes with
// OK. The screen edits a working copy of the list through TProfileManager
// and only draws it and asks for names.
#include <string>

#include "player/ProfileManager.h"
#include "screens/Ekran.h"
#include "screens/LaterScreens.h"
#include "services/Image.h"
#include "services/ImageFont.h"

class TProfileManagerScreen : public TEkran, public TProfileManagerOverlay {
public:
    static constexpr int ROWS = 10;
    static constexpr int FIRST_ROW_Y = 285, ROW_STEP = 39;
    static constexpr int ROW_CENTRE_X = 480, ROW_WIDTH = 350, ROW_HEIGHT = 24;
    static constexpr int PANEL_X = 250, PANEL_Y = 200;

    int setup() override;
    // Runs the screen over `behind` (the main menu) until OK, CANCEL or
    // Escape has faded it out.
    std::string mainLoop(TEkran* behind) override;
    int prepare(TEkran* behind);
    int update() override;
    int updateBackground() override;
    int draw() override;

    // The entry whose row holds the pointer this frame, -1 for none; the
    // button states follow the list.
    void _updateProfiles();
    void _controlGUI();
    void _controlKEYBOARD();
    int rowY(int index) const { return (index - startN) * ROW_STEP + FIRST_ROW_Y; }

    void UP();
    void DOWN();
    void goNEW();
    void goRENAME();
    void goDELETE();
    void goOK();
    void goCANCEL();

    TWorkingList list;  // the working copy (`_profilesList`, `_profile`, `clicked`)
    // Opened with no active profile (a first start with profiles on disk):
    // the player must choose one or make one, and cannot cancel.
    bool mustChoose = false;
    int over = -1;   // the entry under the pointer
    int startN = 0;  // the first visible row
    svc::TImagePtr img;
    svc::TImageFontPtr ProfileFont;

protected:
    bool finished() const override;
    void handleInput() override;

private:
    void _drawRows();
    TRGB _rowColour(int index) const;
    void _leave();
    // The name question of NEW and RENAME, over the panel; "//" when cancelled.
    std::string _askForName(const std::string& initial);
    // Scrolls so that the selected entry's row is shown.
    void _showSelected();
};

// Asks for a name until the player gives one and makes it the active profile
// (the game needs one before a cup can start). `behind` is drawn under the
// question.
int createNewProfile(TEkran* behind);

TProfileManagerScreen& profileManagerScreen();
