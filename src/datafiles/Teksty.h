#pragma once
// Texts of the pop-up dialogs, read once during the game's set-up.
// Ownership: process-wide strings held here; setup() overwrites them.
#include <string>

class Teksty {
public:
    // Loads "txt/popup.txt": line 1 is the profile-name prompt, line 3 the
    // question before a profile is deleted.
    static void setup();
};

extern std::string popupNameText;
extern std::string popupDeleteText;
