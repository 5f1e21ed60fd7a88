// The card catalogue loaders on a small content tree of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "CardTestSupport.h"
#include "cardgame/CardData.h"

namespace {

namespace fs = std::filesystem;

// Expected values: A to J map to 14 down to 11, number names map to their value, and any other
// name, empty included, gives 0.
TEST(CardRank, RankValuesFromNames) {
    struct Case {
        const char* name;
        int value;
    };
    for (Case c : {Case{"A", 14}, Case{"K", 13}, Case{"Q", 12}, Case{"J", 11}, Case{"10", 10}, Case{"2", 2},
                   Case{"LOCK", 0}, Case{"", 0}}) {
        EXPECT_EQ(rankValue(c.name), c.value) << c.name;
    }
}

// Each test gets a fresh content tree in the temporary folder, made the current folder. Tear-down
// goes back to the previous folder and deletes the tree. It also clears the catalogue, so later
// tests load their own.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cardtest::openHeadlessScreen());
        previous = svc::currentDir();
        // The process id keeps runs in parallel apart, and remove_all clears anything a crashed
        // earlier run left behind.
        root = fs::temp_directory_path() / ("brodlin_catalogue_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        fs::create_directories(root / "gfx" / "cards");
        // A strip of 13 frames of 80x120 side by side, matching the "80 120 13" layout the
        // catalogue text gives it.
        strip("gfx/cards/strip.png", 80 * 13, 120);
        strip("gfx/cards/single.png", 70, 100);
        // Every fixed image the loaders read besides the catalogue's own images: three backs, the
        // mask and four more cards. The tests then expect them in cardBacks, cardMask and
        // bonusIcons[1..4].
        for (const char* name : {"card-revers-1", "card-revers-2", "card-revers-3", "mask", "shuffle-card",
                                 "retry-card", "undo-card", "restore-card"}) {
            strip(std::string("gfx/cards/") + name + ".png", 80, 120);
        }
        svc::changeDir(root.string());
    }
    void TearDown() override {
        svc::changeDir(previous);
        fs::remove_all(root);
        resetCatalogue();
    }
    // An opaque white PNG of the given size; a failed save fails the test at once.
    void strip(const std::string& path, int w, int h) {
        ASSERT_TRUE(svc::savePixmapPng(svc::TPixmap(w, h, 0xFFFFFFFF), (root / path).string()));
    }
    void write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
    // One numbered block of the catalogue text format, with keys id, img, frame, nazwa and kolor,
    // each on its own tab-indented line.
    static std::string entry(int n, int id, int img, int frame, const char* name, int suit) {
        return "\tc" + std::to_string(n) + " {\n\t\tid = " + std::to_string(id) +
               "\n\t\timg = " + std::to_string(img) + "\n\t\tframe = " + std::to_string(frame) +
               "\n\t\tnazwa = \"" + name + "\"\n\t\tkolor = " + std::to_string(suit) + "\n\t}\n";
    }
    std::string previous;
    fs::path root;
};

