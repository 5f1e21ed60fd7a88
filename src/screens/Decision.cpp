/*
 * Runs the no-moves decision screen and the pairing helpers that tell whether a shuffle can help.
 * prepare reloads the GUI and writes the profile's reshuffle and retry counts into the button
 * captions. It disables a button whose count is not positive, and also the shuffle button when
 * getPairesList finds no pair among cardsInPlay. Each frame the match screen behind keeps updating
 * and is drawn under the panel. A click stores the result in wynik and sets dAlpha to 0, and
 * mainLoop returns wynik once finished() sees the alpha gone.
 */
#include "screens/Decision.h"

#include <algorithm>

#include "cardgame/Card.h"
#include "datafiles/ImageChecked.h"
#include "datafiles/TextDraw.h"
#include "datafiles/TxtFile.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "levels/Level.h"
#include "player/Managers.h"
#include "screens/MainGame.h"
#include "screens/SystemTick.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/Log.h"

namespace {
constexpr const char* PANEL_FILE = "gfx/gui/check/panel.png";
constexpr const char* FONT_FILE = "gfx/gui/check/font.ttf";
constexpr int FONT_SIZE = 18;
constexpr float INFO_X = 330, INFO_Y = 270;
constexpr int INFO_WIDTH = 400;

// Only ordinary cards pair; the table's special cards (reserve slots, shots,
// padlocks ...) never do, whatever their names.
void addIfOrdinary(TCardDataList& list, const TCardDataPtr& data) {
    // Null data is skipped, and any id from CARD_RESERVE_SLOT upwards counts as a table special.
    if (data && data->id < CARD_RESERVE_SLOT) list.push_back(data);
}

void refreshHitRect(TButton& button) {
    // TEXT_SPEC_BUTTON1 buttons are measured by countDims2; measuring again after the caption
    // changes keeps the hit rectangle matched to the new text length.
    if (button._typ == TEXT_SPEC_BUTTON1)
        button.countDims2();
    else
        button.countDims();
}
}  // namespace

TCardDataPair getPaire(TCardDataList& list, const TCardDataPtr& card) {
    // A card no longer in the list (already paired earlier in the walk) gives an empty pair.
    auto self = std::find(list.begin(), list.end(), card);
    if (self == list.end()) return {};
    auto other = std::find_if(list.begin(), list.end(), [&](const TCardDataPtr& data) {
        // Compares by pointer, so the card never pairs with itself; the match is the first other
        // entry with the same nazwa.
        return data != card && data->nazwa == card->nazwa;
    });
    if (other == list.end()) return {};
    TCardDataPair pair{card, *other};
    // The partner is erased first; the card is then found again because that erase invalidates the
    // iterator `self`.
    list.erase(other);
    list.erase(std::find(list.begin(), list.end(), card));
    return pair;
}

std::vector<TCardDataPair> getPairesList(TCardDataList list) {
    std::vector<TCardDataPair> pairs;
    // The walk uses a copy because getPaire shrinks `list`. For A1, B1, A2, B2 (same letter, same
    // nazwa) the result is (A1, A2) and (B1, B2). A2 and B2 then find nothing, and a third A would
    // stay unpaired.
    const TCardDataList order = list;
    for (const TCardDataPtr& card : order) {
        TCardDataPair pair = getPaire(list, card);
        if (pair.first) pairs.push_back(pair);
    }
    return pairs;
}

TDecision::TDecision() {
    id = "DECISION";
}
TDecision::~TDecision() = default;

TDecision& decision() {
    static TDecision made;
    return made;
}

int TDecision::setup() {
    TTxtFile texts = loadTxtFile("txt/decision.txt");
    // Text lines are read by their 1-based number in decision.txt.
    txtInfo = txtLine(texts, 1);
    txtShuffle1 = txtLine(texts, 3);
    txtShuffle2 = txtLine(texts, 4);
    txtRetry1 = txtLine(texts, 5);
    txtRetry2 = txtLine(texts, 6);
    panel = loadImageChecked(PANEL_FILE, svc::IMAGE_DEFAULT_FLAGS);
    // With a middle handle, drawing at (512, 384) centres the panel on that point.
    svc::midHandleImage(panel);
    font = svc::loadImageFont(FONT_FILE, FONT_SIZE, svc::FONT_SMOOTH);
    if (!font) svc::warningLog(std::string("Napotkano problem : font ") + FONT_FILE);
    return 0;
}

