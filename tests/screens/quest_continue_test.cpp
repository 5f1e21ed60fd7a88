// The quest-continue question: each button and Escape, through its real loop.
#include <gtest/gtest.h>

#include <string>

#include "DialogTestSupport.h"
#include "gui/Gui.h"
#include "screens/QuestContinue.h"

namespace {

class QuestContinueTest : public DialogTest {};

TEST_F(QuestContinueTest, EachButtonAndEscapeGiveTheirAnswerAtOnce) {
    TQuestContinue& question = questContinue();
    question.setup();
    struct Case {
        std::string event;
        std::string answer;
    };
    // Three button clicks and Escape, each with the answer mainLoop must return: exit and Escape
    // both give an empty string, resume and new give their own words.
    const Case cases[] = {{clickOn(*question.Gui->getItem("resume")), "RESUME"},
                          {clickOn(*question.Gui->getItem("new")), "NEW"},
                          {clickOn(*question.Gui->getItem("exit")), ""},
                          {"key 27", ""}};
    for (const Case& c : cases) {
        playScript({{3, c.event}});
        // Frames are counted from here, so the difference after the loop shows how many frames it
        // presented; at most 4 after an event at frame 3 leaves no room for a fade.
        int before = svc::presentedFrames();
        EXPECT_EQ(question.mainLoop(nullptr), c.answer) << c.event;
        EXPECT_LE(svc::presentedFrames() - before, 4) << c.event << ": no fade";
    }
}

}  // namespace
