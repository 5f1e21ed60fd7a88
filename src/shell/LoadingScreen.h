#pragma once
// The loading screen: a backdrop and a row of progress dots that fill one by
// one as the five loading parts finish. Each part runs the set-up of the
// screens and managers that exist.
#include <array>

#include "screens/Ekran.h"
#include "services/Image.h"

class TLoadingScreen : public TEkran {
public:
    TLoadingScreen();

    // Loads the backdrop and the two dot images; needs the open window.
    int load();

    int drawNormal();
    int draw() override;
    int _drawBack();
    int _drawProgress();
    int progress();

    int PART1();
    int PART2();
    int PART3();
    int PART4();
    int PART5();

    // Centre of dot i (1-based) on the current virtual screen.
    static void dotPosition(int i, int dotWidth, int maxProgress, int& x, int& y);

    svc::TImagePtr back;
    std::array<svc::TImagePtr, 2> dot;  // 0 unfinished, 1 finished
    int p = 0;
    int maxProgress = 5;
};
