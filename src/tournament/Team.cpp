/*
 * Reads the team file into allTeams and the two goal bounds, stores each team's group statistics
 * under profile keys, and draws teams for the cup. readTeam builds one team from the keys
 * "teams::teamN::". Its name and short name come from two consecutive lines of a text table, and
 * its flags get centred handles. loadTeams repeats this for every counted entry. Load and save
 * share their key suffixes; "::bramki" holds goals scored at position 0 and goals conceded at
 * position 1.
 */
#include "tournament/Team.h"

#include <algorithm>

#include "datafiles/RCMFile.h"
#include "datafiles/TxtFile.h"
#include "services/Log.h"
#include "services/Random.h"

TTeamList allTeams;
int maxGoalScore = 0;
int minGoalScore = 0;

namespace {

int readInt(const TRCMFile& file, const std::string& key, int pos = 0) {
    return file.getInt(key, pos);
}

// A flag with its handle at the centre; Null when the file is missing.
svc::TImagePtr loadFlag(const std::string& path) {
    svc::TImagePtr image = svc::loadImage(path);
    if (image) {
        svc::midHandleImage(image);
    } else {
        // A missing flag is only logged; the team is kept with a null image.
        svc::warningLog("Napotkano problem : no flag " + path);
    }
    return image;
}

TTeamPtr readTeam(const TRCMFile& file, const TTxtFile& names, int n) {
    std::string key = "teams::team" + std::to_string(n) + "::";
    auto team = std::make_shared<TTeam>();
    team->goalScore = readInt(file, key + "goal");
    team->id = readInt(file, key + "id");
    int line = readInt(file, key + "name");
    // The short name is always the line right after the full name.
    team->name = txtLine(names, line);
    team->nameShort = txtLine(names, line + 1);
    team->procent = readInt(file, key + "procent");
    std::string flag = file.getString(key + "flag");
    // A team without a flag key gets neither image, so both stay null.
    if (!flag.empty()) {
        team->img = loadFlag(flag + ".png");
        team->flag = loadFlag(flag + "_small.png");
    }
    return team;
}

}  // namespace

int TTeam::reset() {
    zwyciestwa = porazki = remisy = 0;
    bramki1 = bramki2 = 0;
    punkty = 0;
    mecze = 0;
    return 0;
}

int TTeam::Load(const TRCMFile& file, std::string_view prefix) {
    std::string key(prefix);
    zwyciestwa = readInt(file, key + "::wins");
    porazki = readInt(file, key + "::lose");
    remisy = readInt(file, key + "::draws");
    bramki1 = readInt(file, key + "::bramki", 0);
    bramki2 = readInt(file, key + "::bramki", 1);
    punkty = file.getFloat(key + "::points");
    mecze = readInt(file, key + "::mecze");
    return 0;
}

int TTeam::save(TRCMFile& file, std::string_view prefix) const {
    std::string key(prefix);
    // Load never reads "::id" back, so loading leaves the team's id unchanged.
    file.setFloat(key + "::id", float(id));
    file.setFloat(key + "::wins", float(zwyciestwa));
    file.setFloat(key + "::lose", float(porazki));
    file.setFloat(key + "::draws", float(remisy));
    file.setFloat(key + "::bramki", float(bramki1), 0);
    file.setFloat(key + "::bramki", float(bramki2), 1);
    file.setFloat(key + "::points", punkty);
    file.setFloat(key + "::mecze", float(mecze));
    return 0;
}

int loadTeams(std::string_view path) {
    TRCMFile file = openRCMFile(path);
    TTxtFile names = loadTxtFile(file.getString("teams::txt"));
    maxGoalScore = readInt(file, "teams::maxGoalScore");
    minGoalScore = readInt(file, "teams::minGoalScore");
    int count = file.getCount("teams::i");
    // Cleared only after the header keys are read. Objects held elsewhere stay alive but are no
    // longer in allTeams.
    allTeams.clear();
    for (int n = 1; n <= count; ++n) allTeams.push_back(readTeam(file, names, n));
    svc::debugLog("TEAMS : " + std::to_string(allTeams.size()));
    return 0;
}

TTeamPtr findTeamById(int id) {
    for (const TTeamPtr& team : allTeams) {
        if (team && team->id == id) return team;
    }
    return nullptr;
}

TTeamList cupTeamPool(const TTeamList& teams) {
    TTeamList pool;
    std::copy_if(teams.begin(), teams.end(), std::back_inserter(pool),
                 [](const TTeamPtr& team) { return team && team->id <= CUP_TEAM_MAX_ID; });
    return pool;
}

TTeamPtr drawRandomTeam(TTeamList& teams) {
    if (teams.empty()) return nullptr;
    // The draw runs from 1 to the list size and is shifted to a 0-based index.
    int r = svc::rand(1, int(teams.size()));
    TTeamPtr team = teams[std::size_t(r - 1)];
    // Erasing the drawn team means it cannot be drawn again from the same list.
    teams.erase(teams.begin() + (r - 1));
    return team;
}

void resetTeams() {
    allTeams.clear();
    maxGoalScore = 0;
    minGoalScore = 0;
}
