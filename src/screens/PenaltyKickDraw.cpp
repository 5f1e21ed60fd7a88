// What the penalty kick loads for its looks and how it draws a frame.
#include <cmath>
#include <numbers>
#include <string>

#include "datafiles/ImageChecked.h"
#include "datafiles/TxtFile.h"
#include "screens/MainGame.h"
#include "screens/PenaltyKick.h"
#include "services/Clock.h"
#include "services/Graphics.h"
#include "services/ImageFont.h"

namespace {
// How dark the screen underneath goes behind the pitch.
constexpr float BACK_DARKNESS = 0.6f;
// The arrow's handle: the middle of its tail, which sits on the ball.
constexpr float ARROW_HANDLE_X = 14, ARROW_HANDLE_Y = 125;
// Where the gauge's fill lies inside its frame, from the frame's top left.
constexpr float FILL_LEFT = 7, FILL_TOP = 7;
// The net's glow after a goal beats about three times a second (radians per ms).
constexpr float FLASH_PULSE = 0.02f;

svc::TImagePtr loadCentred(const std::string& name) {
    svc::TImagePtr image = loadImageChecked(std::string(TPenaltyKick::DIR) + name, svc::IMAGE_DEFAULT_FLAGS);
    svc::midHandleImage(image);
    return image;
}
}  // namespace

int TPenaltyKick::setup() {
    TTxtFile texts = loadTxtFile("txt/penaltyKick.txt");
    txtWin = txtLine(texts, 1);
    txtLose = txtLine(texts, 2);
    txtInfo = txtLine(texts, 3);
    txtPower = txtLine(texts, 4);
    txtGauge = txtLine(texts, 5);
    helpFont = svc::loadImageFont("gfx/fonts/bluehigh.ttf", HELP_SIZE, svc::FONT_SMOOTH);
    ball = loadCentred("ball.png");
    paletka = loadCentred("paletka.png");
    field = loadCentred("field.png");
    power = loadCentred("power.png");
    netFlash = loadCentred("net-flash.png");
    powerFill = loadImageChecked(std::string(DIR) + "power-fill.png", svc::IMAGE_DEFAULT_FLAGS);
    arrow = loadImageChecked(std::string(DIR) + "arrow.png", svc::IMAGE_DEFAULT_FLAGS);
    svc::setImageHandle(arrow, ARROW_HANDLE_X, ARROW_HANDLE_Y);
    paletkaW_ = svc::imageWidth(paletka);
    paletkaH_ = svc::imageHeight(paletka);
    return 0;
}

int TPenaltyKick::draw() {
    _drawBack();
    _drawField();
    _drawNetFlash();
    _drawAim();
    _drawBall();
    _drawPaletka();
    _drawStrzalka();
    _drawPower();
    _drawHelp();
    svc::resetDrawState();
    _drawMouse();
    return 0;
}

int TPenaltyKick::_drawBack() {
    if (ekran && ekran != this) ekran->draw();
    svc::resetDrawState();
    // The match goes dark behind the kick; a screen of its own (the
    // shoot-out's board) stays readable around the pitch.
    if (matchGame && ekran == static_cast<TEkran*>(matchGame)) {
        svc::setAlpha(BACK_DARKNESS * alpha);
        svc::setColour(0, 0, 0);
        svc::drawRect(0, 0, 1024, 768);
    }
    svc::setColour(255, 255, 255);
    svc::setAlpha(alpha);
    svc::drawImage(field, 512, 384);
    return 0;
}

int TPenaltyKick::_drawField() {
    svc::setAlpha(alpha);
    return 0;
}

int TPenaltyKick::_drawNetFlash() {
    if (!trafiono) return 0;
    float pulse = 0.75f + 0.25f * std::sin(float(svc::milliSecs() % 100000) * FLASH_PULSE);
    svc::setBlend(svc::BLEND_LIGHT);
    svc::setAlpha(alpha * pulse);
    svc::drawImage(netFlash, NET_X, NET_Y);
    svc::setBlend(svc::BLEND_ALPHA);
    return 0;
}

