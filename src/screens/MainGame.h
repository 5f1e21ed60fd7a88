#pragma once
// The match screen: one level of a football match played on the card table.
// It deals the level, runs play (the rules live in TMatchRules), the deck,
// the helps and the special cards, draws the table and the HUD, and ends
// the level with the command that follows.
//
// The class is split over three files by concern:
//   MainGame.cpp       the flow: start of play, frame loop, states, input, ends
//   MainGameHelps.cpp  the deck, bonuses, shuffle, undo, wild cards, reserves,
//                      the event cards and the table operations of events
//   MainGameDraw.cpp   what it loads for its looks and how it draws a frame
//
// Ownership: one screen object serves every level for the whole run. The
// level and the match are shared with the profile that started them; the
// lists of TMatchLink hold the cards in flight between the table and the
// erase spots, the deck or the collection.
#include <memory>
#include <string>
#include <vector>

#include "cardgame/TableLinks.h"
#include "cardgame/match/MatchRules.h"
#include "levels/Level.h"
#include "player/MatchStateLink.h"
#include "screens/Ekran.h"
#include "services/Image.h"
#include "services/ImageFont.h"
#include "services/Records.h"
#include "tournament/Mecz.h"

class TBMFont;
class TProfile;

class TMainGame : public TEkran, public TMatchLink, public TMatchShow, public TMatchStateLink {
public:
    // The screen keeps the profile's sequence and pass (TMatchStateLink)
    // from construction on.
    TMainGame();
    ~TMainGame() override;

    // ---- TMatchStateLink: the sequence and pass the profile keeps ----
    void storeMatchState(TMatchState& state) const override;
    void restoreMatchState(const TMatchState& state) override;

    // ---- Flow (MainGame.cpp) ----
    // The level to play and the match it belongs to; clears the undo list.
    int setLevel(const TLevelPtr& newLevel, const TMeczPtr& newMecz);
    // Plays the level; testing 1 is the level editor's test. Returns the
    // next command: "GET-NEXT-LEVEL", "RESTART-LEVEL" or "MAIN-MENU".
    std::string mainLoop(int testing);
    int prepare(int testing);
    int update() override;
    void setState(const std::string& s);
    void setStartData();
    void finalizeLevel();
    int nothingIsHappening() const;
    void showWyniki();
    // A pair the player could make now, chosen at random; Null when none.
    TCardPairPtr getRandomPair() const;
    void WIN();
    void retry();
    void goMENU();
    void clearLastLevel();
    std::string getLevelTime();
    int getMatchLevelNumber() const;
    // What keeps moving while an overlay runs over the screen: the emitters
    // (the bows among them) and the particles.
    void _updateFromOtherScreen();

    // ---- Helps, special cards and event operations (MainGameHelps.cpp) ----
    void giveDeckCard();
    void giveDeckCards();
    void checkIfBonus(TCard& card);
    void foundBonus(TCard& card);
    void shuffle();
    void _updateCardsShuffle();
    void _landShuffle();
    void cofnij();
    bool zdarzenie(TZdarzenie record);
    void clickSpecCard(TCard& card) override;
    void clickSpecCardUse(const TCardPtr& card);
    int clickRealySpecialCard(TCard& card);
    void sendToRezerwowy(const TCardPtr& card, const TCardPtr& slot);
    void specialEvent(TCard& card) override;
    void enemyGoalHit(TCard& card) override;
    // The opponent's shot at goal, and what follows from it; the attack card
    // that started it (null for the developer's key) flies off.
    void _enemyAttack(TCard* card = nullptr);
    void giveNewRandomSpecCard();
    void addDeckCards(int n);
    void eraseCards(int n);
    void eraseDeckCards(int n);
    void eraseErasedCards() override;
    void _updateSpecCards();
    // The pointer is on a card of the wild-card fan, which lies over the
    // table's corner and the deck.
    bool _pointerOnFan() const;
    // The pointer over the table: the card under it, and a press on it or
    // on the deck.
    void _GAME_update_over();

    // ---- Looks (MainGameDraw.cpp) ----
    int setup() override;
    int draw() override;
    int _setupGUI();
    int _setupGFX();
    int _setupFonts();
    int _setupTxt();
    // Where the pass gauge shows `value`: the point on the upper half of the
    // ellipse `drive` (centre and radii), the angle along it in degrees, and
    // the ball's scale there (40 % at 0, full size at maxPass).
    struct TGaugePoint {
        float x = 0, y = 0, angle = 0, scale = 1;
    };
    static TGaugePoint passGaugePoint(const TDim& drive, float value, float maxPass);
    // What the deck shows at its next place: the count of its cards, or the
    // restore text (a wrapped block) when it is empty.
    struct TDeckInfo {
        std::string text;
        TRGB colour;
        bool block = false;
    };
    TDeckInfo deckInfo() const;
    // The steps of a frame, in the order draw runs them. _drawWyniki returns
    // 1 when it drew the results panel.
    int _drawLevel();
    int _drawRestoreMarker();
    int _drawDeckTexts();
    int _drawPicked();
    int _drawPanels();
    int _drawWyniki();
    int _drawPass();
    int _drawPassFlag(float value, float a, float b, float c);
    int _drawNumbers();
    int _drawCardsInFlight();
    int _drawPaires();
    int _drawDebug();
    // Text with a black outline and a soft shadow centred on (x, y) in the
    // current image font; the 2 form is a centred block 120 pixels wide.
    void _drawInfoText(std::string_view text, float x, float y, TRGB colour);
    void _drawInfoText2(std::string_view text, float x, float y, TRGB colour);
    // The rectangles of a picture that hold a visible pixel, as runs of
    // square tiles along each row of tiles.
    static std::vector<TDim> visibleParts(const svc::TPixmap& pixmap, int tile);
    // The parts of `mask` worth drawing: its clear middle costs nothing.
    std::vector<TDim> maskParts;

