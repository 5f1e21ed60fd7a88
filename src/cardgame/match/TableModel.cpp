/*
 * Builds a TTableModel from a live level and moves a TTableState by the player's moves. fromLevel
 * turns the table, drawn, pile, reserve and held cards into pieces, records which later table card
 * lies on which earlier one, and fills the start state. Table cards are added first, so table card
 * i is piece i. sources, pieceAt and moves read a state. apply copies it, removes used cards
 * through _take, and ends every move with _collectWild so no uncovered wild card stays on the
 * table. key flattens a state for the solver's seen set.
 */
#include "cardgame/match/TableModel.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "cardgame/Covering.h"
#include "cardgame/match/MatchRules.h"
#include "levels/Level.h"

namespace {

// A card whose state text starts with ERASE is already leaving; fromLevel leaves it out
// everywhere.
bool leaving(const TCard& card) {
    return card.state.compare(0, 5, "ERASE") == 0;
}

// Null data is never ordinary. Only ordinary cards are kept on spots, filled into reserve slots or
// parked; other cards drawn from the pile vanish.
bool ordinary(const TCardDataPtr& data) {
    return data && data->id <= 100;
}

// The rank classes of the rules' sameRank: one stand-in card per class.
int rankClass(std::vector<TCard>& classes, const TCardDataPtr& data) {
    TCard card;
    card.cd = data;
    for (std::size_t k = 0; k < classes.size(); ++k) {
        if (sameRank(classes[k], card)) return int(k);
    }
    classes.push_back(card);
    return int(classes.size()) - 1;
}

// A tie keeps the lower index. With no spots at all the result is 0, which fromLevel can use
// because it always makes at least one spot.
int nearestSpot(const TLevel& level, const TCard& card) {
    TDim place = restingPlace(card);
    int best = 0;
    float bestDistance = 0;
    for (std::size_t k = 0; k < level.spot.size(); ++k) {
        float d = std::hypot(place.x - level.spot[k].x, place.y - level.spot[k].y);
        if (k == 0 || d < bestDistance) {
            best = int(k);
            bestDistance = d;
        }
    }
    return best;
}

void eraseValue(std::vector<std::uint8_t>& list, std::uint8_t value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

std::string TTableState::key() const {
    // present is copied as its raw eight bytes. Each list is preceded by its length, so cards
    // cannot shift from one list into the next and still give the same key. Slots need no length
    // because their count is fixed by the model, and held needs none because it comes last.
    std::string k(reinterpret_cast<const char*>(&present), sizeof present);
    k += char(restores);
    k += char(deck.size());
    k.append(deck.begin(), deck.end());
    for (const auto& spot : spots) {
        k += char(spot.size());
        k.append(spot.begin(), spot.end());
    }
    // The order drawn matters only for a restore still to come.
    if (restores > 0) k.append(drawn.begin(), drawn.end());
    for (std::int16_t slot : slots) k += char(slot);
    k += '|';
    k.append(held.begin(), held.end());
    return k;
}

int TTableModel::_addPiece(const TCardDataPtr& data, const TCardPtr& card) {
    // classes is thread_local and kept between calls, so every model built on one thread numbers
    // ranks the same way. It grows by one entry for each rank text not met before.
    static thread_local std::vector<TCard> classes;
    TPiece piece;
    piece.data = data;
    piece.card = card;
    piece.rank = rankClass(classes, data);
    // Pile cards have no live card, so they have bonus 0 and are never wild.
    if (card) {
        piece.bonus = card->bonusC;
        piece.wild = card->spec != 0;
    }
    pieces_.push_back(piece);
    return int(pieces_.size()) - 1;
}

TTableModel TTableModel::fromLevel(const TLevel& level, const TCardList& heldWildCards, int restores) {
    TTableModel model;
    TTableState& s = model.start_;
    s.restores = restores;
    // At least one spot, so a draw has somewhere to go even on a level without spots.
    s.spots.resize(std::max<std::size_t>(level.spot.size(), 1));

    TCardList table;
    // At most 64 table cards, so each fits one bit of present.
    for (const TCardPtr& card : level.cards) {
        if (card && card->cd && !card->helpDeck && !leaving(*card) && table.size() < 64)
            table.push_back(card);
    }
    // isFree, _collectWild and the solver rely on table card i being piece i.
    for (const TCardPtr& card : table) model._addPiece(card->cd, card);
    model.tableCount_ = int(table.size());
    // Shifting a 64-bit one by 64 is undefined, so a full table sets every bit directly. Otherwise
    // n cards give the low n bits; 3 cards give 0b111.
    s.present = table.size() == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << table.size()) - 1;
    model.cover_.assign(table.size(), 0);
    // Only pairs i<j are tested, and the bit goes on i, so a later card in the level's list lies
    // on an earlier one it overlaps. The distance test spares the overlap test for cards too far
    // apart.
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            if (pointDistance(table[i]->dim, table[j]->dim) >= COVER_DISTANCE) continue;
            if (cardsOverlap(*table[i], *table[j])) model.cover_[i] |= std::uint64_t(1) << j;
        }
    }

    // Drawn cards still lying out go into drawn and onto the spot nearest their resting place, in
    // the level's order, so the last one is on top.
    for (const TCardPtr& card : level.cards) {
        if (!card || !card->cd || !card->helpDeck || leaving(*card)) continue;
        if (!ordinary(card->cd)) continue;  // a drawn special card leaves once clicked
        auto index = std::uint8_t(model._addPiece(card->cd, card));
        s.drawn.push_back(index);
        s.spots[std::size_t(nearestSpot(level, *card))].push_back(index);
    }
    // The pile keeps level.deck's order, so its last card is drawn first.
    for (const TCardDataPtr& data : level.deck) {
        if (data) s.deck.push_back(std::uint8_t(model._addPiece(data, nullptr)));
    }
    // An empty slot card becomes SLOT_EMPTY and is kept for slotCard. An ordinary card becomes a
    // filled slot with a Null slot card. Any other card adds no slot, so slots and slotCards_ stay
    // the same length.
    for (const TCardPtr& card : level.listaRezerwowych) {
        if (!card || !card->cd || leaving(*card)) continue;
        if (card->cd->id == CARD_RESERVE_SLOT) {
            s.slots.push_back(SLOT_EMPTY);
            model.slotCards_.push_back(card);
        } else if (ordinary(card->cd)) {
            s.slots.push_back(std::int16_t(model._addPiece(card->cd, card)));
            model.slotCards_.push_back(nullptr);
        }
    }
    for (const TCardPtr& card : heldWildCards) {
        if (card && card->cd) s.held.push_back(std::uint8_t(model._addPiece(card->cd, card)));
    }
    // Wild cards already uncovered at the start go straight to the collection.
    model._collectWild(s);
    return model;
}

