// Level files: reading, writing and reading back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "cardgame/CardTestSupport.h"
#include "fuzz/FuzzReplay.h"
#include "level_exercise.h"
#include "levels/Level.h"

namespace {

namespace fs = std::filesystem;
using cardtest::CardTest;

// Each test gets a temporary folder named after the process id, created in SetUp and removed with
// everything in it in TearDown; write puts a file there and returns its full path for loadLevel.
class LevelFileTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        // The process id in the folder name keeps two test processes running at once from writing
        // into the same folder.
        dir = fs::temp_directory_path() / ("brodlin_levels_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        CardTest::TearDown();
    }
    std::string write(const std::string& name, const std::string& text) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the returned path is read.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    fs::path dir;
};

// Written by hand the way the editor writes levels, with a few of the
// reader's quirks: settings names in any case and the deck image under
// "xdeckImg".
const char* kLevel = R"(Level {
	id = 7
	settings {
		deckX = 700
		deckY = 690
		deckC = 2
		BACKGROUND = 3
		deckImg = 2
		xdeckImg = 1
		wildShot = 1, 2
		wildCards = 0, 1
		bonusShuffle = 1, 1
		bonusundo = 2, 3
		bonusretry = 0, 4
		bonusrestore = 5, 6
		cardsCount = 0, 42
	}

	rezerwowi {
		i = 2
		rez1 = 101, 88, 560
		rez2 = 14, 160.5, 560
	}

	cards {
		i = 3
		card1 {
			id = 8
			dim = 496.5, 352, -14.5
			helpDeck = 0
			spec = 0
		}

		card2 {
			id = 104
			dim = 528, 356, 12
			helpDeck = 0
			spec = 1
		}

		card3 {
			id = 30
			dim = 790, 690, 0
			helpDeck = 1
			spec = 0
		}

	}

	deck {
		i = 3
		d1 = 1
		d2 = 52
		d3 = 999
	}

}
)";

TEST_F(LevelFileTest, LoadsCardsReservesDeckAndSettings) {
    TLevelPtr level = loadLevel(write("a.lvl", kLevel));
    EXPECT_EQ(level->id, 7);
    // The file's id fills the id of TLevel itself; the id that TLevel also has through TLevelData
    // stays 0.
    EXPECT_EQ(level->TLevelData::id, 0);
    EXPECT_EQ(level->url, "");
    EXPECT_EQ(level->deckX, 700);
    EXPECT_EQ(level->deckY, 690);
    // kLevel sets deckImg = 2 and xdeckImg = 1, so 1 here shows that the reader takes the value
    // under xdeckImg.
    EXPECT_EQ(level->deckImg, 1);
    ASSERT_TRUE(level->backGround);
    EXPECT_EQ(level->backGround->id, 3);
    // Each two-number setting is read as "minimum, maximum": wildShot = 1, 2 gives 1 and 2, and
    // cardsCount = 0, 42 puts its second number, 42, into cardsCounter.
    EXPECT_EQ(level->wildShotMin, 1);
    EXPECT_EQ(level->wildShotMax, 2);
    EXPECT_EQ(level->wildCardsMax, 1);
    EXPECT_EQ(level->bonusShuffleMin, 1);
    EXPECT_EQ(level->bonusUndoMax, 3);
    EXPECT_EQ(level->bonusRetryMax, 4);
    EXPECT_EQ(level->bonusRestoreMin, 5);
    EXPECT_EQ(level->cardsCounter, 42);
    ASSERT_EQ(level->spot.size(), 2u);
    // With deckX 700 and deckY 690, the expected spots lie 90 and 180 to the right of deckX, at
    // 790 and 880, both at height 690.
    EXPECT_FLOAT_EQ(level->spot[0].x, 790);
    EXPECT_FLOAT_EQ(level->spot[1].x, 880);
    EXPECT_FLOAT_EQ(level->spot[1].y, 690);
    EXPECT_EQ(level->deckHelpCards.size(), 2u);

    ASSERT_EQ(level->cards.size(), 3u);
    const TCard& first = *level->cards[0];
    EXPECT_EQ(first.cd->id, 8);
    EXPECT_FLOAT_EQ(first.dim.x, 496.5f);
    EXPECT_FLOAT_EQ(first.rot, -14.5f);
    // numer counts the cards from 1 in file order, so card1 gets 1.
    EXPECT_EQ(first.numer, 1);
    EXPECT_EQ(first.side, 0);
    EXPECT_EQ(first.level, level.get());
    EXPECT_EQ(first.revers, cardBacks[std::size_t(level->reversN)]);
    EXPECT_EQ(level->cards[1]->spec, 1);
    EXPECT_EQ(level->cards[2]->helpDeck, 1);
    ASSERT_EQ(level->allowedSpec.size(), 1u);
    // card2 is marked spec = 1 with id 104; its single allowedSpec entry is false because no wild
    // face carries that number.
    EXPECT_FALSE(level->allowedSpec[0]) << "no wild face numbered 104";

    // card3 has helpDeck = 1, so only card1 and card2 get a layout entry; the first entry has w
    // -14 where the card's rotation is -14.5.
    ASSERT_EQ(level->allCards.size(), 2u) << "drawn cards have no layout place";
    EXPECT_FLOAT_EQ(level->allCards[0].x, 496.5f);
    EXPECT_FLOAT_EQ(level->allCards[0].w, -14);
    EXPECT_FLOAT_EQ(level->allCards[1].h, 2);

    ASSERT_EQ(level->listaRezerwowych.size(), 2u);
    // A reserve line "rez1 = 101, 88, 560" gives the card number 101 and then its position, so
    // rez2's x is 160.5.
    EXPECT_EQ(level->listaRezerwowych[0]->cd->id, 101);
    EXPECT_EQ(level->listaRezerwowych[1]->side, 1);
    EXPECT_FLOAT_EQ(level->listaRezerwowych[1]->dim.x, 160.5f);
    EXPECT_EQ(level->listaRezerwowych[1]->numer, 2);

    ASSERT_EQ(level->deck.size(), 3u);
    EXPECT_EQ(level->deck[1]->id, 52);
    // d3 = 999 matches no card in the catalogue, so its entry stays empty while the deck still has
    // three places, and deckPom has three as well.
    EXPECT_FALSE(level->deck[2]) << "an unknown number leaves no card data";
    EXPECT_EQ(level->deckPom.size(), 3u);
}

