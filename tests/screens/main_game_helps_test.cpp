// The match screen's helps driven on a small table built here: undo, deck
// draws and the restore, bonus trails, the shuffle, wild cards, reserve
// slots, the event cards and the cards events throw off. Frames run on the
// fixed-step clock, each loop with a frame limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "../cardgame/CardTestSupport.h"
#include "cardgame/Covering.h"
#include "effects/Bows.h"
#include "effects/Captions.h"
#include "effects/EffectHooks.h"
#include "effects/Particles.h"
#include "gui/Mouse.h"
#include "player/Managers.h"
#include "player/Profile.h"
#include "screens/MainGame.h"

namespace {

// Upper bound on frames for every wait in this file, so a condition that never comes true fails
// the test through runUntil returning -1 instead of looping forever.
constexpr int FRAME_LIMIT = 1500;

// Sends the points of a pair on score bows, as the screen shows them.
class BowShow : public TMatchShow {
public:
    TEffectPtr sendPoints(int points, const TDim& from) override {
        return createScoreBow(from.x, from.y, 900, 30, nullptr, points);
    }
};

// Builds an empty level and match, wires both into one TMainGame and its rules, and offers helpers
// to lay cards, fill the deck, step frames and wait on conditions.
class MainGameHelpsTest : public cardtest::CardTest {
protected:
    TMainGame game;
    // Held by shared pointer so the undo test can swap in a fresh level and match per case and
    // rerun SetUp, which wires the new pair into game and its rules.
    TLevelPtr level = std::make_shared<TLevel>();
    TMeczPtr mecz = std::make_shared<TMecz>();
    BowShow bowShow;

    // Must stay safe to call again, since the undo test reruns it for each case; clearing hooks
    // and effect lists here keeps particles, emitters or captions from an earlier test from ending
    // a wait early or late.
    void SetUp() override {
        CardTest::SetUp();
        // The fixed-step clock makes frame counts repeatable, which the bonus test's bounds of 36
        // to 50 frames rely on.
        svc::setClockMode(svc::ClockMode::FixedStep);
        resetStandIns();
        resetEffectHooks();
        particleList.clear();
        emitterList.clear();
        captionList.clear();
        level->deckX = 512;
        level->deckY = 700;
        // countSpots runs after the deck position is set, so it sees this level's deck at 512,700.
        level->countSpots();
        game.level = level;
        game.mecz = mecz;
        game.rules.level = level.get();
        game.rules.mecz = mecz.get();
        // No show by default: scoring sends no bows unless a test installs bowShow.
        game.rules.show = nullptr;
        game.state = "GAME";
        // The links make the screen and the profile reachable through matchStateLink() and the
        // wild-card code; the last test checks that matchStateLink() returns this game.
        setMatchLink(&game);
        setWildCardLink(&matchProfile());
    }
    void TearDown() override {
        // The pointer and press are global, so a test that placed or pressed the mouse would
        // otherwise leak that into the next one.
        mouse().x = mouse().y = mouse().leftPressed = 0;
        // Links are cleared before the base teardown so nothing outside this fixture still points
        // at the game being destroyed.
        setMatchLink(nullptr);
        setWildCardLink(nullptr);
        resetEffectHooks();
        particleList.clear();
        emitterList.clear();
        captionList.clear();
        CardTest::TearDown();
    }

    TProfile& player() { return matchProfile(); }

    // A face-up layout card with its layout record.
    TCardPtr layoutCard(int number, float x, float y) {
        auto card = tableCard(number, x, y);
        card->level = level.get();
        card->numer = static_cast<int>(level->allCards.size());
        TDim record = createPoint(x, y);
        record.w = 0;
        record.h = static_cast<float>(card->numer);
        level->allCards.push_back(record);
        level->cards.push_back(card);
        return card;
    }

    // Replaces the whole deck; the last number given is drawn first, so setDeck({3, 17, 30}) hands
    // out 30 on the first draw.
    void setDeck(std::initializer_list<int> numbers) {
        level->deck.clear();
        for (int number : numbers) level->deck.push_back(findCardData(number));
    }

