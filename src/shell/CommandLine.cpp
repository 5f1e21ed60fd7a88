#include "shell/CommandLine.h"

#include <charconv>

namespace {
template <typename Number>
bool parseNumber(const std::string& text, Number& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
// "WxH" with both sides from 64 to 16384 pixels.
std::optional<TWindowSize> parseSize(const std::string& text) {
    std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    TWindowSize size;
    if (!parseNumber(text.substr(0, x), size.width) || !parseNumber(text.substr(x + 1), size.height))
        return std::nullopt;
    auto fits = [](int side) { return side >= 64 && side <= 16384; };
    if (!fits(size.width) || !fits(size.height)) return std::nullopt;
    return size;
}
}  // namespace

std::optional<TCommandLine> TCommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    TCommandLine line;
    for (std::size_t i = 0; i < args.size(); i++) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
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
        } else if (arg == "--no-intro") {
            line.noIntro = true;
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
            if (!value(v)) return std::nullopt;
            line.contentDir = v;
        } else if (arg == "--data-dir") {
            if (!value(v)) return std::nullopt;
            line.dataDir = v;
        } else if (arg == "--script") {
            if (!value(v)) return std::nullopt;
            line.scriptPath = v;
        } else if (arg == "--debug-log") {
            if (!value(v)) return std::nullopt;
            line.debugLog = v;
        } else if (arg == "--level") {
            if (!value(v)) return std::nullopt;
            line.levelFile = v;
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
            if (!parseNumber(v, line.frames) || line.frames < 1) {
                error = "--frames needs a positive whole number, not \"" + v + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
    }
    return line;
}

std::string TCommandLine::usage() {
    return "usage: brodlin [options]\n"
           "  --content DIR     the content tree (gfx/, sfx/, data/, txt/)\n"
           "  --data-dir DIR    where profiles and settings are kept\n"
           "  --seed N          seed the random numbers with N instead of the clock\n"
           "  --window          play in a window\n"
           "  --fullscreen      play full screen\n"
           "  --size WxH        the window's size in pixels, e.g. 1280x720 (the picture keeps its shape)\n"
           "  --headless        no visible window and no sound output\n"
           "  --fixed-step      every frame lasts exactly 1/60 s of game time\n"
           "  --no-intro        start without the logo intro\n"
           "  --script FILE     play timed input from FILE (see docs/scripts.md)\n"
           "  --frames N        close after N frames\n"
           "  --level FILE      play the level FILE as a test match, then exit\n"
           "  --debug-log FILE  write the debug log to FILE (- for standard output);\n"
           "                    BRODLIN_DEBUG_LOG does the same\n"
           "  --help            this text\n"
           "  --version         the game's version\n";
}
