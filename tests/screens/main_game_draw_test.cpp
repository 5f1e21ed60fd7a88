// The match screen's looks: the pass gauge geometry, what the deck shows,
// the results panel that test mode never shows, and whole frames of a dealt
// content level drawn headless into screenshots to look at (match-*.png
// beside the test binary).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MatchScreenTestSupport.h"
#include "cardgame/CardData.h"
#include "cardgame/TableLinks.h"
#include "datafiles/TxtFile.h"
#include "effects/Captions.h"
#include "gui/Gui.h"
#include "levels/Level.h"
#include "player/Managers.h"
#include "screens/MainGame.h"
#include "screens/MatchLayout.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Image.h"
#include "services/Platform.h"
#include "services/Random.h"
#include "tournament/Team.h"

namespace {

// An opaque colour in the ARGB layout that solidImage and pixelAt use. The results panel is filled
// with it so its pixels stand out from everything else drawn.
constexpr uint32_t MAGENTA = 0xFFFF00FFu;
// The folder the test binary started in, taken before any test changes
// folder: the screenshots go there.
const std::string launchDir = std::filesystem::current_path().string();

class MainGameDrawTest : public MatchScreenTest {
protected:
    // The content folder lets the relative data/levels paths resolve. The manual clock at a fixed
    // time and the seeded random numbers make each drawn frame repeat exactly. Every test gets a
    // fresh screen, with the match link pointing at it.
    void SetUp() override {
        svc::changeDir(BRODLIN_CONTENT_DIR);
        svc::setClockMode(svc::ClockMode::Manual);
        svc::setManualTime(1000);
        svc::seedRnd(7);
        delta = 1.0f;
        resetLinks();
        resetStandIns();
        game = std::make_unique<TMainGame>();
        game->setup();
        setMatchLink(game.get());
        setWildCardLink(&matchProfile());
    }
    // The links are reset before the screen is destroyed, so the match link never points at a
    // freed screen.
    void TearDown() override {
        resetLinks();
        game.reset();
    }

    // A content level dealt as a match deals it, the cards settled in place.
    void dealLevel(const char* path) {
        // An ASSERT in this void helper returns only from the helper, not from the test that
        // called it.
        TLevelPtr level = loadLevel(path);
        ASSERT_FALSE(level->cards.empty()) << path;
        level->countSpots();
        level->prepareAtStart(50);
        level->checkCards(1);
        game->level = level;
        game->rules.level = level.get();
        game->mecz = std::make_shared<TMecz>();
        game->mecz->sideA = team("Brodlin");
        game->mecz->sideB = team("Kordavia");
        game->mecz->wynik1 = 2;
        game->mecz->wynik2 = 1;
        game->mecz->punkty = 1250;
        matchProfile().mecz = game->mecz;
        game->maskA = 1;
        // The deal frame shows no picked card and no hint pair; the play moment sets both itself.
        game->rules.picked = nullptr;
        game->rules.hintPair = nullptr;
        matchProfile().meczID = 1;
        matchProfile().levelId = 2;  // the match clock runs from the 15th minute
    }
    static TTeamPtr team(const std::string& name) {
        auto t = std::make_shared<TTeam>();
        t->name = name;
        return t;
    }
    // Builds a one-colour image from a pixmap and moves its handle to the middle. The ball test
    // relies on this when it expects red at the gauge point itself.
    static svc::TImagePtr solidImage(int w, int h, uint32_t argb) {
        svc::TImagePtr image = svc::loadImage(svc::TPixmap(w, h, argb), 0);
        svc::midHandleImage(image);
        return image;
    }
    // Alpha is forced to full, so comparisons ignore whatever alpha the grab returns.
    static uint32_t pixelAt(int x, int y) { return svc::grabPixmap(x, y, 1, 1).at(0, 0) | 0xFF000000u; }
    // Magenta over black at any visible alpha.
    static bool magentaAt(int x, int y) {
        uint32_t p = pixelAt(x, y);
        int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
        // Red equal to blue with no green accepts a blended magenta, such as about (128, 0, 128)
        // at half alpha over black. r > 60 turns away black and very faint blends.
        return r > 60 && r == b && g == 0;
    }