    // One frame of what the screen moves: its table, the shuffle, the cards
    // in flight, the wild cards, the effects; then the clock moves on.
    void frame() {
        level->updateCards_off();
        game._updateCardsShuffle();
        for (TCardList* list : {&game.erasedCards, &game.backCards, &game.additionalCards})
            forEachCard(*list, [](const TCardPtr& card) { card->update_off(); });
        game._updateSpecCards();
        updateEmitters();
        updateParticles();
        updateCaptions();
        svc::clockFramePresented();
    }
    // Frames until done() holds; the number it took, or -1 at the limit.
    int runUntil(const std::function<bool()>& done) {
        for (int i = 0; i < FRAME_LIMIT; ++i) {
            if (done()) return i;
            frame();
        }
        return done() ? FRAME_LIMIT : -1;
    }
    // Also true when no drawn card is on the table at all, so waits on it end at once after an
    // undo or restore.
    bool drawnCardsResting() {
        return std::none_of(level->cards.begin(), level->cards.end(),
                            [](const TCardPtr& c) { return c->helpDeck && c->state != "NORMAL"; });
    }
    // Takes the table's last card right after the draw as the drawn one, which holds only while a
    // draw appends to level->cards; with an empty table it returns null, and a draw that never
    // settles fails the expectation.
    TCardPtr drawAndWait() {
        game.giveDeckCard();
        TCardPtr drawn = level->cards.empty() ? nullptr : level->cards.back();
        EXPECT_GE(runUntil([&] { return drawnCardsResting(); }), 0);
        return drawn;
    }
    // Counts table cards flagged as drawn from the deck; cards moved to a reserve slot drop that
    // flag and stop counting.
    int drawnOnTable() const {
        return static_cast<int>(std::count_if(level->cards.begin(), level->cards.end(),
                                              [](const TCardPtr& c) { return c->helpDeck; }));
    }
};

// Each case undoes at a different stage: 0 frames catches cards and points in flight, 120 frames
// lets everything arrive first.
TEST_F(MainGameHelpsTest, UndoAfterAPairTakesItBackWholeWhenever) {
    // Frames between the pair and the undo: cards and points in flight, the
    // cards landed with their points still flying, everything arrived.
    for (int framesBefore : {0, 10, 30, 45, 120}) {
        // A fresh table and match for each case.
        level = std::make_shared<TLevel>();
        mecz = std::make_shared<TMecz>();
        // game outlives each case, so its lists and records are emptied by hand before SetUp wires
        // in the fresh level and match.
        game.erasedCards.clear();
        game.backCards.clear();
        game.rules.zapis.clear();
        SetUp();
        // Numbers 1 and 14 share a name, asserted next, so the two form a pair; the tilts set
        // below let the test check that undo keeps each card's rotation.
        auto a = layoutCard(1, 200, 200), b = layoutCard(14, 700, 200);
        layoutCard(5, 450, 400);
        a->rot = 12;
        b->rot = -7;
        ASSERT_EQ(a->cd->nazwa, b->cd->nazwa);
        game.rules.show = &bowShow;
        // lastSeqN one above a's rank with seqCombo 3 makes the pair extend the sequence, which
        // the assertion of seqCombo 4 confirms; the undo must put both back to 3 and a's rank plus
        // one.
        game.rules.lastSeqN = a->cd->seqN + 1;
        game.rules.seqCombo = 3;
        game.rules.pass = game.rules.dPass = 0.4f;
        // Score set to 100 in the match, its total and the level, so any points that slip through
        // after the undo show in each.
        mecz->punkty = mecz->allScore = level->score = 100;
        int points = 0;
        // Every arriving point goes through this hook, so points counts only what lands and still
        // reaches rules.addScore.
        effectHooks().addScore = [&](int value) {
            points += value;
            game.rules.addScore(value);
        };
        player().CUndo = 1;

        // The pair as the screen plays it: recorded first, then off to the erase spots, then scored.
        ASSERT_TRUE(game.zdarzenie(newMatchRecord(a, b, getEraseDim(0), getEraseDim(1))));
        a->erase(getEraseDim(0), 0);
        b->erase(getEraseDim(1), 0);
        ASSERT_EQ(game.rules.matchCards(*a, *b), 1);
        int scored = game.rules.scorePair(*a, *b);
        ASSERT_GT(scored, 0);
        ASSERT_EQ(game.rules.seqCombo, 4);
        ASSERT_FALSE(containsCard(level->cards, a.get()));
        for (int i = 0; i < framesBefore; ++i) frame();

        // Expected at once: the undo is used, the record is gone, sequence, pass and score are
        // back to their values before the pair, and no card stays in the erased list.
        game.cofnij();
        const std::string when = "undo " + std::to_string(framesBefore) + " frames after the pair";
        EXPECT_EQ(player().CUndo, 0) << when;
        EXPECT_TRUE(game.rules.zapis.empty()) << when;
        EXPECT_EQ(game.rules.seqCombo, 3) << when;
        EXPECT_EQ(game.rules.lastSeqN, a->cd->seqN + 1) << when;
        EXPECT_FLOAT_EQ(game.rules.dPass, 0.4f) << when;
        EXPECT_EQ(level->score, 100) << when;
        EXPECT_TRUE(game.erasedCards.empty()) << when;

        // Waits for both cards to finish returning and every emitter to die; a score still at 100
        // afterwards shows the pair's flying points were dropped, not merely late.
        ASSERT_GE(runUntil([&] { return game.backCards.empty() && emitterList.empty(); }), 0) << when;
        EXPECT_EQ(level->score, 100) << when << ": the pair's points never arrive";
        EXPECT_EQ(mecz->punkty, 100) << when;
        // One tuple per card with the x and tilt it had before the pair, so a and b are checked by
        // the same lines.
        for (const auto& [card, x, tilt] : {std::tuple{a, 200.0f, 12.0f}, std::tuple{b, 700.0f, -7.0f}}) {
            EXPECT_TRUE(containsCard(level->cards, card.get())) << when;
            EXPECT_EQ(card->state, "NORMAL") << when;
            EXPECT_FLOAT_EQ(card->dim.x, x) << when;
            EXPECT_FLOAT_EQ(card->rot, tilt) << when << ": the card keeps its tilt";
            EXPECT_FLOAT_EQ(card->sx, 1) << when << ": the card comes back whole";
            EXPECT_FLOAT_EQ(card->sy, 1) << when;
            EXPECT_EQ(card->side, 1) << when;
        }

        // Played again, the pair scores once.
        player().CUndo = 0;
        points = 0;
        ASSERT_TRUE(game.zdarzenie(newMatchRecord(a, b, getEraseDim(0), getEraseDim(1))));
        a->erase(getEraseDim(0), 0);
        b->erase(getEraseDim(1), 0);
        int again = game.rules.scorePair(*a, *b);
        ASSERT_GE(runUntil([&] { return emitterList.empty(); }), 0) << when;
        // Score rises by exactly the second scorePair result and the hook saw the same amount: the
        // pair is counted once, with nothing left over from the undone play.
        EXPECT_EQ(level->score, 100 + again) << when;
        EXPECT_EQ(points, again) << when;

        // With CUndo at 0 the undo must change nothing.
        game.cofnij();  // no undo left
        EXPECT_EQ(level->score, 100 + again) << when;
        TearDown();
    }
}

TEST_F(MainGameHelpsTest, AfterUndoTheCardsThePairHadUncoveredAreCoveredAgain) {
    // c lies under a; pairing a and b uncovers c, which turns face up.
    auto c = layoutCard(6, 450, 300);
    auto a = layoutCard(1, 470, 320), b = layoutCard(14, 800, 200);
    a->rot = 15;
    level->checkCards(1);
    ASSERT_EQ(c->side, 0);
    player().CUndo = 1;
    // a is the second card of the pair: it lands last on the way back.
    ASSERT_TRUE(game.zdarzenie(newMatchRecord(b, a, getEraseDim(0), getEraseDim(1))));
    b->erase(getEraseDim(0), 0);
    a->erase(getEraseDim(1), 0);
    game.erasedCards = {b, a};
    // Rechecking the covering with a gone uncovers c; the test waits for c face up and at rest,
    // then for a to lie in its erase spot, before undoing.
    level->checkCards(0);
    ASSERT_GE(runUntil([&] { return c->side == 1 && c->state == "NORMAL"; }), 0);
    ASSERT_GE(runUntil([&] { return a->state == "LIE"; }), 0);

    game.cofnij();
    ASSERT_GE(runUntil([&] { return game.backCards.empty(); }), 0);

    // Undo brings a back over c, so c must turn face down and drop out of the playable cards.
    EXPECT_EQ(c->side, 0) << "covered again, it lies face down";
    EXPECT_FALSE(containsCard(getOnlyGameCards(level->cards), c.get())) << "and cannot be played";
    EXPECT_EQ(a->side, 1);
    EXPECT_FLOAT_EQ(a->rot, 15);
}

TEST_F(MainGameHelpsTest, UndoAfterADrawPutsTheCardBackSoItIsDrawnAgain) {
    setDeck({3, 17, 30});
    // Two undos so the assertion that one is used leaves 1, distinct from an untouched count.
    player().CUndo = 2;
    TCardPtr first = drawAndWait();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->cd->id, 30);
    ASSERT_EQ(game.rules.zapis.size(), 1u);
    // A draw is recorded as an ADD-DECK entry, which the undo reverses.
    EXPECT_EQ(game.rules.zapis.back().typ, "ADD-DECK");

