// The profile list and the active profile: creating, the working list of
// the manager screen (new, rename, delete, OK and dropping it), the list
// file across runs, damaged list files and the names a profile may have.
#include <functional>

#include "datafiles/RCMFile.h"
#include "player/CheckedFile.h"
#include "player/PlayerTestSupport.h"
#include "player/ProfileManager.h"

namespace {

namespace fs = std::filesystem;
using playertest::readBytes;
using playertest::writeBytes;

// The manager is held by pointer so a test can destroy it and build a new one, as a new run of the
// game would.
class ProfileManagerTest : public playertest::PlayerTest {
protected:
    // The next run of the game: a new manager reads the list.
    TProfileManager& nextRun() {
        // The old manager is destroyed before the new one is built, so two managers never exist at
        // the same time.
        manager.reset();
        manager = std::make_unique<TProfileManager>();
        manager->loadProfiles();
        return *manager;
    }
    template <typename Entry>
    std::vector<std::string> names(const std::vector<Entry>& entries) const {
        std::vector<std::string> list;
        for (const TProfileData& entry : entries) list.push_back(entry.name);
        return list;
    }
    std::string activeName() const { return manager->profile ? manager->profile->name : "<none>"; }
    // A profile's folder is its id under the profiles folder, so names differing only in case
    // share one folder.
    static std::string folderOf(const std::string& name) { return Paths::profilesFolder + profileId(name); }

    std::unique_ptr<TProfileManager> manager = std::make_unique<TProfileManager>();
};

// A missing list file is written at once, with the count read back as " 0" and "NULL" as the
// active id.
TEST_F(ProfileManagerTest, AMissingListFileIsCreatedEmptyAndNoProfileIsActive) {
    TProfileManager& m = nextRun();
    EXPECT_TRUE(m.profiles.empty());
    EXPECT_FALSE(m.hasActiveProfile());
    TRCMFile list = openRCMFile(Paths::profilesFile);
    EXPECT_EQ(list.getString("Profiles::i"), " 0");
    EXPECT_EQ(list.getString("Profiles::ActProfile"), "NULL");
    EXPECT_TRUE(m.problems().empty());
    // With none active the cup and the fan still have a profile to talk to.
    EXPECT_EQ(cupProfile(), &m.activeProfile());
    EXPECT_EQ(&wildCardLink(), &m.activeProfile());
}

TEST_F(ProfileManagerTest, ACreatedProfileIsActiveAndComesBackInTheNextRun) {
    // createProfile makes the new profile active and hooks it up to the cup and the fan.
    TProfile* ann = manager->createProfile("Ann");
    ASSERT_TRUE(ann);
    EXPECT_EQ(manager->profile.get(), ann);
    EXPECT_EQ(cupProfile(), ann) << "the cup plays for the active profile";
    EXPECT_EQ(&wildCardLink(), ann);
    ann->levelId = 3;
    manager->save();

    TRCMFile list = openRCMFile(Paths::profilesFile);
    EXPECT_EQ(list.getString("Profiles::ActProfile"), "65-78-78-");
    // Each ProfileN entry holds two values: the name at index 0 and the id at index 1. The second
    // lookup also shows that key paths ignore case.
    EXPECT_EQ(list.getString("Profiles::Profile1", 0), "Ann");
    EXPECT_EQ(list.getString("profiles::profile1", 1), "65-78-78-");

    TProfileManager& m = nextRun();
    EXPECT_EQ(names(m.profiles), std::vector<std::string>{"Ann"});
    ASSERT_TRUE(m.profile);
    EXPECT_EQ(m.profile->levelId, 3);
    // getProfileData finds an entry by its id and gives null for an id that is not in the list.
    EXPECT_EQ(m.getProfileData("65-78-78-"), &m.profiles[0]);
    EXPECT_EQ(m.getProfileData("66-"), nullptr);
}

TEST_F(ProfileManagerTest, ANameWhoseFilesAreThereTakesThatPlayerBackWithItsProgress) {
    struct Case {
        const char* what;
        bool keptInList;  // false: the list lost the entry, the files stayed
    };
    // "ANN" has the same id as "Ann". Creating it takes over the existing files, whether or not
    // the list still names them, and only the stored name changes.
    for (const Case& c : {Case{"still in the list", true}, Case{"only on disk", false}}) {
        SCOPED_TRACE(c.what);
        restart();
        manager = std::make_unique<TProfileManager>();
        manager->createProfile("Ann")->levelId = 5;
        manager->save();
        if (!c.keptInList) {
            // The list is emptied and no profile is active, but Ann's folder and files stay on
            // disk.
            manager->profiles.clear();
            manager->activateProfile(nullptr);
        }
        TProfile* shouting = manager->createProfile("ANN");
        ASSERT_TRUE(shouting);
        EXPECT_EQ(shouting->url, folderOf("Ann") + "/profile.dat");
        EXPECT_EQ(shouting->levelId, 5) << "never overwritten with a blank profile";
        EXPECT_EQ(names(manager->profiles), std::vector<std::string>{"ANN"});
        TRCMFile file = openRCMFile(shouting->url);
        EXPECT_EQ(file.getString("Profile::name"), "ANN");
        EXPECT_EQ(file.getFloat("Profile::levelID"), 5.0f);
        // The profiles folder holds the list file and one id folder, so no second folder was made
        // for "ANN".
        EXPECT_EQ(std::distance(fs::directory_iterator(Paths::profilesFolder), fs::directory_iterator{}), 2)
            << "one profile folder beside the list file";
    }
}

TEST_F(ProfileManagerTest, TheListHoldsSevenProfilesAndTakesAnotherAfterADelete) {
    // The working list is a copy the screen edits. newProfileInList returns the new entry's index,
    // or -1 once MAX_PROFILES entries exist.
    TWorkingList list = manager->workingList();
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) {
        EXPECT_TRUE(manager->canAddProfile(list)) << name;
        EXPECT_GE(manager->newProfileInList(list, name), 0) << name;
    }
    EXPECT_EQ(MAX_PROFILES, 7);
    EXPECT_FALSE(manager->canAddProfile(list));
    EXPECT_EQ(manager->newProfileInList(list, "H"), -1);
    EXPECT_EQ(list.entries.size(), 7u);
    EXPECT_EQ(list.selected, 6) << "the newest entry is the one chosen";

