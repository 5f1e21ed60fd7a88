// The profile's quest steps (starting, restarting and moving from level to
// level against the opponent) and the fan of collected wild cards.
#include <cmath>

#include "tournament/CupTestSupport.h"

namespace {

using cuptest::CupTest;

// Counts the cards in a deck whose card data id equals number; the tests below use it to count the
// opponent's goal card in a freshly dealt level.
int countCards(const TCardDataList& deck, int number) {
    return int(
        std::count_if(deck.begin(), deck.end(), [number](const TCardDataPtr& d) { return d->id == number; }));
}

// Runs a cup from the fixture. The hand-over hook keeps only the latest level and match and counts
// every call in handOvers, so after several restarts the recorded pair is the most recent one.
class ProfileQuestTest : public CupTest {
protected:
    void SetUp() override {
        CupTest::SetUp();
        setLevelHandOver([this](const TLevelPtr& level, const TMeczPtr& match) {
            handedLevel = level;
            handedMatch = match;
            handOvers++;
        });
    }
    TLevelPtr handedLevel;
    TMeczPtr handedMatch;
};

// Starting the cup hands over the first level together with the profile's match. setNextLevel then
// moves to level 2, answers "MAIN-GAME" and hands over a newly loaded level object.
TEST_F(ProfileQuestTest, ANextLevelIsLoadedPreparedAndHandedOverWithItsMatch) {
    startCup();
    ASSERT_TRUE(profile->questLevel);
    EXPECT_EQ(handedLevel, profile->questLevel);
    EXPECT_EQ(handedMatch, profile->mecz);
    EXPECT_EQ(profile->questLevel->cards.size(), 3u) << "the fixture level";
    EXPECT_EQ(profile->canResumeQuest(), 1);

    TLevelPtr first = profile->questLevel;
    EXPECT_EQ(profile->setNextLevel(), "MAIN-GAME");
    EXPECT_EQ(profile->levelId, 2);
    EXPECT_NE(profile->questLevel, first) << "each level is loaded afresh";
    EXPECT_EQ(handedLevel, profile->questLevel);
}

// At strength 0 no restart deals the goal card (0 of 30). At 100 every restart deals exactly one
// (30 of 30).
TEST_F(ProfileQuestTest, TheOpponentsStrengthDecidesWhetherItsGoalCardHides) {
    struct Case {
        int procent;
        int goalCards;  // of 30 starts
    };
    for (Case c : {Case{0, 0}, Case{100, 30}}) {
        // The cup is started again for each case, so the first case's restarts leave nothing
        // behind.
        startCup();
        opponentOf(*profile->mecz)->procent = c.procent;
        int found = 0;
        for (int n = 0; n < 30; ++n) {
            // Each restart deals a new deck, so the 30 counts are separate draws at the same
            // strength.
            profile->QUEST_RestartLevel();
            found += countCards(profile->questLevel->deck, CARD_ENEMY_GOAL);
        }
        EXPECT_EQ(found, c.goalCards) << "procent " << c.procent;
    }
    // About half the time at 50.
    startCup();
    opponentOf(*profile->mecz)->procent = 50;
    int found = 0;
    for (int n = 0; n < 400; ++n) {
        profile->QUEST_RestartLevel();
        found += countCards(profile->questLevel->deck, CARD_ENEMY_GOAL);
    }
    // With 400 draws at 50, 200 is expected and 40 either way is allowed, so any count from 160 to
    // 240 passes.
    EXPECT_NEAR(found, 200, 40);
}

// With the sides swapped the player is side B. Side A has strength 100 and side B has 0, so
// exactly one goal card shows the strength was read from side A.
TEST_F(ProfileQuestTest, ThePlayerAsSideBPlaysAgainstSideA) {
    startCup();
    TMecz& match = *profile->mecz;
    std::swap(match.sideA, match.sideB);
    ASSERT_TRUE(isPlayerTeam(match.sideB));
    match.sideA->procent = 100;
    match.sideB->procent = 0;
    profile->QUEST_RestartLevel();
    EXPECT_EQ(countCards(profile->questLevel->deck, CARD_ENEMY_GOAL), 1) << "side A is the opponent";
}

TEST_F(ProfileQuestTest, RestartingBringsBackTheClearedCards) {
    startCup();
    TLevelPtr played = profile->questLevel;
    // Removes two of the three fixture cards, as if the player had cleared them.
    played->cards.erase(played->cards.begin(), played->cards.begin() + 2);
    int levelIdBefore = profile->levelId;
    profile->QUEST_RestartLevel();
    EXPECT_EQ(profile->levelId, levelIdBefore);
    // Restarting must build a new level object, not reuse the one whose cards were erased.
    ASSERT_NE(profile->questLevel, played);
    EXPECT_EQ(profile->questLevel->cards.size(), 3u);
    EXPECT_EQ(handedLevel, profile->questLevel);
}

// startCup is never called here, so there is no cup. Moving on falls back to the menu, restarting
// hands nothing over, and there is no quest to resume.
TEST_F(ProfileQuestTest, WithoutACupThereIsNoLevelToStart) {
    EXPECT_EQ(profile->setNextLevel(), "MAIN-MENU");
    profile->QUEST_RestartLevel();
    EXPECT_EQ(handOvers, 0);
    EXPECT_EQ(profile->canResumeQuest(), 0);
}

// The fan of wild cards.

class ProfileFanTest : public cardtest::CardTest {
protected:
    // Lays a table card at (500, 300) and marks it as a wild card with spec = 1.
    TCardPtr wildCard(int number) {
        TCardPtr card = tableCard(number, 500, 300);
        card->spec = 1;
        return card;
    }
    // The rank (seqN) of each card in the fan, in fan order.
    std::vector<int> fanRanks() const {
        std::vector<int> ranks;
        for (const TCardPtr& card : profile.specCards) ranks.push_back(card->cd->seqN);
        return ranks;
    }
    TProfile profile;
};

TEST_F(ProfileFanTest, TheFanTakesOneCardPerRankInRankOrder) {
    // Cards 1 to 13 are one suit from 2 up to the ace; 14 starts the next.
    TCardPtr five = wildCard(4), two = wildCard(1), ace = wildCard(13), otherFive = wildCard(17);
    // Card 4 and card 17 hold the same rank in different suits, so both are fives.
    ASSERT_EQ(otherFive->cd->seqN, five->cd->seqN);
    EXPECT_TRUE(profile.getSpecCardFlyPosition(*five));
    EXPECT_TRUE(profile.getSpecCardFlyPosition(*ace));
    EXPECT_TRUE(profile.getSpecCardFlyPosition(*two));
    // The fan keeps one card per rank, so a second five is refused.
    EXPECT_FALSE(profile.getSpecCardFlyPosition(*otherFive)) << "a second five is refused";
    // The cards were taken as five, ace, two and end up sorted by rank: the two has rank 2 and the
    // ace rank 14.
    EXPECT_EQ(fanRanks(), (std::vector<int>{2, 5, 14}));
    EXPECT_EQ(profile.getSpecCard(5), five);
    // The lookup goes by rank, so asking with the other five finds the five already held.
    EXPECT_EQ(profile.haveSpecCard(*otherFive), five);
    EXPECT_FALSE(profile.getSpecCard(7));
    // Taking the same card again keeps one entry.
    EXPECT_TRUE(profile.getSpecCardFlyPosition(*five));
    EXPECT_EQ(profile.specCards.size(), 3u);
}

TEST_F(ProfileFanTest, CardsSpreadFrom220DegreesIn23ThirteenthSteps) {
    // k = 0 gives 220°, k = 1 gives about 221.77° and k = 13 gives 243°.
    for (int k : {0, 1, 13}) EXPECT_FLOAT_EQ(TProfile::getSpecCardRotation(k), 220.0f + 23.0f * k / 13.0f);
    // Cards 9, 2 and 5 have ranks 10, 3 and 6. The fan re-sorts after each take, so index k is a
    // card's place after sorting.
    for (int number : {9, 2, 5}) profile.getSpecCardFlyPosition(*wildCard(number));
    for (std::size_t k = 0; k < profile.specCards.size(); ++k) {
        // Each card's target angle dscK is the angle of its index in the fan.
        EXPECT_FLOAT_EQ(profile.specCards[k]->dscK, TProfile::getSpecCardRotation(int(k)));
    }
    // The card just taken sits at its angle on the ellipse, lifted by one
    // card height until it settles.
    TCardPtr last = wildCard(12);
    ASSERT_TRUE(profile.getSpecCardFlyPosition(*last));
    ASSERT_TRUE(last->scDim);
    // Converts the card's current angle from degrees to radians.
    float angle = last->scK * 3.14159265f / 180.0f;
    int height = svc::imageHeight(last->revers);
    // The ellipse is centred at (1410, 910) with radii 800 and 200. At 225°, for example, cos and
    // sin are both about −0.707, giving x ≈ 1410 − 566 = 844 and y ≈ 910 − 141 − height.
    EXPECT_EQ(last->scDim->x, int(1410 + std::cos(angle) * 800));
    EXPECT_EQ(last->scDim->y, int(910 + std::sin(angle) * 200 - height));
    // specOdl starts at 1 and heads for 0; that starting lift is the card height taken off y.
    EXPECT_EQ(last->specOdl, 1);
    EXPECT_EQ(last->dSpecOdl, 0);
    // 512 and 384 are half of 1024 and 768.
    EXPECT_GT(last->scDim->x, 512) << "the fan lies at the lower right";
    EXPECT_GT(last->scDim->y, 384);
}

TEST_F(ProfileFanTest, SortingDropsCardsOutsideTheFansRanks) {
    TCardPtr two = wildCard(1);
    auto odd = std::make_shared<TCard>();
    odd->cd = std::make_shared<TCardData>();
    odd->cd->seqN = 20;
    profile.specCards = {odd, two};
    // seqN 20 is above the fan's highest rank, 14, so sorting drops that card. The two then sits
    // at index 0, at 220°.
    profile.setWildCardsPosition();
    EXPECT_EQ(profile.specCards, TCardList{two});
    EXPECT_FLOAT_EQ(two->dscK, 220.0f);
}

}  // namespace

TEST(ProfileHelps, ANewPlayerHoldsOneHelpOfEachKind) {
    TProfile profile;
    // Binding to the THelpCounters base checks that the counters belong to the profile itself.
    const THelpCounters& helps = profile;
    EXPECT_EQ(helps.CReshuffle, 1);
    EXPECT_EQ(helps.CRetry, 1);
    EXPECT_EQ(helps.CUndo, 1);
    EXPECT_EQ(helps.CRestore, 1);
}
