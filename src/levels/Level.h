#pragma once
// A level: one card table with its layout cards, reserve cards, draw pile
// and settings, read from a level file (.lvl) and written back by the
// editor and the profile. While a match plays it, the TLevel is the live
// state of the table.
//
// Ownership: a level owns its cards (shared handles, since they move to the
// match screen's lists and back) and refers to shared catalogue entries.
// Levels are held by TLevelPtr; cards point back to theirs.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cardgame/CardData.h"
#include "cardgame/TableLinks.h"
#include "services/Records.h"

class TRCMFile;

// A level reference inside a match.
class TLevelData {
public:
    virtual ~TLevelData() = default;
    int id = 0;  // the level's number within its match
    std::string url;
    int dogrywka = 0;  // extra-time mark
};

class TLevel : public TLevelData, public TCardTable {
public:
    TLevel();

    // The level number of the file. It hides TLevelData::id, which (with url
    // and dogrywka) stays at its start value on a loaded level.
    int id = 0;
    int wildShotMin = 0, wildShotMax = 0;
    int wildCardsMin = 0, wildCardsMax = 0;
    int bonusShuffleMin = 0, bonusShuffleMax = 0;
    int bonusRetryMin = 0, bonusRetryMax = 0;
    int bonusUndoMin = 0, bonusUndoMax = 0;
    int bonusRestoreMin = 0, bonusRestoreMax = 0;
    int cardsCounter = 0;  // kept and written back, not interpreted
    int deckX = 512, deckY = 700;
    std::vector<TDim> spot;  // deck spots
    int spotd = 0;           // the spot the next drawn card remembers as its home
    int spots = 2;
    int reversN = 0;  // which card back every card shows, drawn when the level is made
    int deckImg = 0;
    // Empty when the level file was read; otherwise the message that names
    // the file. Such a level holds nothing and must not be played: an empty
    // table would count as won at once.
    std::string loadError;
    TCardList listaRezerwowych;
    TBackgroundPtr backGround;
    std::vector<TDim> backElements;
    // cards and deck come from TCardTable.
    std::vector<TDim> allCards;  // layout records: x, y, w rotation, h card number
    TCardPtr over;               // the card under the pointer after updateCards
    std::vector<TCardList> deckHelpCards;
    TCardDataList allowedSpec;
    TCardDataList deckPom;  // the deck as loaded
    int time = 0, score = 0, wynik1 = 0, wynik2 = 0, highestPass = 0;

    int setBackground(int i);
    int countSpots();
    int countOnlyPlayableCards() const;
    int countPlayableCards() const;
    int countPlayableCardsWin() const;
    int _saveCards(TRCMFile& file) const;
    int _saveDeck(TRCMFile& file) const;
    int _saveStandards(TRCMFile& file) const;
    int _saveRezerwowi(TRCMFile& file) const;
    int save(std::string_view path) const;
    // The level file's text, as save writes it.
    std::string fileText() const;
    int drawBack();
    int drawRezerwa();
    int drawCards();
    int drawDeckCards();
    int drawErasedCards();
    int drawDeck();
    // Where the next card would lie on the fanned pile, and the like.
    TDim getDeckDim() const;
    TDim getDeckDim2(int i) const;
    TDim getDeckDimReverse() const;
    int updateCards();
    int updateCards_off();
    int updateDeckOVER() const;
    int isDeckCard() const;
    int isCardMoving() const;
    // The spot with the fewest cards on it; the lower one on a tie.
    TDim getFreeSpot() const;
    // Draws the next card onto a spot; with the pile empty, the drawn cards
    // go back under it and the result is Null.
    TCardPtr addCardFromDeck();
    TCardPtr addFromDeck(const TCardDataPtr& data, int add);
    int addDeckCardsToCards();
    int addDeck(const TCardDataList& list);
    int addCard(const TCardPtr& card);
    TCardDataPtr getCardFromDeck();
    TCardPtr getCardByIndex(int i) const;
    TCardPtr getRandomCard() const;
    TCardPtr getRandomCardForBonus() const;
    int playerWins() const { return countPlayableCardsWin() == 0; }
    int playerLose() const { return 0; }

    // Preparing for play, in the order prepareAtStart runs them.
    int _prepareCardsShuffle();
    int _prepareWildShots();
    int _prepareWildCards();
    int _prepareShuffleBonus();
    int _prepareUndoBonus();
    int _prepareRetryBonus();
    int _prepareRestoreBonus();
    int _prepareDeckShuffle();
    // With the opponent's strength (its chance in percent), hides the
    // opponent's goal card in the deck.
    int _prepareBramki(int opponentProcent);
    int _preparePass();
    int prepareAtStart(int opponentProcent);
    int makeDeckAfterShuffle();

    svc::TImagePtr backImage() const;
    // Turns every card of the level, table and reserves, to card back n (0 to 2).
    void setCardBack(int n);

private:
    int _prepareBonus(int minimum, int maximum, int kind);
};
using TLevelPtr = std::shared_ptr<TLevel>;

// Where a card will lie: the end of its flight while it is on its way,
// else where it lies now.
TDim restingPlace(const TCard& card);

// A level read from its file; a missing file gives an empty level.
TLevelPtr loadLevel(std::string_view path);
// An empty level for the editor, with its spots and background 1 loaded.
TLevelPtr newEditorLevel();
// The deck's place on a new editor level: beside the pass gauge, as on the game's tables.
constexpr int EDITOR_DECK_X = 800, EDITOR_DECK_Y = 690;
