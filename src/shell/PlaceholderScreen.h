#pragma once
// A screen that is not built yet: it comes out of black showing its own
// name, waits, and leaves through black with a fixed command. With
// waitForPlayer it waits for Escape or a click; otherwise it also leaves on
// its own after a short while.
#include <functional>
#include <string>
#include <vector>

#include "screens/Ekran.h"

// A key that opens something over a placeholder screen.
struct TPlaceholderAction {
    int key = 0;
    std::string label;  // "P: Profiles"
    std::function<void(TEkran& behind)> run;
};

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
    // Keys the screen answers besides Escape.
    std::vector<TPlaceholderAction> actions;

protected:
    void handleInput() override;

private:
    float shown_ = 0.0f;
};
