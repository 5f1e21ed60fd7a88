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
// The entry is centred on this x, its top at ENTRY_Y.
constexpr int ENTRY_X = 500;
constexpr int ENTRY_Y = 340;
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
    font = svc::loadImageFont(FONT_FILE, FONT_SIZE, svc::FONT_SMOOTH);
    if (!font) svc::warningLog(std::string("Napotkano problem : font ") + FONT_FILE);
    forbiddenChars.clear();
    for (const char* c = FORBIDDEN; *c; ++c) forbiddenChars.emplace_back(1, *c);
    return 0;
}

int TEnterText::prepare(TEkran* screen, const std::string& prompt, const std::string& text, int mode) {
    ekran = screen;
    if (!Gui) Gui = std::make_unique<TGui>();
    if (auto label = Gui->getItemAs<TText>("text")) label->_txt = prompt;
    entry = text;
    txtStart = upperText(text);
    alpha = 0;
    dAlpha = 1;
    int cancelShown = mode ? 0 : 1;
    if (TGuiObjectPtr cancel = Gui->getItem("cancel")) cancel->setState(cancelShown, cancelShown);
    if (TGuiObjectPtr ok = Gui->getItem("ok")) {
        ok->dim.x = cancelShown ? okX : float(ENTRY_X);
        ok->countDims();
    }
    _exit = 0;
    time = 0;
    switchOn = 0;
    return 0;
}

std::string TEnterText::mainloop(TEkran* screen, const std::string& prompt, const std::string& text,
                                 int mode) {
    prepare(screen, prompt, text, mode);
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
    int e = entry.empty() ? 0 : 1;
    if (TGuiObjectPtr ok = Gui->getItem("ok")) ok->setState(e, e);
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
    svc::setAlpha(alpha);
    _drawGui();
    svc::setImageFont(font);
    svc::setColour(255, 255, 255);
    svc::setAlpha(alpha);
    int w = svc::textWidth(entry);
    svc::drawText(entry, float(ENTRY_X - w / 2), float(ENTRY_Y));
    if (switchOn)
        svc::drawRect(float(ENTRY_X + w - w / 2), float(ENTRY_Y), float(svc::textWidth("A")),
                      float(svc::textHeight("A")));
    _drawMouse();
    return 0;
}
