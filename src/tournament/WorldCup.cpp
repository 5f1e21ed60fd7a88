/*
 * Runs the cup from the group draw through four knockout stages, and after each finished level
 * decides which screen command comes next. createWorldCup draws the groups and builds empty
 * stages. nextMecz then routes by faza to the group or knockout handler; these advance
 * profile.meczID and levelId, book results into the shared team objects and play simulated
 * matches. Once the group tables or the previous stage are decided, updateMeczeFazyPucharowej
 * gives the current stage's matches their sides. The player's match in stage r is replaced by a
 * fresh copy of template 4 + r - 1, so stages 1 to 4 use templates 4 to 7.
 */
#include "tournament/WorldCup.h"

#include <utility>

#include "datafiles/RCMFile.h"
#include "services/Log.h"
#include "services/Platform.h"
#include "services/Random.h"
#include "tournament/LevelManager.h"
#include "tournament/Remis.h"

namespace {

// This is the template of stage 1's simulated matches and of the player's last-sixteen match;
// profile.meczID starts the knockout phase at this value.
constexpr int FIRST_KNOCKOUT_TEMPLATE = 4;
constexpr int LATER_STAGE_TEMPLATE = 5;  // simulated matches of stages 2 to 4
// A simulated knockout side scores from 1 to 4 goals.
constexpr int MIN_KNOCKOUT_GOALS = 1, MAX_KNOCKOUT_GOALS = 4;
// The fixed 4:2 score used by goToPucharowa; with it, side A always goes through.
constexpr int SHORTCUT_WINNER_GOALS = 4, SHORTCUT_LOSER_GOALS = 2;
const char* const CUP_KEY = "Profile::worldCup::";

// A null match counts 0 levels, so any levelId from 1 upwards is past its end.
int levelCount(const TMeczPtr& match) {
    return match ? int(match->levels.size()) : 0;
}

std::string teamName(const TTeamPtr& team) {
    return team ? team->name : "";
}

bool hasSide(const TMecz& match, const TTeamPtr& team) {
    // Matching is by object identity, which is why groups and stages must share the team objects
    // of allTeams.
    return team && (match.sideA == team || match.sideB == team);
}

// The player's team leaves allTeams when a cup starts, so a cup saved by
// another profile of the same run may name a team that allTeams lacks: the
// team file is read again before any team of the cup is looked up, so that
// groups and matches share the same objects.
void ensureSavedTeams(const TRCMFile& file) {
    // Checks every saved slot, 8 groups by 4 teams. Id 0 counts as an empty slot, and the first
    // unknown id triggers a single reload.
    for (int g = 1; g <= GROUP_COUNT; ++g) {
        for (int t = 1; t <= 4; ++t) {
            int id = file.getInt(groupKey(g) + "::team" + std::to_string(t) + "::id");
            if (id != 0 && !findTeamById(id)) {
                svc::warningLog("Team " + std::to_string(id) +
                                " of the saved cup is missing, reading the teams again");
                loadTeams();
                return;
            }
        }
    }
}

}  // namespace

int TWorldCup::getProfileGroupI() const {
    for (int g = 0; g < GROUP_COUNT; ++g) {
        // Groups are compared by pointer, so only the very object held in grupa matches.
        if (grupaGracza && grupa[std::size_t(g)] == grupaGracza) return g;
    }
    return 0;
}

// Restoring and saving.

int TWorldCup::_loadStandard(const TRCMFile& file) {
    poziom = file.getInt(std::string(CUP_KEY) + "poziom");
    faza = file.getInt(std::string(CUP_KEY) + "faza");
    return 0;
}

int TWorldCup::_loadGroups(const TRCMFile& file) {
    for (int g = 1; g <= GROUP_COUNT; ++g) {
        auto group = std::make_shared<TGrupa>();
        group->Load(file, g);
        grupa[std::size_t(g - 1)] = group;
    }
    // The saved index is 1-based. A value of 0 or above 8 leaves the cup without a player's group.
    int index = file.getInt(std::string(CUP_KEY) + "grupy::grupaGracza") - 1;
    grupaGracza = index >= 0 && index < GROUP_COUNT ? grupa[std::size_t(index)] : nullptr;
    return 0;
}

