/*
 * Lets the player pick, add, rename and delete profiles in a panel drawn over another screen,
 * which keeps updating underneath. Every change goes to a working copy of the list taken in
 * prepare; profileManager() receives it only through commit on OK. The screen fades in when
 * prepared, and OK, CANCEL or Escape start the fade-out that ends the frame loop. Name questions
 * go through enterText(), and a delete is confirmed through askPopUp. createNewProfile keeps
 * asking for a name until a profile is made.
 */
#include "screens/ProfileManagerScreen.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "datafiles/Teksty.h"
#include "datafiles/TextDraw.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "player/Managers.h"
#include "screens/EnterText.h"
#include "screens/PopUp.h"
#include "screens/SystemTick.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "services/Log.h"
#include "services/Platform.h"

namespace {
// This is the name question's result when it is cancelled; callers compare against it before using
// a name.
const std::string CANCELLED = "//";

// Mode of the name question: 0 shows the cancel button, 1 hides it.
std::string askForName(TEkran* behind, const std::string& initial, int mode) {
    // The question is shown in the default place with `behind` drawn under it.
    return enterText().mainloop(behind, popupNameText, initial, mode);
}

// The delete question's top edge: above the rows, so the list stays in sight.
constexpr float DELETE_QUESTION_TOP = 8;

// The item's first state is kept at 1 and only the second follows `enabled`. An id the GUI lacks
// is skipped.
void setEnabled(TGui& gui, const char* id, bool enabled) {
    if (auto button = gui.getItem(id)) button->setState(1, enabled ? 1 : 0);
}
}  // namespace

// The only profile screen; it is built on the first call.
TProfileManagerScreen& profileManagerScreen() {
    static TProfileManagerScreen screen;
    return screen;
}

int TProfileManagerScreen::setup() {
    const char* guiPath = "gfx/gui/profileManager/profileManager.gui";
    // A missing GUI file is reported in a message box, and loading still goes on.
    if (svc::fileType(guiPath) != svc::FILE_REGULAR)
        svc::messageBox(std::string("No file : ") + guiPath, false);
    img = svc::loadImage("gfx/gui/profileManager/panel.png", svc::IMAGE_DEFAULT_FLAGS);
    Gui = loadGui(guiPath);
    ProfileFont = svc::loadImageFont("gfx/gui/profileManager/font.ttf", 24, svc::FONT_SMOOTH);
    return 0;
}

int TProfileManagerScreen::prepare(TEkran* behind) {
    ekran = behind;
    list = profileManager().workingList();
    // Without an active profile the player must choose one (or make one).
    mustChoose = !profileManager().hasActiveProfile();
    // The first entry is preselected, so an OK pressed straight away still commits a real profile.
    if (mustChoose && list.selected < 0 && !list.entries.empty()) list.selected = 0;
    over = -1;
    startN = 0;
    _exit = 0;
    // Alpha starts at 0 and dAlpha at 1, so the screen fades in. _leave sets dAlpha to 0, and
    // finished() holds once the alpha has gone.
    alpha = 0;
    dAlpha = 1;
    profileManager().save();
    return 0;
}

std::string TProfileManagerScreen::mainLoop(TEkran* behind) {
    // Setup runs here if it has not run yet.
    if (!Gui) setup();
    prepare(behind);
    runFrameLoop();
    svc::flushMouse();
    svc::flushKeys();
    // The result is always empty; what the player chose reaches the program through commit.
    return "";
}

bool TProfileManagerScreen::finished() const {
    return alphaGone();
}

int TProfileManagerScreen::update() {
    systemTick();
    if (ekran) ekran->updateBackground();
    _updateProfiles();
    _updateGui();
    _updateAlpha();
    return 0;
}

int TProfileManagerScreen::updateBackground() {
    // Under a question of this screen the menu still moves.
    if (ekran) ekran->updateBackground();
    return 0;
}

void TProfileManagerScreen::_updateProfiles() {
    over = -1;
    const TMouse& m = mouse();
    // With 13 entries and startN 3, rows 3 to 12 are tested, and the same bound is used when
    // drawing.
    int last = std::min(int(list.entries.size()), startN + ROWS);
    for (int i = startN; i < last; i++) {
        if (m.inRect(ROW_CENTRE_X - ROW_WIDTH / 2, rowY(i), ROW_WIDTH, ROW_HEIGHT)) over = i;
    }
    // A click selects a row only while the screen is not fading out.
    if (over >= 0 && m.leftPressed && dAlpha == 1) list.selected = over;
    if (!Gui) return;
    setEnabled(*Gui, "NEW", profileManager().canAddProfile(list));
    setEnabled(*Gui, "RENAME", list.selected >= 0);
    setEnabled(*Gui, "DELETE", profileManager().canDelete(list));
    // Cancel is hidden while a profile must be chosen.
    if (auto cancel = Gui->getItem("CANCEL")) cancel->setState(mustChoose ? 0 : 1, mustChoose ? 0 : 1);
}

void TProfileManagerScreen::handleInput() {
    // Once OK or CANCEL has started the fade-out the screen takes no more input.
    if (dAlpha != 1) return;
    _controlGUI();
    _controlKEYBOARD();
}

void TProfileManagerScreen::_controlGUI() {
    if (!Gui) return;
    if (Gui->clickedItem("NEW")) goNEW();
    if (Gui->clickedItem("RENAME")) goRENAME();
    if (Gui->clickedItem("DELETE")) goDELETE();
    if (Gui->clickedItem("OK")) goOK();
    if (Gui->clickedItem("CANCEL")) goCANCEL();
    if (Gui->clickedItem("UP")) UP();
    if (Gui->clickedItem("DOWN")) DOWN();
}

