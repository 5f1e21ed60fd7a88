/*
 * Runs the pause menu over the match. prepare resets the fades and drops the panel from a height
 * that each landing divides by 2.5. update keeps the match moving through _updateFromOtherScreen
 * and moves the GUI items with the panel. The buttons set wynik, which mainLoop returns when the
 * frame loop ends. Restart asks first and is refused when no retries are left; resume and main
 * menu send the panel up and away, and help fades to black around the help screen.
 */
#include "screens/InGameMenu.h"

#include <cmath>

#include "datafiles/ImageChecked.h"
#include "datafiles/TxtFile.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "player/Managers.h"
#include "screens/MainGame.h"
#include "screens/PopUp.h"
#include "screens/SystemTick.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"

namespace {
constexpr const char* GUI_FILE = "gfx/gui/inGameMenu/inGameMenu.gui";
constexpr const char* PANEL_FILE = "gfx/gui/inGameMenu/panel.png";
constexpr float PI = 3.14159265358979f;
// The match screen darkens to this much black behind the menu: deep enough
// that the white cards dim with the pitch (at 0.7 they stay a bright grey on
// a black field and seem untouched).
constexpr float DARKENING = 0.85f;
constexpr float START_JUMP = 1000;
constexpr float FADE_STEP = 0.05f;

// The retries the active profile has in hand.
int activeRetries() {
    return profileManager().activeProfile().CRetry;
}

// A text button's hit rectangle after its caption changed.
void refreshHitRect(TButton& button) {
    if (button._typ == TEXT_SPEC_BUTTON1)
        button.countDims2();
    else
        button.countDims();
}

void drawBlack(float a) {
    svc::resetDrawState();
    svc::setColour(0, 0, 0);
    svc::setAlpha(a);
    // Covers the whole 1024×768 screen.
    svc::drawRect(0, 0, 1024, 768);
    svc::setColour(255, 255, 255);
    // Colour and alpha are put back so the next draw is not dimmed.
    svc::setAlpha(1);
}
}  // namespace

TInGameMenu::TInGameMenu() {
    id = "IN-GAME-MENU";
}
TInGameMenu::~TInGameMenu() = default;

TInGameMenu& inGameMenu() {
    static TInGameMenu made;
    return made;
}

int TInGameMenu::setup() {
    TTxtFile texts = loadTxtFile("txt/inGameMenu.txt");
    txtRetry = txtLine(texts, 1);
    txtRetry1 = txtLine(texts, 2);
    txtRetry2 = txtLine(texts, 3);
    txtNoRetry = txtLine(texts, 4);
    img = loadImageChecked(PANEL_FILE, svc::IMAGE_DEFAULT_FLAGS);
    svc::midHandleImage(img);
    Gui = loadGui(GUI_FILE);
    tab.clear();
    // tab keeps each item's resting position in the Gui's own order; _updateGui raises the items
    // from these positions by jumpH.
    for (const TGuiObjectPtr& item : Gui->_listaObiektow)
        tab.push_back(createPoint(int(item->dim.x), int(item->dim.y)));
    // The caption without the count; each prepare appends the count to this text, so the caption
    // never grows.
    if (auto restart = Gui->getItemAs<TButton>("restart")) txtBut = restart->_txt;
    return 0;
}

int TInGameMenu::prepare() {
    // Without setup there is no Gui; an empty one keeps the calls below from dereferencing null.
    if (!Gui) Gui = std::make_unique<TGui>();
    toExit = 0;
    wynik = "RESUME";
    alpha = 0;
    dAlpha = 1;
    fade = 0;
    // The match darkens toward DARKENING while the menu fades in.
    dFade = DARKENING;
    jSpeed = 0.04f;
    jump = START_JUMP;
    jumpPer = 1;
    dJumpPer = 0;
    gAlpha = 0;
    jumpH = 0;
    _setRestartCaption(activeRetries());
    // It also raises jSpeed from 0.04 to 0.06.
    cutJump();  // the first fall starts from 400 pixels
    state = "BEGIN";
    return 0;
}

void TInGameMenu::_setRestartCaption(int retries) {
    auto restart = Gui->getItemAs<TButton>("restart");
    if (!restart) return;
    restart->_txt = txtBut + " (" + std::to_string(retries) + ")";
    refreshHitRect(*restart);
}

std::string TInGameMenu::mainLoop() {
    prepare();
    runFrameLoop();
    return wynik;
}

int TInGameMenu::update() {
    systemTick();
    if (game) game->_updateFromOtherScreen();
    _updateAlpha();
    _updateFade();
    _updateGui();
    _updateState();
    return 0;
}

void TInGameMenu::_updateState() {
    if (state == "BEGIN") {
        _updateJump();
        // Once the bounces have died out (jump 0), the buttons fade in at 0.05 per frame, about 20
        // frames, and then the state clears.
        if (jump == 0) {
            gAlpha += 0.05f * delta;
            if (gAlpha >= 1) {
                gAlpha = 1;
                state = "";
            }
        }
    } else if (state == "END") {
        _updateJump();
    }
}

