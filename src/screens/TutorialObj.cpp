/*
 * Reads the tutorial tips from a tip file and its text table, and runs them over the screens
 * through one shared object. Each frame, updateOver looks for a tip when no tip is running. It
 * takes the first tip in file order that is for this screen, is not yet in the profile's list of
 * shown tips, and whose conditions all hold, and only at a quiet moment. Starting a tip adds it to
 * that list at once. While a tip runs, its script actions run one per frame, its erase conditions
 * can hide it, and drawOver draws it on its own screen only. The hooks at the end do nothing
 * unless the active profile has tips switched on.
 */
#include "screens/TutorialObj.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "cardgame/CardData.h"
#include "cardgame/match/MatchRules.h"
#include "datafiles/ImageChecked.h"
#include "datafiles/RCMFile.h"
#include "datafiles/TextUtils.h"
#include "datafiles/TxtFile.h"
#include "effects/Captions.h"
#include "gui/Mouse.h"
#include "player/Managers.h"
#include "player/ProfileManager.h"
#include "screens/LaterScreens.h"
#include "screens/MainGame.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Log.h"

namespace {
constexpr const char* FONT_FILE = "gfx/fonts/bluehigh.ttf";
// Indexed by the tip's font word: SMALL 0, BIG 2, anything else 1, so a tip with no font word gets
// size 20.
constexpr int FONT_SIZES[3] = {16, 20, 24};
constexpr int TITLE_SIZE = 24;
constexpr int CONTINUE_LINE = 6;
constexpr float DEFAULT_X = 400, DEFAULT_Y = 300;
// Arrows at a card sit 40 px above its position and use a rotation of 180.
constexpr float ARROW_ABOVE_CARD = 40;
constexpr float ARROW_DOWN = 180;

// The whole text must be the number. "12" gives 12 and "-3" gives -3, but "12a", "+5" and "" give
// nothing.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || rest != end) return std::nullopt;
    return value;
}

// Word n of an array as a whole number, when it is one.
std::optional<int> numberAt(const TTipWords& words, std::size_t n) {
    // An index past the end gives nothing rather than reading out of range.
    return n < words.size() ? wholeNumber(words[n]) : std::nullopt;
}

TTipWords wordsOf(const std::string& line) {
    TTipWords words = splitTokens(line, " ");
    // Only the key word is upper-cased, so keys match in any case. Arguments are upper-cased
    // later, where they are compared.
    if (!words.empty()) words[0] = upperCase(words[0]);
    return words;
}

std::string tipKey(int n, std::string_view field) {
    // For example, tipKey(3, "id") gives "tutorial::tut3::id".
    return "tutorial::tut" + std::to_string(n) + "::" + std::string(field);
}

// What is wrong with one word array of a tip, or "" when it can be run.
std::string conditionProblem(const TTipWords& words) {
    if (words.empty()) return "";
    const std::string& key = words[0];
    // checkCondition reads a missing number as 0. Refusing the tip here keeps "FADE" from silently
    // meaning "FADE 0". A key not known here passes, but checkCondition returns false for it, so
    // that tip never starts.
    if ((key == "FADE" || key == "MATCHES" || key == "MATCHID" || key == "LEVELID") && !numberAt(words, 1))
        return key + " without a number";
    if ((key == "TIP-EXECUTED" || key == "STATE") && words.size() < 2) return key + " without its word";
    return "";
}

std::string actionProblem(const TTipWords& words) {
    if (words.empty()) return "";
    const std::string& key = words[0];
    if (key == "WAIT" && !numberAt(words, 1)) return "WAIT without a number";
    if (key != "ARROW") return "";
    if (words.size() < 2) return "ARROW without a target";
    // Word 1 still has its file case, because wordsOf upper-cases word 0 only.
    const std::string target = upperCase(words[1]);
    if (target == "MATCH" || target == "KLODKA" || target == "KLUCZ") return "";
    // Other targets are literal coordinates, as in "ARROW 100 200 90".
    if (!numberAt(words, 1) || !numberAt(words, 2) || !numberAt(words, 3))
        return "ARROW without x, y and rotation";
    return "";
}

