/*
 * Tests reading grouped data files from disk in several encodings, and what happens when a file is
 * missing, unreadable or empty. It also covers case-blind path matching and saving as Latin-1 or
 * UTF-16LE. A save goes through a ".saving" temporary file: a failed save keeps the old file and
 * logs one line. Trees are compared through dumpTree, where $ marks string values and # marks
 * numbers.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "datafiles/RCMFile.h"
#include "datafiles/TxtFile.h"
#include "temp_folder.h"
#include "tree_dump.h"

namespace {

const std::string FIXTURES = BRODLIN_DATAFILES_FIXTURES;

// Writes the FF FE byte order mark, then each UTF-16 unit low byte first. For example, 'Ł'
// (U+0141) becomes 0x41 0x01.
std::string utf16le(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

TEST(RCMFileIO, LoadsEveryEncodingAndLineEnd) {
    const std::pair<std::string, std::string> cases[] = {
        {"latin1.dat", "Café"},  {"crlf.dat", "Café"},    {"utf8_bom.dat", "Łódź"},
        {"utf16le.dat", "Łódź"}, {"utf16be.dat", "Łódź"}, {"utf16le_odd.dat", "Łódź"},
    };
    for (const auto& [name, teamName] : cases) {
        // Each fixture holds the same team name and id 7 in a different encoding or line end, and
        // the root is always named MAINGROUP.
        TRCMFile file = openRCMFile(FIXTURES + "/" + name);
        EXPECT_EQ(file.getString("team::name", 0), teamName) << name;
        EXPECT_EQ(file.getFloat("team::id", 0, 0), 7.0f) << name;
        EXPECT_EQ(file._grupa._id, "MAINGROUP") << name;
    }
}

TEST(RCMFileIO, TextTableKeepsCarriageReturns) {
    TTxtFile table = loadTxtFile(FIXTURES + "/crlf.txt");
    // Text table lines keep their "\r" and lose only the "\n".
    EXPECT_EQ(table.txt, (std::vector<std::string>{"First line\r", "Second line\r"}));
}

TEST(RCMFileIO, MissingFileLogsAndStaysEmpty) {
    TempFolder folder;
    std::string path = folder.path("absent.dat");
    testing::internal::CaptureStderr();
    TRCMFile file = openRCMFile(path);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "Napotkano problem : Nie znaleziono pliku : " + path + "\n");
    EXPECT_EQ(file._path, path);
    EXPECT_EQ(file._realPath, path);
    // A missing file leaves an unnamed empty root ("{}"). An empty file gets a MAINGROUP root, as
    // the test below checks.
    EXPECT_EQ(dumpTree(file._grupa), "{}");
    EXPECT_EQ(file.getString("team::name", 0), "");
}

TEST(RCMFileIO, UnreadableFileActsAsMissing) {
    TempFolder folder;
    folder.write("locked.dat", "team {\n\tid = 7\n}\n");
    std::string path = folder.path("locked.dat");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // If this user can still open the file, the failure case cannot be produced, so the test is
    // skipped.
    if (std::ifstream(path).good()) GTEST_SKIP() << "permissions do not stop this user from reading";
    testing::internal::CaptureStderr();
    TRCMFile file = openRCMFile(path);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "Napotkano problem : Nie mozna odczytac pliku : " + path + "\n");
    EXPECT_EQ(file.getFloat("team::id", 0, 0), 0.0f);
}

TEST(RCMFileIO, EmptyFileLoadsAsEmptyMainGroup) {
    TempFolder folder;
    folder.write("empty.dat", "");
    TRCMFile file = openRCMFile(folder.path("empty.dat"));
    EXPECT_EQ(dumpTree(file._grupa), "MAINGROUP{}");
    EXPECT_EQ(file.getString("a::b", 0), "");
}

TEST(RCMFileIO, LoadingAgainReplacesTheTree) {
    TempFolder folder;
    folder.write("one.dat", "g {\n\ta = 1\n}\n");
    folder.write("two.dat", "h {\n\tb = 2\n}\n");
    TRCMFile file = openRCMFile(folder.path("one.dat"));
    file.Load(folder.path("two.dat"));
    // Load throws away the first tree, and _txt holds the raw text of the second file.
    EXPECT_EQ(dumpTree(file._grupa), "MAINGROUP{h{b#[ 2];}}");
    EXPECT_EQ(file._txt, "h {\n\tb = 2\n}\n");
}

TEST(RCMFileIO, PathsMatchWithoutRegardToCase) {
    TempFolder folder;
    folder.write("Data/Teams.dat", "team {\n\tid = 7\n}\n");
    TRCMFile file = openRCMFile(folder.path("DATA/teams.DAT"));
    EXPECT_EQ(file.getFloat("team::id", 0, 0), 7.0f);
    file.setFloat("team::id", 8.0f);
    ASSERT_TRUE(file.save(folder.path("data/TEAMS.dat")));
    // The save finds the existing Data/Teams.dat despite the different case and rewrites it in
    // place. The folder still holds one entry.
    EXPECT_EQ(folder.read("Data/Teams.dat"), "team {\n\tid = 8\n}\n\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path("Data")), {}), 1);
}

TEST(RCMFileIO, SavesLatin1OrUtf16) {
    TempFolder folder;
    TRCMFile latin = newRCMFile();
    latin.setString("team::name", "Café");
    ASSERT_TRUE(latin.save(folder.path("latin.dat")));
    // "Café" fits Latin-1, so é is saved as the single byte E9. "Łódź" does not fit, so that file
    // is written whole in UTF-16LE.
    EXPECT_EQ(folder.read("latin.dat"), "team {\n\tname = \"Caf\xE9\"\n}\n\n");

    TRCMFile wide = newRCMFile();
    wide.setString("team::name", "Łódź");
    ASSERT_TRUE(wide.save(folder.path("wide.dat")));
    EXPECT_EQ(folder.read("wide.dat"), utf16le(u"team {\n\tname = \"Łódź\"\n}\n\n"));

    EXPECT_EQ(openRCMFile(folder.path("latin.dat")).getString("team::name", 0), "Café");
    EXPECT_EQ(openRCMFile(folder.path("wide.dat")).getString("team::name", 0), "Łódź");
}

TEST(RCMFileIO, SavingReplacesTheFileAndLeavesNothingElse) {
    TempFolder folder;
    folder.write("profile.dat", "old text that is longer than the new one\n");
    TRCMFile file = newRCMFile();
    file.setFloat("p::level", 3.0f);
    ASSERT_TRUE(file.save(folder.path("profile.dat")));
    EXPECT_EQ(folder.read("profile.dat"), "p {\n\tlevel = 3\n}\n\n");
    // The longer old text is fully replaced, and the folder holds only the target, so no temporary
    // file is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.root()), {}), 1);
}

TEST(RCMFileIO, FailedSaveKeepsTheOldFileAndLogsOnce) {
    TempFolder folder;
    TRCMFile file = newRCMFile();
    file.setFloat("p::level", 3.0f);

    std::string nowhere = folder.path("no/such/folder/profile.dat");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(file.save(nowhere));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log,
              "Napotkano problem : Nie mozna zapisac pliku : " + nowhere + " (No such file or directory)\n");

    // A folder where the temporary file would go makes the write fail even
    // for a user whom permissions do not stop.
    folder.write("profile.dat", "old");
    // A folder named like the temporary file blocks the write. The old content survives and
    // exactly one log line names the target.
    std::filesystem::create_directory(folder.path("profile.dat.saving"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(file.save(folder.path("profile.dat")));
    log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(folder.read("profile.dat"), "old");
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find(folder.path("profile.dat")), std::string::npos) << log;

    // A folder in place of the target: the rename fails and nothing is left behind.
    std::filesystem::create_directory(folder.path("target"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(file.save(folder.path("target")));
    log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Nie mozna zapisac pliku : " + folder.path("target") + " ("), std::string::npos)
        << log;
    EXPECT_FALSE(std::filesystem::exists(folder.path("target.saving")));
    // When the target is itself a folder, the save fails without removing it and leaves no
    // ".saving" file behind.
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("target")));
}

TEST(RCMFileIO, SavedFileLoadsToTheSameTree) {
    TempFolder folder;
    TRCMFile original = openRCMFile(FIXTURES + "/utf16le.dat");
    original.setString("team::cities", "Łódź", 0);
    original.setString("team::cities", "Kraków", 1);
    original.setFloat("team::rating", 0.75f);
    original.setFloat("cup::groups::i", 8.0f);
    ASSERT_TRUE(original.save(folder.path("saved.dat")));
    TRCMFile reloaded = openRCMFile(folder.path("saved.dat"));
    EXPECT_EQ(dumpTree(reloaded._grupa),
              "MAINGROUP{team{name$[Łódź];id#[ 7];cities$[Łódź|Kraków];rating#[ 0.750000000];}cup{groups{i#[ "
              "8];}}}");
}

}  // namespace
