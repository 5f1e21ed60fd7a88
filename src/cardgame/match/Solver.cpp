/*
 * Plays a TTableModel to its end in two ways. TSolver::solve runs a depth-first search over model
 * states: it follows forced pairs without branching, skips states whose key it has already met,
 * prunes states where some rank can no longer pair off, and tries pairs best-first by pairValue
 * before draws, restores and parks. The search gives up once its budget of states runs out.
 * carefulMove picks one move at a time from the same pairValue, and playCareful repeats it from
 * the start. playBest prefers the search's line and falls back to the careful game, and scoreLine
 * replays a line through a fresh TMatchRules to total its points.
 */
#include "cardgame/match/Solver.h"

#include <algorithm>
#include <bit>
#include <map>
#include <unordered_set>

#include "cardgame/match/MatchRules.h"

// Keys of the states entered during one solve. A state reached again by another order of moves is
// not searched twice.
struct TSeenSet {
    std::unordered_set<std::string> keys;
};

namespace {

// Thrown from deep in the recursion when the budget runs out; solve catches it to unwind every
// level at once.
struct TBudgetOut {};

// Counts table cards that are present and uncovered. Wild ones are included, since isFree does not
// look at wildness.
int freeCount(const TTableModel& model, const TTableState& s) {
    int n = 0;
    for (int i = 0; i < model.tableCount(); ++i) n += model.isFree(s, i);
    return n;
}

// Every card still in play, counted by rank; `mustGo` only those that have
// to leave for the table to clear (table cards that are not wild, reserves).
void countRanks(const TTableModel& model, const TTableState& s, std::map<int, int>& mustGo,
                std::map<int, int>& spare) {
    // A wild table card goes to spare, because it leaves by being collected, not by being paired.
    for (int i = 0; i < model.tableCount(); ++i) {
        if (!(s.present >> i & 1)) continue;
        const TPiece& p = model.piece(i);
        (p.wild ? spare : mustGo)[p.rank]++;
    }
    // Reserve slots holding a card must be emptied before cleared() is true.
    for (std::int16_t v : s.slots) {
        if (v >= 0) mustGo[model.piece(v).rank]++;
    }
    // Pile cards with an id above 100 are skipped, because a draw makes them vanish without
    // pairing.
    for (std::uint8_t c : s.deck) {
        if (model.piece(c).data && model.piece(c).data->id <= 100) spare[model.piece(c).rank]++;
    }
    // Spot cards and held wild cards can partner a card but need not leave.
    for (std::uint8_t c : s.drawn) spare[model.piece(c).rank]++;
    for (std::uint8_t c : s.held) spare[model.piece(c).rank]++;
}

}  // namespace

// Example: two free table cards whose removal uncovers two others leave the free count unchanged
// (minus 2, plus 2), and each table source adds 2, giving 4. A spot card with a table card that
// uncovers nothing gives 3·(−1) + 2 + 0.5 = −0.5.
double pairValue(const TTableModel& model, const TTableState& s, const TMove& pair) {
    TTableState next = model.apply(s, pair);
    double value = 3.0 * (freeCount(model, next) - freeCount(model, s));
    // Wild cards that left the table with the pair count as freed cards too.
    int taken = (pair.a.where == TWhere::Table) + (pair.b.where == TWhere::Table);
    // If the pair uncovers a wild card, _collectWild drops it from present, so present falls by
    // three while taken is two: plus 3.
    value += 3.0 * (std::popcount(s.present) - std::popcount(next.present) - taken);
    // Table and reserve cards must leave for a clear, so using them scores most. Spot cards need
    // not leave, and spending a wild card from the collection costs a little.
    for (TSource source : {pair.a, pair.b}) {
        switch (source.where) {
            case TWhere::Table:
            case TWhere::Reserve:
                value += 2;
                break;
            case TWhere::Spot:
                value += 0.5;
                break;
            case TWhere::Held:
                value -= 0.5;
                break;
        }
    }
    return value;
}

