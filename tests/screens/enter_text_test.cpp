// The name entry: typed characters (one a frame, only once the dialog has
// faded in), its limit of 15 characters, the forbidden characters,
// Backspace, the names other profiles have, and its buttons.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DialogTestSupport.h"
#include "datafiles/TextUtils.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "screens/EnterText.h"

namespace {

// The dialog with a frame limit, so a test that goes wrong ends.
class TLimitedEnterText : public TEnterText {
public:
    // Counts update calls; run sets it back to 0 before each run.
    int frame = 0;
    // Ends a run that would otherwise never finish.
    int frameLimit = 600;
    int update() override {
        ++frame;
        return TEnterText::update();
    }

protected:
    bool finished() const override { return TEnterText::finished() || frame >= frameLimit; }
};

class EnterTextTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        dialog.setup();
    }
    // Runs the dialog from `text` with script lines; Enter comes at frame 60.
    std::string run(const std::string& text, std::vector<std::pair<int, std::string>> lines, int mode = 0) {
        // Enter is always appended at frame 60, so a result with frame < 60 shows that the dialog
        // closed before it. A name that is still open at 60 is returned by this Enter.
        lines.emplace_back(60, "key 13");
        playScript(lines);
        // Reset for every run, so the frame limit and the checks against 60 count only this run's
        // frames.
        dialog.frame = 0;
        return dialog.mainloop(nullptr, "Your name:", text, mode);
    }
    std::string clickOnItem(const char* id) { return clickOn(*dialog.Gui->getItem(id)); }

    TLimitedEnterText dialog;
};

TEST_F(EnterTextTest, TheSixteenthCharacterIsIgnored) {
    // Sixteen letters are typed and fifteen are kept.
    EXPECT_EQ(run("", {{2, "type ABCDEFGHIJKLMNOP"}}), "ABCDEFGHIJKLMNO");
}

TEST_F(EnterTextTest, AMultiByteNameIsCountedInCharacters) {
    std::string typed;
    // "Ж" takes two bytes in UTF-8: sixteen are typed, fifteen are kept, which gives 15 characters
    // and 30 bytes.
    for (int i = 0; i < 16; ++i) typed += "Ж";
    std::string name = run("", {{2, "type " + typed}});
    EXPECT_EQ(utf8Length(name), 15u);
    EXPECT_EQ(name.size(), 30u);
}

TEST_F(EnterTextTest, EachForbiddenCharacterIsIgnored) {
    const std::string forbidden = "\"{}()[]+-= *!@#$%^&\\/?<>.,:;'";
    // The string holds exactly as many characters as the dialog's list, the blank included.
    ASSERT_EQ(dialog.forbiddenChars.size(), forbidden.size());
    for (char c : forbidden) {
        // The blank is left for the next test, which feeds characters without a script.
        if (c == ' ') continue;  // a script's text cannot hold a lone blank: see below
        EXPECT_EQ(run("", {{2, "type A"}, {3, std::string("type ") + c}, {4, "type B"}}), "AB") << c;
    }
}

TEST_F(EnterTextTest, TheBlankAndControlCharactersAreIgnoredToo) {
    // Fed to input before the run starts: the blank, the tab, 0x7F and 0x85 are dropped, and only
    // A and B reach the name.
    for (int code : {int('A'), int(' '), 9, 0x7F, 0x85, int('B')}) svc::input().charTyped(code);
    EXPECT_EQ(run("", {}), "AB");
}

TEST_F(EnterTextTest, BackspaceRemovesWholeCharactersAndStopsAtEmpty) {
    // The name ends in "ź", two bytes, and one Backspace removes both.
    EXPECT_EQ(run("Łódź", {{25, "key 8"}}), "Łód");
    // Two Backspaces on an empty name change nothing; the typing after them still works.
    EXPECT_EQ(run("", {{25, "key 8"}, {26, "key 8"}, {27, "type Zoë"}}), "Zoë");
    EXPECT_EQ(run("Ab", {{25, "key 8"}, {26, "key 8"}, {27, "key 8"}, {28, "type c"}}), "c");
}

TEST_F(EnterTextTest, TheInitialNameInAnotherCaseIsAccepted) {
    dialog.takenNames = [] { return std::vector<std::string>{"Anna", "Bob"}; };
    // Unchanged, and again below in another case, the name is not refused even though it matches a
    // taken one.
    EXPECT_EQ(run("Anna", {}), "Anna");
    // Four Backspaces clear "Anna" before the new case is typed.
    EXPECT_EQ(run("Anna", {{25, "key 8"}, {26, "key 8"}, {27, "key 8"}, {28, "key 8"}, {29, "type aNNA"}}),
              "aNNA");
    EXPECT_EQ(popUp().txt, "") << "no message";
}

TEST_F(EnterTextTest, AnotherProfilesNameInAnyCaseIsRefusedAndTheDialogStays) {
    dialog.takenNames = [] { return std::vector<std::string>{"Anna", "Bob"}; };
    // Enter at 30 meets the taken name; the message closes at 40; more typing follows.
    std::string name = run("Carl", {{25, "key 8"},
                                    {26, "key 8"},
                                    {27, "key 8"},
                                    {28, "key 8"},
                                    {29, "type bOB"},
                                    {35, "key 13"},
                                    {45, "key 13"},
                                    {50, "type by"}});
    // The "by" typed at 50 is appended to the refused name, and the Enter at 60 returns "bOBby".
    EXPECT_EQ(name, "bOBby") << "the dialog stayed after the message";
    EXPECT_EQ(popUp().txt, dialog.txtAlready);
    EXPECT_FALSE(dialog.txtAlready.empty());
}