    game.cofnij();
    EXPECT_EQ(player().CUndo, 1);
    // Waits until all three cards are back in the deck and no drawn card remains on the table.
    ASSERT_GE(runUntil([&] { return level->deck.size() == 3 && drawnOnTable() == 0; }), 0);
    // 30 returns to the back, the end draws come from, so the next draw gives it again.
    EXPECT_EQ(level->deck.back()->id, 30);

    TCardPtr again = drawAndWait();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->cd->id, 30);
}

TEST_F(MainGameHelpsTest, EventCardDrawsAreNotUndoableAndActWhenTheyLand) {
    struct Case {
        int number;
        std::string stateAfter;
        bool inEvents;
        bool flewOff;
    };
    for (const Case& c :
         {Case{CARD_WILD_SHOT, "EVENT", true, false}, Case{CARD_ENEMY_GOAL, "GAME", false, true}}) {
        // Screen state, event list and captions are reset per case, and the table cleared at the
        // end, so the second case starts like the first.
        game.state = "GAME";
        game.eventsCards.clear();
        captionList.clear();
        setDeck({c.number});
        game.giveDeckCard();
        ASSERT_FALSE(level->cards.empty()) << c.number;
        TCardPtr drawn = level->cards.back();
        // Event draws are never recorded, so no undo can take them back.
        EXPECT_TRUE(game.rules.zapis.empty()) << c.number;
        // The effects are checked only once the card has stopped moving, when it has landed.
        ASSERT_GE(runUntil([&] { return drawn->state != "MOVE"; }), 0) << c.number;
        EXPECT_EQ(game.state, c.stateAfter) << c.number;
        EXPECT_EQ(containsCard(game.eventsCards, drawn.get()), c.inEvents) << c.number;
        EXPECT_EQ(drawn->state == "ERASE-4", c.flewOff) << c.number;
        // The saved goal attempt shows its picture and the match stays as it was.
        EXPECT_EQ(!captionList.empty(), c.flewOff) << c.number;
        EXPECT_EQ(mecz->wynik1 + mecz->wynik2, 0) << c.number;
        level->cards.clear();
    }
}

