#pragma once
// The program's spine: process-wide state, the three phases that main runs
// (setupGame, startGame, shutdownGame), the per-frame system tick, the
// suspend screen, the virtual screen and the data folder.
#include <optional>
#include <string>

#include "levels/Level.h"
#include "services/Image.h"
#include "services/ImageFont.h"
#include "tournament/Team.h"

extern std::string where;     // the current navigation command
extern std::string gameType;  // the kind of game in progress, "QUEST"
extern std::string folderName;
extern std::string myDocsFolder;  // the game's data folder, "/" separated, no trailing "/"
extern svc::TImagePtr pointImage;
extern int guiReloadKeys;

// How this run was started (from the command line).
struct TRunSettings {
    std::optional<std::string> dataDir;            // overrides the per-user data folder
    std::optional<unsigned> seed;                  // seeds the random generator instead of the clock
    std::optional<bool> fullScreen;                // --window / --fullscreen
    std::optional<int> windowWidth, windowHeight;  // --size: the window's size when not full screen
    std::optional<std::string> levelFile;          // --level: the one level to play instead of the menus
    std::optional<std::string> editorFile;  // --editor: the level editor instead of the menus ("" no file)
    bool intro = true;                      // the logo intro before loading (--no-intro)
};
extern TRunSettings runSettings;

int setupGame();
int startGame();
// Plays one level file on the match screen in test mode, as the level
// editor's test does: a test match of the teams 1 and 2.
int playLevelFile(const std::string& path);
// The level editor's test run: playLevelFile, after which the active
// profile's level number is put back, so a test run from the menu leaves
// the player's cup at its level.
int playEditorTest(const std::string& path);
// The level file dealt the way a match deals it (faces shuffled, wild cards,
// bonuses, the deck and the opponent's goal card). With --seed the deal
// depends on the seed alone, whatever the loading drew before.
TLevelPtr dealLevelFile(const std::string& path, const TTeamPtr& opponent);
int shutdownGame();

// Connects the GUI toolkit to the sound manager and the reload switch.
void installGuiHooks();
// F11 and Alt + Enter switch full screen and window at any moment; the
// choice is written to the settings file at once.
void installScreenSwitchKeys();

// The data folder: --data-dir, else $BRODLIN_DATA_DIR, else
// $XDG_DATA_HOME/<folderName>, else ~/.local/share/<folderName>.
std::string dataFolderLocation();
void prepareDataFolder();
