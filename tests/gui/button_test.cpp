// Buttons and animations driven by injected pointer and key events, one
// frame at a time: hover, press, release inside and outside, disabled
// buttons, key shortcuts, the easing of each kind and the scheme machines.
#include "gui/Button.h"

#include <gtest/gtest.h>

#include "gui/Animation.h"
#include "gui_test_support.h"
#include "services/KeyCodes.h"

namespace guitest {
namespace {

class ButtonTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        dir.image("one.png", 100, 60);
        dir.image("two.png", 200, 60);
        dir.image("four.png", 400, 60);
        dir.image("cells.png", 120, 10);
    }

    // Images named in the text are looked up in the fixture folder. Any content error fails the
    // test without stopping it and shows the first message; the ternary keeps front() off an empty
    // list.
    std::unique_ptr<TGui> load(const std::string& text) {
        auto gui = guiFrom(text, dir.path());
        EXPECT_TRUE(fatals.empty()) << (fatals.empty() ? "" : fatals.front());
        return gui;
    }

    TempDir dir;
};

// The 100-wide cell of four.png centred on 100,100 spans x 50..150 and ends at y 130. Both the
// right and the bottom edge count as inside, as the last two steps check.
TEST_F(ButtonTest, FourStateButtonFollowsThePointerAndTheLeftButton) {
    auto gui = load("BUTTON b { POSITION = \"100 100\" TYP = FSTEP_BUTTON GFX = four.png }");
    auto b = gui->getItemAs<TButton>("b");
    ASSERT_TRUE(b);
    ASSERT_EQ(b->dim.x1, 50);
    ASSERT_EQ(b->dim.y2, 130);
    // HOLD changes no input and only runs another frame with the button still down.
    enum Act { MOVE, PRESS, RELEASE, HOLD };
    struct Step {
        Act act;
        float x, y;
        // These are the values expected after the step's frame: the button's over and clicked
        // flags and the cell it shows (0 normal, 1 over, 2 pressed).
        int over, clicked, cell;
        const char* what;
    };
    // The click is reported on the frame of the press, not on release, and only once per press.
    // Dragging off while held drops both the hover and the pressed look.
    const Step steps[] = {
        {MOVE, 10, 10, 0, 0, 0, "away"},
        {MOVE, 100, 100, 1, 0, 1, "hover"},
        {PRESS, 0, 0, 1, 1, 2, "press inside clicks at once"},
        {HOLD, 0, 0, 1, 0, 2, "held: pressed look, no second click"},
        {RELEASE, 0, 0, 1, 0, 1, "release inside: back to hover, no click"},
        {PRESS, 0, 0, 1, 1, 2, "press again"},
        {MOVE, 300, 300, 0, 0, 0, "dragged outside while held"},
        {RELEASE, 0, 0, 0, 0, 0, "release outside: nothing"},
        {MOVE, 150, 130, 1, 0, 1, "the right and bottom edges count"},
        {MOVE, 151, 130, 0, 0, 0, "one pixel further does not"},
    };
    // Every step runs exactly one frame, then checks the button against the screen's own record of
    // the hovered and clicked id; the two must agree.
    for (const Step& s : steps) {
        if (s.act == MOVE) pointerAt(s.x, s.y);
        if (s.act == PRESS) press();
        if (s.act == RELEASE) release();
        frame(*gui);
        EXPECT_EQ(b->_over, s.over) << s.what;
        EXPECT_EQ(b->_clicked, s.clicked) << s.what;
        EXPECT_EQ(b->currentCell(), s.cell) << s.what;
        EXPECT_EQ(gui->_clicked, s.clicked ? "b" : "") << s.what;
        EXPECT_EQ(gui->_over, s.over ? "b" : "") << s.what;
    }
    // The arrivals are the "hover" step and the edge step. Staying over while pressing again plays
    // no further sound.
    EXPECT_EQ(overs, 2) << "one hover sound per arrival";
}

