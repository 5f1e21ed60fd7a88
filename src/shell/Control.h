#pragma once
// The navigation loop: the current command in `where` names a screen or an
// action; its result is the next command, until "END".
#include <string>

#include "datafiles/TextUtils.h"  // upperCase: commands match without regard to case

struct Control {
    static int start();
    static int mainLoop();
    // Runs one command and returns the next; "END" returns "END".
    static std::string step(const std::string& command);
    static int isPlayerPlayingLevel();
    static std::string RESTART_Level();
    static std::string RESUME_Quest();
    static std::string NEW_Quest();
    static std::string QUEST_getNextLevel();
    static std::string START_NEW_WORLD_CUP();
};
