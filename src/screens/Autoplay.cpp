#include "screens/Autoplay.h"

#include <algorithm>
#include <cmath>

#include "cardgame/CardData.h"
#include "cardgame/match/Solver.h"
#include "cardgame/match/TableModel.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "player/Profile.h"
#include "screens/AutoplayClickPoint.h"
#include "screens/Ekran.h"
#include "screens/FindBall.h"
#include "screens/MainGame.h"
#include "screens/PenaltyKick.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "services/Log.h"
#include "services/ScriptPlayer.h"

namespace {

// Frames between two answers, so that each shows before the next.
constexpr int PAUSE = 12;
// Frames between the two clicks of a pair.
constexpr int PAIR_GAP = 6;
// An unknown screen is answered after this long without change.
constexpr int PATIENCE = 90;
// The search's budget per move: enough for a table in play, short enough
// for a frame.
constexpr int MOVE_BUDGET = 20000;

constexpr float MIDDLE_X = 512, MIDDLE_Y = 384;
// The penalty kick: the ball is struck when the swinging arrow points this
// far (degrees) to either side of straight ahead, past the keeper's middle,
// and the button is held this many frames for the power.
constexpr float KICK_AIM_MIN = 6, KICK_AIM_MAX = 16;
constexpr int KICK_HOLD = 45;
// The country choice: a flag, then the button that confirms it.
constexpr float FLAG_X = 435, FLAG_Y = 320;
const char* const PLAYER_NAME = "Autoplay";

void feed(const svc::TScriptEvent& event) {
    svc::TInputState& in = svc::input();
    switch (event.kind) {
        case svc::TScriptEvent::Move:
            in.mouseMoved(event.x, event.y);
            break;
        case svc::TScriptEvent::Press:
            in.buttonPressed(event.value);
            break;
        case svc::TScriptEvent::Release:
            in.buttonReleased(event.value);
            break;
        case svc::TScriptEvent::KeyDown:
            if (in.keyPressed(event.value) && (event.value == KEY_ENTER || event.value == KEY_BACKSPACE))
                in.charTyped(event.value);
            break;
        case svc::TScriptEvent::KeyUp:
            in.keyReleased(event.value);
            break;
        case svc::TScriptEvent::Type:
            for (char c : event.text) in.charTyped(static_cast<unsigned char>(c));
            break;
        default:
            break;
    }
}

bool resting(const TCard& card) {
    return (card.state.empty() || card.state == "NORMAL" || card.state == "LIE") &&
           (card.moveP == 0 || card.moveP == 1);
}

// The live card a source of the model names.
TCardPtr cardOf(const TTableModel& model, const TTableState& s, TSource source) {
    int piece = model.pieceAt(s, source);
    return piece < 0 ? nullptr : model.piece(piece).card;
}

// The solver's first move, or the careful player's when the search finds
// no way through.
std::optional<TMove> chooseMove(const TTableModel& model) {
    TSolver solver(model, MOVE_BUDGET);
    if (auto line = solver.solve(model.start()); line && !line->empty()) return line->front();
    return carefulMove(model, model.start());
}

}  // namespace

TAutoplay::TAutoplay(std::function<bool()> cupOver, bool leaveWhenOver)
    : cupOver_(std::move(cupOver)), leaveWhenOver_(leaveWhenOver) {}

void TAutoplay::install() {
    svc::setFrameInputHook([this](int frame) { this->frame(frame); });
}

void TAutoplay::_click(int frame, float x, float y) {
    pending_.push_back({frame, {svc::TScriptEvent::Move, x, y, 0, {}}});
    pending_.push_back({frame, {svc::TScriptEvent::Press, 0, 0, 1, {}}});
    pending_.push_back({frame + 1, {svc::TScriptEvent::Release, 0, 0, 1, {}}});
}

void TAutoplay::_key(int frame, int vk) {
    pending_.push_back({frame, {svc::TScriptEvent::KeyDown, 0, 0, vk, {}}});
    pending_.push_back({frame + 1, {svc::TScriptEvent::KeyUp, 0, 0, vk, {}}});
}

void TAutoplay::_type(int frame, const std::string& text) {
    pending_.push_back({frame, {svc::TScriptEvent::Type, 0, 0, 0, text}});
}

