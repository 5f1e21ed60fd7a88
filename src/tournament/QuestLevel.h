#pragma once
// Starting a level of the quest: the level is loaded afresh from its match,
// prepared for play against the opponent (whose strength decides whether
// its goal card hides in the deck), and handed to the match screen.
//
// The match screen is reached through a replaceable hand-over, which the
// shell installs; with none installed the level is only prepared.
#include <functional>

#include "levels/Level.h"
#include "tournament/Mecz.h"

// Level levelId of the match, loaded and prepared against the side that is
// not the player's; Null without a match.
TLevelPtr loadQuestLevel(const TMeczPtr& match, int levelId);

using TLevelHandOver = std::function<void(const TLevelPtr& level, const TMeczPtr& match)>;
// Gives a started level with its match to the match screen.
void handLevelToMatchScreen(const TLevelPtr& level, const TMeczPtr& match);
// Installs the hand-over (an empty one removes it).
void setLevelHandOver(TLevelHandOver handOver);