TEST_F(LevelFileTest, SavedLevelLoadsBackTheSame) {
    TLevelPtr level = loadLevel(write("a.lvl", kLevel));
    // Dropping the empty last entry keeps the deck comparison below meaningful, since that entry
    // would come back as card 0.
    level->deck.pop_back();  // the unknown card number would be written as 0
    // save reports success with 0.
    ASSERT_EQ(level->save((dir / "b.lvl").string()), 0);
    TLevelPtr again = loadLevel((dir / "b.lvl").string());

    EXPECT_EQ(again->id, level->id);
    EXPECT_EQ(again->deckX, level->deckX);
    EXPECT_EQ(again->deckY, level->deckY);
    EXPECT_EQ(again->backGround, level->backGround);
    // The writer stores the deck image under deckImg, but the reader takes it from xdeckImg, so
    // after a round trip the value is 0.
    EXPECT_EQ(again->deckImg, 0) << "the writer's deckImg is never read back";
    // Each entry is a pointer to a TLevel member, so one loop compares all twelve range bounds and
    // cardsCounter between the two loads.
    for (auto range :
         {&TLevel::wildShotMin, &TLevel::wildShotMax, &TLevel::wildCardsMin, &TLevel::wildCardsMax,
          &TLevel::bonusShuffleMin, &TLevel::bonusShuffleMax, &TLevel::bonusUndoMin, &TLevel::bonusUndoMax,
          &TLevel::bonusRetryMin, &TLevel::bonusRetryMax, &TLevel::bonusRestoreMin, &TLevel::bonusRestoreMax,
          &TLevel::cardsCounter}) {
        EXPECT_EQ((*again).*range, (*level).*range);
    }
    ASSERT_EQ(again->cards.size(), level->cards.size());
    for (std::size_t i = 0; i < level->cards.size(); ++i) {
        const TCard& a = *level->cards[i];
        const TCard& b = *again->cards[i];
        // These are pointer comparisons: both loads must resolve the same card number to the same
        // catalogue entry.
        EXPECT_EQ(b.cd, a.cd);
        EXPECT_FLOAT_EQ(b.dim.x, a.dim.x);
        EXPECT_FLOAT_EQ(b.dim.y, a.dim.y);
        EXPECT_FLOAT_EQ(b.rot, a.rot);
        EXPECT_EQ(b.spec, a.spec);
        EXPECT_EQ(b.helpDeck, a.helpDeck);
    }
    ASSERT_EQ(again->listaRezerwowych.size(), 2u);
    EXPECT_EQ(again->listaRezerwowych[1]->cd, level->listaRezerwowych[1]->cd);
    EXPECT_FLOAT_EQ(again->listaRezerwowych[1]->dim.x, 160.5f);
    EXPECT_EQ(again->deck, level->deck);

    // The file itself: one top group "Level" with its parts in order.
    std::string text = svc::loadText((dir / "b.lvl").string());
    // rfind with position 0 matches only at the start of the text, which makes this a starts-with
    // check.
    EXPECT_EQ(text.rfind("Level {\n\tid = 7\n\tsettings {\n\t\tdeckX = 700\n", 0), 0u) << text;
    EXPECT_NE(text.find("\t\tcardsCount = 0, 42\n"), std::string::npos);
    EXPECT_LT(text.find("rezerwowi {"), text.find("cards {"));
    EXPECT_LT(text.find("cards {"), text.find("deck {"));
    EXPECT_NE(text.find("\t\tcard1 {\n\t\t\tid = 8\n\t\t\tdim = 496.5"), std::string::npos) << text;
}

