/*
 * Runs one level of the match: it feeds the player's clicks to the rules object (rules) and shows
 * what the rules report through sounds, captions and bows. mainLoop makes the screen the current
 * match link and sets the effect hooks, prepares and runs the frame loop, then puts back what it
 * replaced. Each frame update drives a state string: BEGIN waits for the deal, CHECK-MATCH, then
 * GAME handles clicks, the win test and the no-moves check, and EVENT, WIN, RESTART or MAIN-MENU
 * lead out by setting toExit and wynik. The overlays from laterScreens run over this screen for
 * the menu, the no-moves decision, events and the win screen; the help counts live in the active
 * profile.
 */
#include "screens/MainGame.h"

#include <cmath>
#include <cstdio>

#include "cardgame/CardData.h"
#include "cardgame/Covering.h"
#include "cardgame/match/Helps.h"
#include "cardgame/match/Zdarzenie.h"
#include "datafiles/TextUtils.h"
#include "effects/Bows.h"
#include "effects/Captions.h"
#include "effects/EffectHooks.h"
#include "effects/Particles.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "player/Managers.h"
#include "screens/DeveloperKeys.h"
#include "screens/LaterScreens.h"
#include "screens/MatchLayout.h"
#include "screens/SystemTick.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "services/Log.h"
#include "services/Platform.h"
#include "services/Random.h"
#include "sound/GlobalSnd.h"
#include "tournament/WorldCup.h"

using namespace matchLayout;

namespace {
constexpr int RESULTS_SHOW_MS = 7000;

int now() {
    return svc::milliSecs();
}

bool cheatsEnabled() {
    return developerKeysOn();
}

// Indexes effectImages directly by i.
svc::TImagePtr captionImage(int i) {
    return effectImages[std::size_t(i)];
}

// The word image of a score caption by its kind.
int wordImageOf(std::string_view kind) {
    if (kind == "PERFECT") return 1;
    if (kind == "POINTS") return 2;
    if (kind == "SEQ") return 3;
    return 0;
}

// The card must already be owned by a shared_ptr, or shared_from_this throws std::bad_weak_ptr.
TCardPtr sharedOf(TCard& card) {
    return card.shared_from_this();
}
}  // namespace

// Looked up on each call, so every use reads whichever profile is active at that moment.
TProfile& matchProfile() {
    return profileManager().activeProfile();
}

TMainGame::TMainGame() {
    id = "MAIN-GAME";
    setMatchStateLink(this);
}
// Clears the link only if it is still this screen, so a screen registered later keeps its link.
TMainGame::~TMainGame() {
    if (&matchStateLink() == this) setMatchStateLink(nullptr);
}

void TMainGame::storeMatchState(TMatchState& state) const {
    state.seqCombo = rules.seqCombo;
    state.dPass = rules.dPass;
    state.sequenceCard = rules.sequenceCard ? rules.sequenceCard->id : 0;
}

void TMainGame::restoreMatchState(const TMatchState& state) {
    rules.seqCombo = state.seqCombo;
    // Both pass and dPass take the stored dPass; a stored sequence card id of 0 means none.
    rules.pass = rules.dPass = state.dPass;
    rules.sequenceCard = state.sequenceCard != 0 ? findCardData(state.sequenceCard) : nullptr;
}

// The rules keep raw pointers, so the level and match stay alive through the shared pointers held
// here. The per-level lists and the undo record (zapis) are cleared first.
int TMainGame::setLevel(const TLevelPtr& newLevel, const TMeczPtr& newMecz) {
    erasedCards.clear();
    backCards.clear();
    rules.zapis.clear();
    level = newLevel;
    mecz = newMecz;
    rules.level = level.get();
    rules.mecz = mecz.get();
    rules.show = this;
    if (level) level->checkCards(1);
    return 0;
}

// ---- Start of play ----

