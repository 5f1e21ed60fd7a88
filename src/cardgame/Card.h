#pragma once
// One card on the screen: a table card of a level, a card drawn from the
// deck, a reserve card, a wild card in the player's collection, or a card in
// flight between these places. It knows its face, where it is, how it is
// turned and which motion it is in. Every motion is a named state; each
// frame the card advances its state by `delta` and, when a motion ends,
// moves itself between the lists of its table, the match screen and the
// profile (see TableLinks.h).
//
// Ownership: cards are shared (TCardPtr) because they move between lists;
// always make them with std::make_shared. `level` is a plain back pointer to
// the table the card belongs to; the table outlives its cards' motions.
// Card data and images are shared, never owned.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cardgame/CardData.h"
#include "services/Image.h"
#include "services/Records.h"

class TCard;
class TCardTable;
using TCardPtr = std::shared_ptr<TCard>;
using TCardList = std::vector<TCardPtr>;

// The highlight drawn over a card under the pointer.
extern svc::TImagePtr highlightFrame;
// Loads highlightFrame ("gfx/gui/mainGame/ramka.png") with its handle at the centre.
int loadHighlightFrame();

class TCard : public std::enable_shared_from_this<TCard> {
public:
    TCardPtr copyOf;               // the card a copy was made of
    std::weak_ptr<TCard> _parent;  // editor: the card whose line this one belongs to
    svc::TImagePtr revers;         // the back image
    TCardTable* level = nullptr;
    int bonusC = 0;  // 0 none, 1 shuffle, 2 retry, 3 undo, 4 restore
    TCardDataPtr cd;
    int numer = 0;  // number in the level; drawing order after a shuffle
    TDim dim = offTablePoint();
    float rot = 0;
    float dRot = 0;  // rotation at the start of a motion, or a shuffle's final rotation
    float sx = 1, sy = 1;
    float dsx = 1;                               // target of sx in the continuous turn-over
    int side = 0;                                // 1 face up
    std::optional<TDim> startDim, endDim, mDim;  // the current flight
    std::optional<TDim> dimPam;  // remembered home: a deck spot, or a shuffle's record (w rotation, h number)
    float moveP = 0;             // flight progress 0..1
    int spec = 0;                // 1 wild card
    float overA = 0, dOverA = 0;
    int over = 0;
    int helpDeck = 0;  // drawn from the deck
    float alpha = 1;
    float _p = 0;
    float ca = 1, dca = 1;  // drawing alpha and its target
    std::string state;
    int time = 0;  // a delayed motion waits until this millisecond time
    std::optional<TDim> point;
    std::optional<TDim> lastDim;
    TCardList subCards;
    int released = 1;
    std::optional<TDim> scDim;  // place in the wild-card fan
    float scSpace = 0, scK = 0, dscK = 0, sPer = 0, startK = 0, rememberK = 0;
    float sSpecOdl = 0, specOdl = 0, dSpecOdl = 0;
    int pickedUp = 0;
    int oznacz1 = 0, oznacz2 = 0;  // green and red tints
    std::string _lastState;
    TCardList* whereTo = nullptr;  // where a card moving back is put on arrival
    int pairTime = 0;
    float pairP = 0, dPairp = 0;  // hint pulse and its target
    int pairCount = 0;

    static TDim offTablePoint();
    // A card's shadow leaves out its middle where the card covers it; on,
    // every shadow is drawn whole (to compare the two).
    static bool wholeShadows;

    // Queries.
    std::string getStateString() const { return state; }
    int inWildCards() const;
    int isPair() const;
    int isMoving() const { return state == "MOVE"; }
    int isFlying() const { return state.rfind("FLY", 0) == 0; }
    int isSpecFree() const;
    int isCardErased() const { return moveP == 1 && state == "LIE"; }
    int isPadlock() const { return cd && cd->id == CARD_PADLOCK; }
    int setCardData(const TCardDataPtr& data);
    int setState(std::string_view s);
    // The quarter of the screen the centre lies in: 0 top left, 1 top right,
    // 2 bottom left, 3 bottom right.
    int countCwiartka() const;
    // The direction a card leaves the table in, by quarter.
    int randRotFromPosition() const;
    // The turn-over: the x-scale of a card turned about its vertical axis
    // by `angle` degrees; also sets `side`.
    float countXSCaleBYRot(float angle, int log = 0);