// A wild card can be free here; sources is what leaves it out.
bool TTableModel::isFree(const TTableState& s, int i) const {
    return (s.present >> i & 1) && !(cover_[std::size_t(i)] & s.present);
}

// The order is table, spot, reserve, held, and moves pairs an earlier source with a later one.
// Only the top card of each spot is a source.
std::vector<TSource> TTableModel::sources(const TTableState& s) const {
    std::vector<TSource> out;
    for (int i = 0; i < tableCount_; ++i) {
        if (isFree(s, i) && !pieces_[std::size_t(i)].wild) out.push_back({TWhere::Table, std::uint8_t(i)});
    }
    for (std::size_t k = 0; k < s.spots.size(); ++k) {
        if (!s.spots[k].empty()) out.push_back({TWhere::Spot, std::uint8_t(k)});
    }
    for (std::size_t k = 0; k < s.slots.size(); ++k) {
        if (s.slots[k] >= 0) out.push_back({TWhere::Reserve, std::uint8_t(k)});
    }
    if (heldUsable) {
        for (std::size_t k = 0; k < s.held.size(); ++k) out.push_back({TWhere::Held, std::uint8_t(k)});
    }
    return out;
}

int TTableModel::pieceAt(const TTableState& s, TSource source) const {
    switch (source.where) {
        case TWhere::Table:
            return source.index < tableCount_ && (s.present >> source.index & 1) ? source.index : -1;
        case TWhere::Spot:
            if (source.index >= s.spots.size() || s.spots[source.index].empty()) return -1;
            return s.spots[source.index].back();
        case TWhere::Reserve:
            // The max maps both SLOT_EMPTY and SLOT_GONE to -1.
            return source.index < s.slots.size() ? std::max<int>(s.slots[source.index], -1) : -1;
        case TWhere::Held:
            return source.index < s.held.size() ? s.held[source.index] : -1;
    }
    return -1;
}

std::vector<TMove> TTableModel::moves(const TTableState& s) const {
    std::vector<TMove> out;
    std::vector<TSource> from = sources(s);
    for (std::size_t a = 0; a < from.size(); ++a) {
        for (std::size_t b = a + 1; b < from.size(); ++b) {
            // Two held wild cards are never paired together; any other two sources of equal rank
            // make a move.
            if (from[a].where == TWhere::Held && from[b].where == TWhere::Held) continue;
            if (piece(pieceAt(s, from[a])).rank != piece(pieceAt(s, from[b])).rank) continue;
            out.push_back({TMoveKind::Pair, from[a], from[b], 0});
        }
    }
    // A restore is offered only once the pile is empty, with a restore left and some card still on
    // a spot.
    if (!s.deck.empty()) {
        out.push_back({TMoveKind::Draw, {}, {}, 0});
    } else if (s.restores > 0 && !s.drawn.empty()) {
        out.push_back({TMoveKind::Restore, {}, {}, 0});
    }
    // Each empty slot can take any ordinary table or spot-top card, so one empty slot and three
    // such sources give three park moves.
    for (std::size_t k = 0; k < s.slots.size(); ++k) {
        if (s.slots[k] != SLOT_EMPTY) continue;
        for (TSource source : from) {
            bool parkable = source.where == TWhere::Table || source.where == TWhere::Spot;
            if (parkable && ordinary(piece(pieceAt(s, source)).data))
                out.push_back({TMoveKind::Park, source, {}, std::uint8_t(k)});
        }
    }
    return out;
}

