/*
 * Shows a modal dialog for choosing a level file to open or save, drawn over another screen.
 * prepare resets all state and opens the start folder, or the game folder if that fails. mainLoop
 * then runs the frame loop until goOk or goCancel sets done through _leave, and returns the chosen
 * path, or an empty string on cancel. Each frame, handleInput reads the GUI buttons, then the
 * list's mouse, then keys and typed characters, stopping as soon as one of them ends the dialog.
 * The list holds visible subfolders first, then .lvl files, each group sorted ignoring case.
 */
#include "screens/FileDialog.h"

#include <algorithm>

#include "datafiles/TextUtils.h"
#include "datafiles/TxtFile.h"
#include "gui/Gui.h"
#include "gui/GuiText.h"
#include "gui/Mouse.h"
#include "screens/PopUp.h"
#include "screens/SystemTick.h"
#include "screens/TextEntry.h"
#include "services/Clock.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "services/Log.h"
#include "services/TextCodec.h"

namespace {
constexpr const char* GUI_FILE = "gfx/gui/fileDialog/fileDialog.gui";
constexpr const char* ICONS_FILE = "gfx/gui/fileDialog/icons.png";
constexpr const char* FONT_FILE = "gfx/fonts/font.ttf";
constexpr const char* TEXTS_FILE = "txt/editor.txt";
constexpr int FONT_SIZE = 20;
constexpr const char* LEVEL_EXTENSION = ".lvl";
// The name entry's refused characters, less "." and "-".
constexpr const char* FORBIDDEN = "\"{}()[]+= *!@#$%^&\\/?<>,:;'";
constexpr int ICON_SIZE = 20;
// Page Up and Page Down move one row less than the box shows, so the old bottom row stays in view.
constexpr int PAGE = TFileDialog::ROWS - 1;

// Compares the last four characters ignoring case, so "a.LVL" counts; a bare ".lvl" does not,
// since at least one character must come before it.
bool hasLevelExtension(const std::string& name) {
    return name.size() > 4 && upperText(name.substr(name.size() - 4)) == upperText(LEVEL_EXTENSION);
}

bool lessIgnoringCase(const std::string& a, const std::string& b) {
    std::string ua = upperText(a), ub = upperText(b);
    // Orders without regard to case, with the plain comparison as tie-break, so "Map" and "map"
    // get a fixed order instead of comparing equal.
    return ua != ub ? ua < ub : a < b;
}

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}
}  // namespace

TFileDialog::TFileDialog() {
    id = "FILE-DIALOG";
}
TFileDialog::~TFileDialog() = default;

TFileDialog& fileDialog() {
    static TFileDialog made;
    return made;
}

int TFileDialog::setup() {
    Gui = loadGui(GUI_FILE);
    icons = svc::loadAnimImage(ICONS_FILE, ICON_SIZE, ICON_SIZE, 0, 2);
    font = svc::loadImageFont(FONT_FILE, FONT_SIZE, svc::FONT_SMOOTH);
    if (!font) svc::warningLog(std::string("Napotkano problem : font ") + FONT_FILE);
    TTxtFile table = loadTxtFile(TEXTS_FILE);
    texts.clear();
    for (int n = 1; n <= 7; ++n) texts.push_back(txtLine(table, n));
    return 0;
}

std::string TFileDialog::_text(int line) const {
    return line >= 1 && line <= int(texts.size()) ? texts[std::size_t(line - 1)] : "";
}

int TFileDialog::prepare(TEkran* behind, const std::string& title, int chosenMode, const std::string& start) {
    ekran = behind;
    // An empty GUI is made when none was loaded, so the item lookups here and in every frame
    // always have an object to query.
    if (!Gui) Gui = std::make_unique<TGui>();
    if (auto label = Gui->getItemAs<TText>("title")) label->_txt = title;
    mode = chosenMode;
    entry.clear();
    result.clear();
    done = 0;
    folder.clear();
    entries.clear();
    selected = -1;
    startN = 0;
    alpha = dAlpha = 1;
    // Falls back to the game folder when start is empty or cannot be listed.
    if (!openFolder(start)) openFolder(gameFolder);
    // Keys and clicks from before the dialog are dropped so they cannot act on it.
    svc::flushKeys();
    svc::flushMouse();
    mouse().clear();
    return 0;
}