// A missing file still yields a level with no cards, no deck, deck position 0 and background 1.
TEST_F(LevelFileTest, MissingOrStrangeFilesGiveUsableLevels) {
    TLevelPtr empty = loadLevel((dir / "none.lvl").string());
    EXPECT_TRUE(empty->cards.empty());
    EXPECT_TRUE(empty->deck.empty());
    EXPECT_EQ(empty->deckX, 0);
    EXPECT_EQ(empty->deckY, 0);
    ASSERT_TRUE(empty->backGround);
    EXPECT_EQ(empty->backGround->id, 1);

    // The reader takes "level" and "background" in lower case; 77 is not in the catalogue, so the
    // background stays 1.
    TLevelPtr odd = loadLevel(write("odd.lvl", "level {\n\tsettings {\n\t\tbackground = 77\n\t}\n}\n"));
    ASSERT_TRUE(odd->backGround);
    EXPECT_EQ(odd->backGround->id, 1) << "a background the catalogue lacks keeps background 1";

    TLevelPtr made = newEditorLevel();
    EXPECT_EQ(made->spot.size(), 2u);
    ASSERT_TRUE(made->backGround);
    EXPECT_TRUE(made->backGround->img);
}

// A file that is not a level says so and holds nothing; a well-formed one
// says nothing.
TEST_F(LevelFileTest, UnreadableFilesReportTheirPath) {
    struct Case {
        std::string name;
        std::optional<std::string> text;  // none: the file does not exist
    };
    // The first 300 characters of kLevel end the text partway through the file, before its groups
    // are closed.
    const std::string truncated = std::string(kLevel).substr(0, 300);
    const Case cases[] = {
        {"missing.lvl", std::nullopt},
        {"empty.lvl", ""},
        {"truncated.lvl", truncated},
        {"garbage.lvl", "\x89PNG\r\n\x1a\n{{}}}garbage"},
        {"other.lvl", "settings {\n\tdeckX = 5\n}\n"},
    };
    for (const Case& c : cases) {
        std::string path = c.text ? write(c.name, *c.text) : (dir / c.name).string();
        TLevelPtr level = loadLevel(path);
        // Every case, whether missing, empty, cut short, binary or the wrong shape, gives the same
        // message with its path and loads no cards.
        EXPECT_EQ(level->loadError, "Couldn't load level file: " + path) << c.name;
        EXPECT_TRUE(level->cards.empty()) << c.name;
    }
    EXPECT_EQ(loadLevel(write("good.lvl", kLevel))->loadError, "");
}

// Counts and numbers far beyond a real level are cut to what the file holds
// and to sane sizes, at once.
TEST_F(LevelFileTest, HostileCountsAndNumbersStayBounded) {
    std::string text = kLevel;
    auto replace = [&](const std::string& from, const std::string& to) {
        std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("deckX = 700", "deckX = 1e30");
    replace("wildShot = 1, 2", "wildShot = 100000000, 2147483520");
    // The first "i = 2" in kLevel is the count of rezerwowi, and the next two replacements hit the
    // counts of cards and deck.
    replace("i = 2\n", "i = 100000000\n");
    replace("i = 3\n\t\tcard1", "i = 2147483520\n\t\tcard1");
    replace("i = 3\n\t\td1", "i = 1e30\n\t\td1");
    TLevelPtr level = loadLevel(write("hostile.lvl", text));
    EXPECT_EQ(level->loadError, "");
    // Each count is cut to the number of entries in its group, and the count line is one of them:
    // rezerwowi holds rez1, rez2 and i, so 3, and cards and deck hold 3 items plus i, so 4.
    EXPECT_EQ(level->listaRezerwowych.size(), 3u) << "the entries of rezerwowi, its count included";
    EXPECT_EQ(level->cards.size(), 4u);
    EXPECT_EQ(level->deck.size(), 4u);
    // deckX = 1e30 is cut to 100000, and the wild shot maximum 2147483520 is cut to 1000.
    EXPECT_EQ(level->deckX, 100000);
    EXPECT_EQ(level->wildShotMax, 1000);
}

}  // namespace

namespace {

// Inputs the fuzz target once found troublesome, replayed on every run.
TEST(LevelFuzzFindings, SavedFindingsPass) {
    // Every input saved in the fixtures folder goes through exerciseLevelFile, which returns ""
    // when all properties held.
    fuzztest::replayFolder(BRODLIN_FIXTURES_DIR "/fuzz/levels", exerciseLevelFile);
}

}  // namespace