// A rank with an odd number of must-go cards and no spare card can never pair off completely,
// because each pair removes two cards of one rank. Example: three table sevens with no seven in
// the pile, on the spots or held.
bool TSolver::_stranded(const TTableState& s) const {
    std::map<int, int> mustGo, spare;
    countRanks(model_, s, mustGo, spare);
    return std::any_of(mustGo.begin(), mustGo.end(),
                       [&](const auto& entry) { return entry.second % 2 && !spare.count(entry.first); });
}

// Groups every reachable card by rank, trying ranks in ascending rank number, and returns the
// first two reachable cards of the first rank whose reachable cards are all its cards still in
// play.
std::optional<TMove> TSolver::_forcedPair(const TTableState& s) const {
    std::map<int, int> mustGo, spare;
    countRanks(model_, s, mustGo, spare);
    std::map<int, std::vector<TSource>> reach;
    for (TSource source : model_.sources(s))
        reach[model_.piece(model_.pieceAt(s, source)).rank].push_back(source);
    for (const auto& [rank, found] : reach) {
        int inPlay = (mustGo.count(rank) ? mustGo.at(rank) : 0) + (spare.count(rank) ? spare.at(rank) : 0);
        // A card of the rank buried under another on a spot, or a held one while heldUsable is
        // false, makes found fall short of inPlay.
        if (found.size() < 2 || int(found.size()) != inPlay) continue;
        // No move pairs two held cards, so such a rank is passed over.
        if (found[0].where == TWhere::Held && found[1].where == TWhere::Held) continue;
        return TMove{TMoveKind::Pair, found[0], found[1], 0};
    }
    return std::nullopt;
}

bool TSolver::_search(const TTableState& s, std::vector<TMove>& line, TSeenSet& seen) {
    if (model_.cleared(s)) return true;
    // A forced pair is taken before the seen check and costs no budget. If its branch fails, no
    // other move is tried from this state.
    if (auto forced = _forcedPair(s)) {
        line.push_back(*forced);
        if (_search(model_.apply(s, *forced), line, seen)) return true;
        line.pop_back();
        return false;
    }
    // A key already present means the state was searched before and failed; had it succeeded, the
    // search would have ended.
    if (!seen.keys.insert(s.key()).second) return false;
    // Only new states spend budget, and the budget is taken before the stranded test, so pruned
    // states count too.
    if (--left_ < 0) throw TBudgetOut{};
    if (_stranded(s)) return false;

    std::vector<TMove> moves = model_.moves(s);
    std::vector<std::pair<double, TMove>> pairs;
    std::vector<TMove> others;
    for (const TMove& move : moves) {
        if (move.kind == TMoveKind::Pair)
            pairs.emplace_back(pairValue(model_, s, move), move);
        else
            others.push_back(move);
    }
    // Highest pairValue first; stable_sort keeps the model's order among equal values. Draws,
    // restores and parks follow in model order.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& x, const auto& y) { return x.first > y.first; });
    std::vector<TMove> ordered;
    for (const auto& entry : pairs) ordered.push_back(entry.second);
    ordered.insert(ordered.end(), others.begin(), others.end());
    for (const TMove& move : ordered) {
        line.push_back(move);
        if (_search(model_.apply(s, move), line, seen)) return true;
        line.pop_back();
    }
    return false;
}

// Each call starts a fresh budget, seen set and line. decided_ is set back to true, and only a
// budget run-out clears it.
std::optional<std::vector<TMove>> TSolver::solve(const TTableState& s) {
    left_ = budget_;
    decided_ = true;
    TSeenSet seen;
    std::vector<TMove> line;
    try {
        if (_search(s, line, seen)) return line;
    } catch (const TBudgetOut&) {
        decided_ = false;
    }
    return std::nullopt;
}

