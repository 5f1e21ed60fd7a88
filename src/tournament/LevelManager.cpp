/*
 * Reads the match templates into the one process-wide level list and hands them out by number.
 * setup reads N from mecze::i and opens the files named under mecze::m1 to mecze::mN, and
 * loadMatchFile reads each file's levels. getMecz and copyTemplateLevels then serve restored
 * matches.
 */
#include "tournament/LevelManager.h"

#include "datafiles/RCMFile.h"

namespace {

int readInt(const TRCMFile& file, const std::string& key) {
    return file.getInt(key);
}

}  // namespace

TLevelManager& levelManager() {
    static TLevelManager manager;
    return manager;
}

void resetLevelManager() {
    // Assigning a fresh manager keeps the reference returned by levelManager valid.
    levelManager() = TLevelManager();
}

int TLevelManager::setup(std::string_view path) {
    // Clearing first lets setup run again without duplicating templates.
    zestawy.clear();
    mecze.clear();
    TRCMFile file = openRCMFile(path);
    int count = file.getCount("mecze::i");
    for (int n = 1; n <= count; ++n)
        mecze.push_back(loadMatchFile(file.getString("mecze::m" + std::to_string(n))));
    return 0;
}

TMeczPtr TLevelManager::getMecz(int i) const {
    for (const TMeczPtr& match : mecze) {
        if (match && match->id == i) return match;
    }
    return nullptr;
}

int copyTemplateLevels(TMecz& match) {
    TMeczPtr templ = levelManager().getMecz(match.id);
    match.levels = templ ? templ->levels : std::vector<TLevelData>{};
    return 0;
}

TMeczPtr loadMatchFile(std::string_view path) {
    TRCMFile file = openRCMFile(path);
    auto match = std::make_shared<TMecz>();
    match->id = readInt(file, "mecz::id");
    int count = file.getCount("mecz::i");
    for (int j = 1; j <= count; ++j) {
        // Level j reads id, url and dogrywka under this prefix, for example mecz::level2::url.
        std::string key = "mecz::level" + std::to_string(j) + "::";
        TLevelData level;
        level.id = readInt(file, key + "id");
        level.url = file.getString(key + "url");
        level.dogrywka = readInt(file, key + "dogrywka");
        match->levels.push_back(level);
    }
    return match;
}