TEST_F(EnterTextTest, ClicksDuringTheFadeInAreIgnoredAndTypingWaits) {
    // Both the click and the typing come during the fade-in: the click is lost, and the "s" still
    // ends up in the name.
    std::string name = run("Name", {{5, clickOnItem("cancel")}, {8, "type s"}});
    EXPECT_EQ(name, "Names");
    // Only the appended Enter at 60 closed the dialog, not the early click on cancel.
    EXPECT_GE(dialog.frame, 60);
}

TEST_F(EnterTextTest, CancelGivesTheCancelMark) {
    for (const std::string& event : {clickOnItem("cancel"), std::string("key 27")}) {
        // Both ways give "//" before the appended Enter at frame 60.
        EXPECT_EQ(run("Name", {{30, event}}), "//") << event;
        EXPECT_LT(dialog.frame, 60) << event;
    }
}

TEST_F(EnterTextTest, OkConfirmsAndAnEmptyNameCannotBeConfirmed) {
    EXPECT_EQ(run("Name", {{30, clickOnItem("ok")}}), "Name");
    EXPECT_LT(dialog.frame, 60);
    // The Enter at 25 meets an empty name and does nothing; the "X" typed at 30 is confirmed by
    // the Enter at 60.
    EXPECT_EQ(run("", {{25, "key 13"}, {30, "type X"}}), "X");
    EXPECT_GE(dialog.frame, 60) << "the first Enter did nothing";
}

TEST_F(EnterTextTest, ModeOneHidesCancel) {
    dialog.prepare(nullptr, "Your name:", "Name", 1);
    // In mode 1 cancel is neither visible nor active.
    EXPECT_EQ(dialog.Gui->getItem("cancel")->_v, 0);
    EXPECT_EQ(dialog.Gui->getItem("cancel")->_a, 0);
    // Prepared in mode 0 only so that cancel's place can be turned into a click; the run in mode 1
    // then clicks there to no effect.
    dialog.prepare(nullptr, "Your name:", "Name", 0);
    std::string clickCancel = clickOnItem("cancel");
    EXPECT_EQ(run("Name", {{30, clickCancel}, {35, "type X"}}, 1), "NameX");
    EXPECT_EQ(dialog.Gui->getItem("cancel")->_v, 0);
}

// The dialog centred where its caller wants it (over the profile
// manager's panel, or across the screen), with its buttons centred in it
// and OK greyed, not gone, while there is no name.
TEST_F(EnterTextTest, TheDialogAndItsButtonsAreCentredWhereAsked) {
    struct Case {
        float x, y;  // y 0: the height the GUI file gives
        int mode;
        const char* text;
    };
    for (const Case& c :
         {Case{512, 0, 0, ""}, Case{540, 470, 0, "Ann"}, Case{540, 470, 1, ""}, Case{512, 0, 1, "A"}}) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y) + " mode " + std::to_string(c.mode));
        dialog.prepare(nullptr, "Your name:", c.text, c.mode, c.x, c.y);
        // One update before the measuring.
        dialog.update();
        const TDim& frame = dialog.Gui->getItem("frame")->dim;
        EXPECT_FLOAT_EQ(frame.x + frame.w / 2, c.x);
        if (c.y > 0) EXPECT_FLOAT_EQ(frame.y + frame.h / 2, c.y);
        const TGuiObject& ok = *dialog.Gui->getItem("ok");
        const TGuiObject& cancel = *dialog.Gui->getItem("cancel");
        EXPECT_EQ(ok._v, 1);
        // OK is always visible but active only when the text is not empty.
        EXPECT_EQ(ok._a, std::string(c.text).empty() ? 0 : 1);
        // In mode 1 the row is OK alone; in mode 0 it runs from OK's left edge to cancel's right
        // edge.
        float rowLeft = ok.dim.x1, rowRight = c.mode ? ok.dim.x2 : cancel.dim.x2;
        EXPECT_NEAR((rowLeft + rowRight) / 2, c.x, 1.0f) << "the buttons' row is centred";
        EXPECT_GT(ok.dim.y1, frame.y);
        EXPECT_LT(ok.dim.y2, frame.y + frame.h);
    }
}

TEST_F(EnterTextTest, TheCaretBlinksEveryHalfSecond) {
    dialog.prepare(nullptr, "Your name:", "", 0);
    std::vector<int> shown;
    // 120 presented frames, and switchOn is recorded after each one; three changes are expected,
    // one for each half second.
    for (int f = 0; f < 120; ++f) {
        dialog.update();
        svc::presentFrame();
        shown.push_back(dialog.switchOn);
    }
    int flips = 0;
    for (std::size_t i = 1; i < shown.size(); ++i) flips += shown[i] != shown[i - 1];
    EXPECT_EQ(flips, 3) << "two seconds: a change every half second";
}

}  // namespace
