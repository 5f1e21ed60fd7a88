#pragma once
// The rules of match play without a window: when two cards pair, what a pair
// scores, how sequences grow and end, the pass multiplier, how points become
// goals for the player and the goals of the opponent, and which pairs the
// player could make. The match screen owns one TMatchRules per level and
// gives it a TMatchShow for everything seen or heard.
//
// Ownership: the rules point at the level and the match they book into; both
// belong to the match screen and outlive the rules' use of them. Cards are
// the shared table cards.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cardgame/Card.h"
#include "cardgame/match/Zdarzenie.h"
#include "effects/EffectList.h"

class TLevel;
class TMecz;

// Two cards that pair; used for the hint and the count of available pairs.
struct TCardPair {
    TCardPtr card1, card2;
    TCardDataPtr cardData1, cardData2;  // stay Null
};
using TCardPairPtr = std::shared_ptr<TCardPair>;
using TCardPairList = std::vector<TCardPairPtr>;

// What the rules show and play. Do-nothing defaults, so tests see only the
// bookkeeping; the match screen turns each call into captions, bows,
// sounds and commentary.
class TMatchShow {
public:
    virtual ~TMatchShow() = default;
    virtual void playSound(std::string_view) {}
    // A score caption: kind "POINTS", "COLOR", "PERFECT" or "SEQ".
    virtual void scoreCaption(int, std::string_view, int, int) {}
    // The sequence has just reached three pairs.
    virtual void longPassStarted() {}
    // A finished sequence raised the multiplier.
    virtual void passGiven() {}
    // Points leave a card for the score panel; on arrival the screen calls
    // TMatchRules::addScore(value) with the carried value. Returns what
    // carries them, so that an undo can take them back on the way.
    virtual TEffectPtr sendPoints(int, const TDim&) { return nullptr; }
    virtual void goalShown() {}
    // Points were taken from the match: the score shows the loss.
    virtual void pointsLost(int) {}
    virtual void opponentGoalShown() {}
    // The debug log line of a pair.
    virtual void log(std::string_view) {}

    // The click hooks of the cards with a rule of their own; true when the
    // click was theirs (a special card of the table, a wild card picked up).
    virtual bool clickSpecial(TCard&) { return false; }
    virtual void pickUpWildCard(TCard&) {}
    // A pair is about to be played: the undo record of the state before it.
    virtual void recordPair(TCard&, TCard&) {}
    // The cards lying on the erase spots drop away: the pair breaks the sequence.
    virtual void eraseErasedCards() {}
    // The pair flies to the erase spots, picked to spot 0, the other to spot 1.
    virtual void erasePair(TCard&, TCard&) {}
    // A hint was chosen: the waiting commentary.
    virtual void hintShown() {}
    // A pair was made: the bonus a card carries is collected, and the
    // sequence length goes to the sound manager.
    virtual void collectBonus(TCard&) {}
    virtual void playSequence(int) {}
};

// 1 for suits 1 and 4 or 2 and 3 in either order; 0 otherwise, also for two
// cards of one suit.
int theSameColor(const TCardData& a, const TCardData& b);
// True when the two cards pair: equal rank texts, whatever the suits.
bool sameRank(const TCard& a, const TCard& b);
// x with one decimal, truncated: 1.25 gives "1.2", 3 gives "3.0".
std::string oneDecimalText(float x);
// 1 when rank value a continues a sequence whose last rank value is b: one
// up, one down, the same rank, or ace and two either way.
int continuesSequence(int a, int b);

// points x the multiplier given in tenths, truncated to whole points.
int pointsTimes(int points, int multiplierTenths);

// Points for clearing the table, on top of the pairs.
constexpr int TABLE_CLEARED_BONUS = 500;

class TMatchRules {
public:
    TLevel* level = nullptr;
    TMecz* mecz = nullptr;
    TMatchShow* show = nullptr;  // Null: nothing shown

    int lastSeqN = 0;  // rank value of the last pair; 0 before the first
    int seqCombo = 1;  // length of the running sequence
    TCardDataPtr sequenceCard;
    int minPassCombo = 2;  // a sequence must be longer than this to give a pass
    int bestPass = 0;
    float bestMultiplier = 0;
    int matchesCounter = 0;
    int deckCount = 0;  // cards drawn since the last pair
    float pass = 0, dPass = 0;
    float maxPass = 2.0f;
    float kickFrame = 0, dKickFrame = 0;