int TWorldCup::_loadPoziomy(const TRCMFile& file) {
    // Stages are saved only in the knockout phase, so in the group phase fresh empty stages are
    // built instead of being read.
    if (faza != 1) return stworzPoziomy();
    poziomy.clear();
    for (int r = 1; r <= STAGE_COUNT; ++r) {
        auto stage = std::make_shared<TPoziom>();
        stage->Load(file, r);
        poziomy.push_back(stage);
    }
    return 0;
}

int TWorldCup::loadWC(const TRCMFile& file, TCupProgress& profile) {
    // This must run first because it may replace allTeams, and teams is copied from allTeams right
    // after.
    ensureSavedTeams(file);
    _loadStandard(file);
    teams = allTeams;
    // Every load takes a fresh copy of the level manager's template list.
    mecze = levelManager().mecze;
    _loadGroups(file);
    _loadPoziomy(file);
    _loadProfileData(file, profile);
    return 0;
}

int TWorldCup::_saveStandard(TRCMFile& file) const {
    file.setFloat(std::string(CUP_KEY) + "poziom", float(poziom));
    file.setFloat(std::string(CUP_KEY) + "faza", float(faza));
    // Stored 1-based; _loadGroups subtracts 1.
    file.setFloat(std::string(CUP_KEY) + "grupy::grupaGracza", float(getProfileGroupI() + 1));
    return 0;
}

int TWorldCup::_saveGroups(TRCMFile& file) const {
    for (int g = 1; g <= GROUP_COUNT; ++g) {
        if (grupa[std::size_t(g - 1)]) grupa[std::size_t(g - 1)]->save(file, g);
    }
    return 0;
}

int TWorldCup::_saveLevels(TRCMFile& file) const {
    if (faza != 1) return 0;
    // _loadPoziomy does not read this count; it always loads STAGE_COUNT stages.
    file.setFloat(std::string(CUP_KEY) + "cup::lvls", float(poziomy.size()));
    for (std::size_t r = 0; r < poziomy.size(); ++r) poziomy[r]->save(file, int(r + 1));
    return 0;
}

int TWorldCup::save(TRCMFile& file) const {
    _saveStandard(file);
    _saveGroups(file);
    _saveLevels(file);
    return 0;
}

// Building the cup.

int TWorldCup::sortujGrupy() {
    // Out in the group no stage is reached: the final tables still show.
    if (faza != 0 && poziom != 0) return 0;
    for (const TGrupaPtr& group : grupa) {
        if (group) group->posortuj();
    }
    return 0;
}

int TWorldCup::stworzGrupy() {
    // One random group number, p + 1, is passed to every makeGroup call, and the group that then
    // reports playersGroup becomes grupaGracza.
    int p = svc::rand(0, GROUP_COUNT - 1);
    // Only teams numbered up to CUP_TEAM_MAX_ID go into the pool the groups are made from.
    teams = cupTeamPool(allTeams);
    mecze = levelManager().mecze;
    // Reset first, so a previous draw's group does not stay when no new group reports the player.
    grupaGracza = nullptr;
    for (int g = 1; g <= GROUP_COUNT; ++g) {
        TGrupaPtr group = makeGroup(g, p + 1, teams, mecze);
        grupa[std::size_t(g - 1)] = group;
        if (group->playersGroup()) grupaGracza = group;
    }
    return 0;
}

namespace {
TPoziomPtr emptyStage(int r, int templateId) {
    auto stage = std::make_shared<TPoziom>();
    stage->id = r;
    // Stage 2, for example, gets stageMatchCount(2) = 4 matches without sides.
    for (int k = 0; k < stageMatchCount(r); ++k) stage->mecze.push_back(newStageMatch(templateId));
    return stage;
}
}  // namespace

int TWorldCup::stworzPoziom1() {
    poziomy.push_back(emptyStage(1, FIRST_KNOCKOUT_TEMPLATE));
    return 0;
}