std::vector<TTipWords> readWordArrays(const TRCMFile& file, int n, std::string_view count,
                                      std::string_view line) {
    std::vector<TTipWords> arrays;
    // The keys are numbered from 1. A count of 2 under "conds" reads "condition1" and
    // "condition2".
    const int lines = file.getCount(tipKey(n, count));
    for (int k = 1; k <= lines; ++k)
        arrays.push_back(wordsOf(file.getString(tipKey(n, std::string(line) + std::to_string(k)))));
    return arrays;
}

// The text table line n, or nothing when the table has no such line.
std::optional<std::string> tableLine(const TTxtFile& texts, int n) {
    // Text table lines are 1-based. Zero, a negative number or a line past the end gives nothing
    // instead of a failed read.
    if (n < 1 || n > texts.lines()) return std::nullopt;
    return txtLine(texts, n);
}

void skipTip(int n, const std::string& id, const std::string& why) {
    // The tip is then dropped from the loaded list, and loading goes on with the next one.
    svc::warningLog("tutorial tip " + std::to_string(n) + " (" + id + ") left out: " + why);
}

// The first card of the level whose card data has that number.
TCardPtr firstCardWith(const TLevel& level, int number, bool faceUpOnly) {
    for (const TCardPtr& card : level.cards)
        if (card->cd && card->cd->id == number && (!faceUpOnly || card->side == 1)) return card;
    return nullptr;
}

int specialCardOf(const std::string& target) {
    // Any target other than KLODKA gives the key card, so callers pass only KLODKA or KLUCZ.
    return target == "KLODKA" ? CARD_PADLOCK : CARD_KEY;
}
}  // namespace

std::vector<TTutorialTipPtr> loadTutorialTips(const TRCMFile& file, const TTxtFile& texts,
                                              const TTipLooks& looks) {
    std::vector<TTutorialTipPtr> tips;
    const int count = file.getCount("tutorial::i");
    // Tips keep their file order, which decides which of several ready tips updateOver starts
    // first.
    for (int n = 1; n <= count; ++n) {
        auto tip = std::make_shared<TTutorialTip>();
        tip->id = upperCase(file.getString(tipKey(n, "id")));
        tip->screen = upperCase(file.getString(tipKey(n, "screen")));
        auto title = tableLine(texts, file.getInt(tipKey(n, "title")));
        auto text = tableLine(texts, file.getInt(tipKey(n, "txt")));
        if (tip->id.empty()) {
            skipTip(n, tip->id, "no id");
            continue;
        }
        if (!title || !text) {
            skipTip(n, tip->id, "its title or text is not in the text table");
            continue;
        }
        tip->title = *title;
        tip->txt = *text;
        // "NORMAL" picks the second background. Any other word, or none, picks the first.
        tip->back = looks.back[upperCase(file.getString(tipKey(n, "back"))) == "NORMAL" ? 1 : 0];
        const std::string size = upperCase(file.getString(tipKey(n, "font")));
        tip->font = looks.font[size == "SMALL" ? 0 : size == "BIG" ? 2 : 1];

        // The whole position line is upper-cased, so "position 10 20" is accepted too.
        const TTipWords pos = splitTokens(upperCase(file.getString(tipKey(n, "pos"))), " ");
        if (pos.empty()) {
            // A tip with no position stands at (400, 300).
            tip->dim = createPoint(DEFAULT_X, DEFAULT_Y);
        } else if (pos[0] == "POSITION" && numberAt(pos, 1) && numberAt(pos, 2)) {
            tip->dim = createPoint(float(*numberAt(pos, 1)), float(*numberAt(pos, 2)));
        } else {
            skipTip(n, tip->id, "its position is not \"POSITION x y\"");
            continue;
        }

        tip->conditions = readWordArrays(file, n, "conds", "condition");
        tip->script = readWordArrays(file, n, "actions", "action");
        tip->eraseConds = readWordArrays(file, n, "eraseConds", "eraseCondition");
        std::string problem;
        // Only the first problem found is logged. Erase conditions are not checked here, and
        // _eraseConditionHolds treats any key but MOUSE as never holding.
        for (const TTipWords& words : tip->conditions)
            if (problem.empty()) problem = conditionProblem(words);
        for (const TTipWords& words : tip->script)
            if (problem.empty()) problem = actionProblem(words);
        if (!problem.empty()) {
            skipTip(n, tip->id, problem);
            continue;
        }
        tip->reset();
        tip->countDims();
        tips.push_back(tip);
    }
    return tips;
}

