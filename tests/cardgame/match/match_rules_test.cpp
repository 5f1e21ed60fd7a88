/*
 * Tests TMatchRules, which pairs cards by rank, scores pairs and keeps match points and goals.
 * Recording screens log each hook it calls. scorePair splits a pair's points into two halves sent
 * through the screen, adds colour, perfect and sequence captions, and uses a pass multiplier that
 * broken sequences raise; addScore turns match points into goals at the opponent's goalScore. The
 * click tests drive clickCard, clickSpecCardUse and updateHint, and read the order of the screen
 * hooks. The rules hold pointers to level, mecz and show, so every fixture wires these and calls
 * matchSequenceReset before playing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cardgame/match/MatchRules.h"
#include "levels/Level.h"
#include "services/DeltaTime.h"
#include "tournament/CupProgress.h"
#include "tournament/Mecz.h"

namespace {

// Card with rank text nazwa, suit kolor and seqN from rankValue. Its (x, y) is where the score
// captions of a pair are placed.
TCardPtr makeCard(const std::string& rank, int suit, float x = 300, float y = 200) {
    auto cd = std::make_shared<TCardData>();
    cd->nazwa = rank;
    cd->kolor = suit;
    cd->seqN = rankValue(rank);
    auto card = std::make_shared<TCard>();
    card->cd = cd;
    card->dim.x = x;
    card->dim.y = y;
    return card;
}

// One scoreCaption call. The defaulted == lets whole caption lists be compared at once.
struct Caption {
    int value;
    std::string kind;
    int x, y;
    bool operator==(const Caption&) const = default;
};

// Records what the rules ask to be shown.
class TRecordingShow : public TMatchShow {
public:
    std::vector<Caption> captions;
    std::vector<int> sent;
    std::vector<std::string> sounds;
    int longPasses = 0, passes = 0, goals = 0, opponentGoals = 0;

    // Sounds are kept in call order, because tests read them by position.
    void playSound(std::string_view id) override { sounds.emplace_back(id); }
    void scoreCaption(int value, std::string_view kind, int x, int y) override {
        captions.push_back({value, std::string(kind), x, y});
    }
    void longPassStarted() override { longPasses++; }
    void passGiven() override { passes++; }
    // Only the value is recorded, so the split of a pair into halves can be checked.
    TEffectPtr sendPoints(int value, const TDim&) override {
        sent.push_back(value);
        return nullptr;
    }
    void goalShown() override { goals++; }
    void opponentGoalShown() override { opponentGoals++; }
    void collectBonus(TCard& card) override { bonusCards.push_back(&card); }
    void playSequence(int n) override { sequences.push_back(n); }
    std::vector<const TCard*> bonusCards;
    std::vector<int> sequences;
};

// A match of the player's team (side A unless swapped) against an opponent
// whose goal threshold is 500.
class MatchRulesTest : public ::testing::Test {
protected:
    TCupProgress profile;
    TTeamPtr player = std::make_shared<TTeam>();
    TTeamPtr opponent = std::make_shared<TTeam>();
    TMecz mecz;
    TLevel level;
    TRecordingShow show;
    TMatchRules rules;

    // The opponent's goal threshold is 500. The profile is registered globally and cleared in
    // TearDown, so no later test sees this fixture's profile.
    void SetUp() override {
        opponent->goalScore = 500;
        profile.team = player;
        setCupProfile(&profile);
        mecz.sideA = player;
        mecz.sideB = opponent;
        rules.level = &level;
        rules.mecz = &mecz;
        rules.show = &show;
        rules.matchSequenceReset(nullptr);
    }
    void TearDown() override { setCupProfile(nullptr); }

    // Plays pairs of the given rank values as the screen does after a match.
    void playRanks(const std::vector<std::string>& ranks) {
        for (const auto& rank : ranks) {
            auto a = makeCard(rank, 1), b = makeCard(rank, 2);
            ASSERT_EQ(rules.matchCards(*a, *b), 1);
            rules.scorePair(*a, *b);
        }
    }
};

// Suits 1 and 4, and 2 and 3, are the same colour in either order. Equal suits, unlike pairs and 0
// are not. 1.25 is shown as 1.2.
TEST(MatchRulesText, SameColourPairsAndOneDecimal) {
    struct Case {
        int a, b, same;
    };
    for (auto [a, b, same] : {Case{1, 4, 1}, Case{4, 1, 1}, Case{2, 3, 1}, Case{3, 2, 1}, Case{1, 1, 0},
                              Case{2, 2, 0}, Case{1, 2, 0}, Case{3, 4, 0}, Case{0, 0, 0}}) {
        TCardData x, y;
        x.kolor = a;
        y.kolor = b;
        EXPECT_EQ(theSameColor(x, y), same) << a << " " << b;
    }
    struct Text {
        float x;
        const char* text;
    };
    for (auto [x, text] : {Text{1.25f, "1.2"}, Text{3, "3.0"}, Text{1, "1.0"}, Text{2.5f, "2.5"}}) {
        EXPECT_EQ(oneDecimalText(x), text) << x;
    }
}

// Ranks one apart in either direction continue a sequence, and so does a repeated rank. 14 and 2
// wrap both ways. 0, meaning no earlier rank, never continues, and a gap of two never does.
TEST(MatchRulesText, SequenceContinuation) {
    struct Case {
        int a, b, continues;
    };
    for (auto [a, b, continues] :
         {Case{6, 5, 1}, Case{5, 6, 1}, Case{7, 7, 1}, Case{14, 2, 1}, Case{2, 14, 1}, Case{14, 12, 0},
          Case{10, 12, 0}, Case{2, 0, 0}, Case{14, 0, 0}, Case{13, 14, 1}}) {
        EXPECT_EQ(continuesSequence(a, b), continues) << a << " after " << b;
    }
}

// A ten and a jack do not pair and leave every counter alone. Two tens of different suits pair:
// matchesCounter rises, deckCount clears, and both cards' bonuses are collected. playSequence is
// called once with the current seqCombo.
TEST_F(MatchRulesTest, PairingIsByRankTextAlone) {
    auto tenClubs = makeCard("10", 1), tenHearts = makeCard("10", 3), jack = makeCard("J", 1);
    EXPECT_EQ(rules.matchCards(*tenClubs, *jack), 0);
    EXPECT_EQ(rules.matchesCounter, 0);
    rules.deckCount = 4;
    EXPECT_EQ(rules.matchCards(*tenClubs, *tenHearts), 1);
    EXPECT_EQ(rules.matchesCounter, 1);
    EXPECT_EQ(rules.deckCount, 0);
    EXPECT_EQ(show.sounds.at(1), "match-cards");
    EXPECT_EQ(show.sounds.back(), "deck");
    EXPECT_EQ(show.bonusCards, (std::vector<const TCard*>{tenClubs.get(), tenHearts.get()}))
        << "a pair collects the bonuses of both cards, a failed pair none";
    EXPECT_EQ(show.sequences, std::vector<int>{rules.seqCombo});
}

// The base is 50 × (1 + dPass). Same colour adds a COLOR caption of half the base, and a same suit
// adds a PERFECT caption equal to it. The total is split into two halves, the smaller sent first.
// For dPass 0.5 with suits 2 and 3: POINTS 75, COLOR 37, total 112, halves 56 and 56.
TEST_F(MatchRulesTest, ScoreOfAPairByColourSuitAndMultiplier) {
    struct Case {
        int suitA, suitB;
        float dPass;
        std::vector<Caption> captions;
        std::vector<int> halves;  // from the clicked card, then from the picked one
    };
    const int x = 300, y = 200;
    std::vector<Case> cases = {
        {1, 2, 0, {{50, "POINTS", x, y - 40}}, {25, 25}},
        {1, 4, 0, {{50, "POINTS", x, y - 40}, {25, "COLOR", x, y}}, {37, 38}},
        {3, 2, 0, {{50, "POINTS", x, y - 40}, {25, "COLOR", x, y}}, {37, 38}},
        {2, 2, 0, {{50, "POINTS", x, y - 40}, {50, "PERFECT", x, y}}, {50, 50}},
        {1, 3, 2, {{150, "POINTS", x, y - 40}}, {75, 75}},
        {4, 4, 2, {{150, "POINTS", x, y - 40}, {150, "PERFECT", x, y}}, {150, 150}},
        {1, 4, 1, {{100, "POINTS", x, y - 40}, {50, "COLOR", x, y}}, {75, 75}},
        {2, 3, 0.5f, {{75, "POINTS", x, y - 40}, {37, "COLOR", x, y}}, {56, 56}},
    };
    for (const auto& c : cases) {
        show.captions.clear();
        show.sent.clear();
        rules.dPass = c.dPass;
        rules.lastSeqN = 0;
        auto picked = makeCard("9", c.suitA, 100, 100), card = makeCard("9", c.suitB, x, y);
        rules.scorePair(*picked, *card);
        EXPECT_EQ(show.captions, c.captions) << c.suitA << c.suitB << " pass " << c.dPass;
        EXPECT_EQ(show.sent, c.halves) << c.suitA << c.suitB;
    }
}

// Every pair kind under every multiplier the gauge can reach, the gauge
// raised in tenths as sequences raise it: the points booked are the pair's
// points times the multiplier, whole, with nothing lost on the way.
TEST_F(MatchRulesTest, PointsBookedForEveryPairKindAtEveryMultiplier) {
    struct Kind {
        const char* name;
        int suitA, suitB;
        int base;  // points at x1.0
    };
    const Kind kinds[] = {{"plain", 1, 2, 50}, {"same colour", 2, 3, 75}, {"same suit", 4, 4, 100}};
    // Without a screen, scorePair books its points straight into level.score.
    rules.show = nullptr;  // the points book at once
    for (int steps = 0; steps <= 20; ++steps) {
        const int tenths = 10 + steps;
        for (const Kind& kind : kinds) {
            rules.dPass = 0;
            // Adding 0.1 twenty times in float must still give a multiplier of exactly 3.0, shown
            // as "3.0". Same suit at that step books 300.
            for (int i = 0; i < steps; ++i) rules.addPass(0.1f);
            rules.lastSeqN = 0;
            rules.seqCombo = 1;
            level.score = 0;
            auto picked = makeCard("5", kind.suitA), card = makeCard("5", kind.suitB);
            int sent = rules.scorePair(*picked, *card);
            const int expected = kind.base * tenths / 10;  // x.5 (75 x 1.5) truncates
            const std::string gauge = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
            const std::string name = std::string(kind.name) + " x" + gauge;
            EXPECT_EQ(sent, expected) << name;
            EXPECT_EQ(level.score, expected) << name;
            // Copies the target into the shown gauge, because getPassTxt reads pass, not dPass.
            rules.pass = rules.dPass;
            EXPECT_EQ(rules.getPassTxt(), gauge) << name;
        }
    }
}

// After a 5 pair, a 6-6 pair of one suit continues the sequence. Its captions are POINTS, PERFECT
// and then SEQ, the last placed 40 below the card at 240.
TEST_F(MatchRulesTest, ContinuedSequenceAddsItsCaptionBelowTheOthers) {
    playRanks({"5"});
    show.captions.clear();
    auto picked = makeCard("6", 2), card = makeCard("6", 2, 300, 200);
    rules.scorePair(*picked, *card);
    ASSERT_EQ(show.captions.size(), 3u);
    EXPECT_EQ(show.captions[2], (Caption{1, "SEQ", 300, 240}));
}

// The Q pair breaks the run of four. The pass it gives is added before the Q pair is scored, so
// the Q pair already counts at 1.3.
TEST_F(MatchRulesTest, PassFromABrokenSequenceCountsForTheBreakingPair) {
    playRanks({"5", "6", "7", "8"});  // a sequence of four: +0.3 when broken
    show.sent.clear();
    auto picked = makeCard("Q", 1), card = makeCard("Q", 2);
    int points = rules.scorePair(*picked, *card);
    EXPECT_NEAR(rules.dPass, 0.3f, 1e-5);
    EXPECT_NEAR(points, 65, 1);  // 50 × 1.3, not 50
    EXPECT_EQ(show.passes, 1);
}

// A broken run of three or more gives 0.1 for each pair after the first: 5 pairs give 0.4. A run
// of two gives nothing. longPassStarted fires once per run of three. After the J breaks the run,
// seqCombo is 1 and lastSeqN holds the J's rank value, 11.
TEST_F(MatchRulesTest, SequencesAndTheirPasses) {
    struct Case {
        std::vector<std::string> ranks;
        int seqCombo;       // before the break
        float passOnBreak;  // dPass after a pair of an unrelated rank
        int longPasses;
    };
    // Q then A is not a run. In 3, 4, J, Q, K the J starts a new run, so seqCombo is 3.
    std::vector<Case> cases = {
        {{"5"}, 1, 0, 0},
        {{"5", "6", "6", "7", "8"}, 5, 0.4f, 1},
        {{"K", "A", "2"}, 3, 0.2f, 1},
        {{"Q", "A"}, 1, 0, 0},
        {{"9", "8", "7"}, 3, 0.2f, 1},
        {{"3", "4"}, 2, 0, 0},
        {{"3", "4", "J", "Q", "K"}, 3, 0.2f, 1},
    };
    for (const auto& c : cases) {
        // The rules are rebuilt for each case, so their pointers and sequence state must be wired
        // again.
        rules = TMatchRules{};
        rules.level = &level;
        rules.mecz = &mecz;
        rules.show = &show;
        show.longPasses = 0;
        rules.matchSequenceReset(nullptr);
        playRanks(c.ranks);
        std::string name = c.ranks.front() + ".." + c.ranks.back();
        EXPECT_EQ(rules.seqCombo, c.seqCombo) << name;
        EXPECT_EQ(show.longPasses, c.longPasses) << name;
        EXPECT_EQ(rules.bestPass, std::max(1, c.seqCombo - 1)) << name;  // read before each pair joins
        playRanks({"J"});
        EXPECT_NEAR(rules.dPass, c.passOnBreak, 1e-5) << name;
        EXPECT_NEAR(rules.bestMultiplier, c.passOnBreak, 1e-5) << name;
        EXPECT_EQ(rules.seqCombo, 1) << name;
        EXPECT_EQ(rules.lastSeqN, 11) << name;
    }
}

// 1.9 + 0.3 is capped at 2.0, and a sequence pass adds nothing above the cap. The multiplier is 1
// + dPass, here 3.0. removePass takes 0.1 away but never goes below 0.
TEST_F(MatchRulesTest, PassesAreCappedAndNeverNegative) {
    rules.addPass(1.9f);
    rules.addPass(0.3f);
    EXPECT_FLOAT_EQ(rules.dPass, 2.0f);
    rules.seqCombo = 6;
    rules.giveSequencePass();
    EXPECT_FLOAT_EQ(rules.dPass, 2.0f);
    EXPECT_FLOAT_EQ(rules.multiplier(), 3.0f);
    rules.dPass = 0.1f;
    rules.removePass();
    EXPECT_FLOAT_EQ(rules.dPass, 0.0f);
    rules.removePass();
    EXPECT_FLOAT_EQ(rules.dPass, 0.0f);
}

// The shown pass stays at 0 while the kick runs, 26 frames here. On the 27th frame kickFrame and
// dKickFrame both return to 0. The pass then climbs 0.05 a frame and reaches 0.2 after four frames
// without passing it. The text shows 1 + pass.
TEST_F(MatchRulesTest, ShownPassWaitsForTheKickThenFollows) {
    rules.seqCombo = 3;
    rules.giveSequencePass();  // target 0.2, kick to frame 8
    EXPECT_FLOAT_EQ(rules.dKickFrame, 8);
    for (int frame = 0; frame < 26; ++frame) rules.updatePass(1);
    EXPECT_FLOAT_EQ(rules.pass, 0);  // 8 / 0.3 needs 27 frames
    rules.updatePass(1);
    EXPECT_FLOAT_EQ(rules.kickFrame, 0);
    EXPECT_FLOAT_EQ(rules.dKickFrame, 0);
    rules.updatePass(1);
    EXPECT_NEAR(rules.pass, 0.05f, 1e-6);
    for (int frame = 0; frame < 3; ++frame) rules.updatePass(1);
    EXPECT_FLOAT_EQ(rules.pass, rules.dPass);  // stops exactly on the target
    rules.updatePass(1);
    EXPECT_FLOAT_EQ(rules.pass, rules.dPass);
    EXPECT_EQ(rules.getPassTxt(), "1.2");
}

// Points that reach 500 score one goal for the player and keep the excess: 480 + 40 leaves 20. A
// start already past 500, as in 520 + 10, scores no goal and keeps 530. level.score and allScore
// always take the full amount that arrives.
TEST_F(MatchRulesTest, PointsBecomeGoalsAtTheOpponentsThreshold) {
    struct Case {
        int before, arriving, after, goals;
    };
    for (auto [before, arriving, after, goals] :
         {Case{480, 20, 0, 1}, Case{480, 40, 20, 1}, Case{0, 499, 499, 0}, Case{499, 1, 0, 1},
          Case{0, 500, 0, 1}, Case{520, 10, 530, 0}, Case{100, 50, 150, 0}}) {
        mecz = TMecz{};
        mecz.sideA = player;
        mecz.sideB = opponent;
        level.score = level.wynik1 = level.wynik2 = 0;
        mecz.punkty = before;
        rules.addScore(arriving);
        EXPECT_EQ(mecz.punkty, after) << before << " + " << arriving;
        EXPECT_EQ(mecz.wynik1, goals) << before << " + " << arriving;
        EXPECT_EQ(level.wynik1, goals) << before << " + " << arriving;
        EXPECT_EQ(mecz.wynik2, 0);
        EXPECT_EQ(level.score, arriving);
        EXPECT_EQ(mecz.allScore, arriving);
    }
}

// Match points carry over from one level to the next: 300 + 250 scores a goal and leaves 50. The
// goal goes to the current level's wynik1, and levelWynikGracza reads that level.
TEST_F(MatchRulesTest, MatchPointsCarryIntoTheNextLevel) {
    rules.addScore(300);
    TLevel next;
    rules.level = &next;
    rules.addScore(250);
    EXPECT_EQ(mecz.punkty, 50);
    EXPECT_EQ(mecz.allScore, 550);
    EXPECT_EQ(level.score, 300);
    EXPECT_EQ(next.score, 250);
    EXPECT_EQ(next.wynik1, 1);
    EXPECT_EQ(level.wynik1, 0);
    EXPECT_EQ(rules.levelWynikGracza(), 1);
}

// With the player on side B, the threshold is still the opponent's 500. The player's goal goes to
// mecz.wynik2 and the opponent's goals to wynik1, while levelWynikGracza and levelWynikWroga
// report them by role.
TEST_F(MatchRulesTest, GoalsGoToTheRightSideWhenThePlayerIsSideB) {
    mecz.sideA = opponent;
    mecz.sideB = player;
    EXPECT_EQ(rules.getGoalScore(), 500);
    rules.addScore(500);
    rules.goalOpponent();
    rules.goalOpponent();
    EXPECT_EQ(mecz.wynik2, 1);
    EXPECT_EQ(mecz.wynik1, 2);
    EXPECT_EQ(rules.levelWynikGracza(), 1);
    EXPECT_EQ(rules.levelWynikWroga(), 2);
    EXPECT_EQ(show.goals, 1);
    EXPECT_EQ(show.opponentGoals, 2);
}

// removeScore stops mecz.punkty at 0, but level.score and allScore go negative.
TEST_F(MatchRulesTest, RemovedPointsNeverMakeMatchPointsNegative) {
    rules.addScore(200);
    rules.removeScore(500);
    EXPECT_EQ(mecz.punkty, 0);
    EXPECT_EQ(level.score, -300);
    EXPECT_EQ(mecz.allScore, -300);
}

// The halves book in order: 470 + 37 = 507 scores a goal and leaves 7, then 38 more gives 45.
TEST_F(MatchRulesTest, WithoutAScreenBothHalvesArriveAtOnce) {
    rules.show = nullptr;
    mecz.punkty = 470;
    auto a = makeCard("4", 1), b = makeCard("4", 4);
    rules.scorePair(*a, *b);  // 75 as 37 + 38: the first half scores the goal
    EXPECT_EQ(mecz.punkty, 7 + 38);
    EXPECT_EQ(mecz.allScore, 75);
    EXPECT_EQ(mecz.wynik1, 1);
}

// The first six cards are the table. The sevens pair cards[0] with cards[2] and leave cards[3]
// single. The K on the table could pair only with the table's wild card, which pairsOf never uses.
// The Q pairs with the wild card in the fan. Card pairs have a null cardData1.
TEST(MatchRulesPairs, EveryCardInAtMostOnePairAndNoTableWildCards) {
    auto wildOnTable = makeCard("K", 1);
    wildOnTable->spec = 1;
    auto wildInFan = makeCard("Q", 2);
    wildInFan->spec = 1;
    std::vector<TCardPtr> cards = {makeCard("7", 1), makeCard("K", 2), makeCard("7", 3), makeCard("7", 4),
                                   wildOnTable,      makeCard("Q", 1), wildInFan,        makeCard("A", 1)};
    TCardList table(cards.begin(), cards.begin() + 6);
    TCardPairList pairs = pairsOf(cards, table);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0]->card1, cards[0]);
    EXPECT_EQ(pairs[0]->card2, cards[2]);
    EXPECT_EQ(pairs[1]->card1, cards[5]);
    EXPECT_EQ(pairs[1]->card2, wildInFan);
    EXPECT_EQ(pairs[0]->cardData1, nullptr);

    TCardList list = cards;
    // getPaire finds nothing for the table's wild card and leaves the list unchanged.
    EXPECT_EQ(getPaire(list, wildOnTable, table), nullptr);
    EXPECT_EQ(getPaire(list, cards[1], table), nullptr);  // its only partner is the table's wild card
    EXPECT_EQ(list.size(), cards.size());
}

}  // namespace

namespace {

// Records the click hooks in the order they were called.
class TClickShow : public TMatchShow {
public:
    std::vector<std::string> calls;
    // The click on this card is taken by a special rule.
    TCard* special = nullptr;  // the card whose click a special rule takes

    // Returns true only for special, so one chosen card can swallow a click.
    bool clickSpecial(TCard& card) override { return &card == special; }
    void pickUpWildCard(TCard&) override { calls.push_back("pick-up"); }
    void recordPair(TCard&, TCard&) override { calls.push_back("record"); }
    void eraseErasedCards() override { calls.push_back("drop"); }
    void erasePair(TCard&, TCard&) override { calls.push_back("erase"); }
    TEffectPtr sendPoints(int, const TDim&) override {
        calls.push_back("points");
        return nullptr;
    }
    void hintShown() override { calls.push_back("hint"); }
};

class MatchClickTest : public ::testing::Test {
protected:
    TClickShow show;
    TMatchRules rules;
    TLevel level;
    TMecz mecz;

    // Links are reset before and after each test, so a wild card collection filled by one test
    // does not reach the next.
    void SetUp() override {
        resetLinks();
        rules.show = &show;
        rules.level = &level;
        rules.mecz = &mecz;
        rules.matchSequenceReset(nullptr);
    }
    void TearDown() override { resetLinks(); }
};

// A first click selects a card, and a second click on it deselects. A click on a card of another
// rank moves the selection and calls no hook. A matching card completes the pair.
TEST_F(MatchClickTest, SelectingDeselectingAndMovingTheSelection) {
    auto seven = makeCard("7", 1), otherSeven = makeCard("7", 2), king = makeCard("K", 1);
    rules.clickCard(seven, 1000);
    EXPECT_EQ(rules.picked, seven);
    rules.clickCard(seven, 1100);
    EXPECT_EQ(rules.picked, nullptr);
    rules.clickCard(seven, 1200);
    rules.clickCard(king, 1300);
    EXPECT_EQ(rules.picked, king);  // no pair: the selection moves
    EXPECT_TRUE(show.calls.empty());
    rules.clickCard(seven, 1400);
    rules.clickCard(otherSeven, 1500);
    EXPECT_EQ(rules.picked, nullptr);
    EXPECT_EQ(rules.matchesCounter, 1);
    // The first pair of a level never continues a sequence.
    EXPECT_EQ(show.calls, (std::vector<std::string>{"record", "drop", "erase", "points", "points"}));
    // The hint timer restarts at the time of the pairing click plus HINT_DELAY.
    EXPECT_EQ(rules.hintTime, 1500 + TMatchRules::HINT_DELAY);
}

// lastSeqN 3 makes the 9 pair a break, so eraseErasedCards runs first. The 10 pair continues from
// 9 and skips it.
TEST_F(MatchClickTest, ErasedCardsDropAwayOnlyWhenTheSequenceBreaks) {
    rules.lastSeqN = 3;
    rules.clickCard(makeCard("9", 1), 0);
    rules.clickCard(makeCard("9", 3), 0);
    EXPECT_EQ(show.calls, (std::vector<std::string>{"record", "drop", "erase", "points", "points"}));
    show.calls.clear();
    rules.clickCard(makeCard("10", 1), 0);  // continues from 9: the erased cards stay
    rules.clickCard(makeCard("10", 3), 0);
    EXPECT_EQ(show.calls, (std::vector<std::string>{"record", "erase", "points", "points"}));
}

// Clicking a wild card on the table calls pickUpWildCard and leaves nothing selected. A click
// taken by clickSpecial clears the selection without pairing.
TEST_F(MatchClickTest, WildCardsSpecialCardsAndTheChosenWildCard) {
    auto wildOnTable = makeCard("A", 1);
    wildOnTable->spec = 1;
    rules.clickCard(wildOnTable, 0);
    EXPECT_EQ(show.calls, (std::vector<std::string>{"pick-up"}));
    EXPECT_EQ(rules.picked, nullptr);

    auto special = makeCard("5", 1);
    show.special = special.get();
    rules.picked = makeCard("5", 2);
    rules.clickCard(special, 0);
    EXPECT_EQ(rules.picked, nullptr);
    EXPECT_EQ(rules.matchesCounter, 0);

    // A chosen wild card pairs with the next clicked card, then is forgotten.
    auto chosen = makeCard("Q", 2);
    chosen->spec = 1;
    wildCardLink().specCards.push_back(chosen);
    rules.specClicked = chosen;
    rules.clickCard(makeCard("Q", 3), 0);
    EXPECT_EQ(rules.matchesCounter, 1);
    EXPECT_EQ(rules.specClicked, nullptr);
    EXPECT_EQ(rules.picked, nullptr);
}

// clickSpecCardUse toggles the chosen wild card on and off. Choosing it while a table card of its
// rank is selected makes the pair.
TEST_F(MatchClickTest, UsingAWildCardOfTheCollection) {
    auto wildQueen = makeCard("Q", 2), wildFive = makeCard("5", 1);
    wildQueen->spec = wildFive->spec = 1;
    wildCardLink().specCards = {wildFive, wildQueen};

    rules.clickSpecCardUse(wildQueen, 0);
    EXPECT_EQ(rules.specClicked, wildQueen);
    EXPECT_EQ(rules.picked, nullptr);
    rules.clickSpecCardUse(wildQueen, 0);  // again: no longer chosen
    EXPECT_EQ(rules.specClicked, nullptr);

    // Chosen, then a table card of another rank: that card is selected instead.
    rules.clickSpecCardUse(wildQueen, 0);
    auto king = makeCard("K", 1);
    rules.clickCard(king, 0);
    EXPECT_EQ(rules.picked, king);
    EXPECT_EQ(rules.specClicked, nullptr);
    EXPECT_EQ(rules.matchesCounter, 0);

    // A table card selected, then a wild card of its rank: they pair.
    auto five = makeCard("5", 3);
    rules.clickCard(five, 0);
    rules.clickSpecCardUse(wildFive, 0);
    EXPECT_EQ(rules.matchesCounter, 1);
    EXPECT_EQ(rules.picked, nullptr);
}

// Frames at 60 per second while nobody touches anything: a hint is chosen
// after 10 s, pulses its two cards three times (two seconds), hides, and
// the next comes 10 s later. An action in the middle hides it at once.
TEST_F(MatchClickTest, HintPulsesThreeTimesThenHidesAndComesBack) {
    struct Case {
        const char* name;
        int clickAtFrame;  // -1: nobody clicks
        int hidesAtFrame;  // frames after the hint was chosen
    };
    const Case cases[] = {{"left alone", -1, 118}, {"a click mid-pulse", 50, 50}, {"a click at once", 0, 0}};
    // delta is the global frame step the hint animation reads.
    delta = 1.0f;  // one frame of 1/60 s
    for (const Case& c : cases) {
        rules = TMatchRules{};
        rules.show = &show;
        show.calls.clear();
        auto a = makeCard("8", 1), b = makeCard("8", 2);
        // A new hint must reset pairP to 0.05, whatever an earlier hint left.
        a->pairP = a->dPairp = 0.6f;  // left over from an earlier hint
        TCardList table = {a, b};
        rules.prepareHint(0);
        // 1000 / 60 is 16 in integer arithmetic, so each frame advances 16 ms.
        const int msPerFrame = 1000 / 60;
        // 10000 is prepareHint(0) plus 10 s, the first moment a hint may appear.
        int now = 10000;
        rules.updateHint(now, table, table, table);
        ASSERT_NE(rules.hintPair, nullptr) << c.name;
        EXPECT_NEAR(a->pairP, 0.05f, 1e-5) << c.name << ": a new hint starts flat";
        float largest = 0;
        int hidden = -1;
        for (int frame = 0; frame < 200 && hidden < 0; ++frame) {
            now += msPerFrame;
            // The click selects a, and the hint hides in that same frame.
            if (frame == c.clickAtFrame) rules.clickCard(a, now);
            rules.updateHint(now, table, table, table);
            if (rules.hintPair) {
                largest = std::max({largest, a->pairP, b->pairP});
            } else {
                hidden = frame;
            }
        }
        EXPECT_EQ(hidden, c.hidesAtFrame) << c.name;
        if (c.clickAtFrame < 0) {
            EXPECT_FLOAT_EQ(largest, 1) << c.name << ": the cards pulse to full size";
        }
        EXPECT_EQ(rules.hintTime, now + TMatchRules::HINT_DELAY) << c.name;

        // Clears the selection made by the click, because a selected card would keep the next hint
        // from being checked cleanly.
        rules.picked = nullptr;
        rules.updateHint(rules.hintTime - 1, table, table, table);
        EXPECT_EQ(rules.hintPair, nullptr) << c.name;
        rules.updateHint(rules.hintTime, table, table, table);
        EXPECT_NE(rules.hintPair, nullptr) << c.name << ": the next hint";
        EXPECT_EQ(std::count(show.calls.begin(), show.calls.end(), "hint"), 2) << c.name;
    }
}

// The hint appears exactly 10000 ms after prepareHint, at 15000 and not at 14999. It prefers the
// pair in the second list, the table, and sets both cards' pairCount to 0. With that list empty,
// it falls back to a pair from the first list.
TEST_F(MatchClickTest, HintWaitsTenSecondsAndPrefersTableCards) {
    auto a = makeCard("8", 1), b = makeCard("8", 2), fanA = makeCard("J", 1), fanB = makeCard("J", 2);
    a->pairCount = b->pairCount = 3;
    TCardList table = {a, b};
    TCardList shown = {fanA, fanB, a, b};
    rules.prepareHint(5000);
    rules.updateHint(14999, shown, table, table);
    EXPECT_EQ(rules.hintPair, nullptr);
    rules.updateHint(15000, shown, table, table);
    ASSERT_NE(rules.hintPair, nullptr);
    EXPECT_EQ(rules.hintPair->card1, a);
    EXPECT_EQ(a->pairCount, 0);
    EXPECT_EQ(b->pairCount, 0);
    EXPECT_EQ(show.calls, (std::vector<std::string>{"hint"}));

    rules.prepareHint(20000);  // any action hides it and restarts the wait
    EXPECT_EQ(rules.hintPair, nullptr);
    rules.updateHint(30000, {fanA, fanB}, {}, table);
    ASSERT_NE(rules.hintPair, nullptr);
    EXPECT_EQ(rules.hintPair->card1, fanA);  // no table pair: any visible pair
    // Among the four shown cards, two pairs count with both flags off. Either flag set gives 0 for
    // these cards.
    EXPECT_EQ(countPaires(false, false, shown, table), 2);
    EXPECT_EQ(countPaires(true, false, shown, table), 0);
    EXPECT_EQ(countPaires(false, true, shown, table), 0);
}

}  // namespace