void TTableModel::_take(TTableState& s, TSource source) const {
    switch (source.where) {
        case TWhere::Table:
            s.present &= ~(std::uint64_t(1) << source.index);
            break;
        case TWhere::Spot: {
            std::uint8_t top = s.spots[source.index].back();
            s.spots[source.index].pop_back();
            // The spot's top leaves drawn too, so a restore brings back only cards still lying on
            // spots.
            eraseValue(s.drawn, top);
            break;
        }
        case TWhere::Reserve:
            // A used slot becomes SLOT_GONE rather than SLOT_EMPTY, so it never takes another
            // card.
            s.slots[source.index] = SLOT_GONE;
            break;
        case TWhere::Held:
            // Erasing shifts later held cards down by one; apply orders its two takes for this.
            s.held.erase(s.held.begin() + source.index);
            break;
    }
}

void TTableModel::_collectWild(TTableState& s) const {
    // Repeats until a pass collects nothing. A wild card lies only under later cards, so
    // collecting wild card i can uncover an earlier wild card the same pass has already gone by.
    bool moved = true;
    while (moved) {
        moved = false;
        for (int i = 0; i < tableCount_; ++i) {
            if (!pieces_[std::size_t(i)].wild || !isFree(s, i)) continue;
            s.present &= ~(std::uint64_t(1) << i);
            int rank = pieces_[std::size_t(i)].rank;
            bool holds = std::any_of(s.held.begin(), s.held.end(),
                                     [&](std::uint8_t h) { return pieces_[h].rank == rank; });
            // A wild card whose rank the collection already holds leaves present without being
            // added.
            if (!holds) s.held.push_back(std::uint8_t(i));
            moved = true;
        }
    }
}

TTableState TTableModel::apply(const TTableState& s, const TMove& move) const {
    TTableState next = s;
    switch (move.kind) {
        case TMoveKind::Pair: {
            // Both pieces are read from s before anything is taken, so the restore check below
            // still finds them.
            int a = pieceAt(s, move.a), b = pieceAt(s, move.b);
            // Taken in descending place order so a held index stays valid.
            bool bothHeldOrder = move.a.where == move.b.where && move.a.index < move.b.index;
            _take(next, bothHeldOrder ? move.b : move.a);
            _take(next, bothHeldOrder ? move.a : move.b);
            // Each live card carrying bonus 4 adds one restore.
            for (int p : {a, b}) {
                if (p >= 0 && pieces_[std::size_t(p)].bonus == 4 && pieces_[std::size_t(p)].card)
                    next.restores++;
            }
            break;
        }
        case TMoveKind::Draw: {
            std::uint8_t card = next.deck.back();
            next.deck.pop_back();
            if (!ordinary(piece(card).data)) break;  // a wild shot or goal card: clicked away
            // The drawn card goes onto the spot with the fewest cards, the lowest index on a tie;
            // sizes 2, 1, 1 put it on spot 1.
            std::size_t best = 0;
            for (std::size_t k = 1; k < next.spots.size(); ++k) {
                if (next.spots[k].size() < next.spots[best].size()) best = k;
            }
            next.spots[best].push_back(card);
            next.drawn.push_back(card);
            break;
        }
        case TMoveKind::Restore:
            // The cards still on spots become the pile in drawn order, so the last one drawn comes
            // out first again. Cards paired off the spots do not return.
            next.deck = next.drawn;
            next.drawn.clear();
            for (auto& spot : next.spots) spot.clear();
            next.restores--;
            break;
        case TMoveKind::Park: {
            // p is read from s before the take. moves offers parks only into SLOT_EMPTY slots.
            int p = pieceAt(s, move.a);
            _take(next, move.a);
            next.slots[move.slot] = std::int16_t(p);
            break;
        }
    }
    // Any move can uncover a wild card, so the collection is settled before the state is returned.
    _collectWild(next);
    return next;
}

bool TTableModel::cleared(const TTableState& s) const {
    // Cards left on spots, in the pile or in the collection do not block a clear.
    return s.present == 0 &&
           std::none_of(s.slots.begin(), s.slots.end(), [](std::int16_t v) { return v >= 0; });
}

int TTableModel::cardsLeft(const TTableState& s) const {
    int n = std::popcount(s.present);
    // SLOT_EMPTY and SLOT_GONE count nothing.
    for (std::int16_t v : s.slots) n += v >= 0;
    return n;
}
