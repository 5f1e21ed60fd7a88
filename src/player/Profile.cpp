#include "player/Profile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cardgame/CardData.h"
#include "datafiles/RCMFile.h"
#include "tournament/LevelManager.h"
#include "tournament/QuestLevel.h"

namespace {

constexpr float FAN_CENTRE_X = 1410, FAN_CENTRE_Y = 910;
constexpr int FAN_RANKS = 16;  // rank values a fan can hold: 1 to 16
constexpr float FAN_FIRST_ANGLE = 310, FAN_LAST_ANGLE = 333, FAN_ANGLE_STEPS = 13;
constexpr float PULLED_UP = 0.2f;  // how far a pointed wild card rises, in card heights

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

int backHeight(const TCard& card) {
    if (card.revers) return svc::imageHeight(card.revers);
    return svc::imageHeight(cardBacks[0]);
}

int rankOf(const TCard& card) {
    return card.cd ? card.cd->seqN : 0;
}

// The cup's commands after which the quest goes on with a level.
bool startsALevel(const std::string& command) {
    return command == "MAIN-GAME" || command == "TABELE" || command == "FAZA-PUCHAROWA-START";
}

}  // namespace

// The cup.

int TProfile::_saveProfileWorldCup(TRCMFile& file) const {
    file.setFloat("profile::worldCup", worldCup ? 1.0f : 0.0f);
    file.setFloat("Profile::team", float(worldCup && team ? team->id : 0));
    file.setFloat("Profile::meczID", float(worldCup ? meczID : 0));
    if (worldCup) worldCup->save(file);
    return 0;
}

int TProfile::_loadProfileWorldCup(const TRCMFile& file) {
    if (file.getFloat("Profile::worldCup") == 0) return 0;
    worldCup = std::make_unique<TWorldCup>();
    worldCup->loadWC(file, *this);
    team = findTeamById(int(file.getFloat("profile::team")));
    meczID = int(file.getFloat("Profile::meczID"));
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
    if (startsALevel(next)) _startQuestLevel();
    return next;
}

// The fan of wild cards.

TCardPtr TProfile::getSpecCard(int seqN) const {
    for (const TCardPtr& card : specCards) {
        if (card && rankOf(*card) == seqN) return card;
    }
    return nullptr;
}

TCardPtr TProfile::haveSpecCard(const TCard& card) const {
    return getSpecCard(rankOf(card));
}

void TProfile::sortSpecCards() {
    TCardList sorted;
    for (int rank = 1; rank <= FAN_RANKS; ++rank) {
        if (TCardPtr card = getSpecCard(rank)) sorted.push_back(card);
    }
    specCards = std::move(sorted);
}

float TProfile::getSpecCardRotation(int k) {
    return FAN_FIRST_ANGLE + (FAN_LAST_ANGLE - FAN_FIRST_ANGLE) / FAN_ANGLE_STEPS * float(k) - 90;
}

void TProfile::countSpecCardsRotation() {
    for (std::size_t k = 0; k < specCards.size(); ++k) specCards[k]->dscK = getSpecCardRotation(int(k));
}

TDim TProfile::countSpecCardPos(const TCard& card) const {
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
    if (held && held.get() != &card) return false;
    if (!held) {
        TCardPtr self = card.weak_from_this().lock();
        if (!self) return false;
        specCards.push_back(self);
    }
    setSpecCardStartData(card);
    sortSpecCards();
    countSpecCardsRotation();
    countNewSpecCardPosition(card);
    return true;
}

int TProfile::setWildCardsPosition() {
    sortSpecCards();
    countSpecCardsRotation();
    return 0;
}
