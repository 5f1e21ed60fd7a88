/*
 * Runs the country choice screen: setup loads the background, the frame, the gui, the font and the
 * title once, and mainLoop calls prepare and then runFrameLoop. Each update moves the page
 * cross-fade (oldA falling, newA rising), finds the flag under the mouse and records the hovered
 * and picked teams. handleInput turns the page or starts the fade-out on "exit". draw paints the
 * screen behind, the background and title, the outgoing and current pages and the name of the
 * picked or hovered team.
 */
#include "screens/WyborKraju.h"

#include <algorithm>
#include <cmath>

#include "datafiles/ImageChecked.h"
#include "datafiles/TxtFile.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "player/Managers.h"
#include "screens/SystemTick.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "services/Log.h"
#include "services/Platform.h"

namespace {
constexpr const char* DIR = "gfx/gui/wyborKraju/";
constexpr const char* FONT_FILE = "gfx/fonts/bluehigh.ttf";
constexpr int FONT_SIZE = 24;
constexpr float TITLE_Y = 190;
constexpr float NAME_X = 400, NAME_Y = 557;
constexpr float OVER_GLOW = 0.3f;

void drawCentredBlack(const std::string& text, float x, float y) {
    svc::setColour(0, 0, 0);
    // Centres on x by taking half the text's width off: a text 100 wide at x 512 starts at 462.
    svc::drawText(text, std::trunc(x - float(svc::textWidth(text)) / 2), y);
}
}  // namespace

TWyborKraju::TWyborKraju() {
    id = "WYBOR-KRAJU";
}
TWyborKraju::~TWyborKraju() = default;

TWyborKraju& wyborKraju() {
    static TWyborKraju made;
    return made;
}

int TWyborKraju::setup() {
    back = loadImageChecked(std::string(DIR) + "back.png", svc::IMAGE_DEFAULT_FLAGS);
    svc::midHandleImage(back);
    obwodka = loadImageChecked(std::string(DIR) + "obwodka.png", svc::IMAGE_DEFAULT_FLAGS);
    svc::midHandleImage(obwodka);
    Gui = loadGui(std::string(DIR) + "wyborKraju.gui");
    font = svc::loadImageFont(FONT_FILE, FONT_SIZE, svc::FONT_SMOOTH);
    if (!font) svc::warningLog(std::string("Napotkano problem : font ") + FONT_FILE);
    txtPick = txtLine(loadTxtFile("txt/wyborKraju.txt"), 1);
    return 0;
}

TTeamList TWyborKraju::pageOf(int first) {
    TTeamList page;
    // With 40 teams, first 32 gives entries 32 to 39; a first at or past the end gives an empty
    // page.
    for (int i = first; i < first + PAGE && i < int(allTeams.size()); ++i)
        page.push_back(allTeams[std::size_t(i)]);
    return page;
}

int TWyborKraju::prepare() {
    // Gui is used through -> in _showPageButton, _updateTeams and handleInput, so an empty one
    // stands in when none was loaded.
    if (!Gui) Gui = std::make_unique<TGui>();
    startI = 0;
    listaDruzyn = pageOf(startI);
    oldList.clear();
    oldA = 0;
    newA = 1;
    alpha = 0;
    dAlpha = 1;
    fade = dFade = 0;
    pickedTeam = overT = nullptr;
    _showPageButton();
    // Keys and clicks left over from the previous screen are dropped so they cannot pick a flag.
    svc::flushKeys();
    svc::flushMouse();
    mouse().clear();
    _prepareDelta();
    return 0;
}

TTeamPtr TWyborKraju::mainLoop() {
    prepare();
    runFrameLoop();
    TTeamPtr picked = pickedTeam;
    // pickedTeam is still Null when the screen closed without a pick; a picked team is taken out
    // so later pages no longer offer it.
    if (picked) std::erase(allTeams, picked);
    return picked;
}

int TWyborKraju::update() {
    systemTick();
    if (behind) behind->updateBackground();
    _updateTeams();
    _updateGui();
    _updateAlpha();
    return 0;
}

int TWyborKraju::entryAt(int x, int y) const {
    for (int k = 0; k < int(listaDruzyn.size()); ++k) {
        // Cells are 55 by 40 from (353, 260): k 7 is column 1, row 1, so cx 408 and cy 300.
        const int cx = CELLS_X + CELL_W * (k % PER_ROW), cy = CELLS_Y + CELL_H * (k / PER_ROW);
        if (x >= cx && x < cx + CELL_W && y >= cy && y < cy + CELL_H) return k;
    }
    return -1;
}

