// TCard: queries, the turn-over, the shared flight steps and the motion
// starters. The state handlers are in CardStates.cpp, drawing and the
// pointer test in CardDraw.cpp, covering in Covering.cpp.
#include "cardgame/Card.h"

#include <algorithm>
#include <cmath>

#include "cardgame/TableLinks.h"
#include "datafiles/ImageChecked.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Log.h"
#include "services/Random.h"

svc::TImagePtr highlightFrame;

namespace {
constexpr float PI = 3.14159265358979f;
constexpr float LEAVE_DISTANCE = 400;
constexpr float WILD_LEAVE_ANGLE = 225;

TDim at(float x, float y) {
    TDim point;
    point.x = x;
    point.y = y;
    return point;
}
}  // namespace

int loadHighlightFrame() {
    highlightFrame = loadImageChecked("gfx/gui/mainGame/ramka.png", svc::IMAGE_DEFAULT_FLAGS);
    svc::midHandleImage(highlightFrame);
    return 0;
}

bool containsCard(const TCardList& list, const TCard* card) {
    return std::any_of(list.begin(), list.end(), [card](const TCardPtr& c) { return c.get() == card; });
}

void removeCard(TCardList& list, const TCard* card) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [card](const TCardPtr& c) { return c.get() == card; }),
        list.end());
}

TDim TCard::offTablePoint() {
    return createPoint(-250, -250);
}

int TCard::inWildCards() const {
    return containsCard(wildCardLink().specCards, this);
}

int TCard::isPair() const {
    return matchLink().isHintCard(*this);
}

int TCard::isSpecFree() const {
    return state == "NORMAL" || state == "PULL-UP" || state == "PULL-DOWN" || state.empty();
}

int TCard::setCardData(const TCardDataPtr& data) {
    cd = data;
    return 0;
}

int TCard::setState(std::string_view s) {
    state = std::string(s);
    return 0;
}

int TCard::countCwiartka() const {
    bool right = dim.x > 512, bottom = dim.y > 384;
    return (bottom ? 2 : 0) + (right ? 1 : 0);
}

int TCard::randRotFromPosition() const {
    switch (countCwiartka()) {
        case 0:
            return svc::rand(300, 330);
        case 1:
            return svc::rand(30, 60);
        case 2:
            return svc::rand(210, 240);
        default:
            return svc::rand(120, 150);
    }
}

float TCard::countXSCaleBYRot(float angle, int log) {
    if (log) svc::debugLog("RAD : " + std::to_string(angle));
    angle = std::fmod(angle, 360.0f);
    if (angle < 0) angle += 360;
    if (angle >= 360) angle = 0;  // a tiny negative angle rounds up to 360
    if (angle <= 90) {
        side = 1;
        return 1 - angle / 90;
    }
    if (angle < 270) {
        side = 0;
        return angle <= 180 ? (angle - 90) / 90 : 1 - (angle - 180) / 90;
    }
    side = angle == 270 ? 0 : 1;
    return (angle - 270) / 90;
}

TCardTable* TCard::_table() const {
    // A wild card of the fan may have been picked up on an earlier table,
    // long gone: the table it acts on is the one in play.
    if (spec && containsCard(wildCardLink().specCards, this)) return matchLink().table();
    return level ? level : matchLink().table();
}

// Flights.

bool TCard::_waiting() const {
    return svc::milliSecs() < time;
}

// Progress moves on by rate x delta and stops exactly at 1. Sums of rates
// such as 0.01 drift in floats; a step that lands within a hair of 1 is 1,
// so a motion lasts the frames its rate promises.
void TCard::_advance(float& progress, float rate) {
    progress += rate * delta;
    if (progress > 1 - 1e-4f) progress = 1;
}

void TCard::_fly(float t, bool truncate) {
    if (!startDim || !endDim) return;
    const TDim& s = *startDim;
    const TDim& e = *endDim;
    const TDim& m = mDim ? *mDim : s;
    float a = (1 - t) * (1 - t), b = 2 * t * (1 - t), c = t * t;
    dim.x = a * s.x + b * m.x + c * e.x;
    dim.y = a * s.y + b * m.y + c * e.y;
    if (truncate) {
        dim.x = std::trunc(dim.x);
        dim.y = std::trunc(dim.y);
    }
}

// Every flight bends: the control point is one of the two corners of the
// box that start and end span.
void TCard::_setCornerControl() {
    mDim = svc::rand(0, 1) == 0 ? at(startDim->x, endDim->y) : at(endDim->x, startDim->y);
}

// A card flying into the wild-card fan bends along its longer leg.
void TCard::_setFanControl() {
    float dx = endDim->x - startDim->x, dy = endDim->y - startDim->y;
    mDim = std::fabs(dy) < std::fabs(dx) ? at(startDim->x, endDim->y) : at(endDim->x, startDim->y);
}

float TCard::_leaveAngle() const {
    return spec ? WILD_LEAVE_ANGLE : float(randRotFromPosition());
}

// Starts a bent flight to the target, or, without one, to the point that
// lies `distance` pixels away in direction `angle`.
void TCard::_startFlight(const std::optional<TDim>& target, float distance, float angle) {
    startDim = dim;
    if (target) {
        endDim = *target;
    } else {
        float a = angle * PI / 180;
        endDim = at(std::trunc(dim.x + distance * std::cos(a)), std::trunc(dim.y + distance * std::sin(a)));
    }
    _setCornerControl();
    moveP = 0;
}

