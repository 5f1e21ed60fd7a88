#pragma once
// The card catalogue: every face a card can show (ordinary cards, the special
// cards of the table, the wild-card faces) and the table backgrounds, read
// once while the game loads and kept for the whole run. Also the card images
// that belong to no one entry: the three backs, the outline mask and the
// bonus icons.
//
// Ownership: entries are shared (TCardDataPtr); cards, decks and profiles
// hold them and never change them. Images are shared handles; every card
// image has its handle at the cell centre, so cards are drawn and tested
// about their centre.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/Image.h"

// Card numbers with a rule of their own.
constexpr int CARD_RESERVE_SLOT = 101;
constexpr int CARD_WILD_SHOT = 102;
constexpr int CARD_ENEMY_GOAL = 103;
constexpr int CARD_PADLOCK = 104;
constexpr int CARD_KEY = 105;

struct TCardData {
    int id = 0;  // unique within its list; ordinary cards below 100
    svc::TImagePtr img;
    int frame = 0;      // cell of img
    std::string nazwa;  // rank as written: "2" .. "10", "J", "Q", "K", "A"; equal texts pair
    int kolor = 0;      // suit 1..4; 1 and 4 share a colour, so do 2 and 3
    int seqN = 0;       // rank value: A 14, K 13, Q 12, J 11, else the number (0 without digits)
};
using TCardDataPtr = std::shared_ptr<TCardData>;
using TCardDataList = std::vector<TCardDataPtr>;

// A table background; its image is loaded the first time a table needs it.
struct TBackground {
    int id = 0;
    std::string url;
    svc::TImagePtr img;
    bool loadFailed = false;  // the image was missing or broken once: not tried again

    // Loads img from url; on failure a message box, and img stays Null.
    int loadMe();
    // loadMe while img is Null, until a load has failed: the table is drawn
    // every frame, and a missing picture is reported once, not every frame.
    int check();
};
using TBackgroundPtr = std::shared_ptr<TBackground>;

extern TCardDataList cardList;         // cards.dat, numbers below 101, file order
extern TCardDataList specialCardList;  // cards.dat, numbers 101 and above
extern TCardDataList specCardList;     // specCards.dat: the wild-card faces
extern std::vector<TBackgroundPtr> backgroundList;
extern std::array<svc::TImagePtr, 3> cardBacks;
extern svc::TImagePtr cardMask;                   // the card outline, for covering tests
extern std::array<svc::TImagePtr, 5> bonusIcons;  // index = bonus kind 1..4; 0 empty

// "data/cards.dat" with the backs, the mask and the bonus icons.
int loadCardCatalogue();
// "data/specCards.dat".
int loadSpecCardCatalogue();
// "data/backgrounds.dat"; no image is loaded yet.
int loadBackgrounds();

// Null when no entry has that number. findCardData looks in cardList, then
// in specialCardList.
TCardDataPtr findCardData(int id);
TCardDataPtr findSpecCardData(int id);
TBackgroundPtr findBackground(int id);
// A new list of the cardList entries numbered below 100, in list order.
TCardDataList ordinaryCardData();

// The rank value of a rank name.
int rankValue(std::string_view nazwa);

// Empties every list and drops the images, for tests.
void resetCatalogue();
