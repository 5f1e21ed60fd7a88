#include "screens/EnemyGoal.h"

#include "screens/MainGame.h"
#include "screens/ShootOut.h"
#include "services/Input.h"
#include "services/KeyCodes.h"

namespace {
// The attack's outcomes cycle slower and silently.
constexpr TEventCardPanel::TStyle ENEMY_GOAL_STYLE{
    "data/enemyGoal.dat", "txt/enemyGoal.txt", TEnemyGoal::STEP_TIME, nullptr, nullptr, nullptr};
}  // namespace

TEnemyGoal::TEnemyGoal() : TEventCardPanel("OPPONENT-GOAL", ENEMY_GOAL_STYLE) {}

TEnemyGoal& enemyGoal() {
    static TEnemyGoal made;
    return made;
}

int TEnemyGoal::mainLoop(TEkran* behind) {
    TEkran* under = behind ? behind : game;
    // The shoot-out's goal stays in full view for its kicks.
    darken = under != &remisShootOut();
    runPanel(under);
    return goaljest;
}

int TEnemyGoal::_preparePick() {
    TEventCardPanel::_preparePick();
    goaljest = 0;
    return 0;
}

int TEnemyGoal::stopEvent() {
    TEventCardPanel::stopEvent();
    goaljest = pickedEvent && pickedEvent->id == GOAL_CARD ? 1 : 0;
    return 0;
}

// Escape never decides the shot: it does what the button in view does.
void TEnemyGoal::_handleKeys() {
    if (!svc::keyHit(KEY_ESCAPE)) return;
    if (state == "BEGIN" || state == "RANDOM") {
        land();
        stopEvent();
    } else if (pickedEvent && state != "END") {
        useEvent();
    }
}
