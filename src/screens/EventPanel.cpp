/*
 * Runs the wild shot's event panel and applies the picked event to the match underneath.
 * installEventPanels points both the event panel and the opponent's shot at the match screen,
 * loads them and registers them as the match's overlays. mainLoop then runs the panel over the
 * match, calls the match's prepareHint, and hands the picked card's id to applyEventEffect. Before
 * each run the catalogue is filtered by eventAllowed against the active profile, then shuffled, so
 * in the first three levels of match 1 ids 2, 3, 12 and 13 never come up.
 */
#include "screens/EventPanel.h"

#include <algorithm>
#include <optional>
#include <string>

#include "cardgame/Card.h"
#include "player/Profile.h"
#include "screens/DeveloperKeys.h"
#include "screens/EnemyGoal.h"
#include "screens/MainGame.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "services/Log.h"
#include "services/Random.h"
#include "sound/GlobalSnd.h"

namespace {
constexpr TEventCardPanel::TStyle EVENT_STYLE{"data/events.dat", "txt/events.txt", TEventPanel::STEP_TIME,
                                              "card-random",     "window-show",    "window-hide"};
// The early-match rule: in the first levels of the first match no event
// takes deck cards or a wild card away or gives the opponent a goal.
constexpr int HARSH_EVENTS[] = {2, 3, 12, 13};
// Levels 1 to 3 count as early; from level 4 of match 1 on, every event may come up.
constexpr int GENTLE_LEVELS = 3;
constexpr float PASS_STEP = 0.3f;
constexpr int EVENT_POINTS = 500;

// One wild card of the player's fan flies away.
void destroyRandomWildCard() {
    TCardList& held = matchProfile().specCards;
    if (held.empty()) return;
    // The draw from 1 to the fan's size is shifted down by one to index the fan; the empty check
    // above keeps that range from becoming 1 to 0.
    TCardPtr card = held[std::size_t(svc::rand(1, int(held.size())) - 1)];
    card->destroyMe(std::nullopt, 0);
}
}  // namespace

bool eventAllowed(int id, int meczID, int levelId) {
    // Outside match 1, or past the gentle levels, every id passes; e.g. match 1, level 2: id 12 is
    // refused, id 11 allowed.
    if (meczID != 1 || levelId > GENTLE_LEVELS) return true;
    return std::find(std::begin(HARSH_EVENTS), std::end(HARSH_EVENTS), id) == std::end(HARSH_EVENTS);
}

void applyEventEffect(TMainGame& game, int id) {
    TMatchRules& rules = game.rules;
    TLaterScreens& later = laterScreens();
    switch (id) {
        case 1:
            rules.goal();
            break;
        case 2:
            game.eraseDeckCards(4);
            break;
        case 3:
            game.eraseDeckCards(2);
            break;
        case 4:
            // Cases 4 and 5 run a mini-game overlay, and a non-zero result from its loop scores a
            // goal.
            if (later.findThreeCards->mainLoop(nullptr)) rules.goal();
            break;
        case 5:
            if (later.penaltyKick->mainLoop(nullptr)) rules.goal();
            break;
        case 6:
            globalSnd().playMySound("good2");
            rules.addPass(PASS_STEP);
            break;
        case 7:
            game.eraseCards(4);
            break;
        case 8:
            game.eraseCards(2);
            break;
        case 9:
            // Here the opposite holds: a zero result from the mini-game takes 500 points off the
            // score.
            if (later.findBall->mainLoop(nullptr) == 0) rules.removeScore(EVENT_POINTS);
            break;
        case 10:
            rules.removePass();
            break;
        case 11:
            rules.addScore(EVENT_POINTS);
            break;
        case 12:
            destroyRandomWildCard();
            break;
        case 13:
            rules.goalOpponent();
            break;
        case 14:
            game.addDeckCards(5);
            break;
        case 15:
            game.giveNewRandomSpecCard();
            break;
        default:
            break;
    }
}

TEventPanel::TEventPanel() : TEventCardPanel("EVENT-PANEL", EVENT_STYLE) {}

TEventPanel& eventPanel() {
    static TEventPanel made;
    return made;
}

int TEventPanel::mainLoop() {
    runPanel(game);
    // With no match screen set, the run ends with no hint and no effect.
    if (!game) return 0;
    game->prepareHint();
    // If the panel ended without a pick, nothing is applied.
    if (pickedEvent) {
        svc::debugLog("EVENT : " + std::to_string(pickedEvent->id));
        applyEventEffect(*game, pickedEvent->id);
    }
    return 0;
}

int TEventPanel::_prepareCards() {
    const TProfile& profile = matchProfile();
    TEventCardList allowed;
    for (const TEventCardPtr& card : listaEventow)
        if (eventAllowed(card->id, profile.meczID, profile.levelId)) allowed.push_back(card);
    events = shuffledEvents(allowed);
    return 0;
}

void TEventPanel::_handleKeys() {
    // Developer keys only: Space slows the cycling from 100 ms to 1000 ms per card for this panel.
    if (svc::keyHit(KEY_SPACE) && developerKeysOn()) stepTime = SLOW_STEP_TIME;
}

// Setup runs on every call, so each call reloads both panels' files before they become the
// overlays the later screens reach.
void installEventPanels(TMainGame& game) {
    eventPanel().game = &game;
    eventPanel().setup();
    enemyGoal().game = &game;
    enemyGoal().setup();
    laterScreens().eventPanel = &eventPanel();
    laterScreens().enemyGoal = &enemyGoal();
}
