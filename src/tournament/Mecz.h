#pragma once
// A match of the cup: the player's match, a simulated match, or a match
// template of the level list. A match names its two sides and its card-game
// levels and keeps its score.
//
// Ownership: matches are shared (TMeczPtr); the cup owns its matches and the
// profile refers to the current one. Templates belong to the level list and
// are only read: matches made from them copy their levels.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "levels/Level.h"
#include "tournament/Team.h"

class TRCMFile;

class TMecz {
public:
    int id = 0;  // template number 1 to 7; 0 for a simulated group match
    std::string name;
    std::vector<TLevelData> levels;  // in template order
    TTeamPtr sideA, sideB;
    std::string data, miasto;    // date and city, kept but never set by the game
    int wynik1 = 0, wynik2 = 0;  // goals of side A and of side B
    int roztrzygniety = 0;       // 1 once the result counts
    int fake = 0;                // 1 for a simulated match
    int punkty = 0;              // the player's card points towards the next goal
    int allScore = 0;            // all card points the player collected in this match
    // The side that won a penalty shoot-out after a level score: 1 side A,
    // 2 side B, 0 none. Only the player's knockout matches go to penalties.
    int karne = 0;

    int swapSides() { return 0; }
    // Goals of the player's side and of the other side; the player's team is
    // that of the active profile.
    int wynikGracza() const;
    int wynikWroga() const;
    // A group match under a key prefix such as
    // "Profile::worldCup::grupy::grupa1::mecz3". Sides are found by number
    // in allTeams; levels are not part of the record.
    int Load(const TRCMFile& file, std::string_view prefix);
    int save(TRCMFile& file, std::string_view prefix) const;
    // A knockout match: the number always, the rest only when it has sides.
    int saveInLevel(TRCMFile& file, std::string_view prefix) const;
    int loadInLevel(const TRCMFile& file, std::string_view prefix);
    // The first level with that number, or Null.
    const TLevelData* getLevel(int i) const;
    // The level file of level i, loaded afresh; an empty level when the
    // match has no level i.
    TLevelPtr loadActLevel(int i) const;
};
using TMeczPtr = std::shared_ptr<TMecz>;
using TMeczList = std::vector<TMeczPtr>;

// A new match with the number and a copy of the levels of a template; a
// Null template gives an empty match.
TMeczPtr matchFromTemplate(const TMeczPtr& templ);