    // Per frame. update returns 1 when the pointer is over the card.
    int update();
    int update_off();
    int updateOVER(int faceUpOnly);
    int _updateOverAlpha();
    int _updateState();
    // One frame of the hint pulse of a hint card: the card grows and
    // shrinks. Returns 1 when its three pulses are over and the hint hides.
    int _updatePair();
    // Back to flat before a new hint starts pulsing.
    void resetPair();
    int _updateSpec();
    int _update_spec_kat();
    int _update_spec_position();

    // Motion starters.
    int showOnBegining(int delay);
    int showUp();
    int moveToSpot(const TDim& target);
    int erase(const std::optional<TDim>& target, int delay);
    int eraseSpec();
    int destroyMe(const std::optional<TDim>& target, int delay);
    int eraseDefinitly(int delay);
    int eraseDefinitly2(const std::optional<TDim>& target, int delay);
    int flyOut(int delay);
    int shuffle(int delay, const TDim& record);
    int shuffle2();
    int shuffle3(int delay);
    int rezerwa(const TCard& slot);
    int moveBack(const TDim& target);
    int moveBackSpec(const TDim& target);
    int moveToDeck(const TDim& target, int delay);
    int moveToDeck2(const TDim& target, int delay);
    // Sends a shown wild card to the collection; 1 when the player already
    // holds one of its rank, and the card is thrown away instead.
    int pickUp();

    // Covering.
    int check(const TCardList& list, int mode);
    int checkShuffle(const TCardList& list);
    int Obstructed() const;
    int collide1() const;
    int collide2() const;
    int collideWithDraw1() const;
    int collideWithDraw2() const;
    int collideShuffle1() const;
    int collideShuffle2() const;

    // Drawing.
    int draw();
    int _drawSettings();
    int _drawShadow();
    int _shadowHiddenInset() const;
    int _drawSide();
    int _drawOver();
    int _drawErased();
    int _drawPair();

    // The table the card acts on: its own, or the one in play.
    TCardTable* _table() const;

    // The 22 state handlers.
    int _update_STATE_ERASE2();
    int _update_STATE_ERASE3();
    int _update_STATE_ERASE4();
    int _update_STATE_ERASE();
    int _update_STATE_ERASE_SPEC();
    int _update_STATE_MOVE_SHOW();
    int _update_STATE_SHOW();
    int _update_STATE_MOVE();
    int _update_STATE_FLY_OUT();
    int _update_STATE_SHUFFLE1();
    int _update_STATE_SHUFFLE3();
    int _update_STATE_REZERWA();
    int _update_STATE_MOVE_BACK();
    int _update_STATE_MOVE_BACK_TO_DECK();
    int _update_STATE_MOVE_TO_DECK();
    int _update_STATE_FLY_OFF();
    int _update_STATE_FLY_PREPARE();
    int _update_STATE_FLY_TO_SPEC_CARDS();
    int _update_STATE_HIDE_DOWN();
    int _update_STATE_PULL_UP();
    int _update_STATE_PULL_DOWN();
    int _update_STATE_DESTROY();

private:
    // Shared steps of the motions.
    bool _waiting() const;
    bool _spinAway(float rate);
    void _advance(float& progress, float rate);
    void _fly(float progress, bool truncate = false);
    void _setCornerControl();
    void _setFanControl();
    void _startFlight(const std::optional<TDim>& target, float distance, float angle);
    float _leaveAngle() const;
    void _continuousTurn();
    void _leaveTable();
    void _faceImage() const;
};

// Helpers of lists of cards. Removal while a list is walked is allowed: see
// forEachCard.
bool containsCard(const TCardList& list, const TCard* card);
void removeCard(TCardList& list, const TCard* card);
// Calls fn for every card of the list; the card being visited may remove
// itself or others, and cards appended meanwhile are visited too.
template <typename Fn>
void forEachCard(TCardList& list, Fn fn) {
    for (std::size_t i = 0; i < list.size();) {
        TCardPtr card = list[i];
        fn(card);
        if (i < list.size() && list[i] == card) ++i;
    }
}
