// The profile file: the id of a name, the keys a new profile writes, the
// round trip of every part of a profile, the quest level file beside it,
// and damaged files that load what they can and are kept aside.
#include <random>

#include "datafiles/RCMFile.h"
#include "fuzz/FuzzReplay.h"
#include "player/PlayerTestSupport.h"
#include "profile_exercise.h"

namespace {

using playertest::PlayerTest;
using playertest::readBytes;
using playertest::writeBytes;

// Each character is upper-cased and then written as its decimal code and a hyphen. So case never
// changes the id ("ab" and "AB" both give "65-66-"), letters outside ASCII keep their upper-case
// code, and a space stays as 32.
TEST(ProfileId, EveryCharacterIsItsUpperCaseCodeFollowedByAHyphen) {
    struct Case {
        const char* name;
        const char* id;
    };
    for (Case c : {Case{"Ann", "65-78-78-"}, Case{"ab", "65-66-"}, Case{"AB", "65-66-"},
                   Case{"\xD0\x81\xD0\xB6", "1025-1046-"},  // Ёж: Ё and Ж
                   Case{"\xCE\xB1\xCF\x89", "913-937-"},    // αω: Α and Ω
                   Case{"Zo\xC3\xAB", "90-79-203-"},        // Zoë: Ë
                   Case{"\xC5\x82\xC3\xB3"
                        "d\xC5\xBA",
                        "321-211-68-377-"},  // łódź
                   Case{"a b", "65-32-66-"}}) {
        // The url is left empty because only the name feeds the id.
        TProfileData data{c.name, ""};
        EXPECT_EQ(data.getMyID(), c.id) << c.name;
    }
}

// A fresh profile has no cup, no quest level and no wild cards, so those keys read 0. The four
// helpers (shuffle, restore, undo, retry) start at 1.
TEST_F(PlayerTest, ANewProfileWritesItsSectionsInOrderWithNoCupLevelOrCards) {
    TProfile& ann = named("Ann");
    ASSERT_TRUE(ann.save());
    EXPECT_EQ(ann.url, Paths::profilesFolder + "65-78-78-/profile.dat");

    TRCMFile file = openRCMFile(ann.url);
    struct Key {
        const char* path;
        float value;
    };
    for (Key k : {Key{"Profile::questLevel", 0}, Key{"profile::worldCup", 0}, Key{"Profile::team", 0},
                  Key{"Profile::meczID", 0}, Key{"Profile::shuffle", 1}, Key{"Profile::restore", 1},
                  Key{"Profile::undo", 1}, Key{"Profile::retry", 1}, Key{"Profile::wildCards::i", 0},
                  Key{"Profile::tutorial::i", 0}}) {
        // The key paths mix "Profile" and "profile", and the group is fetched as "profile" below,
        // so these lookups are expected to ignore case.
        ASSERT_TRUE(file.getGroup(std::vector<std::string>{"Profile", "x"})) << k.path;
        EXPECT_EQ(file.getFloat(k.path), k.value) << k.path;
    }
    EXPECT_EQ(file.getString("Profile::name"), "Ann");
    // The keys as written, in the order of the sections.
    const TRCMGroup& group = *file.getGroup(std::vector<std::string>{"profile", "x"});
    std::vector<std::string> written;
    // The group's entry list holds its plain keys in file order. wildCards and tutorial are nested
    // blocks, not entries, so they are checked in the raw text instead.
    for (const auto& entry : group._listaWpisow) written.push_back(entry->_id);
    EXPECT_EQ(written, (std::vector<std::string>{"name", "levelID", "shuffle", "restore", "undo", "retry",
                                                 "punktyMeczu", "seqCombo", "dPass", "sequenceCard",
                                                 "questLevel", "worldCup", "team", "meczID"}));
    EXPECT_EQ(group._id, "profile");
    std::string text = readBytes(ann.url);
    // The blocks are matched with their exact tabs and newlines, so a change of layout fails here
    // even when the values are right.
    EXPECT_NE(text.find("\twildCards {\n\t\ti = 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ttutorial {\n\t\ti = 0\n"), std::string::npos) << text;
    // With no quest level, no level file may be written beside the profile.
    EXPECT_EQ(svc::fileType(ann.questLevelPath()), svc::FILE_NONE);
}

// Every field the profile file keeps, loaded back.
void expectSameProfile(const TProfile& saved, const TProfile& loaded) {
    EXPECT_EQ(loaded.name, saved.name);
    EXPECT_EQ(loaded.url, saved.url);
    EXPECT_EQ(loaded.levelId, saved.levelId);
    // meczID is only kept while a cup is on; without a cup it reads back as 0.
    EXPECT_EQ(loaded.meczID, saved.worldCup ? saved.meczID : 0);
    EXPECT_EQ(loaded.CReshuffle, saved.CReshuffle);
    EXPECT_EQ(loaded.CRestore, saved.CRestore);
    EXPECT_EQ(loaded.CUndo, saved.CUndo);
    EXPECT_EQ(loaded.CRetry, saved.CRetry);
    // The points come from the match under way, so a profile with no match loads 0.
    EXPECT_EQ(loaded.punktyMeczu, saved.mecz ? saved.mecz->punkty : 0);
    EXPECT_EQ(loaded.matchState, saved.matchState);
    EXPECT_EQ(loaded.lekcjeTutoriala, saved.lekcjeTutoriala);

    ASSERT_EQ(bool(loaded.questLevel), bool(saved.questLevel));
    if (saved.questLevel) {
        EXPECT_EQ(loaded.questLevel->cards.size(), saved.questLevel->cards.size());
        EXPECT_EQ(loaded.questLevel->deck.size(), saved.questLevel->deck.size());
        // The level must keep its card-back number. Every dealt card and every wild card then
        // takes that level's back image, not the one it had when saved.
        EXPECT_EQ(loaded.questLevel->reversN, saved.questLevel->reversN) << "the table keeps its card back";
        for (const TCardPtr& card : loaded.questLevel->cards)
            EXPECT_EQ(card->revers, loaded.questLevel->backImage());
        for (const TCardPtr& card : loaded.specCards) EXPECT_EQ(card->revers, loaded.questLevel->backImage());
    }

    // Wild cards are compared in order. On load each one is face up (side 1), marked wild (spec 1)
    // and numbered from 1 by its place, whatever those fields held when saved.
    ASSERT_EQ(loaded.specCards.size(), saved.specCards.size());
    for (std::size_t k = 0; k < saved.specCards.size(); ++k) {
        const TCard &a = *saved.specCards[k], &b = *loaded.specCards[k];
        ASSERT_TRUE(b.cd) << k;
        EXPECT_EQ(b.cd->id, a.cd->id) << k;
        // Width and height are compared only to whole units after the cast to int.
        EXPECT_EQ(int(b.dim.x), int(a.dim.x)) << k;
        EXPECT_EQ(int(b.dim.y), int(a.dim.y)) << k;
        EXPECT_FLOAT_EQ(b.scK, a.scK) << k;
        EXPECT_FLOAT_EQ(b.rot, a.rot) << k;
        EXPECT_EQ(b.side, 1);
        EXPECT_EQ(b.spec, 1);
        EXPECT_EQ(b.numer, int(k) + 1);
    }

    ASSERT_EQ(bool(loaded.worldCup), bool(saved.worldCup));
    if (saved.worldCup) {
        EXPECT_EQ(loaded.worldCup->faza, saved.worldCup->faza);
        EXPECT_EQ(loaded.worldCup->poziom, saved.worldCup->poziom);
        ASSERT_TRUE(loaded.team);
        EXPECT_EQ(loaded.team->id, saved.team->id);
        ASSERT_EQ(bool(loaded.mecz), bool(saved.mecz));
        if (saved.mecz) {
            EXPECT_EQ(loaded.mecz->sideA->id, saved.mecz->sideA->id);
            EXPECT_EQ(loaded.mecz->sideB->id, saved.mecz->sideB->id);
            EXPECT_EQ(loaded.mecz->punkty, saved.mecz->punkty);
        }
        // The match the level manager holds is looked up again by the saved id, so both must give
        // the same object.
        EXPECT_EQ(loaded.meczLM, levelManager().getMecz(saved.meczID));
    }
}

// Each case starts from restart(), sets up the fixture's profile, saves it as "Ann" and loads that
// url under another name. The name comparison in expectSameProfile therefore shows the name comes
// from the file.
TEST_F(PlayerTest, EveryKindOfProfileLoadsBackAsItWasSaved) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    const std::vector<Case> cases = {
        {"a new profile", [] {}},
        {"a cup in the group phase with its level under way", [this] { startCup(); }},
        {"a cup in the knockout phase, in the middle of a match",
         [this] {
             // The three group results must end the group phase, which playGroup reports as the
             // returned event name.
             startCup(9);
             EXPECT_EQ(playGroup({{3, 0}, {2, 1}, {1, 0}}), "FAZA-PUCHAROWA-START");
             profile->mecz->punkty = 120;
             profile->matchState = {4, 1.5f, 7};
             profile->CUndo = 3;
         }},
        {"wild cards in the fan and tips already shown",
         [this] {
             startCup();
             for (int number : {4, 13, 1}) {
                 // Each card is marked wild, and the fan must find a place for it. The card then
                 // takes the size held in scDim and a rotation of 12.5, so the saved size and
                 // angle differ from a dealt card's.
                 TCardPtr card = cardtest::CardTest::tableCard(number, 500, 300);
                 card->spec = 1;
                 ASSERT_TRUE(profile->getSpecCardFlyPosition(*card));
                 card->dim = *card->scDim;
                 card->rot = 12.5f;
             }
             // Three shown tips and helper counts away from their starting values make these
             // fields visible in the round trip.
             profile->lekcjeTutoriala = {"tip-deck", "tip-pass", "tip-wild"};
             profile->CReshuffle = 0;
             profile->CRetry = 4;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        c.prepare();
        TProfile& saved = named("Ann");
        ASSERT_TRUE(saved.save());
        std::string bytes = readBytes(saved.url);

        // Only the url matters here; "whatever" is replaced by the name stored in the file.
        std::unique_ptr<TProfile> loaded = loadProfile(TProfileData{"whatever", saved.url});
        ASSERT_TRUE(loaded);
        expectSameProfile(saved, *loaded);
        // Saved again, the file comes out byte for byte the same.
        ASSERT_TRUE(loaded->save());
        EXPECT_EQ(readBytes(saved.url), bytes);
    }
}

// A table quit and resumed shows the back it was dealt with, whichever of
// the three it is, load after load.
TEST_F(PlayerTest, AResumedTableKeepsItsCardBack) {
    // Backs 0 to 2 index cardBacks, and the loaded level must report the same number it was given.
    for (int back : {0, 1, 2}) {
        SCOPED_TRACE(back);
        restart();
        startCup();
        TProfile& saved = named("Ann");
        ASSERT_TRUE(saved.questLevel);
        saved.questLevel->setCardBack(back);
        ASSERT_TRUE(saved.save());
        // The same file is read three times without saving again, and each load must give the same
        // back.
        for (int reload = 0; reload < 3; ++reload) {
            std::unique_ptr<TProfile> loaded = loadProfile(TProfileData{"whatever", saved.url});
            ASSERT_TRUE(loaded && loaded->questLevel);
            EXPECT_EQ(loaded->questLevel->reversN, back);
            for (const TCardPtr& card : loaded->questLevel->cards)
                EXPECT_EQ(card->revers, cardBacks[std::size_t(back)]);
        }
    }
}

// When no file exists at the url, the result is null, not a blank profile.
TEST_F(PlayerTest, NoFileAtTheUrlLoadsNoProfile) {
    EXPECT_EQ(loadProfile(TProfileData{"Ann", Paths::profilesFolder + "65-78-78-/profile.dat"}), nullptr);
}

TEST_F(PlayerTest, TheQuestLevelLivesBesideTheProfileFileAndGoesWithTheLevel) {
    startCup();
    TProfile& ann = named("Ann");
    ASSERT_TRUE(ann.save());
    // The level file sits in the same id folder as profile.dat, and the questLevel flag reads 1
    // while a level is saved.
    std::string levelFile = Paths::profilesFolder + "65-78-78-/questlevel.lvl";
    EXPECT_EQ(ann.questLevelPath(), levelFile);
    EXPECT_EQ(svc::fileType(levelFile), svc::FILE_REGULAR);
    EXPECT_EQ(openRCMFile(ann.url).getFloat("Profile::questLevel"), 1.0f);

    // The level file deleted: the quest resumes without a level.
    std::filesystem::remove(levelFile);
    // Without its level file the profile still loads, keeps its cup, and offers no quest to
    // resume.
    std::unique_ptr<TProfile> withoutFile = loadProfile(ann);
    ASSERT_TRUE(withoutFile);
    EXPECT_EQ(withoutFile->canResumeQuest(), 0);
    EXPECT_TRUE(withoutFile->worldCup) << "the rest of the profile is there";

    // A level file that the flag does not name is not a level under way.
    ASSERT_TRUE(ann.save());
    TRCMFile file = openRCMFile(ann.url);
    // The flag is cleared while the level file stays on disk. The file alone must not bring the
    // level back.
    file.setFloat("Profile::questLevel", 0);
    ASSERT_TRUE(file.save(ann.url));
    EXPECT_EQ(loadProfile(ann)->canResumeQuest(), 0);

    // A level file left from before does not come back once the profile
    // has no level.
    ASSERT_TRUE(ann.save());
    // Saving with no quest level removes the old level file, so a later load cannot find a stale
    // one.
    ann.questLevel = nullptr;
    ASSERT_TRUE(ann.save());
    EXPECT_EQ(svc::fileType(levelFile), svc::FILE_NONE);
    EXPECT_EQ(loadProfile(ann)->canResumeQuest(), 0);
}

// Team id 999 matches no team. The team is left null, while the cup, the level id and the
// resumable quest stay.
TEST_F(PlayerTest, AnUnknownTeamLeavesTheTeamEmptyAndTheRestLoaded) {
    startCup();
    TProfile& ann = named("Ann");
    ann.levelId = 2;
    ASSERT_TRUE(ann.save());
    TRCMFile file = openRCMFile(ann.url);
    file.setFloat("Profile::team", 999);
    ASSERT_TRUE(file.save(ann.url));

    std::vector<std::string> problems;
    std::unique_ptr<TProfile> loaded = loadProfile(ann, &problems);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->team, nullptr);
    EXPECT_TRUE(loaded->worldCup);
    EXPECT_EQ(loaded->levelId, 2);
    EXPECT_EQ(loaded->canResumeQuest(), 1);
    // No problem is reported because the file itself parses; only the team it names is unknown.
    EXPECT_TRUE(problems.empty()) << "the file itself is whole";
}

// Damaged profile files.

std::string garbage(std::size_t size) {
    // The fixed seed makes the garbage the same on every run. Each byte is the low eight bits of
    // one draw.
    std::mt19937 random(11);
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) bytes += char(random() & 0xFF);
    return bytes;
}

