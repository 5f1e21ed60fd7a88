/*
 * Checks the text parser for input scripts: one event per line as a frame number, a verb and its
 * arguments, with comments, blank lines and CR line ends skipped. Each parse returns an optional
 * script plus an error string; tests read the events of single frames through eventsAt and compare
 * them as short text pictures built by describe. The compound verbs click and key are expected to
 * spread over two frames, and each bad line must be reported with its one-based line number. Saved
 * fuzz inputs are replayed through a shared exercise function.
 */
#include <gtest/gtest.h>

#include "fuzz/FuzzReplay.h"
#include "script_exercise.h"
#include "services/InputScript.h"

namespace {

using Kind = svc::TScriptEvent::Kind;

// A compact picture of one event, for comparing whole frames at once.
std::string describe(const svc::TScriptEvent& e) {
    // Coordinates go through std::to_string, which prints six decimals, so an expected string only
    // matches one built from the same float in the same way, as pos does.
    switch (e.kind) {
        case Kind::Move:
            return "move " + std::to_string(e.x) + " " + std::to_string(e.y);
        case Kind::WindowMove:
            return "window-move " + std::to_string(e.x) + " " + std::to_string(e.y);
        case Kind::Press:
            return "press " + std::to_string(e.value);
        case Kind::Release:
            return "release " + std::to_string(e.value);
        case Kind::Wheel:
            return "wheel " + std::to_string(e.value);
        case Kind::KeyDown:
            return "keydown " + std::to_string(e.value);
        case Kind::KeyUp:
            return "keyup " + std::to_string(e.value);
        case Kind::Type:
            return "type [" + e.text + "]";
        case Kind::Screenshot:
            return "screenshot [" + e.text + "]";
        case Kind::Close:
            return "close";
    }
    // Reached only for a kind value outside the listed cases.
    return "?";
}

// Frames with no events give an empty vector, so a comparison also checks that no stray events
// were added.
std::vector<std::string> framesOf(const svc::TInputScript& script, int frame) {
    std::vector<std::string> out;
    for (const auto& e : script.eventsAt(frame)) out.push_back(describe(e));
    return out;
}

// Matches describe's Move picture; pos(10.5f, -2) gives "move 10.500000 -2.000000".
std::string pos(float x, float y) {
    return "move " + std::to_string(x) + " " + std::to_string(y);
}

TEST(InputScript, GoodLinesGiveTheirEvents) {
    struct TCase {
        const char* line;
        int frame;
        std::vector<std::string> events;
    };
    // The type cases keep the text after the single separating blank exactly, inner and trailing
    // blanks included, while screenshot drops trailing blanks from its path; blanks and tabs
    // between tokens and a final CR are skipped.
    const TCase cases[] = {
        {"1 move 100 200", 1, {pos(100, 200)}},
        {"3 move 10.5 -2", 3, {pos(10.5f, -2)}},
        {"2 press 1", 2, {"press 1"}},
        {"2 release 3", 2, {"release 3"}},
        {"4 wheel -2", 4, {"wheel -2"}},
        {"5 keydown 27", 5, {"keydown 27"}},
        {"5 keyup 255", 5, {"keyup 255"}},
        {"6 type Hello world", 6, {"type [Hello world]"}},
        {"6 type  two  blanks ", 6, {"type [ two  blanks ]"}},
        {"7 screenshot out/shot 1.png", 7, {"screenshot [out/shot 1.png]"}},
        {"7 screenshot shot.png  ", 7, {"screenshot [shot.png]"}},
        {"8 close", 8, {"close"}},
        {"  \t9   move   1\t2  ", 9, {pos(1, 2)}},
        {"10 close\r", 10, {"close"}},
    };
    // Each line is parsed alone, so the script's last frame must be the line's own frame.
    for (const auto& c : cases) {
        std::string error;
        auto script = svc::TInputScript::parse(c.line, error);
        ASSERT_TRUE(script) << c.line << ": " << error;
        EXPECT_EQ(framesOf(*script, c.frame), c.events) << c.line;
        EXPECT_EQ(script->lastFrame(), c.frame) << c.line;
    }
}

TEST(InputScript, ClickAndKeyAreSplitOverTwoFrames) {
    std::string error;
    // click at 5 gives move and press at 5 and release at 6; key at 9 gives keydown at 9 and keyup
    // at 10, so the last frame is 10 though no line names it.
    auto script = svc::TInputScript::parse("5 click 30 40\n9 key 13\n", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(framesOf(*script, 5), (std::vector<std::string>{pos(30, 40), "press 1"}));
    EXPECT_EQ(framesOf(*script, 6), (std::vector<std::string>{"release 1"}));
    EXPECT_EQ(framesOf(*script, 9), (std::vector<std::string>{"keydown 13"}));
    EXPECT_EQ(framesOf(*script, 10), (std::vector<std::string>{"keyup 13"}));
    EXPECT_EQ(script->lastFrame(), 10);
}

TEST(InputScript, WindowClicksKeepWindowPixels) {
    std::string error;
    // window-click gives a WindowMove in place of a Move and keeps its values as written, even
    // past the 1024 by 768 screen.
    auto script = svc::TInputScript::parse("5 window-click 1603 647\n7 window-move 3 4\n", error);
    ASSERT_TRUE(script) << error;
    const std::string at = "window-move " + std::to_string(1603.0f) + " " + std::to_string(647.0f);
    EXPECT_EQ(framesOf(*script, 5), (std::vector<std::string>{at, "press 1"}));
    EXPECT_EQ(framesOf(*script, 6), (std::vector<std::string>{"release 1"}));
    EXPECT_EQ(framesOf(*script, 7).size(), 1u);
}

TEST(InputScript, EventsOfOneFrameKeepTheirWrittenOrder) {
    // Lines come out of frame order: the later "2 wheel 1" still joins frame 2 after the click's
    // events, and the click's release at frame 3 comes before the lines written for frame 3.
    const char* text =
        "# a comment\r\n"
        "\r\n"
        "   # an indented comment\n"
        "2 click 1 1\r\n"
        "3 type a\n"
        "3 keydown 65\n"
        "2 wheel 1\n"
        "\n";
    std::string error;
    auto script = svc::TInputScript::parse(text, error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(framesOf(*script, 2), (std::vector<std::string>{pos(1, 1), "press 1", "wheel 1"}));
    EXPECT_EQ(framesOf(*script, 3), (std::vector<std::string>{"release 1", "type [a]", "keydown 65"}));
    EXPECT_TRUE(script->eventsAt(1).empty());
    EXPECT_TRUE(script->eventsAt(4).empty());
}

TEST(InputScript, EmptyScriptsParse) {
    // Each of these has no event lines, so the script is empty and its last frame is 0.
    for (const char* text : {"", "\n\n", "# only a comment\n", "   \r\n"}) {
        std::string error;
        auto script = svc::TInputScript::parse(text, error);
        ASSERT_TRUE(script) << error;
        EXPECT_TRUE(script->empty());
        EXPECT_EQ(script->lastFrame(), 0);
    }
}

TEST(InputScript, BadLinesAreReportedWithTheirNumber) {
    struct TCase {
        const char* text;
        const char* error;
    };
    // Line numbers count comment and blank lines too, verbs are case-sensitive, a frame too large
    // for an int is reported as not a whole number rather than out of range, nan is refused as a
    // coordinate, and key numbers must lie in 1..255 for key as well as keydown.
    const TCase cases[] = {
        {"1 jump", "script line 1: unknown verb \"jump\""},
        {"1 Move 1 2", "script line 1: unknown verb \"Move\""},
        {"# c\n\nmove 1 2", "script line 3: frame \"move\" is not a whole number"},
        {"0 close", "script line 1: frame 0 is outside 1..2147483646"},
        {"-3 close", "script line 1: frame -3 is outside 1..2147483646"},
        {"1.5 close", "script line 1: frame \"1.5\" is not a whole number"},
        {"99999999999 close", "script line 1: frame \"99999999999\" is not a whole number"},
        {"7", "script line 1: missing verb after the frame number"},
        {"1 move 1", "script line 1: missing y after \"move\""},
        {"1 move", "script line 1: missing x after \"move\""},
        {"1 move 1 2 3", "script line 1: unexpected \"3\" after \"move\""},
        {"1 move a 2", "script line 1: x \"a\" is not a number"},
        {"1 click 1 nan", "script line 1: y \"nan\" is not a number"},
        {"1 press 4", "script line 1: button 4 is outside 1..3"},
        {"1 release 0", "script line 1: button 0 is outside 1..3"},
        {"1 press", "script line 1: missing button after \"press\""},
        {"1 press left", "script line 1: button \"left\" is not a whole number"},
        {"1 wheel 1.5", "script line 1: notches \"1.5\" is not a whole number"},
        {"1 keydown 256", "script line 1: key 256 is outside 1..255"},
        {"1 key 0", "script line 1: key 0 is outside 1..255"},
        {"1 keyup", "script line 1: missing key after \"keyup\""},
        {"1 type", "script line 1: missing text after \"type\""},
        {"1 screenshot   ", "script line 1: missing path after \"screenshot\""},
        {"1 close now", "script line 1: unexpected \"now\" after \"close\""},
        {"1 close\n2 close\r\n3 explode", "script line 3: unknown verb \"explode\""},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(svc::TInputScript::parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace

namespace {

// Inputs the fuzz target once found troublesome, replayed on every run.
TEST(ScriptFuzzFindings, SavedFindingsPass) {
    // Each saved input in the fixtures folder is run through the same exercise function the fuzz
    // target uses, so a past finding fails this test if it comes back.
    fuzztest::replayFolder(BRODLIN_FIXTURES_DIR "/fuzz/scripts", exerciseInputScript);
}

}  // namespace