    // Deleting the third entry leaves six, so the next new entry lands at index 6 again.
    EXPECT_TRUE(manager->deleteFromList(list, 2));
    EXPECT_TRUE(manager->canAddProfile(list));
    EXPECT_EQ(manager->newProfileInList(list, "H"), 6);
}

TEST_F(ProfileManagerTest, DeleteNeedsASecondEntryAndKeepsTheFiles) {
    manager->createProfile("Ann");
    TWorkingList list = manager->workingList();
    // With a single entry, delete is refused, so the list never becomes empty through the screen.
    EXPECT_FALSE(manager->canDelete(list));
    EXPECT_FALSE(manager->deleteFromList(list, 0));
    manager->newProfileInList(list, "Bob");
    EXPECT_TRUE(manager->canDelete(list));
    EXPECT_TRUE(manager->deleteFromList(list, 0));
    EXPECT_EQ(names(list.entries), std::vector<std::string>{"Bob"});
    EXPECT_EQ(list.selected, 0) << "the first entry left is chosen";
    // commit applies the working list and activates the given entry. Ann's files stay even though
    // she left the list.
    manager->commit(list, list.selected);
    EXPECT_EQ(activeName(), "Bob");
    EXPECT_EQ(svc::fileType(folderOf("Ann") + "/profile.dat"), svc::FILE_REGULAR);
}