int TWorldCup::stworzPoziom2() {
    poziomy.push_back(emptyStage(2, LATER_STAGE_TEMPLATE));
    return 0;
}

int TWorldCup::stworzPoziom3() {
    poziomy.push_back(emptyStage(3, LATER_STAGE_TEMPLATE));
    return 0;
}

int TWorldCup::stworzPoziom4() {
    poziomy.push_back(emptyStage(4, LATER_STAGE_TEMPLATE));
    return 0;
}

int TWorldCup::stworzPoziomy() {
    // Cleared first so a rebuild never appends to old stages; the calls below then push stages
    // with ids 1 to 4 in order.
    poziomy.clear();
    stworzPoziom1();
    stworzPoziom2();
    stworzPoziom3();
    stworzPoziom4();
    return 0;
}

TWorldCupPtr createWorldCup() {
    auto cup = std::make_unique<TWorldCup>();
    cup->stworzGrupy();
    cup->stworzPoziomy();
    return cup;
}

// Lookups.

TMeczList TWorldCup::createMetchesList() const {
    TMeczList list;
    // Only non-simulated matches are collected, meaning those of the player.
    auto addPlayers = [&list](const TMeczList& matches) {
        for (const TMeczPtr& match : matches) {
            if (match && !match->fake) list.push_back(match);
        }
    };
    // In the group phase the list holds the matches of all groups; in the knockout phase it holds
    // those of all stages.
    if (faza == 0) {
        for (const TGrupaPtr& group : grupa) {
            if (group) addPlayers(group->mecze);
        }
    } else {
        for (const TPoziomPtr& stage : poziomy) addPlayers(stage->mecze);
    }
    return list;
}

TMeczPtr TWorldCup::getMecz(int i) const {
    // The list is rebuilt on every call, and the first match with that id wins.
    TMeczList list = createMetchesList();
    svc::debugLog("MECZE : " + std::to_string(list.size()));
    for (const TMeczPtr& match : list) {
        svc::debugLog("MECZ : " + std::to_string(match->id));
        if (match->id == i) return match;
    }
    return nullptr;
}

TMeczPtr TWorldCup::getPlayerMecz(int i) const {
    TCupProgress* profile = cupProfile();
    return profile ? getPlayerMecz2(i, *profile) : nullptr;
}

TMeczPtr TWorldCup::getPlayerMecz2(int i, const TCupProgress& profile) const {
    for (const TMeczPtr& match : createMetchesList()) {
        svc::debugLog("PLAYER MECZ : " + std::to_string(i) + "  ID : " + std::to_string(match->id));
        // The match must carry the template id and have the profile's team on one side.
        if (match->id == i && hasSide(*match, profile.team)) return match;
    }
    return nullptr;
}

TPoziomPtr TWorldCup::getPoziom(int i) const {
    svc::debugLog("POZIOMY : " + std::to_string(poziomy.size()));
    for (const TPoziomPtr& stage : poziomy) {
        svc::debugLog("SZUKANY : " + std::to_string(stage->id) + "  N : " + std::to_string(i));
        if (stage->id == i) {
            svc::debugLog("FOUND");
            return stage;
        }
    }
    return nullptr;
}

int TWorldCup::liczbaMeczyGrupowych() const {
    int count = 0;
    if (!grupaGracza) return 0;
    // This counts the player's group fixtures; when profile.meczID passes this count, the group
    // phase is over.
    for (const TMeczPtr& match : grupaGracza->mecze) count += match->fake ? 0 : 1;
    return count;
}

TMeczPtr TWorldCup::getMeczFromPoziom(int i, int n) const {
    for (const TPoziomPtr& stage : poziomy) {
        if (stage->id != i) continue;
        // n counts across every stage with id i in list order, and a negative n gives null.
        if (n < int(stage->mecze.size())) return n >= 0 ? stage->mecze[std::size_t(n)] : nullptr;
        n -= int(stage->mecze.size());
    }
    return nullptr;
}

// The group phase.

