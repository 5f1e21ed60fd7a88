// The match screen's flow: the deal, play by clicks, the end of a level with
// its bonus, the no-moves check, retry, the developer keys and the match
// clock. The real screen runs headless on the fixed-step clock; every loop
// has a frame limit of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MatchScreenTestSupport.h"
#include "ScriptTestSupport.h"
#include "cardgame/CardData.h"
#include "effects/Bows.h"
#include "effects/Captions.h"
#include "effects/EffectHooks.h"
#include "effects/Particles.h"
#include "player/Managers.h"
#include "screens/LaterScreens.h"
#include "screens/MainGame.h"
#include "services/Clock.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/InputScript.h"
#include "services/KeyCodes.h"
#include "services/Platform.h"
#include "services/Random.h"
#include "services/ScriptPlayer.h"
#include "tournament/CupProgress.h"
#include "tournament/WorldCup.h"

namespace fs = std::filesystem;

namespace {

// The screen with a frame limit and actions at chosen frames of its loop.
class TTestGame : public TMainGame {
public:
    int frame = 0;
    int frameLimit = 1200;
    std::map<int, std::function<void(TTestGame&)>> at;
    std::vector<std::string> states;  // the state after each frame's update
    bool drawFrames = true;           // off where only the flow counts, to keep the test quick

    int update() override {
        ++frame;
        if (auto action = at.find(frame); action != at.end()) action->second(*this);
        int result = TMainGame::update();
        states.push_back(state);
        return result;
    }
    int draw() override { return drawFrames ? TMainGame::draw() : 0; }
    using TMainGame::handleInput;
    int firstFrameIn(const std::string& s) const {
        for (std::size_t i = 0; i < states.size(); ++i)
            if (states[i] == s) return int(i) + 1;
        return 0;
    }

protected:
    bool finished() const override { return TMainGame::finished() || frame >= frameLimit; }
};

class MainGameFlowTest : public MatchScreenTest {
protected:
    void SetUp() override {
        svc::changeDir(BRODLIN_CONTENT_DIR);
        svc::setClockMode(svc::ClockMode::FixedStep);
        svc::seedRnd(3);
        svc::resetInput();
        svc::clearInputScript();
        resetStandIns();
        resetLinks();
        resetEffectHooks();
        captionList.clear();
        emitterList.clear();
        particleList.clear();

        TProfile& profile = matchProfile();
        profile.team = player;
        profile.meczID = 1;
        profile.levelId = 2;
        opponent->goalScore = 5000;
        mecz->sideA = player;
        mecz->sideB = opponent;
        holder = std::make_unique<TTestGame>();
    }
    void TearDown() override {
        resetOverlays();
        svc::clearInputScript();
        resetLinks();
        resetEffectHooks();
        svc::changeDir(BRODLIN_CONTENT_DIR);
    }

    // A face-up card of the catalogue (1..13 are 2..A of suit 1, 14..26 of suit 2).
    static TCardPtr card(int number, float x, float y) {
        auto c = std::make_shared<TCard>();
        c->cd = findCardData(number);
        c->dim.x = x;
        c->dim.y = y;
        c->side = 1;
        c->revers = cardBacks[0];
        return c;
    }
    // Cards laid apart on one row, so none covers another; an empty deck.
    static TLevelPtr row(const std::vector<int>& numbers) {
        auto level = std::make_shared<TLevel>();
        level->countSpots();
        float x = 200;
        for (int number : numbers) {
            TCardPtr c = card(number, x, 300);
            c->level = level.get();
            level->cards.push_back(c);
            x += 200;
        }
        return level;
    }
    // Script lines at frames counted from the next frame of the game's loop.
    static void playScript(const std::vector<std::pair<int, std::string>>& lines) {
        playScriptFromNextFrame(lines);
    }