    // ---- TMatchLink: what the cards ask of the screen ----
    TCardTable* table() override { return level.get(); }
    bool isHintCard(const TCard& card) const override;
    void prepareHint() override;
    TCard* specOver() const override { return specOver_.get(); }
    TCard* specClicked() const override { return rules.specClicked.get(); }
    void preparePass() override;
    void playSound(const char* id) override;

    // ---- TMatchShow: what the rules show and play ----
    void playSound(std::string_view id) override;
    void scoreCaption(int value, std::string_view kind, int x, int y) override;
    void longPassStarted() override;
    void passGiven() override;
    TEffectPtr sendPoints(int points, const TDim& from) override;
    void goalShown() override;
    void pointsLost(int points) override;
    void opponentGoalShown() override;
    void log(std::string_view line) override;
    bool clickSpecial(TCard& card) override;
    void pickUpWildCard(TCard& card) override;
    void recordPair(TCard& a, TCard& b) override;
    void erasePair(TCard& picked, TCard& other) override;
    void hintShown() override;
    void collectBonus(TCard& card) override;
    void playSequence(int seqCombo) override;

    // The level and the match being played.
    TLevelPtr level;
    TMeczPtr mecz;
    // Pairing, scoring, the pass, the selection, the hint and the undo records.
    TMatchRules rules;

    // Flow state.
    std::string state;
    // A shuffle runs while not 0: its cards leave the table, then fly home.
    int _shuffle = 0;
    static constexpr int SHUFFLE_LEAVING = 1, SHUFFLE_LANDING = 2;
    int toExit = 0;
    int testing = 0;
    int allreadyWin = 0;
    float wP = 0, dWP = 0;
    int wynikiTime = 0;
    float maskA = 0, dMaskA = 0;
    std::string pickedCommentator;
    TCardPtr lastOver, lastSpecOver;
    TCardPtr over;
    int countedPaires = 0;
    std::string textOne, textTwo, textThree, textFour;

    // Looks, loaded by setup.
    TDim driveDim{};
    svc::TImagePtr pilka, panelGorny, panelDolny, panelCzasu, driveImg, kickAnim, flag, mask, panelWynikow;
    svc::TImagePtr imgRestore[2], holderImg[2], singleHolder[2];
    TDim eraseDim[2]{};
    std::shared_ptr<TBMFont> scoreFont, cardFont, deckFont;
    svc::TImageFontPtr scorePanelFont, timeFont, ballFont, passFont, pairsFont, infoFont, scoreInfoFont,
        capFont;
    std::string txtPass, txtScore, txtSeqCard, txtNone, txtCardsLeft, txtTime, txtPaires, txtPointsMatch,
        txtColorMatch, txtPerfectMatch, txtCzyRetry, txtWinInfo, txtRestore, txtNoRestore;
    // The labels of the helps' counters (the pairs' one is txtPaires), in their small font.
    std::string txtShuffles, txtRetries, txtUndos;
    svc::TImageFontPtr labelFont;
    // A label of the helps' counters, from its left end at x, its middle at y.
    struct THudLabel {
        std::string text;
        int x, y;
    };
    std::vector<THudLabel> hudLabels() const;
    // The middle of the label's line in its font.
    float labelCentreX(const THudLabel& label) const;
    void _drawHudLabels();

protected:
    void handleInput() override;
    bool finished() const override;

private:
    TCardPtr specOver_;

    // ---- Flow helpers (MainGame.cpp) ----
    void _prepareSelf(int mode);
    void _prepareSound();
    void _prepareCards();
    void _preparePass();
    void _prepareHint();
    void _prepareSounds();
    void _updateState();
    void _updateWyniki();
    void _updateHint();
    void _updateButtons();
    void _updatePaires();
    void _GAME_update_winOrLose();
    void _GAME_update_checkDeck();
    void _STATE_Event();
    void _STATE_Win();
    // The cards of the last pair lie on their spots and no points are on their way.
    bool _lastPairSettled() const;
    void _showLevelEndCaptions(int playableLeft);
    void _handleButtons();
    void _handleKeys();
    void _handleCheatKeys();
    TCardList _showedCards() const;
};

// The active profile the match screen plays for.
TProfile& matchProfile();
