/*
 * Writes and reads a profile file section by section, runs the cup quest's level steps, and lays
 * out the fan of wild cards on an ellipse. save builds one file from the standard values, the
 * quest level flag, the wild cards, the cup and the tutorial, while the level itself goes to its
 * own file beside it. loadProfile reads the sections back in an order where later ones rely on
 * earlier ones. The fan keeps at most one card for each rank from 1 to 16, ordered by rank, and
 * each card's angle follows its place in that order.
 */
#include "player/Profile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cardgame/CardData.h"
#include "datafiles/RCMFile.h"
#include "datafiles/TextUtils.h"
#include "player/CheckedFile.h"
#include "player/Paths.h"
#include "services/Files.h"
#include "services/Log.h"
#include "services/TextCodec.h"
#include "tournament/LevelManager.h"
#include "tournament/QuestLevel.h"

namespace {

// The centre of the fan's ellipse; its radii are the profile's wOdl and hOdl.
constexpr float FAN_CENTRE_X = 1410, FAN_CENTRE_Y = 910;
constexpr int FAN_RANKS = 16;  // rank values a fan can hold: 1 to 16
// The fan's angles in degrees: card k gets FAN_FIRST_ANGLE plus k steps of (333 - 310) / 13, minus
// 90.
constexpr float FAN_FIRST_ANGLE = 310, FAN_LAST_ANGLE = 333, FAN_ANGLE_STEPS = 13;
constexpr float PULLED_UP = 0.2f;  // how far a pointed wild card rises, in card heights

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

int backHeight(const TCard& card) {
    // A card without a back of its own is measured by the first card back.
    if (card.revers) return svc::imageHeight(card.revers);
    return svc::imageHeight(cardBacks[0]);
}

int rankOf(const TCard& card) {
    // A card without card data has rank 0, which sortSpecCards leaves out of the fan.
    return card.cd ? card.cd->seqN : 0;
}

int readInt(const TRCMFile& file, const std::string& key) {
    return file.getInt(key);
}

std::string wildCardKey(int n, std::string_view field) {
    return "Profile::wildCards::c" + std::to_string(n) + "::" + std::string(field);
}

std::string tipKey(int n) {
    return "Profile::tutorial::tip" + std::to_string(n);
}

// A count read from a file that may be damaged: never below 0, and never
// so large that a garbage number would run a loop for ages.
int readCount(const TRCMFile& file, const std::string& key) {
    constexpr int MOST_ITEMS = 1000;
    return file.getCount(key, MOST_ITEMS);
}

// The cup's commands after which the quest goes on with a level.
bool startsALevel(const std::string& command) {
    return command == "MAIN-GAME" || command == "TABELE" || command == "FAZA-PUCHAROWA-START";
}

}  // namespace

// The list entry.

std::string profileId(std::string_view name) {
    std::string id;
    // Gives one number per code point rather than per byte, so a character of several UTF-8 bytes
    // still yields one decimal code.
    for (char32_t code : svc::toCodePoints(upperText(name))) id += std::to_string(std::uint32_t(code)) + "-";
    return id;
}

std::string TProfileData::getMyID() const {
    return profileId(name);
}

int TProfileData::updateProfileData() const {
    std::string folder = Paths::profilesFolder + getMyID();
    if (svc::fileType(folder) != svc::FILE_FOLDER) svc::createDir(folder, true);
    return 0;
}

namespace {
TProfileData entryAt(std::string_view name, std::string_view id) {
    TProfileData data;
    data.name = name;
    data.url = Paths::profilesFolder + std::string(id) + "/" + std::string(PROFILE_FILE);
    return data;
}
}  // namespace

TProfileData newProfileData(std::string_view name, std::string_view id) {
    std::string folder = Paths::profilesFolder + std::string(id);
    if (svc::fileType(folder) != svc::FILE_FOLDER) svc::createDir(folder, true);
    return entryAt(name, id);
}

TProfileData profileDataFor(std::string_view name) {
    return entryAt(name, profileId(name));
}

// Saving.

std::string TProfile::questLevelPath() const {
    // Depends on url, so url must be set before the level is saved or loaded.
    return svc::extractDir(url) + "/" + std::string(QUEST_LEVEL_FILE);
}

