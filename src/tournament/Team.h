#pragma once
// The national teams of the cup: read once from "data/teams.dat" with their
// names, flags, goal thresholds and strengths, and read again at every new
// cup. Group statistics live in the team objects themselves.
//
// Ownership: teams are shared (TTeamPtr). allTeams holds the loaded ones; the
// cup's groups, matches and the player's profile refer to the same objects,
// so a team's statistics are seen everywhere at once. The player's team is
// the profile's own object once it has left allTeams.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/Image.h"

class TRCMFile;

class TTeam {
public:
    svc::TImagePtr flag;  // small flag, handle at its centre
    svc::TImagePtr img;   // large flag, handle at its centre
    int id = 0;           // 1 to 32 take part in the draw as opponents
    std::string name;
    std::string nameShort;
    int points = 0;  // kept from the file format, not used
    // Card points the player needs for each goal against this team; also the
    // team's base strength in simulated matches.
    int goalScore = 0;
    int procent = 0;  // strength percentage of simulated matches
    // Group statistics.
    int zwyciestwa = 0;
    int porazki = 0;
    int remisy = 0;
    int bramki1 = 0;  // goals scored
    int bramki2 = 0;  // goals conceded
    float punkty = 0;
    int mecze = 0;

    // The statistics back to 0; name, strength and flags stay.
    int reset();
    // The statistics under a key prefix such as
    // "Profile::worldCup::grupy::grupa1::team2"; save also writes the id.
    int Load(const TRCMFile& file, std::string_view prefix);
    int save(TRCMFile& file, std::string_view prefix) const;
};
using TTeamPtr = std::shared_ptr<TTeam>;
using TTeamList = std::vector<TTeamPtr>;

// Highest team number that is drawn into the cup.
constexpr int CUP_TEAM_MAX_ID = 32;

extern TTeamList allTeams;  // every team of the file, in file order
extern int maxGoalScore;    // upper bound of the draws of simulated matches
extern int minGoalScore;    // scale of their lower bound

// Replaces allTeams with the teams of the file and its name table; flags
// that are missing leave the team without the image.
int loadTeams(std::string_view path = "data/teams.dat");
// The first team of allTeams with that number, or Null.
TTeamPtr findTeamById(int id);
// A new list of the teams numbered up to CUP_TEAM_MAX_ID, in order.
TTeamList cupTeamPool(const TTeamList& teams);
// Removes a random team from the list and returns it; Null for an empty list.
TTeamPtr drawRandomTeam(TTeamList& teams);
// Empties allTeams and the two goal bounds, for tests.
void resetTeams();