    std::unique_ptr<TMainGame> game;
};

struct TGaugeCase {
    float pass;
    float x, y, scale;
};

// In these cases the ball's scale grows by 0.3 for each unit of pass, from 0.4 at pass 0 to 1.0 at
// maxPass.
TEST_F(MainGameDrawTest, TheBallRunsAlongTheUpperHalfOfTheGaugeAndGrows) {
    const TGaugeCase cases[] = {
        {0.0f, 372.49f, 722.52f, 0.4f},  // left end, 195 degrees
        {1.0f, 523.79f, 661.03f, 0.7f},  // near the top
        {2.0f, 681.12f, 718.35f, 1.0f},  // right end, 342 degrees
    };
    for (const TGaugeCase& c : cases) {
        SCOPED_TRACE(c.pass);
        TMainGame::TGaugePoint p = TMainGame::passGaugePoint(game->driveDim, c.pass, game->rules.maxPass);
        EXPECT_NEAR(p.x, c.x, 0.05f);
        EXPECT_NEAR(p.y, c.y, 0.05f);
        EXPECT_FLOAT_EQ(p.scale, c.scale);
    }
    // Checked because the cases above assume a pass range of 0 to 2.
    EXPECT_FLOAT_EQ(game->rules.maxPass, 2.0f);
}

// A rectangle of the screen, edges included.
struct TBox {
    float x0, y0, x1, y1;
    // Uses closed intervals, so two boxes that only share an edge count as overlapping. The
    // clearance tests are therefore strict.
    bool overlaps(const TBox& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};
std::ostream& operator<<(std::ostream& out, const TBox& b) {
    return out << "(" << b.x0 << ", " << b.y0 << ") to (" << b.x1 << ", " << b.y1 << ")";
}

// The decks of every table of the game and of a new editor level.
std::vector<std::pair<std::string, TDim>> everyDeckPlace() {
    std::vector<std::pair<std::string, TDim>> places;
    // The path is relative to the content folder set in SetUp. Iteration order is unspecified, so
    // each place carries its file name for the trace.
    for (const auto& entry : std::filesystem::directory_iterator("data/levels")) {
        if (entry.path().extension() != ".lvl") continue;
        TLevelPtr level = loadLevel(entry.path().string());
        places.push_back({entry.path().filename().string(), createPoint(level->deckX, level->deckY)});
    }
    TLevelPtr fresh = newEditorLevel();
    places.push_back({"a new editor level", createPoint(fresh->deckX, fresh->deckY)});
    return places;
}

TEST_F(MainGameDrawTest, TheRestoreBadgeAndTheDeckLieClearOfTheGaugesFlags) {
    ASSERT_TRUE(game->flag);
    std::vector<TBox> flags;
    for (const matchLayout::TPassFlag& f : matchLayout::PASS_FLAGS) {
        TMainGame::TGaugePoint p = TMainGame::passGaugePoint(game->driveDim, f.value, game->rules.maxPass);
        float x = p.x + f.dx - 27, y = p.y + f.dy - 23;  // the flag's handle
        // A little room for the flag's slight turn.
        flags.push_back({x - 4, y - 4, x + float(svc::imageWidth(game->flag)) + 4,
                         y + float(svc::imageHeight(game->flag)) + 4});
    }
    auto places = everyDeckPlace();
    // Guards against a missing or empty levels folder letting the loop below pass with nothing
    // checked.
    ASSERT_GT(places.size(), 10u);
    const int r = matchLayout::RESTORE_BADGE_RADIUS;
    for (const auto& [name, deck] : places) {
        SCOPED_TRACE(name);
        float bx = deck.x + float(matchLayout::RESTORE_COUNT_FROM_DECK.x);
        float by = deck.y + float(matchLayout::RESTORE_COUNT_FROM_DECK.y);
        // A square of side 2r centred on the restore count's spot.
        TBox badge{bx - float(r), by - float(r), bx + float(r), by + float(r)};
        // The top card of the pile, where the player clicks.
        TBox pile{deck.x - 40, deck.y - 56, deck.x + 40, deck.y + 56};
        for (const TBox& flag : flags) {
            EXPECT_FALSE(badge.overlaps(flag)) << "badge " << badge << ", flag " << flag;
            EXPECT_FALSE(pile.overlaps(flag)) << "deck " << pile << ", flag " << flag;
        }
        // Nor does the pile lie on the gauge's ellipse.
        float gx = (std::clamp(game->driveDim.x, pile.x0, pile.x1) - game->driveDim.x) / game->driveDim.w;
        float gy = (std::clamp(game->driveDim.y, pile.y0, pile.y1) - game->driveDim.y) / game->driveDim.h;
        EXPECT_GT(gx * gx + gy * gy, 1.0f) << "deck " << pile;
    }
}

TEST_F(MainGameDrawTest, TheBallIsDrawnWhereTheGaugeSaysAtItsScale) {
    // A 20-pixel red ball: at pass 0 it covers 8 pixels about the left end.
    game->pilka = solidImage(20, 20, 0xFFFF0000u);
    // Cleared so that neither can cover the pixels being checked.
    game->flag = nullptr;
    game->kickAnim = nullptr;
    for (float pass : {0.0f, 2.0f}) {
        SCOPED_TRACE(pass);
        game->rules.pass = pass;
        svc::setClearColour(0, 0, 0);
        svc::clearScreen();
        game->_drawPass();
        TMainGame::TGaugePoint p = TMainGame::passGaugePoint(game->driveDim, pass, 2.0f);
        // At pass 0 the scale is 0.4, so half is 4: x + 2 must be red and x + 6 must not. At pass
        // 2, half is 10, so x + 8 is red and x + 12 is not.
        float half = 10 * p.scale;
        EXPECT_EQ(pixelAt(int(p.x), int(p.y)), 0xFFFF0000u);
        EXPECT_NE(pixelAt(int(p.x + half + 2), int(p.y)), 0xFFFF0000u);
        EXPECT_EQ(pixelAt(int(p.x + half - 2), int(p.y)), 0xFFFF0000u);
    }
}

TEST_F(MainGameDrawTest, ScoreCaptionsAreDrawnAboveTheTableCards) {
    // One face-up card in the middle of the table, and a score caption over
    // it: fully shown, half faded and nearly gone (a faint caption over a
    // busy card looks as if it lay beneath; it must still change the card).
    auto level = std::make_shared<TLevel>();
    level->countSpots();
    auto card = std::make_shared<TCard>();
    card->cd = findCardData(12);
    card->dim = createPoint(512, 300);
    card->side = 1;
    card->revers = cardBacks[0];
    card->state = "NORMAL";
    card->level = level.get();
    level->cards.push_back(card);
    game->level = level;
    game->rules.level = level.get();
    game->mecz = std::make_shared<TMecz>();
    // The card's half size less a 4-pixel margin, so the sampled area stays inside the card's
    // edges.
    const int halfW = svc::imageWidth(cardBacks[0]) / 2 - 4, halfH = svc::imageHeight(cardBacks[0]) / 2 - 4;
    auto cardArea = [&] { return svc::grabPixmap(512 - halfW, 300 - halfH, 2 * halfW, 2 * halfH); };
    for (float alpha : {1.0f, 0.5f, 0.2f}) {
        SCOPED_TRACE(alpha);
        // Emptied each pass so the frame without the caption really has none.
        captionList.clear();
        game->draw();
        svc::TPixmap without = cardArea();
        auto caption = createTextCaption(2, 50, 470, 300, 0);
        caption->sx = caption->sy = 1;
        caption->a = alpha;
        game->draw();
        svc::TPixmap with = cardArea();
        int changed = 0;
        // Counts the pixels the caption changed over the card.
        for (std::size_t i = 0; i < with.pixels.size(); ++i) changed += with.pixels[i] != without.pixels[i];
        EXPECT_GT(changed, 200) << "the caption shows over the card";
    }
    captionList.clear();
}

// Tiles of 4 over 10 x 6 give columns at 0, 4 and 8 (the last 2 wide) and rows at 0 and 4 (the
// last 2 high). Only alpha decides visibility. The background is white at alpha 0 and invisible,
// while alpha 0x01 at (1, 1) already makes its tile visible. Parts come out row by row.
TEST_F(MainGameDrawTest, OnlyTheVisiblePartsOfAPictureAreKept) {
    // 10 x 6 with tiles of 4: visible pixels at (1, 1), (9, 2) and (5, 5).
    svc::TPixmap pixmap(10, 6, 0x00FFFFFFu);
    pixmap.pixels[1 * 10 + 1] = 0x01000000u;
    pixmap.pixels[2 * 10 + 9] = 0xFF000000u;
    pixmap.pixels[5 * 10 + 5] = 0x80000000u;
    std::vector<TDim> parts = TMainGame::visibleParts(pixmap, 4);
    const TDim expected[] = {createDim(0, 0, 4, 4), createDim(8, 0, 2, 4), createDim(4, 4, 4, 2)};
    ASSERT_EQ(parts.size(), std::size(expected));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parts[i].x, expected[i].x);
        EXPECT_EQ(parts[i].y, expected[i].y);
        EXPECT_EQ(parts[i].w, expected[i].w);
        EXPECT_EQ(parts[i].h, expected[i].h);
    }
    // Neighbouring visible tiles make one run.
    svc::TPixmap full(12, 4, 0xFF000000u);
    parts = TMainGame::visibleParts(full, 4);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].w, 12);
}