std::string TWorldCup::nextMecz(TCupProgress& profile) {
    return faza == 0 ? nextMeczFazaGrupowa(profile) : nextMeczFazaPucharowa(profile);
}

int TWorldCup::updateMeczData(const TMeczPtr& match) {
    // Without both sides there is nothing to book.
    if (!match || !match->sideA || !match->sideB) return 0;
    TTeam& a = *match->sideA;
    TTeam& b = *match->sideB;
    // Example: a 2:1 result adds 2 scored and 1 conceded to side A, adds 1 scored and 2 conceded
    // to side B, and gives A the 3 points.
    a.bramki1 += match->wynik1;
    a.bramki2 += match->wynik2;
    b.bramki1 += match->wynik2;
    b.bramki2 += match->wynik1;
    a.mecze++;
    b.mecze++;
    if (match->wynik1 > match->wynik2) {
        a.zwyciestwa++;
        a.punkty += 3;
        b.porazki++;
    } else if (match->wynik1 < match->wynik2) {
        b.zwyciestwa++;
        b.punkty += 3;
        a.porazki++;
    } else {
        a.remisy++;
        b.remisy++;
        a.punkty += 1;
        b.punkty += 1;
    }
    return 0;
}

int TWorldCup::_playSimulated(const TMeczPtr& match) {
    simulateMatch(*match);
    updateMeczData(match);
    return 0;
}

int TWorldCup::updatemeczeFikcyjne(TCupProgress& profile) {
    int c = 1;
    // Without the player's group this returns 1, and updatemeczeFikcyjneInnychGrup then plays
    // nothing because it needs position < 1.
    if (!grupaGracza) return c;
    for (const TMeczPtr& match : grupaGracza->mecze) {
        // The loop stops at the player's next match, so c is its 1-based position. Example: if
        // that match is third, positions 1 and 2 are played and 3 is returned. If it is absent, c
        // is the list size + 1.
        if (match == profile.mecz) break;
        // Only simulated matches that are still undecided are played.
        if (match->fake && !match->roztrzygniety) _playSimulated(match);
        c++;
    }
    return c;
}

int TWorldCup::updatemeczeFikcyjneInnychGrup(int c) {
    for (const TGrupaPtr& group : grupa) {
        if (!group || group == grupaGracza) continue;
        // The other groups catch up to the same round, positions 1 to c - 1, bounded by each
        // group's fixture count.
        for (int position = 1; position < c && position <= int(group->mecze.size()); ++position) {
            const TMeczPtr& match = group->mecze[std::size_t(position - 1)];
            if (match->fake && !match->roztrzygniety) _playSimulated(match);
        }
    }
    return 0;
}

std::string TWorldCup::nextMeczFazaGrupowa(TCupProgress& profile) {
    profile.meczLM = levelManager().getMecz(profile.meczID);
    profile.mecz = getMecz(profile.meczID);
    // While levels remain in the template's match, play goes on. Example: with 3 levels, moving
    // levelId from 2 to 3 gives "MAIN-GAME", and moving it to 4 ends the match.
    profile.levelId++;
    if (profile.levelId <= levelCount(profile.meczLM)) return "MAIN-GAME";

    // The finished match is booked once and then marked decided.
    updateMeczData(profile.mecz);
    if (profile.mecz) profile.mecz->roztrzygniety = 1;
    profile.meczID++;
    if (profile.meczID > liczbaMeczyGrupowych()) return startFazaPucharowa(profile);

    // This sets up the player's next fixture, after which the simulated matches before it are
    // played in every group.
    profile.meczLM = levelManager().getMecz(profile.meczID);
    profile.mecz = getMecz(profile.meczID);
    profile.levelId = 1;
    int c = updatemeczeFikcyjne(profile);
    updatemeczeFikcyjneInnychGrup(c);
    return "TABELE";
}

TTeamList TWorldCup::getDruzynyWyszlyZGrupy(const TGrupa& group) const {
    return getDruzynyWyszlyZGrupy2(group);
}

