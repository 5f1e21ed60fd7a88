#pragma once
// The match start information before the first level of a match: for now an
// empty screen that returns 0 at once and draws nothing, so the match
// screen's call stays in place for a later show of the line-ups.
//
// Ownership: one screen for the whole run (matchStartInfo()).
#include "screens/Ekran.h"
#include "screens/LaterScreens.h"

class TMatchStartInfo : public TEkran, public TMatchStartInfoOverlay {
public:
    int mainLoop() override { return 0; }
};

TMatchStartInfo& matchStartInfo();
