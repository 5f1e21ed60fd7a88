/*
 * Runs the main menu: setup loads the texts, images, GUI and curve data once, and mainLoop calls
 * prepare on every entry and then draws frames until a choice has faded the screen out. Each
 * frame, update moves ramped values toward targets: the fade, the logo's slide along a curve, the
 * cascading bars, the hover tints, the lights and the button alpha. Buttons and keys either run
 * another screen's loop with the menu passed in, or set wynik and raise the fade target so the
 * loop can end. While another screen runs, updateBackground keeps the decorations moving and
 * leaves the GUI and fade untouched.
 */
#include "screens/MainMenu.h"

#include <algorithm>
#include <cmath>

#include "datafiles/ImageChecked.h"
#include "datafiles/TextUtils.h"
#include "datafiles/TxtFile.h"
#include "effects/Particles.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "player/Managers.h"
#include "screens/DeveloperKeys.h"
#include "screens/FlashEffect.h"
#include "screens/LaterScreens.h"
#include "screens/PopUp.h"
#include "screens/ProfileManagerScreen.h"  // createNewProfile
#include "screens/SystemTick.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "services/Log.h"
#include "services/Random.h"

namespace {
constexpr const char* GUI_FILE = "gfx/gui/mainMenu/MainMenu.gui";
// Per-frame steps scaled by delta: at delta 1 the buttons appear in 50 frames and vanish in 20.
constexpr float GUI_FADE_IN = 0.02f, GUI_FADE_OUT = 0.05f;
constexpr float BAR_STEP = 0.05f;
constexpr float TINT_STEP = 0.04f;
constexpr float LIGHT_STEP = 0.01f;
// A bar's slide-in level at which the next bar starts.
constexpr float CASCADE_AT = 0.3f;
// Milliseconds between two sparkles.
constexpr int STAR_INTERVAL = 500;

// Turns a linear ramp into an ease-out: t = 0.5 gives sin(45°) ≈ 0.71, so moves slow down near
// their end.
float sinDegrees(float degrees) {
    return std::sin(degrees * 3.14159265f / 180.0f);
}

// Draw steps that change blend, colour or alpha call this afterwards so later images are not
// tinted or faded.
void whiteAlphaBlend() {
    svc::setBlend(svc::BLEND_ALPHA);
    svc::setColour(255, 255, 255);
    svc::setScale(1, 1);
    svc::setAlpha(1);
    svc::setRotation(0);
}

// Packs a quadratic curve into a TDim: start in x,y, control point in x1,y1, end in w,h, the order
// countBrDim reads them in.
TDim curve(float sx, float sy, float cx, float cy, float ex, float ey) {
    TDim dim;
    dim.x = sx, dim.y = sy;
    dim.x1 = cx, dim.y1 = cy;
    dim.w = ex, dim.h = ey;
    return dim;
}
}  // namespace

TMainMenu::TMainMenu() {
    id = "MAIN-MENU";
}
TMainMenu::~TMainMenu() = default;

int TMainMenu::setup() {
    TTxtFile texts = loadTxtFile("txt/mainMenu.txt");
    for (int i = 0; i < 3; i++) txtHello[std::size_t(i)] = txtLine(texts, i + 1);
    loadFlashSpots("data/spots.dat");

    back = loadImageChecked("gfx/gui/mainMenu/back.jpg", svc::IMAGE_DEFAULT_FLAGS);
    logo = loadImageChecked("gfx/gui/mainMenu/logo.png", svc::IMAGE_DEFAULT_FLAGS);
    pasek = loadImageChecked("gfx/gui/mainMenu/pasek.png", svc::IMAGE_DEFAULT_FLAGS);
    cardsImg = loadImageChecked("gfx/gui/mainMenu/cards.png", svc::IMAGE_DEFAULT_FLAGS);
    light[0] = loadImageChecked("gfx/gui/mainMenu/light-left.png", svc::IMAGE_DEFAULT_FLAGS);
    light[1] = loadImageChecked("gfx/gui/mainMenu/light-right.png", svc::IMAGE_DEFAULT_FLAGS);
    mask = loadImageChecked("gfx/gui/mainGame/maska.png", svc::IMAGE_DEFAULT_FLAGS);
    flashImage = loadImageChecked("gfx/gui/mainMenu/flash.png", svc::IMAGE_DEFAULT_FLAGS);
    Gui = loadGui(GUI_FILE);

    // The logo is anchored at its top centre, so an x of 512 centres it.
    svc::setImageHandle(logo, float(svc::imageWidth(logo) / 2), 0);
    svc::setImageHandle(pasek, 250, 0);
    svc::setImageHandle(light[0], 0, 0);
    svc::setImageHandle(light[1], 253, 0);
    svc::midHandleImage(mask);
    svc::setImageHandle(flashImage, 85, 96);

    d1 = curve(-100, 200, 200, 200, 200, 400);
    d2 = curve(900, 650, 740, 650, 740, 540);
    // The logo's path from (512,-200) down to (512,60); the control point equals the start.
    d3 = curve(512, -200, 512, -200, 512, 60);
    aSpeed = 0.02f;
    // Areas that _updateStars draws sparkle positions from, using their x1..x2 and y1..y2 bounds.
    rectsList = {createDim(560, 220, 57, 68), createDim(371, 500, 60, 48), createDim(70, 310, 26, 25),
                 createDim(292, 277, 30, 35), createDim(583, 526, 42, 43), createDim(688, 228, 19, 22),
                 createDim(459, 312, 76, 59)};
    return 0;
}