TTeamList TWorldCup::getDruzynyWyszlyZGrupy2(const TGrupa& group) const {
    TTeamList candidates;
    for (const TTeamPtr& team : group.team) {
        if (team) candidates.push_back(team);
    }
    TTeamList out;
    // Two picks by highest punkty. The comparison is strict, so a tie goes to the team earlier in
    // group.team. Example: points 7, 4, 4, 1 give the 7 and then the first 4. best starts at -1,
    // so a team with 0 points can still be picked.
    for (int pick = 0; pick < 2 && !candidates.empty(); ++pick) {
        float best = -1;
        std::size_t bestIndex = 0;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (candidates[i]->punkty > best) {
                best = candidates[i]->punkty;
                bestIndex = i;
            }
        }
        out.push_back(candidates[bestIndex]);
        candidates.erase(candidates.begin() + std::ptrdiff_t(bestIndex));
    }
    return out;
}

int TWorldCup::graczWyszedlZgrupy() const {
    if (!grupaGracza) return 0;
    for (const TTeamPtr& team : getDruzynyWyszlyZGrupy2(*grupaGracza)) {
        if (isPlayerTeam(team)) return 1;
    }
    return 0;
}

std::string TWorldCup::startFazaPucharowa(TCupProgress& profile) {
    // faza becomes 1 even when the player is out, so createMetchesList then reads the stages.
    faza = 1;
    if (graczWyszedlZgrupy()) return createFazaPucharowa(profile);
    svc::messageBox("NIE WYSZEDLES Z GRUPY", false);
    return "LOSE-THE-WHOLE-GAME";
}

// The knockout phase.

std::string TWorldCup::createFazaPucharowa(TCupProgress& profile) {
    poziom = 1;
    profile.levelId = 0;
    // meczID becomes 4, the id of the player's last-sixteen match built by _pairStage.
    profile.meczID = FIRST_KNOCKOUT_TEMPLATE;
    // The stages are rebuilt from scratch, and stage 1 is paired from the final group tables.
    stworzPoziomy();
    updateMeczeFazyPucharowej();
    profile.mecz = getPlayerMecz2(FIRST_KNOCKOUT_TEMPLATE, profile);
    profile.levelId = 1;
    printPoziom(1);
    return "FAZA-PUCHAROWA-START";
}

int TWorldCup::printPoziom(int i) const {
    for (const TPoziomPtr& stage : poziomy) {
        if (stage->id != i) continue;
        for (const TMeczPtr& match : stage->mecze) {
            svc::debugLog("MECZ : " + teamName(match->sideA) + " vs " + teamName(match->sideB));
        }
    }
    return 0;
}

TTeamPtr TWorldCup::getZwyciezca1Grupy(int i) const {
    // An index out of range or an empty slot gives null.
    if (i < 0 || i >= GROUP_COUNT || !grupa[std::size_t(i)]) return nullptr;
    TTeamList out = getDruzynyWyszlyZGrupy2(*grupa[std::size_t(i)]);
    return out.empty() ? nullptr : out[0];
}

TTeamPtr TWorldCup::getZwyciezca2Grupy(int i) const {
    if (i < 0 || i >= GROUP_COUNT || !grupa[std::size_t(i)]) return nullptr;
    TTeamList out = getDruzynyWyszlyZGrupy2(*grupa[std::size_t(i)]);
    return out.size() < 2 ? nullptr : out[1];
}

TTeamPtr TWorldCup::getZwyciezcaPoziomu(int i, int n) const {
    for (const TPoziomPtr& stage : poziomy) {
        if (stage->id != i) continue;
        // n is 1-based here, unlike in getMeczFromPoziom.
        if (n < 1 || n > int(stage->mecze.size())) return nullptr;
        const TMecz& match = *stage->mecze[std::size_t(n - 1)];
        // karne 1 or 2 is set only by pucharRemis. Otherwise side A needs strictly more goals, so
        // a level score sends side B through.
        if (match.karne == 1) return match.sideA;
        if (match.karne == 2) return match.sideB;
        return match.wynik2 < match.wynik1 ? match.sideA : match.sideB;
    }
    return nullptr;
}

