#include "shell/Game.h"

#include <chrono>
#include <cstdlib>

#include "datafiles/FatalError.h"
#include "datafiles/Teksty.h"
#include "datafiles/TxtFile.h"
#include "gui/GuiContext.h"
#include "player/Managers.h"
#include "player/Paths.h"
#include "screens/LogoIntro.h"
#include "screens/SystemTick.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/Log.h"
#include "services/Platform.h"
#include "services/Random.h"
#include "services/ScriptPlayer.h"
#include "shell/Control.h"
#include "shell/RunRecording.h"
#include "shell/Screens.h"
#include "tournament/Team.h"

std::string where;
std::string gameType = "QUEST";
std::string folderName = "Brodlin";
std::string myDocsFolder;
svc::TImagePtr pointImage;
int guiReloadKeys = 0;
TRunSettings runSettings;

namespace {

// The game's millisecond counter starts near 0 at every launch, so seeding
// with it would deal the same game every time; the wall clock differs.
unsigned clockSeed() {
    using namespace std::chrono;
    return unsigned(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

void _startRecording() {
    TReplayHeader header;
    header.seed = *runSettings.seed;
    header.intro = runSettings.intro && !runSettings.levelFile;
    header.fixedStep = svc::clockMode() == svc::ClockMode::FixedStep;
    header.level = runSettings.levelFile;
    svc::debugLog("replay : " + startRunRecording(myDocsFolder, header));
}

std::string envOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback;
}
}  // namespace

std::string dataFolderLocation() {
    if (runSettings.dataDir) return *runSettings.dataDir;
    std::string explicitDir = envOr("BRODLIN_DATA_DIR", "");
    if (!explicitDir.empty()) return explicitDir;
    std::string base = envOr("XDG_DATA_HOME", "");
    if (base.empty()) {
        std::string home = envOr("HOME", "");
        if (!home.empty()) base = home + "/.local/share";
    }
    // Without any home the folder lands at the root, as on a machine
    // without a shared data folder.
    return base + "/" + folderName;
}

void prepareDataFolder() {
    myDocsFolder = dataFolderLocation();
    while (myDocsFolder.size() > 1 && myDocsFolder.back() == '/') myDocsFolder.pop_back();
    // The folder stays private to the player's account: nothing is loosened.
    if (svc::fileType(myDocsFolder) == svc::FILE_NONE) svc::createDir(myDocsFolder, true);
    for (const char* sub : {"/Data", "/Profiles"}) {
        if (svc::fileType(myDocsFolder + sub) == svc::FILE_NONE) svc::createDir(myDocsFolder + sub, true);
    }
    for (char& c : myDocsFolder)
        if (c == '\\') c = '/';
    Paths::getPaths(myDocsFolder);
}

int setupGame() {
    prepareDataFolder();
    options().loadOptions();
    // The command line chooses for this run only; the settings file keeps
    // the player's own choice.
    if (runSettings.fullScreen) options().runFullScreen = *runSettings.fullScreen ? 1 : 0;
    if (!options().openScreen()) {
        svc::messageBox("No graphics mode could be opened.", true);
        svc::endProgram(1);
    }
    if (runSettings.windowWidth && runSettings.windowHeight && !options().wantsFullScreen())
        svc::resizeWindow(*runSettings.windowWidth, *runSettings.windowHeight);
    svc::setWindowIcon("gfx/icon.png");
    // The seed is kept, so that the replay of this run and a level dealt
    // by dealLevelFile use the very seed the run had.
    if (!runSettings.seed) runSettings.seed = clockSeed();
    svc::seedRnd(*runSettings.seed);
    _startRecording();
    installGuiHooks();
    installScreenSwitchKeys();

    pauseText = txtLine(loadTxtFile("txt/gameTexts.txt"), 1);
    Teksty::setup();
    pointImage = svc::loadImage("gfx/point.png", svc::IMAGE_DEFAULT_FLAGS);
    bigFont = svc::loadImageFont("gfx/fonts/bluehigh.ttf", 72, svc::FONT_SMOOTH);

    // A level played on its own goes straight to the table. A script's
    // frame 1 comes after the intro, which takes none of its frames.
    if (runSettings.intro && !runSettings.levelFile && !runSettings.editorFile) {
        svc::holdScript();
        runLogoIntro();
        svc::startScriptFromHere();
    }
    TLoadingScreen& loading = screens().loading;
    loading.load();
    // A close of the window (or SIGTERM, which arrives as one) while loading
    // ends the game between parts; nothing has been changed yet to save.
    for (auto part : {&TLoadingScreen::PART1, &TLoadingScreen::PART2, &TLoadingScreen::PART3,
                      &TLoadingScreen::PART4, &TLoadingScreen::PART5}) {
        (loading.*part)();
        if (svc::appTerminate()) svc::endProgram(0);
    }
    svc::debugLog("myDocsFolder : " + myDocsFolder);
    // The end of loading, seen at once by whoever reads the log (bench_startup).
    svc::flushDebugLog();
    return 0;
}

void installGuiHooks() {
    guiHooks().clickSound = [] { globalSnd().click(); };
    guiHooks().overSound = [] { globalSnd().over(); };
    guiHooks().reloadKeysEnabled = [] { return guiReloadKeys == 1; };
}

void installScreenSwitchKeys() {
    // As the options screen's switch, and saved at once: there is no screen
    // to close that would save it later.
    svc::setScreenSwitchHandler([] {
        options().switchScreen();
        options().saveOptions();
        svc::debugLog("fullScreen : " + std::to_string(options().fullScreen));
    });
}

int startGame() {
    if (runSettings.levelFile) return playLevelFile(*runSettings.levelFile);
    if (runSettings.editorFile) {
        screens().editor.mainLoop(*runSettings.editorFile);
        return 0;
    }
    // The main menu names damaged files and asks for a first profile itself.
    Control::start();
    Control::mainLoop();
    return 0;
}

TLevelPtr dealLevelFile(const std::string& path, const TTeamPtr& opponent) {
    if (runSettings.seed) svc::seedRnd(*runSettings.seed);
    TLevelPtr level = loadLevel(path);
    // The level asked for cannot be played: say so and end with a failure
    // rather than deal an empty table that counts as won.
    if (!level->loadError.empty()) fatalError(level->loadError);
    level->prepareAtStart(opponent ? opponent->procent : 0);
    return level;
}

int playLevelFile(const std::string& path) {
    auto match = std::make_shared<TMecz>();
    match->sideA = findTeamById(1);
    match->sideB = findTeamById(2);
    TMainGame& game = screens().mainGame;
    game.setLevel(dealLevelFile(path, match->sideB), match);
    // The level opens its test match, so the match clock starts at 00:00.
    profileManager().activeProfile().levelId = 1;
    game.mainLoop(1);
    svc::flushKeys();
    svc::flushMouse();
    return 0;
}

int playEditorTest(const std::string& path) {
    TProfile& player = profileManager().activeProfile();
    int levelId = player.levelId;
    playLevelFile(path);
    player.levelId = levelId;
    return 0;
}

int shutdownGame() {
    profileManager().save();
    options().saveOptions();
    finishRunRecording();
    return 0;
}