int TDecision::prepare() {
    alpha = 0;
    // The panel fades in from 0; wynik defaults to "END" until a button is clicked.
    dAlpha = 1;
    fade = dFade = 0;
    wynik = "END";
    // Loaded afresh, so that the captions and states of the last run are gone.
    Gui = loadGui(GUI_FILE);
    // An empty GUI keeps the getItem and clickedItem calls working when the file cannot be loaded.
    if (!Gui) Gui = std::make_unique<TGui>();
    const TProfile& profile = profileManager().activeProfile();
    // The caption is the two text halves with the count between them, for example txtShuffle1 +
    // "3" + txtShuffle2.
    _setCountButton("shuffle", txtShuffle1 + std::to_string(profile.CReshuffle) + txtShuffle2,
                    profile.CReshuffle);
    _setCountButton("retry", txtRetry1 + std::to_string(profile.CRetry) + txtRetry2, profile.CRetry);
    // Even with a positive reshuffle count, the shuffle button is disabled when no pair is left.
    if (shuffleBezSensu()) {
        if (TGuiObjectPtr shuffle = Gui->getItem("shuffle")) shuffle->setState(0, 0);
    }
    svc::flushKeys();
    mouse().clear();
    _prepareDelta();
    return 0;
}

void TDecision::_setCountButton(const char* id, const std::string& caption, int count) {
    auto button = Gui->getItemAs<TButton>(id);
    if (!button) return;
    button->_txt = caption;
    refreshHitRect(*button);
    // A count of 0 or less leaves the button inactive (state 1) and grey.
    if (count > 0) return;
    button->setState(1, 0);
    button->setRGB(GREY, GREY, GREY);
}

std::string TDecision::mainLoop() {
    prepare();
    runFrameLoop();
    return wynik;
}

TCardDataList TDecision::cardsInPlay() const {
    TCardDataList list;
    // Without a match screen or level, only the player's wild cards are counted.
    if (game && game->level) {
        for (const TCardPtr& card : game->level->cards) addIfOrdinary(list, card->cd);
        for (const TCardPtr& card : game->level->listaRezerwowych) addIfOrdinary(list, card->cd);
        for (const TCardDataPtr& data : game->level->deck) addIfOrdinary(list, data);
    }
    for (const TCardPtr& card : profileManager().activeProfile().specCards) addIfOrdinary(list, card->cd);
    return list;
}

int TDecision::shuffleBezSensu() const {
    // An empty pair list means no two cards still in play share a rank.
    return getPairesList(cardsInPlay()).empty() ? 1 : 0;
}

int TDecision::update() {
    systemTick();
    // The match screen keeps running behind the panel while the choice is open.
    if (game) game->_updateFromOtherScreen();
    _updateAlpha();
    _updateGui();
    return 0;
}

int TDecision::draw() {
    // The match screen is drawn first so the panel and buttons lie over it.
    if (game) game->draw();
    svc::resetDrawState();
    svc::setAlpha(alpha);
    svc::drawImage(panel, 512, 384);
    svc::setColour(255, 244, 214);
    drawTextBlock(txtInfo, INFO_X, INFO_Y, INFO_WIDTH, "CENTER", font);
    svc::resetDrawState();
    _drawGui();
    if (game) game->_drawDebug();
    _drawMouse();
    return 0;
}

void TDecision::handleInput() {
    // After a choice dAlpha is 0, so further clicks during the fade-out are ignored.
    if (dAlpha == 0) return;
    if (Gui->clickedItem("end"))
        _choose("END");
    else if (Gui->clickedItem("shuffle"))
        _choose("SHUFFLE");
    else if (Gui->clickedItem("retry"))
        _choose("RETRY");
}

void TDecision::_choose(const char* result) {
    wynik = result;
    // A dAlpha of 0 starts the fade-out that finished() waits for.
    dAlpha = 0;
}