TTutorialObj::TTutorialObj() {
    id = "TUTORIAL";
}
TTutorialObj::~TTutorialObj() = default;

TTutorialObj& tutorial() {
    // Built on the first call and shared by the setup, the hooks and the help set-up.
    static TTutorialObj made;
    return made;
}

int TTutorialObj::setup() {
    // The looks must be loaded before loadTutorialTips, because each tip copies its background and
    // font from them.
    looks.back[0] = loadImageChecked("gfx/gui/tutorial/back.png", svc::IMAGE_DEFAULT_FLAGS);
    looks.back[1] = loadImageChecked("gfx/gui/tutorial/back-normal.png", svc::IMAGE_DEFAULT_FLAGS);
    for (const svc::TImagePtr& image : looks.back) svc::midHandleImage(image);
    arrowImage = loadImageChecked("gfx/gui/tutorial/arrow.png", svc::IMAGE_DEFAULT_FLAGS);
    svc::midHandleImage(arrowImage);
    for (int i = 0; i < 3; ++i)
        looks.font[i] = svc::loadImageFont(FONT_FILE, FONT_SIZES[i], svc::FONT_SMOOTH);
    tipTitleFont = svc::loadImageFont(FONT_FILE, TITLE_SIZE, svc::FONT_SMOOTH);
    tipContinueText = txtLine(loadTxtFile(TEXT_FILE), CONTINUE_LINE);

    TRCMFile file = openRCMFile(TIP_FILE);
    // The tip file names its own text table. The tips' title and text numbers are lines of that
    // table.
    TTxtFile texts = loadTxtFile(file.getString("tutorial::txtFile"));
    setTips(loadTutorialTips(file, texts, looks));
    return 0;
}

void TTutorialObj::setTips(std::vector<TTutorialTipPtr> tips) {
    tutorialTips = std::move(tips);
    actTip = nullptr;
    ekr = nullptr;
    tipProfile_ = nullptr;
    // Starting one pause back means _quiet does not wait at the start. At now 0 the difference is
    // QUIET_MS, which is not below QUIET_MS.
    lastClick_ = -QUIET_MS;
    takesClicks_ = false;
}

// ---- Which tips are waiting ----

bool TTutorialObj::_waiting(const TTutorialTip& tip) const {
    // Tip ids are upper-cased at load, so the profile's stored ids are upper-cased before
    // comparing.
    const std::vector<std::string>& shown = profileManager().activeProfile().lekcjeTutoriala;
    return std::none_of(shown.begin(), shown.end(),
                        [&](const std::string& id) { return upperCase(id) == tip.id; });
}

TTutorialTipPtr TTutorialObj::getTipById(std::string_view tipId) const {
    const std::string wanted = upperCase(std::string(tipId));
    for (const TTutorialTipPtr& tip : tutorialTips)
        if (tip->id == wanted && _waiting(*tip)) return tip;
    return nullptr;
}

int TTutorialObj::bylTutorial(std::string_view tipId) const {
    // 1 means the tip has been shown, or that no tip has that id. 0 means it is still to come.
    return getTipById(tipId) ? 0 : 1;
}

void TTutorialObj::startTutorial(std::string_view tipId) {
    if (tipId.empty()) return;
    startTutorial(getTipById(tipId));
}

void TTutorialObj::startTutorial(const TTutorialTipPtr& tip) {
    if (!tip || !_waiting(*tip)) return;
    TProfile& profile = profileManager().activeProfile();
    // The tip counts as shown from the moment it starts, even if it is later dropped or faded out
    // before its script ends.
    profile.lekcjeTutoriala.push_back(tip->id);
    // Remembered so that _dropStaleTip can tell when another profile has taken over.
    tipProfile_ = &profile;
    actTip = tip;
    tip->reset();
}

