#pragma once
// A dealt table reduced to what decides whether it can be cleared: which
// table cards lie on which (the game's covering test), which cards pair (the
// rules' sameRank), the draw pile and its spots, the reserve slots, the
// player's wild cards and restores. It changes only by the player's moves,
// so a search can copy its states cheaply. Chance is left out: a drawn wild
// shot or opponent's goal card simply leaves once clicked, and the table
// cards its event might throw off stay.
//
// Ownership: the model keeps shared handles of the card data and, when built
// from a live table, of the cards and reserve slots a move clicks. A state
// names cards by their index in the model (at most 64 table cards).
#include <cstdint>
#include <string>
#include <vector>

#include "cardgame/Card.h"

class TLevel;

// One card the model knows: on the table, in the pile, in a reserve slot or
// in the player's collection of wild cards.
struct TPiece {
    TCardDataPtr data;
    TCardPtr card;      // the live card, Null for a card still in the pile
    int rank = 0;       // cards of equal rank pair
    int bonus = 0;      // the bonus the card carries (4 a restore)
    bool wild = false;  // a wild card lying face down on the table
};

// Where a card is taken from for a move.
enum class TWhere : std::uint8_t { Table, Spot, Reserve, Held };
struct TSource {
    TWhere where = TWhere::Table;
    std::uint8_t index = 0;  // table card, spot, reserve slot, or place in the collection
    bool operator==(const TSource&) const = default;
};

enum class TMoveKind : std::uint8_t { Pair, Draw, Restore, Park };
struct TMove {
    TMoveKind kind = TMoveKind::Draw;
    TSource a, b;           // the pair (a picked first), or a the card parked
    std::uint8_t slot = 0;  // the reserve slot a card is parked in
    bool operator==(const TMove&) const = default;
};

constexpr std::int16_t SLOT_EMPTY = -1;  // a reserve slot waiting for a card
constexpr std::int16_t SLOT_GONE = -2;   // used up

struct TTableState {
    std::uint64_t present = 0;                     // table cards still lying
    std::vector<std::uint8_t> deck;                // the pile; the last is drawn next
    std::vector<std::uint8_t> drawn;               // cards on the spots in the order drawn
    std::vector<std::vector<std::uint8_t>> spots;  // each spot's cards, the top last
    std::vector<std::int16_t> slots;               // SLOT_EMPTY, SLOT_GONE or the card held
    std::vector<std::uint8_t> held;                // wild cards in the collection
    int restores = 0;

    // The whole state as bytes, for telling states apart.
    std::string key() const;
};

class TTableModel {
public:
    // The table as it lies now: the level's cards (drawn ones on their
    // spots), its pile and reserve slots, the player's wild cards and
    // restores. Cards still flying off the table count as gone.
    static TTableModel fromLevel(const TLevel& level, const TCardList& heldWildCards, int restores);

    // False: the wild cards of the collection are not played (a player who
    // cannot reach them in their fan).
    bool heldUsable = true;

    const TTableState& start() const { return start_; }
    const TPiece& piece(int i) const { return pieces_[std::size_t(i)]; }
    int tableCount() const { return tableCount_; }
    // The later table cards that lie on table card i.
    std::uint64_t coveredBy(int i) const { return cover_[std::size_t(i)]; }
    // The slot card of reserve slot k (Null when the level has none there).
    const TCardPtr& slotCard(int k) const { return slotCards_[std::size_t(k)]; }

    bool isFree(const TTableState& s, int i) const;
    // Cards the player can take now for a pair.
    std::vector<TSource> sources(const TTableState& s) const;
    // The card a source names; -1 when there is none.
    int pieceAt(const TTableState& s, TSource source) const;
    // Every move allowed now, pairs first.
    std::vector<TMove> moves(const TTableState& s) const;
    TTableState apply(const TTableState& s, const TMove& move) const;
    bool cleared(const TTableState& s) const;
    // Table cards plus cards held in reserve slots: what still has to go.
    int cardsLeft(const TTableState& s) const;

private:
    std::vector<TPiece> pieces_;
    std::vector<std::uint64_t> cover_;
    std::vector<TCardPtr> slotCards_;
    int tableCount_ = 0;
    TTableState start_;

    int _addPiece(const TCardDataPtr& data, const TCardPtr& card);
    void _take(TTableState& s, TSource source) const;
    // Uncovered wild cards go to the collection, or away when its rank is held.
    void _collectWild(TTableState& s) const;
};