std::string TMainGame::mainLoop(int mode) {
    // Without a level, nothing runs and the screen returns at once to the main menu.
    if (!level) return "MAIN-MENU";
    TMatchLink* previousLink = &matchLink();
    TEffectHooks previousHooks = effectHooks();
    setMatchLink(this);
    effectHooks().addScore = [this](int points) { rules.addScore(points); };
    effectHooks().giveBonus = [](int counter) { bonusArrived(counter, matchProfile()); };

    prepare(mode);
    runFrameLoop();

    svc::debugLog("WYNIK : " + wynik);
    if (level) {
        svc::debugLog("LEVEL SCORE : " + std::to_string(level->score) +
                      " GOALS : " + std::to_string(level->wynik1) + ":" + std::to_string(level->wynik2));
    }
    // A restarted level takes its score back off the match total; leaving for the main menu first
    // brings every card to the end of its move.
    if (wynik == "RESTART-LEVEL") clearLastLevel();
    if (wynik == "MAIN-MENU") finalizeLevel();
    effectHooks() = previousHooks;
    setMatchLink(previousLink);
    // The profile is saved on every way out, after the old link and hooks are back.
    profileManager().save();
    return wynik;
}

int TMainGame::prepare(int mode) {
    // _prepareSelf runs first because it resets the flags that the later steps and the first draw
    // in _prepareCards read.
    _prepareSelf(mode);
    _prepareSound();
    _prepareCards();
    _preparePass();
    _prepareDelta();
    _prepareHint();
    _prepareSounds();
    return 0;
}

void TMainGame::_prepareSelf(int mode) {
    testing = mode;
    wynik = "";
    fade = 1;  // the screen comes out of black
    dFade = 0;
    toExit = 0;
    rules.picked = nullptr;
    over = nullptr;
    lastOver = nullptr;
    rules.deckCount = 0;
    wynikiTime = 0;
    maskA = 0;
    // dMaskA = 1 makes the mask ramp up from 0 during the first frames.
    dMaskA = 1;
    rules.matchesCounter = 0;
    allreadyWin = 0;
    wP = dWP = 0;
    eventsCards.clear();
    additionalCards.clear();
}

void TMainGame::_prepareSound() {
    // Plays start-1 or start-2 at random.
    globalSnd().playMySound("start-" + std::to_string(svc::rand(1, 2)));
    setState("BEGIN");
}

void TMainGame::_prepareCards() {
    if (level) {
        int i = 1;
        // Each card waits longer than the one before: 30, 60, 90 and so on.
        for (const TCardPtr& card : level->cards) card->showOnBegining(30 * i++);
    }
    rules.matchSequenceReset(nullptr);
    _shuffle = 0;
    draw();
    svc::clearScreen();
}

void TMainGame::_preparePass() {
    erasedCards.clear();
    rules.kickFrame = rules.dKickFrame = 0;
    rules.bestPass = 0;
    rules.bestMultiplier = 0;
}

void TMainGame::_prepareHint() {
    rules.prepareHint(now());
}

void TMainGame::_prepareSounds() {
    // An odd meczID uses the plain commentary files and an even one the "kalvo-" set.
    pickedCommentator = matchProfile().meczID % 2 == 1 ? "" : "kalvo-";
    // Under mute the tune only waits for the switch.
    globalSnd().playLevelMusic();
    // Only the first level of a match adds the intro comment and banner caption 8.
    if (getMatchLevelNumber() == 1) {
        globalSnd().playIntroComment(pickedCommentator, 1);
        createImageCaption(captionImage(8), BANNER.x, BANNER.y, 2000);
    }
    globalSnd().playBeginComment(pickedCommentator, 0);
}

// ---- Every frame ----

int TMainGame::update() {
    systemTick();
    // systemTick comes before any ramp or state step, so everything below uses this frame's
    // timing.
    stepRamp(maskA, dMaskA, 0.01f, delta);
    _updateState();
    _updateFade();
    if (_shuffle) _updateCardsShuffle();
    // Bows are emitters too: this one walk moves the emitters and the bows.
    updateEmitters();
    forEachCard(erasedCards, [](const TCardPtr& card) { card->update(); });
    _updateSpecCards();
    updateParticles();
    _updateWyniki();
    rules.updatePass(delta);
    forEachCard(backCards, [](const TCardPtr& card) { card->update(); });
    updateCaptions();
    _updateHint();
    _updateButtons();
    _updateGui();
    // Pairs are counted after the cards and the GUI have moved, so the no-moves check sees this
    // frame's table.
    _updatePaires();
    updateTutorial(*this);
    return 0;
}

