#pragma once
// A group of four teams with its six fixtures and its table order.
//
// Ownership: a group belongs to its cup and owns its matches; its teams are
// the shared team objects.
#include <array>
#include <string>

#include "tournament/Mecz.h"

class TRCMFile;

class TGrupa {
public:
    std::string nazwa;
    std::array<TTeamPtr, 4> team;  // the table order
    TMeczList mecze;               // the six fixtures, in fixture order

    // Orders the table by points alone with a stable sort: equal points keep
    // their previous order.
    int posortuj();
    // Negative when a ranks above b: b's points minus a's, truncated.
    static int sortFunction(const TTeam& a, const TTeam& b);
    // The group g (from 1) of a saved cup; its teams must be in allTeams.
    int Load(const TRCMFile& file, int g);
    int save(TRCMFile& file, int g) const;
    // 1 when the player's team plays in the group.
    int playersGroup() const;
    int prepareTeamsData() { return 0; }
    // The six fixtures t0-t1, t2-t3, t0-t2, t3-t1, t1-t2, t0-t3; the player's
    // matches take the templates from the front of the list.
    int prepareMetches(TMeczList& templates);
    // A simulated match of a and b, or, when one of them is the player's
    // team, the player's match made from the first template of the list,
    // which leaves the list.
    TMeczPtr createMecz(const TTeamPtr& a, const TTeamPtr& b, TMeczList& templates);
};
using TGrupaPtr = std::shared_ptr<TGrupa>;

// The key prefix of group g (from 1) in a saved cup.
std::string groupKey(int g);

// Group g (from 1): its name from "txt/grupy.txt", the player's team in slot
// 0 when g is playerGroup, every other slot drawn from the pool, then its
// fixtures.
TGrupaPtr makeGroup(int g, int playerGroup, TTeamList& pool, TMeczList& templates);
// Plays a simulated match: 0 to 4 goals, each given by the two sides'
// strengths; the match is then decided.
int simulateMatch(TMecz& match);
