#include "screens/EventCardPanel.h"

#include <algorithm>
#include <cmath>

#include "datafiles/ImageChecked.h"
#include "datafiles/RCMFile.h"
#include "datafiles/TextDraw.h"
#include "datafiles/TxtFile.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "screens/LaterScreens.h"
#include "screens/MainGame.h"
#include "screens/SystemTick.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/Log.h"
#include "services/Random.h"
#include "sound/GlobalSnd.h"

namespace {
constexpr float PI = 3.14159265358979f;
constexpr int TITLE_SIZE = 34, OPIS_SIZE = 22;
// Places on the panel resting at the screen's centre; everything on it is
// lifted by the bounce.
constexpr float PANEL_X = 512, PANEL_Y = 384;
constexpr float CARD_X = 512, CARD_Y = 420;
constexpr float PICKED_CARD_X = 330;  // where the picked card slides to
constexpr float TITLE_Y = 205;
constexpr float OPIS_X = 440, OPIS_Y = 282;
constexpr float BUTTON_Y = 620;
// The pitch on the panel picture (x, y, w, h at rest).
constexpr float FIELD_X = 250, FIELD_Y = 264, FIELD_W = 524, FIELD_H = 318;
// The dark plate the description stands on, so it reads over the pitch; it
// keeps inside the pitch's rim.
constexpr float PLATE_X = 428, PLATE_Y = 272, PLATE_W = 324, PLATE_MARGIN = 8;
constexpr float PICK_GROWTH = 0.2f;
constexpr float GALPHA_STEP = 0.05f, PICK_STEP = 0.05f;

float sinDeg(float degrees) {
    return std::sin(degrees * PI / 180);
}

void flushPointer() {
    svc::flushMouse();
    mouse().clear();
}

void playIfAny(const char* sound) {
    if (sound) globalSnd().playMySound(sound);
}

std::string cardKey(int k, const char* field) {
    return "events::ev" + std::to_string(k) + "::" + field;
}
}  // namespace

TEventCardList loadEventCatalogue(std::string_view dataPath, std::string_view textPath) {
    TRCMFile file = openRCMFile(dataPath);
    TTxtFile texts = loadTxtFile(textPath);
    TEventCardList cards;
    int count = file.getCount("events::i");
    for (int k = 1; k <= count; ++k) {
        auto card = std::make_shared<TEventCard>();
        card->id = file.getInt(cardKey(k, "id"));
        card->img = loadImageChecked(file.getString(cardKey(k, "img")), svc::IMAGE_DEFAULT_FLAGS);
        if (card->img) svc::midHandleImage(card->img);
        card->name = txtLine(texts, file.getInt(cardKey(k, "name")));
        card->opis = txtLine(texts, file.getInt(cardKey(k, "opis")));
        cards.push_back(card);
    }
    return cards;
}

TEventCardList shuffledEvents(TEventCardList cards) {
    TEventCardList order;
    order.reserve(cards.size());
    while (!cards.empty()) {
        auto r = std::size_t(svc::rand(1, int(cards.size())));
        order.push_back(cards[r - 1]);
        cards.erase(cards.begin() + std::ptrdiff_t(r - 1));
    }
    return order;
}

TEventCardPanel::TEventCardPanel(std::string screenId, TStyle panelStyle) : style(panelStyle) {
    id = std::move(screenId);
}
TEventCardPanel::~TEventCardPanel() = default;

int TEventCardPanel::setup() {
    listaEventow = loadEventCatalogue(style.catalogue, style.texts);
    img = loadImageChecked(PANEL_FILE, svc::IMAGE_DEFAULT_FLAGS);
    svc::midHandleImage(img);
    // The call to stop the cards, shown where the name comes.
    int promptLine = openRCMFile(style.catalogue).getInt("events::prompt");
    prompt = promptLine > 0 ? txtLine(loadTxtFile(style.texts), promptLine) : "";
    Gui = loadGui(GUI_FILE);
    fontTitle = svc::loadImageFont(FONT_FILE, TITLE_SIZE, svc::FONT_SMOOTH);
    fontOpis = svc::loadImageFont(FONT_FILE, OPIS_SIZE, svc::FONT_SMOOTH);
    if (!fontTitle || !fontOpis) svc::warningLog(std::string("Napotkano problem : font ") + FONT_FILE);
    return 0;
}