void TAutoplay::frame(int frame) {
    if (cupOver_ && cupOver_()) over_ = true;
    while (!pending_.empty() && pending_.front().first <= frame) {
        feed(pending_.front().second);
        pending_.pop_front();
    }
    if (!pending_.empty() || frame < nextDecision_) return;
    _decide(frame);
}

bool TAutoplay::_clickButton(TEkran& screen, std::initializer_list<const char*> names, int frame) {
    if (!screen.Gui) return false;
    for (const char* name : names) {
        TGuiObjectPtr item = screen.Gui->getItem(name);
        if (!item || !item->_v || !item->_a || item->dim.x2 <= item->dim.x1) continue;
        _click(frame, (item->dim.x1 + item->dim.x2) / 2, (item->dim.y1 + item->dim.y2) / 2);
        return true;
    }
    return false;
}

void TAutoplay::_decide(int frame) {
    TEkran* screen = TEkran::running();
    if (screen != lastScreen_) {
        lastScreen_ = screen;
        idleFrames_ = 0;
    }
    nextDecision_ = frame + PAUSE;
    if (!screen) return;
    const std::string& id = screen->id;
    if (id == "MAIN-GAME") {
        auto* game = dynamic_cast<TMainGame*>(screen);
        if (game && _playMatch(*game, frame)) return;
    } else if (auto* cards = dynamic_cast<TFindBall*>(screen)) {
        if (_turnFindCard(*cards, frame)) return;
    } else if (id == "POP-UP") {
        // A message over a game (the mini-games tell their result so): Enter
        // is its OK.
        _key(frame + PAUSE, KEY_ENTER);
        nextDecision_ = frame + 4 * PAUSE;
        return;
    } else if (id == "MAIN-MENU") {
        if (screen->fade != 0) return;
        if (over_ && leaveWhenOver_) {
            _key(frame, KEY_ESCAPE);
            return;
        }
        if (_clickButton(*screen, {"PLAYQUEST"}, frame)) {
            over_ = false;
            return;
        }
    } else if (id == "PENALTY-KICK") {
        if (auto* kick = dynamic_cast<TPenaltyKick*>(screen)) {
            _kickPenalty(*kick, frame);
            return;
        }
    } else if (id == "ENTER-TEXT") {
        _type(frame, PLAYER_NAME);
        _key(frame + PAUSE, KEY_ENTER);
        nextDecision_ = frame + 4 * PAUSE;
        return;
    } else if (id == "WYBOR-KRAJU") {
        _click(frame, FLAG_X, FLAG_Y);
        nextDecision_ = frame + PAUSE;
        if (_clickButton(*screen, {"exit"}, frame + PAUSE)) nextDecision_ = frame + 4 * PAUSE;
        return;
    } else if (_clickButton(*screen, {"PLAY", "resume", "new", "stop", "ok", "OK", "end", "next"}, frame)) {
        nextDecision_ = frame + 2 * PAUSE;
        return;
    }
    // Nothing to answer yet, or a screen without a known button: after a
    // while, what carries most screens on.
    idleFrames_ += PAUSE;
    if (idleFrames_ < PATIENCE) return;
    idleFrames_ = 0;
    if (id == "MAIN-GAME") return;  // the match screen is waiting for its cards
    svc::debugLog("AUTOPLAY : no answer known for the screen " + id + ": Enter and a click");
    _key(frame, KEY_ENTER);
    _click(frame + PAUSE, MIDDLE_X, MIDDLE_Y);
}

// The card-turning games: the next card still face down, row by row, while
// turns are left; the pop-up that ends the game is answered like any other.
bool TAutoplay::_turnFindCard(TFindBall& game, int frame) {
    if (!game.cardsTakeClicks() || game.fade != 0) return false;
    for (const auto& row : game.pole) {
        for (const auto& card : row) {
            if (card->side != 0 || !card->atRest() || card->a < 1) continue;
            idleFrames_ = 0;
            _click(frame, card->xC, card->yC);
            nextDecision_ = frame + 2 * PAUSE;
            return true;
        }
    }
    return false;
}

