/*
 * Shows the credits screen. setup loads the background, three sizes of one font and the credits
 * table, and readLines gives each line a font chosen by its first character. prepare puts the
 * scroll position at START_Y and sets the fade values. Each update moves y up by delta and sends
 * it to WRAP_Y once blockHeight shows the whole block above the top. draw lays the lines out
 * downwards from y, using the same height per line that blockHeight adds up. handleInput only sets
 * dFade, and the shared fade and frame-loop code decide when mainLoop returns.
 */
#include "screens/Credits.h"

#include "datafiles/ImageChecked.h"
#include "datafiles/TxtFile.h"
#include "gui/Mouse.h"
#include "screens/SystemTick.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"

namespace {
constexpr const char* FONT_FILE = "gfx/fonts/bluehigh.ttf";

// A heading or title line without its mark, and without the carriage return
// that a file written with CR LF line ends leaves at its end.
std::string withoutMark(const std::string& line) {
    // Needs a non-empty line, which readLines ensures by skipping empty ones; for example
    // "#Music\r" gives "Music".
    std::string text = line.substr(1);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}
}  // namespace

// The screen is built on the first call and kept for the rest of the run.
TCredits& credits() {
    static TCredits screen;
    return screen;
}

int TCredits::setup() {
    img = loadImageChecked("gfx/gui/credits/back.jpg", svc::IMAGE_DEFAULT_FLAGS);
    font1 = svc::loadImageFont(FONT_FILE, 26, svc::FONT_SMOOTH);
    font2 = svc::loadImageFont(FONT_FILE, 42, svc::FONT_SMOOTH);
    font3 = svc::loadImageFont(FONT_FILE, 60, svc::FONT_SMOOTH);
    // Always returns 0; how a missing file is handled is left to the loaders.
    readLines(loadTxtFile("txt/credits.txt"));
    return 0;
}

void TCredits::readLines(const TTxtFile& texts) {
    lista.clear();
    for (const std::string& line : texts.txt) {
        // A line holding only a carriage return is the blank line of a CR LF file, so it is
        // skipped like an empty one.
        if (line.empty() || line == "\r") continue;
        if (line.front() == '#')
            lista.push_back({withoutMark(line), font2});
        else if (line.front() == '$')
            lista.push_back({withoutMark(line), font3});
        else
            lista.push_back({line.back() == '\r' ? line.substr(0, line.size() - 1) : line, font1});
    }
}

float TCredits::blockHeight() const {
    float height = 0;
    for (const TCreditData& line : lista) {
        svc::setImageFont(line.font);
        // The font is set first because textHeight measures the current font; draw steps by the
        // same amount, so the wrap test matches the block as drawn.
        height += float(svc::textHeight()) + LINE_GAP;
    }
    return height;
}

int TCredits::prepare() {
    fade = 1;
    dFade = 0;
    // START_Y is 768, so on each visit the first line starts at that height.
    y = START_Y;
    svc::flushKeys();
    svc::flushMouse();
    return 0;
}

int TCredits::mainLoop(TEkran*) {
    // The files are loaded on first use only if setup has not run yet.
    if (!img && lista.empty()) setup();
    prepare();
    runFrameLoop();
    // Flushing here stops the key or click that closed the credits from reaching the next screen.
    svc::flushKeys();
    svc::flushMouse();
    return 1;
}

int TCredits::update() {
    systemTick();
    _updateFade();
    // The scroll moves by delta pixels, so its speed follows delta rather than the number of
    // frames drawn.
    y -= 1.0f * delta;
    // Every line has left the top: the text comes in again from below.
    if (y + blockHeight() < 0) y = WRAP_Y;
    return 0;
}

int TCredits::draw() {
    svc::resetDrawState();
    svc::setBlend(svc::BLEND_ALPHA);
    svc::drawImage(img, 0, 0);
    svc::setColour(0, 0, 0);
    float lineY = y;
    for (const TCreditData& line : lista) {
        svc::setImageFont(line.font);
        svc::drawText(line.txt, float(int(CENTRE_X) - svc::textWidth(line.txt) / 2), float(int(lineY)));
        lineY += float(svc::textHeight()) + LINE_GAP;
    }
    // White is restored so the fade and the mouse pointer are not tinted by the black text colour.
    svc::setColour(255, 255, 255);
    _drawFade();
    _drawMouse();
    return 0;
}

void TCredits::handleInput() {
    // Any one of a left click, Enter, space or Escape in this frame counts as a request to leave.
    bool asked = mouse().leftPressed > 0 || svc::keyHit(KEY_ENTER) > 0 || svc::keyHit(KEY_SPACE) > 0 ||
                 svc::keyHit(KEY_ESCAPE) > 0;
    if (asked) dFade = 1;
}
