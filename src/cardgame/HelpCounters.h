#pragma once
// The player's help counters: shuffles, retries, undos and restores in hand.
// The profile holds them; the match rules spend and earn them.

struct THelpCounters {
    int CReshuffle = 0;
    int CRetry = 0;
    int CUndo = 0;
    int CRestore = 0;
};
