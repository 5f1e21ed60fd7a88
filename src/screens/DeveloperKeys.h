#pragma once
// The developer keys (a level won at once, goals, the mini-games from the
// menu ...) work only while a cheats file lies in the current folder. The
// file is named "cheats.txt" in some places and "Cheats.txt" in others;
// either name switches the keys on everywhere, so that the one file a
// developer drops in works on a file system that tells letter case apart.
bool developerKeysOn();
