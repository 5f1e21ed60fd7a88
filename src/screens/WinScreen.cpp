/*
 * Shows the level summary over the running game. Setup reads the texts, GUI, font and panel once,
 * and prepare resets the state and fills the rows. The panel spins and grows in while fade climbs
 * to 1. Then _updateEfect sets the rows' opacity target to 1 and reveals one row every
 * ROW_EVERY_MS through aktN. OK calls goOut: the rows fade, and once their opacity is 0 the
 * panel's fade target drops to 0, so it spins back out.
 */
#include "screens/WinScreen.h"

#include <algorithm>

#include "datafiles/ImageChecked.h"
#include "datafiles/TxtFile.h"
#include "gui/Gui.h"
#include "player/Profile.h"
#include "screens/MainGame.h"
#include "screens/SystemTick.h"
#include "services/Clock.h"
#include "services/Graphics.h"
#include "services/Log.h"
#include "tournament/Team.h"

namespace {
constexpr const char* GUI_FILE = "gfx/gui/winScreen/winScreen.gui";
constexpr const char* PANEL_FILE = "gfx/gui/winScreen/panel.png";
constexpr const char* FONT_FILE = "gfx/gui/winScreen/font.ttf";
constexpr int FONT_SIZE = 22;
// Labels start at LEFT_X; values end at RIGHT_X; centred rows centre on MIDDLE_X.
constexpr int LEFT_X = 350;
constexpr int RIGHT_X = 650;
constexpr int MIDDLE_X = 512;

int now() {
    return svc::milliSecs();
}

std::string shortName(const TTeamPtr& team) {
    return team ? team->nameShort : "";
}
}  // namespace

TWinScreen::TWinScreen() {
    id = "WIN-SCREEN";
}
TWinScreen::~TWinScreen() = default;

TWinScreen& winScreen() {
    static TWinScreen made;
    return made;
}

int TWinScreen::setup() {
    TTxtFile texts = loadTxtFile("txt/level-summary.txt");
    std::string* lines[] = {&txtGoalsS, &txtGoalsL, &txtPoints, &txtCzas, &txtDrive, &txtTotal, &txtPass};
    for (int i = 0; i < int(std::size(lines)); ++i) *lines[i] = ::txtLine(texts, i + 2);
    txtPnkt = ::txtLine(texts, 10);
    Gui = loadGui(GUI_FILE);
    font = svc::loadImageFont(FONT_FILE, FONT_SIZE, svc::FONT_SMOOTH);
    // Setup goes on without the font after the warning.
    if (!font) svc::warningLog(std::string("Napotkano problem : font ") + FONT_FILE);
    img = loadImageChecked(PANEL_FILE, svc::IMAGE_DEFAULT_FLAGS);
    // The mid handle means drawing at 512, 384 centres the panel.
    svc::midHandleImage(img);
    return 0;
}

int TWinScreen::prepare() {
    _prepareSelf();
    _prepareScore();
    return 0;
}

void TWinScreen::_prepareSelf() {
    // An empty GUI is made when loading gave none, so handleInput has one to ask.
    if (!Gui) Gui = std::make_unique<TGui>();
    toExit = 0;
    fade = 0;
    dFade = 1;
    alpha = 0;
    dAlpha = 0;
    ending = 0;
    showScore = 0;
}

