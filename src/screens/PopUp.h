#pragma once
// The pop-up: a message with one button (showPopUp) or a yes/no question
// (askPopUp) drawn over the screen that asked. It has no ramps: it shows
// and goes at once. Enter answers yes, Escape no, even when the "no" button
// is hidden.
//
// Ownership: one pop-up for the whole run (popUp()); it keeps its own GUI
// and only points at the screen behind it while it is shown.
#include <memory>
#include <string>

#include "screens/Ekran.h"

class TGui;

class TPopUp : public TEkran {
public:
    TPopUp();
    ~TPopUp() override;

    int setup() override;
    // top: the window's top edge; 0 keeps the place the GUI file gives it.
    int prepare(const std::string& text, TEkran* screen, int showNo, float top = 0);
    // 1 when the player answered yes, 0 for no.
    int mainLoop(const std::string& text, TEkran* screen, int showNo, float top = 0);
    // Fits the window and the buttons to the height of the message.
    int oblicz();
    int update() override;
    int draw() override;

    std::unique_ptr<TGui> gui;
    std::string txt;
    int answer = -1;   // -1 while the pop-up is open
    float yesX = 0;    // the "yes" button's x beside "no"; alone it is centred
    float shiftY = 0;  // how far below the GUI file's place the window sits

protected:
    bool finished() const override { return answer >= 0; }
    void handleInput() override;

private:
    float windowY_ = 0, textY_ = 0;  // as the GUI file places them
};

TPopUp& popUp();
// A message with the "yes" button only; the result means nothing.
int showPopUp(const std::string& text, TEkran* screen);
// A question: 1 for yes, 0 for no. A top other than 0 puts the window's
// top edge there, to leave what it asks about in sight.
int askPopUp(const std::string& text, TEkran* screen, float top = 0);