int TMainMenu::prepare() {
    // _prepareSelf calls Gui-> without checking, so a GUI that failed to load is replaced by an
    // empty one.
    if (!Gui) Gui = std::make_unique<TGui>();
    _prepareProfileManagerButton();
    _prepareSelf();
    _prepareMore();
    return 0;
}

int TMainMenu::_prepareProfileManagerButton() {
    auto button = Gui ? Gui->getItemAs<TButton>("manager") : nullptr;
    if (!button) return 0;
    TProfileManager& profiles = profileManager();
    // With a profile the button reads prefix + name + suffix, otherwise the third line; its
    // dimensions are recounted because the text width changed.
    button->_txt =
        profiles.hasActiveProfile() ? txtHello[0] + profiles.profile->name + txtHello[1] : txtHello[2];
    if (button->_typ == TEXT_SPEC_BUTTON1)
        button->countDims2();
    else
        button->countDims();
    return 0;
}

int TMainMenu::_prepareSelf() {
    _exit = 0;
    wynik = "";
    alpha = 0;
    dAlpha = 1;
    // A slow fade from black: 100 frames.
    fade = 1;
    dFade = 0;
    fSpeed = 0.01f;
    p = 0;
    // dp = startP makes the logo descend; only bar 0 gets a target, the others wait for the
    // cascade in _updatePaski.
    dp = startP;
    for (int i = 0; i < 4; i++) perP[std::size_t(i)] = 0;
    dPerP[0] = 1;
    guiA = dGuiA = 0;
    // The button that led away was hovered and pressed when the menu left:
    // it comes back at rest, and so do the red tints of the bars.
    Gui->forgetPointer();
    overA.fill(0);
    doverA.fill(0);
    for (std::size_t i = 0; i < light.size(); i++) {
        // Each light first fires after its own random delay.
        lightTime[i] = svc::milliSecs() + svc::rand(minLightInterwal, maxLightInterwal);
        dla[i] = 1;
    }
    // Developer keys come with the editor's button.
    if (auto editor = Gui->getItem("EDITOR")) editor->_v = cheatsOn() ? 1 : 0;
    return 0;
}

int TMainMenu::_prepareMore() {
    maxPaski = 3;
    return 0;
}

std::string TMainMenu::mainLoop() {
    prepare();
    globalSnd().playMyMusic("main-menu-1");
    _prepareDelta();
    TRunning running(this);
    // Besides the helper checks, the loop also ends once the logo's target and position are both
    // 0.
    while (!(fadedOut() || alphaGone() || (dp == 0 && p == 0))) {
        svc::clearScreen();
        update();
        draw();
        _drawMouse();
        svc::presentFrame();
        // After the fade-in, and only once per menu object, since prepare does not reset the flag.
        if (fade == 0) _reportDamagedFiles();
        if (profileManager().hasActiveProfile()) {
            // Without an active profile no button or key is handled; the player is asked for one
            // instead.
            _controlGUI();
            _controlKEYBOARD();
        } else if (fade == 0) {
            _askForProfile();
        }
    }
    return wynik;
}

