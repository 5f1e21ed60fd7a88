// The card-turning mini-games through their real loops with clicks on the
// cards: what wins and loses find the ball and find three cards, when the
// result comes, and which cards take a click.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DialogTestSupport.h"
#include "cardgame/CardData.h"
#include "datafiles/TxtFile.h"
#include "screens/Find3Cards.h"
#include "screens/FindBall.h"
#include "screens/FindGames.h"
#include "screens/LaterScreens.h"
#include "services/Image.h"
#include "services/Random.h"

namespace {

// A game whose cards hold the contents a test lays out (row by row), and
// that records what it showed each frame and how it ended.
template <typename Game>
class TLaidOut : public Game {
public:
    std::vector<int> layout;
    int frame = 0;
    int frameLimit = 600;
    std::vector<int> turnsLeft;  // liczba after each frame
    int wins = 0, losses = 0;
    int endFrame = -1;
    bool allAtRestAtEnd = false;

    int update() override {
        ++frame;
        int result = Game::update();
        turnsLeft.push_back(this->liczba);
        return result;
    }
    int win() override {
        wins++;
        _ended();
        return Game::win();
    }
    int lose() override {
        losses++;
        _ended();
        return Game::lose();
    }
    const TFindCard& card(int index) const { return *this->_cardsInOrder()[std::size_t(index)]; }

protected:
    int _prepareRandomPoints() override {
        std::vector<TFindCard*> cards = this->_cardsInOrder();
        for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->t = i < layout.size() ? layout[i] : 0;
        return 0;
    }
    bool finished() const override { return Game::finished() || frame >= frameLimit; }

private:
    void _ended() {
        endFrame = frame;
        allAtRestAtEnd = true;
        for (const TFindCard* c : this->_cardsInOrder()) allAtRestAtEnd = allAtRestAtEnd && c->atRest();
    }
};

constexpr int BLANK = TFindCard::BLANK, BALL = TFindCard::BALL, FIREWORK = TFindCard::FIREWORK;
constexpr int PLAYER_1 = TFindCard2::PLAYER_1, PLAYER_2 = TFindCard2::PLAYER_2;

class FindGamesTest : public DialogTest {
protected:
    static void SetUpTestSuite() {
        DialogTest::SetUpTestSuite();
        // The card back comes from the catalogue.
        loadCardCatalogue();
    }
    void TearDown() override {
        resetOverlays();
        DialogTest::TearDown();
    }

    // "click X Y" on the centre of card `index` (row by row) of a fresh grid.
    template <typename Game>
    static std::string clickCard(Game& game, int index) {
        const int W = game.cardW(), H = game.cardH();
        const int x = game.posX + (index % 5) * (W + TFindBall::GAP) + W / 2;
        const int y = game.posY + (index / 5) * (H + TFindBall::GAP) + H / 2;
        return "click " + std::to_string(x) + " " + std::to_string(y);
    }

    // Runs the game with clicks on the cards at the given frames; Enter
    // answers the result's pop-up whenever it is open.
    template <typename Game>
    static int play(Game& game, const std::vector<std::pair<int, int>>& frameAndCard) {
        game.setup();
        game.prepare();  // the grid's geometry, for the clicks
        std::vector<std::pair<int, std::string>> script;
        for (const auto& [frame, index] : frameAndCard) script.emplace_back(frame, clickCard(game, index));
        for (int frame = 150; frame < 600; frame += 30) script.emplace_back(frame, "key 13");
        playScript(script);
        return game.mainLoop(nullptr);
    }
};

// --- find the ball --------------------------------------------------------------------

TEST_F(FindGamesTest, FindTheBallIsWonOnlyByTurningTheBall) {
    struct Case {
        std::string name;
        std::vector<int> layout;
        std::vector<std::pair<int, int>> clicks;  // frame, card
        int result, turnsLeft;
    };
    const std::vector<int> ballLast = {BLANK, FIREWORK, BLANK, FIREWORK, BLANK,
                                       BLANK, BLANK,    BLANK, BLANK,    BALL};
    const Case cases[] = {
        {"the ball at once", {BALL, FIREWORK}, {{5, 0}}, 1, 4},
        {"the ball with the fifth turn", ballLast, {{5, 0}, {40, 1}, {75, 2}, {110, 3}, {145, 9}}, 1, 0},
        {"five misses", ballLast, {{5, 0}, {10, 1}, {15, 2}, {20, 3}, {25, 4}}, 0, 0},
    };
    const std::string txtWin = txtLine(loadTxtFile("txt/findBall.txt"), 1);
    const std::string txtLose = txtLine(loadTxtFile("txt/findBall.txt"), 2);
    for (const Case& c : cases) {
        TLaidOut<TFindBall> game;
        game.layout = c.layout;
        EXPECT_EQ(play(game, c.clicks), c.result) << c.name;
        EXPECT_EQ(game.liczba, c.turnsLeft) << c.name;
        EXPECT_EQ(game.wins + game.losses, 1) << c.name << ": one result";
        EXPECT_EQ(popUp().txt, c.result ? txtWin : txtLose) << c.name;
        EXPECT_LT(game.frame, game.frameLimit) << c.name << ": the game ended by itself";
    }
}

TEST_F(FindGamesTest, FiveMissesLoseOnceTheFifthCardHasTurned) {
    TLaidOut<TFindBall> game;
    game.layout = {FIREWORK, FIREWORK, FIREWORK, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, BALL};
    // Each click lands while earlier cards are still turning; the fifth at frame 25.
    ASSERT_EQ(play(game, {{5, 0}, {10, 1}, {15, 2}, {20, 3}, {25, 4}, {30, 5}}), 0);
    EXPECT_EQ(game.losses, 1);
    EXPECT_TRUE(game.allAtRestAtEnd);
    // Narrowing to the edge and widening again take 1 / 0.08 frames each.
    EXPECT_GE(game.endFrame, 25 + 2 * 12);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(game.card(i).state, "LIE") << i;
        EXPECT_EQ(game.card(i).side, 1) << i;
    }
    EXPECT_EQ(game.card(5).state, "") << "no turn was left for a sixth card";
    EXPECT_EQ(game.card(5).side, 0);
    EXPECT_EQ(game.foundBall, 0) << "the fireworks only light up";
}