void TWyborKraju::_updateTeams() {
    // At 0.05 per 60 Hz frame a cross-fade takes 20 frames when delta is 1.
    oldA = std::max(0.0f, oldA - PAGE_STEP * delta);
    newA = std::min(1.0f, newA + PAGE_STEP * delta);
    const int k = entryAt(mouse().x, mouse().y);
    overT = k < 0 ? nullptr : listaDruzyn[std::size_t(k)];
    // Picks only while fully shown and not closing; the pick stays until another flag is clicked.
    if (alpha == 1 && dAlpha == 1 && overT && mouse().leftPressed) pickedTeam = overT;
    if (TGuiObjectPtr exit = Gui->getItem("exit")) exit->setState(1, pickedTeam ? 1 : 0);
}

void TWyborKraju::nextPage() {
    oldA = 1;
    newA = 0;
    // The previous page is kept so draw can fade it out over the new one.
    oldList = listaDruzyn;
    // Toggles between the first two pages, 0 and PAGE.
    startI = startI == PAGE ? 0 : PAGE;
    listaDruzyn = pageOf(startI);
    _showPageButton();
}

void TWyborKraju::_showPageButton() {
    // One place, two buttons: "More" leads on from the first page, "Back"
    // returns from the second.
    if (TGuiObjectPtr next = Gui->getItem("next")) next->_v = startI == 0 ? 1 : 0;
    if (TGuiObjectPtr prev = Gui->getItem("prev")) prev->_v = startI == 0 ? 0 : 1;
}

void TWyborKraju::handleInput() {
    // Escape is heeded even during fades; the profiles are saved before the program ends.
    if (svc::keyHit(KEY_ESCAPE)) {
        profileManager().save();
        svc::endProgram(0);
        return;
    }
    // Everything else waits until the screen is fully shown and not fading out.
    if (alpha != 1 || dAlpha != 1) return;
    if (Gui->clickedItem("exit")) {
        // A dAlpha of 0 starts the fade-out; finished() reports true once alphaGone() holds.
        dAlpha = 0;
    } else if ((Gui->clickedItem("next") || Gui->clickedItem("prev")) && oldA == 0) {
        nextPage();
    }
}

int TWyborKraju::draw() {
    if (behind) behind->draw();
    svc::resetDrawState();
    svc::setAlpha(alpha);
    svc::drawImage(back, 512, 384);
    svc::setImageFont(font);
    drawCentredBlack(txtPick, 512, TITLE_Y);
    svc::resetDrawState();
    // Each page's own fade is scaled by the screen's alpha; _drawPage skips a page whose product
    // is 0.
    _drawPage(oldList, alpha * oldA, false);
    _drawPage(listaDruzyn, alpha * newA, true);
    _drawName();
    svc::resetDrawState();
    _drawGui();
    _drawMouse();
    return 0;
}

void TWyborKraju::_drawPage(const TTeamList& list, float a, bool current) {
    if (a <= 0) return;
    for (int k = 0; k < int(list.size()); ++k) {
        const TTeamPtr& team = list[std::size_t(k)];
        const float x = cellCentreX(k), y = cellCentreY(k);
        svc::resetDrawState();
        svc::setAlpha(a);
        // The frame is drawn first, so the flag lies on top of it, and only on the current page.
        if (current && team == pickedTeam) svc::drawImage(obwodka, x, y);
        svc::drawImage(team->flag, x, y);
        if (current && team == overT) {
            // The hover glow draws the flag a second time in light blend at 0.3 of the page's
            // alpha.
            svc::setBlend(svc::BLEND_LIGHT);
            svc::setAlpha(OVER_GLOW * a);
            svc::drawImage(team->flag, x, y);
        }
    }
    svc::resetDrawState();
}

void TWyborKraju::_drawName() {
    // The picked team's name wins over the hovered one.
    const TTeamPtr& shown = pickedTeam ? pickedTeam : overT;
    if (!shown) return;
    svc::resetDrawState();
    svc::setAlpha(alpha);
    svc::setImageFont(font);
    drawCentredBlack(shown->name, NAME_X, NAME_Y);
}