// ---- A run ----

void TEventCardPanel::runPanel(TEkran* behind) {
    prepare(behind);
    runFrameLoop();
    svc::flushKeys();
    svc::flushKeys();
    flushPointer();
}

int TEventCardPanel::prepare(TEkran* behind) {
    _prepareStart(behind);
    _prepareCards();
    _preparePick();
    _prepareGui();
    return 0;
}

int TEventCardPanel::_prepareStart(TEkran* behind) {
    ekran = behind ? behind : game;
    alpha = 0;
    dAlpha = 1;
    fade = 0;
    dFade = DARKENING;
    jSpeed = 0.04f;
    jump = START_JUMP;
    jumpPer = 1;
    dJumpPer = 0;
    _exit = 0;
    gAlpha = 0;
    stepTime = style.stepTime;
    ind = 0;
    time = 0;
    cutJump();  // the first drop starts from 400 pixels
    jumpH = jump;
    state = "BEGIN";
    showCard = 0;
    return 0;
}

int TEventCardPanel::_prepareCards() {
    events = shuffledEvents(listaEventow);
    return 0;
}

int TEventCardPanel::_preparePick() {
    pickedEvent = nullptr;
    ps = dps = 0;
    movedOn_ = false;
    return 0;
}

int TEventCardPanel::_prepareGui() {
    if (!Gui) Gui = std::make_unique<TGui>();
    for (const TGuiObjectPtr& item : Gui->_listaObiektow) item->_alpha = item->_dAlpha = 0;
    if (TGuiObjectPtr ok = Gui->getItem("ok")) ok->setState(0, 0);
    if (TGuiObjectPtr stop = Gui->getItem("stop")) stop->setState(1, 1);
    playIfAny(style.showSound);
    return 0;
}

// ---- Every frame ----

int TEventCardPanel::update() {
    systemTick();
    _updateBack();
    _updateFade();
    _updateAlpha();
    _updateState();
    _updateGUI();
    updateTutorial(*this);
    return 0;
}

// What moves underneath: the match's cards finish their flights without
// the pointer, its bows and particles fly on; another screen keeps its own
// animations going.
int TEventCardPanel::_updateBack() {
    if (game && ekran == game) {
        if (game->level) game->level->updateCards_off();
        game->_updateFromOtherScreen();
    } else if (ekran) {
        ekran->updateBackground();
    }
    return 0;
}

int TEventCardPanel::_updateState() {
    if (state == "BEGIN") {
        _updateJump();
        if (jump == 0) {
            gAlpha = std::min(gAlpha + GALPHA_STEP * delta, 1.0f);
            if (gAlpha == 1) {
                state = "RANDOM";
                flushPointer();
            }
        }
    } else if (state == "RANDOM") {
        _updateRandom();
    } else if (state == "PICKED") {
        _updatePicked();
        if (ps == 1) {
            ps = 0;
            state = "MOVE";
            movedOn_ = true;
        }
    } else if (state == "MOVE") {
        _updatePicked();
    } else if (state == "END") {
        _updateJump();
    }
    return 0;
}

int TEventCardPanel::_updateJump() {
    if (jumpPer < dJumpPer) {
        jumpPer += jSpeed * delta;
        if (jumpPer > dJumpPer) {
            if (jump == START_JUMP) _exit = 1;  // the fly-out has left the screen
            jumpPer = dJumpPer;
            dJumpPer = 1 - dJumpPer;
        }
    }
    if (jumpPer > dJumpPer) {
        jumpPer -= jSpeed * delta;
        if (jumpPer < dJumpPer) {
            jumpPer = dJumpPer;
            dJumpPer = 1 - dJumpPer;
            cutJump();  // the panel has landed
        }
    }
    jumpH = sinDeg(90 * jumpPer) * jump;
    return 0;
}