TEST_F(MainGameHelpsTest, EmptyDeckRestoresTheDrawnCardsThenEndsTheLevel) {
    setDeck({4, 9});
    // One restore; the two draws below empty the deck and leave both cards on the table.
    player().CRestore = 1;
    drawAndWait();
    drawAndWait();
    ASSERT_TRUE(level->deck.empty());
    ASSERT_EQ(drawnOnTable(), 2);

    ASSERT_EQ(game.rules.zapis.size(), 2u);
    player().CUndo = 1;
    EXPECT_EQ(game.allreadyWin, 0);

    // Drawing from an empty deck with a restore left spends it: both drawn cards go back into the
    // deck and their records are cleared.
    game.giveDeckCard();  // the restore
    EXPECT_EQ(player().CRestore, 0);
    EXPECT_EQ(drawnOnTable(), 0);
    ASSERT_EQ(level->deck.size(), 2u);
    // The draws are back in the deck and no longer undoable: an undo must not add them twice.
    EXPECT_TRUE(game.rules.zapis.empty());
    game.cofnij();
    // 200 frames give any late effect of the undo a chance to show; the undo must stay unspent and
    // the deck stay at two.
    for (int i = 0; i < 200; ++i) frame();
    EXPECT_EQ(player().CUndo, 1);
    ASSERT_EQ(level->deck.size(), 2u);

    drawAndWait();
    drawAndWait();
    // Empty deck and no restore: the draw ends the level, allreadyWin goes to 1 and the screen to
    // WIN, with the two drawn cards still on the table.
    game.giveDeckCard();  // no restore left: the level ends, nothing is drawn or restored
    EXPECT_EQ(player().CRestore, 0);
    EXPECT_TRUE(level->deck.empty());
    EXPECT_EQ(drawnOnTable(), 2);
    EXPECT_EQ(game.allreadyWin, 1);
    EXPECT_EQ(game.state, "WIN");
}

TEST_F(MainGameHelpsTest, NoDrawWhileADrawnCardIsStillMoving) {
    setDeck({4, 9});
    // No frame runs between the draws, so the first card is still moving and the second draw is
    // refused: one card out, one left in the deck.
    game.giveDeckCard();
    game.giveDeckCard();
    EXPECT_EQ(drawnOnTable(), 1);
    EXPECT_EQ(level->deck.size(), 1u);
}

TEST_F(MainGameHelpsTest, TheFifthDrawWithoutAPairStartsTheCountAgain) {
    setDeck({2, 3, 4, 5, 6, 7, 8});
    // No pair is made between draws, so deckCount climbs 1 to 4, falls to 0 on the fifth draw and
    // starts again at 1 on the sixth.
    for (int expected : {1, 2, 3, 4, 0, 1}) {
        drawAndWait();
        EXPECT_EQ(game.rules.deckCount, expected);
    }
}

TEST_F(MainGameHelpsTest, BonusesOfAPairArriveWithTheEndOfTheirTrails) {
    auto a = layoutCard(2, 300, 300), b = layoutCard(15, 700, 300);
    a->bonusC = 1;
    b->bonusC = 3;
    // All four counters start at 0, so each rise comes from these bonuses alone.
    player().CReshuffle = player().CUndo = player().CRetry = player().CRestore = 0;
    game.checkIfBonus(*a);
    game.checkIfBonus(*b);
    // The bonus is taken off the card at once, though the counters only rise when the trails end.
    EXPECT_EQ(a->bonusC, 0);
    EXPECT_EQ(b->bonusC, 0);

    // Waits for both bonuses to land, one as a reshuffle and one as an undo.
    int frames = runUntil([&] { return player().CReshuffle == 1 && player().CUndo == 1; });
    // The last puff leaves about half a second after the pair and lives 200 ms.
    EXPECT_GE(frames, 36);
    EXPECT_LE(frames, 50);
    // Thirty more frames must not add anything: each bonus is counted once and retry and restore
    // stay at 0.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(player().CReshuffle, 1);
    EXPECT_EQ(player().CUndo, 1);
    EXPECT_EQ(player().CRetry, 0);
    EXPECT_EQ(player().CRestore, 0);
    // a has no bonus left, so a second check must start no particles.
    game.checkIfBonus(*a);  // collected once
    EXPECT_TRUE(particleList.empty());
}

