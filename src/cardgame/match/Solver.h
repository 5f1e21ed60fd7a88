#pragma once
// Players of a table model: a search that knows every face and looks for an
// order of moves that clears the table, and the careful player who sees only
// what lies face up and takes the pair that frees the most cards. The policy
// the autoplay and the level proof use takes the search's line when it finds
// one within its budget, else the careful player's move.
#include <cstdint>
#include <optional>
#include <vector>

#include "cardgame/match/TableModel.h"

// The result of playing a table to its end.
struct TPlayLine {
    bool cleared = false;
    std::vector<TMove> moves;
    int cardsLeft = 0;
};

struct TSeenSet;

class TSolver {
public:
    explicit TSolver(const TTableModel& model, int budget = 40000) : model_(model), budget_(budget) {}

    // Moves that clear the table from s; nullopt when there are none or the
    // budget of states ran out first (see decided()).
    std::optional<std::vector<TMove>> solve(const TTableState& s);
    // False when the last solve gave up for lack of budget.
    bool decided() const { return decided_; }

private:
    const TTableModel& model_;
    int budget_;
    int left_ = 0;
    bool decided_ = true;

    bool _search(const TTableState& s, std::vector<TMove>& line, TSeenSet& seen);
    // True when some card that must go can never find a partner.
    bool _stranded(const TTableState& s) const;
    // A pair that cannot be wrong: every card of its rank still in play is in reach.
    std::optional<TMove> _forcedPair(const TTableState& s) const;
};

// The careful player's move: the best pair by the cards it frees, else a
// draw, else a restore when a drawn card could still help, else parking a
// card that frees another; nullopt when the player is stuck.
std::optional<TMove> carefulMove(const TTableModel& model, const TTableState& s);
// How much a pair opens the table: freed cards, cards from the table and the
// reserve before those of the spots and the collection.
double pairValue(const TTableModel& model, const TTableState& s, const TMove& pair);
// The careful player from the model's start to the end.
TPlayLine playCareful(const TTableModel& model);
// The search's line when it finds one, else the careful player's game.
TPlayLine playBest(const TTableModel& model, int budget = 40000);
// The points the match rules give the pairs of a line, and the table bonus
// when it clears.
int scoreLine(const TTableModel& model, const TPlayLine& line);
