#pragma once
// The game's own file dialog for level files, drawn with the GUI toolkit
// over the screen that asked, so it works full screen and headless: a
// title, the current folder, a scrolled list of its folders and ".lvl"
// files, a name field, OK and Cancel, and shortcuts to the folder above,
// the player's levels and the game's levels. Saving asks before a file is
// replaced; opening refuses a name that is not there.
//
// The name field follows the name entry's rules (its length and the
// characters it refuses) but takes "." and "-", which file names use; "/"
// and "\" stay refused, so a typed name never leaves the folder shown.
//
// Ownership: one dialog for the whole run (fileDialog()); it only points at
// the screen behind it while it is shown.
#include <string>
#include <vector>

#include "screens/Ekran.h"
#include "services/Image.h"
#include "services/ImageFont.h"

class TFileDialog : public TEkran {
public:
    enum { MODE_OPEN = 0, MODE_SAVE = 1 };
    static constexpr int ROWS = 10, ROW_H = 26;
    static constexpr int LIST_X = 252, LIST_Y = 222, LIST_W = 520;
    static constexpr int NAME_X = 352, NAME_Y = 548;
    static constexpr int MAX_CHARS = 15;
    static constexpr int CARET_BLINK_MS = 500;

    struct TEntry {
        std::string name;
        bool folder = false;
    };

    TFileDialog();
    ~TFileDialog() override;

    int setup() override;
    // Runs over `behind` starting in `folder`; the chosen path, or "" when
    // the player cancelled.
    std::string mainLoop(TEkran* behind, const std::string& title, int mode, const std::string& folder);
    int prepare(TEkran* behind, const std::string& title, int mode, const std::string& folder);
    int update() override;
    int draw() override;

    // Lists a folder; false (and the folder shown stays) when it cannot be read.
    bool openFolder(const std::string& path);
    void goUp();
    void goOk();
    void goCancel();
    // Selects a row; a file's name goes into the name field.
    void select(int index);
    void scroll(int rows);
    void _takeChar(int code);
    bool isForbidden(int code) const;
    // The path the name field names in the folder shown ("" for no name).
    std::string chosenPath() const;

    std::string folder;           // the folder shown, "/" separated, no trailing "/"
    std::vector<TEntry> entries;  // folders first, then level files, each sorted
    int selected = -1;
    int startN = 0;     // the first row shown
    std::string entry;  // the name typed
    int mode = MODE_OPEN;
    std::string result;
    int done = 0;
    std::string userFolder;  // the player's own levels
    std::string gameFolder;  // the game's levels
    svc::TImagePtr icons;
    svc::TImageFontPtr font;
    std::vector<std::string> texts;  // the editor's text table

protected:
    bool finished() const override { return done != 0; }
    void handleInput() override;

private:
    void _controlGUI();
    void _controlList();
    void _controlKeyboard();
    void _drawRows();
    void _drawName();
    void _leave(const std::string& chosen);
    void _keepSelectionShown();
    std::string _text(int line) const;
    int caretTime = 0;
    int caretOn = 0;
};

TFileDialog& fileDialog();