TEST_F(MainGameDrawTest, TheMaskInPartsLooksLikeTheWholeMask) {
    if (!game->mask) GTEST_SKIP() << "no mask picture yet";
    game->maskA = 1;
    auto frame = [&] {
        svc::setClearColour(255, 255, 255);
        svc::clearScreen();
        game->draw();
        return svc::grabPixmap(0, 0, svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT);
    };
    // The first frame uses the mask's parts as setup built them. The second replaces them with one
    // part covering the whole image, and the two frames must match pixel for pixel over the white
    // background.
    svc::TPixmap inParts = frame();
    game->maskParts = {createDim(0, 0, svc::imageWidth(game->mask), svc::imageHeight(game->mask))};
    svc::TPixmap whole = frame();
    ASSERT_EQ(inParts.pixels.size(), whole.pixels.size());
    int differing = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) differing += inParts.pixels[i] != whole.pixels[i];
    EXPECT_EQ(differing, 0);
}

struct TDeckCase {
    int deckCards;
    int restores;
    std::string text;
    int r, g, b;
    bool block;
};

TEST_F(MainGameDrawTest, TheDeckShowsItsCountOrWhetherARestoreIsLeft) {
    game->level = std::make_shared<TLevel>();
    game->txtRestore = "Click to restore";
    game->txtNoRestore = "No restore left";
    // A nonempty deck shows its count in bright green whatever the restores. An empty deck with
    // restores left shows the restore text in darker green. With none left it shows red. Both
    // empty-deck cases set block.
    const TDeckCase cases[] = {
        {3, 0, "3", 0, 255, 0, false},
        {1, 2, "1", 0, 255, 0, false},
        {0, 1, "Click to restore", 0, 200, 0, true},
        {0, 3, "Click to restore", 0, 200, 0, true},
        {0, 0, "No restore left", 200, 0, 0, true},
    };
    for (const TDeckCase& c : cases) {
        SCOPED_TRACE(c.text + " " + std::to_string(c.restores));
        // The deck only needs a count here, so it holds copies of one card.
        game->level->deck.assign(std::size_t(c.deckCards), findCardData(2));
        matchProfile().CRestore = c.restores;
        TMainGame::TDeckInfo info = game->deckInfo();
        EXPECT_EQ(info.text, c.text);
        EXPECT_EQ(info.colour.r, c.r);
        EXPECT_EQ(info.colour.g, c.g);
        EXPECT_EQ(info.colour.b, c.b);
        EXPECT_EQ(info.block, c.block);
    }
}

