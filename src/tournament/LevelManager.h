#pragma once
// The level list: the match templates read once from "data/mecze.dat" and
// handed out by template number. Templates 1 to 3 are the player's group
// matches, 4 to 7 the last sixteen, quarter-final, semi-final and final.
//
// Ownership: the one TLevelManager lives for the whole run and owns the
// templates; the cup copies their levels into its own matches.
#include <string_view>

#include "tournament/Mecz.h"

class TLevelManager {
public:
    TMeczList zestawy;  // kept from the level list's layout, never filled
    TMeczList mecze;    // the templates, in the order of the file

    // Reads the list and every match file it names; missing files give no
    // templates or templates without levels.
    int setup(std::string_view path = "data/mecze.dat");
    // The first template numbered i, or Null.
    TMeczPtr getMecz(int i) const;
};

TLevelManager& levelManager();
// An empty level list, for tests.
void resetLevelManager();

// A restored match takes the levels of the template with its number; a
// number without a template leaves it without levels.
int copyTemplateLevels(TMecz& match);

// One template from a match file: its number and one level reference per
// level entry, in file order.
TMeczPtr loadMatchFile(std::string_view path);
