#pragma once
// The developer keys (a level won at once, goals, the mini-games from the
// menu ...) work only while a cheats file lies in the current folder. Some
// screens have always looked for "cheats.txt", others for "Cheats.txt" or
// "CHEATS.txt"; any of these names switches the keys on everywhere, so that
// the one file a developer drops in works on a file system that tells
// letter case apart.
bool developerKeysOn();