std::string TFileDialog::mainLoop(TEkran* behind, const std::string& title, int chosenMode,
                                  const std::string& start) {
    prepare(behind, title, chosenMode, start);
    runFrameLoop();
    // Flushed again on the way out so the closing key or click does not reach the screen
    // underneath.
    svc::flushKeys();
    svc::flushMouse();
    mouse().clear();
    return result;
}

bool TFileDialog::openFolder(const std::string& path) {
    if (path.empty()) return false;
    auto listing = svc::listFolder(path);
    if (!listing) {
        svc::warningLog("Napotkano problem : folder " + path);
        return false;
    }
    std::vector<TEntry> folders, files;
    for (const svc::TFolderEntry& item : *listing) {
        // Skipping names that start with "." also drops "." and "..", so going up is done only
        // through goUp.
        if (item.name.empty() || item.name[0] == '.') continue;  // hidden entries
        if (item.kind == svc::FILE_FOLDER) folders.push_back({item.name, true});
        if (item.kind == svc::FILE_REGULAR && hasLevelExtension(item.name))
            files.push_back({item.name, false});
    }
    auto byName = [](const TEntry& a, const TEntry& b) { return lessIgnoringCase(a.name, b.name); };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    entries = folders;
    entries.insert(entries.end(), files.begin(), files.end());
    // folder changes only after a successful listing, so a failed open keeps the current list and
    // path.
    folder = withoutTrailingSlash(path);
    selected = -1;
    startN = 0;
    if (auto label = Gui->getItemAs<TText>("folder")) label->_txt = folder;
    return true;
}

void TFileDialog::goUp() {
    std::size_t slash = folder.find_last_of('/');
    if (slash == std::string::npos) return;
    // The parent of "/a" is "/"; a path with no slash cannot go up at all.
    std::string above = slash == 0 ? "/" : folder.substr(0, slash);
    std::string left = folder.substr(slash + 1);
    if (!openFolder(above)) return;
    // The folder just left stays selected, so going back down is one key.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].folder && entries[i].name == left) select(int(i));
    }
}

void TFileDialog::select(int index) {
    if (index < 0 || index >= int(entries.size())) return;
    selected = index;
    if (!entries[std::size_t(index)].folder) {
        const std::string& name = entries[std::size_t(index)].name;
        // Drops the four-character extension, which hasLevelExtension ensured every file entry
        // has.
        entry = name.substr(0, name.size() - 4);
    }
    _keepSelectionShown();
}

void TFileDialog::_keepSelectionShown() {
    // Scrolls just enough to bring the selection into the ROWS rows starting at startN, then
    // clamps through scroll(0).
    if (selected < startN) startN = selected;
    if (selected >= startN + ROWS) startN = selected - ROWS + 1;
    scroll(0);
}

void TFileDialog::scroll(int rows) {
    // startN stays between 0 and entries minus ROWS, so the box never shows empty rows below a
    // full list; e.g. 25 entries with 10 rows allow starts 0 to 15.
    int last = std::max(0, int(entries.size()) - ROWS);
    startN = std::clamp(startN + rows, 0, last);
}

std::string TFileDialog::chosenPath() const {
    if (entry.find_first_not_of('.') == std::string::npos) return "";  // empty, "." or ".."
    // Appends ".lvl" unless it was typed; in the root the path is "/name.lvl" rather than
    // "//name.lvl".
    std::string name = hasLevelExtension(entry) ? entry : entry + LEVEL_EXTENSION;
    return (folder == "/" ? "" : folder) + "/" + name;
}