void TAutoplay::_kickPenalty(const TPenaltyKick& kick, int frame) {
    idleFrames_ = 0;
    if (kick.state == "END") {
        _click(frame, MIDDLE_X, MIDDLE_Y);
        return;
    }
    if (kick.state != "WAIT") return;
    float aim = std::abs(kick.k);
    if (aim < KICK_AIM_MIN || aim > KICK_AIM_MAX) {
        nextDecision_ = frame + 1;  // watch the arrow every frame
        return;
    }
    pending_.push_back({frame, {svc::TScriptEvent::Press, 0, 0, 1, {}}});
    pending_.push_back({frame + KICK_HOLD, {svc::TScriptEvent::Release, 0, 0, 1, {}}});
    nextDecision_ = frame + KICK_HOLD + PAUSE;
}

bool TAutoplay::_playMatch(TMainGame& game, int frame) {
    if (!game.level || game.state != "GAME" || game.fade != 0 || !game.nothingIsHappening()) return false;
    TLevel& level = *game.level;
    idleFrames_ = 0;
    // A wild card turned up on the table goes to the collection; a wild shot
    // or the opponent's goal card drawn from the deck runs its event.
    // Each such card is clicked once: one that stays after its click (a card
    // already in the collection) is not the autoplay's to take again.
    if (&level != clickedLevel_) {
        clickedLevel_ = &level;
        clickedCards_.clear();
    }
    for (const TCardPtr& card : level.cards) {
        if (!card || !card->cd || card->side != 1 || !resting(*card)) continue;
        bool tableWild = card->spec && !card->helpDeck;
        bool eventCard =
            card->helpDeck && (card->cd->id == CARD_WILD_SHOT || card->cd->id == CARD_ENEMY_GOAL);
        bool clicked = std::find(clickedCards_.begin(), clickedCards_.end(), card) != clickedCards_.end();
        if ((tableWild || eventCard) && !clicked) {
            clickedCards_.push_back(card);
            _click(frame, card->dim.x, card->dim.y);
            return true;
        }
    }
    if (game.rules.picked && game.rules.picked != letGoTried_) {
        // A selection left over (a click a tip took): clicking it again lets
        // go. A wild card of the collection stays picked that way; then the
        // next move's first click plays it with that card, which the rules allow.
        letGoTried_ = game.rules.picked;
        _click(frame, game.rules.picked->dim.x, game.rules.picked->dim.y);
        return true;
    }
    TTableModel model = TTableModel::fromLevel(level, {}, matchProfile().CRestore);
    model.heldUsable = false;
    if (auto move = chooseMove(model)) return _playMove(model, *move, level, frame);
    // Stuck on the table alone: a wild card of the collection may still pair.
    TTableModel withHeld = TTableModel::fromLevel(level, matchProfile().specCards, matchProfile().CRestore);
    if (auto move = chooseMove(withHeld)) return _playMove(withHeld, *move, level, frame);
    // Truly stuck: the deck's click ends the level (or the decision screen asks).
    TDim deck = level.getDeckDim();
    _click(frame, deck.x, deck.y);
    return true;
}

bool TAutoplay::_playMove(const TTableModel& model, const TMove& move, const TLevel& level, int frame) {
    const TTableState& s = model.start();
    switch (move.kind) {
        case TMoveKind::Draw:
        case TMoveKind::Restore: {
            TDim deck = level.getDeckDim();
            _click(frame, deck.x, deck.y);
            return true;
        }
        case TMoveKind::Pair:
        case TMoveKind::Park: {
            TCardPtr first = cardOf(model, s, move.a);
            TCardPtr second =
                move.kind == TMoveKind::Pair ? cardOf(model, s, move.b) : model.slotCard(move.slot);
            if (!first || !second) return false;
            auto firstAt = autoplayClickPoint(first, move.a.where == TWhere::Held, level);
            auto secondAt = autoplayClickPoint(
                second, move.kind == TMoveKind::Pair && move.b.where == TWhere::Held, level);
            if (!firstAt || !secondAt) return false;
            _click(frame, firstAt->x, firstAt->y);
            _click(frame + PAIR_GAP, secondAt->x, secondAt->y);
            nextDecision_ = frame + PAIR_GAP + PAUSE;
            return true;
        }
    }
    return false;
}