TEST_F(MainGameHelpsTest, ShuffleSendsDrawnCardsToTheDeckAndLaysTheTableAnew) {
    // Two piles of overlapping cards, a free card, and a pair already played.
    for (int number : {1, 2, 3}) layoutCard(number, 300, 250 + 20 * number);
    for (int number : {20, 21}) layoutCard(number, 700, 250 + 20 * number);
    layoutCard(40, 512, 500);
    // gone is erased before the shuffle, so it is off the table but its layout record stays in
    // allCards.
    auto gone = layoutCard(6, 150, 600);
    gone->erase(getEraseDim(0), 0);
    level->checkCards(1);
    setDeck({7, 8, 9, 10});
    drawAndWait();
    TCardList tableCards;
    // Layout cards on the table before the shuffle, without the drawn one; the shuffle must lay
    // exactly these again.
    for (const auto& card : level->cards)
        if (!card->helpDeck) tableCards.push_back(card);
    player().CReshuffle = 1;

    ASSERT_EQ(game.rules.zapis.size(), 1u);

    // Spends the shuffle and starts it (_shuffle 1); the drawn card's record is cleared since the
    // card goes back to the deck.
    game.shuffle();
    EXPECT_EQ(player().CReshuffle, 0);
    EXPECT_EQ(game._shuffle, 1);
    EXPECT_TRUE(game.rules.zapis.empty());  // the drawn card goes back into the deck
    // Done when the shuffle flag is down and every table card has an empty state, that is, no
    // flight or turn still running.
    ASSERT_GE(runUntil([&] {
                  return game._shuffle == 0 &&
                         std::all_of(level->cards.begin(), level->cards.end(),
                                     [](const TCardPtr& c) { return c->state.empty(); });
              }),
              0);

    EXPECT_EQ(level->deck.size(), 4u);
    EXPECT_EQ(drawnOnTable(), 0);
    ASSERT_EQ(level->cards.size(), tableCards.size());
    std::vector<int> usedRecords;
    // Each card must sit exactly at some record's position, carry that record's number in numer,
    // and face up only if nothing covers it.
    for (const auto& card : level->cards) {
        EXPECT_TRUE(containsCard(tableCards, card.get()));
        auto record = std::find_if(level->allCards.begin(), level->allCards.end(),
                                   [&](const TDim& r) { return r.x == card->dim.x && r.y == card->dim.y; });
        ASSERT_NE(record, level->allCards.end()) << card->cd->id;
        usedRecords.push_back(static_cast<int>(record->h));
        EXPECT_EQ(card->numer, static_cast<int>(record->h));
        EXPECT_EQ(card->side, card->Obstructed() ? 0 : 1) << card->cd->id;
    }
    std::sort(usedRecords.begin(), usedRecords.end());
    // On the sorted list, unique returns end only when no two cards share a record.
    EXPECT_EQ(std::unique(usedRecords.begin(), usedRecords.end()), usedRecords.end());
    // The table is left ordered by numer.
    EXPECT_TRUE(std::is_sorted(level->cards.begin(), level->cards.end(),
                               [](const TCardPtr& x, const TCardPtr& y) { return x->numer < y->numer; }));

    // Without a shuffle left nothing moves.
    game.shuffle();
    EXPECT_EQ(game._shuffle, 0);
    for (const auto& card : level->cards) EXPECT_TRUE(card->state.empty());
}

// After a shuffle every free card is face up and can be clicked at once,
// every covered card is face down, and a padlock waits locked for the next
// covering check, whatever the length of the frames during the flights (a
// long frame used to end the turning one half-turn off).
TEST_F(MainGameHelpsTest, AfterAShuffleWhatShowsIsWhatCanBePlayed) {
    struct Case {
        const char* name;
        // Global delta for each frame, cycling through the list; for example {0.9, 1.2, 1.05, 0.8,
        // 1.4} repeats every five frames.
        std::vector<float> frameLengths;  // delta of successive frames, repeated
    };
    const Case cases[] = {{"even frames", {1.0f}},
                          {"short frames", {0.75f}},
                          {"long frames", {1.3f}},
                          {"uneven frames", {0.9f, 1.2f, 1.05f, 0.8f, 1.4f}},
                          {"a hitch now and then", {1, 1, 1, 1, 1, 1, 1, 1, 1, 4}},
                          {"hitches", {1, 1, 1, 3, 1, 1, 0.5f, 2}}};
    for (const Case& c : cases) {
        // Each case starts from an empty table, record list and deck.
        level->cards.clear();
        level->allCards.clear();
        level->deck.clear();
        // Three piles, loose cards and a padlock.
        int number = 1;
        // Three piles of four overlapping cards 25 apart take numbers 1 to 12; the four loose
        // cards take 13 to 16.
        for (float x : {250.0f, 500.0f, 750.0f})
            for (int k = 0; k < 4; ++k) layoutCard(number++, x, 200 + 25 * float(k));
        for (float x : {200.0f, 400.0f, 600.0f, 800.0f}) layoutCard(number++, x, 500);
        TCardPtr padlock = layoutCard(CARD_PADLOCK, 512, 650);
        level->checkCards(1);
        player().CReshuffle = 1;

        std::size_t frameNo = 0;
        game.shuffle();
        // Stops when the shuffle ends or at FRAME_LIMIT frames; frameNo walks the lengths in
        // order.
        for (int i = 0; i < FRAME_LIMIT && game._shuffle != 0; ++i) {
            delta = c.frameLengths[frameNo++ % c.frameLengths.size()];
            frame();
        }
        // Delta goes back to 1 before the assertion, so a failed case does not leave later cases
        // or tests on odd frame lengths.
        delta = 1.0f;
        ASSERT_EQ(game._shuffle, 0) << c.name;

        int free = 0, covered = 0;
        for (const TCardPtr& card : level->cards) {
            const std::string what = std::string(c.name) + ", card " + std::to_string(card->cd->id);
            EXPECT_EQ(card->state, "") << what;
            // The padlock is checked apart after the loop.
            if (card == padlock) continue;
            bool isCovered = card->Obstructed() != 0;
            (isCovered ? covered : free)++;
            EXPECT_EQ(card->side, isCovered ? 0 : 1) << what;
            // A free card takes the pointer: it can be clicked now.
            mouse().x = int(card->dim.x);
            mouse().y = int(card->dim.y);
            if (!isCovered) {
                EXPECT_EQ(card->updateOVER(1), 1) << what;
            }
        }
        // Both counts above zero prove the layout tested both face-up and face-down cards.
        EXPECT_GT(free, 0) << c.name;
        EXPECT_GT(covered, 0) << c.name;
        EXPECT_EQ(padlock->side, 0) << c.name << ": the padlock is locked after a shuffle";
        // After a fresh covering check the padlock follows whether it is covered, like any card.
        level->checkCards(1);
        EXPECT_EQ(padlock->side, padlock->Obstructed() ? 0 : 1) << c.name << ": then the covering decides";
    }
}