TEST_F(MainGameDrawTest, TheTextsOfTheScreenComeFromItsTextTable) {
    // Skipped rather than failed while the text table is absent. When present, it must have
    // exactly 17 lines.
    if (svc::fileType("txt/mainGame.txt") != svc::FILE_REGULAR) GTEST_SKIP() << "no text table yet";
    TTxtFile table = loadTxtFile("txt/mainGame.txt");
    EXPECT_EQ(game->txtPass, txtLine(table, 1));
    EXPECT_EQ(game->txtCardsLeft, txtLine(table, 5));
    EXPECT_EQ(game->txtTime, txtLine(table, 6));
    EXPECT_EQ(game->txtRestore, txtLine(table, 13));
    EXPECT_EQ(game->txtNoRestore, txtLine(table, 14));
    EXPECT_EQ(game->txtPaires, txtLine(table, 7));
    EXPECT_EQ(game->txtShuffles, txtLine(table, 15));
    EXPECT_EQ(game->txtRetries, txtLine(table, 16));
    EXPECT_EQ(game->txtUndos, txtLine(table, 17));
    EXPECT_EQ(table.lines(), 17);
}

TEST_F(MainGameDrawTest, EveryHelpCounterHasALabelOnThePlateClearOfTheNumbersAndButtons) {
    ASSERT_TRUE(game->labelFont && game->pairsFont);
    auto centredBox = [](const svc::TImageFontPtr& font, const std::string& text, float x, float y) {
        svc::setImageFont(font);
        float hw = float(svc::textWidth(text)) / 2, hh = float(svc::textHeight(text)) / 2;
        return TBox{x - hw, y - hh, x + hw, y + hh};
    };
    // Two-digit counts, the widest the counters show.
    std::vector<TBox> taken;
    // Each counter's number is boxed as "12" at its spot, so labels must clear two-digit counts.
    for (matchLayout::TSpot number : {matchLayout::SHUFFLE_NUMBER, matchLayout::RETRY_NUMBER,
                                      matchLayout::UNDO_NUMBER, matchLayout::PAIRS_NUMBER})
        taken.push_back(centredBox(game->pairsFont, "12", float(number.x), float(number.y)));
    // The round buttons: 30 pixels across, the undo button 48.
    for (auto [id, half] :
         {std::pair{"shuffle", 15.0f}, std::pair{"retry", 15.0f}, std::pair{"back", 24.0f}}) {
        TGuiObjectPtr button = game->Gui->getItem(id);
        ASSERT_TRUE(button) << id;
        taken.push_back(
            {button->dim.x - half, button->dim.y - half, button->dim.x + half, button->dim.y + half});
    }
    const TBox plate{6, 702, 268, 768};
    std::vector<TMainGame::THudLabel> labels = game->hudLabels();
    // Each label's box must lie within the plate. It must also miss every number, every button and
    // every label placed before it, since each is added to taken.
    ASSERT_EQ(labels.size(), 4u);
    for (const TMainGame::THudLabel& label : labels) {
        SCOPED_TRACE(label.text);
        EXPECT_FALSE(label.text.empty());
        TBox box = centredBox(game->labelFont, label.text, game->labelCentreX(label), float(label.y));
        EXPECT_TRUE(box.x0 >= plate.x0 && box.x1 <= plate.x1 && box.y0 >= plate.y0 && box.y1 <= plate.y1)
            << box;
        for (const TBox& other : taken) EXPECT_FALSE(box.overlaps(other)) << box << " on " << other;
        taken.push_back(box);
    }
}