TEST_F(FindGamesTest, ACardFaceUpOrTurningTakesNoClick) {
    TLaidOut<TFindBall> game;
    game.layout = {BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, BALL};
    // Card 0 again while it turns (frame 12) and once it lies face up (60);
    // then four more cards to end the game.
    ASSERT_EQ(play(game, {{5, 0}, {12, 0}, {60, 0}, {70, 1}, {75, 2}, {80, 3}, {85, 4}}), 0);
    ASSERT_GE(game.turnsLeft.size(), 70u);
    EXPECT_EQ(game.turnsLeft[20], 4) << "the first click turns card 0";
    EXPECT_EQ(game.turnsLeft[68], 4) << "the clicks on card 0 while it turned and lay cost no turn";
    EXPECT_EQ(game.liczba, 0);
    EXPECT_EQ(game.losses, 1);
}

// --- find three cards -----------------------------------------------------------------

TEST_F(FindGamesTest, FindThreeCardsNeedsTheBallAndBothPlayers) {
    struct Case {
        std::string name;
        std::vector<int> layout;
        std::vector<int> cardsClicked;  // 35 frames apart, so each has turned before the next
        int result, turnsLeft, foundBall, foundPlayer;
    };
    const Case cases[] = {
        {"both players, then the ball", {PLAYER_1, PLAYER_2, BALL}, {0, 1, 2}, 1, 4, 1, 2},
        {"the ball first, then both players", {BALL, PLAYER_1, PLAYER_2}, {0, 1, 2}, 1, 4, 1, 2},
        {"the ball and one player in seven turns",
         {BALL, PLAYER_1, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, PLAYER_2},
         {0, 1, 2, 3, 4, 5, 6},
         0,
         0,
         1,
         1},
        {"seven blanks",
         {BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, BLANK, BALL, PLAYER_1, PLAYER_2},
         {0, 1, 2, 3, 4, 5, 6},
         0,
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        TLaidOut<TFind3Cards> game;
        game.layout = c.layout;
        std::vector<std::pair<int, int>> clicks;
        for (std::size_t k = 0; k < c.cardsClicked.size(); ++k)
            clicks.emplace_back(5 + 35 * int(k), c.cardsClicked[k]);
        game.frameLimit = 900;
        EXPECT_EQ(play(game, clicks), c.result) << c.name;
        EXPECT_EQ(game.liczba, c.turnsLeft) << c.name;
        EXPECT_EQ(game.foundBall, c.foundBall) << c.name;
        EXPECT_EQ(game.foundPlayer, c.foundPlayer) << c.name;
        EXPECT_EQ(game.wins + game.losses, 1) << c.name;
    }
}

TEST_F(FindGamesTest, TheBallAloneDoesNotEndFindThreeCards) {
    TLaidOut<TFind3Cards> game;
    game.layout = {BALL, PLAYER_1, PLAYER_2};
    // The ball turns up at frame 5; nothing else is clicked before the
    // frame limit, so the game must still be waiting for turns then.
    game.frameLimit = 120;
    EXPECT_EQ(play(game, {{5, 0}}), 0);
    EXPECT_EQ(game.foundBall, 1);
    EXPECT_EQ(game.wins + game.losses, 0);
    EXPECT_EQ(game.liczba, TFind3Cards::TURNS - 1);
}

// --- the deal and the seams -------------------------------------------------------------

TEST_F(FindGamesTest, EachDealHidesOneBallAndItsSpecialCards) {
    struct Counts {
        int balls = 0, fireworks = 0, player1 = 0, player2 = 0, nonBlank = 0;
    };
    auto count = [](const std::vector<TFindCard*>& cards) {
        Counts n;
        for (const TFindCard* card : cards) {
            n.balls += card->t == BALL;
            n.fireworks += card->t == FIREWORK;
            n.player1 += card->t == PLAYER_1;
            n.player2 += card->t == PLAYER_2;
            n.nonBlank += card->t != BLANK;
        }
        return n;
    };
    struct TOpen : public TFindBall {
        using TFindBall::_cardsInOrder;
    };
    struct TOpen3 : public TFind3Cards {
        using TFind3Cards::_cardsInOrder;
    };
    TOpen ball;
    TOpen3 three;
    ball.setup();
    three.setup();
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        svc::seedRnd(seed);
        ball.prepare();
        Counts n = count(ball._cardsInOrder());
        EXPECT_EQ(ball._cardsInOrder().size(), 10u);
        EXPECT_EQ(n.balls, 1) << seed;
        EXPECT_GE(n.fireworks, 1) << seed;
        EXPECT_LE(n.fireworks, 3) << seed;
        EXPECT_EQ(n.nonBlank, 1 + n.fireworks) << seed;
        EXPECT_EQ(ball.liczba, 5);
        three.prepare();
        Counts m = count(three._cardsInOrder());
        EXPECT_EQ(m.balls, 1) << seed;
        EXPECT_EQ(m.player1, 1) << seed;
        EXPECT_EQ(m.player2, 1) << seed;
        EXPECT_EQ(m.nonBlank, 3) << "the ball and two players, nothing else";
        EXPECT_EQ(three.liczba, 7);
    }
    // The same seed deals the same grid.
    auto deal = [&](uint32_t seed) {
        svc::seedRnd(seed);
        ball.prepare();
        std::vector<int> contents;
        for (const TFindCard* card : ball._cardsInOrder()) contents.push_back(card->t);
        return contents;
    };
    EXPECT_EQ(deal(9), deal(9));
}