int TEventCardPanel::cutJump() {
    jump /= 2.5f;
    jSpeed = std::min(jSpeed * 1.5f, 1.0f);
    if (jump < 1) jump = 0;
    return 0;
}

int TEventCardPanel::_updateRandom() {
    if (pickedEvent || gAlpha == 0 || showCard != 0 || events.empty()) return 0;
    int now = svc::milliSecs();
    if (now <= time) return 0;
    time = now + stepTime;
    ind++;
    playIfAny(style.stepSound);
    if (ind >= int(events.size())) ind = 0;
    return 0;
}

int TEventCardPanel::_updatePicked() {
    stepRamp(ps, dps, PICK_STEP, delta);
    return 0;
}

int TEventCardPanel::_updateGUI() {
    if (!Gui) return 0;
    for (const TGuiObjectPtr& item : Gui->_listaObiektow) {
        if (!pickedEvent) item->_alpha = item->_dAlpha = gAlpha;
        item->setPosition(item->dim.x, BUTTON_Y - jumpH);
    }
    if (pickedEvent) {
        if (TGuiObjectPtr stop = Gui->getItem("stop")) {
            stop->setState(1, 0);
            stop->_dAlpha = 0;
        }
        if (TGuiObjectPtr ok = Gui->getItem("ok")) {
            ok->setState(1, 1);
            ok->_dAlpha = 1;
        }
    }
    for (const char* button : {"stop", "ok"})
        if (TGuiObjectPtr item = Gui->getItem(button)) item->countDims();
    Gui->update();
    return 0;
}

// ---- Drawing ----

int TEventCardPanel::draw() {
    _drawBack();
    if (darken) _drawFade();
    _drawPanel();
    _drawPrompt();
    _drawCards();
    _drawPicked();
    svc::resetDrawState();
    _drawGui();
    svc::resetDrawState();
    drawTutorial(*this);
    svc::resetDrawState();
    _drawMouse();
    return 0;
}

int TEventCardPanel::_drawBack() {
    if (ekran) ekran->draw();
    svc::resetDrawState();
    return 0;
}

int TEventCardPanel::_drawPanel() {
    svc::resetDrawState();
    svc::setAlpha(alpha);
    svc::drawImage(img, PANEL_X, PANEL_Y - jumpH);
    return 0;
}

int TEventCardPanel::_drawPrompt() {
    // It gives way to the picked card's name as the card grows.
    float a = state == "RANDOM" || state == "BEGIN" ? gAlpha : state == "PICKED" ? gAlpha * (1 - ps) : 0;
    if (a <= 0 || prompt.empty()) return 0;
    svc::resetDrawState();
    svc::setImageFont(fontTitle);
    float x = std::trunc((1024 - float(svc::textWidth(prompt))) / 2);
    svc::setColour(0, 0, 0);
    svc::setAlpha(a * 0.5f);
    svc::drawText(prompt, x + 2, TITLE_Y + 2 - jumpH);
    svc::setColour(255, 222, 120);
    svc::setAlpha(a);
    svc::drawText(prompt, x, TITLE_Y - jumpH);
    svc::resetDrawState();
    return 0;
}

int TEventCardPanel::_drawCards() {
    if (gAlpha <= 0 || pickedEvent || events.empty()) return 0;
    svc::resetDrawState();
    svc::setAlpha(gAlpha);
    svc::drawImage(events[std::size_t(ind)]->img, CARD_X, CARD_Y - jumpH);
    return 0;
}

int TEventCardPanel::_drawPicked() {
    if (!pickedEvent) return 0;
    if (state == "PICKED") return _drawPickedScale();
    if (state == "MOVE") return _drawPickedMove();
    // While the panel flies out, the pick rides on it as it was last shown.
    if (state == "END") return movedOn_ ? _drawPickedMove() : _drawPickedScale();
    return 0;
}