void TTutorialObj::hideAll() {
    if (actTip) actTip->hide();
}

bool TTutorialObj::holdsMouse() const {
    const TMouse& m = mouse();
    // takesClicks_ is set by updateOver only once the tip has been shown for the grace period and
    // is not going away.
    return takesClicks_ && actTip && actTip->covers(m.x, m.y);
}

bool TTutorialObj::_quiet(TEkran& screen, int now) const {
    // A click within the last QUIET_MS milliseconds always makes the moment busy. A main game
    // screen must also report that nothing is happening.
    if (now - lastClick_ < QUIET_MS) return false;
    auto* game = dynamic_cast<TMainGame*>(&screen);
    return !game || game->nothingIsHappening();
}

// A new quest empties the profile's list of shown tips, and another profile
// may take over: the running tip then belongs to nobody and stops.
void TTutorialObj::_dropStaleTip() {
    if (!actTip) return;
    const TProfile& profile = profileManager().activeProfile();
    // The running tip is waiting again only when the profile's list no longer holds its id.
    if (&profile != tipProfile_ || _waiting(*actTip)) actTip = nullptr;
}

// ---- Conditions ----

bool TTutorialObj::check(const TTutorialTip& tip, TEkran& screen) const {
    // A tip with no conditions is always ready.
    return std::all_of(tip.conditions.begin(), tip.conditions.end(),
                       [&](const TTipWords& words) { return checkCondition(words, screen); });
}

bool TTutorialObj::checkCondition(const TTipWords& words, TEkran& screen) const {
    if (words.empty()) return true;
    const std::string& key = words[0];
    // Keys without a number or word read 0 or "", but the loader has already refused those that
    // need them.
    const int number = numberAt(words, 1).value_or(0);
    const std::string word = words.size() > 1 ? upperCase(words[1]) : "";
    auto* game = dynamic_cast<TMainGame*>(&screen);
    const TProfile& profile = profileManager().activeProfile();
    const TLevel* level = game ? game->level.get() : nullptr;

    // Exact comparison: "FADE 1" holds only while fade is exactly 1.0.
    if (key == "FADE") return screen.fade == float(number);
    // This also holds when no tip has that id, because bylTutorial cannot tell the two apart.
    if (key == "TIP-EXECUTED") return bylTutorial(word) != 0;
    if (key == "STATE") {
        if (game) return upperCase(game->state) == word;
        // Screens other than the match can take part in STATE only by offering a tip state.
        if (auto* source = dynamic_cast<TTipStateSource*>(&screen))
            return upperCase(source->tipState()) == word;
        return false;
    }
    if (key == "GOAL") return game && game->rules.levelWynikGracza() != 0;
    if (key == "OPPONENT-GOAL") return game && game->rules.levelWynikWroga() != 0;
    if (key == "NO-CAPTIONS") return captionList.empty();
    if (key == "MATCH") return game && game->countedPaires != 0;
    if (key == "MATCHED") return game && !game->erasedCards.empty();
    // The card must lie face up here, while _hasItsCards accepts a card on either side.
    if (key == "KLODKA" || key == "KLUCZ") return level && firstCardWith(*level, specialCardOf(key), true);
    if (key == "REZERWOWI") return level && !level->listaRezerwowych.empty();
    // At least, not exactly: "MATCHES 2" still holds after five matches.
    if (key == "MATCHES") return game && game->rules.matchesCounter >= number;
    if (key == "MATCHID") return profile.meczID == number;
    if (key == "LEVELID") return profile.levelId == number;
    if (key == "HAVE-WILD-CARD") return !profile.specCards.empty();
    return false;
}

