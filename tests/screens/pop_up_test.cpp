// The pop-up: a message with "yes" alone or a yes/no question, answered by
// its buttons or by Enter and Escape, run headless through its real loop.
#include <gtest/gtest.h>

#include <string>

#include "DialogTestSupport.h"
#include "gui/Gui.h"
#include "gui/GuiText.h"
#include "gui/Window.h"
#include "screens/PopUp.h"

namespace {

// Looks items up by id in the shared pop-up's GUI, so the state it reads is whatever the last
// prepare or show left.
class PopUpTest : public DialogTest {
protected:
    TGuiObject& item(const char* id) { return *popUp().gui->getItem(id); }
};

// With a null second argument the pop-up is a message: Escape answers 0, and the no button is both
// hidden (_v 0) and inactive (_a 0), leaving yes at the window's centre.
TEST_F(PopUpTest, AMessageShowsOnlyYesAndEscapeStillClosesIt) {
    playScript({{5, "key 27"}});
    EXPECT_EQ(showPopUp("Saved.", nullptr), 0);
    EXPECT_EQ(item("no")._v, 0);
    EXPECT_EQ(item("no")._a, 0);
    EXPECT_EQ(item("yes")._v, 1);
    const TGuiObject& window = item("main");
    EXPECT_EQ(item("yes").dim.x, window.dim.x + window.dim.w / 2) << "alone, yes sits in the middle";
}

TEST_F(PopUpTest, AHiddenNoCannotBeClicked) {
    // The pop-up is prepared first so the hidden no button has a position to click; that click is
    // ignored and only Enter at frame 10 closes it with 1.
    popUp().prepare("Saved.", nullptr, 1);
    std::string clickNo = clickOn(item("no"));
    playScript({{5, clickNo}, {10, "key 13"}});
    EXPECT_EQ(showPopUp("Saved.", nullptr), 1) << "only Enter closed it";
}

TEST_F(PopUpTest, AQuestionIsAnsweredByItsButtonsOrKeys) {
    popUp().prepare("Leave the match?", nullptr, 1);
    const std::string clickYes = clickOn(item("yes")), clickNo = clickOn(item("no"));
    struct Case {
        std::string event;
        int answer;
    };
    // Enter and a click on yes answer 1; Escape and a click on no answer 0.
    const Case cases[] = {{"key 13", 1}, {clickYes, 1}, {"key 27", 0}, {clickNo, 0}};
    for (const Case& c : cases) {
        playScript({{5, c.event}});
        EXPECT_EQ(askPopUp("Leave the match?", nullptr), c.answer) << c.event;
        // Each question shows no again, whatever the case before it did.
        EXPECT_EQ(item("no")._v, 1) << c.event;
    }
}

TEST_F(PopUpTest, TheWindowAndButtonsFollowTheMessagesHeight) {
    std::string longText;
    for (int i = 0; i < 12; ++i) longText += "A message long enough to wrap over several lines. ";
    int heights[2] = {};
    int i = 0;
    for (const std::string& text : {std::string("Short."), longText}) {
        popUp().prepare(text, nullptr, 1);
        auto message = popUp().gui->getItemAs<TText>("t1");
        // The window height is the message height plus 200 and the buttons sit at plus 320, so the
        // longer text pushes both down by its extra lines.
        int h = message->countH();
        EXPECT_EQ(message->_txt, text);
        EXPECT_EQ(item("main").dim.h, float(h + 200));
        EXPECT_EQ(item("yes").dim.y, float(h + 320));
        EXPECT_EQ(item("no").dim.y, float(h + 320));
        EXPECT_LT(item("yes").dim.y1, item("yes").dim.y) << "the hit rectangle moved with the button";
        heights[i++] = h;
    }
    // Twelve repeats of the sentence must wrap to more than three times the height of one short
    // line.
    EXPECT_GT(heights[1], heights[0] * 3);
}

TEST_F(PopUpTest, AQuestionCanSitHigherToLeaveTheScreenBehindInSight) {
    struct Case {
        float top;
        float windowY;  // 0: where the GUI file puts it
    };
    popUp().prepare("Short.", nullptr, 1);
    float loadedY = item("main").dim.y, loadedTextY = item("t1").dim.y, loadedYesY = item("yes").dim.y;
    for (const Case& c : {Case{0, loadedY}, Case{8, 8}, Case{300, 300}, Case{0, loadedY}}) {
        SCOPED_TRACE(c.top);
        // A top of 0 keeps the GUI file's position; any other value moves the window to that y and
        // shifts the text and both buttons by the same amount, and the last case checks that 0
        // restores the loaded place.
        popUp().prepare("Short.", nullptr, 1, c.top);
        float shift = c.windowY - loadedY;
        EXPECT_EQ(item("main").dim.y, c.windowY);
        EXPECT_EQ(item("t1").dim.y, loadedTextY + shift);
        EXPECT_EQ(item("yes").dim.y, loadedYesY + shift);
        EXPECT_EQ(item("no").dim.y, loadedYesY + shift);
        EXPECT_LT(item("yes").dim.y2, item("main").dim.y + item("main").dim.h) << "inside the window";
    }
}

}  // namespace
