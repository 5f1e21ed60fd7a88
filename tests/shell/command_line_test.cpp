#include <gtest/gtest.h>

#include "shell/CommandLine.h"

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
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

TEST(CommandLine, LastWindowChoiceWins) {
    std::string error;
    auto line = TCommandLine::parse({"--fullscreen", "--window"}, error);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->fullScreen, false);
}

TEST(CommandLine, BadOptionsAreRejectedWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option: --bogus"},
        {{"--seed"}, "option --seed needs a value"},
        {{"--seed", "x1"}, "--seed needs a whole number, not \"x1\""},
        {{"--seed", "-3"}, "--seed needs a whole number, not \"-3\""},
        {{"--frames", "0"}, "--frames needs a positive whole number, not \"0\""},
        {{"--frames", "12abc"}, "--frames needs a positive whole number, not \"12abc\""},
        {{"--script"}, "option --script needs a value"},
        {{"--level"}, "option --level needs a value"},
        {{"--debug-log"}, "option --debug-log needs a value"},
        {{"--size", "1280"}, "--size needs a width and a height such as 1280x720, not \"1280\""},
        {{"--size", "1280x"}, "--size needs a width and a height such as 1280x720, not \"1280x\""},
        {{"--size", "0x720"}, "--size needs a width and a height such as 1280x720, not \"0x720\""},
        {{"--size", "-5x720"}, "--size needs a width and a height such as 1280x720, not \"-5x720\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TCommandLine::parse(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}