void TProfileManagerScreen::_controlKEYBOARD() {
    // Escape goes through goCANCEL, so it obeys the same mustChoose rule.
    if (svc::keyHit(KEY_ESCAPE)) goCANCEL();
}

void TProfileManagerScreen::UP() {
    // The last page shows the last ten entries.
    if (int(list.entries.size()) >= startN + 1 + ROWS) startN++;
}

void TProfileManagerScreen::DOWN() {
    // startN never goes below the first entry.
    startN = std::max(0, startN - 1);
}

std::string TProfileManagerScreen::_askForName(const std::string& initial) {
    // The names taken are the working list's, not the committed ones.
    std::vector<std::string> taken;
    for (const TListEntry& entry : list.entries) taken.push_back(entry.name);
    // Duplicate checks are swapped to the working list's names for this question, and the old
    // check is kept so it can be put back at 633.
    auto committed = std::exchange(enterText().takenNames, [taken] { return taken; });
    // The question sits in the middle of the panel.
    float centreX = float(PANEL_X + svc::imageWidth(img) / 2),
          centreY = float(PANEL_Y + svc::imageHeight(img) / 2);
    // `this` is drawn under the question, so the panel stays visible; mode 0 keeps the cancel
    // button.
    std::string name = enterText().mainloop(this, popupNameText, initial, 0, centreX, centreY);
    enterText().takenNames = std::move(committed);
    return name;
}

void TProfileManagerScreen::goNEW() {
    if (!profileManager().canAddProfile(list)) return;
    std::string name = _askForName("");
    // A cancelled question leaves the list as it was.
    if (name == CANCELLED) return;
    profileManager().newProfileInList(list, name);
    // The view scrolls to whichever entry the list selects after the add.
    _showSelected();
}

void TProfileManagerScreen::goRENAME() {
    // The index is checked before it is used to read the current name.
    if (list.selected < 0 || list.selected >= int(list.entries.size())) return;
    // Renaming can be called off like every other change of the list.
    std::string name = _askForName(list.entries[list.selected].name);
    if (name == CANCELLED) return;
    profileManager().renameInList(list, list.selected, name);
}

void TProfileManagerScreen::goDELETE() {
    if (!profileManager().canDelete(list)) return;
    std::string question = popupDeleteLead + list.entries[list.selected].name + popupDeleteText;
    // Answering "no" leaves the list as it was.
    if (!askPopUp(question, this, DELETE_QUESTION_TOP)) return;
    profileManager().deleteFromList(list, list.selected);
    // The first row is kept in range after the list shrinks. For example, 11 entries with startN 1
    // become 10 entries with startN 0.
    startN = std::clamp(startN, 0, std::max(0, int(list.entries.size()) - ROWS));
    _showSelected();
}

void TProfileManagerScreen::_showSelected() {
    if (list.selected < 0) return;
    if (list.selected < startN) startN = list.selected;
    // For example, with entry 12 selected and startN 0, startN becomes 3 and rows 3 to 12 are
    // shown.
    if (list.selected >= startN + ROWS) startN = list.selected - ROWS + 1;
}

void TProfileManagerScreen::goOK() {
    // The working list is committed with its selection before the fade-out starts.
    profileManager().commit(list, list.selected);
    _leave();
}

void TProfileManagerScreen::goCANCEL() {
    // The player has to end up with a profile: with none active there is
    // nothing to go back to.
    if (mustChoose) return;
    _leave();
}

void TProfileManagerScreen::_leave() {
    dAlpha = 0;
}

int TProfileManagerScreen::draw() {
    if (ekran) ekran->draw();
    svc::resetDrawState();
    svc::setBlend(svc::BLEND_ALPHA);
    svc::setAlpha(alpha);
    svc::drawImage(img, float(PANEL_X), float(PANEL_Y));
    _drawGui();
    _drawRows();
    _drawMouse();
    return 0;
}

TRGB TProfileManagerScreen::_rowColour(int index) const {
    bool selected = index == list.selected, pointed = index == over;
    // The active profile stays yellow (dimmer when selected); after it come the pointed row, then
    // the selected one in green, then white.
    if (index == list.active) return selected ? TRGB{200, 200, 0} : TRGB{255, 255, 0};
    if (pointed) return selected ? TRGB{255, 0, 0} : TRGB{200, 200, 200};
    if (selected) return TRGB{0, 255, 0};
    return TRGB{255, 255, 255};
}

void TProfileManagerScreen::_drawRows() {
    svc::setImageFont(ProfileFont);
    svc::setAlpha(alpha);
    int last = std::min(int(list.entries.size()), startN + ROWS);
    for (int i = startN; i < last; i++) {
        drawOutlinedText(list.entries[i].name, float(ROW_CENTRE_X), float(rowY(i)), TRGB{0, 0, 0},
                         _rowColour(i), "CENTER");
    }
    // Colour and alpha are reset so that later drawing does not take the rows' values.
    svc::setColour(255, 255, 255);
    svc::setAlpha(1);
}

int createNewProfile(TEkran* behind) {
    // The game cannot go on without a profile: a cancelled question (Escape)
    // is asked again rather than taken as a name.
    while (true) {
        // Mode 1 hides the cancel button, and Escape is still caught by the loop.
        std::string name = askForName(behind, "", 1);
        // The loop ends only once createProfile accepts a name that was not cancelled.
        if (name != CANCELLED && profileManager().createProfile(name)) break;
        if (name != CANCELLED) svc::warningLog("A profile could not be made for that name; asking again");
    }
    svc::flushKeys();
    svc::flushMouse();
    return 0;
}
