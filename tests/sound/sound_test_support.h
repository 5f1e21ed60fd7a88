#pragma once
// Test base for the sound manager: the platform runs headless (OpenAL's null
// output, message boxes on standard error), the clock is set by hand, and a
// small sound table written to a temporary folder names fixture sounds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../services/HeadlessGraphics.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Random.h"
#include "sound/GlobalSnd.h"

// A 20 s tone (sox -n -r 8000 -c 1 tone_20s.ogg synth 20 sine 330 vol 0.3):
// long enough that nothing ends while a test runs.
#define SOUND_FIXTURE BRODLIN_FIXTURES_DIR "/sound/tone_20s.ogg"

namespace sound_test {

struct TTableEntry {
    std::string id;
    std::string url;
    std::string extra;  // music: loop flag; commentary: kind
};

// The text of a globalSnd.dat with these entries.
inline std::string soundTable(const std::vector<TTableEntry>& musics, const std::vector<TTableEntry>& sounds,
                              const std::vector<TTableEntry>& comments) {
    std::string text = "globalSnd {\n";
    text += "\tmusics = " + std::to_string(musics.size()) + "\n";
    text += "\tsounds = " + std::to_string(sounds.size()) + "\n";
    text += "\tcomments = " + std::to_string(comments.size()) + "\n";
    auto group = [&text](const std::string& name, std::size_t n, const TTableEntry& e,
                         const std::string& extraKey, bool extraIsNumber) {
        text += "\t" + name + std::to_string(n) + " {\n";
        text += "\t\tid = \"" + e.id + "\"\n";
        text += "\t\turl = \"" + e.url + "\"\n";
        if (!extraKey.empty()) {
            text += "\t\t" + extraKey + " = " + (extraIsNumber ? e.extra : "\"" + e.extra + "\"") + "\n";
        }
        text += "\t}\n";
    };
    for (std::size_t i = 0; i < musics.size(); i++) group("music", i + 1, musics[i], "loop", true);
    for (std::size_t i = 0; i < sounds.size(); i++) group("snd", i + 1, sounds[i], "", false);
    for (std::size_t i = 0; i < comments.size(); i++) group("com", i + 1, comments[i], "typ", false);
    return text + "}\n";
}

// n phrases prefix + kind + "-" + 1..n of the given kind word.
inline void addPhrases(std::vector<TTableEntry>& comments, const std::string& prefix, const std::string& kind,
                       int n, const std::string& typ) {
    for (int i = 1; i <= n; i++)
        comments.push_back({prefix + kind + "-" + std::to_string(i), SOUND_FIXTURE, typ});
}

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(svc::test::openHeadlessGraphics());
        ASSERT_TRUE(svc::audioAvailable()) << "the null output always opens";
        svc::setClockMode(svc::ClockMode::Manual);
        svc::setManualTime(100000);
        svc::seedRnd(7);
        delta = 1.0f;
        resetGlobalSnd();
        dir_ = std::filesystem::temp_directory_path() /
               ("brodlin_snd_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        resetGlobalSnd();
        svc::setClockMode(svc::ClockMode::Real);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // Writes the table, runs setup and loads every music and commentary set.
    TGlobalSnd& setupWith(const std::vector<TTableEntry>& musics, const std::vector<TTableEntry>& sounds,
                          const std::vector<TTableEntry>& comments) {
        std::string path = (dir_ / "globalSnd.dat").string();
        std::ofstream(path) << soundTable(musics, sounds, comments);
        TGlobalSnd& snd = globalSnd();
        snd.dataFile = path;
        snd.setup();
        for (int n = 1; n <= int(musics.size()); n++) snd._setupExctMusic(n);
        for (int k = COMMENTS_GOOD; k <= COMMENTS_GOAL; k++) snd._setupExctComments(k);
        return snd;
    }

    // The usual catalogue of these tests.
    TGlobalSnd& setupDefault() {
        std::vector<TTableEntry> comments;
        addPhrases(comments, "", "good", 3, "GOOD");
        addPhrases(comments, "kalvo-", "good", 2, "something else");
        addPhrases(comments, "", "bad", 8, "bad");
        addPhrases(comments, "", "neutral", 2, "Neutral");
        addPhrases(comments, "", "intro", 5, "INTRO");
        addPhrases(comments, "", "goal", 5, "GOAL");
        addPhrases(comments, "", "begin", 6, "BEGIN");
        return setupWith({{"menu", SOUND_FIXTURE, "1"},
                          {"tabs", SOUND_FIXTURE, "1"},
                          {"match-win", SOUND_FIXTURE, "0"},
                          {"match-lost", SOUND_FIXTURE, "0"}},
                         {{"long", SOUND_FIXTURE, ""},
                          {"click-1", SOUND_FIXTURE, ""},
                          {"click-2", SOUND_FIXTURE, ""},
                          {"missing", (dir_ / "missing.ogg").string(), ""}},
                         comments);
    }

    // n frames of 1/60 s.
    void frames(int n) {
        for (int i = 0; i < n; i++) {
            svc::advanceManualTime(17);
            globalSnd().update();
        }
    }

    std::filesystem::path dir_;
};

}  // namespace sound_test