TEST_F(MainGameHelpsTest, UndoWaitsUntilTheShuffleHasEnded) {
    auto a = layoutCard(1, 200, 200), b = layoutCard(14, 700, 200);
    layoutCard(5, 450, 400);
    ASSERT_TRUE(game.zdarzenie(newMatchRecord(a, b, getEraseDim(0), getEraseDim(1))));
    a->erase(getEraseDim(0), 0);
    b->erase(getEraseDim(1), 0);
    player().CReshuffle = player().CUndo = 1;
    // Undo during the shuffle must be refused: the undo stays unspent and the pair's record stays.
    game.shuffle();
    game.cofnij();
    EXPECT_EQ(player().CUndo, 1);
    EXPECT_EQ(game.rules.zapis.size(), 1u);
    ASSERT_GE(runUntil([&] { return game._shuffle == 0; }), 0);

    // Once the shuffle has ended the same undo goes through and, after the cards return, all three
    // are on the table.
    game.cofnij();
    EXPECT_EQ(player().CUndo, 0);
    ASSERT_GE(runUntil([&] { return game.backCards.empty(); }), 0);
    EXPECT_EQ(level->cards.size(), 3u);
}

TEST_F(MainGameHelpsTest, AShownWildCardIsPickedUpUnlessItsRankIsHeld) {
    auto make = [&](int number) {
        // Spread along x by number, so card 5 lands at 800 and card 18 at 2100.
        auto card = layoutCard(number, 300 + 100 * number, 300);
        card->spec = 1;
        return card;
    };
    auto first = make(5), second = make(18);  // one rank
    ASSERT_EQ(first->cd->seqN, second->cd->seqN);
    struct Case {
        TCardPtr card;
        bool kept;
    };
    // first is picked up and flies off to the held wild cards; second has a rank already held, so
    // it is erased instead.
    for (const Case& c : {Case{first, true}, Case{second, false}}) {
        game.clickSpecCard(*c.card);
        EXPECT_EQ(containsCard(player().specCards, c.card.get()), c.kept);
        EXPECT_EQ(c.card->state, c.kept ? "FLY-OFF" : "ERASE-SPEC");
    }
    EXPECT_FALSE(containsCard(level->cards, first.get()));
    // Waits for the erased card to be gone and the kept one to settle; both have left the table
    // and only first is held.
    ASSERT_GE(runUntil([&] { return game.erasedCards.empty() && first->state.empty(); }), 0);
    EXPECT_TRUE(level->cards.empty());
    EXPECT_EQ(player().specCards, TCardList{first});
}

TEST_F(MainGameHelpsTest, TheWildCardUnderThePointerLiftsAndAPressChoosesIt) {
    auto wild = layoutCard(7, 400, 300);
    wild->spec = 1;
    game.clickSpecCard(*wild);
    // The card must end its flight into the fan before the pointer can reach it.
    ASSERT_GE(runUntil([&] { return wild->state.empty(); }), 0);

    mouse().x = static_cast<int>(wild->dim.x);
    mouse().y = 740;  // the fan lies low: the card's top shows above the bottom edge
    // One frame under the pointer lifts the card (PULL-UP) and makes it specOver, but chooses
    // nothing yet.
    frame();
    EXPECT_EQ(game.specOver(), wild.get());
    EXPECT_EQ(wild->state, "PULL-UP");
    EXPECT_EQ(game.rules.specClicked, nullptr);

    // The press is read by _updateSpecCards alone, then released so it does not carry into the
    // next frame.
    mouse().leftPressed = 1;
    game._updateSpecCards();
    mouse().leftPressed = 0;
    EXPECT_EQ(game.rules.specClicked, wild);

    // With the pointer away a frame must drop specOver.
    mouse().x = mouse().y = 0;
    frame();
    EXPECT_EQ(game.specOver(), nullptr);
}

