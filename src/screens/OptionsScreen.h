#pragma once
// The options screen: a small panel over whatever screen opened it, with the
// full-screen and match-music switches and three volume bars that follow the
// pointer while they are dragged. It edits the game's TOptions and writes the
// settings file when it closes.
#include <string>

#include "player/Options.h"
#include "screens/Ekran.h"
#include "screens/LaterScreens.h"
#include "services/Image.h"

class TOptionsScreen : public TEkran, public TOptionsOverlay {
public:
    // Where the volume bars lie; the knob of a bar sits KNOB_DROP below its top.
    static constexpr int BAR_LEFT = VOLUME_BAR_LEFT;
    static constexpr int BAR_TOPS[3] = {290, 360, 430};
    static constexpr int KNOB_DROP = 7;
    static constexpr int PANEL_X = 212, PANEL_Y = 200;

    int setup() override;
    // Shows the options over `behind` until OK or Escape; saves on the way
    // out. 1 when it closed normally.
    int mainLoop(TEkran* behind) override;
    int prepare(TEkran* behind);
    int update() override;
    int draw() override;

    // One frame's work on the buttons and the bars, for the loop and tests.
    void _updateButtonStates();
    void _updateBars();
    void _controlGUI();
    void _controlKeyboard();
    int barWidth() const;

    svc::TImagePtr pasek;  // the volume bar
    svc::TImagePtr rect;   // the knob, handle at its centre
    svc::TImagePtr panel;

protected:
    bool finished() const override;
    void handleInput() override;

private:
    void _drawBars();
};

TOptionsScreen& optionsScreen();
