#pragma once
// The penalty shoot-out after a drawn knockout match of the player. Until
// the shoot-out screen exists this stand-in ends at once with a fixed
// result, "WIN" (the player goes through) unless a test sets another.
//
// Ownership: one process-wide object, replaceable for tests.
#include <string>

class TRemis {
public:
    virtual ~TRemis() = default;
    // "WIN" when the player won the shoot-out, "LOSE" when not.
    virtual std::string mainLoop() { return result; }

    std::string result = "WIN";
};

TRemis& remisScreen();
// Installs another shoot-out (nullptr puts the stand-in back).
void setRemisScreen(TRemis* screen);
