/*
 * Runs the level editor screen over a TLevelEditor model: mouse and key input becomes model calls,
 * and the model holds the level, the edited card, the line points and the undo states. Each update
 * first reads the wheel into wheelNotches. Then the deck, reserve-card, line-handle and
 * card-placement handlers run in that order, each checking the flags the others set, and
 * _updateOver spends any wheel notches still left. A drag stores its grab offset in ax/ay and
 * saves one undo state on release. Commands that would discard work go through mayDropEdits first.
 */
#include "screens/Editor.h"

#include "datafiles/TxtFile.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "levels/EditorGeometry.h"
#include "player/Paths.h"
#include "screens/FileDialog.h"
#include "screens/PopUp.h"
#include "screens/SystemTick.h"
#include "services/Clock.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "services/Log.h"
#include "services/TextCodec.h"

namespace {
constexpr const char* TEXTS_FILE = "txt/editor.txt";
constexpr int TEXT_LINES = 15;
constexpr const char* GAME_LEVELS = "/data/levels";
constexpr const char* USER_LEVELS = "/Levels";

// Checks the generic, left and right key codes, so either Control key counts.
bool controlDown() {
    return svc::keyDown(KEY_CONTROL) || svc::keyDown(KEY_LEFT_CONTROL) || svc::keyDown(KEY_RIGHT_CONTROL);
}
bool shiftDown() {
    return svc::keyDown(KEY_SHIFT) || svc::keyDown(KEY_LEFT_SHIFT) || svc::keyDown(KEY_RIGHT_SHIFT);
}
// The mouse's left button is down, the frame of the press included.
bool leftDown() {
    return mouse().leftHolded || mouse().leftPressed;
}
// A rectangle of the image's size centred on (x, y).
bool overImage(const svc::TImagePtr& image, const TDim& at) {
    // For a 32x32 image at (100, 50), the rectangle tested runs from (84, 34) and is 32 pixels
    // square.
    int w = svc::imageWidth(image), h = svc::imageHeight(image);
    return mouse().inRect(int(at.x) - w / 2, int(at.y) - h / 2, w, h);
}
}  // namespace

TEditor::TEditor() {
    id = "EDITOR";
}
TEditor::~TEditor() = default;

std::string TEditor::_text(int line) const {
    // Lines are 1-based; a number outside the loaded table gives an empty string instead of
    // failing.
    return line >= 1 && line <= int(texts.size()) ? texts[std::size_t(line - 1)] : "";
}

// ---- Opening and leaving ----

int TEditor::prepare() {
    // An empty GUI keeps the clickedItem calls in _controlKeys valid when none has been set up.
    if (!Gui) Gui = std::make_unique<TGui>();
    STANDARD_DATA();
    fade = 1;
    dFade = 0;
    _exit = 0;
    state.clear();
    // The user's documents folder is the default root for saved levels and the test file.
    if (dataFolder.empty()) dataFolder = Paths::myDocsFolder;
    // Every visit starts a clean level: what the last visit left was saved
    // or dropped on the way out, so there is nothing to ask about.
    model.newLevel();
    fileUrl.clear();
    // Pointers into the old level are cleared because newLevel replaces its cards.
    over = overCard = rezerwaOver = rezerwaHolded = nullptr;
    deckOver = deckHolded = pointHolded = pointOver = plusOver = minusOver = 0;
    _lineArmed = 0;
    // The wheel's current total becomes the baseline, so scrolling done before the editor opened
    // turns nothing.
    _wheelSeen = svc::mouseWheel();
    mouse().clear();
    return 0;
}

std::string TEditor::mainLoop() {
    prepare();
    runFrameLoop();
    svc::flushKeys();
    svc::flushMouse();
    return wynik;
}