int TPenaltyKick::_drawBall() {
    bool outside = ballX < rect.x || bally < rect.y || ballX > rect.x + rect.w || bally > rect.y + rect.h;
    svc::setAlpha(outside ? alpha * countAlpha() : alpha);
    float scale = 1 - (1 - bally / startY) * 0.7f;
    svc::setScale(scale, scale);
    svc::setRotation(ballTurn);
    svc::drawImage(ball, ballX, bally);
    svc::setRotation(0);
    svc::setScale(1, 1);
    return 0;
}

int TPenaltyKick::_drawPaletka() {
    svc::setAlpha(alpha);
    svc::drawImage(paletka, px, py);
    return 0;
}

int TPenaltyKick::_drawStrzalka() {
    if (state != "WAIT" && state != "POWER") return 0;
    svc::setAlpha(alpha);
    svc::setRotation(k);
    svc::setScale(sx, sy);
    svc::drawImage(arrow, ballX, bally);
    svc::setScale(1, 1);
    svc::setRotation(0);
    return 0;
}

int TPenaltyKick::_drawPower() {
    if (state != "WAIT" && state != "POWER") return 0;
    svc::setAlpha(alpha);
    svc::drawImage(power, GAUGE_X, GAUGE_Y);
    // The fill rises from the bottom of the gauge with the power.
    float fillW = float(svc::imageWidth(powerFill)), fillH = float(svc::imageHeight(powerFill));
    float shown = fillH * moc;
    if (shown < 1) return 0;
    float left = GAUGE_X - float(svc::imageWidth(power)) / 2 + FILL_LEFT;
    float top = GAUGE_Y - float(svc::imageHeight(power)) / 2 + FILL_TOP + fillH - shown;
    svc::drawSubImageRect(powerFill, left, top, fillW, shown, 0, fillH - shown, fillW, shown);
    return 0;
}

int TPenaltyKick::_drawAim() {
    if (state != "WAIT" && state != "POWER") return 0;
    // Dots every 18 pixels along the arrow's line, from past the arrow's tip
    // to the goal line, fading toward the goal.
    const float heading = (k - 90) * std::numbers::pi_v<float> / 180;
    const float dx = std::cos(heading), dy = std::sin(heading);
    const float reach = (bally - (bramkaDim.y + bramkaDim.h)) / -dy;
    svc::setColour(255, 255, 255);
    for (float d = 150; d < reach; d += 18) {
        svc::setAlpha(alpha * (0.8f - 0.45f * d / reach));
        svc::drawRect(ballX + dx * d - 2.5f, bally + dy * d - 2.5f, 5, 5);
    }
    svc::setAlpha(alpha);
    return 0;
}

int TPenaltyKick::_drawHelp() {
    if (state != "WAIT" && state != "POWER") return 0;
    svc::setImageFont(helpFont);
    const std::string& help = state == "WAIT" ? txtInfo : txtPower;
    float x = std::trunc(512 - float(svc::textWidth(help)) / 2);
    svc::setColour(0, 0, 0);
    svc::setAlpha(alpha * 0.6f);
    svc::drawText(help, x + 2, HELP_Y + 2);
    svc::setColour(255, 255, 255);
    svc::setAlpha(alpha);
    svc::drawText(help, x, HELP_Y);
    // The gauge's name over it.
    float labelX = std::trunc(GAUGE_X - float(svc::textWidth(txtGauge)) / 2);
    float labelY = GAUGE_Y - float(svc::imageHeight(power)) / 2 - float(HELP_SIZE) - 8;
    svc::setColour(255, 222, 120);
    svc::drawText(txtGauge, labelX, labelY);
    svc::setColour(255, 255, 255);
    return 0;
}
