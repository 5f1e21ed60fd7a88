/*
 * Asks whether to resume, start anew or leave, over the screen that opened it, and returns
 * "RESUME", "NEW" or an empty string. A GUI button or Escape sets wynik and _exit, and the screen
 * keeps updating its fade, alpha, particles and GUI in the meantime.
 */
#include "screens/QuestContinue.h"

#include "effects/Particles.h"
#include "gui/Gui.h"
#include "screens/SystemTick.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"

namespace {
constexpr const char* GUI_FILE = "gfx/gui/resume/resume_quest.gui";
}  // namespace

TQuestContinue::TQuestContinue() {
    id = "QUEST-CONTINUE";
}
TQuestContinue::~TQuestContinue() = default;

TQuestContinue& questContinue() {
    static TQuestContinue made;
    return made;
}

int TQuestContinue::setup() {
    Gui = loadGui(GUI_FILE);
    return 0;
}

int TQuestContinue::prepare(TEkran* screen) {
    ekran = screen;
    wynik = "";
    _exit = 0;
    // An empty GUI stands in when setup has not loaded one, so the clicked-item checks still have
    // a GUI to ask.
    if (!Gui) Gui = std::make_unique<TGui>();
    return 0;
}

std::string TQuestContinue::mainLoop(TEkran* screen) {
    prepare(screen);
    runFrameLoop();
    return wynik;
}

int TQuestContinue::update() {
    systemTick();
    _updateFade();
    _updateAlpha();
    updateEmitters();
    updateParticles();
    _updateGui();
    return 0;
}

int TQuestContinue::draw() {
    if (ekran) ekran->draw();
    svc::resetDrawState();
    _drawGui();
    drawParticles();
    _drawFade();
    _drawMouse();
    return 0;
}

void TQuestContinue::handleInput() {
    _controlGUI();
    // Once a button has set _exit this frame, the keyboard is skipped, so Escape cannot overwrite
    // the choice.
    if (!_exit) _controlKEYBOARD();
}

void TQuestContinue::_controlGUI() {
    // Only the first clicked button counts in a frame.
    if (Gui->clickedItem("resume"))
        goResume();
    else if (Gui->clickedItem("new"))
        goStartNew();
    else if (Gui->clickedItem("exit"))
        goExit();
}

void TQuestContinue::_controlKEYBOARD() {
    if (svc::keyHit(KEY_ESCAPE)) goExit();
}

void TQuestContinue::goResume() {
    wynik = "RESUME";
    _exit = 1;
}

void TQuestContinue::goStartNew() {
    wynik = "NEW";
    _exit = 1;
}

void TQuestContinue::goExit() {
    wynik = "";
    _exit = 1;
}