std::string TEditor::mainLoop(const std::string& file) {
    prepare();
    // When the file fails to load, the editor still opens with the new blank level.
    if (!file.empty() && !loadLevelFile(file)) svc::warningLog("Napotkano problem : " + file);
    runFrameLoop();
    svc::flushKeys();
    svc::flushMouse();
    return wynik;
}

// ---- The frame ----

int TEditor::update() {
    systemTick();
    _takeWheel();
    _updateGui();
    _updateDeck();
    _updateRezerwa();
    _updateEditGui();
    _updateCardPut();
    _updateEdited();
    _updateOver();
    _updateAlpha();
    _updateFade();
    return 0;
}

void TEditor::_takeWheel() {
    int wheel = svc::mouseWheel();
    // A flush in between (a dialog, the test run) starts the count again.
    wheelNotches = wheel >= _wheelSeen ? wheel - _wheelSeen : wheel;
    _wheelSeen = wheel;
}

int TEditor::GuiOver() const {
    const TMouse& m = mouse();
    // _updateCardPut uses this, so a press on any tool, panel, deck or reserve card never adds a
    // card.
    bool overPanel = panel && m.inRect(PANEL_X, PANEL_Y, svc::imageWidth(panel), svc::imageHeight(panel));
    bool overGui = Gui && !Gui->_over.empty();
    return (pointOver || plusOver || minusOver || pointHolded || overGui || overPanel || deckOver ||
            deckHolded || rezerwaOver || rezerwaHolded)
               ? 1
               : 0;
}

void TEditor::_updateDeck() {
    TLevel& level = *model.level;
    int w = svc::imageWidth(deckPanel), h = svc::imageHeight(deckPanel);
    // The deck's hit area reaches from the deck to the last spot: with deckX 100, a last spot at x
    // 300 and w 80, it starts at 60 and is 280 wide.
    int right = level.spot.empty() ? level.deckX : int(level.spot.back().x);
    const TMouse& m = mouse();
    deckOver = m.inRect(level.deckX - w / 2, level.deckY - h / 2, right - level.deckX + w, h);
    // The handle flags here still hold last frame's values, because _updateEditGui clears and sets
    // them later in the same update.
    if (m.leftPressed && deckOver && !pointOver && !plusOver && !minusOver) {
        deckHolded = 1;
        // The offset keeps the grabbed point of the deck under the cursor instead of snapping its
        // centre to it.
        ax = m.x - level.deckX;
        ay = m.y - level.deckY;
    }
    if (!deckHolded) return;
    if (leftDown()) {
        model.moveDeck(m.x - ax, m.y - ay);
    } else {
        deckHolded = 0;
        // One undo state per drag, saved on release rather than every frame.
        model.saveLevelState("DECK|");
    }
}

void TEditor::_updateRezerwa() {
    const TMouse& m = mouse();
    rezerwaOver = nullptr;
    for (const TCardPtr& card : model.level->listaRezerwowych) {
        // When reserve cards overlap, the last one in the list wins.
        if (card->updateOVER(0)) rezerwaOver = card;
    }
    if (m.leftPressed && rezerwaOver && !deckHolded) {
        rezerwaHolded = rezerwaOver;
        ax = m.x - int(rezerwaOver->dim.x);
        ay = m.y - int(rezerwaOver->dim.y);
    }
    // Turning a reserve card spends the notches, so _updateOver cannot also turn a table card or
    // the cursor.
    if (rezerwaOver && wheelNotches) {
        model.turnCard(rezerwaOver, wheelNotches);
        wheelNotches = 0;
    }
    if (!rezerwaHolded) return;
    if (leftDown()) {
        rezerwaHolded->dim.x = float(m.x - ax);
        rezerwaHolded->dim.y = float(m.y - ay);
    } else {
        rezerwaHolded = nullptr;
        model.saveLevelState("REZERWA|");
    }
}

