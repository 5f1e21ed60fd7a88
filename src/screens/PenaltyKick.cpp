/*
 * Runs a penalty kick as an overlay over the match (or a given screen), and mainLoop returns 1 for
 * a goal and 0 for a miss. _updateState reads input once a frame and moves through WAIT, POWER,
 * MOVE, END-WAIT and END. WAIT swings the aim; holding the button switches to POWER, which fills
 * power; releasing it shoots. The ball stops when it leaves the screen or runs out of speed, and
 * after REPORT_DELAY the result is shown. Physics runs in fixed unit steps taken from the frame
 * delta, so the ball and the keeper move the same at any frame rate.
 */
#include "screens/PenaltyKick.h"

#include <cmath>
#include <numbers>

#include "gui/Mouse.h"
#include "player/Managers.h"
#include "screens/DeveloperKeys.h"
#include "screens/MainGame.h"
#include "screens/PopUp.h"
#include "screens/SystemTick.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Files.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "services/Log.h"
#include "services/Platform.h"
#include "services/Random.h"
#include "sound/GlobalSnd.h"

namespace {
constexpr float DEGREES = std::numbers::pi_v<float> / 180.0f;

float sinDeg(float degrees) {
    return std::sin(degrees * DEGREES);
}
float cosDeg(float degrees) {
    return std::cos(degrees * DEGREES);
}

}  // namespace

TPenaltyKick::TPenaltyKick() {
    id = "PENALTY-KICK";
}
TPenaltyKick::~TPenaltyKick() = default;

TPenaltyKick& penaltyKick() {
    static TPenaltyKick made;
    return made;
}

void installPenaltyKick(TMainGame& game) {
    penaltyKick().setup();
    penaltyKick().matchGame = &game;
    laterScreens().penaltyKick = &penaltyKick();
}

int TPenaltyKick::mainLoop(TEkran* behind) {
    prepare(behind);
    runFrameLoop();
    // The click that closed the kick is not the next screen's.
    mouse().clear();
    svc::flushKeys();
    // The screen behind is not kept between kicks.
    ekran = nullptr;
    return strzelono;
}

int TPenaltyKick::prepare(TEkran* behind) {
    // Without a given screen, the kick plays over the match game set by installPenaltyKick.
    ekran = behind ? behind : matchGame;
    alpha = 0;
    dAlpha = 1;
    fade = dFade = 0;
    kSpeed = 2;
    ballX = START_X;
    bally = startY = START_Y;
    px = KEEPER_START_X;
    py = KEEPER_Y;
    state = "WAIT";
    sx = sy = 1;
    moc = 0;
    strzelono = 0;
    speed = dSpeed = 1;
    trafiono = 0;
    speedMove = 0.05f;
    wBramce = 0;
    holded = 0;
    k = 0;
    gSpeed = 3;
    ballTurn = 0;
    physicsTime_ = 0;
    // The aim's first swing goes to -45 or +45 degrees at random.
    if (svc::rand(0, 1) == 0) {
        dk = -45;
        kier = -1;
    } else {
        dk = 45;
        kier = 1;
    }
    mouse().clear();
    svc::flushKeys();
    svc::flushMouse();
    _prepareDelta();
    return 0;
}

int TPenaltyKick::update() {
    systemTick();
    if (ekran == matchGame && matchGame)
        matchGame->_updateFromOtherScreen();
    else if (ekran)
        ekran->updateBackground();
    _updateAlpha();
    _advance(delta);
    return 0;
}

void TPenaltyKick::_advance(float frameDelta) {
    _updateState();
    physicsTime_ += frameDelta;
    // A step runs once the time is within STEP_EARLY of a whole unit; the shortfall is carried as
    // a negative remainder, so no time is lost overall.
    while (physicsTime_ >= 1.0f - STEP_EARLY) {
        physicsTime_ -= 1.0f;
        _stepPhysics(1.0f);
    }
}

int TPenaltyKick::_updateState() {
    const TMouse& m = mouse();
    if (state == "WAIT") {
        if (m.leftHolded) {
            holded = 1;
            state = "POWER";
        }
    } else if (state == "POWER") {
        if (!m.leftHolded) {
            holded = 0;
            shot();
        }
    } else if (state == "END-WAIT") {
        if (svc::milliSecs() > time) {
            state = "END";
            if (trafiono)
                win();
            else
                lose();
        }
    } else if (state == "END") {
        if (m.leftPressed) dAlpha = 0;
    }
    return 0;
}

void TPenaltyKick::_stepPhysics(float step) {
    if (state == "WAIT")
        _update_arrow(step);
    else if (state == "POWER")
        _update_power(step);
    else if (state == "MOVE")
        _update_move(step);
    _updateSpeed(step);
    _updateGoalKeeper(step);
}

void TPenaltyKick::_update_arrow(float step) {
    stepRamp(k, dk, kSpeed, step);
    // At each end the target flips, so k swings between -45 and 45 degrees.
    if (k == dk) dk = -dk;
}

void TPenaltyKick::_update_power(float step) {
    moc += 0.01f * step;
    // Power wraps back to 0 past 1, so holding too long starts the fill again.
    if (moc > 1) moc = 0;
    sx = 1;
    sy = moc;
}

int TPenaltyKick::shot() {
    state = "MOVE";
    // Power scales the shot from 40% of TOP_SPEED at moc 0 to full at moc 1.
    float f = 0.4f + 0.6f * moc;
    // k - 90 turns the aim so that k 0 flies straight up (ax 0, ay negative) and k 45 flies up and
    // to the right.
    ax = cosDeg(k - 90) * TOP_SPEED * f;
    ay = sinDeg(k - 90) * TOP_SPEED * f;
    gSpeed = svc::rnd(3, 5);
    kier = svc::rand(1, 0) == 1 ? -1.0f : 1.0f;
    globalSnd().playMySound("kick" + std::to_string(svc::rand(0, 4)));
    svc::debugLog("PENALTY-KICK : SHOT k = " + std::to_string(k) + " moc = " + std::to_string(moc));
    return 0;
}