namespace {

// No drawn card shares a rank with a free table or reserve card: going
// through the pile again cannot help, so the restore is kept.
bool stuckForGood(const TTableModel& model, const TTableState& s) {
    // Only table and reserve cards have to leave, so only their ranks are wanted. drawn holds
    // every card still on a spot, top or buried.
    std::vector<int> wanted;
    for (TSource source : model.sources(s)) {
        if (source.where == TWhere::Table || source.where == TWhere::Reserve)
            wanted.push_back(model.piece(model.pieceAt(s, source)).rank);
    }
    return std::none_of(s.drawn.begin(), s.drawn.end(), [&](std::uint8_t c) {
        return std::find(wanted.begin(), wanted.end(), model.piece(c).rank) != wanted.end();
    });
}

}  // namespace

// Takes the first pair with the highest pairValue. The strict comparison keeps the earlier of
// equal pairs, and bestValue is ignored until some pair is found, so a negative value can still
// win.
std::optional<TMove> carefulMove(const TTableModel& model, const TTableState& s) {
    std::optional<TMove> best;
    double bestValue = 0;
    std::vector<TMove> moves = model.moves(s);
    for (const TMove& move : moves) {
        if (move.kind != TMoveKind::Pair) continue;
        double value = pairValue(model, s, move);
        if (!best || value > bestValue) {
            best = move;
            bestValue = value;
        }
    }
    if (best) return best;
    // moves offers either a Draw or a Restore, never both. So this is the draw while the pile has
    // cards, otherwise the restore unless stuckForGood.
    for (const TMove& move : moves) {
        if (move.kind == TMoveKind::Draw) return move;
        if (move.kind == TMoveKind::Restore && !stuckForGood(model, s)) return move;
    }
    // Parking a free table card lowers the free count by one, so adding 1 makes gain the number of
    // cards it uncovers. Example: uncovering two gives −1 + 2 + 1 = 2. A park that frees nothing
    // is never chosen, so best can stay nullopt.
    int bestGain = 0;
    for (const TMove& move : moves) {
        if (move.kind != TMoveKind::Park || move.a.where != TWhere::Table) continue;
        int gain = freeCount(model, model.apply(s, move)) - freeCount(model, s) + 1;
        if (gain > bestGain) {
            best = move;
            bestGain = gain;
        }
    }
    return best;
}

// Applies carefulMove until the table clears or no move is left; cardsLeft reports what remained.
TPlayLine playCareful(const TTableModel& model) {
    TPlayLine line;
    TTableState s = model.start();
    while (!model.cleared(s)) {
        std::optional<TMove> move = carefulMove(model, s);
        if (!move) break;
        line.moves.push_back(*move);
        s = model.apply(s, *move);
    }
    line.cleared = model.cleared(s);
    line.cardsLeft = model.cardsLeft(s);
    return line;
}

// A solved line has cleared set and cardsLeft at 0. On failure or budget run-out, the careful game
// is played from the start instead.
TPlayLine playBest(const TTableModel& model, int budget) {
    TSolver solver(model, budget);
    if (auto moves = solver.solve(model.start())) {
        TPlayLine line;
        line.cleared = true;
        line.moves = std::move(*moves);
        return line;
    }
    return playCareful(model);
}

// Each pair's card data is read from the state before the move is applied. Only pairs reach the
// rules, whose sequence and multiplier carry from pair to pair. The TCards built here carry card
// data only.
int scoreLine(const TTableModel& model, const TPlayLine& line) {
    TMatchRules rules;
    TTableState s = model.start();
    int points = 0;
    for (const TMove& move : line.moves) {
        if (move.kind == TMoveKind::Pair) {
            TCard picked, card;
            picked.cd = model.piece(model.pieceAt(s, move.a)).data;
            card.cd = model.piece(model.pieceAt(s, move.b)).data;
            points += rules.scorePair(picked, card);
        }
        s = model.apply(s, move);
    }
    return points + (line.cleared ? TABLE_CLEARED_BONUS : 0);
}