    // Pairing test and its bookkeeping; 1 when a and b pair.
    int matchCards(TCard& a, TCard& b);
    // The score part of a played pair (picked, then the clicked card): the
    // sequence step, the captions and the points on their way. Returns the
    // points sent. The screen records the undo step and lets the erased
    // cards drop away (when matchSequenceRight is 0) before calling it.
    int scorePair(const TCard& picked, const TCard& card);

    int matchSequenceRight(const TCard& card) const;
    void matchSequence(const TCard& card);
    void matchSequenceReset(const TCard* card);
    void giveSequencePass();
    void addPass(float amount);
    void removePass();
    // The multiplier the points of a pair are multiplied by.
    float multiplier() const { return dPass + 1; }
    // The multiplier in whole tenths (15 for x1.5), as the gauge shows it.
    int multiplierTenths() const;
    // Each frame: the kick animation, then the shown pass toward its target.
    void updatePass(float delta);

    // Points of a pair: sent as two halves from the two cards.
    void addScore(int points, const TCard& a, const TCard& b);
    // Points that arrived: booked to the level and the match; reaching the
    // opponent's goal threshold scores a goal.
    void addScore(int points);
    void removeScore(int points);
    // The opponent's goal threshold; 0 when the match has no opponent.
    int getGoalScore() const;
    void goal();
    void goalOpponent();
    int levelWynikGracza() const;
    int levelWynikWroga() const;

    // The selection and the hint.
    TCardPtr picked;
    TCardPtr specClicked;  // the wild card chosen for use, or Null
    TCardPairPtr hintPair;
    int hintTime = 0;  // millisecond time from which the next hint may show
    static constexpr int HINT_DELAY = 10000;

    // A click on a table card, a reserve card or a chosen wild card: selects
    // it, deselects it, or plays the pair with the selected card.
    void clickCard(const TCardPtr& card, int now);
    // A click on a wild card of the player's collection: chooses it for use,
    // unchooses it, or plays it against the selected card.
    void clickSpecCardUse(const TCardPtr& card, int now);
    // No hint until HINT_DELAY after now.
    void prepareHint(int now);
    // Each frame: once the delay has passed and no hint shows, a random pair
    // of the face-up table cards, else of every visible card, becomes the
    // hint. A hint pulses three times (about two seconds), then hides and
    // the wait starts again.
    void updateHint(int now, const TCardList& showedCards, const TCardList& gameCards,
                    const TCardList& tableCards);

    // Undo records of the level, oldest first.
    std::vector<TZdarzenie> zapis;
    // Stores a record with a snapshot of the state before its move; draws
    // of a wild shot or of the opponent's goal card are not undoable.
    // False when the record was dropped.
    bool zdarzenie(TZdarzenie record);
    // Spends one of `undos`: the last record's snapshot is written back and
    // its cards move back (to the table, the collection or the deck at
    // deckPosition). Points already flying to the panel still arrive.
    // False with no undo or no record.
    bool cofnij(int& undos, TMatchLink& screen, TCardTable& table, const TDim& deckPosition);

    std::string getPassTxt() const { return oneDecimalText(pass + 1); }
    std::string getBestPassTxt() const { return oneDecimalText(bestMultiplier + 1); }

private:
    void _sound(std::string_view id) const;
    // The undo record of the pair a and b when it is the last one.
    TZdarzenie* _recordOfPair(const TCard& a, const TCard& b);
    void _randomSound(std::string_view id, int maxDigit) const;
    bool _playerIsSideA() const;
};

// The pair of `card` taken out of `list`: the first other card of the list
// with the same rank that is not a wild card lying on the table. None when
// `card` itself is a wild card of the table.
TCardPairPtr getPaire(TCardList& list, const TCardPtr& card, const TCardList& tableCards);
// Every card in at most one pair, in the order of the list.
TCardPairList pairsOf(const TCardList& cards, const TCardList& tableCards);
// A pair chosen at random among those of the playable table cards, else of
// every visible card; Null when there is none.
TCardPairPtr getRandomPair(const TCardList& showedCards, const TCardList& gameCards,
                           const TCardList& tableCards);
// The pairs the player can make now: none while the level is won or a
// shuffle runs.
int countPaires(bool levelWon, bool shuffling, const TCardList& showedCards, const TCardList& tableCards);