int TEventCardPanel::_drawPickedScale() {
    float s = 1 + PICK_GROWTH * sinDeg(90 * ps);
    svc::resetDrawState();
    svc::setScale(s, s);
    svc::drawImage(pickedEvent->img, CARD_X, CARD_Y - jumpH);
    svc::resetDrawState();
    return 0;
}

TDim TEventCardPanel::descriptionField() {
    return createDim(int(FIELD_X), int(FIELD_Y), int(FIELD_W), int(FIELD_H));
}

TDim TEventCardPanel::descriptionPlate(int textHeight) {
    return createDim(int(PLATE_X), int(PLATE_Y), int(PLATE_W),
                     int(OPIS_Y - PLATE_Y + PLATE_MARGIN) + textHeight);
}

int TEventCardPanel::_drawPickedMove() {
    float s = sinDeg(90 * ps);
    float lift = jumpH;
    svc::resetDrawState();
    svc::setImageFont(fontTitle);
    float titleX = std::trunc((1024 - float(svc::textWidth(pickedEvent->name))) / 2);
    svc::setColour(0, 0, 0);
    svc::setAlpha(ps * 0.5f);
    svc::drawText(pickedEvent->name, titleX + 2, TITLE_Y + 2 - lift);
    svc::setColour(255, 255, 255);
    svc::setAlpha(ps);
    svc::drawText(pickedEvent->name, titleX, TITLE_Y - lift);

    // The plate fits the text: its height is measured by an unseen pass.
    svc::setAlpha(0);
    int height = drawTextBlock(pickedEvent->opis, OPIS_X, OPIS_Y - lift, OPIS_WIDTH, OPIS_ALIGN, fontOpis);
    TDim plate = descriptionPlate(height);
    svc::setColour(4, 10, 24);
    svc::setAlpha(ps * 0.55f);
    svc::drawRect(plate.x, plate.y - lift, plate.w, plate.h);
    svc::setColour(0, 0, 0);
    svc::setAlpha(ps * 0.5f);
    drawTextBlock(pickedEvent->opis, OPIS_X + 2, OPIS_Y + 2 - lift, OPIS_WIDTH, OPIS_ALIGN, fontOpis);
    svc::setColour(255, 255, 255);
    svc::setAlpha(ps);
    drawTextBlock(pickedEvent->opis, OPIS_X, OPIS_Y - lift, OPIS_WIDTH, OPIS_ALIGN, fontOpis);

    svc::resetDrawState();
    float scale = 1 + PICK_GROWTH * sinDeg(90 * (1 - ps));
    svc::setScale(scale, scale);
    svc::drawImage(pickedEvent->img, CARD_X + (PICKED_CARD_X - CARD_X) * s, CARD_Y - lift);
    svc::resetDrawState();
    return 0;
}

// ---- Input ----

void TEventCardPanel::handleInput() {
    if (Gui && gAlpha != 0) {
        if (state == "RANDOM" && Gui->clickedItem("stop"))
            stopEvent();
        else if (pickedEvent && state != "END" && Gui->clickedItem("ok"))
            useEvent();
    }
    _handleKeys();
}

void TEventCardPanel::land() {
    if (state != "BEGIN") return;
    jump = jumpH = 0;
    jumpPer = dJumpPer = 0;
    gAlpha = 1;
    state = "RANDOM";
}

int TEventCardPanel::stopEvent() {
    if (events.empty()) return 0;
    pickedEvent = events[std::size_t(ind)];
    dps = 1;
    state = "PICKED";
    flushPointer();
    return 0;
}

int TEventCardPanel::useEvent() {
    flushPointer();
    goExit();
    return 0;
}

int TEventCardPanel::goExit() {
    jump = START_JUMP;
    jumpPer = 0;
    dJumpPer = 1;
    jSpeed = 0.05f;
    dFade = 0;
    state = "END";
    playIfAny(style.hideSound);
    return 0;
}
