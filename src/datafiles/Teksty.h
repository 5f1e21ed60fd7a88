#pragma once
// Texts of the pop-up dialogs, read once during the game's set-up.
// Ownership: process-wide strings held here; setup() overwrites them.
#include <string>

class Teksty {
public:
    // Loads "txt/popup.txt": line 1 is the profile-name prompt; lines 2
    // and 3 the question before a profile is deleted, written before and
    // after the player's name.
    static void setup();
};

extern std::string popupNameText;
extern std::string popupDeleteLead;
extern std::string popupDeleteText;
