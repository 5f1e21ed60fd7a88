// The replay file of a run: its header, and the folder keeping the last runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "services/Input.h"
#include "services/InputRecorder.h"
#include "services/InputScript.h"
#include "shell/RunRecording.h"

namespace fs = std::filesystem;

namespace {

// Round trip through text() and parse(): the seed is above the largest signed 32-bit value, and
// the level path has a space. The text after the header (a script line, then another "#" line)
// leaves the parsed fields unchanged.
TEST(ReplayHeader, ReadsBackWhatItWrites) {
    TReplayHeader header;
    header.seed = 4000000000u;
    header.intro = false;
    header.fixedStep = true;
    header.level = "/tmp/a level.lvl";
    std::string error;
    auto back = TReplayHeader::parse(header.text() + "12 key 13\n# not the header any more\n", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->seed, header.seed);
    EXPECT_FALSE(back->intro);
    EXPECT_TRUE(back->fixedStep);
    EXPECT_EQ(back->level, header.level);
}

// Each case pairs an input with a fragment its error must contain: no seed line at all, a seed
// with trailing characters, an intro value that parse refuses, and an intro line with no seed
// before it.
TEST(ReplayHeader, RefusesFilesThatAreNoReplay) {
    struct TCase {
        const char* text;
        const char* error;
    };
    const TCase cases[] = {
        {"10 key 13\n", "no \"# seed N\" line"},
        {"# seed 12x\n", "bad replay header line \"# seed 12x\""},
        {"# seed 1\n# intro yes\n", "bad replay header line \"# intro yes\""},
        {"# intro 1\n", "no \"# seed N\" line"},
    };
    for (const TCase& c : cases) {
        std::string error;
        EXPECT_FALSE(TReplayHeader::parse(c.text, error)) << c.text;
        // The error is matched with find, so the message may carry more text around the fragment.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Six replay files plus new run makes seven; with five kept, 20200101 and 20200102 go, so 20200103
// sorts first after notes.txt and the new file sorts last.
TEST(RunRecording, KeepsTheLastFiveRunsAndWritesTheirInput) {
    // The process id in the folder name keeps concurrent test processes out of each other's
    // folders.
    fs::path data = fs::temp_directory_path() / ("brodlin-replays-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data / "Replays");
    for (int k = 1; k <= 6; ++k)
        std::ofstream(data / "Replays" / ("replay-2020010" + std::to_string(k) + "-000000.txt"))
            << "# seed 1\n";
    // A file that is not named like a replay, which pruning must leave in place.
    std::ofstream(data / "Replays" / "notes.txt") << "kept\n";

    TReplayHeader header;
    header.seed = 77;
    fs::path path = startRunRecording(data.string(), header);
    // Frame 5, then a key press through the input service and a Close event; the file must then
    // hold "5 keydown 27" and "5 close", both written at frame 5.
    svc::recordFrame(5);
    svc::input().keyPressed(27);
    svc::recordEvent({svc::TScriptEvent::Close, 0, 0, 0, {}});
    finishRunRecording();

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data / "Replays"))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[0], "notes.txt");
    EXPECT_EQ(names[1], "replay-20200103-000000.txt") << "the oldest three made room";
    EXPECT_EQ(fs::path(names[5]), path.filename());

    std::ifstream file(path);
    std::string text((std::istreambuf_iterator<char>(file)), {});
    std::string error;
    auto read = TReplayHeader::parse(text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->seed, 77u);
    EXPECT_NE(text.find("\n5 keydown 27\n5 close\n"), std::string::npos) << text;
    // The whole recorded file, header lines included, must also parse as an input script.
    EXPECT_TRUE(svc::TInputScript::parse(text, error)) << error;
    // The input service is shared, so it is reset before the folder is removed.
    svc::resetInput();
    fs::remove_all(data);
}

}  // namespace
