#pragma once
// The level editor screen: the designer lays out a table with the mouse
// and a few keys over the match screen's look (background, mask, panels),
// saves and loads level files through the file dialog and tries the level
// at once on the match screen in its test mode. What the edits do to the
// level is TLevelEditor's; this screen turns input into those edits, keeps
// the pointer states (what is under it, what is being dragged) and draws.
//
// The class is split over two files: Editor.cpp (flow, input, files) and
// EditorDraw.cpp (what it loads for its looks and how it draws a frame).
//
// Ownership: one editor for the whole run (the shell's screens). It owns the level being edited
// through its TLevelEditor; the test run's hook is installed by the shell.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "levels/LevelEditor.h"
#include "screens/Ekran.h"
#include "services/Image.h"
#include "services/ImageFont.h"

class TEditor : public TEkran {
public:
    static constexpr int PANEL_X = 112, PANEL_Y = 700;
    static constexpr int HANDLE_SPACING = 50;  // the "-" and "+" handles beside the move handle
    static constexpr int LINE_MOVE = 10;       // pixels the pointer moves before a line starts
    static constexpr int LINE_HOLD_MS = 200;   // and how long the button is held
    static constexpr const char* TEST_LEVEL_FILE = "test-level.lvl";

    TEditor();
    ~TEditor() override;

    int setup() override;
    // The images and fonts of the editor's looks (EditorDraw.cpp).
    int _setupLooks();
    int cardPositionX(int x) const { return model.cardPositionX(x); }
    int cardPositionY(int y) const { return model.cardPositionY(y); }

    // Drawing (EditorDraw.cpp).
    int draw() override;
    void _drawMask();
    void _drawHandles();
    void _drawPreview();
    void _drawDeck();
    void _drawInfo();
    void _drawPanels();

    // The line being drawn out, while the left button is held.
    void _holded_first();
    void _holded_still();
    void _holded_released();

    int update() override;
    void _updateDeck();
    void _updateRezerwa();
    void _updateEditGui();
    void _updateCardPut();
    void _updateEdited();
    void _updateOver();
    // 1 while the pointer is over a handle, the GUI, the deck or a reserve,
    // or drags one of them: then a press places nothing.
    int GuiOver() const;

    int prepare();
    // Runs the editor until "exit" has faded it out or Escape; returns wynik.
    std::string mainLoop();
    // Opens the editor with a level file already loaded.
    std::string mainLoop(const std::string& file);

    // Saves the level to the test file in the data folder, plays it on the
    // match screen in test mode and comes back to the editor.
    void testLevel();
    void newLevel();
    void saveLevel();
    void loadLvl();
    // Loads a file in place of the level; false when there is none.
    bool loadLevelFile(const std::string& path);
    // Writes the level; on failure a message with the reason, and the
    // edits stay unsaved.
    bool writeLevel(const std::string& path);
    // True when nothing unsaved would be lost, or the designer agreed to
    // drop it.
    bool mayDropEdits();
    void undo();
    void redo();

    // Where the level files live: the player's own levels (created when
    // needed) and the game's.
    std::string userLevelsFolder() const;
    std::string gameLevelsFolder() const;

    TLevelEditor model;
    svc::TImagePtr panel, deckPanel, mask;
    svc::TImagePtr panelDolny, panelGorny, panelCzasu;
    std::array<svc::TImagePtr, 3> guiImg;  // move, "-", "+"
    svc::TImageFontPtr infoFont;
    TCardPtr over, overCard;
    int deckOver = 0, deckHolded = 0;
    int ax = 0, ay = 0;
    TCardPtr rezerwaOver, rezerwaHolded;
    std::string fileUrl;
    std::string state;
    int pointHolded = 0, pointOver = 0, plusOver = 0, minusOver = 0;
    int wheelNotches = 0;    // wheel notches of this frame
    std::string dataFolder;  // the per-user data folder (test level, own levels)
    std::vector<std::string> texts;
    // The header's lines along the top: the card counts, the pointer's
    // place with the grid switch, the level's file.
    std::vector<std::string> headerLines() const;
    // Plays a level file on the match screen in test mode; the shell
    // installs the game's own.
    std::function<void(const std::string& path)> playTest;

protected:
    bool finished() const override { return _exit != 0 || fadedOut(); }
    void handleInput() override;

private:
    void _controlKeys();
    void _takeWheel();
    std::string _text(int line) const;
    int _wheelSeen = 0;
    int _lineArmed = 0;  // the left button went down on the edited card this hold
};
