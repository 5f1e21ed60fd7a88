#pragma once
// The cup won: the result screen's mechanism (ResultScreens.h) over a
// celebrating stadium: camera flashes in the stands, the cards and the cup
// over the background, two floodlights that swell and fade now and then,
// and confetti. It clears the profile's quest and leads to the main menu.
//
// Ownership: one screen for the whole run (held by the navigation); its
// flashes live in its own list until they have faded.
#include <array>
#include <vector>

#include "screens/LaterScreens.h"
#include "screens/ResultScreens.h"

class TWinCup : public TResultScreen {
public:
    TWinCup() : TResultScreen("winCup", "wincup.gui", "MAIN-MENU") {}

    // A camera flash in the stands: it flares up and fades in about half a second.
    struct TFlash {
        float x = 0, y = 0;
        float a = 1;
        float s = 1;
    };

    svc::TImagePtr cardsImg;
    svc::TImagePtr cupImg;
    std::array<svc::TImagePtr, 2> light;  // left (handle at its top-left), right (at its top-right)
    svc::TImagePtr flashImg;
    int nextStar = 0;
    int flashInterwal = 400;  // ms between two flashes
    int nextFlash = 0;        // clock time of the next flash
    std::array<float, 2> la{0, 0}, dla{0, 0};
    std::array<int, 2> lightTime{0, 0};
    int minLightInterwal = 6000, maxLightInterwal = 9000;
    int cx = 35, cy = 205;  // the cards image
    int cupX = 373, cupy = 0;
    std::vector<TFlash> flashes;
    // Shown from the main menu's developer key: the player's cup goes on.
    bool keepsQuest = false;

    static constexpr float LIGHT_STEP = 0.01f;
    static constexpr float FLASH_FADE = 0.035f;

    // One step of a light: it rises when its time comes and falls back.
    void _updateLight(int k, int now);
    void _updateFlashes(int now);

protected:
    void _loadImages() override;
    void _onOpening() override;
    bool _withKonfetti() const override { return true; }
    void _updateOwn() override;
    void _drawBehindPanel() override;

private:
    void _moveCardsByKeys();
};

// The cup-won screen run from the main menu's developer key; it leaves the
// player's quest as it was.
class TWinCupShowcase : public TShowcaseScreen {
public:
    explicit TWinCupShowcase(TWinCup& screen) : screen_(screen) {}
    void mainLoop(TEkran* behind) override;

private:
    TWinCup& screen_;
};