void TEditor::_updateEditGui() {
    pointOver = plusOver = minusOver = 0;
    const TCardPtr& edited = model.edited;
    // A handle exists only for a line (subCards non-empty) with all three control points set, and
    // not while the line is being stretched.
    bool shaped = edited && !edited->subCards.empty() && model.point[0] && model.point[1] && model.point[2];
    if (!shaped || model.holded) {
        pointHolded = 0;
        model.point[3].reset();
        return;
    }
    TDim middle = countMiddlePointShort(*model.point[0], *model.point[2], *model.point[1]);
    model.point[3] = middle;
    // The minus and plus buttons sit HANDLE_SPACING to the left and right of the middle handle.
    TDim minus = middle, plus = middle;
    minus.x -= HANDLE_SPACING;
    plus.x += HANDLE_SPACING;
    pointOver = overImage(guiImg[0], middle) ? 1 : 0;
    minusOver = overImage(guiImg[1], minus) ? 1 : 0;
    plusOver = overImage(guiImg[2], plus) ? 1 : 0;
    const TMouse& m = mouse();
    if (m.leftPressed && pointOver) pointHolded = 1;
    if (!pointHolded) return;
    if (leftDown()) {
        // The line bends every frame while the button is held; the cards are checked and the undo
        // state saved only on release.
        model.bendLine(cardPositionX(m.x), cardPositionY(m.y));
    } else {
        pointHolded = 0;
        model.checkCards();
        model.saveLevelState("MOVEPOINT|");
    }
}

void TEditor::_updateCardPut() {
    const TMouse& m = mouse();
    // A free press either starts a new card at the cursor and arms a possible line, or, while a
    // line is being edited, ends that line.
    if (!GuiOver() && m.leftPressed) {
        const TCardPtr& edited = model.edited;
        if (!edited || edited->subCards.empty()) {
            model.edited = model.addCard(cardPositionX(m.x), cardPositionY(m.y));
            _lineArmed = 1;
        } else {
            model.endLine();
            _lineArmed = 0;
        }
    }
    if (model.edited || model.holded) {
        _holded_first();
        _holded_still();
        _holded_released();
    }
    if (!leftDown()) _lineArmed = 0;
}

void TEditor::_holded_first() {
    const TMouse& m = mouse();
    if (!_lineArmed || model.holded || !m.leftHolded || !model.point[0]) return;
    if (!model.edited || !model.edited->subCards.empty()) return;
    // A line grows out of the new card only after the cursor has moved more than LINE_MOVE from
    // point[0] and the button has been held longer than LINE_HOLD_MS; a quick click leaves a
    // single card.
    if (countMove(*model.point[0], m.x, m.y) <= LINE_MOVE || m.getHoldedTime() <= LINE_HOLD_MS) return;
    model.addCardsLine();
}

void TEditor::_holded_still() {
    if (model.holded && leftDown()) model.stretchLine(cardPositionX(mouse().x), cardPositionY(mouse().y));
}

void TEditor::_holded_released() {
    // Runs only on the first frame after release, while holded is still set.
    if (!model.holded || leftDown()) return;
    model.holded = 0;
    _lineArmed = 0;
    model.checkCards();
    model.saveLevelState("ADDCARDSLINE|");
}

void TEditor::_updateEdited() {
    model.updateEdited();
}

void TEditor::_updateOver() {
    over = nullptr;
    for (const TCardPtr& card : model.level->cards) {
        // When table cards overlap, the last one in the list wins; every card still updates its
        // own highlight alpha.
        if (card->updateOVER(0)) over = card;
        card->_updateOverAlpha();
    }
    if (over) {
        overCard = over;
        if (wheelNotches) model.turnCard(over, wheelNotches);
        if (svc::keyHit(KEY_K)) model.toggleSpec(over);
        if (svc::keyHit(KEY_J)) model.makeWildShot(over);
    } else if (wheelNotches) {
        // Wheel turns over empty space rotate the card about to be placed: 2 notches add 2 *
        // ROTATION_STEP.
        model.mouseRot += TLevelEditor::ROTATION_STEP * float(wheelNotches);
    }
    // Notches not spent this frame are dropped, so they never carry into the next one.
    wheelNotches = 0;
}