TEST_F(ButtonTest, DisabledAndHiddenButtonsReportNothing) {
    auto gui = load(
        "BUTTON off { POSITION = \"100 100\" TYP = FSTEP_BUTTON GFX = four.png ACTIVE = FALSE } "
        "BUTTON hidden { POSITION = \"100 100\" GFX = one.png VISIBLE = FALSE }");
    auto off = gui->getItemAs<TButton>("off");
    // The disabled button gets a shortcut so that both the pointer path and the key path are
    // checked against ACTIVE = FALSE.
    off->setKey(KEY_ESCAPE);
    pointerAt(100, 100);
    press();
    hitKey(KEY_ESCAPE);
    frame(*gui);
    EXPECT_EQ(off->_over, 0);
    EXPECT_EQ(off->_clicked, 0) << "neither the pointer nor the key";
    // A disabled four-state button shows its fourth cell, 3, even with the pointer on it.
    EXPECT_EQ(off->currentCell(), 3);
    EXPECT_EQ(gui->getItem("hidden")->_over, 0);
    EXPECT_EQ(gui->_clicked, "");
    EXPECT_EQ(gui->clickedItem("off"), 0);
    EXPECT_EQ(gui->clickedItem(""), 0) << "no click answers to an empty id";
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, KeyShortcutClicksWithoutThePointer) {
    auto gui = load("BUTTON b { POSITION = \"100 100\" GFX = one.png }");
    gui->getItem("b")->setKey(KEY_ESCAPE);
    // 900,700 is far outside the button's 50..150 span, so anything seen after the key comes from
    // the shortcut alone.
    pointerAt(900, 700);
    frame(*gui);
    EXPECT_EQ(gui->clickedItem("B"), 0);
    hitKey(KEY_ESCAPE);
    frame(*gui);
    // A key hit also marks the button as over.
    EXPECT_EQ(gui->getItem("b")->_over, 1);
    EXPECT_EQ(gui->clickedItem("B"), 1) << "ids match in any case";
    EXPECT_EQ(gui->clickedItem("b"), 1);
    EXPECT_EQ(clicks, 2) << "every successful test plays the click";
    // The next frame has no key hit, so the click is cleared.
    frame(*gui);
    EXPECT_EQ(gui->clickedItem("b"), 0) << "one hit, one click";
}

TEST_F(ButtonTest, LaterButtonWinsWhenBothAreClicked) {
    auto gui = load(
        "BUTTON a { POSITION = \"100 100\" GFX = one.png } BUTTON b { POSITION = \"120 100\" GFX = one.png "
        "}");
    // a spans x 50..150 and b spans 70..170, so 110 lies on both. Both record the click, but the
    // screen keeps only the id of the one declared later.
    pointerAt(110, 100);
    press();
    frame(*gui);
    EXPECT_EQ(gui->getItem("a")->_clicked, 1);
    EXPECT_EQ(gui->getItem("b")->_clicked, 1);
    EXPECT_EQ(gui->_clicked, "b");
    EXPECT_EQ(gui->clickedItem("a"), 0);
}

TEST_F(ButtonTest, SimpleButtonSwellsAndPopsBackOnClick) {
    auto gui = load("BUTTON b { POSITION = \"100 100\" GFX = one.png }");
    auto b = gui->getItemAs<TButton>("b");
    // At the default frame factor, hover grows the scale by 0.05 per frame: 1.0, then 1.05, then
    // 1.1.
    pointerAt(100, 100);
    frame(*gui);
    EXPECT_FLOAT_EQ(b->_buttonScale, 1.05f);
    frame(*gui);
    EXPECT_FLOAT_EQ(b->_buttonScale, 1.1f) << "1.1 after two frames at 60 a second";
    press();
    frame(*gui);
    EXPECT_FLOAT_EQ(b->_buttonScale, 1.05f) << "dropped to 1.0, then one step of the swell";
    release();
    pointerAt(500, 500);
    for (int i = 0; i < 3; ++i) frame(*gui);
    EXPECT_FLOAT_EQ(b->_buttonScale, 1.0f);
    // The frame factor scales every step.
    delta = 2.0f;
    // With the factor at 2, one frame adds 2 × 0.05, going from 1.0 to 1.1 at once.
    pointerAt(100, 100);
    frame(*gui);
    EXPECT_FLOAT_EQ(b->_buttonScale, 1.1f);
}

