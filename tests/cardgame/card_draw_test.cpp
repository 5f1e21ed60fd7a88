// How a card is drawn, read back from the offscreen renderer: the one card
// test that needs real pixels, in a program of its own so that the card
// logic tests run without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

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

namespace {

// The largest difference in any colour channel between two pictures of
// the same size, and how many pixels differ at all.
struct TDifference {
    int largest = 0;
    int pixels = 0;
};
TDifference differenceOf(const svc::TPixmap& a, const svc::TPixmap& b) {
    TDifference d;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        int most = 0;
        for (int shift : {16, 8, 0}) {
            int ca = int((a.pixels[i] >> shift) & 0xFF), cb = int((b.pixels[i] >> shift) & 0xFF);
            most = std::max(most, std::abs(ca - cb));
        }
        d.largest = std::max(d.largest, most);
        d.pixels += most > 0 ? 1 : 0;
    }
    return d;
}

// A shadow leaves out the middle its card covers; the card over it looks
// the same as over a whole shadow: face up or down, turned, at a fraction
// of a pixel, grown as a pair, fading (then the shadow is drawn whole, as
// the card lets it show through) and half turned over.
TEST_F(CardDrawTest, ShadowsWithoutTheirCoveredMiddleLookTheSameAsWholeShadows) {
    struct TCase {
        const char* name;
        int side;
        float rot, x, scaleX, alpha;
    };
    const TCase cases[] = {
        {"face up", 1, 0, 300, 1, 1},
        {"face down", 0, 0, 300, 1, 1},
        {"turned", 1, 23, 300.5f, 1, 1},
        {"turned back", 0, -7, 299.25f, 1, 1},
        {"grown", 1, 4, 300, 1.2f, 1},
        {"fading", 1, 0, 300, 1, 0.5f},
        {"half turned over", 0, 0, 300, 0.4f, 1},
    };
    auto picture = [](TCard& card, bool whole) {
        TCard::wholeShadows = whole;
        svc::setClearColour(90, 160, 70);
        svc::clearScreen();
        card.draw();
        svc::resetDrawState();
        TCard::wholeShadows = false;
        return svc::grabPixmap(200, 200, 200, 200);
    };
    for (const TCase& c : cases) {
        TCardPtr card = tableCard(5, c.x, 300);
        card->side = c.side;
        card->rot = c.rot;
        card->sx = card->sy = c.scaleX;
        card->ca = c.alpha;
        TDifference d = differenceOf(picture(*card, false), picture(*card, true));
        EXPECT_LE(d.largest, 1) << c.name;
        EXPECT_LE(d.pixels, 20) << c.name;
    }
}

}  // namespace
