// Every content file of the card table: the card catalogue, the wild faces,
// the backgrounds, the sample levels and the match screen's HUD load, and
// every image path and card number they name exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "cardgame/CardTestSupport.h"
#include "datafiles/RCMFile.h"
#include "datafiles/TextUtils.h"
#include "datafiles/TxtFile.h"
#include "levels/Level.h"

namespace {

namespace fs = std::filesystem;
using cardtest::CardTest;

// Checks that the shipped content files match what the game code expects: the card catalogue, the
// wild faces, the backgrounds, the loose card and screen images, the match text table and every
// sample level. The tests compare files and the lists the CardTest fixture provides against fixed
// screen sizes and counts. The helpers checkImages and checkEntries work on one card data file and
// must run in that order, because the per-image cell counts that checkImages returns are what
// checkEntries uses to bound each entry's frame. Both helpers record failures and keep going, so
// one bad entry does not hide the others.
const std::set<std::string> kRanks = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

// True only for a regular file, so a directory with the expected name still fails.
bool fileExists(const std::string& path) {
    return svc::fileType(path) == svc::FILE_REGULAR;
}

class ContentCheckTest : public CardTest {
protected:
    // The image entries of a card data file: each path exists and holds as
    // many cells as the entry says. Returns the cell count of each.
    std::vector<int> checkImages(const TRCMFile& file, const std::string& name) {
        std::vector<int> cells;
        // The count is stored as a number and truncated; a missing or zero count fails the check
        // and the loop runs zero times, so an empty list is returned.
        int count = int(file.getFloat("cards::imgs"));
        EXPECT_GT(count, 0) << name;
        // Image keys are 1-based: with imgs at 2, this reads cards::img1 and cards::img2.
        for (int k = 1; k <= count; ++k) {
            std::string key = "cards::img" + std::to_string(k);
            std::string path = file.getString(key, 0);
            // The entry's second field must hold exactly three space-separated numbers; for
            // example, "80 110 13" gives three tokens.
            std::vector<std::string> size = splitTokens(file.getString(key, 1), " ", "", "");
            EXPECT_TRUE(fileExists(path)) << name << " names " << path;
            if (size.size() != 3) {
                ADD_FAILURE() << name << " " << key << " needs width, height and cells";
                // A zero placeholder keeps the result aligned with the image numbers, so
                // checkEntries still maps image k to cells[k-1]. No frame fits a zero-cell image,
                // so entries that name it fail too.
                cells.push_back(0);
                continue;
            }
            // A token that is not a number makes std::stoi throw, and the test fails at that
            // point.
            int w = std::stoi(size[0]), h = std::stoi(size[1]), n = std::stoi(size[2]);
            // Cuts the file into cells of w by h; the strip must exist and hold exactly the
            // declared count.
            svc::TImagePtr strip = svc::loadAnimImage(path, w, h, 0, n, 0);
            EXPECT_TRUE(strip && strip->frames() == n) << path << " does not hold " << n << " cells";
            // The declared count is recorded even when loading failed, so entries are still
            // bounded by what the file claims.
            cells.push_back(n);
        }
        return cells;
    }