// ---- Controls ----

void TEditor::handleInput() {
    if (fade != 0 && dFade == 1) return;  // leaving
    const TMouse& m = mouse();
    if (m.leftPressed && plusOver) model.card_plus();
    if (m.leftPressed && minusOver) model.card_minus();
    _controlKeys();
}

void TEditor::_controlKeys() {
    const TMouse& m = mouse();
    // Positions for the items added by key are taken at the cursor.
    int x = cardPositionX(m.x), y = cardPositionY(m.y);
    if (svc::keyHit(KEY_LEFT)) model.prevBack();
    if (svc::keyHit(KEY_RIGHT)) model.nextBack();
    // A right click removes the reserve card under the cursor if there is one, otherwise the table
    // card; the pointers are cleared because they may point at the removed card.
    if (m.rightPressed) {
        if (rezerwaOver)
            model.removeRezerwa(rezerwaOver);
        else if (over)
            model.removeCard(over);
        over = overCard = rezerwaOver = nullptr;
    }
    if (controlDown()) {
        // Ctrl with a letter is a command, never a letter's own edit.
        bool z = svc::keyHit(KEY_Z), yKey = svc::keyHit(KEY_Y);
        // Ctrl+Shift+Z and Ctrl+Y both redo; plain Ctrl+Z undoes.
        if (z && shiftDown())
            redo();
        else if (z)
            undo();
        else if (yKey)
            redo();
        // While Control is down, no other key here (Escape, space, N, S ...) is handled in this
        // frame.
        return;
    }
    if (svc::keyHit(KEY_G)) model.toGrid = model.toGrid ? 0 : 1;
    if (Gui->clickedItem("new") || svc::keyHit(KEY_N)) newLevel();
    if (Gui->clickedItem("load") || svc::keyHit(KEY_L)) loadLvl();
    if (Gui->clickedItem("save") || svc::keyHit(KEY_S)) saveLevel();
    if (Gui->clickedItem("test") || svc::keyHit(KEY_T)) testLevel();
    // Leaving is offered only after unsaved edits have been saved or confirmed as dropped.
    if (Gui->clickedItem("exit") && mayDropEdits()) leaveWith("MAIN-MENU");
    if (svc::keyHit(KEY_ESCAPE) && mayDropEdits()) {
        wynik = "MAIN-MENU";
        _exit = 1;
        return;
    }
    // Space over a table card adds nothing.
    if (svc::keyHit(KEY_SPACE) && !over) model.addRezerwa(x, y);
    if (svc::keyHit(KEY_K)) model.addKlodka(x, y);
    if (svc::keyHit(KEY_M)) model.addKlucz(x, y);
    if (svc::keyHit(KEY_PAD_PLUS)) model.spotPlus();
    if (svc::keyHit(KEY_PAD_MINUS)) model.spotMinus();
    // Keys 1 to 4 pick backgrounds 1 to 4; this relies on the digit key codes following KEY_0 in
    // order.
    for (int n = 1; n <= 4; ++n) {
        if (svc::keyHit(KEY_0 + n)) model.setBackgroundNumber(n);
    }
}

void TEditor::undo() {
    // Refused during any drag, since the model's cards would change under the held pointers.
    if (model.holded || pointHolded || deckHolded || rezerwaHolded) return;
    model.undo();
    over = overCard = rezerwaOver = nullptr;
}

void TEditor::redo() {
    if (model.holded || pointHolded || deckHolded || rezerwaHolded) return;
    model.redo();
    over = overCard = rezerwaOver = nullptr;
}

// ---- Files ----

bool TEditor::mayDropEdits() {
    // With unsaved edits, the pop-up's answer decides; any non-zero answer allows dropping them.
    if (!model.unsaved()) return true;
    return askPopUp(_text(4), this) != 0;
}