struct TWynikiCase {
    int testing;
    float wP;
    int drawn;
};

TEST_F(MainGameDrawTest, TheResultsPanelSlidesInButNeverInTestMode) {
    game->panelWynikow = solidImage(200, 60, MAGENTA);
    const TWynikiCase cases[] = {
        {0, 1.0f, 1},
        {0, 0.5f, 1},
        {0, 0.0f, 0},
        {1, 1.0f, 0},
    };
    for (const TWynikiCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.testing) + " " + std::to_string(c.wP));
        game->testing = c.testing;
        game->wP = c.wP;
        svc::setClearColour(0, 0, 0);
        svc::clearScreen();
        EXPECT_EQ(game->_drawWyniki(), c.drawn);
        // Fully in, the panel's centre rests at y 47.
        float y = -93 + 140 * std::sin(c.wP * 3.14159265f / 2);
        // Keeps the sampled row on screen while the panel is still above the top edge.
        int centre = int(std::max(y, 1.0f));
        EXPECT_EQ(magentaAt(512, centre), c.drawn == 1);
    }
}

TEST_F(MainGameDrawTest, AWholeFrameInTestModeLeavesTheResultsPanelOut) {
    dealLevel("data/levels/level01.lvl");
    game->panelWynikow = solidImage(200, 60, MAGENTA);
    game->wP = 1;
    game->testing = 1;
    svc::clearScreen();
    game->draw();
    // A 200 x 60 panel centred at (512, 47) covers x 412 to 611 and y 17 to 76: exactly this band.
    svc::TPixmap band = svc::grabPixmap(412, 17, 200, 60);
    // ASSERT stops at the first magenta pixel rather than reporting every pixel of the band.
    for (uint32_t pixel : band.pixels) ASSERT_NE(pixel | 0xFF000000u, MAGENTA);
}

