/*
 * Reads and writes one knockout stage under "Profile::worldCup::cup::levelN" keys, and builds the
 * simulated matches that a new stage starts with. save writes the id and each match under "mecz1",
 * "mecz2" and so on. Load rebuilds exactly stageMatchCount(r) matches, and each is marked
 * simulated before it is read and then gets its template's levels.
 */
#include "tournament/Poziom.h"

#include "datafiles/RCMFile.h"
#include "tournament/LevelManager.h"

namespace {

std::string stageKey(int r) {
    return "Profile::worldCup::cup::level" + std::to_string(r);
}

}  // namespace

int stageMatchCount(int r) {
    // The count halves with each stage: r = 1 gives 16 >> 1 = 8 and r = 4 gives 1. Any r outside 1
    // to 4 gives 0, so Load then reads no matches.
    return r >= 1 && r <= 4 ? 16 >> r : 0;
}

TMeczPtr newStageMatch(int templateId) {
    TMeczPtr match = matchFromTemplate(levelManager().getMecz(templateId));
    // The id is the template number, which is what getMecz and getPlayerMecz2 compare against.
    // fake = 1 keeps the match out of createMetchesList.
    match->id = templateId;
    match->fake = 1;
    return match;
}

int TPoziom::save(TRCMFile& file, int r) const {
    std::string key = stageKey(r);
    file.setFloat(key + "::id", float(id));
    for (std::size_t m = 0; m < mecze.size(); ++m) {
        mecze[m]->saveInLevel(file, key + "::mecz" + std::to_string(m + 1));
    }
    return 0;
}

int TPoziom::Load(const TRCMFile& file, int r) {
    std::string key = stageKey(r);
    id = file.getInt(key + "::id");
    mecze.clear();
    for (int m = 1; m <= stageMatchCount(r); ++m) {
        auto match = std::make_shared<TMecz>();
        match->fake = 1;
        match->loadInLevel(file, key + "::mecz" + std::to_string(m));
        copyTemplateLevels(*match);
        mecze.push_back(match);
    }
    return 0;
}
