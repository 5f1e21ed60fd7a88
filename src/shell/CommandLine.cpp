/*
 * Turns the program's arguments into a TCommandLine and builds the --help text. parse walks the
 * arguments once, left to right, so a later switch overrides an earlier one. Options that take a
 * value consume the next argument whatever it looks like. Checks that need the whole line, such as
 * --replay against --script, run after the walk. usage lays out the table that options() returns
 * in two columns.
 */
#include "shell/CommandLine.h"

#include <algorithm>
#include <charconv>

namespace {
// True only when the whole text is a number of type Number: "12" parses, while "12abc", " 12", ""
// and a value beyond Number's range (result_out_of_range) fail. For an unsigned Number, a leading
// minus fails too.
template <typename Number>
bool parseNumber(const std::string& text, Number& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
// "WxH" with both sides from 64 to 16384 pixels.
std::optional<TWindowSize> parseSize(const std::string& text) {
    // The first x or X splits the text: "1280x720" gives 1280 and 720. "1280x720x2" fails because
    // "720x2" is not wholly a number, and "x720" fails on its empty width.
    std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    TWindowSize size;
    if (!parseNumber(text.substr(0, x), size.width) || !parseNumber(text.substr(x + 1), size.height))
        return std::nullopt;
    // A negative side such as "-5x720" parses as a number and is refused here.
    auto fits = [](int side) { return side >= 64 && side <= 16384; };
    if (!fits(size.width) || !fits(size.height)) return std::nullopt;
    return size;
}
}  // namespace

std::optional<TCommandLine> TCommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    TCommandLine line;
    for (std::size_t i = 0; i < args.size(); i++) {
        const std::string& arg = args[i];
        // Takes the next argument as this option's value by advancing i, so the loop skips it:
        // "--content --help" takes "--help" as the folder. When no argument follows, it sets the
        // error instead.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // A file or folder name: an empty one would stand for the current
        // folder in some calls and fail in others, so it is refused here.
        auto pathValue = [&](std::string& out) {
            if (!value(out)) return false;
            if (!out.empty()) return true;
            error = "option " + arg + " needs a file or folder name, not an empty text";
            return false;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--fixed-step") {
            line.fixedStep = true;
        } else if (arg == "--no-idle") {
            line.noIdle = true;
        } else if (arg == "--no-intro") {
            line.noIntro = true;
        } else if (arg == "--autoplay") {
            line.autoplay = true;
        } else if (arg == "--window") {
            line.fullScreen = false;
        } else if (arg == "--fullscreen") {
            line.fullScreen = true;
        } else if (arg == "--size") {
            if (!value(v)) return std::nullopt;
            line.windowSize = parseSize(v);
            if (!line.windowSize) {
                error = "--size needs a width and a height such as 1280x720, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (arg == "--content") {
            if (!pathValue(v)) return std::nullopt;
            line.contentDir = v;
        } else if (arg == "--data-dir") {
            if (!pathValue(v)) return std::nullopt;
            line.dataDir = v;
        } else if (arg == "--script") {
            if (!pathValue(v)) return std::nullopt;
            line.scriptPath = v;
        } else if (arg == "--replay") {
            if (!value(v)) return std::nullopt;
            line.replayPath = v;
        } else if (arg == "--debug-log") {
            if (!pathValue(v)) return std::nullopt;
            line.debugLog = v;
        } else if (arg == "--level") {
            if (!pathValue(v)) return std::nullopt;
            line.levelFile = v;
        } else if (arg == "--editor") {
            // The file is optional: a following word that is not an option.
            bool fileFollows = i + 1 < args.size() && !args[i + 1].starts_with("-");
            // With no file following, editorFile becomes "" rather than staying unset, which tells
            // a bare --editor apart from no --editor at all.
            line.editorFile = fileFollows ? args[++i] : std::string();
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            unsigned seed = 0;
            if (!parseNumber(v, seed)) {
                error = "--seed needs a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            line.seed = seed;
        } else if (arg == "--frames") {
            if (!value(v)) return std::nullopt;
            // Zero is refused because 0 stands for no limit; a failed check returns before line is
            // used.
            if (!parseNumber(v, line.frames) || line.frames < 1) {
                error = "--frames needs a positive whole number, not \"" + v + "\"";
                return std::nullopt;
            }
        } else {
            // Bare words land here too: every accepted argument is either an option or an option's
            // value.
            error = "unknown option: " + arg;
            return std::nullopt;
        }
    }
    // A window's size asks for a window, unless full screen is asked for too.
    if (line.windowSize && !line.fullScreen) line.fullScreen = false;
    if (line.replayPath && line.scriptPath) {
        error = "--replay plays its own input: it cannot go with --script";
        return std::nullopt;
    }
    return line;
}

// Built once on the first call and kept for the rest of the run, so the returned reference stays
// valid.
const std::vector<TCommandLine::TOptionHelp>& TCommandLine::options() {
    static const std::vector<TOptionHelp> list = {
        {"--content", "DIR", "the content tree (gfx/, sfx/, data/, txt/)"},
        {"--data-dir", "DIR", "where profiles and settings are kept"},
        {"--seed", "N", "seed the random numbers with N instead of the clock"},
        {"--window", "", "play in a window"},
        {"--fullscreen", "", "play full screen"},
        {"--size", "WxH",
         "play in a window of that size in pixels, e.g. 1280x720 (the\npicture keeps its shape)"},
        {"--headless", "", "no visible window and no sound output"},
        {"--fixed-step", "", "every frame lasts exactly 1/60 s of game time"},
        {"--no-intro", "", "start without the logo intro"},
        {"--no-idle", "", "draw every frame, even when nothing on screen changes"},
        {"--script", "FILE", "play timed input from FILE (see docs/scripts.md)"},
        {"--replay", "FILE",
         "play a recorded run again, frame for frame (the data folder's\nReplays/ keeps the last five)"},
        {"--autoplay", "",
         "the game plays itself through the cup; headless, it exits\nwhen the cup has ended"},
        {"--frames", "N", "close after N frames"},
        {"--level", "FILE", "play the level FILE as a test match, then exit"},
        {"--editor", "[FILE]", "open the level editor (with the level FILE loaded), then exit"},
        {"--debug-log", "FILE",
         "write the debug log to FILE (- for standard output);\nBRODLIN_DEBUG_LOG does the same"},
        {"--help", "", "this text"},
        {"--version", "", "the game's version"},
    };
    return list;
}

std::string TCommandLine::usage() {
    // The column where every help text starts. A left part that is already 19 characters or longer
    // gets a single space instead.
    constexpr std::size_t HELP_COLUMN = 20;
    std::string text = "usage: brodlin [options]\n";
    for (const TOptionHelp& option : options()) {
        std::string left = "  " + option.name + (option.value.empty() ? "" : " " + option.value);
        std::string help = option.help;
        // Prints one output line per help line: "a\nb" puts "a" beside the option and "b" under it
        // at the help column. Because the loop runs while start <= size, an empty help still
        // prints one line, and the last piece ends with start one past the size.
        for (std::size_t start = 0; start <= help.size();) {
            std::size_t end = help.find('\n', start);
            if (end == std::string::npos) end = help.size();
            // After the first line, left is empty, so this pads a continuation line with 20
            // spaces.
            left.resize(std::max(left.size() + 1, HELP_COLUMN), ' ');
            text += left + help.substr(start, end - start) + "\n";
            left.clear();
            start = end + 1;
        }
    }
    text +=
        "\nKeys: F11 or Alt+Enter switches full screen and window.\n"
        "Content: --content, else BRODLIN_CONTENT, else the installed share/brodlin.\n";
    return text;
}