    TTeamPtr player = std::make_shared<TTeam>();
    TTeamPtr opponent = std::make_shared<TTeam>();
    TMeczPtr mecz = std::make_shared<TMecz>();
    std::unique_ptr<TTestGame> holder;
};

TEST_F(MainGameFlowTest, ASmallLevelIsPlayedToItsEndByClicks) {
    // Two pairs: 2 and 2, then 3 and 3, of different colours; no deck.
    TTestGame& game = *holder;
    game.setup();  // its looks, as the loading screen loads them
    TLevelPtr level = row({1, 14, 2, 15});
    game.setLevel(level, mecz);
    // What follows the last click is only waited for.
    game.at[70] = [](TTestGame& g) { g.drawFrames = false; };
    TMatchLink* linkBefore = &matchLink();
    playScript({{50, "click 200 300"}, {54, "click 400 300"}, {58, "click 600 300"}, {62, "click 800 300"}});

    EXPECT_EQ(game.mainLoop(0), "GET-NEXT-LEVEL");

    EXPECT_LT(game.frame, game.frameLimit);
    EXPECT_EQ(game.rules.matchesCounter, 2);
    // 50 for each pair (the second continues the sequence but gives no pass
    // yet), then the bonus of the cleared table.
    EXPECT_EQ(level->score, 600);
    EXPECT_EQ(mecz->punkty, 600);
    EXPECT_EQ(mecz->allScore, 600);
    EXPECT_TRUE(level->cards.empty());
    EXPECT_EQ(game.rules.zapis.size(), 2u) << "every pair is an undo step";
    EXPECT_EQ(game.firstFrameIn("WIN"), 62) << "the level ends in the frame of the last click";
    EXPECT_EQ(game.state, "END");
    EXPECT_EQ(&matchLink(), linkBefore) << "the screen's link is put back";
}

TEST_F(MainGameFlowTest, ATestPlayEndsOnceTheLastPairHasLandedAndScored) {
    TTestGame& game = *holder;
    game.drawFrames = false;
    TLevelPtr level = row({1, 14, 2, 15});
    game.setLevel(level, mecz);
    playScript({{50, "click 200 300"}, {54, "click 400 300"}, {58, "click 600 300"}, {62, "click 800 300"}});

    game.mainLoop(1);

    EXPECT_LT(game.frame, game.frameLimit);
    EXPECT_GT(game.frame, 80) << "the last pair takes its time to land";
    EXPECT_EQ(level->score, 100) << "both pairs' points arrived; a test play has no table bonus";
    EXPECT_EQ(mecz->punkty, 100);
    for (const TCardPtr& card : game.erasedCards)
        EXPECT_FLOAT_EQ(card->moveP, 1) << "every erased card lies on its spot";
    EXPECT_FALSE(scoreInFlight());
    EXPECT_EQ(game.state, "END");
}

TEST_F(MainGameFlowTest, AClickOnACardWhereItIsDrawnPicksItInAWindowOfAnyShape) {
    struct Size {
        int width, height;
    };
    // 4:3, a 16:9 monitor, 5:4, and a window taller than wide.
    const Size sizes[] = {{1024, 768}, {1920, 1080}, {1280, 1024}, {700, 900}};
    // Two ranks that do not pair, far from the screen's origin and apart.
    const TDim places[] = {createPoint(200, 200), createPoint(800, 600)};
    for (const Size& size : sizes) {
        svc::resizeWindow(size.width, size.height);
        // Where the 1024x768 picture lies in the window: scaled to fit, centred.
        float scale = std::min(size.width / 1024.0f, size.height / 768.0f);
        float left = (size.width - std::lround(1024 * scale)) / 2;
        float top = (size.height - std::lround(768 * scale)) / 2;
        auto inWindow = [&](const TDim& p) {
            return std::to_string(left + p.x * scale) + " " + std::to_string(top + p.y * scale);
        };
        auto level = std::make_shared<TLevel>();
        level->countSpots();
        TCardList cards;
        for (int i = 0; i < 2; i++) {
            TCardPtr c = card(i == 0 ? 1 : 5, places[i].x, places[i].y);
            c->level = level.get();
            level->cards.push_back(c);
            cards.push_back(c);
        }
        // A pair left elsewhere, so the table does not end for want of moves.
        for (TCardPtr c : {card(8, 600, 150), card(21, 400, 650)}) {
            c->level = level.get();
            level->cards.push_back(c);
        }
        TTestGame game;
        game.drawFrames = false;
        game.frameLimit = 70;
        game.setLevel(level, mecz);
        TCardPtr pickedAfter[2];
        game.at[55] = [&](TTestGame& g) { pickedAfter[0] = g.rules.picked; };
        game.at[65] = [&](TTestGame& g) { pickedAfter[1] = g.rules.picked; };
        playScript(
            {{50, "window-click " + inWindow(places[0])}, {60, "window-click " + inWindow(places[1])}});

        game.mainLoop(0);

        std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
        EXPECT_EQ(pickedAfter[0], cards[0]) << "the card at (200, 200) in a window of " << where;
        EXPECT_EQ(pickedAfter[1], cards[1]) << "the card at (800, 600) in a window of " << where;
    }
    svc::resizeWindow(1024, 768);
}

// Left alone, the screen shows a hint pair about every 12 s: after 10 s
// without input its two cards pulse three times for 2 s, then it hides.
TEST_F(MainGameFlowTest, AnIdleTableShowsItsHintPulsingAndAgainAfterEachWait) {
    TTestGame& game = *holder;
    game.drawFrames = false;
    game.frameLimit = 1700;
    TLevelPtr level = row({1, 14, 5});
    game.setLevel(level, mecz);
    std::vector<int> starts, ends;
    float largestPulse = 0;
    bool shown = false;
    for (int frame = 1; frame < game.frameLimit; ++frame) {
        game.at[frame] = [&](TTestGame& g) {
            bool now = g.rules.hintPair != nullptr;
            if (now && !shown) starts.push_back(g.frame);
            if (!now && shown) ends.push_back(g.frame);
            if (now) largestPulse = std::max(largestPulse, g.rules.hintPair->card1->pairP);
            shown = now;
        };
    }
    game.mainLoop(0);

    const int play = game.firstFrameIn("GAME");
    ASSERT_GT(play, 0);
    ASSERT_EQ(starts.size(), 2u) << "two hints in 27 s";
    ASSERT_GE(ends.size(), 1u);
    EXPECT_NEAR(starts[0] - play, 600, 3) << "the first after 10 s";
    EXPECT_NEAR(ends[0] - starts[0], 120, 8) << "three pulses, about 2 s";
    EXPECT_NEAR(starts[1] - ends[0], 600, 3) << "the next 10 s after it hid";
    EXPECT_FLOAT_EQ(largestPulse, 1) << "the hint cards grow to their full pulse";
}

TEST_F(MainGameFlowTest, AnEmptyLevelIsWonInTheFirstFrameOfPlayWithTheBonus) {
    // The bonus of 500 scores a goal on its own against a threshold of 500.
    opponent->goalScore = 500;
    TTestGame& game = *holder;
    game.drawFrames = false;
    TLevelPtr level = std::make_shared<TLevel>();
    game.setLevel(level, mecz);

    EXPECT_EQ(game.mainLoop(0), "GET-NEXT-LEVEL");
    EXPECT_EQ(game.firstFrameIn("GAME"), 2) << "the empty deal is over at once";
    EXPECT_EQ(game.firstFrameIn("WIN"), 3);
    EXPECT_EQ(level->score, 500);
    EXPECT_EQ(mecz->allScore, 500);
    EXPECT_EQ(mecz->punkty, 0);
    EXPECT_EQ(mecz->wynik1, 1);
    EXPECT_EQ(mecz->wynik2, 0);
    EXPECT_LT(game.frame, game.frameLimit);
}

TEST_F(MainGameFlowTest, TheMatchBeginCaptionShowsOnTheFirstLevelOnly) {
    ASSERT_TRUE(effectImages[8]);
    TTestGame& game = *holder;
    game.setup();
    for (int levelId : {1, 2}) {
        captionList.clear();
        matchProfile().levelId = levelId;
        game.setLevel(row({1, 2}), mecz);
        game.prepare(0);
        bool shown = false;
        for (const TEffectPtr& effect : captionList.items()) {
            auto caption = std::dynamic_pointer_cast<TImgCaption>(effect);
            shown = shown || (caption && caption->img == effectImages[8]);
        }
        EXPECT_EQ(shown, levelId == 1) << "level " << levelId;
        EXPECT_EQ(game.state, "BEGIN");
        EXPECT_EQ(game.getMatchLevelNumber(), levelId);
    }
}

TEST_F(MainGameFlowTest, WithoutPairsTheDecisionComesOnlyAtRestAndWithoutACardToDraw) {
    struct Case {
        const char* what;
        std::vector<int> deck;
        bool cardInFlight;
        bool ends;
    };
    // 2 and 5 of suit 1 face up: no pair. A 2 in the deck could still pair.
    const Case cases[] = {
        {"nothing left to come", {}, false, true},
        {"a card still flying", {}, true, false},
        {"a 2 in the deck", {14}, false, false},
        {"only a 9 in the deck", {20}, false, true},
    };
    for (const Case& c : cases) {
        TLevelPtr level = row({1, 4});
        for (int number : c.deck) level->deck.push_back(findCardData(number));
        TCardPtr flying;
        if (c.cardInFlight) {
            flying = card(33, 500, 600);  // an 8: it pairs with nothing
            flying->level = level.get();
            level->cards.push_back(flying);
        }
        TTestGame game;
        game.setLevel(level, mecz);
        if (flying) flying->showOnBegining(1000000);  // waits far beyond the test
        game.setState("GAME");
        for (int i = 0; i < 5; i++) game.update();

        EXPECT_EQ(game.allreadyWin == 1, c.ends) << c.what;
        EXPECT_EQ(game.state, c.ends ? "WIN" : "GAME") << c.what;
        if (!flying) continue;
        EXPECT_EQ(game.nothingIsHappening(), 0);
        flying->state = "";  // it has landed
        game.update();
        EXPECT_EQ(game.state, "WIN") << "at rest, the level ends";
    }
}

// Overlays that answer at once, installed in place of the real ones.
class TAnsweringDecision : public TDecisionOverlay {
public:
    std::string answer;
    int asked = 0;
    std::string mainLoop() override {
        ++asked;
        return answer;
    }
};
class TAnsweringMenu : public TInGameMenuOverlay {
public:
    std::string answer;
    std::string mainLoop() override { return answer; }
};

TEST_F(MainGameFlowTest, TheNoMovesDecisionIsActedOnAsItsOverlayAnswers) {
    struct Case {
        std::string answer;
        std::string stateAfter;
        bool shuffling;
    };
    const Case cases[] = {{"END", "WIN", false}, {"retry", "RESTART", false}, {"SHUFFLE", "GAME", true}};
    for (const Case& c : cases) {
        TAnsweringDecision decision;
        decision.answer = c.answer;
        laterScreens().decision = &decision;
        matchProfile().CRetry = matchProfile().CReshuffle = 1;
        TTestGame game;
        game.setLevel(row({1, 4}), mecz);  // no pair, nothing to draw
        game.setState("GAME");
        game.update();

        EXPECT_EQ(decision.asked, 1) << c.answer;
        EXPECT_EQ(game.state, c.stateAfter) << c.answer;
        EXPECT_EQ(game._shuffle != 0, c.shuffling) << c.answer;
        EXPECT_EQ(matchProfile().CRetry, c.answer == "retry" ? 0 : 1) << "a retry spends one";
        EXPECT_EQ(matchProfile().CReshuffle, c.shuffling ? 0 : 1) << "a shuffle spends one";
    }
}

TEST_F(MainGameFlowTest, TheInGameMenusAnswerSetsWhereTheScreenGoes) {
    struct Case {
        std::string answer;
        std::string stateAfter;
    };
    const Case cases[] = {{"RESUME", "GAME"}, {"MAIN-MENU", "MAIN-MENU"}, {"RESTART", "RESTART"}};
    for (const Case& c : cases) {
        TAnsweringMenu menu;
        menu.answer = c.answer;
        laterScreens().inGameMenu = &menu;
        TTestGame game;
        game.setLevel(row({1, 14}), mecz);
        game.setState("GAME");
        game.goMENU();
        EXPECT_EQ(game.state, c.stateAfter) << c.answer;
    }
}

TEST_F(MainGameFlowTest, RetryTakesTheLevelsPointsOutOfTheMatch) {
    TTestGame& game = *holder;
    TLevelPtr level = row({1, 14});
    game.setLevel(level, mecz);
    level->score = 800;
    mecz->punkty = 1000;
    matchProfile().CRetry = 1;
    game.at[40] = [](TTestGame& g) { g.retry(); };
    game.drawFrames = false;

    EXPECT_EQ(game.mainLoop(0), "RESTART-LEVEL");
    EXPECT_EQ(mecz->punkty, 200);
    EXPECT_EQ(level->score, 0);
    EXPECT_EQ(matchProfile().CRetry, 0);
    EXPECT_LT(game.frame, 45) << "the restart leaves at once";
}

TEST_F(MainGameFlowTest, DeveloperKeysWorkOnlyWithCheatsTxt) {
    struct Snapshot {
        int allreadyWin, goals, punkty;
        float dWP;
        bool operator==(const Snapshot&) const = default;
    };
    struct Case {
        int key;
        Snapshot withCheats;  // starting from {0, 0, 300, 0}
    };
    const Case cases[] = {
        {KEY_W, {1, 0, 800, 0}},  // the level ends: the table was empty, so +500
        {KEY_G, {0, 1, 300, 1}}, {KEY_V, {0, 1, 300, 1}},
        {KEY_Q, {0, 0, 200, 0}}, {KEY_SPACE, {0, 0, 300, 1}},
    };
    const fs::path folder = fs::temp_directory_path() / ("brodlin-cheats-" + std::to_string(::getpid()));
    TTestGame game;
    for (bool cheats : {false, true}) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (cheats) std::ofstream(folder / "cheats.txt") << "\n";
        for (const Case& c : cases) {
            game.setLevel(std::make_shared<TLevel>(), mecz);
            game.allreadyWin = 0;
            game.dWP = 0;
            mecz->punkty = 300;
            mecz->wynik1 = mecz->wynik2 = 0;
            game.setState("GAME");
            game.fade = game.dFade = 0;
            svc::changeDir(folder.string());
            svc::resetInput();
            svc::input().keyPressed(c.key);
            svc::input().keyReleased(c.key);
            game.handleInput();
            svc::changeDir(BRODLIN_CONTENT_DIR);

            Snapshot seen{game.allreadyWin, mecz->wynik1 + mecz->wynik2, mecz->punkty, game.dWP};
            Snapshot expected = cheats ? c.withCheats : Snapshot{0, 0, 300, 0};
            EXPECT_EQ(seen, expected) << "key " << c.key << (cheats ? " with" : " without") << " cheats.txt";
        }
    }
    fs::remove_all(folder);
}

