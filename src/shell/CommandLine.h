#pragma once
// The game's command-line options.
#include <optional>
#include <string>
#include <vector>

struct TWindowSize {
    int width = 0, height = 0;
    bool operator==(const TWindowSize&) const = default;
};

struct TCommandLine {
    std::optional<std::string> contentDir;
    std::optional<std::string> dataDir;
    std::optional<unsigned> seed;
    std::optional<bool> fullScreen;
    std::optional<TWindowSize> windowSize;  // --size WxH: the window's size in pixels
    bool headless = false;
    bool fixedStep = false;
    bool noIntro = false;  // start without the logo intro
    bool noIdle = false;   // draw every frame even when nothing changes
    std::optional<std::string> scriptPath;
    std::optional<std::string> levelFile;   // play this level in test mode, then exit
    std::optional<std::string> editorFile;  // --editor: open the level editor ("" for no file), then exit
    std::optional<std::string> replayPath;  // a recorded run to play again
    bool autoplay = false;                  // the game plays itself
    std::optional<std::string> debugLog;    // where the debug log goes ("-": standard output)
    int frames = 0;                         // close request after this many frames; 0 = never
    bool help = false;
    bool version = false;

    // Parses argv[1..]; on a bad option returns nullopt with a one-line error.
    static std::optional<TCommandLine> parse(const std::vector<std::string>& args, std::string& error);
    // The --help text, made from options().
    static std::string usage();

    // One option as --help and the manual page list it.
    struct TOptionHelp {
        std::string name;   // "--content"
        std::string value;  // "DIR", "" for a switch
        std::string help;   // may run over several lines
    };
    // Every option parse() accepts, in the order --help lists them ("-h"
    // is the short form of "--help" and is not listed apart).
    static const std::vector<TOptionHelp>& options();
};
