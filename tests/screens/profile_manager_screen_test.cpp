// The profile manager screen driven by clicks and typed names through the
// real dialogs: the limit of seven profiles, the last profile that cannot
// be deleted, scrolling a long list, deleting the active profile, and a new
// profile whose list change is cancelled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "gui/Gui.h"
#include "player/Managers.h"
#include "player/Paths.h"
#include "player/ProfileManager.h"
#include "screens/EnterText.h"
#include "screens/ProfileManagerScreen.h"

namespace {

// The screen with a frame limit, recording which buttons are enabled.
class TRecordingManager : public TProfileManagerScreen {
public:
    int frame = 0;
    std::vector<int> newEnabled, deleteEnabled;
    int update() override {
        ++frame;
        int result = TProfileManagerScreen::update();
        newEnabled.push_back(Gui->getItem("NEW")->_a);
        deleteEnabled.push_back(Gui->getItem("DELETE")->_a);
        return result;
    }

protected:
    bool finished() const override { return TProfileManagerScreen::finished() || frame >= 900; }
};

class ProfileManagerScreenTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        resetStandIns();
        enterText().setup();
        enterText().takenNames = [] {
            std::vector<std::string> names;
            for (const TProfileData& entry : profileManager().profiles) names.push_back(entry.name);
            return names;
        };
        screen.setup();
    }
    static void makeProfiles(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            ASSERT_NE(profileManager().createProfile(name), nullptr) << name;
    }
    std::string clickOnItem(const char* id) { return clickOn(*screen.Gui->getItem(id)); }
    // A click on the row of entry i while the list shows from entry 0.
    static std::string clickOnRow(int i) {
        return "click 480 " +
               std::to_string(TProfileManagerScreen::FIRST_ROW_Y + TProfileManagerScreen::ROW_STEP * i + 12);
    }
    static std::string activeName() {
        return profileManager().hasActiveProfile() ? profileManager().profile->name : "(none)";
    }

    TTempDataFolder data{"profiles"};
    TRecordingManager screen;
};

TEST_F(ProfileManagerScreenTest, SevenProfilesTurnNewOffAndADeleteTurnsItBackOn) {
    makeProfiles({"Ann", "Bob", "Cid", "Dot", "Eve", "Fay", "Gus"});
    // Row 1 (Bob), DELETE, Enter answers the question, then Escape.
    playScript({{30, clickOnRow(1)}, {35, clickOnItem("DELETE")}, {37, "key 13"}, {45, "key 27"}});
    screen.mainLoop(nullptr);
    ASSERT_GE(screen.newEnabled.size(), 40u);
    EXPECT_EQ(screen.newEnabled[25], 0) << "seven profiles: NEW is off";
    EXPECT_EQ(screen.newEnabled.back(), 1) << "six left in the working list: NEW is on again";
    EXPECT_EQ(profileManager().profiles.size(), 7u) << "Escape dropped the working list";
    EXPECT_EQ(activeName(), "Gus") << "Bob went, not the active profile";
}

TEST_F(ProfileManagerScreenTest, TheOnlyProfileCannotBeDeletedEvenWhenSelected) {
    makeProfiles({"Ann"});
    playScript({{30, clickOnRow(0)}, {35, clickOnItem("DELETE")}, {45, "key 27"}});
    screen.mainLoop(nullptr);
    EXPECT_EQ(screen.deleteEnabled.back(), 0);
    EXPECT_EQ(profileManager().profiles.size(), 1u);
    EXPECT_EQ(activeName(), "Ann");
}

TEST_F(ProfileManagerScreenTest, TwelveProfilesScrollTwiceAndNoFurther) {
    // The list file may hold more than the screen lets the player make.
    std::string text = "Profiles {\n\ti = 12\n\tActProfile = \"NULL\"\n";
    for (int n = 1; n <= 12; ++n) {
        std::string name = "P" + std::to_string(n);
        text += "\tProfile" + std::to_string(n) + " = \"" + name + "\", \"" +
                TProfileData{name, ""}.getMyID() + "\"\n";
    }
    text += "}\n";
    ASSERT_TRUE(svc::saveText(text, Paths::profilesFile));
    profileManager().loadProfiles();
    ASSERT_EQ(profileManager().profiles.size(), 12u);
    std::string up = clickOnItem("UP");
    playScript({{30, up}, {34, up}, {38, up}, {45, "key 27"}});
    screen.mainLoop(nullptr);
    EXPECT_EQ(screen.startN, 2) << "rows 3 to 12 are the last page";
}

TEST_F(ProfileManagerScreenTest, DeletingTheActiveProfileThenCancelKeepsTheListButNotTheOldProfile) {
    makeProfiles({"Ann", "Bob", "Cid"});
    ASSERT_EQ(activeName(), "Cid");
    playScript(
        {{30, clickOnRow(2)}, {35, clickOnItem("DELETE")}, {37, "key 13"}, {45, clickOnItem("CANCEL")}});
    screen.mainLoop(nullptr);
    EXPECT_EQ(activeName(), "Ann") << "the first entry became active at once";
    EXPECT_EQ(profileManager().profiles.size(), 3u) << "CANCEL restores the old list";
}

TEST_F(ProfileManagerScreenTest, NewThenCancelLeavesTheNewProfileActiveUntilTheNextStart) {
    makeProfiles({"Ann"});
    playScript({{30, clickOnItem("NEW")}, {60, "type Zed"}, {70, "key 13"}, {80, clickOnItem("CANCEL")}});
    screen.mainLoop(nullptr);
    EXPECT_EQ(activeName(), "Zed");
    ASSERT_EQ(profileManager().profiles.size(), 1u) << "the committed list lacks the new entry";
    profileManager().save();

    resetStandIns();
    profileManager().loadProfiles();
    EXPECT_FALSE(profileManager().hasActiveProfile()) << "the list names an active id it does not hold";
}

TEST_F(ProfileManagerScreenTest, OkCommitsTheListAndTheSelection) {
    makeProfiles({"Ann", "Bob"});
    playScript({{30, clickOnItem("NEW")},
                {60, "type Cy"},
                {70, "key 13"},
                {80, clickOnRow(0)},
                {85, clickOnItem("OK")}});
    screen.mainLoop(nullptr);
    ASSERT_EQ(profileManager().profiles.size(), 3u);
    EXPECT_EQ(profileManager().profiles[2].name, "Cy");
    EXPECT_EQ(activeName(), "Ann");
}

TEST_F(ProfileManagerScreenTest, ATakenNameIsRefusedAndTheDialogStays) {
    makeProfiles({"Ann"});
    // "ANN" is taken in another case: the pop-up answers, the entry goes on.
    playScript({{30, clickOnItem("NEW")},
                {60, "type ANN"},
                {70, "key 13"},
                {75, "key 13"},
                {80, "type a"},
                {90, "key 13"},
                {100, clickOnItem("OK")}});
    screen.mainLoop(nullptr);
    ASSERT_EQ(profileManager().profiles.size(), 2u);
    EXPECT_EQ(profileManager().profiles[1].name, "ANNa");
}

}  // namespace