// Ids 1, 9 and 100 are expected in cardList in file order, while 103 and 104 go to
// specialCardList. Names give the rank, so "10" is 10 and "A" is 14. Image 1 is cut into 13 frames
// of 80x120 with its handle at the middle (x 40), and the entries that use it share one image.
// Image 2's "0 0 0" loads the file as one picture. Image 7 is not listed, so card 104 is expected
// to have no image.
TEST_F(CatalogueTest, CardsAreSortedIntoOrdinaryAndSpecialLists) {
    write("data/cards.dat",
          "cards {\n\timgs = 2\n\timg1 = \"gfx/cards/strip.png\", \"80 120 13\"\n"
          "\timg2 = \"gfx/cards/single.png\", \"0 0 0\"\n\ti = 5\n" +
              entry(1, 1, 1, 0, "2", 1) + entry(2, 9, 1, 8, "10", 3) + entry(3, 100, 1, 12, "A", 4) +
              entry(4, 103, 2, 0, "GOAL", 0) + entry(5, 104, 7, 0, "LOCK", 0) + "}\n");
    loadCardCatalogue();
    ASSERT_EQ(cardList.size(), 3u);
    ASSERT_EQ(specialCardList.size(), 2u);
    EXPECT_EQ(cardList[1]->seqN, 10);
    EXPECT_EQ(cardList[1]->kolor, 3);
    EXPECT_EQ(cardList[1]->frame, 8);
    EXPECT_EQ(cardList[2]->seqN, 14);
    ASSERT_TRUE(cardList[0]->img);
    EXPECT_EQ(cardList[0]->img->frames(), 13);
    EXPECT_EQ(cardList[0]->img->width(), 80);
    EXPECT_EQ(cardList[0]->img->height(), 120);
    EXPECT_FLOAT_EQ(cardList[0]->img->handleX, 40);
    EXPECT_EQ(cardList[0]->img, cardList[2]->img) << "one strip shared by its faces";

    TCardDataPtr goal = findCardData(103);
    ASSERT_TRUE(goal);
    ASSERT_TRUE(goal->img);
    EXPECT_EQ(goal->img->frames(), 1) << "0 0 0 is a single picture";
    EXPECT_EQ(goal->img->width(), 70);
    EXPECT_FALSE(findCardData(104)->img) << "an image number that does not exist";
    EXPECT_FALSE(findCardData(55));

    // Id 100 is in cardList but is left out of ordinaryCardData, which keeps only 1 and 9.
    TCardDataList ordinary = ordinaryCardData();
    ASSERT_EQ(ordinary.size(), 2u) << "number 100 is not an ordinary card";
    EXPECT_EQ(ordinary[0]->id, 1);
    EXPECT_EQ(ordinary[1]->id, 9);

    for (const auto& image : cardBacks) EXPECT_TRUE(image);
    EXPECT_TRUE(cardMask);
    // Slot 0 of bonusIcons stays empty; slots 1 to 4 hold the four extra card images, each with
    // its handle at half its 120-pixel height.
    EXPECT_FALSE(bonusIcons[0]);
    for (int i = 1; i <= 4; ++i) ASSERT_TRUE(bonusIcons[std::size_t(i)]);
    EXPECT_FLOAT_EQ(bonusIcons[1]->handleY, 60);
}

// Two special faces share number 1, so only the first is kept and number 2 finds nothing.
// Background pictures load lazily: check() loads one that exists and reports one that is missing
// only once over five frames.
TEST_F(CatalogueTest, WildFacesAndBackgrounds) {
    write("data/specCards.dat",
          "cards {\n\timgs = 1\n\timg1 = \"gfx/cards/strip.png\", \"80 120 13\"\n\ti = 2\n" +
              entry(1, 1, 1, 0, "2", 1) + entry(2, 1, 1, 5, "7", 2) + "}\n");
    write("data/backgrounds.dat",
          "backGrounds {\n\ti = 2\n\tbg1 {\n\t\tid = 1\n\t\turl = \"gfx/cards/single.png\"\n"
          "\t}\n\tbg2 {\n\t\tid = 7\n\t\turl = \"gfx/missing.jpg\"\n\t}\n}\n");
    loadSpecCardCatalogue();
    loadBackgrounds();
    ASSERT_EQ(specCardList.size(), 2u);
    EXPECT_EQ(findSpecCardData(1)->frame, 0) << "the first entry of a number wins";
    EXPECT_FALSE(findSpecCardData(2));

    ASSERT_EQ(backgroundList.size(), 2u);
    EXPECT_FALSE(findBackground(3));
    TBackgroundPtr first = findBackground(1);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->img) << "loaded only when a table needs it";
    first->check();
    EXPECT_TRUE(first->img);
    // The table is drawn every frame: a missing picture is reported once.
    TBackgroundPtr missing = findBackground(7);
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 5; ++frame) missing->check();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(missing->img);
    const std::string report = "Backgroud file 'gfx/missing.jpg' not found!";
    std::size_t reported = said.find(report);
    EXPECT_NE(reported, std::string::npos) << said;
    EXPECT_EQ(said.find(report, reported + 1), std::string::npos) << said;
}

// With no data files in the tree, every loader must leave its list empty instead of failing.
TEST_F(CatalogueTest, MissingFilesGiveEmptyLists) {
    loadCardCatalogue();
    loadSpecCardCatalogue();
    loadBackgrounds();
    EXPECT_TRUE(cardList.empty());
    EXPECT_TRUE(specialCardList.empty());
    EXPECT_TRUE(specCardList.empty());
    EXPECT_TRUE(backgroundList.empty());
    EXPECT_TRUE(ordinaryCardData().empty());
}

}  // namespace
