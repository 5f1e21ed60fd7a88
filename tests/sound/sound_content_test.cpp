// The game's own sound table: every file it names exists and decodes, and
// every id the game asks for is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "services/Files.h"
#include "services/Sound.h"
#include "sound_test_support.h"

namespace {

// Each test runs with the game's real content folder as the working directory. The base fixture
// runs first, so the platform is headless, the clock is manual and the global sound manager is
// reset. Then the directory change lets the real sound table and the paths it names resolve.
class SoundContentTest : public sound_test::SoundManagerTest {
protected:
    // The base SetUp resets the global sound manager before anything here. `previous_` is saved
    // before the switch so that TearDown can return to it.
    void SetUp() override {
        SoundManagerTest::SetUp();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(BRODLIN_CONTENT_DIR);
    }
    void TearDown() override {
        // The directory is restored before the base TearDown, so later tests in the same process
        // do not run inside the content folder.
        std::filesystem::current_path(previous_);
        SoundManagerTest::TearDown();
    }

    // setup and every set, as the loading screen runs them.
    TGlobalSnd& loadEverything() {
        // This follows the base `setupWith` but writes no table of its own. `setup` reads the
        // table named by the freshly reset manager.
        TGlobalSnd& snd = globalSnd();
        snd.setup();
        // Music numbers count from 1 up to the number of table entries. Comment kinds are walked
        // as a contiguous range from `COMMENTS_GOOD` to `COMMENTS_GOAL`.
        for (int n = 1; n <= int(snd.musics.size()); n++) snd._setupExctMusic(n);
        for (int k = COMMENTS_GOOD; k <= COMMENTS_GOAL; k++) snd._setupExctComments(k);
        return snd;
    }

private:
    // This is the working directory from before SetUp, restored in TearDown.
    std::filesystem::path previous_;
};

TEST_F(SoundContentTest, EveryFileOfTheTableExistsAndDecodes) {
    TGlobalSnd& snd = loadEverything();
    // These asserts stop the test on an empty list, because the loops below would pass with
    // nothing in them.
    ASSERT_FALSE(snd.musics.empty());
    ASSERT_FALSE(snd.sounds.empty());
    ASSERT_FALSE(snd.comments.empty());
    // Loading reads only the headers, so every file is decoded through here.
    for (const TMusicDataPtr& music : snd.musics) {
        // Only music entries are checked as regular files on disk. Sounds and phrases are judged
        // by whether they loaded and decode.
        EXPECT_EQ(svc::fileType(music->url), svc::FILE_REGULAR) << music->url;
        EXPECT_NE(music->snd, nullptr) << music->id << ": " << music->url;
        EXPECT_TRUE(svc::soundDecodes(music->snd)) << music->id << ": " << music->url;
    }
    for (const TSoundDataPtr& sound : snd.sounds) {
        EXPECT_NE(sound->snd, nullptr) << sound->id << ": " << sound->url;
        EXPECT_TRUE(svc::soundDecodes(sound->snd)) << sound->id << ": " << sound->url;
    }
    for (const TSoundDataPtr& phrase : snd.comments) {
        EXPECT_NE(phrase->snd, nullptr) << phrase->id << ": " << phrase->url;
        EXPECT_TRUE(svc::soundDecodes(phrase->snd)) << phrase->id << ": " << phrase->url;
    }
    // The logo intro is not in the table, so it is loaded by its path directly.
    svc::TSoundPtr intro = svc::loadSound("sfx/inne/intr.ogg");
    EXPECT_NE(intro, nullptr) << "the logo intro";
    EXPECT_TRUE(svc::soundDecodes(intro)) << "the logo intro";
}

TEST_F(SoundContentTest, EveryIdTheGameAsksForIsThere) {
    TGlobalSnd& snd = loadEverything();
    for (const char* id : {"main-menu-1", "tabs", "match-win", "match-lost"}) {
        EXPECT_NE(snd.getMusicData(id), nullptr) << id;
    }
    // The level tunes are the tunes of the levels only, and each loops.
    std::vector<TMusicDataPtr> levelTunes = snd.levelMusics();
    // There must be at least two level tunes, and every one must have an id starting with
    // `"level-"`.
    EXPECT_GE(levelTunes.size(), 2u);
    for (const TMusicDataPtr& tune : levelTunes) {
        // `rfind(prefix, 0) == 0` is a starts-with test. A tune named `"main-level-1"` would fail
        // it, because there the match is not at position 0.
        EXPECT_EQ(tune->id.rfind("level-", 0), 0u) << tune->id;
        // A loop value of exactly 1 is required; any other value fails.
        EXPECT_EQ(tune->loop, 1) << tune->id << " plays under a level, so it loops";
    }

    std::vector<std::string> effects = {"match-cards",   "deck",           "restore",        "perfect",
                                        "gwizdek-begin", "spec-card-find", "spec-card-over", "spec-card-use",
                                        "card-random",   "window-show",    "window-hide"};
    // The lambda appends stem plus n for each n from first to last inclusive. For example,
    // `("kick", 0, 4)` adds `kick0` through `kick4`, and `("start-", 1, 2)` adds `start-1` and
    // `start-2`.
    auto numbered = [&effects](const std::string& stem, int first, int last) {
        for (int n = first; n <= last; n++) effects.push_back(stem + std::to_string(n));
    };
    numbered("kick", 0, 4);
    numbered("bad", 0, 5);
    numbered("good", 0, 2);
    numbered("gwizdek", 0, 1);
    numbered("start-", 1, 2);
    numbered("click-", 1, 2);
    for (const std::string& id : effects) EXPECT_NE(snd.getSoundData(id), nullptr) << id;

    struct TKind {
        const char* stem;
        std::vector<int> numbers;
    };
    // The number lists need not be contiguous. For `"bad-"`, only the ids ending in 1, 5 and 7 are
    // required.
    const TKind kinds[] = {{"intro-", {1, 2, 3, 4, 5}},
                           {"goal-", {1, 2, 3, 4, 5}},
                           {"begin-", {1, 2, 3, 4, 5, 6}},
                           {"bad-", {1, 5, 7}},
                           {"good-", {1}},
                           {"neutral-", {1}}};
    // Each commentator prefix is joined to each kind and number, for example `"kalvo-begin-6"`.
    // That gives 2 × (5+5+6+3+1+1) = 42 phrase ids in all.
    for (const char* commentator : {"", "kalvo-"}) {
        for (const TKind& kind : kinds) {
            for (int n : kind.numbers) {
                std::string id = commentator + std::string(kind.stem) + std::to_string(n);
                EXPECT_NE(snd.getCommentData(id, nullptr), nullptr) << id;
            }
        }
    }
}

}  // namespace