// The fan lies over the table's corner and the deck: a press on one of its
// cards chooses that card only, whatever lies under it (a table card, or
// the deck with cards in it).
class FanPressTest : public MainGameHelpsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FanPressTest, APressOnTheFanIsTheFansAlone) {
    const bool deckUnder = GetParam();
    auto wild = layoutCard(7, 400, 300);
    wild->spec = 1;
    game.clickSpecCard(*wild);
    ASSERT_GE(runUntil([&] { return wild->state.empty(); }), 0);
    // Press point on the wild card's x at y 740; the card or deck placed below it sits 30 higher,
    // within the press.
    const int x = static_cast<int>(wild->dim.x), y = 740;
    TCardPtr under;
    if (deckUnder) {
        level->deckX = x;
        level->deckY = y - 30;
        setDeck({3, 4});
    } else {
        under = layoutCard(12, float(x), float(y - 30));
    }
    mouse().x = x;
    mouse().y = y;
    mouse().leftPressed = 1;
    // Table hover runs before the wild-card update, as in a frame, so the test sees which of the
    // two takes the press.
    game._GAME_update_over();
    game._updateSpecCards();
    mouse().leftPressed = 0;

    EXPECT_EQ(game.rules.specClicked, wild);
    EXPECT_EQ(game.rules.picked, nullptr);
    // Without a deck under the fan none was set, so 0; with it the two cards stay.
    EXPECT_EQ(level->deck.size(), deckUnder ? 2u : 0u) << "the deck gave no card";
    EXPECT_EQ(game.over, nullptr) << "the card under the fan is not the one pointed at";
}

