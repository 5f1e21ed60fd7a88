#pragma once
// The choice the match screen offers when the draw pile is exhausted and no
// move is left: end the level ("END"), shuffle the table ("SHUFFLE") or play
// it again ("RETRY"). It fades in over the match screen; the buttons show
// the profile's counts, a count of 0 leaves its button greyed, and
// "shuffle" is hidden when no two cards left in play could ever pair.
//
// Ownership: one screen for the whole run (decision()); it points at the
// match screen it runs over and reads the active profile.
#include <string>
#include <utility>
#include <vector>

#include "cardgame/CardData.h"
#include "screens/Ekran.h"
#include "screens/LaterScreens.h"
#include "services/Image.h"
#include "services/ImageFont.h"

class TMainGame;

using TCardDataPair = std::pair<TCardDataPtr, TCardDataPtr>;

// Walks the list in order and pairs each card data still in it with the
// first other one of the same rank (`nazwa`); both leave the list.
TCardDataPair getPaire(TCardDataList& list, const TCardDataPtr& card);
std::vector<TCardDataPair> getPairesList(TCardDataList list);

class TDecision : public TEkran, public TDecisionOverlay {
public:
    TDecision();
    ~TDecision() override;

    int setup() override;
    int prepare();
    // "END", "SHUFFLE" or "RETRY".
    std::string mainLoop() override;
    int update() override;
    int draw() override;
    // 1 when a shuffle cannot help: the ordinary cards of the table, its
    // reserves, the draw pile and the player's wild cards hold no pair.
    int shuffleBezSensu() const;
    // The card data that could still come into play, in that order.
    TCardDataList cardsInPlay() const;

    static constexpr const char* GUI_FILE = "gfx/gui/check/check.gui";
    static constexpr int GREY = 110;

    TMainGame* game = nullptr;
    svc::TImagePtr panel;
    std::string txtInfo, txtShuffle1, txtShuffle2, txtRetry1, txtRetry2;
    svc::TImageFontPtr font;

protected:
    bool finished() const override { return alphaGone(); }
    void handleInput() override;

private:
    // The button's caption, greyed and inactive with a count of 0.
    void _setCountButton(const char* id, const std::string& caption, int count);
    void _choose(const char* result);
};

TDecision& decision();
