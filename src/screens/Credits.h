#pragma once
// The credits: the lines of txt/credits.txt scroll up over their background,
// one pixel per 60 Hz frame, and come in again from below once they have all
// left the top; a click, Enter, space or Escape fades back to the main menu.
// A line that starts with "#" is a heading and one with "$" a title, each in
// a larger font without its mark.
//
// Ownership: one screen for the whole run; setup loads its files once.
#include <string>
#include <vector>

#include "screens/Ekran.h"
#include "screens/LaterScreens.h"
#include "services/Image.h"
#include "services/ImageFont.h"

struct TTxtFile;

struct TCreditData {
    std::string txt;
    svc::TImageFontPtr font;
};

class TCredits : public TEkran, public TCreditsOverlay {
public:
    // The column the lines are centred in, over the background's light panel.
    static constexpr float CENTRE_X = 795;
    static constexpr float START_Y = 768, WRAP_Y = 800;
    static constexpr float LINE_GAP = 2;

    int setup() override;
    // Runs the credits from black; returns 1 when they have faded out.
    int mainLoop(TEkran* behind) override;
    int prepare();
    int update() override;
    int draw() override;

    // The lines of a credits table, each with the font its mark asks for.
    void readLines(const TTxtFile& texts);
    // The height of the whole block of lines.
    float blockHeight() const;

    svc::TImagePtr img;
    std::vector<TCreditData> lista;
    float y = START_Y;
    svc::TImageFontPtr font1, font2, font3;

protected:
    void handleInput() override;
};

TCredits& credits();
