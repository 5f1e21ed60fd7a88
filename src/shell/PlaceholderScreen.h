#pragma once
// A screen that is not built yet: it comes out of black showing its own
// name, waits, and leaves through black with a fixed command. With
// waitForPlayer it waits for Escape or a click; otherwise it also leaves on
// its own after a short while.
#include <string>

#include "screens/Ekran.h"

class TPlaceholderScreen : public TEkran {
public:
    TPlaceholderScreen(std::string name, std::string result, bool waitForPlayer = false);

    virtual std::string mainLoop();
    int prepare();
    int update() override;
    int draw() override;

    std::string name;
    std::string result;
    bool waitForPlayer;
    // How long a screen that does not wait stays, in 60 Hz frames.
    float showFrames = 90.0f;
    // Number of times mainLoop ran, for tests and logs.
    int visits = 0;

protected:
    void handleInput() override;

private:
    float shown_ = 0.0f;
};