void TFileDialog::goOk() {
    bool folderChosen = selected >= 0 && entries[std::size_t(selected)].folder;
    // An empty name with a folder selected means entering that folder, not accepting.
    if (entry.empty() && folderChosen) {
        openFolder(folder + "/" + entries[std::size_t(selected)].name);
        return;
    }
    std::string path = chosenPath();
    if (path.empty()) return;
    std::string name = path.substr(path.find_last_of('/') + 1);
    int kind = svc::fileType(path);
    // Saving over an existing file asks first and a refusal keeps the dialog open; opening needs
    // an existing regular file, or a pop-up names the missing file and the dialog stays.
    if (mode == MODE_SAVE && kind == svc::FILE_REGULAR && !askPopUp(name + _text(2), this)) return;
    if (mode == MODE_OPEN && kind != svc::FILE_REGULAR) {
        showPopUp(_text(3) + name, this);
        return;
    }
    _leave(path);
}

void TFileDialog::goCancel() {
    _leave("");
}

// Setting done ends the frame loop; result is empty on cancel.
void TFileDialog::_leave(const std::string& chosen) {
    result = chosen;
    done = 1;
}

int TFileDialog::update() {
    systemTick();
    _updateAlpha();
    _updateGui();
    // caretTime is the moment of the next toggle; each time it passes, the caret flips and the
    // next toggle is set CARET_BLINK_MS ahead.
    if (caretTime < svc::milliSecs()) {
        caretTime = svc::milliSecs() + CARET_BLINK_MS;
        caretOn = !caretOn;
    }
    // Ok is enabled in the same two cases goOk acts on: a typed name or a selected folder.
    int canAccept = !entry.empty() || (selected >= 0 && entries[std::size_t(selected)].folder);
    if (TGuiObjectPtr ok = Gui->getItem("ok")) ok->setState(1, canAccept);
    return 0;
}

void TFileDialog::handleInput() {
    _controlGUI();
    if (done) return;
    _controlList();
    if (done) return;
    _controlKeyboard();
}

void TFileDialog::_controlGUI() {
    if (Gui->clickedItem("ok"))
        goOk();
    else if (Gui->clickedItem("cancel"))
        goCancel();
    else if (Gui->clickedItem("up"))
        goUp();
    else if (Gui->clickedItem("mine"))
        openFolder(userFolder);
    else if (Gui->clickedItem("game"))
        openFolder(gameFolder);
}

void TFileDialog::_controlList() {
    const TMouse& m = mouse();
    int wheel = svc::mouseWheel();
    // The wheel value is applied negated, so a positive value moves the list toward its top.
    if (wheel != 0 && m.inRect(LIST_X, LIST_Y, LIST_W, ROWS * ROW_H)) {
        scroll(-wheel);
        svc::flushMouse();  // the wheel's notches are taken
    }
    // The click area is one pixel shorter than the box, keeping the computed row within the ROWS
    // visible rows.
    if (!m.leftPressed || !m.inRect(LIST_X, LIST_Y, LIST_W, ROWS * ROW_H - 1)) return;
    int row = startN + (m.y - LIST_Y) / ROW_H;
    // A click below the last entry of a short list does nothing.
    if (row >= int(entries.size())) return;
    if (row == selected) {
        // A second click opens a folder or takes a file.
        if (entries[std::size_t(row)].folder) {
            openFolder(folder + "/" + entries[std::size_t(row)].name);
        } else {
            goOk();
        }
        return;
    }
    select(row);
}

void TFileDialog::_controlKeyboard() {
    if (svc::keyHit(KEY_ESCAPE)) {
        goCancel();
        return;
    }
    // Down with no selection picks the first row; select ignores an index past the end, so Down on
    // the last row does nothing.
    if (svc::keyHit(KEY_DOWN)) select(selected < 0 ? 0 : selected + 1);
    if (svc::keyHit(KEY_UP)) select(std::max(0, selected - 1));
    // Page Down with no selection counts from row 0 and stops at the last entry; on an empty list
    // the index is -1, which select ignores.
    if (svc::keyHit(KEY_PAGE_DOWN)) select(std::min(int(entries.size()) - 1, std::max(0, selected) + PAGE));
    if (svc::keyHit(KEY_PAGE_UP)) select(std::max(0, selected - PAGE));
    // Typed characters are taken one by one until the queue is empty or one of them ends the
    // dialog.
    while (int code = svc::getChar()) {
        _takeChar(code);
        if (done) return;
    }
}