void TMainGame::setState(const std::string& s) {
    // States are stored upper-cased, so retry's "Restart" arrives as "RESTART". The whistle plays
    // on every entry to GAME, including the return from "NORMAL" after an event.
    state = upperCase(s);
    if (state == "GAME") globalSnd().playMySound("gwizdek-begin");
}

void TMainGame::setStartData() {
    setState("BEGIN");
    toExit = 0;
}

void TMainGame::_updateState() {
    const std::string s = upperCase(state);
    svc::debugLog(s);
    // BEGIN holds until every card's state is empty, that is, until the deal has finished.
    if (s == "BEGIN") {
        if (!level) return;
        level->updateCards();
        bool dealt = true;
        for (const TCardPtr& card : level->cards) dealt = dealt && card->state.empty();
        if (dealt) setState("CHECK-MATCH");
    } else if (s == "CHECK-MATCH") {
        // The match start information shows only on level 1; the hint clock then starts fresh for
        // play.
        if (matchProfile().levelId == 1) laterScreens().matchStartInfo->mainLoop();
        setState("GAME");
        _prepareHint();
    } else if (s == "GAME") {
        _GAME_update_over();
        _GAME_update_winOrLose();
    } else if (s == "EVENT") {
        _STATE_Event();
    } else if (s == "WIN") {
        _STATE_Win();
    } else if (s == "MAIN-MENU") {
        toExit = 1;
        wynik = "MAIN-MENU";
    } else if (s == "RESTART") {
        toExit = 1;
        wynik = "RESTART-LEVEL";
    } else if (s != "END") {
        setState("GAME");
    }
}

void TMainGame::_STATE_Event() {
    laterScreens().eventPanel->mainLoop();
    // The list is taken first: the cards leave it as they fly off.
    TCardList leaving = eventsCards;
    eventsCards.clear();
    for (const TCardPtr& card : leaving) {
        // Each event card flies off above the top of the screen before the table is checked again.
        card->eraseDefinitly2(offTop(-200, -100), 0);
    }
    if (level) level->checkCards(0);
    // "NORMAL" falls through to GAME on the next frame.
    setState("NORMAL");
}

void TMainGame::_STATE_Win() {
    if (level) level->updateCards();
    // In testing mode the level ends only once the last pair has landed; the message box then
    // blocks until it is closed.
    if (testing) {
        if (!_lastPairSettled()) return;
        svc::messageBox("KONIEC LEVELU");
        toExit = 1;
        setState("END");
        return;
    }
    // The win screen waits until every caption has gone and the fade is at 0; wynik is set first,
    // and dFade = 1 then fades the screen out so finished() becomes true.
    if (!captionList.empty() || fade != 0) return;
    wynik = "GET-NEXT-LEVEL";
    laterScreens().winScreen->mainLoop();
    dFade = 1;
    setState("END");
}

void TMainGame::_updateWyniki() {
    // showWyniki moves wynikiTime 7000 ms ahead; once that passes, dWP = 0 lowers wP by 0.02
    // steps.
    if (now() > wynikiTime) dWP = 0;
    stepRamp(wP, dWP, 0.02f, delta);
}

void TMainGame::_updateHint() {
    if (!level) return;
    rules.updateHint(now(), _showedCards(), getOnlyGameCards(level->cards), level->cards);
}

TCardList TMainGame::_showedCards() const {
    if (!level) return {};
    return getShowedCards(level->cards, matchProfile().specCards, level->listaRezerwowych);
}

