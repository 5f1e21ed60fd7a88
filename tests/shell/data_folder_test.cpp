/*
 * Tests how the game picks and prepares its data folder. dataFolderLocation takes --data-dir, then
 * BRODLIN_DATA_DIR, then XDG_DATA_HOME/Brodlin. prepareDataFolder creates Data and Profiles there
 * and sets myDocsFolder. runSettings and the variables are process-wide, so they are reset before
 * and after each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "shell/Game.h"

namespace fs = std::filesystem;

namespace {
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("brodlin-data-" + std::to_string(::getpid()));
        fs::remove_all(root);
        runSettings = {};
        unsetenv("BRODLIN_DATA_DIR");
    }
    void TearDown() override {
        fs::remove_all(root);
        runSettings = {};
        unsetenv("BRODLIN_DATA_DIR");
        unsetenv("XDG_DATA_HOME");
    }
    fs::path root;
};
}  // namespace

TEST_F(DataFolderTest, CreatesTheFolderTreeWithoutLooseningAccess) {
    ::umask(022);
    // Missing parents are created, and the trailing slash is dropped from myDocsFolder.
    runSettings.dataDir = (root / "deep" / "Brodlin").string() + "/";
    prepareDataFolder();
    EXPECT_EQ(myDocsFolder, (root / "deep" / "Brodlin").string());
    for (const char* sub : {"Data", "Profiles"}) {
        fs::path folder = fs::path(myDocsFolder) / sub;
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        struct stat info {};
        ASSERT_EQ(stat(folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & S_IWOTH, 0u) << "other accounts must not write " << folder;
    }
}

// Each added setting overrides those before it, so the checks go from lowest priority to highest.
TEST_F(DataFolderTest, ChoosesOptionThenEnvironmentThenXdg) {
    setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    EXPECT_EQ(dataFolderLocation(), (root / "xdg" / "Brodlin").string());
    setenv("BRODLIN_DATA_DIR", (root / "env").c_str(), 1);
    EXPECT_EQ(dataFolderLocation(), (root / "env").string());
    runSettings.dataDir = (root / "option").string();
    EXPECT_EQ(dataFolderLocation(), (root / "option").string());
}

// An existing profiles file survives, and the missing Data folder is still created beside it.
TEST_F(DataFolderTest, KeepsWhatIsAlreadyThere) {
    runSettings.dataDir = root.string();
    fs::create_directories(root / "Profiles");
    std::FILE* f = std::fopen((root / "Profiles" / "profiles.dat").c_str(), "w");
    ASSERT_TRUE(f);
    std::fputs("kept", f);
    std::fclose(f);
    prepareDataFolder();
    EXPECT_TRUE(fs::exists(root / "Profiles" / "profiles.dat"));
    EXPECT_TRUE(fs::is_directory(root / "Data"));
}