INSTANTIATE_TEST_SUITE_P(UnderTheFan, FanPressTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TheDeck" : "ATableCard"; });

TEST_F(MainGameHelpsTest, GiftedWildCardsAreOfMissingRanksUpToThirteen) {
    // Fourteen gifts but only 13 are held, each of a different rank, so the last gift gives
    // nothing.
    for (int gift = 1; gift <= 14; ++gift) game.giveNewRandomSpecCard();
    ASSERT_EQ(player().specCards.size(), 13u);
    std::vector<int> ranks;
    for (const auto& card : player().specCards) {
        EXPECT_EQ(card->spec, 1);
        EXPECT_FALSE(containsCard(level->cards, card.get()));
        ranks.push_back(card->cd->seqN);
    }
    std::sort(ranks.begin(), ranks.end());
    EXPECT_EQ(std::unique(ranks.begin(), ranks.end()), ranks.end());
    EXPECT_TRUE(level->cards.empty());
}

TEST_F(MainGameHelpsTest, AReserveSlotTakesAnOrdinaryCardAndKeepsItThere) {
    struct Case {
        const char* name;
        bool slotFirst;
        bool drawn;  // a card drawn from the deck rather than a layout card
    };
    // Each combination of pick order and card origin, a drawn card or a layout card.
    const Case cases[] = {{"card then slot", false, false},
                          {"slot then card", true, false},
                          {"drawn card then slot", false, true},
                          {"slot then drawn card", true, true}};
    for (const Case& c : cases) {
        // Table, reserve list, records and undo records are emptied per case; the deck gets 3 and
        // 8, so a drawn card is 8.
        level->cards.clear();
        level->listaRezerwowych.clear();
        level->allCards.clear();
        game.rules.zapis.clear();
        setDeck({3, 8});
        auto slot = layoutCard(8, 700, 500);
        // A layout card turned into a reserve slot by swapping its card data.
        slot->cd = findCardData(CARD_RESERVE_SLOT);
        TCardPtr card = c.drawn ? drawAndWait() : layoutCard(8, 300, 300);
        ASSERT_TRUE(card) << c.name;
        const std::size_t deckBefore = level->deck.size();
        // Whichever is picked first, clicking the other must return 1 and move the card into the
        // reserve list.
        game.rules.picked = c.slotFirst ? slot : card;
        EXPECT_EQ(game.clickRealySpecialCard(c.slotFirst ? *card : *slot), 1) << c.name;
        EXPECT_FALSE(containsCard(level->cards, card.get())) << c.name;
        EXPECT_TRUE(containsCard(level->listaRezerwowych, card.get())) << c.name;
        EXPECT_EQ(slot->state, "ERASE-4") << c.name;
        // Waits until the card has settled and the slot, erased as ERASE-4, has left the table;
        // the card then lies where the slot was, at 700,500.
        ASSERT_GE(runUntil([&] { return card->state.empty() && !containsCard(level->cards, slot.get()); }), 0)
            << c.name;
        EXPECT_FLOAT_EQ(card->dim.x, 700) << c.name;
        EXPECT_FLOAT_EQ(card->dim.y, 500) << c.name;

        // The card is in the slot and nowhere else: not on the table, not back in the deck.
        EXPECT_EQ(std::count(level->listaRezerwowych.begin(), level->listaRezerwowych.end(), card), 1)
            << c.name;
        EXPECT_FALSE(containsCard(level->cards, card.get())) << c.name;
        EXPECT_EQ(level->deck.size(), deckBefore) << c.name;
        EXPECT_EQ(card->helpDeck, 0) << c.name << ": it counts as a table card now";
        // The reserved card counts as the one playable card left.
        EXPECT_EQ(level->countPlayableCardsWin(), 1) << c.name;
        // Its draw can no longer be undone: that would put it into the deck as well.
        player().CUndo = 1;
        game.cofnij();
        // Waits until no added card is in flight and any drawn card has settled, before checking
        // that the undo changed nothing.
        ASSERT_GE(runUntil([&] { return game.additionalCards.empty() && drawnCardsResting(); }), 0) << c.name;
        EXPECT_TRUE(containsCard(level->listaRezerwowych, card.get())) << c.name;
        EXPECT_EQ(level->deck.size(), deckBefore) << c.name;
        EXPECT_EQ(player().CUndo, 1) << c.name << ": nothing to undo";
    }
    // A slot on a slot is swallowed; a slot alone is left to the ordinary click.
    auto slot = layoutCard(9, 300, 300), other = layoutCard(9, 600, 300);
    slot->cd = other->cd = findCardData(CARD_RESERVE_SLOT);
    game.rules.picked = other;
    EXPECT_EQ(game.clickRealySpecialCard(*slot), 1);
    EXPECT_TRUE(slot->state.empty());
    game.rules.picked = nullptr;
    // Nothing picked: returns 0, so the click falls through to ordinary handling.
    EXPECT_EQ(game.clickRealySpecialCard(*slot), 0);
}

TEST_F(MainGameHelpsTest, EraseCardsTakesOnlyOrdinaryTableCardsAndStopsWhenNoneIsLeft) {
    auto plain1 = layoutCard(2, 200, 200), plain2 = layoutCard(3, 400, 200);
    auto bonus = layoutCard(4, 600, 200);
    bonus->bonusC = 2;
    auto wild = layoutCard(5, 800, 200);
    wild->spec = 1;
    setDeck({6});
    TCardPtr drawn = drawAndWait();

    // Asks for four cards, but only the two plain layout cards qualify: the bonus card, the wild
    // card and the drawn card must keep their state.
    game.eraseCards(4);
    EXPECT_EQ(plain1->state, "ERASE-4");
    EXPECT_EQ(plain2->state, "ERASE-4");
    for (const auto& card : {bonus, wild, drawn}) EXPECT_NE(card->state, "ERASE-4") << card->cd->id;
    ASSERT_GE(runUntil([&] {
                  return !containsCard(level->cards, plain1.get()) &&
                         !containsCard(level->cards, plain2.get());
              }),
              0);
    // Bonus, wild and drawn cards remain.
    EXPECT_EQ(level->cards.size(), 3u);
}

TEST_F(MainGameHelpsTest, EventsAddAndThrowOffDeckCards) {
    setDeck({2, 3, 4});
    game.eraseDeckCards(5);  // more than the deck holds: all of it
    EXPECT_TRUE(level->deck.empty());
    EXPECT_EQ(drawnOnTable(), 3);
    ASSERT_GE(runUntil([&] { return level->cards.empty(); }), 0);

    // Two cards come as added cards in flight and join the deck when they land.
    game.addDeckCards(2);
    EXPECT_EQ(game.additionalCards.size(), 2u);
    ASSERT_GE(runUntil([&] { return game.additionalCards.empty(); }), 0);
    EXPECT_EQ(level->deck.size(), 2u);
}

TEST_F(MainGameHelpsTest, TheSequenceAndPassAreKeptWithTheProfile) {
    EXPECT_EQ(&matchStateLink(), &game) << "the screen installs itself";
    game.rules.seqCombo = 4;
    game.rules.dPass = 1.5f;
    game.rules.sequenceCard = findCardData(7);
    TMatchState state;
    game.storeMatchState(state);
    // The stored state holds seqCombo, dPass and the sequence card's id, so 4, 1.5 and 7 here.
    EXPECT_EQ(state, (TMatchState{4, 1.5f, 7}));

    struct Case {
        TMatchState loaded;
        int sequenceCard;  // 0: none
    };
    // An id of 0 loads no sequence card; any other id loads that card's data.
    for (Case c : {Case{{3, 0.5f, 9}, 9}, Case{{1, 0.0f, 0}, 0}}) {
        game.restoreMatchState(c.loaded);
        EXPECT_EQ(game.rules.seqCombo, c.loaded.seqCombo);
        EXPECT_EQ(game.rules.dPass, c.loaded.dPass);
        EXPECT_EQ(game.rules.pass, c.loaded.dPass) << "the shown pass starts at its target";
        EXPECT_EQ(game.rules.sequenceCard ? game.rules.sequenceCard->id : 0, c.sequenceCard);
    }
}

}  // namespace
