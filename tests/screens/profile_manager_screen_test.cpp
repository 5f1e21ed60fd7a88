// The profile manager screen driven by clicks and typed names through the
// real dialogs, with the files on disk checked afterwards: the limit of
// seven profiles, the last profile that cannot be deleted, scrolling a long
// list, every change called off, a rename committed, the choice a start
// without a player must make, and the delete question.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "DialogTestSupport.h"
#include "datafiles/RCMFile.h"
#include "datafiles/Teksty.h"
#include "gui/Gui.h"
#include "player/Managers.h"
#include "player/Paths.h"
#include "player/ProfileManager.h"
#include "screens/EnterText.h"
#include "screens/PopUp.h"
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
        Teksty::setup();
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
    static std::string fileText(const std::string& path) {
        return svc::loadBytes(path).value_or("(missing)");
    }
    // The profile folders on disk, in order.
    static std::vector<std::string> profileFolders() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Paths::profilesFolder))
            if (entry.is_directory()) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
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

// What a cancelled visit may leave: the list file, the profile folders and
// the active player exactly as they were, in this run and the next.
TEST_F(ProfileManagerScreenTest, EveryChangeCalledOffLeavesTheFilesAndThePlayerAsTheyWere) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> script;  // ends with CANCEL or Escape
    };
    const std::vector<Case> cases = {
        {"new, then cancel", {{30, "NEW"}, {60, "type Zed"}, {70, "key 13"}, {80, "CANCEL"}}},
        {"new, then escape", {{30, "NEW"}, {60, "type Zed"}, {70, "key 13"}, {80, "key 27"}}},
        {"rename the active, then cancel", {{30, "RENAME"}, {60, "type X"}, {70, "key 13"}, {80, "CANCEL"}}},
        {"rename another, then escape",
         {{30, clickOnRow(0)}, {35, "RENAME"}, {60, "type X"}, {70, "key 13"}, {80, "key 27"}}},
        {"delete the active, then cancel", {{30, "DELETE"}, {37, "key 13"}, {45, "CANCEL"}}},
        {"a cancelled name, then cancel", {{30, "NEW"}, {60, "type Zed"}, {70, "key 27"}, {80, "CANCEL"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetStandIns();
        std::filesystem::remove_all(data.path() / "Profiles");
        std::filesystem::create_directories(data.path() / "Profiles");
        makeProfiles({"Ann", "Bob"});
        profileManager().profile->levelId = 4;
        profileManager().save();
        std::string listBefore = fileText(Paths::profilesFile);
        std::vector<std::string> foldersBefore = profileFolders();

        TRecordingManager screen;
        screen.setup();
        std::vector<std::pair<int, std::string>> script;
        for (const auto& [frame, line] : c.script) {
            auto button = screen.Gui->getItem(line);
            script.emplace_back(frame, button ? clickOn(*button) : line);
        }
        playScript(script);
        screen.mainLoop(nullptr);
        EXPECT_LT(screen.frame, 900) << "the screen was left";
        EXPECT_EQ(activeName(), "Bob");
        profileManager().save();  // as the game does when it ends
        EXPECT_EQ(fileText(Paths::profilesFile), listBefore);
        EXPECT_EQ(profileFolders(), foldersBefore);

        resetStandIns();
        profileManager().loadProfiles();
        ASSERT_TRUE(profileManager().hasActiveProfile()) << "the next start has its player";
        EXPECT_EQ(activeName(), "Bob");
        EXPECT_EQ(profileManager().profile->levelId, 4);
    }
}

TEST_F(ProfileManagerScreenTest, RenameThenOkMovesThePlayerToTheNewName) {
    makeProfiles({"Ann", "Bob"});
    profileManager().profile->levelId = 4;
    playScript({{30, clickOnItem("RENAME")},
                {60, "key 8"},
                {61, "key 8"},
                {62, "key 8"},
                {63, "type Ben"},
                {70, "key 13"},
                {80, clickOnItem("OK")}});
    screen.mainLoop(nullptr);
    EXPECT_EQ(activeName(), "Ben");
    EXPECT_EQ(profileFolders(), (std::vector<std::string>{profileId("Ann"), profileId("Ben")}));
    TRCMFile list = openRCMFile(Paths::profilesFile);
    EXPECT_EQ(list.getString("Profiles::ActProfile"), profileId("Ben"));
    EXPECT_EQ(list.getString("Profiles::Profile2", 0), "Ben");

    resetStandIns();
    profileManager().loadProfiles();
    EXPECT_EQ(activeName(), "Ben");
    EXPECT_EQ(profileManager().profile->levelId, 4);
}

// A start without an active player but with players on disk opens the
// screen to choose one: it cannot be cancelled, and OK makes the choice.
TEST_F(ProfileManagerScreenTest, WithoutAnActivePlayerTheScreenWaitsForAChoice) {
    makeProfiles({"Ann", "Bob"});
    std::filesystem::remove(Paths::profilesFile);  // the list is lost, the folders stay
    resetStandIns();
    profileManager().loadProfiles();
    ASSERT_FALSE(profileManager().hasActiveProfile());
    std::string cancel = clickOnItem("CANCEL");
    playScript({{30, "key 27"}, {35, cancel}, {45, clickOnRow(1)}, {55, clickOnItem("OK")}});
    screen.mainLoop(nullptr);
    EXPECT_EQ(screen.Gui->getItem("CANCEL")->_v, 0) << "no way out without a player";
    EXPECT_GT(screen.frame, 55) << "neither Escape nor CANCEL left the screen";
    EXPECT_LT(screen.frame, 900);
    EXPECT_EQ(activeName(), "Bob");
    EXPECT_EQ(openRCMFile(Paths::profilesFile).getString("Profiles::ActProfile"), profileId("Bob"));
}

// The delete question names the player it is about.
TEST_F(ProfileManagerScreenTest, TheDeleteQuestionNamesThePlayer) {
    makeProfiles({"Ann", "Bob"});
    playScript({{30, clickOnRow(0)}, {35, clickOnItem("DELETE")}, {37, "key 27"}, {45, "key 27"}});
    screen.mainLoop(nullptr);
    EXPECT_EQ(popUp().txt, popupDeleteLead + "Ann" + popupDeleteText);
    EXPECT_NE(popUp().txt.find("Ann"), std::string::npos);
    EXPECT_EQ(profileManager().profiles.size(), 2u) << "no answered no";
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
