/*
 * Plays the start-up logo animation as a stage machine run by one millisecond timer. TLogoGO loads
 * each piece's picture and rest position from data/intro.dat. Each frame drawStage turns the time
 * spent in the current stage into a progress t from 0 to 1, draws that stage, then
 * _advanceWhenDone moves on once the stage's length has passed. runLogoIntro owns the frame loop,
 * the sound and the skip input, and it puts back the clear colour and empties the input queues
 * when the intro ends.
 */
#include "screens/LogoIntro.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "datafiles/ImageChecked.h"
#include "datafiles/RCMFile.h"
#include "gui/Mouse.h"
#include "player/Managers.h"
#include "screens/DeveloperKeys.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "services/Platform.h"
#include "services/Sound.h"

namespace {
constexpr const char* PARTNER_FILE = "gfx/partnerScreen.jpg";
constexpr float LETTER_DROP = 220;  // pixels a letter falls into place
constexpr float SUBTITLE_RISE = 40;
constexpr float BALL_START_X = -90;
constexpr int PARTNER_IN = 400, PARTNER_OUT = 400;
constexpr int SKY_R = 180, SKY_G = 200, SKY_B = 220;
constexpr float INTRO_SOUND_SHARE = 0.2f;

// Quadratic ease that slows to a stop: t = 0 gives 0, 0.5 gives 0.75, 1 gives 1.
float easeOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

// Reads "key::gfx", "key::x" and "key::y"; the picture is centred on its handle, so x and y place
// its centre.
TLogoGO::TPiece readPiece(const TRCMFile& file, const std::string& key) {
    TLogoGO::TPiece piece;
    piece.img = loadImageChecked(file.getString(key + "::gfx"), svc::IMAGE_DEFAULT_FLAGS);
    svc::midHandleImage(piece.img);
    piece.x = file.getFloat(key + "::x");
    piece.y = file.getFloat(key + "::y");
    return piece;
}

// The alpha is clamped because callers pass values outside 0..1, such as t * 2 for a falling
// letter.
void drawPiece(const TLogoGO::TPiece& piece, float x, float y, float alpha) {
    svc::setAlpha(std::clamp(alpha, 0.0f, 1.0f));
    svc::drawImage(piece.img, x, y);
}
}  // namespace

void ATimer::reset() {
    start_ = svc::milliSecs();
}

// Counts from start_, which is 0 until the first reset.
int ATimer::ticks() const {
    return svc::milliSecs() - start_;
}

TLogoGO::TLogoGO() {
    TRCMFile file = openRCMFile("data/intro.dat");
    // The letter count is read under intro::i, with STAGE_SUBTITLE - STAGE_FIRST_LETTER (6) as the
    // second argument; the letter keys are numbered from 1.
    const int count = file.getCount("intro::i", STAGE_SUBTITLE - STAGE_FIRST_LETTER);
    for (int i = 1; i <= count; i++) letters.push_back(readPiece(file, "intro::letter" + std::to_string(i)));
    ball = readPiece(file, "intro::ball");
    subtitle = readPiece(file, "intro::subtitle");
    shine = loadImageChecked("gfx/intro/shine.png", svc::IMAGE_DEFAULT_FLAGS);
    svc::midHandleImage(shine);
    // The partner picture is loaded only when the file is a regular file; otherwise partner stays
    // empty and the partner stage shrinks to the fade-out.
    if (svc::fileType(PARTNER_FILE) == svc::FILE_REGULAR) {
        partner = svc::loadImage(PARTNER_FILE, svc::IMAGE_DEFAULT_FLAGS);
        svc::midHandleImage(partner);
    }
    timer.reset();
}