// The help buttons work only while their help is in hand.
void TMainGame::_updateButtons() {
    if (!Gui) return;
    const TProfile& profile = matchProfile();
    auto activate = [&](std::string_view id, bool on) {
        // _a is set to 1 or 0; an id missing from the GUI is passed over.
        if (TGuiObjectPtr item = Gui->getItem(id)) item->_a = on ? 1 : 0;
    };
    activate("shuffle", profile.CReshuffle > 0);
    // Undo also needs at least one recorded move.
    activate("back", profile.CUndo > 0 && !rules.zapis.empty());
    activate("retry", profile.CRetry > 0);
}

// ---- Play ----

void TMainGame::_GAME_update_over() {
    if (!level) return;
    TMouse& m = mouse();
    // The pointer in the top-right corner (y < 100, x > 700) brings up the results.
    if (m.y < 100 && m.x > 700) showWyniki();
    over = nullptr;
    level->updateCards();
    // The fan of wild cards is drawn over the table and the deck: what the
    // pointer is on there belongs to the fan alone.
    bool onFan = _pointerOnFan();
    over = onFan ? nullptr : level->over;
    // A press while a tutorial tip shows only sends the tip away.
    if (tutorialHoldsMouse()) {
        lastOver = over;
        return;
    }
    // A press on the deck is the deck's alone, even over a card.
    if (!onFan && level->updateDeckOVER() && m.leftPressed)
        giveDeckCard();
    else if (over && m.leftPressed)
        rules.clickCard(over, now());
    lastOver = over;
}

void TMainGame::_GAME_update_winOrLose() {
    // The extra cards move only while the state is GAME, because this runs only from there.
    forEachCard(additionalCards, [](const TCardPtr& card) { card->update(); });
    if (level && level->playerWins()) {
        WIN();
        globalSnd().playMySound("perfect");
    }
}

void TMainGame::_updatePaires() {
    if (!level) return;
    countedPaires = countPaires(allreadyWin != 0, _shuffle != 0, _showedCards(), level->cards);
    // The deck check runs only when no pair is left and play is in the GAME state.
    if (countedPaires == 0 && upperCase(state) == "GAME") _GAME_update_checkDeck();
}

// No pair on the table: either a card still to come can pair with a face-up
// card, and the player draws on, or the player decides how the level ends.
void TMainGame::_GAME_update_checkDeck() {
    if (!level || !nothingIsHappening() || _shuffle || upperCase(state) != "GAME") return;
    // A cleared table has no moves either, but the end test ends it as won;
    // and a level that has ended (in test mode its state stays) asks nothing.
    if (level->playerWins() || allreadyWin) return;
    std::vector<int> coming;
    if (matchProfile().CRestore > 0) {
        // Cards still in the help deck count as coming only while the profile has restores in
        // hand.
        for (const TCardPtr& card : level->cards)
            if (card->helpDeck && card->cd) coming.push_back(card->cd->seqN);
    }
    for (const TCardDataPtr& data : level->deck)
        if (data) coming.push_back(data->seqN);
    auto canCome = [&](const TCardPtr& card) {
        if (!card->cd) return false;
        for (int rank : coming)
            if (rank == card->cd->seqN) return true;
        return false;
    };
    // For example, with deck ranks {3, 7} and a face-up table card of seqN 7, the player can still
    // draw and no decision is asked.
    for (const TCardPtr& card : level->cards)
        if (card->side == 1 && !card->helpDeck && canCome(card)) return;
    for (const TCardPtr& card : getShowedCards({}, {}, level->listaRezerwowych))
        if (canCome(card)) return;

    // The answer is upper-cased; any answer other than END, RETRY or SHUFFLE changes nothing, and
    // the hint is restarted in every case.
    std::string decision = upperCase(laterScreens().decision->mainLoop());
    svc::debugLog("ZWROCONO : " + decision);
    if (decision == "END")
        WIN();
    else if (decision == "RETRY")
        retry();
    else if (decision == "SHUFFLE")
        shuffle();
    _prepareHint();
}

bool TMainGame::_lastPairSettled() const {
    // A pair has settled when every erased card in ERASE has finished its move, no card is on its
    // way back, and no score bow is still flying.
    for (const TCardPtr& card : erasedCards)
        if (card->state == "ERASE" && card->moveP < 1) return false;
    return backCards.empty() && !scoreInFlight();
}