TEST_F(PlayerTest, ADamagedProfileLoadsWhatItCanAndIsKeptAside) {
    startCup();
    TProfile& ann = named("Ann");
    ann.levelId = 2;
    ann.CUndo = 5;
    ASSERT_TRUE(ann.save());
    const std::string whole = readBytes(ann.url);
    // Cut inside the cup section: the standards before it are whole.
    const std::string truncated = whole.substr(0, whole.find("worldCup {") + 40);

    struct Case {
        const char* what;
        std::string bytes;
        bool keysKept;
    };
    const std::vector<Case> cases = {
        {"cut short", truncated, true},
        {"garbage", garbage(3000), false},
        {"empty", "", false},
        {"marked UTF-8 that is not UTF-8", "\xEF\xBB\xBFprofile {\n\tname = \"\xC3\x28\"\n}\n", false},
        {"a control character inside", "profile {\n\tname = \"A\x01nn\"\n\tundo = 5\n}\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(ann.url, c.bytes);
        // An old .damaged copy is removed first, so each case checks the copy its own load made.
        std::filesystem::remove(ann.url + ".damaged");
        std::vector<std::string> problems;
        std::unique_ptr<TProfile> loaded = loadProfile(ann, &problems);
        ASSERT_TRUE(loaded);
        // Whatever the damage, the loader still returns a profile. It copies the exact bytes to
        // url + ".damaged" and reports one problem that names the url.
        EXPECT_EQ(readBytes(ann.url + ".damaged"), c.bytes);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(ann.url), std::string::npos) << problems[0];
        if (c.keysKept) {
            EXPECT_EQ(loaded->CUndo, 5);
        }
        // Saving writes a whole file again; the copy stays as it was.
        loaded->url = ann.url;
        ASSERT_TRUE(loaded->save());
        EXPECT_NE(readBytes(ann.url), c.bytes);
        EXPECT_EQ(readBytes(ann.url + ".damaged"), c.bytes);
    }
    // The cut must fall before the tutorial block, or the "cut short" case would not lack the end
    // of the file.
    EXPECT_EQ(truncated.find("tutorial"), std::string::npos) << "the cut is before the end";
}

TEST_F(PlayerTest, AWholeProfileIsNotTakenForDamaged) {
    startCup();
    // A file saved with a byte-order mark and letters outside ASCII must load without a problem
    // and without leaving a .damaged copy.
    TProfile& ann = named("\xD0\x81\xD0\xB6 Zo\xC3\xAB");  // written as UTF-16 with its mark
    ASSERT_TRUE(ann.save());
    std::vector<std::string> problems;
    ASSERT_TRUE(loadProfile(ann, &problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(svc::fileType(ann.url + ".damaged"), svc::FILE_NONE);
    EXPECT_EQ(loadProfile(ann)->name, ann.name);
}

}  // namespace

namespace {

// Inputs the fuzz target once found troublesome, replayed on every run.
TEST(ProfileFuzzFindings, SavedFindingsPass) {
    // Each saved input in the fixture folder is run through exerciseProfileFile, and any message
    // it returns fails the test.
    fuzztest::replayFolder(BRODLIN_FIXTURES_DIR "/fuzz/profile", exerciseProfileFile);
}

}  // namespace
