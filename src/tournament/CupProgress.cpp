/*
 * Keeps the active profile as a pointer it does not own; the team checks compare shared pointers,
 * not team numbers.
 */
#include "tournament/CupProgress.h"

namespace {
TCupProgress* activeProfile = nullptr;
}  // namespace

TCupProgress* cupProfile() {
    return activeProfile;
}

void setCupProfile(TCupProgress* profile) {
    activeProfile = profile;
}

TTeamPtr playerTeam() {
    return activeProfile ? activeProfile->team : nullptr;
}

bool isPlayerTeam(const TTeamPtr& team) {
    return team && team == playerTeam();
}

// When the player plays neither side, side A is returned.
TTeamPtr opponentOf(const TMecz& match) {
    return isPlayerTeam(match.sideA) ? match.sideB : match.sideA;
}
