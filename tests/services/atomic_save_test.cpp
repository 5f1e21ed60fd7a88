// Saving a file is atomic: a process killed at any moment of a save leaves
// either the old file or the new one, never a mix or a cut-off file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "services/Files.h"

namespace {

namespace fs = std::filesystem;

// Contents that differ at every byte, so any mix shows.
std::string content(char fill, std::size_t size) {
    std::string text(size, fill);
    text.replace(0, 6, "BEGIN:");
    text.replace(size - 4, 4, ":END");
    return text;
}

TEST(AtomicSave, AProcessKilledWhileSavingLeavesOneWholeVersion) {
    fs::path folder = fs::temp_directory_path() / ("brodlin_atomic_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string path = (folder / "profile.dat").string();
    const std::string first = content('a', 2 << 20), second = content('b', 3 << 20);
    ASSERT_TRUE(svc::saveBytes(path, first));

    int mixed = 0;
    for (int round = 0; round < 25; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 0;; ++n) svc::saveBytes(path, n % 2 ? first : second);
        }
        // Kills land at different moments of a save: early, mid-write, at the rename.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 1700 * (round % 11)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        std::optional<std::string> now = svc::loadBytes(path);
        ASSERT_TRUE(now) << "round " << round;
        if (*now != first && *now != second) ++mixed;
    }
    EXPECT_EQ(mixed, 0);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

TEST(AtomicSave, FoldersAreNotWritableForOtherAccounts) {
    mode_t old = ::umask(0);
    fs::path folder = fs::temp_directory_path() / ("brodlin_mode_" + std::to_string(::getpid()));
    ASSERT_TRUE(svc::createDir((folder / "Profiles/65-").string(), true));
    ::umask(old);
    for (const fs::path& made : {folder, folder / "Profiles", folder / "Profiles/65-"}) {
        fs::perms perms = fs::status(made).permissions();
        EXPECT_EQ(perms & fs::perms::others_write, fs::perms::none) << made;
        EXPECT_EQ(perms & fs::perms::group_write, fs::perms::none) << made;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace
