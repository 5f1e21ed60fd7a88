#pragma once
// Find the ball: ten face-down cards in two rows of five over the screen
// behind; one hides the ball, one to three a firework, the rest nothing.
// The player may turn five of them and wins the moment the ball turns up.
// A firework only lights up; the pop-up tells the result, then the game
// fades out and mainLoop answers 1 when the ball was found. Each game draws
// its own panel with its title (gfx/gui/miniGames/<folder>/panel.png) over
// the screen behind.
//
// Find three cards (TFind3Cards) is the same game with other contents and
// rules for the end; its differences are the virtual steps below.
//
// Ownership: one screen for the whole run (findBall()); it owns its cards
// and images and only points at the screen it is drawn over. The card back
// is the card catalogue's first back, read when a game starts, since the
// catalogue loads after the screens.
#include <memory>
#include <string>
#include <vector>

#include "effects/EffectList.h"
#include "screens/Ekran.h"
#include "screens/FindCard.h"
#include "screens/LaterScreens.h"
#include "services/Image.h"
#include "services/ImageFont.h"

class TFindBall : public TEkran, public TMiniGame {
public:
    // The grid is centred on (GRID_X, GRID_Y), its cards GAP pixels apart.
    static constexpr int GRID_X = 512, GRID_Y = 424, GAP = 10;
    static constexpr int PANEL_X = 512, PANEL_Y = 384;
    static constexpr float INFO_X = 320, INFO_Y = 215;
    static constexpr int INFO_WIDTH = 378;
    static constexpr int COUNT_Y = 290;  // the turns left, centred on GRID_X
    static constexpr int FIREWORK_PARTICLE = 3;

    TFindBall();
    ~TFindBall() override;

    int setup() override;
    // The game over `behind` (the match screen when Null); 1 when won.
    int mainLoop(TEkran* behind) override;
    int prepare();
    int update() override;
    // The screen behind and the fireworks; also while the pop-up is shown.
    int updateBackground() override;
    int draw() override;

    // Turns the card when a turn is left.
    int clickCard(TFindCard& card);
    // A click can still turn a card.
    bool cardsTakeClicks() const { return !_clicksOver(); }
    // A firework of sparks at (x, y); it changes no score.
    int givePoints(int x, int y);
    // The result's pop-up over this screen, then the fade-out.
    virtual int win();
    virtual int lose();
    // The answer of mainLoop: here, whether the ball was found.
    virtual int wynikGry() const { return foundBall; }

    // What the cards draw with.
    const svc::TImagePtr& backImage() const { return back; }
    const svc::TImagePtr& faceImage(int t) const;
    float backScale() const;
    int cardW() const { return svc::imageWidth(faceImage(0)); }
    int cardH() const { return svc::imageHeight(faceImage(0)); }

    std::vector<std::vector<std::unique_ptr<TFindCard>>> pole;
    int rows = 2, cols = 5;
    int posX = 0, posY = 0;
    int fW = 0, fH = 0;
    TFindCard* over = nullptr;
    int liczba = 0;  // turns left
    int foundBall = 0;
    svc::TImageFontPtr font, font2;
    std::string txtWin, txtLose, txtLiczba, txtInfo;
    // Drawn behind when mainLoop is given no screen.
    TEkran* matchScreen = nullptr;

protected:
    // A game with its own folder of images under gfx/gui/miniGames/, its
    // text table, its card faces by content number and its turns.
    TFindBall(std::string folder, std::string textFile, std::vector<std::string> faceFiles, int turns);

    virtual int _prepareSettings();
    int _preparePole();
    int _prepareBall();
    virtual int _prepareRandomPoints();
    // Gives each content in turn to a card drawn among those left beside the
    // ball (r = Rand(1, cards left)).
    int _hideAmongTheRest(const std::vector<int>& contents);
    virtual std::unique_ptr<TFindCard> _newCard();
    // No card can be picked any more.
    virtual bool _clicksOver() const { return foundBall != 0 || liczba == 0; }

    int _updateCards();
    int _updateGame();
    int _drawBack();
    int _drawInfo();
    int _drawCards();

    bool finished() const override { return alphaGone(); }

    // The cards row by row, as the game walks them.
    std::vector<TFindCard*> _cardsInOrder() const;

private:
    void _drawShadowedBlock(const std::string& text, float x, float y, int width);

    std::string folder_, textFile_;
    std::vector<std::string> faceFiles_;
    int turns_;
    svc::TImagePtr panel, back;
    std::vector<svc::TImagePtr> faces;
    TEffectList fireworks;
};

TFindBall& findBall();
