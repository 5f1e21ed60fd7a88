/*
 * Loads a match's level for play and passes it to whatever hand-over the shell installed. The
 * hand-over lives in a function-local static, so it exists before any call to setLevelHandOver.
 */
#include "tournament/QuestLevel.h"

#include "datafiles/FatalError.h"
#include "tournament/CupProgress.h"

namespace {
TLevelHandOver& installedHandOver() {
    static TLevelHandOver handOver;
    return handOver;
}
}  // namespace

TLevelPtr loadQuestLevel(const TMeczPtr& match, int levelId) {
    if (!match) return nullptr;
    TLevelPtr level = match->loadActLevel(levelId);
    // A cup level is content: one that cannot be read is a damaged install.
    if (!level->loadError.empty()) fatalError(level->loadError);
    TTeamPtr opponent = opponentOf(*match);
    // With no opponent the level is prepared at strength 0.
    level->prepareAtStart(opponent ? opponent->procent : 0);
    return level;
}

void handLevelToMatchScreen(const TLevelPtr& level, const TMeczPtr& match) {
    // An empty std::function is skipped, so nothing is called until a hand-over is installed.
    if (installedHandOver()) installedHandOver()(level, match);
}

void setLevelHandOver(TLevelHandOver handOver) {
    installedHandOver() = std::move(handOver);
}