struct TShotCase {
    std::string name;
    std::function<void(TMainGame&)> arrange;
};

// The moment's name in test listings.
void PrintTo(const TShotCase& c, std::ostream* os) {
    *os << c.name;
}

const TShotCase SHOT_CASES[] = {
    {"deal", [](TMainGame&) {}},
    {"play",
     [](TMainGame& g) {
         // A selected card, a hint pair pulsing, a card drawn from the deck.
         TCardList up;
         // The play moment needs three face-up table cards that did not come from the deck. An
         // ASSERT here returns only from the lambda.
         for (const TCardPtr& card : g.level->cards)
             if (card->side == 1 && !card->helpDeck) up.push_back(card);
         ASSERT_GE(up.size(), 3u);
         g.rules.picked = up[0];
         g.rules.hintPair = std::make_shared<TCardPair>();
         g.rules.hintPair->card1 = up[1];
         g.rules.hintPair->card2 = up[2];
         // Both hint cards are set to their full pulse so the frame shows it.
         up[1]->pairP = up[2]->pairP = 1;
         g.rules.pass = 1.2f;
         g.rules.seqCombo = 3;
         g.countedPaires = 4;
         g.level->addCardFromDeck();
     }},
    {"end",
     [](TMainGame& g) {
         // The table cleared, the deck used up, the results panel down.
         g.level->cards.clear();
         // Every card list is emptied and no restores are left, so the deck shows its
         // out-of-restores state. The results panel is fully in and the mask half shown.
         g.level->listaRezerwowych.clear();
         g.level->deck.clear();
         matchProfile().CRestore = 0;
         g.rules.pass = 2.0f;
         g.wP = 1;
         g.maskA = 0.5f;
     }},
};

// One moment of a dealt level per test: a screenshot is slow to write.
class MainGameShotTest : public MainGameDrawTest, public ::testing::WithParamInterface<TShotCase> {};

// The level is dealt first, then the moment is arranged on top of it. The shot is written to
// launchDir, because SetUp has moved the current folder.
TEST_P(MainGameShotTest, AFrameOfADealtLevelIsDrawnIntoAScreenshot) {
    dealLevel("data/levels/level03.lvl");
    GetParam().arrange(*game);
    svc::setClearColour(0, 0, 0);
    svc::clearScreen();
    game->draw();
    std::string shot = launchDir + "/match-" + GetParam().name + ".png";
    ASSERT_TRUE(svc::saveScreenshot(shot));
    EXPECT_EQ(svc::fileType(shot), svc::FILE_REGULAR);
    svc::TPixmap screen = svc::grabPixmap(0, 0, svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT);
    std::set<uint32_t> colours(screen.pixels.begin(), screen.pixels.end());
    // More than 300 distinct colours shows that a full frame was drawn, not a blank or a flat
    // fill.
    EXPECT_GT(colours.size(), 300u) << "a table, cards and the HUD";
}

// Each test is named after its moment (deal, play, end), which also names its screenshot.
INSTANTIATE_TEST_SUITE_P(Moments, MainGameShotTest, ::testing::ValuesIn(SHOT_CASES),
                         [](const ::testing::TestParamInfo<TShotCase>& info) { return info.param.name; });

}  // namespace