// With a partner picture the partner stage lasts 400 + 1400 + 400 = 2200 ms. A letter stage beyond
// the loaded letters lasts 0: with 4 letters, stages 5 and 6 give 4 and 5, not below 4, and pass
// at once.
int TLogoGO::stageLength(int which) const {
    switch (which) {
        case STAGE_BEFORE:
            return 300;
        case STAGE_BALL:
            return 1000;
        case STAGE_SUBTITLE:
            return 400;
        case STAGE_LOGO:
            return 700;
        case STAGE_HOLD:
            return 900;
        case STAGE_PARTNER:
            return partner ? PARTNER_IN + 1400 + PARTNER_OUT : PARTNER_OUT;
        default:
            // A letter's drop; a stage without its letter passes at once.
            return which - STAGE_FIRST_LETTER < int(letters.size()) ? 130 : 0;
    }
}

// Before the logo stage it jumps to the logo and restarts the timer so the shine plays from its
// start. With cheats, only a stage after the logo ends the intro; a key held through stage 8 ends
// it as soon as stage 9 begins.
void TLogoGO::skip(bool withCheats) {
    if (stage < STAGE_LOGO) {
        stage = STAGE_LOGO;
        timer.reset();
    } else if (withCheats && stage > STAGE_LOGO) {
        stage = STAGE_END;
    }
}

void TLogoGO::_advanceWhenDone() {
    // A loop, so zero-length stages are all passed in one frame; each step resets the timer, so
    // time over a stage's length is not carried into the next.
    while (stage < STAGE_END && timer.ticks() >= stageLength(stage)) {
        stage++;
        timer.reset();
    }
}

bool TLogoGO::drawStage() {
    if (ended()) return false;
    // max(1, ...) keeps a zero-length stage from dividing by zero. STAGE_BEFORE matches no draw
    // below, so only the clear colour shows for its 300 ms.
    const float t = std::clamp(float(timer.ticks()) / float(std::max(1, stageLength(stage))), 0.0f, 1.0f);
    svc::resetDrawState();
    svc::setBlend(svc::BLEND_ALPHA);
    if (stage == STAGE_BALL) _drawBall(t);
    if (stage >= STAGE_FIRST_LETTER && stage < STAGE_SUBTITLE) _drawLetters(t);
    if (stage == STAGE_SUBTITLE) _drawSubtitle(t);
    if (stage == STAGE_LOGO) _drawShine(t);
    if (stage == STAGE_HOLD) _drawLogo(1);
    if (stage == STAGE_PARTNER) _drawPartner(t);
    svc::resetDrawState();
    _advanceWhenDone();
    // The stage may have reached STAGE_END during this call, so the result is checked after
    // advancing.
    return !ended();
}

void TLogoGO::_drawBall(float t) {
    // It rolls in and slows to a stop where the O belongs, turning as it rolls.
    const float x = BALL_START_X + (ball.x - BALL_START_X) * easeOut(t);
    const float radius = float(std::max(1, svc::imageWidth(ball.img))) / 2;
    // Distance from the rest point over the radius gives the rolled angle in radians, turned into
    // degrees; it is 0 at rest, so the ball stops upright.
    svc::setRotation((x - ball.x) / radius * 180.0f / std::numbers::pi_v<float>);
    drawPiece(ball, x, ball.y, 1);
    svc::setRotation(0);
}

void TLogoGO::_drawLetters(float t) {
    drawPiece(ball, ball.x, ball.y, 1);
    const int falling = stage - STAGE_FIRST_LETTER;
    for (int i = 0; i < falling && i < int(letters.size()); i++)
        drawPiece(letters[std::size_t(i)], letters[std::size_t(i)].x, letters[std::size_t(i)].y, 1);
    if (falling < int(letters.size())) {
        const TPiece& letter = letters[std::size_t(falling)];
        // Falling faster and faster, as dropped.
        drawPiece(letter, letter.x, letter.y - LETTER_DROP * (1 - t * t), t * 2);
    }
}

void TLogoGO::_drawSubtitle(float t) {
    drawPiece(ball, ball.x, ball.y, 1);
    for (const TPiece& letter : letters) drawPiece(letter, letter.x, letter.y, 1);
    // The subtitle starts 40 px below its place and eases up into it while its alpha goes from 0
    // to 1.
    drawPiece(subtitle, subtitle.x, subtitle.y + SUBTITLE_RISE * (1 - easeOut(t)), t);
}

