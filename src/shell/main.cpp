// The game's entry point: options, the content folder, the platform, then
// set-up, the navigation loop and shutdown.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "datafiles/FatalError.h"
#include "screens/Autoplay.h"
#include "services/Clock.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/InputScript.h"
#include "services/Log.h"
#include "services/Platform.h"
#include "services/ScriptPlayer.h"
#include "shell/CommandLine.h"
#include "shell/ContentDir.h"
#include "shell/Game.h"
#include "shell/RunRecording.h"

#ifndef BRODLIN_CONTENT_DIR
// Empty when the build names no source-tree content folder; it is handed to findContentDir as it
// is.
#define BRODLIN_CONTENT_DIR ""
#endif
#ifndef BRODLIN_CONTENT_FROM_EXE
// Relative to the executable, for an installed layout.
#define BRODLIN_CONTENT_FROM_EXE "../share/brodlin"
#endif
#ifndef BRODLIN_VERSION
#define BRODLIN_VERSION "0"
#endif

namespace fs = std::filesystem;

namespace {
int usageError(const std::string& message) {
    // Exit code 2 marks a bad command line; the usage text follows the message.
    std::cerr << "brodlin: " << message << "\n" << TCommandLine::usage();
    return 2;
}

TContentLookup lookForContent(const TCommandLine& line) {
    TContentPlaces places;
    places.option = line.contentDir;
    if (const char* fromEnvironment = std::getenv("BRODLIN_CONTENT")) places.environment = fromEnvironment;
    std::error_code ec;
    // Linux's link to the running executable; if reading it fails, places.executable stays unset.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) places.executable = exe.string();
    places.besideExecutable = BRODLIN_CONTENT_FROM_EXE;
    places.sourceTree = BRODLIN_CONTENT_DIR;
    return findContentDir(places);
}

// A level path as given when it names a file from where the run was started,
// else the same path inside the content tree ("data/levels/level03.lvl").
std::optional<fs::path> findLevelFile(const std::string& given, const fs::path& content) {
    // Run while the current folder is still the launch folder, before changeDir moves it; the
    // absolute path stays valid after the move.
    if (fs::is_regular_file(given)) return fs::absolute(given);
    fs::path inContent = content / given;
    // An absolute path that does not name a file is never looked up inside the content folder.
    if (fs::path(given).is_relative() && fs::is_regular_file(inContent)) return fs::absolute(inContent);
    return std::nullopt;
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    // argv[0] is left out of the parsed arguments.
    auto line = TCommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) return usageError(error);
    if (line->help) {
        std::cout << TCommandLine::usage();
        return 0;
    }
    if (line->version) {
        std::cout << "Brodlin " << BRODLIN_VERSION << "\n";
        return 0;
    }

    const char* debugLogFromEnvironment = std::getenv("BRODLIN_DEBUG_LOG");
    // A --debug-log option wins over BRODLIN_DEBUG_LOG, and an empty environment value is ignored.
    if (line->debugLog)
        svc::openDebugLog(*line->debugLog);
    else if (debugLogFromEnvironment && *debugLogFromEnvironment)
        svc::openDebugLog(debugLogFromEnvironment);

    // Taken before changeDir, so relative paths inside scripts resolve from where the player
    // started the game.
    const std::string launchDir = fs::current_path().string();
    // One file serves as both header and script: it is parsed twice, and its seed, intro and level
    // replace whatever the command line gave.
    if (line->replayPath) {
        auto text = svc::loadBytes(*line->replayPath);
        if (!text) return usageError("cannot read the replay " + *line->replayPath);
        auto header = TReplayHeader::parse(*text, error);
        if (!header) return usageError(*line->replayPath + ": " + error);
        auto script = svc::TInputScript::parse(*text, error);
        if (!script) return usageError(*line->replayPath + ": " + error);
        svc::setInputScript(std::move(*script));
        svc::setScriptBaseDir(launchDir);
        line->seed = header->seed;
        line->noIntro = !header->intro;
        line->fixedStep = true;  // whatever the run had: the same frames every time
        if (header->level) line->levelFile = header->level;
    }
    // Runs after the replay block, so with both options setInputScript is called last, with this
    // script.
    if (line->scriptPath) {
        auto text = svc::loadBytes(*line->scriptPath);
        if (!text) return usageError("cannot read the script " + *line->scriptPath);
        auto script = svc::TInputScript::parse(*text, error);
        if (!script) return usageError(error);
        svc::setInputScript(std::move(*script));
        svc::setScriptBaseDir(launchDir);
    }
    svc::setFrameLimit(line->frames);

    runSettings.seed = line->seed;
    runSettings.intro = !line->noIntro;
    runSettings.fullScreen = line->fullScreen;
    if (line->windowSize) {
        runSettings.windowWidth = line->windowSize->width;
        runSettings.windowHeight = line->windowSize->height;
    }
    // Made absolute now because the current folder changes to the content folder below.
    if (line->dataDir) runSettings.dataDir = fs::absolute(*line->dataDir).string();

    TContentLookup lookup = lookForContent(*line);
    if (!lookup.found) {
        std::cerr << "brodlin: " << lookup.error << "\n";
        return 2;
    }
    fs::path content = *lookup.found;
    svc::debugLog("content : " + content.string());
    // Resolved once the content folder is known but before changeDir, so both lookups in
    // findLevelFile still work.
    if (line->levelFile) {
        auto level = findLevelFile(*line->levelFile, content);
        if (!level) return usageError("cannot read the level " + *line->levelFile);
        runSettings.levelFile = level->string();
    }
    if (line->editorFile) {
        // An empty editor value sets editorFile to the empty string without any lookup.
        runSettings.editorFile = "";
        if (!line->editorFile->empty()) {
            auto level = findLevelFile(*line->editorFile, content);
            if (!level) return usageError("cannot read the level " + *line->editorFile);
            runSettings.editorFile = level->string();
        }
    }
    // From here on, relative data paths such as "gfx/..." resolve inside the content folder.
    // Failures of the environment exit with 1, while usage errors exit with 2.
    if (!svc::changeDir(content.string())) {
        std::cerr << "brodlin: the content folder " << content.string() << " cannot be opened\n";
        return 1;
    }

    svc::TPlatformConfig config;
    config.headless = line->headless;
    if (!svc::initPlatform(config)) {
        std::cerr << "brodlin: the window system could not be started\n";
        return 1;
    }
    // Installed only after the platform is up.
    installMessageBoxFatalHandler();
    // Nobody sees a headless frame unless the script shoots it.
    svc::setSkipUnseenFrames(line->headless);
    svc::setIdleWhenStill(!line->noIdle);
    if (line->fixedStep) svc::setClockMode(svc::ClockMode::FixedStep);
    guiReloadKeys = 1;

    std::unique_ptr<TAutoplay> autoplay;
    if (line->autoplay) {
        // The predicate is true when where holds one of three command names.
        autoplay = std::make_unique<TAutoplay>(
            [] {
                return where == "WIN-ALL" || where == "LOSE-THE-WHOLE-GAME" || where == "FAZA-PUCHAROWA-LOSE";
            },
            line->headless);
        autoplay->install();
    }
    // Set-up, the navigation loop and shutdown run in this order; the frame input hook is cleared
    // before the platform shuts down.
    setupGame();
    startGame();
    shutdownGame();
    svc::setFrameInputHook(nullptr);
    svc::shutdownPlatform();
    return 0;
}