TEST_F(FindGamesTest, TheGridIsCentredUnderTheTextsWithTheCardsOfTheBlankImage) {
    TFindBall ball;
    TFind3Cards three;
    const std::pair<TFindBall*, int> games[] = {{&ball, 3}, {&three, 4}};  // a game, its contents
    for (const auto& [game, contents] : games) {
        game->setup();
        game->prepare();
        const int W = game->cardW(), H = game->cardH();
        ASSERT_GT(W, 0) << game->id;
        EXPECT_EQ(game->fW, 5 * W + 50);
        EXPECT_EQ(game->fH, 2 * H + 20);
        EXPECT_EQ(game->posX, 512 - game->fW / 2);
        EXPECT_EQ(game->posY, 424 - game->fH / 2);
        // The turns left are written at y 290 in a 24 px font: the cards start below them.
        EXPECT_GE(game->posY, TFindBall::COUNT_Y + 28) << game->id;
        // Every content has a face of the blank's size, and the back is drawn at that size.
        for (int t = 0; t < contents; ++t) {
            ASSERT_TRUE(game->faceImage(t)) << game->id << " " << t;
            EXPECT_EQ(svc::imageWidth(game->faceImage(t)), W) << game->id << " " << t;
            EXPECT_EQ(svc::imageHeight(game->faceImage(t)), H) << game->id << " " << t;
        }
        ASSERT_TRUE(game->backImage());
        EXPECT_NEAR(svc::imageWidth(game->backImage()) * game->backScale(), float(W), 0.01f);
    }
    for (const char* panel :
         {"gfx/gui/miniGames/findBall/panel.png", "gfx/gui/miniGames/find3cards/panel.png"})
        EXPECT_TRUE(svc::loadImage(panel, 0)) << panel;
}

TEST_F(FindGamesTest, InstallingPointsTheSeamsAtTheGames) {
    TEkran behind;
    installFindGames(behind);
    EXPECT_EQ(laterScreens().findBall, &findBall());
    EXPECT_EQ(laterScreens().findThreeCards, &find3Cards());
    EXPECT_EQ(findBall().matchScreen, &behind);
    EXPECT_EQ(find3Cards().matchScreen, &behind);
    findBall().matchScreen = find3Cards().matchScreen = nullptr;
    for (const char* table : {"txt/findBall.txt", "txt/find3Cards.txt"}) {
        TTxtFile texts = loadTxtFile(table);
        ASSERT_EQ(texts.lines(), 4) << table;
        for (int n = 1; n <= 4; ++n) EXPECT_FALSE(txtLine(texts, n).empty()) << table << " " << n;
    }
}

}  // namespace