void TFileDialog::_takeChar(int code) {
    // typeIntoEntry edits the name up to MAX_CHARS, refusing forbidden characters, and reports
    // whether the key accepted, cancelled or only edited.
    switch (typeIntoEntry(entry, code, MAX_CHARS, [this](int c) { return isForbidden(c); })) {
        case TEntryKey::Ok:
            goOk();
            break;
        case TEntryKey::Cancel:
            goCancel();
            break;
        case TEntryKey::Edited:
            break;
    }
}

bool TFileDialog::isForbidden(int code) const {
    // Only codes below 0x80 are checked against the list; all higher codes are let through.
    return code < 0x80 && std::string_view(FORBIDDEN).find(char(code)) != std::string_view::npos;
}

// Drawing.

int TFileDialog::draw() {
    // The screen underneath is drawn first, then dimmed by a 45% black layer.
    if (ekran) ekran->draw();
    svc::resetDrawState();
    svc::setColour(0, 0, 0);
    svc::setAlpha(0.45f);
    svc::drawRect(0, 0, svc::virtualWidth(), svc::virtualHeight());
    svc::resetDrawState();
    _drawGui();
    _drawRows();
    _drawName();
    svc::resetDrawState();
    _drawMouse();
    return 0;
}

void TFileDialog::_drawRows() {
    svc::setImageFont(font);
    int hovered = -1;
    const TMouse& m = mouse();
    // The hovered index can point past the list; it is only compared with row indices, never used
    // to index.
    if (m.inRect(LIST_X, LIST_Y, LIST_W, ROWS * ROW_H - 1)) hovered = startN + (m.y - LIST_Y) / ROW_H;
    for (int row = 0; row < ROWS && startN + row < int(entries.size()); ++row) {
        int index = startN + row;
        const TEntry& item = entries[std::size_t(index)];
        float y = float(LIST_Y + row * ROW_H);
        if (index == selected || index == hovered) {
            svc::setColour(247, 196, 64);
            svc::setAlpha(index == selected ? 0.35f : 0.15f);
            svc::drawRect(float(LIST_X), y, float(LIST_W), float(ROW_H));
        }
        svc::resetDrawState();
        // Icon frame 0 marks a folder, frame 1 a file.
        svc::drawImage(icons, float(LIST_X + 6), y + 3, item.folder ? 0 : 1);
        if (index == selected)
            svc::setColour(255, 232, 150);
        else
            svc::setColour(item.folder ? 247 : 255, item.folder ? 196 : 244, item.folder ? 64 : 214);
        svc::drawText(item.name, float(LIST_X + 12 + ICON_SIZE), y + float(ROW_H - svc::textHeight("A")) / 2);
    }
    // The scroll bar, when the list is longer than the box.
    if (int(entries.size()) > ROWS) {
        float track = float(ROWS * ROW_H);
        // The thumb's height is the visible share of the list; e.g. 10 rows of 40 entries give a
        // quarter of the track, and startN from 0 to entries minus ROWS moves it from top to
        // bottom.
        float h = track * float(ROWS) / float(entries.size());
        float y = float(LIST_Y) + (track - h) * float(startN) / float(int(entries.size()) - ROWS);
        svc::setColour(247, 196, 64);
        svc::setAlpha(0.7f);
        svc::drawRect(float(LIST_X + LIST_W - 8), y, 4, h);
    }
    svc::resetDrawState();
}

void TFileDialog::_drawName() {
    svc::setImageFont(font);
    svc::setColour(255, 244, 214);
    svc::drawText(entry, float(NAME_X), float(NAME_Y));
    if (caretOn) {
        int w = svc::textWidth(entry);
        // The caret sits 2 pixels past the typed text's width and is as tall as a line of text.
        svc::drawRect(float(NAME_X + w + 2), float(NAME_Y), 2, float(svc::textHeight("A")));
    }
    svc::resetDrawState();
}
