#pragma once
// What the cup reads and moves in the player's profile: the team, the
// current match and its template, and the level being played. The profile
// derives from this, so the cup never needs the rest of the profile.
//
// The active profile is a process-wide pointer (Null when no profile is
// active); the profile manager installs it and tests replace it.
#include "tournament/Mecz.h"

class TCupProgress {
public:
    virtual ~TCupProgress() = default;

    TTeamPtr team;    // the player's team
    int meczID = 0;   // template number of the current match: 1 to 3 groups, 4 to 7 knockout
    int levelId = 0;  // level being played within that match, from 1
    TMeczPtr mecz;    // the current match of the cup
    TMeczPtr meczLM;  // the template numbered meczID
};

TCupProgress* cupProfile();
void setCupProfile(TCupProgress* profile);
// The active profile's team; Null without a profile or a team.
TTeamPtr playerTeam();
// True for the player's own team, never for Null.
bool isPlayerTeam(const TTeamPtr& team);
// The other side of a match from the player: side B when the player is
// side A, otherwise side A.
TTeamPtr opponentOf(const TMecz& match);