void TEditor::newLevel() {
    if (!mayDropEdits()) return;
    model.newLevel();
    over = overCard = rezerwaOver = rezerwaHolded = nullptr;
    fileUrl.clear();
}

std::string TEditor::userLevelsFolder() const {
    std::string folder = dataFolder + USER_LEVELS;
    // The user's levels folder is created on first use if it is missing.
    if (svc::fileType(folder) == svc::FILE_NONE) svc::createDir(folder, true);
    return folder;
}

std::string TEditor::gameLevelsFolder() const {
    return svc::currentDir() + GAME_LEVELS;
}

void TEditor::saveLevel() {
    TFileDialog& dialog = fileDialog();
    dialog.userFolder = userLevelsFolder();
    dialog.gameFolder = gameLevelsFolder();
    // The dialog opens in the folder of the last file loaded or saved, or else in the user's
    // levels folder.
    std::string start = fileUrl.empty() ? dialog.userFolder : svc::extractDir(fileUrl);
    std::string path = dialog.mainLoop(this, _text(8), TFileDialog::MODE_SAVE, start);
    mouse().clear();
    // An empty path means the dialog was cancelled.
    if (path.empty()) return;
    if (writeLevel(path)) fileUrl = path;
}

bool TEditor::writeLevel(const std::string& path) {
    std::string reason;
    // On failure the reason is logged and shown, and fileUrl and the unsaved mark stay as they
    // were.
    if (!svc::saveBytes(path, svc::encodeText(model.level->fileText()), &reason)) {
        svc::warningLog("Nie mozna zapisac pliku : " + path + " (" + reason + ")");
        showPopUp(_text(5) + reason, this);
        return false;
    }
    // After this, mayDropEdits stops asking until the next edit.
    model.markSaved();
    return true;
}

void TEditor::loadLvl() {
    if (!mayDropEdits()) return;
    TFileDialog& dialog = fileDialog();
    dialog.userFolder = userLevelsFolder();
    dialog.gameFolder = gameLevelsFolder();
    std::string start = fileUrl.empty() ? dialog.userFolder : svc::extractDir(fileUrl);
    std::string path = dialog.mainLoop(this, _text(1), TFileDialog::MODE_OPEN, start);
    mouse().clear();
    if (!path.empty()) loadLevelFile(path);
}

bool TEditor::loadLevelFile(const std::string& path) {
    // A path that is not a regular file leaves the current level and fileUrl untouched.
    if (svc::fileType(path) != svc::FILE_REGULAR) return false;
    model.setLevel(loadLevel(path));
    over = overCard = rezerwaOver = rezerwaHolded = nullptr;
    fileUrl = path;
    return true;
}

void TEditor::testLevel() {
    // The test copy goes to a fixed file in the data folder; fileUrl and the saved mark are not
    // touched.
    std::string path = dataFolder + "/" + TEST_LEVEL_FILE;
    std::string reason;
    if (!svc::saveBytes(path, svc::encodeText(model.level->fileText()), &reason)) {
        showPopUp(_text(7) + reason, this);
        return;
    }
    if (playTest)
        playTest(path);
    else
        svc::warningLog("Napotkano problem : no match screen for the test");
    svc::flushKeys();
    svc::flushMouse();
    mouse().clear();
    // The wheel baseline is taken again, so scrolling during the test run does not turn cards.
    _wheelSeen = svc::mouseWheel();
    // The match screen's frames left the fade where they ended.
    STANDARD_DATA();
}

int TEditor::setup() {
    TTxtFile table = loadTxtFile(TEXTS_FILE);
    texts.clear();
    // Exactly TEXT_LINES entries are stored, so _text(1..15) index them directly.
    for (int n = 1; n <= TEXT_LINES; ++n) texts.push_back(txtLine(table, n));
    _setupLooks();
    fileDialog().setup();
    return 0;
}
