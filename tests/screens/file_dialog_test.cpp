// The file dialog: its listing, entering a folder, the shortcuts, typing a
// name (with "." and "-", without "/"), refusing an empty name, the
// question before a file is replaced, and Cancel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "DialogTestSupport.h"
#include "gui/Gui.h"
#include "screens/FileDialog.h"

namespace fs = std::filesystem;

namespace {

// The dialog with a frame limit, so a test that goes wrong ends.
class TLimitedFileDialog : public TFileDialog {
public:
    // Counts the frames of one run: `run` sets it back to 0 before each `mainLoop`, and this
    // `update` adds one per frame.
    int frame = 0;
    int frameLimit = 600;
    int update() override {
        ++frame;
        return TFileDialog::update();
    }

protected:
    // The loop also ends at `frameLimit`, so a script that never closes the dialog still returns.
    // The tests then read `frame` to see whether the dialog ended by itself.
    bool finished() const override { return TFileDialog::finished() || frame >= frameLimit; }
};

class FileDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        dialog.setup();
        // Each process gets its own temporary folder. `remove_all` clears whatever an earlier run
        // left before the tree is built again.
        folder = fs::temp_directory_path() / ("brodlin-files-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "cup" / "inner");
        fs::create_directories(folder / "game");
        // Two level files that differ in case, a text file, a hidden level and one level inside
        // each subfolder. The listing test expects only the folders and the two visible levels.
        for (const char* name : {"b.lvl", "A.LVL", "notes.txt", ".hidden.lvl", "cup/c.lvl", "game/g.lvl"})
            std::ofstream(folder / name) << "Level {\n}\n";
        // `userFolder` is where the "mine" shortcut leads, and `gameFolder` is where the "game"
        // shortcut leads.
        dialog.userFolder = folder.string();
        dialog.gameFolder = (folder / "game").string();
    }
    void TearDown() override {
        fs::remove_all(folder);
        DialogTest::TearDown();
    }
    // Plays the scripted input, then runs the dialog starting in the test folder, in save mode
    // unless told otherwise. It returns the chosen path, which is empty when the dialog is
    // cancelled.
    std::string run(std::vector<std::pair<int, std::string>> lines, int mode = TFileDialog::MODE_SAVE) {
        playScript(lines);
        dialog.frame = 0;
        return dialog.mainLoop(nullptr, "Open level file", mode, folder.string());
    }
    // "click" on the middle of a row of the list.
    static std::string clickRow(int row) {
        // Gives the y of the middle of a row, LIST_Y + row·ROW_H + ROW_H/2. Row 3 is the fourth
        // entry of the list.
        return "click 400 " +
               std::to_string(TFileDialog::LIST_Y + row * TFileDialog::ROW_H + TFileDialog::ROW_H / 2);
    }
    std::string clickOnItem(const char* id) { return clickOn(*dialog.Gui->getItem(id)); }
    std::vector<std::string> names() const {
        std::vector<std::string> list;
        // Folders get a trailing "/" so the expected lists tell them apart from files.
        for (const auto& entry : dialog.entries) list.push_back(entry.name + (entry.folder ? "/" : ""));
        return list;
    }

    TLimitedFileDialog dialog;
    fs::path folder;
};

TEST_F(FileDialogTest, ListsFoldersThenLevelFilesWithoutHiddenOrOtherFiles) {
    ASSERT_TRUE(dialog.openFolder(folder.string()));
    EXPECT_EQ(names(), (std::vector<std::string>{"cup/", "game/", "A.LVL", "b.lvl"}));
    EXPECT_FALSE(dialog.openFolder((folder / "missing").string()));
    EXPECT_EQ(dialog.folder, folder.string()) << "an unreadable folder leaves the list as it was";
}

TEST_F(FileDialogTest, TwoClicksEnterAFolderAndUpGoesBack) {
    // Two clicks on row 0, which is "cup/", enter that folder; Escape at frame 20 then ends the
    // dialog.
    std::string chosen = run({{5, clickRow(0)}, {10, clickRow(0)}, {20, "key 27"}});
    EXPECT_EQ(chosen, "") << "Escape cancels";
    EXPECT_EQ(dialog.folder, (folder / "cup").string());
    EXPECT_EQ(names(), (std::vector<std::string>{"inner/", "c.lvl"}));
    // Each run starts again in the test folder, so this run enters "cup" and then goes back up
    // with "up".
    chosen = run({{5, clickRow(0)}, {10, clickRow(0)}, {15, clickOnItem("up")}, {25, "key 27"}});
    EXPECT_EQ(dialog.folder, folder.string());
    ASSERT_GE(dialog.selected, 0);
    EXPECT_EQ(dialog.entries[std::size_t(dialog.selected)].name, "cup") << "the folder left stays selected";
}

