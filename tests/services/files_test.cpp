/*
 * Checks the file services against a real temporary tree, made for each test and entered as the
 * current folder. It covers path resolution that finds each existing component whatever its case,
 * file types, folder creation, changing folder, absolute paths, folder extraction, and byte and
 * text round trips. The fixture makes gfx/fonts/bluehigh.ttf and data/Levels/Level1.lvl so that
 * lookups in other cases have known targets. After each test it returns to the previous folder and
 * deletes the tree.
 */
#include "services/Files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Runs each test inside a fresh temporary folder as the current folder.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        // The process id in the name keeps separate runs apart; anything already at that path is
        // removed first.
        root_ = fs::temp_directory_path() / ("brodlin_files_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "gfx/fonts");
        fs::create_directories(root_ / "data/Levels");
        writeFile("gfx/fonts/bluehigh.ttf", "font");
        writeFile("data/Levels/Level1.lvl", "level");
        // The folder is entered last so that tests can use relative paths; TearDown must leave it
        // before removing root_.
        fs::current_path(root_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    void writeFile(const std::string& relative, const std::string& bytes) {
        // Writes in binary so the bytes land unchanged; the parent folder must already exist.
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }
    // Uses forward slashes, the form in which the expected absolute paths are compared.
    std::string root() const { return root_.generic_string(); }

    fs::path previous_;
    fs::path root_;
};

TEST_F(FilesTest, ResolvesEveryComponentWithoutRegardToCase) {
    struct TCase {
        std::string asked;
        std::string onDisk;
    };
    // Named components take their on-disk case, while '.', '..' and the empty components from '//'
    // or a trailing slash are kept as written.
    const TCase cases[] = {
        {"gfx/fonts/bluehigh.ttf", "gfx/fonts/bluehigh.ttf"},
        {"GFX/fonts/BlueHigh.TTF", "gfx/fonts/bluehigh.ttf"},
        {"gfx/Fonts/blueHigh.ttf", "gfx/fonts/bluehigh.ttf"},
        {"DATA/levels/LEVEL1.LVL", "data/Levels/Level1.lvl"},
        {"./Gfx/../DATA/levels", "./gfx/../data/Levels"},
        {"gfx//FONTS/", "gfx//fonts/"},
        // The rest of a path past a missing component stays as written.
        {"GFX/Missing/BlueHigh.TTF", "gfx/Missing/BlueHigh.TTF"},
        {"nothing/at/All", "nothing/at/All"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(svc::resolvePath(c.asked), c.onDisk) << c.asked;
    // Absolute paths resolve the same way; the temporary root already has its on-disk case, so
    // only the asked part changes.
    EXPECT_EQ(svc::resolvePath(root() + "/GFX/Fonts/BLUEHIGH.ttf"), root() + "/gfx/fonts/bluehigh.ttf");
}

TEST_F(FilesTest, ExactNameIsPreferredOverOtherCases) {
    writeFile("gfx/Menu.png", "upper");
    writeFile("gfx/menu.png", "lower");
    // When both spellings exist, an exact match wins over one that differs only in case.
    EXPECT_EQ(svc::resolvePath("gfx/Menu.png"), "gfx/Menu.png");
    EXPECT_EQ(svc::resolvePath("gfx/menu.png"), "gfx/menu.png");
    // Neither is exact: the choice must not depend on the listing order.
    EXPECT_EQ(svc::resolvePath("gfx/MENU.png"), "gfx/Menu.png");
}

TEST_F(FilesTest, FileTypeTellsNothingFileAndFolder) {
    EXPECT_EQ(svc::fileType("gfx/fonts/BlueHigh.TTF"), svc::FILE_REGULAR);
    EXPECT_EQ(svc::fileType("GFX/FONTS"), svc::FILE_FOLDER);
    // Here '.' is root_, the current folder.
    EXPECT_EQ(svc::fileType("."), svc::FILE_FOLDER);
    EXPECT_EQ(svc::fileType("gfx/none.png"), svc::FILE_NONE);
    EXPECT_EQ(svc::fileType(""), svc::FILE_NONE);
}

TEST_F(FilesTest, CreateDirMakesParentsOnlyWhenRecursing) {
    // Without recursion, the missing parents a and a/b make the call fail, and nothing is created.
    EXPECT_FALSE(svc::createDir("a/b/c", false));
    EXPECT_EQ(svc::fileType("a"), svc::FILE_NONE);
    EXPECT_TRUE(svc::createDir("a/b/c", true));
    EXPECT_EQ(svc::fileType("a/b/c"), svc::FILE_FOLDER);
    EXPECT_TRUE(svc::createDir("a/b/d", false));
    // A/B resolves to the existing a/b, so d is made there and no folder named A appears.
    EXPECT_TRUE(svc::createDir("A/B/d", false)) << "an existing folder, found whatever its case";
    EXPECT_TRUE(fs::is_directory(root_ / "a/b/d"));
    EXPECT_FALSE(fs::exists(root_ / "A"));
    // A path that runs through a regular file cannot be created, even with recursion.
    EXPECT_FALSE(svc::createDir("gfx/fonts/bluehigh.ttf/x", true)) << "a file is in the way";
}

TEST_F(FilesTest, CurrentFolderChangesAndPathsBecomeAbsolute) {
    EXPECT_EQ(svc::currentDir(), fs::current_path().generic_string());
    // After the change, currentDir reports the on-disk case gfx, not the GFX that was asked for.
    EXPECT_TRUE(svc::changeDir("GFX"));
    EXPECT_EQ(svc::currentDir(), root() + "/gfx");
    EXPECT_EQ(svc::fileType("fonts/bluehigh.ttf"), svc::FILE_REGULAR);
    // Case, '.' and '..' are resolved against the current folder: ../Data/./levels from root/gfx
    // gives root/data/Levels.
    EXPECT_EQ(svc::realPath("../Data/./levels"), root() + "/data/Levels");
    EXPECT_EQ(svc::realPath("."), root() + "/gfx");
    // A failed change leaves the current folder where it was.
    EXPECT_FALSE(svc::changeDir("nowhere"));
    EXPECT_EQ(svc::currentDir(), root() + "/gfx");
}

// Needs no fixture because it works on the string alone. It returns the part before the last
// slash, except that a lone leading slash is kept as '/'.
TEST(Files, ExtractDirIsTheFolderPart) {
    struct TCase {
        const char* path;
        const char* dir;
    };
    const TCase cases[] = {
        {"gfx/fonts/a.ttf", "gfx/fonts"},
        {"a.ttf", ""},
        {"gfx/", "gfx"},
        {"/a.ttf", "/"},
        {"/x/y", "/x"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(svc::extractDir(c.path), c.dir) << c.path;
}

TEST_F(FilesTest, BytesRoundTripAndMissingFilesFail) {
    // Five bytes including a NUL, so the string is built with its length; the CR LF checks that
    // nothing is translated on save or load.
    const std::string bytes("\x00\x01\xFF\r\n", 5);
    EXPECT_TRUE(svc::saveBytes("Data/blob.bin", bytes));
    EXPECT_TRUE(fs::exists(root_ / "data/blob.bin"));
    EXPECT_EQ(svc::loadBytes("DATA/BLOB.BIN"), bytes);
    // A missing file and a folder both give nullopt rather than an empty string, so an empty file
    // can still be told apart.
    EXPECT_EQ(svc::loadBytes("data/missing.bin"), std::nullopt);
    EXPECT_EQ(svc::loadBytes("data"), std::nullopt) << "a folder is not a file";
    EXPECT_FALSE(svc::saveBytes("no/such/folder/x.bin", "x"));
    EXPECT_FALSE(svc::saveBytes("data", "x"));
}

TEST_F(FilesTest, TextIsSavedLatin1OrUtf16AndReadBack) {
    struct TCase {
        std::string text;
        std::string bytes;
    };
    using namespace std::string_literals;
    // Text that fits Latin-1 is written one byte per character with no marker, as é becomes E9.
    // Other text is written as UTF-16 little-endian after the FF FE byte order mark. Empty text
    // gives an empty file.
    const TCase cases[] = {
        {"Gol! été", "Gol! \xE9t\xE9"},
        {"Łódź", "\xFF\xFE\x41\x01\xF3\x00\x64\x00\x7A\x01"s},
        {"", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(svc::saveText(c.text, "txt.txt")) << c.text;
        EXPECT_EQ(svc::loadBytes("txt.txt"), c.bytes) << c.text;
        EXPECT_EQ(svc::loadText("TXT.TXT"), c.text);
    }
    // A missing file reads as empty text rather than reporting a failure.
    EXPECT_EQ(svc::loadText("missing.txt"), "");
    EXPECT_FALSE(svc::saveText("x", "no/such/folder/x.txt"));
}

}  // namespace