void TWinScreen::_prepareScore() {
    TMeczPtr mecz = matchProfile().mecz;
    // Falls back to the game's match when the match profile has none.
    if (!mecz && game) mecz = game->mecz;
    const TLevel* level = game ? game->level.get() : nullptr;
    // Every row is cleared first, so a row whose data is missing draws nothing.
    for (int r = 0; r < ROWS; ++r) txtLine[r] = txtV[r] = txtLeft[r] = txtRight[r] = "";
    if (mecz) {
        txtLine[0] = std::to_string(mecz->wynik1) + ":" + std::to_string(mecz->wynik2);
        txtLeft[0] = shortName(mecz->sideA);
        txtRight[0] = shortName(mecz->sideB);
    }
    if (level) txtLine[1] = std::to_string(level->wynik1) + ":" + std::to_string(level->wynik2);
    txtLeft[1] = txtGoalsS;
    txtRight[1] = txtGoalsL;
    int punkty = mecz ? mecz->punkty : 0;
    txtLine[2] = txtPass;
    txtLine[3] = txtCzas;
    txtLine[4] = txtDrive;
    txtLine[5] = txtPoints;
    txtLine[6] = txtTotal;
    txtV[5] = std::to_string(punkty);
    if (game) {
        int goalScore = game->rules.getGoalScore();
        txtV[2] = game->rules.getBestPassTxt();
        // This is what a goal still needs. With a goal of 500 and 320 points, this row reads "180"
        // plus the suffix, and row 5 reads "320 / 500".
        txtV[3] = std::to_string(goalScore - punkty) + txtPnkt;
        txtV[4] = std::to_string(game->rules.bestPass);
        // The meter reads as a share: so far, of what a goal takes.
        txtV[5] += " / " + std::to_string(goalScore) + txtPnkt;
    }
    txtV[6] = std::to_string(mecz ? mecz->allScore : 0) + txtPnkt;
    aktN = -1;
}

std::string TWinScreen::mainLoop() {
    prepare();
    runFrameLoop();
    return "";
}

int TWinScreen::update() {
    systemTick();
    if (game) game->_updateFromOtherScreen();
    _updateAlpha();
    _updateScore();
    _updateFade();
    _updateEfect();
    _updateGui();
    return 0;
}

void TWinScreen::_updateEfect() {
    if (!ending) {
        if (fade == 1 && dFade == 1) {
            dAlpha = 1;
            // This runs only once; the first row is due ROW_EVERY_MS from here.
            if (!showScore) {
                showScore = 1;
                nextTxt();
            }
        }
    } else if (alpha == 0 && dAlpha == 0) {
        dFade = 0;
    }
}

void TWinScreen::_updateScore() {
    if (showScore && showTime < now()) {
        // aktN steps up from -1 by one each time a row is due, and stops at the last row.
        aktN = std::min(aktN + 1, float(ROWS - 1));
        nextTxt();
    }
}

void TWinScreen::nextTxt() {
    showTime = now() + ROW_EVERY_MS;
}

void TWinScreen::goOut() {
    dAlpha = 0;
    ending = 1;
}

void TWinScreen::handleInput() {
    if (Gui->clickedItem("OK")) goOut();
}

int TWinScreen::draw() {
    _drawBack();
    _drawData();
    _drawGui();
    _drawMouse();
    return 0;
}

// Here `fade` is the panel's zoom, opacity and turn, not a black layer.
void TWinScreen::_drawBack() {
    if (game) game->draw();
    svc::resetDrawState();
    svc::setAlpha(fade);
    svc::setScale(fade, fade);
    // At fade 0.5 the panel is half size, half opaque and turned 180 degrees.
    svc::setRotation(fade * 360);
    svc::drawImage(img, 512, 384);
    svc::resetDrawState();
}

std::vector<TWinScreen::TRowText> TWinScreen::_rowTexts(int r) const {
    svc::setImageFont(font);
    // A row with no value draws three parts: the line centred on 512, the left text from 350 and
    // the right text ending at 650. Otherwise the label starts at 350 and the value ends at 650,
    // so a value 60 wide starts at 590.
    if (txtV[r].empty()) {
        return {{txtLine[r], MIDDLE_X - svc::textWidth(txtLine[r]) / 2},
                {txtLeft[r], LEFT_X},
                {txtRight[r], RIGHT_X - svc::textWidth(txtRight[r])}};
    }
    return {{txtLine[r], LEFT_X}, {txtV[r], RIGHT_X - svc::textWidth(txtV[r])}};
}

void TWinScreen::_drawData() {
    if (!showScore || aktN < 0) return;
    svc::resetDrawState();
    svc::setAlpha(alpha);
    for (int r = 0; r <= int(aktN); ++r) {
        for (const TRowText& part : _rowTexts(r)) svc::drawText(part.text, float(part.x), yy[r]);
    }
    svc::resetDrawState();
}