TEST_F(FileDialogTest, TheShortcutsOpenTheGamesAndThePlayersLevels) {
    run({{5, clickOnItem("game")}, {10, "key 27"}});
    EXPECT_EQ(dialog.folder, (folder / "game").string());
    run({{5, clickOnItem("game")}, {10, clickOnItem("mine")}, {15, "key 27"}});
    EXPECT_EQ(dialog.folder, folder.string());
}

TEST_F(FileDialogTest, ATypedNameGetsItsExtensionAndStaysInTheFolder) {
    struct Case {
        const char* typed;
        const char* file;
    };
    const Case cases[] = {
        {"my-level.2", "my-level.2.lvl"},  // "." and "-" are taken
        {"../up", "..up.lvl"},             // "/" is refused: the name never leaves the folder
        {"cup07.lvl", "cup07.lvl"},
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNO.lvl"},
    };
    for (const Case& c : cases) {
        // Types the name at frame 5 and presses Enter at frame 10. The result is compared with the
        // file name expected for that input.
        std::string chosen = run({{5, std::string("type ") + c.typed}, {10, "key 13"}});
        EXPECT_EQ(chosen, (folder / c.file).string()) << c.typed;
    }
}

TEST_F(FileDialogTest, AnEmptyNameIsRefused) {
    // Enter, OK and typing ".." come before Escape. If any of them had been accepted, the dialog
    // would have ended before frame 30.
    std::string chosen =
        run({{5, "key 13"}, {8, clickOnItem("ok")}, {12, "type .."}, {15, "key 13"}, {30, "key 27"}});
    EXPECT_EQ(chosen, "");
    EXPECT_GE(dialog.frame, 30) << "the dialog stayed until Escape";
}

TEST_F(FileDialogTest, PickingAFileTakesItsNameAndOpensIt) {
    // With the listing cup/, game/, A.LVL, b.lvl, row 3 is "b.lvl".
    std::string chosen = run({{5, clickRow(3)}, {10, "key 13"}}, TFileDialog::MODE_OPEN);
    EXPECT_EQ(chosen, (folder / "b.lvl").string());
    // Opening a name that is not there says so and stays.
    chosen =
        run({{5, "type nothing"}, {10, "key 13"}, {30, "key 13"}, {50, "key 27"}}, TFileDialog::MODE_OPEN);
    EXPECT_EQ(chosen, "");
    EXPECT_NE(popUp().txt.find("nothing.lvl"), std::string::npos) << popUp().txt;
}

TEST_F(FileDialogTest, SavingOverAFileAsksFirst) {
    // "no" (Escape in the question) keeps the dialog, which Escape then cancels.
    std::string chosen = run({{5, "type b"}, {10, "key 13"}, {30, "key 27"}, {50, "key 27"}});
    EXPECT_EQ(chosen, "");
    EXPECT_NE(popUp().txt.find("b.lvl"), std::string::npos) << popUp().txt;
    // "yes" (Enter) takes the file.
    chosen = run({{5, "type b"}, {10, "key 13"}, {30, "key 13"}});
    EXPECT_EQ(chosen, (folder / "b.lvl").string());
    // A new name is taken without a question.
    popUp().txt.clear();
    chosen = run({{5, "type fresh"}, {10, "key 13"}});
    EXPECT_EQ(chosen, (folder / "fresh.lvl").string());
    EXPECT_EQ(popUp().txt, "");
}

TEST_F(FileDialogTest, CancelDoesNothing) {
    std::string chosen = run({{5, "type newone"}, {10, clickOnItem("cancel")}});
    EXPECT_EQ(chosen, "");
    // After Cancel, no file is written and the listing is unchanged.
    EXPECT_FALSE(fs::exists(folder / "newone.lvl"));
    EXPECT_EQ(names(), (std::vector<std::string>{"cup/", "game/", "A.LVL", "b.lvl"}));
}

}  // namespace
