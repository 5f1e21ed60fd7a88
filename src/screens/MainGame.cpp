#include "screens/MainGame.h"

#include "gui/Gui.h"
#include "shell/StandIns.h"

TProfile& matchProfile() {
    return profileManager().profile;
}

TMainGame::TMainGame() {
    id = "MAIN-GAME";
}
TMainGame::~TMainGame() = default;

int TMainGame::setLevel(const TLevelPtr& newLevel, const TMeczPtr& newMecz) {
    level = newLevel;
    mecz = newMecz;
    rules.zapis.clear();
    return 0;
}

// Not built yet: the level ends at once and the next one follows.
std::string TMainGame::mainLoop(int mode) {
    prepare(mode);
    return "MAIN-MENU";
}
int TMainGame::prepare(int mode) {
    testing = mode;
    return 0;
}
int TMainGame::update() {
    return 0;
}
void TMainGame::setState(const std::string& s) {
    state = s;
}
void TMainGame::setStartData() {}
void TMainGame::finalizeLevel() {}
int TMainGame::nothingIsHappening() const {
    return 1;
}
void TMainGame::showWyniki() {}
void TMainGame::WIN() {}
void TMainGame::retry() {}
void TMainGame::goMENU() {}
void TMainGame::clearLastLevel() {}
std::string TMainGame::getLevelTime() {
    return "";
}
int TMainGame::getMatchLevelNumber() const {
    return 0;
}
bool TMainGame::isHintCard(const TCard&) const {
    return false;
}
void TMainGame::prepareHint() {}
void TMainGame::preparePass() {}
void TMainGame::playSound(const char*) {}
void TMainGame::playSound(std::string_view) {}
void TMainGame::scoreCaption(int, std::string_view, int, int) {}
void TMainGame::longPassStarted() {}
void TMainGame::passGiven() {}
void TMainGame::sendPoints(int, const TDim&) {}
void TMainGame::goalShown() {}
void TMainGame::opponentGoalShown() {}
void TMainGame::log(std::string_view) {}
bool TMainGame::clickSpecial(TCard&) {
    return false;
}
void TMainGame::pickUpWildCard(TCard&) {}
void TMainGame::recordPair(TCard&, TCard&) {}
void TMainGame::erasePair(TCard&, TCard&) {}
void TMainGame::hintShown() {}
void TMainGame::handleInput() {}
bool TMainGame::finished() const {
    return true;
}