int TMainGame::nothingIsHappening() const {
    if (_shuffle) return 0;
    if (level) {
        for (const TCardPtr& card : level->cards) {
            const std::string& s = card->state;
            if (s != "" && s != "NORMAL" && s != "LIE") return 0;
            // A moveP strictly between 0 and 1 means the card is moving.
            if (card->moveP != 0 && card->moveP != 1) return 0;
        }
    }
    for (const TCardPtr& card : erasedCards)
        if (card->moveP > 0 && card->moveP < 1) return 0;
    return 1;
}

void TMainGame::finalizeLevel() {
    if (!level) return;
    // Works on a copy of the list; each card is set to the end of its move and updated once so it
    // lands there.
    TCardList cards = level->cards;
    for (const TCardPtr& card : cards) {
        card->moveP = 1;
        card->update();
    }
}

TCardPairPtr TMainGame::getRandomPair() const {
    if (!level) return nullptr;
    // Calls the global getRandomPair, not this member.
    return ::getRandomPair(_showedCards(), getOnlyGameCards(level->cards), level->cards);
}

void TMainGame::showWyniki() {
    wynikiTime = now() + RESULTS_SHOW_MS;
    dWP = 1;
}

// ---- Ends of a level ----

void TMainGame::WIN() {
    // Once only: the end test and the no-moves check may both end the level in one frame.
    if (allreadyWin) return;
    // In testing mode only the state changes: no sound, captions or flying cards.
    if (testing) {
        // The test ends in "WIN" once the last pair has landed and its points have arrived.
        allreadyWin = 1;
        setState("WIN");
        return;
    }
    globalSnd().winLevel();
    allreadyWin = 1;
    // Playable cards are counted before they fly out, since the captions depend on that count.
    int playableLeft = level ? level->countPlayableCards() : 0;
    setState("WIN");
    dMaskA = 0;
    matchProfile().checkWorldCupData();
    _showLevelEndCaptions(playableLeft);
    giveDeckCards();
    if (!level) return;
    TCardList cards = level->cards;
    int delay = 10;
    // Cards leave last first: with 3 cards the last waits 10, the middle 20, the first 30.
    for (auto card = cards.rbegin(); card != cards.rend(); ++card, delay += 10) (*card)->flyOut(delay);
}

void TMainGame::_showLevelEndCaptions(int playableLeft) {
    if (playableLeft == 0) {
        rules.addScore(TABLE_CLEARED_BONUS);
        createImageCaption(captionImage(15), BANNER.x, BANNER.y, 2000);
        // Word image 9 is empty: only the plus and the digits show.
        createTextCaption(9, TABLE_CLEARED_BONUS, 482, 84, 0);
        createSpinCaption(captionImage(10), CENTRE.x, CENTRE.y, 3000);
        return;
    }
    // For 1 to 3 cards left the caption is image 1, for 4 to 6 it is image 3, and above that image
    // 14; 5 left gives image 3.
    int image = playableLeft <= 3 ? 1 : playableLeft <= 6 ? 3 : 14;
    createSpinCaption(captionImage(image), CENTRE.x, CENTRE.y, 3000);
}

void TMainGame::retry() {
    // One retry is spent whichever way the retry was asked for, including RESTART in the in-game
    // menu. The screen fades and then leaves with RESTART-LEVEL.
    spendHelp(matchProfile().CRetry);
    dFade = 1;
    setState("Restart");
}

void TMainGame::goMENU() {
    std::string choice = upperCase(laterScreens().inGameMenu->mainLoop());
    if (choice == "RESTART")
        retry();
    else if (choice == "MAIN-MENU")
        setState("MAIN-MENU");
}

void TMainGame::clearLastLevel() {
    if (!level || !mecz) return;
    // The level score is zeroed after it is taken off, so a second call takes nothing more.
    mecz->punkty -= level->score;
    level->score = 0;
}

// ---- The match clock ----