void TMainMenu::_reportDamagedFiles() {
    if (damageReported_) return;
    damageReported_ = true;
    std::string text;
    // Problems from the options and the profile manager are joined one per line, e.g. two problems
    // give "a\nb".
    for (const std::vector<std::string>* problems : {&options().problems(), &profileManager().problems()}) {
        for (const std::string& problem : *problems) text += (text.empty() ? "" : "\n") + problem;
    }
    if (text.empty()) return;
    svc::warningLog(text);
    showPopUp(text, this);
}

int TMainMenu::update() {
    systemTick();
    _updateGUI();
    _updateAlpha();
    _updateOverAlpha();
    _updateStars();
    _updateFlashes();
    _updateLights();
    updateEmitters();
    _updatePaski();
    updateParticles();
    _updatePer();
    _updateFade();
    return 0;
}

// Used while another screen runs over the menu: the GUI, alpha and fade stay as they were.
int TMainMenu::updateBackground() {
    // The profile manager may change the player: the button shows the new
    // name while the manager still fades out over the menu.
    _prepareProfileManagerButton();
    _updateOverAlpha();
    _updateStars();
    _updateFlashes();
    _updateLights();
    _updatePaski();
    _updateFromOtherScreen();
    _updatePer();
    return 0;
}

int TMainMenu::_updateFromOtherScreen() {
    updateEmitters();
    updateParticles();
    return 0;
}

int TMainMenu::_updateGUI() {
    // guiA moves toward dGuiA and is clamped so it never overshoots.
    if (guiA < dGuiA)
        guiA = std::min(dGuiA, guiA + GUI_FADE_IN * delta);
    else if (guiA > dGuiA)
        guiA = std::max(dGuiA, guiA - GUI_FADE_OUT * delta);
    // The buttons come once the last bar rests.
    if (perP[std::size_t(maxPaski)] >= startP) dGuiA = 1;
    if (!Gui) return 0;
    Gui->setGuiAlpha(guiA);
    Gui->update();
    const std::string over = upperText(Gui->_over);
    // Only bars already in are retargeted: the hovered one slides fully out to 1, the rest return
    // to startP. Bars still at 0 are skipped so hovering cannot break the cascade.
    for (int i = 0; i < BARS; i++) {
        float& target = dPerP[std::size_t(i)];
        if (target < startP) continue;
        target = over == BAR_IDS[i] ? 1.0f : startP;
    }
    return 0;
}

int TMainMenu::_updatePaski() {
    const std::string over = Gui ? upperText(Gui->_over) : std::string();
    for (int i = 0; i < BARS; i++) doverA[std::size_t(i)] = over == BAR_IDS[i] ? 1.0f : 0.0f;
    for (int i = 0; i <= maxPaski; i++) {
        std::size_t n = std::size_t(i);
        stepRamp(perP[n], dPerP[n], BAR_STEP, delta);
        // Each bar starts once the one above is 30 % in.
        if (i < maxPaski && perP[n] > CASCADE_AT && dPerP[n + 1] < startP) dPerP[n + 1] = startP;
    }
    return 0;
}

int TMainMenu::_updateOverAlpha() {
    for (std::size_t i = 0; i < overA.size(); i++) stepRamp(overA[i], doverA[i], TINT_STEP, delta);
    return 0;
}

int TMainMenu::_updateLights() {
    int now = svc::milliSecs();
    for (std::size_t i = 0; i < light.size(); i++) {
        if (now >= lightTime[i]) {
            lightTime[i] = now + svc::rand(minLightInterwal, maxLightInterwal);
            dla[i] = 1;
        }
        // Up to the target, which then drops to 0 so the light dies away.
        if (la[i] < dla[i]) {
            la[i] += LIGHT_STEP * delta;
            if (la[i] >= dla[i]) la[i] = dla[i], dla[i] = 0;
        } else if (la[i] > dla[i]) {
            la[i] -= LIGHT_STEP * delta;
            if (la[i] <= dla[i]) la[i] = dla[i], dla[i] = 0;
        }
    }
    return 0;
}

