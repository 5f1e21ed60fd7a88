/*
 * Tests findContentDir, which tries the places in TContentPlaces and returns the first that holds
 * a content tree, or an error naming what it tried. The fixture builds one tree under a
 * per-process temp folder for each place: option, environment, an installed prefix beside a fake
 * executable path, and a source tree, plus an empty folder. Tests start from allPlaces() and take
 * places away to show the order and fall-through.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "shell/ContentDir.h"

namespace fs = std::filesystem;

namespace {
class ContentDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("brodlin-content-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "prefix" / "bin");
        for (const char* tree : {"option", "environment", "prefix/share/brodlin", "source"}) makeTree(tree);
        fs::create_directories(root / "empty");
    }
    void TearDown() override { fs::remove_all(root); }
    // A full tree has gfx, data and txt with txt/gameTexts.txt. The fall-through test deletes txt
    // from the installed tree so that it no longer counts.
    void makeTree(const std::string& name) {
        fs::path tree = root / name;
        fs::create_directories(tree / "gfx");
        fs::create_directories(tree / "data");
        fs::create_directories(tree / "txt");
        std::ofstream(tree / "txt" / "gameTexts.txt") << "PAUSE\n";
    }
    std::string at(const std::string& name) const { return (root / name).string(); }
    // Every place filled in with a content tree.
    TContentPlaces allPlaces() const {
        TContentPlaces places;
        places.option = at("option");
        places.environment = at("environment");
        places.executable = at("prefix/bin/brodlin");
        // Resolved against the executable's folder, so prefix/bin/../share/brodlin is the
        // installed tree.
        places.besideExecutable = "../share/brodlin";
        places.sourceTree = at("source");
        return places;
    }
    fs::path root;
};
}  // namespace

TEST_F(ContentDirTest, PlacesAreTriedInOrder) {
    struct Case {
        const char* what;
        void (*change)(TContentPlaces&);
        const char* expected;
    };
    // Each row takes away one more place than the row before, and the expected folder moves one
    // step down the order.
    const Case cases[] = {
        {"the option first", [](TContentPlaces&) {}, "option"},
        {"then the environment", [](TContentPlaces& p) { p.option.reset(); }, "environment"},
        {"an empty variable counts as unset",
         [](TContentPlaces& p) {
             p.option.reset();
             p.environment = "";
         },
         "prefix/share/brodlin"},
        {"then beside the executable",
         [](TContentPlaces& p) {
             p.option.reset();
             p.environment.reset();
         },
         "prefix/share/brodlin"},
        {"then the source tree",
         [](TContentPlaces& p) {
             p.option.reset();
             p.environment.reset();
             // With an empty executable path, besideExecutable has nothing to resolve against, so
             // the lookup drops to the source tree.
             p.executable.clear();
         },
         "source"},
    };
    for (const Case& c : cases) {
        TContentPlaces places = allPlaces();
        c.change(places);
        TContentLookup lookup = findContentDir(places);
        ASSERT_TRUE(lookup.found) << c.what << ": " << lookup.error;
        EXPECT_EQ(*lookup.found, at(c.expected)) << c.what;
    }
}

TEST_F(ContentDirTest, AnInstalledTreeWithoutContentFallsThroughToTheSourceTree) {
    TContentPlaces places = allPlaces();
    places.option.reset();
    places.environment.reset();
    // The installed folder still exists but lacks txt, so it is passed over rather than chosen.
    fs::remove_all(root / "prefix" / "share" / "brodlin" / "txt");
    EXPECT_EQ(findContentDir(places).found, at("source"));
}

TEST_F(ContentDirTest, NothingFoundNamesEveryPlaceTried) {
    TContentPlaces places;
    places.executable = at("prefix/bin/brodlin");
    // An installed path that doesn't exist. The error must show it already resolved against the
    // executable's folder, with the reason in brackets.
    places.besideExecutable = "../share/elsewhere";
    places.sourceTree = at("empty");
    TContentLookup lookup = findContentDir(places);
    EXPECT_FALSE(lookup.found);
    EXPECT_NE(lookup.error.find(at("prefix/share/elsewhere") + " (beside the executable)"), std::string::npos)
        << lookup.error;
    EXPECT_NE(lookup.error.find(at("empty") + " (source tree)"), std::string::npos) << lookup.error;
    EXPECT_NE(lookup.error.find("--content"), std::string::npos) << lookup.error;
}

TEST_F(ContentDirTest, APlaceThePlayerNamedIsNeverReplacedByAnother) {
    struct Case {
        bool byOption;
        const char* source;
    };
    // A place named by the player ends the search there: an empty folder from the option or the
    // variable gives an error naming it and its source, even though later places hold content.
    for (const Case& c : {Case{true, "--content"}, Case{false, "BRODLIN_CONTENT"}}) {
        TContentPlaces places = allPlaces();
        if (c.byOption)
            places.option = at("empty");
        else {
            places.option.reset();
            places.environment = at("empty");
        }
        TContentLookup lookup = findContentDir(places);
        EXPECT_FALSE(lookup.found) << c.source;
        EXPECT_EQ(lookup.error, "no game content in " + at("empty") + " (named by " + c.source + ")");
    }
}

TEST_F(ContentDirTest, RelativePlacesBecomeAbsolute) {
    fs::path before = fs::current_path();
    // The working directory is restored before any check, so a failure can't leave later tests
    // inside root, which TearDown deletes. The trailing slash of "option/" is also gone from the
    // result.
    fs::current_path(root);
    TContentPlaces places;
    places.option = "option/";
    TContentLookup lookup = findContentDir(places);
    fs::current_path(before);
    EXPECT_EQ(lookup.found, at("option"));
}
