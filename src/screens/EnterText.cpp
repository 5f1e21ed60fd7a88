#include "screens/EnterText.h"

#include "datafiles/TextUtils.h"
#include "datafiles/TxtFile.h"
#include "gui/Gui.h"
#include "gui/GuiText.h"
#include "screens/PopUp.h"
#include "screens/SystemTick.h"
#include "screens/TextEntry.h"
#include "services/Clock.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "services/Log.h"
#include "services/TextCodec.h"

namespace {
constexpr const char* GUI_FILE = "gfx/gui/enterText/enterText.gui";
constexpr const char* FONT_FILE = "gfx/fonts/font.ttf";
constexpr int FONT_SIZE = 24;
constexpr const char* CANCELLED = "//";
// The entry is centred on this x, its top at ENTRY_Y (as the GUI file
// places the dialog).
constexpr int ENTRY_X = 500;
constexpr int ENTRY_Y = 340;
// How dark the screen behind turns while the dialog is up.
constexpr float VEIL_ALPHA = 0.4f;
// Characters a profile name may not hold: they have meaning in the files
// the name ends up in, or make names hard to tell apart.
constexpr const char* FORBIDDEN = "\"{}()[]+-= *!@#$%^&\\/?<>.,:;'";

int now() {
    return svc::milliSecs();
}

}  // namespace

TEnterText::TEnterText() {
    id = "ENTER-TEXT";
}
TEnterText::~TEnterText() = default;

TEnterText& enterText() {
    static TEnterText made;
    return made;
}

int TEnterText::setup() {
    txtAlready = txtLine(loadTxtFile("txt/profileManager.txt"), 6);
    Gui = loadGui(GUI_FILE);
    if (TGuiObjectPtr ok = Gui->getItem("ok")) okX = ok->dim.x;
    loadedPlaces_.clear();
    for (const TGuiObjectPtr& object : Gui->_listaObiektow) loadedPlaces_.emplace_back(object, object->dim);
    if (TGuiObjectPtr frame = Gui->getItem("frame")) {
        loadedCentreX_ = frame->dim.x + frame->dim.w / 2;
        loadedCentreY_ = frame->dim.y + frame->dim.h / 2;
    }
    shiftX = shiftY = 0;
    font = svc::loadImageFont(FONT_FILE, FONT_SIZE, svc::FONT_SMOOTH);
    if (!font) svc::warningLog(std::string("Napotkano problem : font ") + FONT_FILE);
    forbiddenChars.clear();
    for (const char* c = FORBIDDEN; *c; ++c) forbiddenChars.emplace_back(1, *c);
    return 0;
}

void TEnterText::_placeAt(float centreX, float centreY) {
    shiftX = centreX - loadedCentreX_;
    shiftY = centreY > 0 ? centreY - loadedCentreY_ : 0;
    for (auto& [object, loaded] : loadedPlaces_) {
        object->dim.x = loaded.x + shiftX;
        object->dim.y = loaded.y + shiftY;
        object->countDims();
    }
}

int TEnterText::prepare(TEkran* screen, const std::string& prompt, const std::string& text, int mode,
                        float centreX, float centreY) {
    ekran = screen;
    if (!Gui) Gui = std::make_unique<TGui>();
    _placeAt(centreX, centreY);
    if (auto label = Gui->getItemAs<TText>("text")) label->_txt = prompt;
    entry = text;
    txtStart = upperText(text);
    alpha = 0;
    dAlpha = 1;
    int cancelShown = mode ? 0 : 1;
    if (TGuiObjectPtr cancel = Gui->getItem("cancel")) cancel->setState(cancelShown, cancelShown);
    if (TGuiObjectPtr ok = Gui->getItem("ok")) {
        ok->dim.x = (cancelShown ? okX : float(ENTRY_X)) + shiftX;
        ok->countDims();
    }
    _exit = 0;
    time = 0;
    switchOn = 0;
    return 0;
}

std::string TEnterText::mainloop(TEkran* screen, const std::string& prompt, const std::string& text, int mode,
                                 float centreX, float centreY) {
    prepare(screen, prompt, text, mode, centreX, centreY);
    runFrameLoop();
    svc::flushKeys();
    svc::flushMouse();
    return entry;
}

int TEnterText::update() {
    systemTick();
    // The screen that asked keeps moving behind the question (the menu's
    // logo finishes its drop).
    if (ekran) ekran->updateBackground();
    _updateAlpha();
    _updateGui();
    _updateEntry();
    return 0;
}

void TEnterText::_updateEntry() {
    if (time < now()) {
        time = now() + CARET_BLINK_MS;
        switchOn = !switchOn;
    }
    // An empty name cannot be confirmed: OK stays in its place, greyed, so
    // the buttons keep their centred row.
    int e = entry.empty() ? 0 : 1;
    if (TGuiObjectPtr ok = Gui->getItem("ok")) ok->setState(1, e);
}

void TEnterText::handleInput() {
    // Nothing is taken while the dialog fades in or out.
    if (alpha != 1.0f) return;
    _controlGUI();
    if (alpha != 1.0f) return;
    _controlKeyboard();
}

void TEnterText::_controlGUI() {
    if (Gui->clickedItem("OK"))
        goOk();
    else if (Gui->clickedItem("CANCEL"))
        goCancel();
}

void TEnterText::_controlKeyboard() {
    // Escape is a key, not a typed character, in the window's input.
    if (svc::keyHit(KEY_ESCAPE)) {
        goCancel();
        return;
    }
    if (int code = svc::getChar()) _takeChar(code);
}

void TEnterText::_takeChar(int code) {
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

bool TEnterText::isForbidden(int code) const {
    std::string typed;
    svc::appendUtf8(typed, char32_t(code));
    for (const std::string& c : forbiddenChars)
        if (c == typed) return true;
    return false;
}

void TEnterText::goOk() {
    if (checkEntry()) {
        showPopUp(txtAlready, this);
        return;
    }
    if (entry.empty()) return;
    alpha = 0;
    dAlpha = 0;
}

void TEnterText::goCancel() {
    entry = CANCELLED;
    alpha = 0;
    dAlpha = 0;
}

int TEnterText::checkEntry() const {
    std::string name = upperText(entry);
    if (name == txtStart) return 0;
    for (const std::string& taken : takenNames())
        if (upperText(taken) == name) return 1;
    return 0;
}

int TEnterText::draw() {
    if (ekran) ekran->draw();
    svc::resetDrawState();
    svc::setColour(0, 0, 0);
    svc::setAlpha(VEIL_ALPHA * alpha);
    svc::drawRect(0, 0, float(svc::VIRTUAL_WIDTH), float(svc::VIRTUAL_HEIGHT));
    svc::setColour(255, 255, 255);
    svc::setAlpha(alpha);
    _drawGui();
    svc::setImageFont(font);
    svc::setColour(255, 255, 255);
    svc::setAlpha(alpha);
    int w = svc::textWidth(entry);
    float x = float(ENTRY_X) + shiftX, y = float(ENTRY_Y) + shiftY;
    svc::drawText(entry, x - float(w / 2), y);
    if (switchOn)
        svc::drawRect(x + float(w - w / 2), y, float(svc::textWidth("A")), float(svc::textHeight("A")));
    _drawMouse();
    return 0;
}