int TProfile::_saveProfileStandards(TRCMFile& file) const {
    file.setString("profile::name", name);
    file.setFloat("Profile::levelID", float(levelId));
    file.setFloat("Profile::shuffle", float(CReshuffle));
    file.setFloat("Profile::restore", float(CRestore));
    file.setFloat("Profile::undo", float(CUndo));
    file.setFloat("Profile::retry", float(CRetry));
    // Holds the match's points when a match exists, else 0; loading reads them into punktyMeczu
    // and hands them back to the match.
    file.setFloat("Profile::punktyMeczu", float(mecz ? mecz->punkty : 0));
    file.setFloat("Profile::seqCombo", float(matchState.seqCombo));
    file.setFloat("Profile::dPass", matchState.dPass);
    file.setFloat("Profile::sequenceCard", float(matchState.sequenceCard));
    return 0;
}

int TProfile::_saveProfileLevel(TRCMFile& file) const {
    // A return of 0 from questLevel->save counts as written; a failed save leaves the flag at 0,
    // so loading ignores whatever level file is there.
    bool written = questLevel && questLevel->save(questLevelPath()) == 0;
    file.setFloat("Profile::questLevel", written ? 1.0f : 0.0f);
    // The level file has no card back: a resumed table would get a new one.
    // Counted from 1, so that 0 (an older file) means none saved.
    if (written) file.setFloat("Profile::cardBack", float(questLevel->reversN + 1));
    // A level file from an earlier save must not come back as a level
    // under way at the next load.
    if (!questLevel) svc::removeFile(questLevelPath());
    return 0;
}

int TProfile::_saveProfileWildCards(TRCMFile& file) const {
    // Cards are numbered from 1 under the count; each position is one key holding x at index 0 and
    // y at index 1.
    file.setFloat("Profile::wildCards::i", float(specCards.size()));
    int n = 0;
    for (const TCardPtr& card : specCards) {
        ++n;
        // A card without card data is stored with id 0.
        file.setFloat(wildCardKey(n, "id"), float(card->cd ? card->cd->id : 0));
        file.setFloat(wildCardKey(n, "pos"), card->dim.x, 0);
        file.setFloat(wildCardKey(n, "pos"), card->dim.y, 1);
        file.setFloat(wildCardKey(n, "scK"), card->scK);
        file.setFloat(wildCardKey(n, "rot"), card->rot);
    }
    return 0;
}

int TProfile::_saveProfileTutorial(TRCMFile& file) const {
    file.setFloat("Profile::tutorial::i", float(lekcjeTutoriala.size()));
    for (std::size_t n = 1; n <= lekcjeTutoriala.size(); ++n)
        file.setString(tipKey(int(n)), lekcjeTutoriala[n - 1]);
    return 0;
}

bool TProfile::save() const {
    TRCMFile file = newRCMFile();
    _saveProfileStandards(file);
    _saveProfileLevel(file);
    _saveProfileWildCards(file);
    _saveProfileWorldCup(file);
    _saveProfileTutorial(file);
    return file.save(url);
}

// Loading.

int TProfile::_loadProfileStandards(const TRCMFile& file) {
    name = file.getString("Profile::name");
    levelId = readInt(file, "Profile::levelID");
    CReshuffle = readInt(file, "Profile::shuffle");
    CRestore = readInt(file, "Profile::restore");
    CUndo = readInt(file, "Profile::undo");
    CRetry = readInt(file, "Profile::retry");
    // Read here because _loadProfileWorldCup, which runs later, gives it to the loaded match.
    punktyMeczu = readInt(file, "Profile::punktyMeczu");
    matchState.seqCombo = readInt(file, "Profile::seqCombo");
    matchState.dPass = file.getFloat("Profile::dPass");
    matchState.sequenceCard = readInt(file, "profile::sequenceCard");
    return 0;
}

int TProfile::_loadProfileLevel(const TRCMFile& file) {
    // Both the flag and the file: a level file whose save failed, or one
    // the flag no longer names, is not a level under way.
    questLevel = nullptr;
    bool flagged = file.getFloat("Profile::questLevel") != 0;
    if (flagged && svc::fileType(questLevelPath()) == svc::FILE_REGULAR)
        questLevel = loadLevel(questLevelPath());
    // A damaged saved table is dropped: the level starts again from the cup.
    if (questLevel && !questLevel->loadError.empty()) {
        svc::warningLog(questLevel->loadError);
        questLevel = nullptr;
    }
    int back = readInt(file, "Profile::cardBack");
    // Example: card back 0 is saved as 1 and comes back here as setCardBack(0); a stored 0 leaves
    // the loaded level's own back.
    if (questLevel && back > 0) questLevel->setCardBack(back - 1);
    return 0;
}

