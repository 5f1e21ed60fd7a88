#pragma once
// The penalty kick: one kick at a goal whose keeper slides from side to
// side. The arrow over the ball swings between -45 and 45 degrees; holding
// the left button fixes the angle and charges the power (a saw-tooth of 100
// frames), releasing it kicks. A ball that passes between the posts above
// the goal line is a goal, even if it rebounds afterwards; one that meets
// the keeper bounces back and stops; one that leaves the screen is a miss.
// The result comes 1000 ms after the ball has left or stopped: a goal fades
// out at once, a miss first shows its pop-up. A line on the pitch says what
// to do at each step, and a dotted line shows where the arrow aims. It runs over another screen
// (the match screen when none is given) and returns 1 for a goal.
//
// The flight is stepped in fixed steps of one 60 Hz frame, whatever the
// frame rate, because its collision tests look one such step ahead: with a
// longer frame the ball would jump past the keeper or a post.
//
// The class is split over two files: PenaltyKick.cpp the flow and the
// physics, PenaltyKickDraw.cpp what it loads and how it draws a frame.
//
// Ownership: one screen for the whole run (penaltyKick()); it points at the
// screen it runs over only while it runs, and at the match screen it was
// installed with.
#include <string>

#include "screens/Ekran.h"
#include "screens/LaterScreens.h"
#include "services/Image.h"
#include "services/ImageFont.h"
#include "services/Records.h"

class TMainGame;

class TPenaltyKick : public TEkran, public TMiniGame {
public:
    static constexpr const char* DIR = "gfx/gui/miniGames/penaltyKick/";
    static constexpr float START_X = 512, START_Y = 768 / 2 + 120;
    static constexpr float KEEPER_START_X = 512, KEEPER_Y = 200;
    // The keeper's lane, of which only the horizontal extent counts.
    static constexpr float LANE_LEFT = 419, LANE_RIGHT = 607;
    static constexpr float TOP_SPEED = 15;  // pixels per 60 Hz frame at full power
    static constexpr int REPORT_DELAY = 1000;
    // A physics step is one 60 Hz frame; it is taken once that much time is
    // owed, less this much, so that a clock that wavers around 60 Hz (16 and
    // 17 ms frames) still gives one step a frame instead of none and then two.
    static constexpr float STEP_EARLY = 0.25f;
    // The power gauge beside the ball.
    static constexpr float GAUGE_X = 760, GAUGE_Y = 470;
    // The middle of the goal mouth as drawn, where a goal lights the net.
    static constexpr float NET_X = 517, NET_Y = 171;
    // The line telling what to do now, on the pitch below the playing field.
    static constexpr float HELP_Y = 640;
    static constexpr int HELP_SIZE = 22;

    TPenaltyKick();
    ~TPenaltyKick() override;

    int setup() override;
    // 1 for a goal, 0 otherwise; over `behind`, or the match screen when Null.
    int mainLoop(TEkran* behind) override;
    int prepare(TEkran* behind);
    int update() override;
    int draw() override;
    int win();
    int lose();
    int shot();
    // How much of the ball shows just outside the field: 1 inside, 0 at 20
    // pixels out.
    float countAlpha() const;

    // The state changes that input and the clock drive, once a frame, then
    // as many fixed physics steps as the frame's `frameDelta` holds.
    void _advance(float frameDelta);
    int _updateState();
    // One fixed step of everything that moves, `step` 60 Hz frames long.
    void _stepPhysics(float step);
    void _update_arrow(float step);
    void _update_power(float step);
    void _update_move(float step);
    void _update_paletka_collision();
    void _update_bramka_collision();
    void _updateSpeed(float step);
    void _updateGoalKeeper(float step);
    int _drawBack();
    int _drawField();
    int _drawBall();
    int _drawPaletka();
    int _drawStrzalka();
    int _drawPower();
    // Where the arrow sends the ball: a dotted line up to the goal line.
    int _drawAim();
    // What the player does now: aim, then let go; and the gauge's label.
    int _drawHelp();
    // Once the ball is in, the net glows, pulsing, until the screen has gone.
    int _drawNetFlash();

    TMainGame* matchGame = nullptr;  // the match screen it was installed with
    svc::TImagePtr ball, paletka, arrow, field, power, powerFill, netFlash;
    std::string state;
    int holded = 0;
    int strzelono = 0;
    int time = 0;
    int trafiono = 0;
    float ballX = START_X, bally = START_Y;
    float startY = START_Y;
    float px = KEEPER_START_X, py = KEEPER_Y;
    float speed = 1, dSpeed = 1, speedMove = 0.05f;
    int wBramce = 0;
    float k = 0, dk = 45, kSpeed = 2;
    float moc = 0;
    float sx = 1, sy = 1;
    float ax = 0, ay = 0;
    TDim rect = createDim(115, 150, 750, 450);
    TDim bramkaDim = createDim(412, 161, 211, 45);
    float kier = 1;
    float gSpeed = 3;
    std::string txtWin, txtLose, txtInfo;
    std::string txtPower, txtGauge;  // what to do while charging; the gauge's label
    svc::TImageFontPtr helpFont;
    float ballTurn = 0;  // the ball's spin in flight, in degrees

protected:
    bool finished() const override { return alphaGone(); }
    void handleInput() override;

private:
    float physicsTime_ = 0;  // frames of delta not yet stepped
    int paletkaW_ = 0, paletkaH_ = 0;
    // Int(1.5 * c) test points over one step of velocity `c`, as the tests
    // ahead of the ball take them.
    static int _testSteps(float c);
    float _velocityRoot() const;
    bool _inBramka(float x, float y) const;
};

TPenaltyKick& penaltyKick();
// Loads the kick and points laterScreens().penaltyKick at it; without a
// screen to run over it runs over `game`.
void installPenaltyKick(TMainGame& game);