float TPenaltyKick::_velocityRoot() const {
    // sqrt(speed) times the length of (ax, ay).
    return std::sqrt(speed * (ax * ax + ay * ay));
}

int TPenaltyKick::_testSteps(float c) {
    // Example: with speed 1 and a velocity of length 10, c is 10, so 15 probes 2/3 pixel apart
    // cover the 10 pixels the ball moves in one step.
    return int(1.5f * c);
}

void TPenaltyKick::_update_move(float step) {
    _update_paletka_collision();
    _update_bramka_collision();
    // After a hit, dSpeed is 0, so speed ramps down and sin(90 × speed) slows the ball smoothly to
    // a stop.
    float pace = sinDeg(90 * speed) * step;
    ballX += pace * ax;
    bally += pace * ay;
    // It rolls the way it flies, a turn about every 130 pixels.
    ballTurn += pace * std::sqrt(ax * ax + ay * ay) * 2.8f * (ax < 0 ? -1.0f : 1.0f);
    bool offScreen = ballX < 0 || bally < 0 || ballX > 1024 || bally > 768;
    // The shot ends either off screen or once speed has fully reached 0.
    if (offScreen || (speed == 0 && dSpeed == 0)) {
        state = "END-WAIT";
        time = svc::milliSecs() + REPORT_DELAY;
    }
}

void TPenaltyKick::_update_paletka_collision() {
    float c = _velocityRoot();
    int steps = _testSteps(c);
    // The keeper's box is centred on (px, py), truncated to whole pixels.
    float left = float(int(px - float(paletkaW_) / 2)), top = float(int(py - float(paletkaH_) / 2));
    for (int i = 1; i <= steps; i++) {
        float x = ballX + float(i) * ax / (1.5f * c), y = bally + float(i) * ay / (1.5f * c);
        // Only the first probe inside the keeper counts: the ball bounces back vertically and
        // starts slowing down.
        if (x >= left && x <= left + float(paletkaW_) && y >= top && y <= top + float(paletkaH_)) {
            ay = -ay;
            dSpeed = 0;
            return;
        }
    }
}

bool TPenaltyKick::_inBramka(float x, float y) const {
    // Inside the posts and above the goal's bottom edge; the top edge is tested as a wall in
    // _update_bramka_collision.
    return x > bramkaDim.x && x < bramkaDim.x + bramkaDim.w && y < bramkaDim.y + bramkaDim.h;
}

void TPenaltyKick::_update_bramka_collision() {
    float a = _velocityRoot();
    // A ball at rest has nothing ahead of it: only its own place counts.
    bool ahead = a > 0 && _inBramka(ballX + ax / (1.5f * a), bally + ay / (1.5f * a));
    wBramce = ahead || _inBramka(ballX, bally) ? 1 : 0;
    if (!wBramce) return;
    // Once the ball has been in the goal the kick counts as scored, even if it bounces out
    // afterwards.
    trafiono = 1;
    int steps = _testSteps(a);
    for (int i = 1; i <= steps; i++) {
        float x = ballX + float(i) * ax / (1.5f * a), y = bally + float(i) * ay / (1.5f * a);
        if (x < bramkaDim.x || x > bramkaDim.x + bramkaDim.w) {
            ax = -ax;
            dSpeed = 0;
        }
        if (y < bramkaDim.y) {
            ay = -ay;
            dSpeed = 0;
        }
    }
}

void TPenaltyKick::_updateSpeed(float step) {
    stepRamp(speed, dSpeed, speedMove, step);
}

void TPenaltyKick::_updateGoalKeeper(float step) {
    px += kier * gSpeed * step;
    float halfW = float(paletkaW_ / 2);
    // The keeper turns at each lane end, with its whole width kept inside the lane.
    if (px < LANE_LEFT + halfW) {
        px = LANE_LEFT + halfW;
        kier = -kier;
    }
    if (px > LANE_RIGHT - halfW) {
        px = LANE_RIGHT - halfW;
        kier = -kier;
    }
}

int TPenaltyKick::win() {
    dAlpha = 0;
    strzelono = 1;
    svc::debugLog("PENALTY-KICK : GOAL");
    return 0;
}

int TPenaltyKick::lose() {
    svc::debugLog("PENALTY-KICK : MISS");
    // A miss shows the pop-up with this kick behind it before fading out.
    showPopUp(txtLose, this);
    dAlpha = 0;
    strzelono = 0;
    return 0;
}

float TPenaltyKick::countAlpha() const {
    float d = 0;
    if (ballX < rect.x) d = rect.x - ballX;
    // When the ball is off two sides, the later test wins.
    if (bally < rect.y) d = rect.y - bally;
    if (ballX > rect.x + rect.w) d = ballX - (rect.x + rect.w);
    if (bally > rect.y + rect.h) d = bally - (rect.y + rect.h);
    // Alpha falls from 1 to 0 over 20 pixels outside rect; a ball 5 pixels to its left gets 0.75.
    if (d > 20) d = 20;
    return 1 - d / 20;
}

void TPenaltyKick::handleInput() {
    if (!developerKeysOn()) return;
    // Space restarts the kick over the same screen.
    if (svc::keyHit(KEY_SPACE)) prepare(ekran);
    if (svc::keyHit(KEY_ESCAPE)) {
        // Ends the game at once, but never at the cost of the player's cup.
        profileManager().save();
        svc::endProgram(0);
    }
}