    // Every entry names an image that exists and a cell inside it.
    std::vector<int> checkEntries(const TRCMFile& file, const std::string& name,
                                  const std::vector<int>& cells) {
        std::vector<int> ids;
        // Entries use 1-based stems such as "cards::c1::img".
        int count = int(file.getFloat("cards::i"));
        for (int n = 1; n <= count; ++n) {
            std::string stem = "cards::c" + std::to_string(n) + "::";
            int image = int(file.getFloat(stem + "img"));
            int frame = int(file.getFloat(stem + "frame"));
            // The id is recorded before the image check, so an entry that is skipped still takes
            // part in the duplicate check below.
            ids.push_back(int(file.getFloat(stem + "id")));
            // Image numbers are 1-based, so with two images only 1 and 2 are accepted.
            if (image < 1 || image > int(cells.size())) {
                ADD_FAILURE() << name << " entry " << n << " names image " << image;
                continue;
            }
            // Frames are 0-based: an image of 13 cells accepts frames 0 to 12.
            EXPECT_TRUE(frame >= 0 && frame < cells[std::size_t(image - 1)]) << name << " entry " << n;
        }
        // The set is smaller than the list exactly when an id repeats.
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << name << ": numbers repeat";
        return ids;
    }
};

TEST_F(ContentCheckTest, CardCatalogueHasEveryCardTheRulesNeed) {
    TRCMFile file = openRCMFile("data/cards.dat");
    std::vector<int> cells = checkImages(file, "cards.dat");
    checkEntries(file, "cards.dat", cells);

    // Ids 1 to 52 are the ordinary cards; each needs an image, a rank name from kRanks and a suit
    // from 1 to 4.
    for (int id = 1; id <= 52; ++id) {
        TCardDataPtr card = findCardData(id);
        // ASSERT ends the test here, so the dereferences below never see a null card.
        ASSERT_TRUE(card) << "card " << id;
        EXPECT_TRUE(card->img);
        EXPECT_TRUE(kRanks.count(card->nazwa)) << card->nazwa;
        EXPECT_TRUE(card->kolor >= 1 && card->kolor <= 4) << "card " << id;
    }
    // Every id from CARD_RESERVE_SLOT through CARD_KEY inclusive must exist and have an image.
    for (int id = CARD_RESERVE_SLOT; id <= CARD_KEY; ++id) {
        ASSERT_TRUE(findCardData(id)) << "special card " << id;
        EXPECT_TRUE(findCardData(id)->img);
    }
    // The padlock and key are paired by their shared nazwa.
    EXPECT_EQ(findCardData(CARD_PADLOCK)->nazwa, findCardData(CARD_KEY)->nazwa)
        << "a key pairs with a padlock";

    // Four suits of thirteen ranks, and the first thirteen entries differ.
    std::set<std::string> firstRanks;
    // Only 13 distinct names among the first 13 entries show that the catalogue opens with a whole
    // suit.
    for (std::size_t i = 0; i < 13; ++i) firstRanks.insert(cardList[i]->nazwa);
    EXPECT_EQ(firstRanks.size(), 13u);
    // Each suit must hold exactly the thirteen ranks; a missing or misspelled rank makes the sets
    // differ.
    for (int suit = 1; suit <= 4; ++suit) {
        std::set<std::string> ranks;
        for (const TCardDataPtr& card : ordinaryCardData()) {
            if (card->kolor == suit) ranks.insert(card->nazwa);
        }
        EXPECT_EQ(ranks, kRanks) << "suit " << suit;
    }
}

TEST_F(ContentCheckTest, WildFacesCoverEveryOrdinaryCard) {
    TRCMFile file = openRCMFile("data/specCards.dat");
    // checkImages runs first, because its cell counts are the argument that bounds the entries'
    // frames.
    std::vector<int> ids = checkEntries(file, "specCards.dat", checkImages(file, "specCards.dat"));
    // Each wild face is keyed by the id of a catalogue card, so an id with no card fails.
    for (int id : ids) EXPECT_TRUE(findCardData(id)) << "wild face " << id << " has no card";
    for (int id = 1; id <= 52; ++id) {
        // Each ordinary card needs a wild face that shows the same rank name.
        ASSERT_TRUE(findSpecCardData(id)) << "no wild face for " << id;
        EXPECT_EQ(findSpecCardData(id)->nazwa, findCardData(id)->nazwa);
    }
}

TEST_F(ContentCheckTest, BackgroundsAreFullScreenPictures) {
    // At least four backgrounds must be loaded.
    ASSERT_GE(backgroundList.size(), 4u);
    std::set<int> ids;
    for (const TBackgroundPtr& background : backgroundList) {
        ids.insert(background->id);
        // ASSERT so that a missing file stops the test before the image is loaded.
        ASSERT_TRUE(fileExists(background->url)) << background->url;
        svc::TImagePtr image = svc::loadImage(background->url, 0);
        ASSERT_TRUE(image) << background->url;
        // Backgrounds must fill the 1024 by 768 screen exactly.
        EXPECT_EQ(image->width(), 1024) << background->url;
        EXPECT_EQ(image->height(), 768) << background->url;
    }
    // Collecting the ids into a set shows any repeated background number.
    EXPECT_EQ(ids.size(), backgroundList.size());
    // Background 1 must exist because levels fall back on it.
    EXPECT_TRUE(findBackground(1)) << "levels fall back on background 1";
}

TEST_F(ContentCheckTest, CardImagesOutsideTheCatalogueExist) {
    for (const char* path :
         {"gfx/cards/card-revers-1.png", "gfx/cards/card-revers-2.png", "gfx/cards/card-revers-3.png",
          "gfx/cards/mask.png", "gfx/cards/shuffle-card.png", "gfx/cards/retry-card.png",
          "gfx/cards/undo-card.png", "gfx/cards/restore-card.png", "gfx/gui/mainGame/ramka.png",
          "gfx/cursors/arrow.png", "gfx/cursors/hand.png", "gfx/cursors/ball.png"}) {
        // The && short-circuits, so no load is tried for a missing file.
        EXPECT_TRUE(fileExists(path) && svc::loadImage(path, 0)) << path;
    }
    // Faces, backs and the outline share one cell size.
    for (const svc::TImagePtr& image :
         {cardBacks[0], cardBacks[1], cardBacks[2], cardMask, cardList[0]->img}) {
        // A null image stops the test before its size is read.
        ASSERT_TRUE(image);
        // All of these share the mask's width and height, which the later tests and the deck spot
        // check use as the card size.
        EXPECT_EQ(image->width(), cardMask->width());
        EXPECT_EQ(image->height(), cardMask->height());
    }
}

TEST_F(ContentCheckTest, MatchScreenImagesFitTheLayout) {
    const std::string dir = "gfx/gui/mainGame/";
    for (const char* name : {"panel.png", "panel_gorny.png", "panel_czasu.png", "driveGFX.png", "pilka.png",
                             "flag.png", "deck-holder.png", "deck-holder-green.png", "deck-1.png",
                             "deck-2.png", "panel_Wynikow.png", "game.gui"}) {
        // game.gui is only checked to exist; it is not loaded as an image.
        EXPECT_TRUE(fileExists(dir + name)) << name;
    }
    // The bottom panel spans the screen and stays low enough to leave the table in view.
    svc::TImagePtr panel = svc::loadImage(dir + "panel.png", 0);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->width(), 1024);
    // The panel must span all 1024 pixels and be at most 130 high.
    EXPECT_LE(panel->height(), 130);
    // maska.png is not in the existence list above; loading it here checks that it exists and has
    // the full screen size.
    svc::TImagePtr mask = svc::loadImage(dir + "maska.png", 0);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->width(), 1024);
    EXPECT_EQ(mask->height(), 768);
    // Loaded as a strip of 62 by 93 cells; it must hold exactly 10.
    svc::TImagePtr kick = svc::loadAnimImage(dir + "kick-anim.png", 62, 93, 0, 10, 0);
    EXPECT_TRUE(kick && kick->frames() == 10) << "kick-anim.png holds 10 cells of 62 x 93";
    // The restore markers lie on the deck, card for card.
    for (const char* path : {"gfx/cards/restore_card.png", "gfx/cards/restore_end.png"}) {
        svc::TImagePtr marker = svc::loadImage(path, 0);
        ASSERT_TRUE(marker) << path;
        EXPECT_EQ(marker->width(), cardMask->width()) << path;
        EXPECT_EQ(marker->height(), cardMask->height()) << path;
    }
}