TEST_F(MainGameFlowTest, TheMatchClockRunsThroughTheLevelsSlotOfTheMatch) {
    struct Case {
        int meczID, faza, levelId;
        int counter, left;
        const char* text;
    };
    const Case cases[] = {
        {2, 0, 1, 20, 10, "07:30"},  // a group match: 15 minutes a level
        {1, 0, 6, 20, 20, "75:00"},
        {3, 0, 6, 20, 0, "90:00"},
        {3, 0, 7, 20, 10, ""},      // a group match has six slots
        {5, 1, 9, 10, 5, "85:00"},  // a knockout match in the knockout phase: 10 minutes
        {5, 1, 10, 10, 5, ""},
        {4, 0, 2, 40, 30, "13:45"},  // a knockout match number before the phase: 15 minutes from 10
        {2, 0, 0, 20, 10, ""},
        {2, 0, 3, 0, 8, "30:00"},  // the first call counts the cards
    };
    for (const Case& c : cases) {
        TProfile& profile = matchProfile();
        profile.meczID = c.meczID;
        profile.levelId = c.levelId;
        profile.worldCup = std::make_unique<TWorldCup>();
        profile.worldCup->faza = c.faza;
        auto level = std::make_shared<TLevel>();
        for (int i = 0; i < c.left; i++) level->cards.push_back(card(1, 100, 100));
        TCardPtr drawn = card(2, 100, 100);
        drawn->helpDeck = 1;  // drawn cards are not counted
        level->cards.push_back(drawn);
        level->cardsCounter = c.counter;
        holder->level = level;

        EXPECT_EQ(holder->getLevelTime(), c.text)
            << "match " << c.meczID << " level " << c.levelId << " " << c.left << "/" << c.counter;
        if (c.counter == 0) {
            EXPECT_EQ(level->cardsCounter, c.left);
        }
    }
}

}  // namespace