int TMainMenu::_updateStars() {
    int now = svc::milliSecs();
    // One sparkle per interval, at a random point inside one randomly chosen area.
    if (nextStar > now || rectsList.empty()) return 0;
    nextStar = now + STAR_INTERVAL;
    const TDim& r = rectsList[std::size_t(svc::rand(1, int(rectsList.size())) - 1)];
    int x = svc::rand(int(r.x1), int(r.x2));
    int y = svc::rand(int(r.y1), int(r.y2));
    spawnSparkle(float(x), float(y));
    return 0;
}

int TMainMenu::_updateFlashes() {
    int now = svc::milliSecs();
    if (now >= nextFlash) {
        nextFlash = now + flashInterwal;
        TFlashEffect::CreateFlash(svc::rand(1, flashInterwal));
    }
    TFlashEffect::updateAll();
    return 0;
}

// Back-to-front order: the mask and fade come after the GUI so they cover the buttons as well.
int TMainMenu::draw() {
    _drawBack();
    _drawFlashes();
    _drawCards();
    _drawLights();
    drawParticles();
    _drawPaski();
    _drawEkran();
    whiteAlphaBlend();
    _drawGui();
    _drawMask();
    _drawFade();
    whiteAlphaBlend();
    return 0;
}

int TMainMenu::_drawBack() {
    whiteAlphaBlend();
    svc::drawImage(back, 0, 0);
    return 0;
}

int TMainMenu::_drawFlashes() {
    TFlashEffect::drawAll();
    whiteAlphaBlend();
    return 0;
}

int TMainMenu::_drawCards() {
    svc::drawImage(cardsImg, float(cx), float(cy));
    return 0;
}

int TMainMenu::_drawLights() {
    svc::setColour(255, 255, 255);
    svc::setScale(1, 1);
    svc::setBlend(svc::BLEND_LIGHT);
    // Half of the eased light level, so a light is never brighter than alpha 0.5.
    svc::setAlpha(sinDegrees(90 * la[0]) * 0.5f);
    svc::drawImage(light[0], 0, 0);
    svc::setAlpha(sinDegrees(90 * la[1]) * 0.5f);
    svc::drawImage(light[1], 1024, 0);
    whiteAlphaBlend();
    return 0;
}

int TMainMenu::_drawPaski() {
    whiteAlphaBlend();
    for (int i = 0; i <= maxPaski; i++) {
        std::size_t n = std::size_t(i);
        // b eases perP: perP 0 puts the bar at x 1185, perP 1 at x 955, with the image handle 250
        // px in; bars are 93 px apart.
        float b = sinDegrees(90 * perP[n]);
        float y = float(300 + 93 * i + paskiAdd);
        float x = 955 + (1 - b) * 230;
        svc::drawImage(pasek, x, y);
        // The red hover tint is the same image drawn again in red at the tint's alpha.
        if (overA[n] > 0) {
            svc::setColour(255, 0, 0);
            svc::setAlpha(overA[n]);
            svc::drawImage(pasek, x, y);
            svc::setColour(255, 255, 255);
            svc::setAlpha(1);
        }
    }
    return 0;
}

TDim TMainMenu::logoPosition() const {
    // p = 0 gives the curve's start (512,-200), p = 1 its end (512,60).
    return countBrDim(d3, sinDegrees(90 * p));
}

int TMainMenu::_drawEkran() {
    TDim at = logoPosition();
    svc::setScale(1, 1);
    svc::setAlpha(1);
    svc::drawImage(logo, at.x, at.y);
    return 0;
}

int TMainMenu::_drawMask() {
    if (fade <= 0) return 0;
    whiteAlphaBlend();
    svc::setAlpha(fade);
    svc::drawImage(mask, 512, 384);
    svc::setAlpha(1);
    return 0;
}

TDim TMainMenu::countBrDim(const TDim& dim, float t) {
    // Expanded quadratic Bézier: at t = 0 it gives s, at t = 1 it gives s + 2(c - s) + (s - 2c +
    // e) = e. Results are truncated to int.
    auto axis = [t](float s, float c, float e) { return s + 2 * t * (c - s) + t * t * (s - 2 * c + e); };
    return createPoint(int(axis(dim.x, dim.x1, dim.w)), int(axis(dim.y, dim.y1, dim.h)));
}

bool TMainMenu::cheatsOn() {
    return developerKeysOn();
}

