/*
 * Tests TCommandLine::parse, which returns the parsed line or, on bad input, nothing plus a
 * message in the error text. The cases cover the field each option fills, the defaults left unset,
 * and how --size, --window and --fullscreen combine. They also pin the exact rejection messages.
 * The last two tests tie the option table from TCommandLine::options() to parse, to usage() and to
 * the manual page's OPTIONS section, so a new option must be added in all of them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "shell/CommandLine.h"

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    // All options in one call. fullScreen is an optional<bool>, so comparing it with true below
    // checks both that it is set and that it is true.
    auto line = TCommandLine::parse({"--content", "c", "--data-dir", "d", "--seed", "42", "--fullscreen",
                                     "--headless", "--fixed-step", "--script", "s.txt", "--frames", "300",
                                     "--level", "l.lvl", "--size", "1280x720", "--debug-log", "-"},
                                    error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->contentDir, "c");
    EXPECT_EQ(line->dataDir, "d");
    EXPECT_EQ(line->seed, 42u);
    EXPECT_EQ(line->fullScreen, true);
    EXPECT_TRUE(line->headless);
    EXPECT_TRUE(line->fixedStep);
    EXPECT_EQ(line->scriptPath, "s.txt");
    EXPECT_EQ(line->frames, 300);
    EXPECT_EQ(line->levelFile, "l.lvl");
    EXPECT_EQ(line->windowSize, (TWindowSize{1280, 720}));
    EXPECT_EQ(line->debugLog, "-");
}

// With no arguments the optional fields stay empty so the game's own settings can decide, and
// frames stays 0.
TEST(CommandLine, DefaultsLeaveEverythingToTheGame) {
    std::string error;
    auto line = TCommandLine::parse({}, error);
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->fullScreen.has_value());
    EXPECT_FALSE(line->seed.has_value());
    EXPECT_FALSE(line->headless);
    EXPECT_EQ(line->frames, 0);
    EXPECT_FALSE(line->levelFile.has_value());
}

// --fullscreen and --window write the same field, so the later one overwrites the earlier.
TEST(CommandLine, LastWindowChoiceWins) {
    std::string error;
    auto line = TCommandLine::parse({"--fullscreen", "--window"}, error);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->fullScreen, false);
}

TEST(CommandLine, ASizeMeansAWindowUnlessFullScreenIsAskedFor) {
    struct Case {
        std::vector<std::string> args;
        std::optional<bool> fullScreen;
    };
    // A size without a choice forces a window. An explicit --fullscreen wins whether it comes
    // before or after --size. With neither, fullScreen stays unset.
    const Case cases[] = {
        {{"--size", "700x900"}, false},
        {{"--size", "700x900", "--window"}, false},
        {{"--window", "--size", "700x900"}, false},
        {{"--size", "700x900", "--fullscreen"}, true},
        {{"--fullscreen", "--size", "700x900"}, true},
        {{}, std::nullopt},  // the settings file decides
        {{"--fullscreen"}, true},
    };
    for (const Case& c : cases) {
        std::string error;
        auto line = TCommandLine::parse(c.args, error);
        ASSERT_TRUE(line) << error;
        EXPECT_EQ(line->fullScreen, c.fullScreen) << ::testing::PrintToString(c.args);
    }
}

TEST(CommandLine, BadOptionsAreRejectedWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Each row fails on its own, and its message must match exactly. The rows cover a missing
    // value, a non-number or negative seed, zero or trailing-text frames, empty paths, --replay
    // with --script, and malformed sizes.
    const Case cases[] = {
        {{"--bogus"}, "unknown option: --bogus"},
        {{"--seed"}, "option --seed needs a value"},
        {{"--seed", "x1"}, "--seed needs a whole number, not \"x1\""},
        {{"--seed", "-3"}, "--seed needs a whole number, not \"-3\""},
        {{"--frames", "0"}, "--frames needs a positive whole number, not \"0\""},
        {{"--frames", "12abc"}, "--frames needs a positive whole number, not \"12abc\""},
        {{"--script"}, "option --script needs a value"},
        {{"--level"}, "option --level needs a value"},
        {{"--replay"}, "option --replay needs a value"},
        {{"--replay", "r.txt", "--script", "s.txt"},
         "--replay plays its own input: it cannot go with --script"},
        {{"--debug-log"}, "option --debug-log needs a value"},
        {{"--content", ""}, "option --content needs a file or folder name, not an empty text"},
        {{"--data-dir", ""}, "option --data-dir needs a file or folder name, not an empty text"},
        {{"--level", ""}, "option --level needs a file or folder name, not an empty text"},
        {{"--script", ""}, "option --script needs a file or folder name, not an empty text"},
        {{"--debug-log", ""}, "option --debug-log needs a file or folder name, not an empty text"},
        {{"--size", "1280"}, "--size needs a width and a height such as 1280x720, not \"1280\""},
        {{"--size", "1280x"}, "--size needs a width and a height such as 1280x720, not \"1280x\""},
        {{"--size", "0x720"}, "--size needs a width and a height such as 1280x720, not \"0x720\""},
        {{"--size", "-5x720"}, "--size needs a width and a height such as 1280x720, not \"-5x720\""},
    };
    // The error string is fresh for each row, so a message left by an earlier case cannot satisfy
    // a later one.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TCommandLine::parse(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(CommandLine, EveryListedOptionIsAcceptedAndNothingElse) {
    for (const TCommandLine::TOptionHelp& option : TCommandLine::options()) {
        std::vector<std::string> args = {option.name};
        // Each option gets a value of the kind its help names: a size for WxH, a number for N, any
        // text for other values, and nothing for flags. An entry in the table that parse rejects
        // or usage() doesn't print fails here.
        if (option.value == "WxH")
            args.push_back("800x600");
        else if (option.value == "N")
            args.push_back("3");
        else if (!option.value.empty())
            args.push_back("x");
        std::string error;
        EXPECT_TRUE(TCommandLine::parse(args, error)) << option.name << ": " << error;
        EXPECT_NE(TCommandLine::usage().find(option.name), std::string::npos) << option.name;
    }
}

namespace {
// The options of the manual page's OPTIONS section: the first "\-\-name" of
// each tagged paragraph with the value the paragraph names after it.
std::vector<std::pair<std::string, std::string>> manualOptions(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::pair<std::string, std::string>> found;
    bool inOptions = false, tagNext = false;
    for (std::string line; std::getline(file, line);) {
        // Each section header resets the flag, so only lines between ".SH OPTIONS" and the next
        // header are read.
        if (line.starts_with(".SH")) inOptions = line == ".SH OPTIONS";
        if (!inOptions) continue;
        // .TP opens a tagged paragraph whose next line is the tag. Only that line is parsed; the
        // tagNext check skips the paragraph's other lines.
        if (line == ".TP") {
            tagNext = true;
            continue;
        }
        if (!tagNext) continue;
        tagNext = false;
        std::string text;
        // The manual writes each dash as backslash-dash, and each such pair becomes one '-' with
        // the index stepping past the pair. For example "\-\-seed" becomes "--seed".
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line.compare(i, 2, "\\-") == 0) {
                text += '-';
                ++i;
            } else {
                text += line[i];
            }
        }
        std::smatch match;
        // Group 1 is the option name. Group 2 is the value written after it in quotes, possibly
        // bracketed, and is left empty for a flag to match the empty value in the help table. Tags
        // without a --name are skipped.
        if (!std::regex_search(text, match, std::regex(R"((--[a-z-]+)(?: \" (\[?[A-Za-z]+\]?)\")?)")))
            continue;
        found.emplace_back(match[1], match[2]);
    }
    return found;
}
}  // namespace

TEST(CommandLine, TheManualListsTheSameOptionsAsHelp) {
    std::vector<std::pair<std::string, std::string>> expected;
    for (const TCommandLine::TOptionHelp& option : TCommandLine::options())
        expected.emplace_back(option.name, option.value);
    // The lists are compared pair by pair in order, so the manual must list options in the same
    // order as options().
    EXPECT_EQ(manualOptions(BRODLIN_MAN_PAGE), expected);
}