// A tip that arrows at the padlock or key card can run only if the match's level has such a card,
// on either side. Other arrows need nothing.
bool TTutorialObj::_hasItsCards(const TTutorialTip& tip, TEkran& screen) const {
    auto* game = dynamic_cast<TMainGame*>(&screen);
    for (const TTipWords& words : tip.script) {
        if (words.size() < 2 || words[0] != "ARROW") continue;
        const std::string target = upperCase(words[1]);
        if (target != "KLODKA" && target != "KLUCZ") continue;
        if (!game || !game->level || !firstCardWith(*game->level, specialCardOf(target), false)) {
            svc::warningLog("tutorial tip " + tip.id + " skipped: no card for ARROW " + target);
            return false;
        }
    }
    return true;
}

// ---- Every frame ----

bool TTutorialObj::_belongsTo(const TTutorialTip& tip, const TEkran& screen) {
    return tip.screen == upperCase(screen.id);
}

int TTutorialObj::updateOver(TEkran& screen) {
    // Kept for _eraseConditionHolds, which is not given the screen.
    ekr = &screen;
    const int now = svc::milliSecs();
    const TMouse& m = mouse();
    // Recorded first, so that a click this frame already makes _quiet report a busy moment.
    if (m.leftPressed || m.rightPressed) lastClick_ = now;
    _dropStaleTip();
    if (!actTip) {
        takesClicks_ = false;
        if (!_quiet(screen, now)) return 0;
        // At most one tip is looked at per frame: the loop stops at the first ready one, whether
        // it starts or not.
        for (const TTutorialTipPtr& tip : tutorialTips) {
            if (tip->screen != upperCase(screen.id) || !_waiting(*tip) || !check(*tip, screen)) continue;
            if (_hasItsCards(*tip, screen)) {
                startTutorial(tip);
            } else {
                // Marked as shown without running, so the same tip is not tested and logged again
                // every frame.
                profileManager().activeProfile().lekcjeTutoriala.push_back(tip->id);
            }
            break;
        }
        return 0;
    }
    // A tip of the screen underneath (the match under the event panel)
    // waits there, frozen with it, until its own screen runs again.
    if (!_belongsTo(*actTip, screen)) return 0;
    TTutorialTipPtr tip = actTip;  // kept alive while its frame runs
    if (auto* game = dynamic_cast<TMainGame*>(&screen)) game->prepareHint();
    // When updateAlpha returns false, the tip ends and clicks go through to the screen again.
    if (!tip->updateAlpha(delta, now)) {
        actTip = nullptr;
        takesClicks_ = false;
        return 0;
    }
    // Order matters: an action taken this frame runs before the erase test, and arrows added by
    // ARROW are updated in the same frame.
    _updateActions(*tip, screen);
    _updateErase(*tip, screen);
    tip->updateArrows();
    // A click that comes before the tip has been shown for CLICK_GRACE_MS is not taken by the tip.
    takesClicks_ = !tip->erase && tip->shownFor(CLICK_GRACE_MS, now);
    return 0;
}

int TTutorialObj::drawOver(TEkran& screen) {
    ekr = &screen;
    if (actTip && _belongsTo(*actTip, screen)) actTip->draw(tipTitleFont, tipContinueText, arrowImage);
    return 0;
}

// ---- The script ----

void TTutorialObj::_updateActions(TTutorialTip& tip, TEkran& screen) {
    // An action is only taken from the list on one frame and run from the next. "WAIT 500" taken
    // at 10000 ms is done once the clock passes 10500. An empty action line is dropped the frame
    // after it is taken.
    if (tip.actAction.empty()) {
        if (tip.actions.empty()) return;
        tip.actAction = tip.actions.front();
        tip.actions.erase(tip.actions.begin());
        if (!tip.actAction.empty() && tip.actAction[0] == "WAIT")
            tip.time = svc::milliSecs() + numberAt(tip.actAction, 1).value_or(0);
        return;
    }
    _runAction(tip, screen);
}