TEST_F(ButtonTest, BlendAndCrossFadeTimings) {
    auto gui = load(
        "BUTTON blend { POSITION = \"100 100\" TYP = BLEND_BUTTON GFX = two.png DIR = H } "
        "BUTTON cross { POSITION = \"400 400\" TYP = FSTEP_BLEND_BUTTON GFX = four.png }");
    auto blend = gui->getItemAs<TButton>("blend");
    auto cross = gui->getItemAs<TButton>("cross");
    // DIR = H cuts two.png side by side into two frames, each 100 wide.
    EXPECT_EQ(blend->_image->frames(), 2);
    EXPECT_EQ(blend->dim.w, 100);
    pointerAt(100, 100);
    int frames = 0;
    // Counting stops once the alpha reaches 1; the cap of 100 only bounds a failing run. At 0.08 a
    // frame, twelve frames give 0.96 and the thirteenth reaches 1.
    while (blend->_buttonAlpha < 1.0f && frames < 100) {
        frame(*gui);
        ++frames;
    }
    EXPECT_EQ(frames, 13) << "0.08 a frame";

    pointerAt(400, 400);
    frames = 0;
    // The first frame over starts the fade from cell 0 to cell 1 and is counted as frame 1 of the
    // twenty it takes at 0.05 a frame.
    frame(*gui);
    EXPECT_EQ(cross->_old4StepB, 0);
    EXPECT_EQ(cross->_new4StepB, 1);
    frames = 1;
    while (cross->_newAlpha < 1.0f && frames < 100) {
        frame(*gui);
        ++frames;
    }
    EXPECT_EQ(frames, 20) << "cell 1 fades in over cell 0 at 0.05 a frame";
    // A press restarts the fade from the cell now shown (1) to the pressed cell (2), so one frame
    // in, the new alpha is a single 0.05 step.
    press();
    frame(*gui);
    EXPECT_EQ(cross->_old4StepB, 1);
    EXPECT_EQ(cross->_new4StepB, 2);
    EXPECT_FLOAT_EQ(cross->_newAlpha, 0.05f);
}

TEST_F(ButtonTest, ACrossFadedCellLeavesNothingOfTheOneBefore) {
    // The over and pressed cells glow where the normal one is clear: once a
    // new cell is in, the old one must be gone, or the glow stays.
    auto gui = load("BUTTON cross { POSITION = \"400 400\" TYP = FSTEP_BLEND_BUTTON GFX = four.png }");
    auto cross = gui->getItemAs<TButton>("cross");
    struct Step {
        const char* what;
        float x, y;
        bool pressed;
        // from and to are the old and new cells expected on the first frame of each step.
        int from, to;
    };
    // The steps walk normal to over, over to pressed, and pressed back to normal, each as one
    // fade.
    const Step steps[] = {
        {"onto it", 400, 400, false, 0, 1},
        {"pressed", 400, 400, true, 1, 2},
        {"let go and away", 100, 100, false, 2, 0},
    };
    for (const Step& s : steps) {
        pointerAt(s.x, s.y);
        if (s.pressed) press();
        if (!s.pressed) release();
        frame(*gui);
        EXPECT_EQ(cross->_old4StepB, s.from) << s.what;
        EXPECT_EQ(cross->_new4StepB, s.to) << s.what;
        EXPECT_FLOAT_EQ(cross->_oldAlpha, 1) << s.what << ": whole while the new cell starts";
        // Thirty frames exceed the twenty that a fade needs at 0.05 a frame.
        for (int f = 0; f < 30; ++f) frame(*gui);
        EXPECT_FLOAT_EQ(cross->_newAlpha, 1) << s.what;
        EXPECT_FLOAT_EQ(cross->_oldAlpha, 0) << s.what << ": gone once the new cell is in";
    }
}

