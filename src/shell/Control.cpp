/*
 * Runs the game's navigation. mainLoop hands the command in where to step, which runs the matching
 * screen or quest action and returns the next command, until END. Commands are compared
 * upper-cased, so "main-menu" also matches. Between steps the loop saves the active profile, polls
 * the system and flushes keys and mouse before the next screen starts.
 */
#include "shell/Control.h"

#include <cctype>

#include "player/Managers.h"
#include "services/Input.h"
#include "services/Log.h"
#include "services/Platform.h"
#include "shell/Game.h"
#include "shell/Screens.h"

int Control::start() {
    where = "MAIN-MENU";
    return 0;
}

std::string Control::step(const std::string& command) {
    TScreens& s = screens();
    const std::string c = upperCase(command);
    if (c == "MAIN-MENU") return s.mainMenu.mainLoop();
    if (c == "MAIN-GAME") return s.mainGame.mainLoop(0);
    if (c == "TABELE") return s.tabele.mainLoop();
    if (c == "EDITOR") return s.editor.mainLoop();
    if (c == "FAZA-PUCHAROWA-START") return s.fazaPucharowa.mainLoop();
    if (c == "LOSE-THE-WHOLE-GAME") return s.loseGame.mainLoop();
    if (c == "FAZA-PUCHAROWA-LOSE") return s.pucharowaLose.mainLoop();
    if (c == "WIN-ALL") return s.winCup.mainLoop();
    // MORE shows its screen with where already set to the menu, and it ignores that screen's
    // result.
    if (c == "MORE") {
        where = "MAIN-MENU";
        s.moreGames.mainLoop();
        return "MAIN-MENU";
    }
    if (c == "NEW-QUEST") return NEW_Quest();
    if (c == "RESUME-QUEST") return RESUME_Quest();
    if (c == "GET-NEXT-LEVEL") return QUEST_getNextLevel();
    if (c == "RESTART-LEVEL") return RESTART_Level();
    if (c == "START-NEW-WORLD-CUP") return START_NEW_WORLD_CUP();
    if (c == "END") return "END";
    // No screen issues an unknown command; going back to the menu beats
    // spinning on it for ever.
    svc::warningLog("Unknown command : " + c);
    return "MAIN-MENU";
}

int Control::mainLoop() {
    while (true) {
        svc::debugLog("WHERE : " + upperCase(where));
        where = upperCase(where);
        if (where == "END") break;
        where = step(where);
        profileManager().save();
        svc::pollSystem();
        svc::flushKeys();
        svc::flushMouse();
    }
    return 0;
}

int Control::isPlayerPlayingLevel() {
    return upperCase(where) == "MAIN-GAME" ? 1 : 0;
}

std::string Control::RESTART_Level() {
    svc::debugLog("GAME_TYPE : " + gameType);
    // Only a quest restarts the profile's level; any other game type goes back to the match screen
    // as it is.
    if (gameType == "QUEST") profileManager().activeProfile().QUEST_RestartLevel();
    return "MAIN-GAME";
}

std::string Control::RESUME_Quest() {
    gameType = "QUEST";
    TProfile& profile = profileManager().activeProfile();
    // The match screen's level is replaced only when it differs from the profile's quest level.
    if (screens().mainGame.level != profile.questLevel)
        screens().mainGame.setLevel(profile.questLevel, profile.mecz);
    return "MAIN-GAME";
}

std::string Control::NEW_Quest() {
    gameType = "QUEST";
    profileManager().activeProfile().QUEST_startNew();
    return "TABELE";
}

std::string Control::QUEST_getNextLevel() {
    TMainGame& game = screens().mainGame;
    game.rules.pass = game.rules.dPass = 0;
    game.rules.seqCombo = 0;
    TProfile& profile = profileManager().activeProfile();
    // When levelId equals the match's level count (for example, level 3 of 3), the match's end
    // screen is shown before the next level is set.
    if (profile.mecz && int(profile.mecz->levels.size()) == profile.levelId)
        screens().matchEndInfo.mainLoop();
    return profile.setNextLevel();
}

std::string Control::START_NEW_WORLD_CUP() {
    profileManager().activeProfile().QUEST_startNew();
    // The command returned by setNextLevel is dropped; the new cup always goes to TABELE.
    profileManager().activeProfile().setNextLevel();
    return "TABELE";
}