template <typename Sides>
int TWorldCup::_pairStage(int r, Sides sides) {
    for (const TPoziomPtr& stage : poziomy) {
        if (stage->id != r) continue;
        // Match k gets its sides from sides(k). The reference lets the assignment below replace
        // the entry inside the stage itself.
        for (std::size_t k = 1; k <= stage->mecze.size(); ++k) {
            auto [a, b] = sides(int(k));
            TMeczPtr& match = stage->mecze[k - 1];
            match->sideA = a;
            match->sideB = b;
            // Matches that do not involve the player keep the object made by emptyStage.
            if (!isPlayerTeam(a) && !isPlayerTeam(b)) continue;
            // The player's match starts afresh from its stage's template.
            int templateId = FIRST_KNOCKOUT_TEMPLATE + r - 1;
            match = matchFromTemplate(levelManager().getMecz(templateId));
            match->id = templateId;
            match->sideA = a;
            match->sideB = b;
            meczGracza = match;
        }
        return 0;
    }
    return 0;
}

std::pair<int, int> TWorldCup::lastSixteenGroups(int k) {
    // Neighbouring groups cross over: the first half of the draw takes the
    // winners of groups 1, 3, 5, 7 against the runners-up of 2, 4, 6, 8, the
    // second half the other way round. Two teams of one group can thus meet
    // again only in the final.
    const int half = GROUP_COUNT / 2;
    // Worked with half = 4: k = 1 gives winner of group 0 against runner-up of group 1; k = 5
    // gives winner of 1 against runner-up of 0; k = 4 gives 6 against 7; k = 8 gives 7 against 6.
    const int pair = (k - 1) % half;  // which two neighbouring groups
    const bool secondHalf = k > half;
    const int winnerGroup = 2 * pair + (secondHalf ? 1 : 0);
    const int runnerUpGroup = 2 * pair + (secondHalf ? 0 : 1);
    return {winnerGroup, runnerUpGroup};
}

int TWorldCup::updatePoziom1() {
    return _pairStage(1, [this](int k) {
        auto [winnerGroup, runnerUpGroup] = lastSixteenGroups(k);
        return std::make_pair(getZwyciezca1Grupy(winnerGroup), getZwyciezca2Grupy(runnerUpGroup));
    });
}

int TWorldCup::_updatePoziom(int r) {
    _pairStage(r, [this, r](int k) {
        // Match k takes the winners of matches 2k - 1 and 2k of the previous stage; for example,
        // stage 2 match 3 comes from stage 1 matches 5 and 6.
        return std::make_pair(getZwyciezcaPoziomu(r - 1, 2 * k - 1), getZwyciezcaPoziomu(r - 1, 2 * k));
    });
    // The profile's current match becomes meczGracza, the one _pairStage last assigned.
    if (TCupProgress* profile = cupProfile()) profile->mecz = meczGracza;
    return 0;
}

int TWorldCup::updatePoziom2() {
    _updatePoziom(2);
    svc::debugLog("---------------------------------");
    for (const TPoziomPtr& stage : poziomy) {
        if (stage->id != 2) continue;
        for (const TMeczPtr& match : stage->mecze) {
            svc::debugLog("SIDE A :" + teamName(match->sideA) + "  SIDE B :" + teamName(match->sideB));
        }
    }
    return 0;
}

int TWorldCup::updatePoziom3() {
    return _updatePoziom(3);
}

int TWorldCup::updatePoziom4() {
    return _updatePoziom(4);
}

int TWorldCup::updateMeczeFazyPucharowej() {
    // poziom chooses which stage is paired; other values leave every stage untouched.
    switch (poziom) {
        case 1:
            return updatePoziom1();
        case 2:
            return updatePoziom2();
        case 3:
            return updatePoziom3();
        case 4:
            return updatePoziom4();
        default:
            return 0;
    }
}

