/*
 * Checks the input state that the rest of the program polls: per-key and per-button hit counts and
 * down states, the typed-character queue, pointer position, wheel position and the screen-switch
 * request. Events come in through the methods of svc::input() and are read back through free
 * functions such as keyHit, getChar and mouseWheel. Hit counts and the switch request are cleared
 * when read, while down states, position and wheel are not. Every test runs between two resets,
 * since the state is shared across the whole process.
 */
#include "services/Input.h"

#include <gtest/gtest.h>

#include "services/KeyCodes.h"

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { svc::resetInput(); }
    void TearDown() override { svc::resetInput(); }
};

// keyHit returns presses since its last call and then clears them; keyDown follows the latest
// press or release, so press, release, press leaves the key down with two hits.
TEST_F(InputTest, KeyHitCountsPressesUntilRead) {
    svc::input().keyPressed(27);
    EXPECT_EQ(svc::keyHit(27), 1);
    EXPECT_EQ(svc::keyHit(27), 0) << "reading resets the count";

    svc::input().keyPressed(65);
    svc::input().keyReleased(65);
    svc::input().keyPressed(65);
    EXPECT_EQ(svc::keyDown(65), 1);
    EXPECT_EQ(svc::keyHit(65), 2);
    svc::input().keyReleased(65);
    EXPECT_EQ(svc::keyDown(65), 0);
    EXPECT_EQ(svc::keyHit(66), 0) << "keys are counted apart";
}

// Valid keys are 1..255 and valid buttons 1..3; anything else is dropped, and 255 still counts,
// bounding the top of the range.
TEST_F(InputTest, OutOfRangeKeysAndButtonsAreIgnored) {
    for (int key : {-1, 0, 256, 1000}) {
        svc::input().keyPressed(key);
        EXPECT_EQ(svc::keyHit(key), 0) << key;
        EXPECT_EQ(svc::keyDown(key), 0) << key;
    }
    for (int button : {-1, 0, 4}) {
        svc::input().buttonPressed(button);
        EXPECT_EQ(svc::mouseHit(button), 0) << button;
        EXPECT_EQ(svc::mouseDown(button), 0) << button;
    }
    svc::input().keyPressed(255);
    EXPECT_EQ(svc::keyHit(255), 1);
}

// getChar hands characters out in typing order and returns 0 once the queue is empty; 0x142 shows
// codes above 255 are kept whole.
TEST_F(InputTest, CharactersComeOutInTypingOrder) {
    for (int code : {int('a'), 8, int('B'), 13, 0x142}) svc::input().charTyped(code);
    EXPECT_EQ(svc::getChar(), 'a');
    EXPECT_EQ(svc::getChar(), 8);
    EXPECT_EQ(svc::getChar(), 'B');
    EXPECT_EQ(svc::getChar(), 13);
    EXPECT_EQ(svc::getChar(), 0x142);
    EXPECT_EQ(svc::getChar(), 0);
}

// flushKeys clears key hits, key states and the character queue, but the button press made before
// it must stay counted.
TEST_F(InputTest, FlushKeysClearsHitsStatesAndTheQueue) {
    svc::input().keyPressed(13);
    svc::input().keyPressed(164);
    svc::input().charTyped('x');
    svc::input().buttonPressed(1);
    svc::flushKeys();
    EXPECT_EQ(svc::keyHit(13), 0);
    EXPECT_EQ(svc::keyDown(164), 0);
    EXPECT_EQ(svc::getChar(), 0);
    EXPECT_EQ(svc::mouseHit(1), 1) << "the mouse is left alone";
}

// The wheel adds up its moves, 2 + -3 = -1, and reading it leaves it unchanged; button 3 was
// released, yet its press still counts once as a hit.
TEST_F(InputTest, MouseButtonsPositionAndWheel) {
    svc::input().mouseMoved(512.5f, 300);
    svc::input().buttonPressed(1);
    svc::input().buttonPressed(3);
    svc::input().buttonReleased(3);
    svc::input().wheelMoved(2);
    svc::input().wheelMoved(-3);
    EXPECT_FLOAT_EQ(svc::mouseX(), 512.5f);
    EXPECT_FLOAT_EQ(svc::mouseY(), 300);
    EXPECT_EQ(svc::mouseDown(1), 1);
    EXPECT_EQ(svc::mouseDown(3), 0);
    EXPECT_EQ(svc::mouseHit(3), 1);
    EXPECT_EQ(svc::mouseHit(3), 0);
    EXPECT_EQ(svc::mouseHit(2), 0);
    EXPECT_EQ(svc::mouseWheel(), -1);
    EXPECT_EQ(svc::mouseWheel(), -1) << "the wheel is a position, not a count";
}

// flushMouse clears button hits, button states and the wheel, but keeps the pointer position and
// the key hits.
TEST_F(InputTest, FlushMouseClearsHitsStatesAndWheel) {
    svc::input().mouseMoved(10, 20);
    svc::input().buttonPressed(1);
    svc::input().buttonPressed(2);
    svc::input().wheelMoved(4);
    svc::input().keyPressed(27);
    svc::flushMouse();
    EXPECT_EQ(svc::mouseHit(1), 0);
    EXPECT_EQ(svc::mouseDown(2), 0);
    EXPECT_EQ(svc::mouseWheel(), 0);
    EXPECT_FLOAT_EQ(svc::mouseX(), 10) << "the pointer stays where it is";
    EXPECT_EQ(svc::keyHit(27), 1) << "the keys are left alone";
}

// F11, with or without Alt, and any Alt plus Enter must be kept from the game: keyPressed returns
// false, keyHit stays 0 and takeScreenSwitch returns 1 once. Enter alone, Control plus Enter and
// F10 pass through as normal keys.
TEST_F(InputTest, F11AndAltEnterAskForTheScreenSwitchInsteadOfReachingTheGame) {
    struct Case {
        const char* what;
        int alt;  // held before the key, 0 for none
        int key;
        int switches;
    };
    const Case cases[] = {
        {"F11", 0, KEY_F11, 1},
        {"F11 with Alt", KEY_LEFT_ALT, KEY_F11, 1},
        {"left Alt + Enter", KEY_LEFT_ALT, KEY_ENTER, 1},
        {"right Alt + Enter", KEY_RIGHT_ALT, KEY_ENTER, 1},
        {"either Alt + Enter", KEY_ALT, KEY_ENTER, 1},
        {"Enter alone", 0, KEY_ENTER, 0},
        {"Control + Enter", KEY_LEFT_CONTROL, KEY_ENTER, 0},
        {"F10", 0, KEY_F1 + 9, 0},
    };
    for (const Case& c : cases) {
        svc::resetInput();
        // The modifier is pressed first through the usual path, so it is down when the second key
        // arrives.
        if (c.alt) svc::input().keyPressed(c.alt);
        bool reachedGame = svc::input().keyPressed(c.key);
        EXPECT_EQ(reachedGame, c.switches == 0) << c.what;
        EXPECT_EQ(svc::keyHit(c.key), c.switches == 0 ? 1 : 0) << c.what;
        EXPECT_EQ(svc::takeScreenSwitch(), c.switches) << c.what;
        EXPECT_EQ(svc::takeScreenSwitch(), 0) << c.what << ": reading resets the request";
    }
}

// The switch request is held apart from key and mouse state, so neither flush clears it.
TEST_F(InputTest, AScreenSwitchSurvivesAFlushOfTheKeys) {
    svc::input().keyPressed(KEY_F11);
    svc::flushKeys();
    svc::flushMouse();
    EXPECT_EQ(svc::takeScreenSwitch(), 1);
}

}  // namespace