std::string TMainGame::getLevelTime() {
    const TProfile& profile = matchProfile();
    int levelNumber = profile.levelId;
    // Matches after the third have 9 levels of 10 minutes each; the earlier ones have 6 levels of
    // 15 minutes.
    bool knockoutMatch = profile.meczID > 3;
    int lastLevel = knockoutMatch ? 9 : 6;
    if (levelNumber < 1 || levelNumber > lastLevel || !level) return "";
    int start = (levelNumber - 1) * (knockoutMatch ? 10 : 15);
    bool knockoutPhase = profile.worldCup && profile.worldCup->faza == 1;
    float span = knockoutPhase ? 10.0f : 15.0f;

    int left = level->countPlayableCards();
    // The first call stores the playable count as the level's full count.
    if (level->cardsCounter == 0) level->cardsCounter = left;
    // A table without playable cards has nothing left to play: its time is up.
    float progress = level->cardsCounter == 0 ? 1.0f : 1.0f - float(left) / float(level->cardsCounter);
    float played = span * progress;
    int minutes = int(float(start) + played);
    // Group level 2 with 20 cards, 15 left: progress is 0.25, played is 3.75, minutes 15 + 3 = 18,
    // seconds 45, so "18:45".
    int seconds = int(60.0f * (played - std::floor(played)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

int TMainGame::getMatchLevelNumber() const {
    return matchProfile().levelId;
}

void TMainGame::_updateFromOtherScreen() {
    // While another screen runs over this one, only the emitters and particles keep moving.
    updateEmitters();
    updateParticles();
}

// ---- Input ----

bool TMainGame::finished() const {
    return toExit != 0 || fadedOut();
}

void TMainGame::handleInput() {
    // Input is ignored while the screen fades in or out.
    if (fade != 0) return;
    _handleButtons();
    _handleKeys();
}

void TMainGame::_handleButtons() {
    if (!Gui) return;
    // Each button is tested on its own, so in principle two could act in one frame.
    if (Gui->clickedItem("MENU")) goMENU();
    if (Gui->clickedItem("shuffle")) shuffle();
    if (Gui->clickedItem("back")) cofnij();
    if (Gui->clickedItem("retry")) retry();
}

void TMainGame::_handleKeys() {
    if (svc::keyHit(KEY_ESCAPE)) goMENU();
    if (cheatsEnabled()) _handleCheatKeys();
}

void TMainGame::_handleCheatKeys() {
    if (svc::keyHit(KEY_W)) WIN();
    if (svc::keyHit(KEY_G)) rules.goal();
    if (svc::keyHit(KEY_V)) rules.goalOpponent();
    if (svc::keyHit(KEY_SPACE)) {
        if (level) level->checkCards(0);
        showWyniki();
    }
    // The event without a card of its own: what specialEvent does for Null.
    if (svc::keyHit(KEY_E)) setState("EVENT");
    // Held keys change the pass by 0.01 each frame.
    if (svc::keyDown(KEY_PAD_PLUS)) rules.dPass += 0.01f;
    if (svc::keyDown(KEY_PAD_MINUS)) rules.dPass -= 0.01f;
    if (svc::keyHit(KEY_K)) createPassBow(PASS_FROM.x, PASS_FROM.y, PASS_TO.x, PASS_TO.y);
    if (svc::keyDown(KEY_LEFT)) driveDim.x -= 1;
    if (svc::keyDown(KEY_RIGHT)) driveDim.x += 1;
    if (svc::keyDown(KEY_UP)) driveDim.y -= 1;
    if (svc::keyDown(KEY_DOWN)) driveDim.y += 1;
    if (svc::keyDown(KEY_Z)) driveDim.w -= 1;
    if (svc::keyDown(KEY_X)) driveDim.w += 1;
    if (svc::keyDown(KEY_Q)) driveDim.h += 1;
    if (svc::keyDown(KEY_A)) driveDim.h -= 1;
    if (svc::keyHit(KEY_D)) addDeckCards(5);
    // The opponent's shot without a card of its own.
    if (svc::keyHit(KEY_F)) _enemyAttack();
    if (svc::keyHit(KEY_H)) giveNewRandomSpecCard();
    if (svc::keyHit(KEY_Q)) rules.removeScore(100);
    // T ends the run only in testing mode.
    if (svc::keyHit(KEY_T) && testing) {
        svc::messageBox("TESTOWANIE ZAKONCZONE");
        toExit = 1;
    }
    if (svc::keyHit(KEY_R)) cofnij();
}

// ---- What the cards ask of the screen ----

bool TMainGame::isHintCard(const TCard& card) const {
    const TCardPairPtr& hint = rules.hintPair;
    // Compares addresses, so only the very cards of the hint pair match.
    return hint && (hint->card1.get() == &card || hint->card2.get() == &card);
}

void TMainGame::prepareHint() {
    _prepareHint();
}

void TMainGame::preparePass() {
    // Clears the pass, its rate, the combo and the sequence card together.
    rules.pass = rules.dPass = 0;
    rules.seqCombo = 0;
    rules.sequenceCard = nullptr;
}

void TMainGame::playSound(const char* id) {
    globalSnd().playMySound(id);
}

// ---- What the rules show and play ----

void TMainGame::playSound(std::string_view id) {
    globalSnd().playMySound(id);
}

void TMainGame::scoreCaption(int value, std::string_view kind, int x, int y) {
    createTextCaption(wordImageOf(kind), value, float(x), float(y), 0);
}

void TMainGame::longPassStarted() {
    globalSnd().playPassComment(pickedCommentator, 1);
    createImageCaption(captionImage(9), BANNER.x, BANNER.y, 2000);
}

void TMainGame::passGiven() {
    showWyniki();
    globalSnd().playPassComment(pickedCommentator, 1);
    createPassBow(PASS_FROM.x, PASS_FROM.y, PASS_TO.x, PASS_TO.y);
}

TEffectPtr TMainGame::sendPoints(int points, const TDim& from) {
    // The start is cut to whole pixels and the bow lands at SCORE_LANDING; the effect is returned
    // so the caller can follow it.
    return createScoreBow(std::trunc(from.x), std::trunc(from.y), SCORE_LANDING.x, SCORE_LANDING.y, nullptr,
                          points);
}

void TMainGame::goalShown() {
    globalSnd().playGoalComment(pickedCommentator, 1);
    createSpinCaption(captionImage(svc::rand(3, 5)), CENTRE.x, CENTRE.y, 3000);
    createImageCaption(captionImage(6), BANNER.x, BANNER.y, 2000);
    showWyniki();
}

void TMainGame::pointsLost(int /*points*/) {
    spawnLossBurst(SCORE_LANDING.x, SCORE_LANDING.y);
}

void TMainGame::opponentGoalShown() {
    createSpinCaption(captionImage(svc::rand(11, 13)), CENTRE.x, CENTRE.y, 2000);
    createImageCaption(captionImage(7), BANNER.x, BANNER.y, 2000);
    globalSnd().playOpponentGool(pickedCommentator, 1);
    showWyniki();
}

void TMainGame::log(std::string_view line) {
    svc::debugLog(line);
}

bool TMainGame::clickSpecial(TCard& card) {
    return clickRealySpecialCard(card) != 0;
}

void TMainGame::pickUpWildCard(TCard& card) {
    clickSpecCard(card);
}

void TMainGame::recordPair(TCard& a, TCard& b) {
    // The record uses the same two places that erasePair sends the cards to.
    zdarzenie(newMatchRecord(sharedOf(a), sharedOf(b), eraseDim[0], eraseDim[1]));
}

void TMainGame::erasePair(TCard& picked, TCard& other) {
    // The picked card goes to eraseDim[0] and the other card to eraseDim[1].
    picked.erase(eraseDim[0], 0);
    other.erase(eraseDim[1], 0);
}

void TMainGame::hintShown() {
    globalSnd().playWaitingComment(pickedCommentator, 1);
}

void TMainGame::collectBonus(TCard& card) {
    checkIfBonus(card);
}

void TMainGame::playSequence(int seqCombo) {
    globalSnd().playSequence(seqCombo);
}