int TMainMenu::_controlGUI() {
    // Buttons still hidden under the bars take no clicks.
    if (!Gui || dGuiA < 1) return 0;
    if (Gui->clickedItem("PLAYQUEST")) goQuest();
    if (Gui->clickedItem("SETTINGS")) goSettings();
    // The editor also needs developer keys, even if its button is shown.
    if (Gui->clickedItem("EDITOR") && cheatsOn()) goEditor();
    if (Gui->clickedItem("CREDITS")) goCredits();
    if (Gui->clickedItem("MORE")) goMore();
    if (Gui->clickedItem("EXIT")) goExit();
    if (Gui->clickedItem("manager")) goProfileManager();
    return 0;
}

int TMainMenu::_controlKEYBOARD() {
    if (svc::keyHit(KEY_ESCAPE)) goExit();
    if (!cheatsOn()) return 0;
    if (svc::keyHit(KEY_SPACE)) alpha = 0;
    _runShowcaseKeys();
    // The arrows place the card picture while it is being drawn.
    int dx = (svc::keyDown(KEY_RIGHT) ? 1 : 0) - (svc::keyDown(KEY_LEFT) ? 1 : 0);
    int dy = (svc::keyDown(KEY_DOWN) ? 1 : 0) - (svc::keyDown(KEY_UP) ? 1 : 0);
    if (dx != 0 || dy != 0) {
        cx += dx;
        cy += dy;
        svc::debugLog("C : " + std::to_string(cx) + ", " + std::to_string(cy));
    }
    return 0;
}

void TMainMenu::_runShowcaseKeys() {
    TLaterScreens& later = laterScreens();
    const std::pair<int, TMiniGame*> games[] = {
        {KEY_B, later.findBall}, {KEY_P, later.penaltyKick}, {KEY_C, later.findThreeCards}};
    // Developer keys start mini-games directly over the menu.
    for (const auto& [key, game] : games) {
        if (svc::keyHit(key)) game->mainLoop(this);
    }
    if (svc::keyHit(KEY_R)) later.showcase.shootOut->mainLoop(this);
    if (svc::keyHit(KEY_M)) later.showcase.cupWon->mainLoop(this);
}

void TMainMenu::goQuest() {
    // With a quest to resume, RESUME leaves the menu, any answer but NEW keeps it, and NEW falls
    // through to a new cup.
    if (profileManager().activeProfile().canResumeQuest()) {
        std::string answer = upperText(laterScreens().questContinue->mainLoop(this));
        if (answer == "RESUME") {
            wynik = "RESUME-QUEST";
            goOut();
            return;
        }
        if (answer != "NEW") {
            Gui->forgetPointer();
            return;
        }
    }
    // The fade and logo targets take effect in this menu's frames once the country choice returns;
    // a cancelled choice restores them.
    goOut();
    dp = 0;  // the logo rises
    TTeamPtr team = laterScreens().countryChoice->mainLoop();
    if (!team) {
        // The player left the choice: the menu stays.
        Gui->forgetPointer();
        dFade = 0;
        dp = startP;
        return;
    }
    profileManager().activeProfile().team = team;
    wynik = "START-NEW-WORLD-CUP";
}

void TMainMenu::goSettings() {
    laterScreens().options->mainLoop(this);
    Gui->forgetPointer();
}

void TMainMenu::goCredits() {
    laterScreens().credits->mainLoop(this);
    Gui->forgetPointer();
}

void TMainMenu::_askForProfile() {
    // The game keeps its progress in a profile: the player chooses one of
    // the players there are, or makes the first one.
    if (profileManager().profiles.empty())
        createNewProfile(this);
    else
        laterScreens().profileManager->mainLoop(this);
    _prepareProfileManagerButton();
}

void TMainMenu::goProfileManager() {
    laterScreens().profileManager->mainLoop(this);
    Gui->forgetPointer();
    _prepareProfileManagerButton();
}

void TMainMenu::goEditor() {
    // Editor and MORE fade out without goOut; mainLoop returns wynik once the fade ends.
    wynik = "EDITOR";
    dFade = 1;
}

void TMainMenu::goMore() {
    wynik = "MORE";
    dFade = 1;
}

void TMainMenu::goExit() {
    goOut();
    // Profiles are saved before the menu fades out to end the game.
    profileManager().save();
    wynik = "END";
}

void TMainMenu::goOut() {
    dFade = 1;
}