TEST_F(ContentCheckTest, MatchScreenTextTableHasEveryLine) {
    TTxtFile table = loadTxtFile("txt/mainGame.txt");
    // The table must have exactly 17 lines; lines are numbered from 1.
    ASSERT_EQ(table.lines(), 17);
    // Each of the 17 lines must hold some text.
    for (int n = 1; n <= table.lines(); ++n) EXPECT_FALSE(txtLine(table, n).empty()) << "line " << n;
}

TEST_F(ContentCheckTest, SampleLevelsNameOnlyKnownCardsAndPlaces) {
    int levels = 0;
    // Files without the .lvl extension in the folder are skipped.
    for (const auto& entry : fs::directory_iterator("data/levels")) {
        if (entry.path().extension() != ".lvl") continue;
        levels++;
        std::string name = entry.path().filename().string();
        // The raw file is opened next to the parsed level so that the loaded counts can be
        // compared with what the file declares.
        TRCMFile file = openRCMFile(entry.path().string());
        TLevelPtr level = loadLevel(entry.path().string());
        ASSERT_FALSE(level->cards.empty()) << name;
        // The loaded card count must equal level::cards::i, so loading neither drops nor adds
        // cards.
        EXPECT_EQ(int(level->cards.size()), int(file.getFloat("level::cards::i"))) << name;
        for (const TCardPtr& card : level->cards) {
            // A null cd means the card's number matched no catalogue entry.
            EXPECT_TRUE(card->cd) << name << " card " << card->numer << " names an unknown card";
            // Positions must lie inside the 1024 by 768 screen, with both edges included.
            EXPECT_TRUE(card->dim.x >= 0 && card->dim.x <= 1024 && card->dim.y >= 0 && card->dim.y <= 768)
                << name << " card " << card->numer;
        }
        for (const TCardDataPtr& spec : level->allowedSpec)
            EXPECT_TRUE(spec) << name << ": wild face missing";
        for (const TCardPtr& reserve : level->listaRezerwowych) {
            ASSERT_TRUE(reserve->cd) << name << " reserve " << reserve->numer;
            // A reserve is either an empty slot or an ordinary card, with an id below 100.
            EXPECT_TRUE(reserve->cd->id == CARD_RESERVE_SLOT || reserve->cd->id < 100) << name;
        }
        for (const TCardDataPtr& data : level->deck) EXPECT_TRUE(data) << name << ": unknown deck card";
        // The background number is read from the raw file, so a number the loader would replace
        // still fails if it is unknown.
        int background = int(file.getFloat("level::settings::backGround"));
        EXPECT_TRUE(findBackground(background)) << name << " background " << background;
        for (const TDim& spot : level->spot) {
            // A spot's x plus half a card width must not pass 1024.
            EXPECT_LE(spot.x + cardMask->width() / 2, 1024) << name << ": deck spot off the screen";
        }
    }
    // Without this check, an empty or wrongly placed folder would let the test pass with nothing
    // checked.
    EXPECT_GT(levels, 0);
}

}  // namespace