void TTutorialObj::_runAction(TTutorialTip& tip, TEkran& screen) {
    const std::string& key = tip.actAction[0];
    bool done = true;
    if (key == "WAIT") {
        // Done sends the script on to its next action, because the cleared action makes
        // _updateActions take the next one.
        done = svc::milliSecs() > tip.time;
    } else if (key == "SHOW-ME") {
        // It waits for a quiet moment, so that it never comes up under a click.
        done = _quiet(screen, svc::milliSecs());
        if (done) tip.dA = 1;
    } else if (key == "HIDE-ME") {
        // HIDE-ME and ARROW finish on the frame they run.
        tip.dA = 0;
    } else if (key == "ARROW") {
        _createArrow(tip, tip.actAction, screen);
    } else if (key == "SHOW-WYNIKI") {
        // Keeps the results panel open for as long as the tip runs.
        if (auto* game = dynamic_cast<TMainGame*>(&screen)) game->showWyniki();
        done = false;
    } else {
        // An unknown key is never done, so the script stops there for good.
        done = false;
    }
    if (done) tip.actAction.clear();
}

void TTutorialObj::_createArrow(TTutorialTip& tip, const TTipWords& words, TEkran& screen) {
    const std::string target = words.size() > 1 ? upperCase(words[1]) : "";
    auto* game = dynamic_cast<TMainGame*>(&screen);
    auto above = [&](const TCardPtr& card) {
        // Positions are cut to whole pixels. A card at (123.7, 200) gets an arrow at (123, 160)
        // with rotation 180.
        tip.addArrow(float(int(card->dim.x)), float(int(card->dim.y - ARROW_ABOVE_CARD)), ARROW_DOWN);
    };
    if (target == "MATCH") {
        if (!game) return;
        // With no pair on the table, no arrow is added and the action still counts as done.
        if (TCardPairPtr pair = game->getRandomPair()) {
            above(pair->card1);
            above(pair->card2);
        }
    } else if (target == "KLODKA" || target == "KLUCZ") {
        if (!game || !game->level) return;
        if (TCardPtr card = firstCardWith(*game->level, specialCardOf(target), false)) above(card);
    } else {
        // Coordinates that are not numbers become 0, though the loader has already refused such
        // lines.
        tip.addArrow(float(numberAt(words, 1).value_or(0)), float(numberAt(words, 2).value_or(0)),
                     float(numberAt(words, 3).value_or(0)));
    }
}

// ---- Going away ----

void TTutorialObj::_updateErase(TTutorialTip& tip, TEkran&) {
    // Nothing is checked while the tip reports waiting().
    if (tip.waiting()) return;
    // All erase conditions must hold at once. A tip with no erase conditions hides as soon as it
    // stops waiting.
    for (const TTipWords& words : tip.eraseConds)
        if (!_eraseConditionHolds(tip, words)) return;
    tip.hide();
}

bool TTutorialObj::_eraseConditionHolds(const TTutorialTip& tip, const TTipWords& words) const {
    if (words.empty()) return true;
    // Only a click meant for the tip sends it away: on its frame, or on
    // nothing the screen under it can use (over the match, a card).
    if (words[0] != "MOUSE" || !takesClicks_ || &tip != actTip.get()) return false;
    const TMouse& m = mouse();
    auto* game = dynamic_cast<TMainGame*>(ekr);
    // Over a match that is over, a click counts only when it falls on the tip's frame.
    if (game && game->over && !tip.covers(m.x, m.y)) return false;
    const std::string button = words.size() > 1 ? upperCase(words[1]) : "";
    if (button == "LEFT") return m.leftPressed != 0;
    if (button == "RIGHT") return m.rightPressed != 0;
    // A button word other than LEFT or RIGHT, or none, accepts either button.
    return m.leftPressed != 0 || m.rightPressed != 0;
}

// ---- The hooks the screens call ----

namespace {
bool tipsOn() {
    // Checks for an active profile before reading it, so the hooks do nothing before a profile is
    // chosen.
    return profileManager().hasActiveProfile() && profileManager().activeProfile().tutorialOn != 0;
}
}  // namespace

void updateTutorial(TEkran& screen) {
    if (tipsOn()) tutorial().updateOver(screen);
}

void drawTutorial(TEkran& screen) {
    if (tipsOn()) tutorial().drawOver(screen);
}

bool tutorialHoldsMouse() {
    return tipsOn() && tutorial().holdsMouse();
}
