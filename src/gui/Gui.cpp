/*
 * Turns a .gui file's text into tokens and then declarations, and sends each declaration to the
 * factory for its type. Objects the factories return go on the end of the object list, in file
 * order. update then steps every object and keeps the id that was clicked and the id under the
 * pointer; clickedItem compares against these by name. draw walks the same list.
 */
#include "gui/Gui.h"

#include "datafiles/FatalError.h"
#include "datafiles/TextUtils.h"
#include "gui/Animation.h"
#include "gui/Belka.h"
#include "gui/Button.h"
#include "gui/GuiContext.h"
#include "gui/GuiText.h"
#include "gui/Window.h"
#include "services/Files.h"
#include "services/Input.h"
#include "services/KeyCodes.h"

TGui::TGui() {
    clear();
}

void TGui::clear() {
    _listaObiektow.clear();
    _clicked.clear();
    _over.clear();
}

// remPath is read before the folder changes so that it can be put back afterwards. Only the object
// list is emptied, so a reload adds the file's fonts to _fonts again.
void TGui::Load(std::string_view path) {
    remPath = svc::realPath(svc::currentDir());
    _myPath = svc::realPath(path);
    _listaObiektow.clear();
    std::string text = svc::loadText(_myPath);
    svc::changeDir(svc::extractDir(_myPath));
    loadFromText(text);
    svc::changeDir(remPath);
}

void TGui::loadFromText(std::string_view text) {
    for (const TGuiDeclaration& declaration : guiDeclarations(guiTokens(text))) {
        // After a fatal error (only reached when a test's handler returns)
        // the rest of the file is left unread.
        if (!_create(declaration)) return;
    }
}

// TFatalWatch tells whether fatalError ran during this call. A BAR declaration is read as nodes
// rather than flat entries. FONT and THEME register themselves and leave made null, so they never
// enter the object list. Unknown types also create nothing and raise no error.
bool TGui::_create(const TGuiDeclaration& d) {
    TFatalWatch watch;
    std::string type = upperText(d.type);
    const std::string& name = d.name;
    if (type == "BAR") {
        std::vector<TGuiNode> nodes;
        if (!readNodes(d.body, nodes)) return false;
        auto bar = TBelka::createFromList(name, nodes, this);
        if (bar) addItem(bar);
        return !watch.raised();
    }
    TGuiEntries entries;
    if (!readEntries(d.body, entries)) return false;
    TGuiObjectPtr made;
    if (type == "FONT") {
        TRGMFont::createFromList(name, entries, this);
    } else if (type == "THEME") {
        const TSimpleEntry* url = nullptr;
        for (const TSimpleEntry& entry : entries) {
            // Only the first URL entry counts; later ones are ignored.
            if (!url && upperText(entry._typ) == "URL") url = &entry;
        }
        if (!url) {
            fatalError("No path for theme file!");
        } else {
            createTheme(name, url->_value, this);
        }
    } else if (type == "BUTTON") {
        made = TButton::CreateFromList(name, entries, this);
    } else if (type == "TEXT") {
        made = TText::createFromList(name, entries, this);
    } else if (type == "TEXTENTRY") {
        made = TTextEntry::createFromList(name, entries, this);
    } else if (type == "ANIM") {
        made = TRGMAnimation::createFromList(name, entries);
    } else if (type == "WINDOW") {
        made = TWindow::createFromList(name, entries, this);
    }
    // A factory that raised a fatal error may still have returned an object; it is dropped instead
    // of added.
    if (watch.raised()) return false;
    if (made) addItem(made);
    return true;
}

TGuiObjectPtr TGui::getItem(std::string_view id) const {
    for (const TGuiObjectPtr& obj : _listaObiektow) {
        if (sameTextNoCase(obj->_id, id)) return obj;
    }
    return nullptr;
}

int TGui::clickedItem(std::string_view id) {
    // Nothing clicked is no click, whatever id is asked for.
    if (_clicked.empty() || !sameTextNoCase(_clicked, id)) return 0;
    guiClickSound();
    return 1;
}

void TGui::forgetPointer() {
    _clicked.clear();
    _over.clear();
    for (const TGuiObjectPtr& obj : _listaObiektow) obj->forgetPointer();
}

// Later objects overwrite earlier ones, so when two overlapping objects both report a hover, the
// later one in the list wins. A selector gives its inner operation names instead of its own id. It
// is cleaned whenever any click has been recorded so far this frame, even one from an earlier
// object.
void TGui::update() {
    std::string previousOver = _over;
    _clicked.clear();
    _over.clear();
    // A copy: an object's step may change the list (a screen adding items).
    std::vector<TGuiObjectPtr> objects = _listaObiektow;
    for (const TGuiObjectPtr& obj : objects) {
        obj->update(0, 0);
        if (auto* selector = dynamic_cast<TGuiSelector*>(obj.get())) {
            if (!selector->_clickedOp.empty()) _clicked = selector->_clickedOp;
            if (!selector->_overOp.empty()) _over = selector->_overOp;
            if (!_clicked.empty()) selector->_clean();
            continue;
        }
        if (obj->_clicked) _clicked = obj->_id;
        if (obj->_over) _over = obj->_id;
    }
    // reload rebuilds _listaObiektow only after the loop, which ran over its own copy.
    if (guiReloadKeysEnabled() && svc::keyDown(KEY_LEFT_CONTROL) && svc::keyHit(KEY_L)) reload();
    // The over sound plays only when the pointer reaches a new object; moving off every object is
    // silent.
    if (_over != previousOver && !_over.empty()) guiOverSound();
}

// Hidden objects (_v zero) are skipped; the rest are drawn in list order.
void TGui::draw() {
    for (const TGuiObjectPtr& obj : _listaObiektow) {
        if (obj->_v) obj->draw(0, 0);
    }
}

// Setting both the current and the target alpha means no easing follows the change.
void TGui::setGuiAlpha(float a) {
    for (const TGuiObjectPtr& obj : _listaObiektow) {
        obj->_alpha = a;
        obj->_dAlpha = a;
    }
}

// A missing file still returns a GUI, an empty one, so the caller never receives null.
std::unique_ptr<TGui> loadGui(std::string_view path) {
    auto gui = std::make_unique<TGui>();
    if (svc::fileType(path) != svc::FILE_REGULAR) {
        fatalError("Plik : " + svc::realPath(path) + " nie istenieje!");
        return gui;
    }
    gui->Load(path);
    return gui;
}