void TInGameMenu::_updateJump() {
    // jumpPer runs between 0 (landed) and 1 (at the top). Whenever it reaches its target, the
    // target flips, so the panel bounces; prepare starts it at 1 with target 0, a fall.
    if (jumpPer < dJumpPer) {
        jumpPer += jSpeed * delta;
        if (jumpPer > dJumpPer) {
            jumpPer = dJumpPer;
            dJumpPer = 1 - dJumpPer;
        }
    }
    if (jumpPer > dJumpPer) {
        jumpPer -= jSpeed * delta;
        if (jumpPer < dJumpPer) {
            jumpPer = dJumpPer;
            dJumpPer = 1 - dJumpPer;
            // The heights go 400, 160, 64, 25.6, 10.24, 4.1, 1.64; the next, 0.66, is below 1 and
            // becomes 0, which ends the bounces.
            cutJump();  // the panel has landed
        }
    }
    // The sine slows the panel near the top: jumpPer 0.5 gives about 0.71 of jump.
    jumpH = std::sin(PI / 2 * jumpPer) * jump;
}

void TInGameMenu::cutJump() {
    jump /= 2.5f;
    // Each bounce is 1.5 times faster, capped at a full swing per frame.
    jSpeed = std::min(jSpeed * 1.5f, 1.0f);
    if (jump < 1) jump = 0;
}

int TInGameMenu::_updateGui() {
    std::size_t i = 0;
    for (const TGuiObjectPtr& item : Gui->_listaObiektow) {
        // Both the current and target alpha are forced to gAlpha × alpha, so the buttons follow
        // the menu's fades rather than their own.
        item->_alpha = item->_dAlpha = gAlpha * alpha;
        if (i < tab.size()) item->dim.y = tab[i].y - jumpH;
        ++i;
    }
    Gui->update();
    return 0;
}

int TInGameMenu::draw() {
    // The match is drawn first, then the darkening, the panel and the buttons over it.
    if (game) game->draw();
    _drawFade();
    svc::resetDrawState();
    svc::setAlpha(alpha);
    // The panel is drawn at the screen centre, raised by the current bounce height.
    svc::drawImage(img, 512, 384 - jumpH);
    _drawGui();
    _drawMouse();
    return 0;
}

void TInGameMenu::handleInput() {
    _controlGUI();
    _controlKEYBOARD();
}

void TInGameMenu::_controlGUI() {
    if (Gui->clickedItem("RESTART")) {
        int retries = activeRetries();
        if (retries == 0) {
            showPopUp(txtNoRetry, this);
            return;
        }
        // With one retry the text stands whole; otherwise the count goes between two texts, so 3
        // gives txtRetry1 + "3" + txtRetry2.
        std::string question = retries == 1 ? txtRetry : txtRetry1 + std::to_string(retries) + txtRetry2;
        if (askPopUp(question, this)) {
            wynik = "RESTART";
            dAlpha = 0;  // the menu fades out where it stands
        }
    }
    if (Gui->clickedItem("RESUME")) {
        wynik = "RESUME";
        goOut();
    }
    // Options runs its own loop over this menu and returns here.
    if (Gui->clickedItem("OPTIONS")) laterScreens().options->mainLoop(this);
    if (Gui->clickedItem("MAINMENU")) {
        wynik = "MAIN-MENU";
        goOut();
    }
    if (Gui->clickedItem("HELP")) goHelp();
}

void TInGameMenu::_controlKEYBOARD() {
    if (!svc::keyHit(KEY_ESCAPE)) return;
    wynik = "RESUME";
    dAlpha = 0;
    // The darkening goes with the menu instead of vanishing when it closes.
    dFade = 0;
}

void TInGameMenu::goOut() {
    // The panel leaves upward: jumpPer 0 with target 1 lifts it toward 1000 pixels at 0.05 per
    // frame while the menu and the darkening fade out.
    jump = START_JUMP;
    jumpPer = 0;
    dJumpPer = 1;
    jSpeed = 0.05f;
    dFade = 0;
    dAlpha = 0;
    state = "END";
}

void TInGameMenu::goHelp() {
    // Each fade draws this menu under a rising or falling black layer, so help starts and ends on
    // black; at 0.05 per frame each fade takes about 20 frames.
    fadeMeDown();
    laterScreens().help->mainLoop();
    fadeMeUp();
}

void TInGameMenu::fadeMeDown() {
    float a = 0;
    do {
        svc::clearScreen();
        // Clamped at 1 so the loop ends exactly at full black however far delta steps.
        a = std::min(a + FADE_STEP * delta, 1.0f);
        systemTick();
        draw();
        drawBlack(a);
        svc::presentFrame();
    } while (a < 1);
}

void TInGameMenu::fadeMeUp() {
    float a = 1;
    do {
        svc::clearScreen();
        a = std::max(a - FADE_STEP * delta, 0.0f);
        systemTick();
        draw();
        drawBlack(a);
        svc::presentFrame();
    } while (a > 0);
}