// Until OK nothing changes on disk or in the active profile: whatever the
// player did, dropping the working list leaves the next run as it was.
TEST_F(ProfileManagerTest, DroppingTheWorkingListLeavesEverythingAsItWas) {
    struct Case {
        const char* what;
        std::function<void(TProfileManager&, TWorkingList&)> edit;
    };
    const std::vector<Case> cases = {
        {"new", [](TProfileManager& m, TWorkingList& l) { EXPECT_EQ(m.newProfileInList(l, "Eve"), 2); }},
        {"rename the active",
         [](TProfileManager& m, TWorkingList& l) { EXPECT_TRUE(m.renameInList(l, 1, "Bea")); }},
        {"rename another",
         [](TProfileManager& m, TWorkingList& l) { EXPECT_TRUE(m.renameInList(l, 0, "Al")); }},
        {"delete the active",
         [](TProfileManager& m, TWorkingList& l) { EXPECT_TRUE(m.deleteFromList(l, 1)); }},
        {"all of them",
         [](TProfileManager& m, TWorkingList& l) {
             m.renameInList(l, 1, "Bea");
             m.newProfileInList(l, "Bob");
             m.deleteFromList(l, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        manager = std::make_unique<TProfileManager>();
        manager->createProfile("Ann")->levelId = 2;
        manager->createProfile("Bob")->levelId = 3;
        manager->save();
        std::string listBefore = readBytes(Paths::profilesFile);
        // Bob was created last and so is the active profile.
        TProfile* bob = manager->profile.get();

        TWorkingList list = manager->workingList();
        c.edit(*manager, list);
        EXPECT_EQ(manager->profile.get(), bob) << "the active profile is not touched";
        EXPECT_EQ(activeName(), "Bob");
        // Saving after an uncommitted edit must write the same list bytes as before.
        manager->save();  // as leaving the screen and the game do
        EXPECT_EQ(readBytes(Paths::profilesFile), listBefore);
        // Names that exist only in the working list get no folder on disk.
        for (const char* gone : {"Eve", "Bea", "Al"})
            EXPECT_EQ(svc::fileType(folderOf(gone)), svc::FILE_NONE) << gone;

        TProfileManager& m = nextRun();
        EXPECT_EQ(names(m.profiles), (std::vector<std::string>{"Ann", "Bob"}));
        ASSERT_TRUE(m.profile);
        EXPECT_EQ(m.profile->name, "Bob");
        EXPECT_EQ(m.profile->levelId, 3);
    }
}

TEST_F(ProfileManagerTest, DeletingTheActiveProfileChoosesTheFirstAndOkMakesItActive) {
    // Ann's level id is saved before Bob is made active, so loading her from her file on OK gives
    // 2.
    manager->createProfile("Ann")->levelId = 2;
    manager->save();
    manager->createProfile("Bob");
    TWorkingList list = manager->workingList();
    EXPECT_EQ(list.active, 1);
    EXPECT_EQ(list.selected, 1);

    // Deleting the active entry sets active to -1 and moves the selection to the first remaining
    // entry.
    EXPECT_TRUE(manager->deleteFromList(list, 1));
    EXPECT_EQ(list.active, -1) << "the active profile has left the list";
    EXPECT_EQ(list.selected, 0);
    manager->commit(list, list.selected);
    EXPECT_EQ(activeName(), "Ann");
    EXPECT_EQ(manager->profile->levelId, 2) << "loaded from its file";
    EXPECT_EQ(cupProfile(), manager->profile.get());
    EXPECT_EQ(svc::fileType(folderOf("Bob") + "/profile.dat"), svc::FILE_REGULAR) << "the files stay";

    TProfileManager& m = nextRun();
    EXPECT_EQ(names(m.profiles), std::vector<std::string>{"Ann"});
    EXPECT_EQ(activeName(), "Ann");
}

TEST_F(ProfileManagerTest, NewMakesItsProfileOnOkAndTakesBackADeletedPlayer) {
    manager->createProfile("Ann");
    manager->createProfile("Bob")->levelId = 4;
    manager->save();
    TWorkingList list = manager->workingList();
    ASSERT_TRUE(manager->deleteFromList(list, 1));
    manager->commit(list, 0);
    ASSERT_EQ(names(manager->profiles), std::vector<std::string>{"Ann"});

    list = manager->workingList();
    // New entries make no files until OK. "EVE" is refused because it shares Eve's id, while "bob"
    // is accepted because no current entry has that id.
    EXPECT_EQ(manager->newProfileInList(list, "Eve"), 1);
    EXPECT_EQ(manager->newProfileInList(list, "EVE"), -1) << "the working list has that name";
    EXPECT_EQ(manager->newProfileInList(list, "bob"), 2);
    EXPECT_EQ(svc::fileType(folderOf("Eve")), svc::FILE_NONE) << "nothing is made before OK";
    // On OK, "bob" has the same id as the deleted Bob, so his old files come back with level 4
    // under the new spelling, and the active id is Bob's id.
    manager->commit(list, 2);
    EXPECT_EQ(names(manager->profiles), (std::vector<std::string>{"Ann", "Eve", "bob"}));
    EXPECT_EQ(activeName(), "bob");
    EXPECT_EQ(manager->profile->levelId, 4) << "the deleted player came back, not a blank one";
    TRCMFile eve = openRCMFile(folderOf("Eve") + "/profile.dat");
    EXPECT_EQ(eve.getString("Profile::name"), "Eve");
    EXPECT_EQ(eve.getFloat("Profile::levelID"), 0.0f);
    EXPECT_EQ(openRCMFile(Paths::profilesFile).getString("Profiles::ActProfile"), profileId("Bob"));
}

TEST_F(ProfileManagerTest, RenamingTheActiveProfileMovesItsFilesOnOk) {
    TProfile* ann = manager->createProfile("Ann");
    ann->levelId = 3;
    TWorkingList list = manager->workingList();
    // The renamed entry gets the new name's url at once, but the files and the active profile wait
    // for OK.
    EXPECT_TRUE(manager->renameInList(list, 0, "Bea"));
    EXPECT_EQ(list.entries[0].name, "Bea");
    EXPECT_EQ(list.entries[0].url, folderOf("Bea") + "/profile.dat");
    EXPECT_EQ(activeName(), "Ann") << "nothing changes before OK";

    // The active object is kept and only its name, url and files move. Its unsaved state is
    // therefore not lost, and the old folder is removed.
    manager->commit(list, 0);
    EXPECT_EQ(manager->profile.get(), ann) << "the same player, not reloaded";
    EXPECT_EQ(activeName(), "Bea");
    EXPECT_EQ(manager->profile->url, folderOf("Bea") + "/profile.dat");
    EXPECT_EQ(openRCMFile(folderOf("Bea") + "/profile.dat").getFloat("Profile::levelID"), 3.0f);
    EXPECT_EQ(svc::fileType(folderOf("Ann")), svc::FILE_NONE) << "no copy is left under the old name";
    EXPECT_EQ(openRCMFile(Paths::profilesFile).getString("Profiles::ActProfile"), profileId("Bea"));

    TProfileManager& m = nextRun();
    EXPECT_EQ(names(m.profiles), std::vector<std::string>{"Bea"});
    ASSERT_TRUE(m.profile);
    EXPECT_EQ(m.profile->levelId, 3);
}

TEST_F(ProfileManagerTest, NamesThatChangeHandsInOneVisitKeepEachPlayersData) {
    manager->createProfile("Ann")->levelId = 1;
    manager->createProfile("Bob")->levelId = 2;
    manager->save();
    TWorkingList list = manager->workingList();
    // Ann becomes Cy, then Bob takes the name Ann, in another case.
    ASSERT_TRUE(manager->renameInList(list, 0, "Cy"));
    // "CY" is refused because it has the same id as the entry just renamed to Cy.
    EXPECT_FALSE(manager->renameInList(list, 1, "CY")) << "another entry has that name";
    ASSERT_TRUE(manager->renameInList(list, 1, "ann"));
    manager->commit(list, 0);
    EXPECT_EQ(names(manager->profiles), (std::vector<std::string>{"Cy", "ann"}));
    EXPECT_EQ(activeName(), "Cy");
    EXPECT_EQ(manager->profile->levelId, 1);
    TRCMFile moved = openRCMFile(folderOf("Ann") + "/profile.dat");
    EXPECT_EQ(moved.getString("Profile::name"), "ann");
    EXPECT_EQ(moved.getFloat("Profile::levelID"), 2.0f);
    EXPECT_EQ(svc::fileType(folderOf("Bob")), svc::FILE_NONE);
}

TEST_F(ProfileManagerTest, RenamingAnotherProfileCarriesItsDataAndLevelToTheNewName) {
    startCup();
    ASSERT_TRUE(manager->createProfile("Ann"));
    manager->createProfile("Cid");
    // Ann's file then holds the cup fixture's profile, with a cup and a level.
    TProfile& played = named("Ann");
    played.levelId = 1;
    played.CUndo = 4;
    ASSERT_TRUE(played.save());
    TWorkingList list = manager->workingList();

    EXPECT_TRUE(manager->renameInList(list, 0, "Dora"));
    EXPECT_EQ(names(list.entries), (std::vector<std::string>{"Dora", "Cid"}));
    // Renaming an entry that is not active moves its whole folder, level file included. OK on
    // index 0 then loads Dora from the moved file, with cup and quest intact.
    manager->commit(list, 0);
    EXPECT_EQ(svc::fileType(folderOf("Dora") + "/questlevel.lvl"), svc::FILE_REGULAR);
    EXPECT_EQ(svc::fileType(folderOf("Ann")), svc::FILE_NONE);
    ASSERT_TRUE(manager->profile);
    EXPECT_EQ(activeName(), "Dora");
    EXPECT_EQ(manager->profile->url, folderOf("Dora") + "/profile.dat");
    EXPECT_EQ(manager->profile->CUndo, 4);
    EXPECT_EQ(manager->profile->canResumeQuest(), 1);
    EXPECT_TRUE(manager->profile->worldCup);
}

TEST_F(ProfileManagerTest, OkWithTheActiveEntryDoesNotReloadIt) {
    TProfile* ann = manager->createProfile("Ann");
    // OK on the entry already active keeps the same object, so the unsaved level id 7 survives.
    ann->levelId = 7;  // not saved: a reload would lose it
    TWorkingList list = manager->workingList();
    manager->commit(list, list.selected);
    EXPECT_EQ(manager->profile.get(), ann);
    EXPECT_EQ(manager->profile->levelId, 7);
}

// Files the list does not lead to (a lost list, or an active id the list
// lacks) come back into the list when the game starts without a player.
TEST_F(ProfileManagerTest, WithoutAnActivePlayerTheProfilesOnDiskJoinTheList) {
    manager->createProfile("Ann");
    manager->createProfile("Bob");
    manager->save();
    // Builds a list that names only Ann and gives the active id of the chosen name.
    auto listFile = [](const std::string& active) {
        return "Profiles {\n\ti = 1\n\tActProfile = \"" + profileId(active) + "\"\n\tProfile1 = \"Ann\", \"" +
               profileId("Ann") + "\"\n}\n";
    };
    struct Case {
        const char* what;
        std::string list;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"no list", "", {"Ann", "Bob"}},
        {"an active id the list lacks", listFile("Bob"), {"Ann", "Bob"}},
        {"a player is active", listFile("Ann"), {"Ann"}},
    };
    // Neither a file whose name leads elsewhere nor an empty folder is a player.
    writeBytes(folderOf("Odd") + "/profile.dat", "profile {\n\tname = \"Someone else\"\n}\n");
    fs::create_directories(folderOf("Empty"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty case string means the list file is removed rather than written empty.
        if (c.list.empty())
            fs::remove(Paths::profilesFile);
        else
            writeBytes(Paths::profilesFile, c.list);
        // Ann and Bob's folders remain from the setup. Bob joins the list only when no player
        // listed in the file is active.
        TProfileManager& m = nextRun();
        EXPECT_EQ(names(m.profiles), c.names);
    }
}

TEST_F(ProfileManagerTest, ADamagedListIsKeptAsideAndReported) {
    manager->createProfile("Ann");
    manager->createProfile("Bob");
    std::string whole = readBytes(Paths::profilesFile);
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases = {
        // No player is active: both come back from their folders.
        {"cut short", whole.substr(0, whole.find("Profile2")), {"Ann", "Bob"}},
        {"garbage", std::string("\x01\xFF\xFEProfiles {{{\x00 = \"", 18), {"Ann", "Bob"}},
        {"empty", "", {"Ann", "Bob"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(Paths::profilesFile, c.bytes);
        TProfileManager& m = nextRun();
        EXPECT_EQ(names(m.profiles), c.kept);
        EXPECT_EQ(readBytes(Paths::profilesFile + ".damaged"), c.bytes);
        ASSERT_EQ(m.problems().size(), 1u);
        EXPECT_NE(m.problems()[0].find(Paths::profilesFile), std::string::npos);
        m.save();
        // After saving, the list file must be whole again under the "Profiles" group.
        EXPECT_FALSE(isDamagedFile(readBytes(Paths::profilesFile), "Profiles")) << "written whole again";
    }
}

TEST_F(ProfileManagerTest, ADamagedActiveProfileIsReportedAtStart) {
    manager->createProfile("Ann")->CUndo = 6;
    manager->save();
    std::string url = manager->profile->url;
    std::string whole = readBytes(url);
    // Cutting the last 30 bytes leaves the undo entry, so CUndo still loads as 6 while the start
    // reports one problem naming the file.
    std::string cut = whole.substr(0, whole.size() - 30);
    writeBytes(url, cut);
    TProfileManager& m = nextRun();
    ASSERT_TRUE(m.profile);
    EXPECT_EQ(m.profile->CUndo, 6);
    EXPECT_EQ(readBytes(url + ".damaged"), cut);
    ASSERT_EQ(m.problems().size(), 1u);
    EXPECT_NE(m.problems()[0].find(url), std::string::npos);
}

TEST_F(ProfileManagerTest, AnIdThatIsNotAnIdIsRebuiltFromTheName) {
    // The stored id "../../x" is not the id of "A", so the url is rebuilt from the name and points
    // into A's own folder.
    writeBytes(Paths::profilesFile,
               "Profiles {\n\ti = 1\n\tActProfile = \"65-\"\n\tProfile1 = \"A\", \"../../x\"\n}\n\n");
    TProfileManager& m = nextRun();
    ASSERT_EQ(m.profiles.size(), 1u);
    EXPECT_EQ(m.profiles[0].url, folderOf("A") + "/profile.dat");
}

TEST(ProfileName, TheListTakesShortNamesWithoutTheFormatsOwnCharacters) {
    struct Case {
        std::string name;
        bool valid;
    };
    // Valid names have 1 to 15 characters, counted as characters not bytes, and are not blank.
    // They contain no control characters, "=", braces, quotes or tabs, and are valid UTF-8.
    for (const Case& c : std::vector<Case>{
             {"Ann", true},
             {"Ann Smith-Jones", true},           // 15 characters
             {"Ann Smith-Joness", false},         // 16
             {std::string(15 * 2, '\0'), false},  // control characters
             {"\xD0\x81\xD0\xB6\xD0\x81\xD0\xB6\xD0\x81\xD0\xB6\xD0\x81\xD0\xB6"
              "\xD0\x81\xD0\xB6\xD0\x81\xD0\xB6\xD0\x81\xD0\xB6\xD0\x81",
              true},  // 15 Cyrillic letters, 30 bytes
             {"", false},
             {"   ", false},
             {"a=b", false},
             {"{a", false},
             {"a}", false},
             {"say \"hi\"", false},
             {"tab\there", false},
             {"\xC3\x28", false},  // not UTF-8
         }) {
        EXPECT_EQ(isValidProfileName(c.name), c.valid) << c.name;
    }
    EXPECT_EQ(MAX_PROFILE_NAME, 15);
}

TEST_F(ProfileManagerTest, AnInvalidNameChangesNothing) {
    manager->createProfile("Ann");
    TWorkingList list = manager->workingList();
    // Every path that takes a name refuses "a=b", "" and "{}", and leaves both lists and the
    // active profile unchanged.
    EXPECT_EQ(manager->createProfile("a=b"), nullptr);
    EXPECT_EQ(manager->newProfileInList(list, ""), -1);
    EXPECT_FALSE(manager->renameInList(list, 0, "{}"));
    EXPECT_EQ(names(list.entries), std::vector<std::string>{"Ann"});
    EXPECT_EQ(names(manager->profiles), std::vector<std::string>{"Ann"});
    EXPECT_EQ(activeName(), "Ann");
}

// The match screen's sequence and pass travel with the active profile.
class TRecordingMatch : public TMatchStateLink {
public:
    // On save the screen's state is copied into the profile's state.
    void storeMatchState(TMatchState& state) const override { state = onScreen; }
    // On load the profile's state is handed back to the screen.
    void restoreMatchState(const TMatchState& state) override { onScreen = state; }
    TMatchState onScreen;
};

TEST_F(ProfileManagerTest, TheMatchScreensSequenceIsTakenOnSaveAndGivenBackOnLoad) {
    TRecordingMatch screen;
    // The link points at a local object, so it is cleared at the end to stop later tests from
    // reaching a destroyed screen.
    setMatchStateLink(&screen);
    manager->createProfile("Ann");
    screen.onScreen = {5, 0.75f, 12};
    manager->save();
    // The screen is blanked after saving, so only the reload in the next run can put the values
    // back.
    screen.onScreen = {};
    nextRun();
    EXPECT_EQ(screen.onScreen, (TMatchState{5, 0.75f, 12}));
    setMatchStateLink(nullptr);
}

}  // namespace