int TProfile::_loadProfileWildCards(const TRCMFile& file) {
    specCards.clear();
    int count = readCount(file, "Profile::wildCards::i");
    // The wild cards take the quest level's card back, so the level must be loaded first; with no
    // level, or with an index past cardBacks, the first back is used.
    std::size_t back = questLevel ? std::size_t(questLevel->reversN) : 0;
    svc::TImagePtr revers = back < cardBacks.size() ? cardBacks[back] : cardBacks[0];
    for (int n = 1; n <= count; ++n) {
        auto card = std::make_shared<TCard>();
        card->cd = findCardData(readInt(file, wildCardKey(n, "id")));
        card->level = questLevel.get();
        card->numer = n;
        card->revers = revers;
        card->spec = 1;
        card->dim = createPoint(file.getInt(wildCardKey(n, "pos"), 0), file.getInt(wildCardKey(n, "pos"), 1));
        card->scK = file.getFloat(wildCardKey(n, "scK"));
        card->rot = file.getFloat(wildCardKey(n, "rot"));
        card->ca = card->sx = card->sy = 1.0f;
        card->side = 1;
        specCards.push_back(card);
    }
    return 0;
}

int TProfile::_loadProfileTutorial(const TRCMFile& file) {
    // The tips themselves belong to the tutorial; the profile keeps the ids
    // of those already shown, which the tutorial takes off its list.
    lekcjeTutoriala.clear();
    int count = readCount(file, "Profile::tutorial::i");
    for (int n = 1; n <= count; ++n) {
        std::string id = file.getString(tipKey(n));
        // Empty ids are skipped, so the list can end up shorter than the stored count.
        if (!id.empty()) lekcjeTutoriala.push_back(id);
    }
    return 0;
}

std::unique_ptr<TProfile> loadProfile(const TProfileData& data, std::vector<std::string>* problems) {
    if (svc::fileType(data.url) != svc::FILE_REGULAR) return nullptr;
    // When the caller passed no problems list, messages go to this local vector and are dropped
    // with it.
    std::vector<std::string> unused;
    TRCMFile file = openCheckedRCMFile(data.url, "Profile", problems ? *problems : unused);
    auto profile = std::make_unique<TProfile>();
    // url is set before the sections, because the level section finds the level file from it.
    profile->url = data.url;
    profile->_loadProfileStandards(file);
    profile->_loadProfileLevel(file);
    // The order matters: the level comes before the wild cards (card back and level pointer), and
    // the standards come before the cup (punktyMeczu).
    profile->_loadProfileWildCards(file);
    profile->_loadProfileWorldCup(file);
    profile->_loadProfileTutorial(file);
    return profile;
}

// The cup.

int TProfile::_saveProfileWorldCup(TRCMFile& file) const {
    file.setFloat("profile::worldCup", worldCup ? 1.0f : 0.0f);
    // Without a cup, the team and the match are written as 0, whatever they hold.
    file.setFloat("Profile::team", float(worldCup && team ? team->id : 0));
    file.setFloat("Profile::meczID", float(worldCup ? meczID : 0));
    if (worldCup) worldCup->save(file);
    return 0;
}

int TProfile::_loadProfileWorldCup(const TRCMFile& file) {
    if (file.getFloat("Profile::worldCup") == 0) return 0;
    worldCup = std::make_unique<TWorldCup>();
    worldCup->loadWC(file, *this);
    team = findTeamById(file.getInt("profile::team"));
    meczID = file.getInt("Profile::meczID");
    // meczLM comes from the level manager and mecz from the loaded cup; both are looked up by
    // meczID.
    meczLM = levelManager().getMecz(meczID);
    mecz = worldCup->getPlayerMecz2(meczID, *this);
    if (mecz) mecz->punkty = punktyMeczu;
    return 0;
}

int TProfile::QUEST_startNew() {
    levelId = 0;
    meczID = 1;
    loadTeams();
    CReshuffle = CRestore = CUndo = CRetry = 1;
    // The player's team is taken out of allTeams by id, so it is reset once below and is not also
    // among the other teams.
    if (team) {
        std::erase_if(allTeams, [this](const TTeamPtr& other) { return other && other->id == team->id; });
    }
    for (const TTeamPtr& other : allTeams) other->reset();
    worldCup = createWorldCup();
    if (team) team->reset();
    meczLM = levelManager().getMecz(1);
    mecz = worldCup->getMecz(1);
    // The tutorial tips start again from the first one.
    lekcjeTutoriala.clear();
    return 0;
}

