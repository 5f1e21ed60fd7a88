// How a card is drawn, read back from the offscreen renderer: the one card
// test that needs real pixels, in a program of its own so that the card
// logic tests run without a window.
#include <gtest/gtest.h>

#include "CardTestSupport.h"
#include "cardgame/Card.h"
#include "services/Graphics.h"

namespace {

class CardDrawTest : public cardtest::CardTest {};

TEST_F(CardDrawTest, CoveredPadlockIsDrawnFaceUpAndNeverTurned) {
    auto pixels = [](TCard& card) {
        svc::setClearColour(0, 0, 0);
        svc::clearScreen();
        card.draw();
        return svc::grabPixmap(250, 230, 100, 140).pixels;
    };
    TCardPtr padlock = tableCard(CARD_PADLOCK, 300, 300);
    auto faceUp = pixels(*padlock);
    padlock->side = 0;
    padlock->sx = 0.3f;
    EXPECT_EQ(pixels(*padlock), faceUp);

    TCardPtr plain = tableCard(1, 300, 300);
    auto plainUp = pixels(*plain);
    plain->side = 0;
    EXPECT_NE(pixels(*plain), plainUp);
}

}  // namespace