int TWorldCup::wylosujMecze() {
    for (const TPoziomPtr& stage : poziomy) {
        if (stage->id != poziom) continue;
        // Only simulated matches of the current stage get scores. Both sides draw independently,
        // so a level score is possible and then side B goes through.
        for (const TMeczPtr& match : stage->mecze) {
            if (!match->fake) continue;
            match->wynik1 = svc::rand(MIN_KNOCKOUT_GOALS, MAX_KNOCKOUT_GOALS);
            match->wynik2 = svc::rand(MIN_KNOCKOUT_GOALS, MAX_KNOCKOUT_GOALS);
        }
    }
    return 0;
}

std::string TWorldCup::pucharMeczWygrany(TCupProgress& profile) {
    // The current stage's results must exist before poziom advances, because pairing the next
    // stage reads this stage's winners.
    wylosujMecze();
    // meczID moves to the next stage's template id, matching the player's new match (for example,
    // 5 in stage 2).
    profile.meczID++;
    poziom++;
    updateMeczeFazyPucharowej();
    profile.mecz = getPlayerMecz2(profile.meczID, profile);
    profile.levelId = 1;
    return "TABELE";
}

namespace {
// The next step after the player won a knockout match.
std::string knockoutWon(TWorldCup& cup, TCupProgress& profile) {
    // meczID 7 is the final: 7 + 1 > FINAL_TEMPLATE means the whole cup is won, while 4 to 6 move
    // on to the next stage.
    if (profile.meczID + 1 > FINAL_TEMPLATE) return cup.pucharCalyWygrany(profile);
    return cup.pucharMeczWygrany(profile);
}
}  // namespace

std::string TWorldCup::pucharRemis(TCupProgress& profile) {
    std::string result = remisScreen().mainLoop();
    // Any other result returns "" and changes nothing.
    if (result != "WIN" && result != "LOSE") return "";
    // The shoot-out decides who goes through; the score stays level.
    bool playerIsA = isPlayerTeam(profile.mecz->sideA);
    bool playerWon = result == "WIN";
    // karne names the side that went through. If the player is side A and won, it is 1. If the
    // player is side B and won, it is 2. If the player lost, it is the other side.
    profile.mecz->karne = playerIsA == playerWon ? 1 : 2;
    return playerWon ? knockoutWon(*this, profile) : pucharLose(profile);
}

std::string TWorldCup::nextMeczFazaPucharowa(TCupProgress& profile) {
    profile.mecz = getPlayerMecz2(profile.meczID, profile);
    // Same level stepping as in the group phase, but using the match's own level list.
    profile.levelId++;
    // Without a match of the player the cup has no next step.
    if (!profile.mecz) return "";
    if (profile.levelId <= levelCount(profile.mecz)) return "MAIN-GAME";
    const TMecz& match = *profile.mecz;
    // A win is checked first, then a level score by wynik1 == wynik2; anything else is a loss.
    if (match.wynikGracza() > match.wynikWroga()) return knockoutWon(*this, profile);
    if (match.wynik1 == match.wynik2) return pucharRemis(profile);
    return pucharLose(profile);
}

int TWorldCup::goToPucharowa() {
    auto setShortcutResult = [](const TMeczPtr& match) {
        match->wynik1 = SHORTCUT_WINNER_GOALS;
        match->wynik2 = SHORTCUT_LOSER_GOALS;
        match->roztrzygniety = 1;
    };
    for (const TGrupaPtr& group : grupa) {
        if (!group) continue;
        for (const TMeczPtr& match : group->mecze) setShortcutResult(match);
    }
    faza = 1;
    // Without an active profile no knockout phase is created, and the stages stay as they were.
    if (TCupProgress* profile = cupProfile()) createFazaPucharowa(*profile);
    // Each stage gets its 4:2 results, then poziom moves to that stage and
    // updateMeczeFazyPucharowej pairs it.
    for (int r = 1; r <= STAGE_COUNT; ++r) {
        for (const TPoziomPtr& stage : poziomy) {
            if (stage->id != r) continue;
            for (const TMeczPtr& match : stage->mecze) setShortcutResult(match);
        }
        poziom = r;
        updateMeczeFazyPucharowej();
    }
    poziom = STAGE_COUNT;
    return 0;
}
