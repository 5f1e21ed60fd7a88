#pragma once
// What the toolkit needs from the game above it: the GUI sounds (the sound
// manager) and the switch for the reload keys (the start-up settings). The
// toolkit sits below the shell, so it reaches these through hooks that the
// shell installs when the game starts; tests install their own.
// Ownership: one process-wide set of hooks, held here.
#include <functional>

struct TGuiHooks {
    std::function<void()> clickSound;         // every successful clickedItem
    std::function<void()> overSound;          // the pointer moved onto another object
    std::function<bool()> reloadKeysEnabled;  // left Ctrl + L reloads the GUI file
};

TGuiHooks& guiHooks();
// Hooks that do nothing: no sounds, no reload keys.
void resetGuiHooks();

void guiClickSound();
void guiOverSound();
bool guiReloadKeysEnabled();