// Matched cards leave the table (wild cards the collection) for the match
// screen's list, and the cards they covered are checked again.
void TCard::_leaveTable() {
    TCardPtr self = weak_from_this().lock();  // keeps the card alive while it changes lists
    TCardTable* table = _table();
    TMatchLink& match = matchLink();
    if (!spec) {
        if (table) removeCard(table->cards, this);
    } else {
        TWildCardLink& wild = wildCardLink();
        if (containsCard(wild.specCards, this)) {
            removeCard(wild.specCards, this);
            wild.countSpecCardsRotation();
        }
    }
    if (self && !containsCard(match.erasedCards, this)) match.erasedCards.push_back(self);
    if (table) table->checkCards(0);
}

// Motion starters.

int TCard::showOnBegining(int delay) {
    time = svc::milliSecs() + delay;
    sx = sy = dsx = 0;
    ca = dca = 0;
    dRot = rot;
    moveP = 0;
    state = "MOVE-SHOW";
    return 0;
}

int TCard::showUp() {
    state = "SHOW";
    return 0;
}

int TCard::moveToSpot(const TDim& target) {
    state = "MOVE";
    startDim = dim;
    endDim = target;
    mDim = at(dim.x + std::fabs(target.x - dim.x) / 2, dim.y - 100);
    moveP = 0;
    return 0;
}

int TCard::erase(const std::optional<TDim>& target, int delay) {
    time = svc::milliSecs() + delay;
    dRot = rot;
    _startFlight(target, LEAVE_DISTANCE, _leaveAngle());
    state = "ERASE";
    _leaveTable();
    return 0;
}

int TCard::eraseSpec() {
    time = svc::milliSecs();
    dRot = rot;
    _startFlight(std::nullopt, 800, float(randRotFromPosition()));
    state = "ERASE-SPEC";
    _leaveTable();
    return 0;
}

int TCard::destroyMe(const std::optional<TDim>& target, int delay) {
    time = svc::milliSecs() + delay;
    dRot = rot;
    _startFlight(target, LEAVE_DISTANCE, _leaveAngle());
    state = "DESTROY";
    return 0;
}

int TCard::eraseDefinitly(int delay) {
    if (state != "ERASE") {
        time = svc::milliSecs() + delay;
        moveP = 0;
        state = "ERASE-2";
    } else {
        state = "ERASE-3";
    }
    return 0;
}

int TCard::eraseDefinitly2(const std::optional<TDim>& target, int delay) {
    time = svc::milliSecs() + delay;
    dRot = rot;
    _startFlight(target, LEAVE_DISTANCE, float(randRotFromPosition()));
    state = "ERASE-4";
    if (TCardTable* table = _table()) table->checkCards(0);
    return 0;
}

int TCard::flyOut(int delay) {
    time = svc::milliSecs() + delay;
    dRot = rot;
    state = "FLY-OUT";
    _startFlight(at(-200, -200), 0, 0);
    return 0;
}

int TCard::shuffle(int delay, const TDim& record) {
    TDim home = record;
    if (helpDeck) {
        home = at(-200, -200);
        home.h = -1;  // drawn cards sort before the layout
    }
    numer = int(home.h);
    dRot = home.w;
    time = svc::milliSecs() + delay;
    state = "SHUFFLE1";
    _startFlight(at(-400, dim.y + float(svc::rand(-50, 50))), 0, 0);
    dimPam = home;
    return 0;
}

int TCard::shuffle2() {
    state = "SHUFFLE2";
    return 0;
}

int TCard::shuffle3(int delay) {
    time = svc::milliSecs() + delay;
    state = "SHUFFLE3";
    TDim home = dim;
    if (dimPam) {
        home.x = dimPam->x;
        home.y = dimPam->y;
    }
    _startFlight(home, 0, 0);
    return 0;
}

int TCard::rezerwa(const TCard& slot) {
    dRot = rot;
    _startFlight(slot.dim, 0, 0);
    state = "REZERWA";
    if (TCardTable* table = _table()) table->checkCards(0);
    return 0;
}

int TCard::moveBack(const TDim& target) {
    if (spec) return moveBackSpec(target);
    startDim = dim;
    endDim = target;
    moveP = 0;
    TCardTable* table = _table();
    whereTo = table ? &table->cards : nullptr;
    state = "MOVE-BACK";
    return 0;
}

int TCard::moveBackSpec(const TDim&) {
    TWildCardLink& wild = wildCardLink();
    wild.getSpecCardFlyPosition(*this);
    state = "FLY-TO-SPEC-CARDS";
    sPer = 0;
    startDim = dim;
    endDim = scDim ? *scDim : dim;
    _setFanControl();
    rot = std::fmod(rot, 360.0f);
    if (rot < 0) rot += 360;
    startK = rot;
    pickedUp = 1;
    return 0;
}

int TCard::moveToDeck(const TDim& target, int delay) {
    time = svc::milliSecs() + delay;
    startDim = dim;
    endDim = target;
    mDim = at(dim.x + std::fabs(target.x - dim.x) / 2, dim.y - 100);
    moveP = 0;
    state = "MOVE-BACK-TO-DECK";
    return 0;
}

int TCard::moveToDeck2(const TDim& target, int delay) {
    moveToDeck(target, delay);
    state = "MOVE-TO-DECK";
    return 0;
}

int TCard::pickUp() {
    if (!wildCardLink().getSpecCardFlyPosition(*this)) {
        eraseSpec();
        return 1;
    }
    state = "FLY-OFF";
    startDim = dim;
    endDim = scDim ? *scDim : dim;
    _setFanControl();
    sPer = 0;
    rot = std::fmod(rot, 360.0f);
    if (rot < 0) rot += 360;
    startK = rot;
    pickedUp = 1;
    matchLink().playSound("spec-card-find");
    return 0;
}