TEST_F(ButtonTest, ForgettingThePointerPutsEveryKindBackAtRest) {
    // All four kinds sit on the same spot, so one pointer position and one press drive each of
    // them.
    auto gui = load(
        "BUTTON cross { POSITION = \"400 400\" TYP = FSTEP_BLEND_BUTTON GFX = four.png } "
        "BUTTON steps { POSITION = \"400 400\" TYP = FSTEP_BUTTON GFX = four.png } "
        "BUTTON blend { POSITION = \"400 400\" TYP = BLEND_BUTTON GFX = two.png DIR = H } "
        "BUTTON plain { POSITION = \"400 400\" TYP = SIMPLE_BUTTON GFX = two.png }");
    pointerAt(400, 400);
    press();
    for (int f = 0; f < 10; ++f) frame(*gui);
    // Something must be hovered before the reset, or the checks below would pass without meaning
    // anything.
    ASSERT_FALSE(gui->_over.empty());
    gui->forgetPointer();
    EXPECT_TRUE(gui->_over.empty());
    EXPECT_TRUE(gui->_clicked.empty());
    for (const char* id : {"cross", "steps", "blend", "plain"}) {
        auto b = gui->getItemAs<TButton>(id);
        EXPECT_EQ(b->_over + b->_clicked + b->_holded, 0) << id;
        EXPECT_EQ(b->currentCell(), 0) << id;
        EXPECT_FLOAT_EQ(b->_buttonScale, 1) << id;
    }
    // The crossfade's outgoing cell and the blend's hover cell must also be back at zero alpha,
    // not only the flags.
    EXPECT_FLOAT_EQ(gui->getItemAs<TButton>("cross")->_oldAlpha, 0);
    EXPECT_FLOAT_EQ(gui->getItemAs<TButton>("blend")->_buttonAlpha, 0) << "no hover cell";
}

TEST_F(ButtonTest, StackedCellsWithAnyOtherDirection) {
    dir.image("tall.png", 60, 100);
    // With DIR = V the 60×100 image is cut top to bottom into two 60×50 cells.
    auto gui = load("BUTTON b { POSITION = \"50 50\" TYP = BLEND_BUTTON GFX = tall.png DIR = V }");
    auto b = gui->getItemAs<TButton>("b");
    EXPECT_EQ(b->_dir, 1);
    EXPECT_EQ(b->dim.w, 60);
    EXPECT_EQ(b->dim.h, 50);
}

TEST_F(ButtonTest, SchemeNamesFrameTimesAndCells) {
    TButton b;
    // Section names are read in any case and stored upper-case. The time in parentheses may follow
    // after a blank, and a section without one gets 500 ms. Frame numbers count from 1, so frames
    // is the highest of 1..7, and ACTIVE's "7 6" has two frames.
    ASSERT_TRUE(b.interpretujSchemat("[NORMAL(120)] 1 2 3 [over] 4 5 [ACTIVE (60)] 7 6", 0));
    EXPECT_EQ(b.frames, 7) << "the highest frame number";
    EXPECT_EQ(b._animNormal, 0);
    EXPECT_EQ(b._animOver, 1);
    EXPECT_EQ(b._animActive, 2);
    EXPECT_EQ(b._overFlag, 1);
    EXPECT_EQ(b._activeFlag, 1);
    EXPECT_EQ(b._unactiveFlag, 0);
    EXPECT_EQ(b._animData.frameDelta[0], 120);
    EXPECT_EQ(b._animData.frameDelta[1], 500);
    EXPECT_EQ(b._animData.frameDelta[2], 60);
    EXPECT_EQ(b._animData.maxFrames[2], 2);
    EXPECT_EQ(b._animData.animName[1], "OVER");
    // This button was not loaded, so its type is set by hand before currentCell reads the scheme.
    b._typ = ANIM_BUTTON;
    EXPECT_EQ(b.currentCell(), 0) << "frame number 1 is cell 0";
}

