/*
 * Saves, restores and queries matches. Group matches use save and Load; knockout matches use
 * saveInLevel and loadInLevel, which wrap them and add the shoot-out side. Sides are stored as
 * team numbers and looked up again on load. Levels are never stored: they come from templates
 * through matchFromTemplate or copyTemplateLevels.
 */
#include "tournament/Mecz.h"

#include "datafiles/RCMFile.h"
#include "tournament/CupProgress.h"

namespace {

int readInt(const TRCMFile& file, const std::string& key, int pos = 0) {
    return file.getInt(key, pos);
}

int teamNumber(const TTeamPtr& team) {
    return team ? team->id : 0;
}

}  // namespace

int TMecz::wynikGracza() const {
    // When the player plays neither side, wynikGracza gives side B's goals and wynikWroga side
    // A's.
    return isPlayerTeam(sideA) ? wynik1 : wynik2;
}

int TMecz::wynikWroga() const {
    return isPlayerTeam(sideA) ? wynik2 : wynik1;
}

int TMecz::save(TRCMFile& file, std::string_view prefix) const {
    std::string key(prefix);
    file.setFloat(key + "::id", float(id));
    // Every number is written as a float; a missing side is written as team number 0.
    file.setFloat(key + "::sideA", float(teamNumber(sideA)));
    file.setFloat(key + "::sideB", float(teamNumber(sideB)));
    file.setString(key + "::data", data);
    file.setString(key + "::miasto", miasto);
    // Both scores share one key, side A at position 0 and side B at position 1.
    file.setFloat(key + "::wynik", float(wynik1), 0);
    file.setFloat(key + "::wynik", float(wynik2), 1);
    file.setFloat(key + "::roztrzygniety", float(roztrzygniety));
    file.setFloat(key + "::fake", float(fake));
    file.setFloat(key + "::allScore", float(allScore));
    return 0;
}

int TMecz::Load(const TRCMFile& file, std::string_view prefix) {
    std::string key(prefix);
    id = readInt(file, key + "::id");
    sideA = findTeamById(readInt(file, key + "::sideA"));
    sideB = findTeamById(readInt(file, key + "::sideB"));
    data = file.getString(key + "::data");
    miasto = file.getString(key + "::miasto");
    wynik1 = readInt(file, key + "::wynik", 0);
    wynik2 = readInt(file, key + "::wynik", 1);
    roztrzygniety = readInt(file, key + "::roztrzygniety");
    fake = readInt(file, key + "::fake");
    allScore = readInt(file, key + "::allScore");
    // Files of the game never hold it; older ones may.
    if (!file.getString(key + "::punkty").empty()) punkty = readInt(file, key + "::punkty");
    return 0;
}

int TMecz::saveInLevel(TRCMFile& file, std::string_view prefix) const {
    std::string key(prefix);
    // A match whose sides are not known yet stores only its number.
    if (!sideA && !sideB) {
        file.setFloat(key + "::id", float(id));
        return 0;
    }
    save(file, prefix);
    if (karne != 0) file.setFloat(key + "::karne", float(karne));
    return 0;
}

int TMecz::loadInLevel(const TRCMFile& file, std::string_view prefix) {
    std::string key(prefix);
    id = readInt(file, key + "::id");
    // When side A's number reads as 0, only the match number is restored and the other fields keep
    // their values.
    if (readInt(file, key + "::sideA") == 0) return 0;
    Load(file, prefix);
    karne = readInt(file, key + "::karne");
    return 0;
}

const TLevelData* TMecz::getLevel(int i) const {
    for (const TLevelData& level : levels) {
        // The pointer points into levels and holds only while that vector is unchanged.
        if (level.id == i) return &level;
    }
    return nullptr;
}

TLevelPtr TMecz::loadActLevel(int i) const {
    const TLevelData* level = getLevel(i);
    return loadLevel(level ? level->url : "");
}

TMeczPtr matchFromTemplate(const TMeczPtr& templ) {
    auto match = std::make_shared<TMecz>();
    if (templ) {
        match->id = templ->id;
        match->levels = templ->levels;
    }
    return match;
}
