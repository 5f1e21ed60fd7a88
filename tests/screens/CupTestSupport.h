#pragma once
// A cup for the screens that show one: the game's own teams and match list,
// the active profile playing team `team` from the start of a new cup, up to
// its first match; and everything put back afterwards.
#include <gtest/gtest.h>

#include "player/Managers.h"
#include "player/Profile.h"
#include "player/ProfileManager.h"
#include "services/Random.h"
#include "tournament/CupProgress.h"
#include "tournament/LevelManager.h"
#include "tournament/Team.h"
#include "tournament/WorldCup.h"

inline TProfile& cupTestProfile() {
    return profileManager().activeProfile();
}

inline void startTestCup(int team) {
    svc::seedRnd(7);
    loadTeams();
    levelManager().setup();
    TProfile& p = cupTestProfile();
    setCupProfile(&p);
    p.team = findTeamById(team);
    p.QUEST_startNew();
    ASSERT_EQ(p.worldCup->nextMecz(p), "MAIN-GAME");
}

inline void endTestCup() {
    TProfile& p = cupTestProfile();
    p.worldCup.reset();
    p.team = nullptr;
    p.mecz = p.meczLM = nullptr;
    p.meczID = p.levelId = 0;
    resetLevelManager();
    resetTeams();
}