void TLogoGO::_drawLogo(float alpha) {
    drawPiece(ball, ball.x, ball.y, alpha);
    for (const TPiece& letter : letters) drawPiece(letter, letter.x, letter.y, alpha);
    drawPiece(subtitle, subtitle.x, subtitle.y, alpha);
}

void TLogoGO::_drawShine(float t) {
    _drawLogo(1);
    if (letters.empty()) return;
    // The streak runs from the first letter to the last, lighting what it passes.
    const float from = letters.front().x - 80, to = letters.back().x + 80;
    svc::setBlend(svc::BLEND_LIGHT);
    svc::setAlpha(std::sin(t * std::numbers::pi_v<float>));
    svc::drawImage(shine, from + (to - from) * t, ball.y);
    svc::setBlend(svc::BLEND_ALPHA);
}

void TLogoGO::_drawPartner(float t) {
    const float ms = t * float(stageLength(STAGE_PARTNER));
    // out ramps from 0 to 1 over the stage's last PARTNER_OUT ms. With no picture the stage is
    // only those 400 ms, so the whole stage is a fade to black.
    const float out =
        std::clamp((ms - float(stageLength(STAGE_PARTNER) - PARTNER_OUT)) / PARTNER_OUT, 0.0f, 1.0f);
    if (!partner) {
        _drawLogo(1);
        _drawBlack(out);
        return;
    }
    // The logo goes to black, the picture comes out of it.
    const float half = PARTNER_IN / 2.0f;
    // With a picture, the logo darkens to black over the first 200 ms.
    if (ms < half) {
        _drawLogo(1);
        _drawBlack(ms / half);
        return;
    }
    svc::setAlpha(1);
    svc::drawImage(partner, 512, 384);
    // The picture is centred at 512,384. Black fades off it over the next 200 ms and returns in
    // the last 400; max keeps the darker of the two. At ms = 1000 both terms are 0, so the picture
    // shows fully.
    _drawBlack(std::max(1 - std::clamp((ms - half) / half, 0.0f, 1.0f), out));
}

// Colour and alpha are put back to white and 1 so later draws are not tinted.
void TLogoGO::_drawBlack(float alpha) {
    if (alpha <= 0) return;
    svc::setAlpha(alpha);
    svc::setColour(0, 0, 0);
    svc::drawRect(0, 0, 1024, 768);
    svc::setColour(255, 255, 255);
    svc::setAlpha(1);
}

void runLogoIntro() {
    TLogoGO intro;
    svc::TSoundPtr sound = svc::loadSound("sfx/inne/intr.ogg");
    svc::TChannelPtr channel;
    intro.timer.reset();
    // The sound plays only when music is on, at 0.2 of the music volume; it is cued and then
    // unpaused.
    if (options().musicVol > 0) {
        channel = svc::cueSound(sound);
        svc::SetVolume(channel, INTRO_SOUND_SHARE * options().musicVol);
        svc::SetPaused(channel, 0);
    }
    svc::setClearColour(SKY_R, SKY_G, SKY_B);
    const bool cheats = developerKeysOn();
    bool running = true;
    while (running) {
        svc::clearScreen();
        tickClock();
        // A termination request ends the program from inside the intro.
        if (svc::appTerminate()) svc::endProgram(0);
        running = intro.drawStage();
        const bool held = svc::keyDown(KEY_SPACE) || svc::keyDown(KEY_ENTER) || svc::mouseDown(1);
        // The skip is tested after drawing, so its effect shows from the next frame.
        if (held) intro.skip(cheats);
        svc::presentFrame(1);
    }
    svc::clearScreen();
    svc::presentFrame(1);
    svc::setClearColour(0, 0, 0);
    // The flushes drop the press that skipped the intro, so the next screen does not also take it.
    svc::flushMouse();
    svc::flushKeys();
    if (channel) svc::Stop(channel);
}