int TProfile::_startQuestLevel() {
    if (!mecz) return 0;
    // levelId picks the level within the current match; a profile without a match starts nothing.
    questLevel = loadQuestLevel(mecz, levelId);
    handLevelToMatchScreen(questLevel, mecz);
    return 0;
}

int TProfile::QUEST_RestartLevel() {
    return _startQuestLevel();
}

std::string TProfile::setNextLevel() {
    // Without a cup there is nothing to go on with.
    if (!worldCup) return "MAIN-MENU";
    std::string next = worldCup->nextMecz(*this);
    // Only the commands accepted by startsALevel start a level; any other command is returned with
    // no level loaded.
    if (startsALevel(next)) _startQuestLevel();
    return next;
}

// The fan of wild cards.

TCardPtr TProfile::getSpecCard(int seqN) const {
    for (const TCardPtr& card : specCards) {
        // The first card of that rank wins; null entries are passed over.
        if (card && rankOf(*card) == seqN) return card;
    }
    return nullptr;
}

TCardPtr TProfile::haveSpecCard(const TCard& card) const {
    return getSpecCard(rankOf(card));
}

void TProfile::sortSpecCards() {
    TCardList sorted;
    // Cards of rank 0 or above 16, and a second card of a rank already taken, are left out of the
    // rebuilt fan. Example: ranks 5, 2, 5 give the fan 2, 5.
    for (int rank = 1; rank <= FAN_RANKS; ++rank) {
        if (TCardPtr card = getSpecCard(rank)) sorted.push_back(card);
    }
    specCards = std::move(sorted);
}

float TProfile::getSpecCardRotation(int k) {
    // Example: k 0 gives 310 - 90 = 220 degrees, k 1 about 221.77, and k 13 gives 243.
    return FAN_FIRST_ANGLE + (FAN_LAST_ANGLE - FAN_FIRST_ANGLE) / FAN_ANGLE_STEPS * float(k) - 90;
}

void TProfile::countSpecCardsRotation() {
    for (std::size_t k = 0; k < specCards.size(); ++k) specCards[k]->dscK = getSpecCardRotation(int(k));
}

TDim TProfile::countSpecCardPos(const TCard& card) const {
    // Example: scK 220 gives cos -0.766 and sin -0.643, so x is about 1410 - 613 = 797 and y about
    // 910 - 129 = 781, less specOdl back heights.
    float angle = radians(card.scK);
    float x = FAN_CENTRE_X + std::cos(angle) * wOdl;
    float y = FAN_CENTRE_Y + std::sin(angle) * hOdl - card.specOdl * float(backHeight(card));
    return createPoint(int(x), int(y));
}

int TProfile::countNewSpecCardPosition(TCard& card) {
    card.scK = card.dscK;
    card.scDim = countSpecCardPos(card);
    return 0;
}

int TProfile::setSpecCardStartData(TCard& card) {
    card.sx = card.sy = 1;
    // specOdl 1 lifts the card by one full back height in countSpecCardPos.
    card.specOdl = 1;
    card.sSpecOdl = 1;
    card.dSpecOdl = 0;
    return 0;
}

void TProfile::setSpecCardStartData2(TCard& card) {
    card.sx = card.sy = 1;
    card.sSpecOdl = 0;
    card.dSpecOdl = PULLED_UP;
}

bool TProfile::getSpecCardFlyPosition(TCard& card) {
    TCardPtr held = haveSpecCard(card);
    // Another card already holds this rank, so the new card does not join the fan.
    if (held && held.get() != &card) return false;
    if (!held) {
        // A card not yet in the fan must be owned by a shared pointer to be added; otherwise
        // nothing changes.
        TCardPtr self = card.weak_from_this().lock();
        if (!self) return false;
        specCards.push_back(self);
    }
    setSpecCardStartData(card);
    // Sorting before the angles are set puts the new card at its rank's place, so its index and
    // angle follow from it. Example: with ranks 2 and 5 held, a rank 3 card lands at index 1,
    // about 221.77 degrees.
    sortSpecCards();
    countSpecCardsRotation();
    countNewSpecCardPosition(card);
    return true;
}

int TProfile::setWildCardsPosition() {
    // Orders the fan and sets each card's target angle; current angles and places are left to
    // countNewSpecCardPosition.
    sortSpecCards();
    countSpecCardsRotation();
    return 0;
}
