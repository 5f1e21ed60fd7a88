#pragma once
// The match screen's running sequence and pass, which the profile keeps
// between sessions. The match screen derives from TMatchStateLink and
// installs itself; the profile manager takes the values from it just before
// the active profile is written and hands them back when a profile becomes
// active. With no match screen installed, the default link leaves the
// profile's values as they are.
//
// Ownership: the process-wide link is a plain pointer to an object that
// lives elsewhere (the match screen lives for the whole run).

// The values as the profile file stores them.
struct TMatchState {
    int seqCombo = 1;      // length of the running sequence
    float dPass = 0;       // the pass target; the shown pass starts there too
    int sequenceCard = 0;  // card data number of the sequence's card, 0 for none

    bool operator==(const TMatchState&) const = default;
};

class TMatchStateLink {
public:
    virtual ~TMatchStateLink() = default;
    // Fills state with the screen's current values.
    virtual void storeMatchState(TMatchState&) const {}
    // Puts the values of a freshly activated profile into the screen.
    virtual void restoreMatchState(const TMatchState&) {}
};

TMatchStateLink& matchStateLink();
// Installs the match screen (nullptr puts the default back).
void setMatchStateLink(TMatchStateLink* link);