// Frame numbers are one above the cells: NORMAL shows cells 0 and 1, OVER 2 and 3, ACTIVE 4 and 5,
// UNACTIVE 6 and SPARE 11. Each frame(*gui, 100) advances 100 ms, which is one step of every
// section here.
TEST_F(ButtonTest, AnimatedButtonStateMachine) {
    auto gui = load(
        "BUTTON b { POSITION = \"100 100\" TYP = ANIM_BUTTON GFX = cells.png SCHEMAT = \"[NORMAL(100)] 1 2 "
        "[OVER(100)] 3 4 [ACTIVE(100)] 5 6 [UNACTIVE(100)] 7 [SPARE(100)] 12\" }");
    auto b = gui->getItemAs<TButton>("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->_image->frames(), 12);
    EXPECT_EQ(b->dim.w, 10);
    pointerAt(500, 500);
    frame(*gui, 100);
    EXPECT_EQ(b->currentCell(), 0);
    frame(*gui, 100);
    EXPECT_EQ(b->currentCell(), 1) << "NORMAL steps every 100 ms";
    frame(*gui, 100);
    EXPECT_EQ(b->currentCell(), 0) << "and loops";
    // The test expects _wykonano to be 1 once NORMAL has wrapped.
    EXPECT_EQ(b->_wykonano, 1);
    pointerAt(100, 100);
    frame(*gui, 100);
    EXPECT_EQ(b->currentCell(), 2) << "OVER under the pointer";
    // The press shows cell 4, release then cell 5, and one more frame is still in ACTIVE. The
    // frame after that returns to OVER, since the pointer is still there.
    press();
    frame(*gui, 100);
    EXPECT_EQ(b->currentCell(), 4) << "ACTIVE on the click";
    release();
    frame(*gui, 100);
    EXPECT_EQ(b->currentCell(), 5);
    frame(*gui, 100);
    EXPECT_EQ(b->aktAnim, b->_animActive);
    frame(*gui, 100);
    EXPECT_EQ(b->currentCell(), 2) << "ACTIVE ran once, back to OVER while over";
    pointerAt(500, 500);
    frame(*gui, 100);
    EXPECT_EQ(b->currentCell(), 0) << "NORMAL when the pointer leaves";
    // With _a at 0, every frame shows cell 6, the single UNACTIVE frame.
    b->_a = 0;
    for (int i = 0; i < 4; ++i) {
        frame(*gui, 100);
        EXPECT_EQ(b->currentCell(), 6) << "UNACTIVE while disabled";
    }
    b->_a = 1;
    frame(*gui, 100);
    frame(*gui, 100);
    EXPECT_EQ(b->aktAnim, b->_animNormal) << "NORMAL again once enabled";
    // The lower-case name still finds SPARE. Its one cell, 11, plays, and then the button falls
    // back to NORMAL.
    b->playAnim("spare");
    frame(*gui, 100);
    EXPECT_EQ(b->currentCell(), 11);
    frame(*gui, 100);
    frame(*gui, 100);
    EXPECT_EQ(b->aktAnim, b->_animNormal) << "a screen's animation returns to NORMAL when done";
}

TEST_F(ButtonTest, NormalOnlySchemeLoopsWhateverHappens) {
    auto gui = load(
        "BUTTON b { POSITION = \"100 100\" TYP = ANIM_BUTTON GFX = cells.png SCHEMAT = \"[NORMAL(100)] 1 2 "
        "3\" }");
    auto b = gui->getItemAs<TButton>("b");
    // The scheme has only a NORMAL section, so hovering, pressing and releasing never leave it,
    // and the cells run 0, 1, 2 and wrap.
    pointerAt(100, 100);
    std::vector<int> cells;
    for (int i = 0; i < 7; ++i) {
        if (i == 2) press();
        if (i == 3) release();
        frame(*gui, 100);
        cells.push_back(b->currentCell());
    }
    EXPECT_EQ(cells, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(b->aktAnim, 0);
}

TEST_F(ButtonTest, RipplingLettersTravelAndSkipBlanks) {
    // "ab cd" has five characters, with the blank at index 2. The text's bottom edge lies on the
    // position's y, so 300,295 is just inside.
    auto gui = load("BUTTON r { POSITION = \"300 300\" TYP = TEXT_SPEC_BUTTON1 TXT = \"ab cd\" }");
    auto r = gui->getItemAs<TButton>("r");
    ASSERT_GT(r->dim.x2, r->dim.x1);
    EXPECT_EQ(r->dim.y2, 300);
    pointerAt(300, 295);
    frame(*gui);
    EXPECT_FLOAT_EQ(r->_chrN, 0.08f);
    EXPECT_FLOAT_EQ(r->_textScale[0], 1.16f);
    float highest = 0, lowest = 10;
    bool skipped = false, wrapped = false;
    // Seventy frames carry the moving position past the end at least once.
    for (int i = 0; i < 70; ++i) {
        float before = r->_chrN;
        frame(*gui);
        // A jump from below 2 to 3 or more within one frame means the position stepped over index
        // 2, the blank.
        if (before < 2.0f && r->_chrN >= 3.0f) skipped = true;
        if (r->_chrN < before) wrapped = true;
        for (int k = 0; k < 5; ++k) {
            highest = std::max(highest, r->_textScale[k]);
            lowest = std::min(lowest, r->_textScale[k]);
        }
        EXPECT_FLOAT_EQ(r->_textScale[2], 1.0f) << "the blank never swells";
    }
    EXPECT_TRUE(skipped);
    EXPECT_TRUE(wrapped) << "past the end it starts again at the first letter";
    EXPECT_LE(highest, 2.0f);
    EXPECT_GT(highest, 1.9f);
    EXPECT_FLOAT_EQ(lowest, 1.0f) << "letters never shrink below their size";
    // Leaving the text resets the position to 0.
    pointerAt(0, 0);
    frame(*gui);
    EXPECT_EQ(r->_chrN, 0);
}

TEST_F(ButtonTest, TextButtonStaysSmallWhileHeld) {
    auto gui = load("BUTTON t { POSITION = \"300 300\" TYP = TEXT_BUTTON TXT = Press }");
    auto t = gui->getItemAs<TButton>("t");
    EXPECT_FLOAT_EQ((t->dim.x1 + t->dim.x2) / 2, 300) << "centred on its position";
    // After two hover frames the scale is 1.1. While held, it is set to 1.0 each frame and grows
    // one step, so every held frame ends at 1.05.
    pointerAt(300, 300);
    frame(*gui);
    frame(*gui);
    EXPECT_FLOAT_EQ(t->_buttonScale, 1.1f);
    press();
    frame(*gui);
    frame(*gui);
    frame(*gui);
    EXPECT_FLOAT_EQ(t->_buttonScale, 1.05f) << "reset to 1 every frame it is held";
}

TEST_F(ButtonTest, AnimationShowsItsStepsInOrder) {
    struct Case {
        std::string scheme;
        std::vector<int> cells;
    };
    // For this animation object, frame numbers are cell indexes from 0, so the scheme's numbers
    // appear as they are. LOOP repeats the section; without it the last cell stays, as in the
    // second case. In the third case an OTHER section comes first, yet the lower-case normal
    // section is the one played.
    const Case cases[] = {
        {"[NORMAL LOOP 100] 2 0 1", {2, 0, 1, 2, 0, 1, 2}},
        {"[100 NORMAL] 2 0 1", {2, 0, 1, 1, 1, 1, 1}},
        {" [OTHER 50] 0 [normal loop 100] 1 0", {1, 0, 1, 0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        auto gui = load("ANIM a { POSITION = \"10 10\" GFX = cells.png SCHEMAT = \"" + c.scheme + "\" }");
        auto a = gui->getItemAs<TRGMAnimation>("a");
        ASSERT_TRUE(a) << c.scheme;
        // 101 ms is more than each 100 ms step, so every frame moves exactly one step.
        svc::advanceManualTime(101);
        std::vector<int> cells;
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            cells.push_back(a->currentCell());
            frame(*gui, 101);
        }
        EXPECT_EQ(cells, c.cells) << c.scheme;
    }
}

}  // namespace
}  // namespace guitest
