/*
 * Runs a carousel of other games' pictures until the player leaves. Setup reads the pictures, web
 * addresses and texts, and placeGames pads the list with empty places on both sides. The centre
 * index ind never changes. A slide ramps p toward dP, shownTab draws each place part of the way to
 * its neighbour's tab, and once p arrives the vector is rotated one place and the tabs are
 * rebuilt. Drawing and the pointer test use the same nearest-first order, so the picture drawn on
 * top is the one a click hits. The fade runs from black on entry and back to black on leaving.
 */
#include "screens/MoreGames.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "datafiles/ImageChecked.h"
#include "datafiles/RCMFile.h"
#include "datafiles/TxtFile.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "gui/Mouse.h"
#include "screens/Ekran.h"
#include "screens/SystemTick.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "services/Log.h"
#include "services/Platform.h"

namespace {
constexpr const char* DIR = "gfx/gui/more/";
constexpr const char* FONT_FILE = "gfx/fonts/font.ttf";
constexpr int FONT_SIZE = 20;
constexpr float FADE_STEP = 0.05f;
constexpr float SHADOW_ALPHA = 0.3f, SHADOW_OFFSET = 10;
constexpr float LIT_ALPHA = 0.3f;

float sinDegrees(float degrees) {
    return std::sin(degrees * std::numbers::pi_v<float> / 180.0f);
}

// The button's own hit test of this frame: its whole picture, wherever the
// pointer is on it.
bool heldOver(TGui* gui, std::string_view id) {
    if (!gui) return false;
    TGuiObjectPtr item = gui->getItem(id);
    // The arrow counts only when it is visible, active and under the pointer, with the left button
    // pressed or held this frame. An arrow greyed by update (_a 0) never counts, so holding it
    // does nothing.
    return item && item->_v && item->_a && item->_over && mouse().leftHolded + mouse().leftPressed > 0;
}
}  // namespace

TMoreGames::TMoreGames()
    : openAddress([](std::string_view url) { return svc::openUrl(url); }),
      addressOutcome(svc::browserOutcome) {}
TMoreGames::~TMoreGames() = default;

int TMoreGames::setup() {
    gui = loadGui(std::string(DIR) + "more.gui");
    back = loadImageChecked(std::string(DIR) + "back.jpg", svc::IMAGE_DEFAULT_FLAGS);
    svc::midHandleImage(back);
    readImg[0] = loadImageChecked(std::string(DIR) + "read.png", svc::IMAGE_DEFAULT_FLAGS);
    readImg[1] = loadImageChecked(std::string(DIR) + "read2.png", svc::IMAGE_DEFAULT_FLAGS);
    for (const svc::TImagePtr& image : readImg) svc::midHandleImage(image);
    font = svc::loadImageFont(FONT_FILE, FONT_SIZE, svc::FONT_SMOOTH);
    const TTxtFile texts = loadTxtFile("txt/moreGames.txt");
    txtOpening = txtLine(texts, 1);
    txtNoBrowser = txtLine(texts, 2);

    TRCMFile file = openRCMFile("data/MORE_GAMES.dat");
    std::vector<TGameCom> list;
    const int count = file.getCount("games::i", 100);
    for (int i = 1; i <= count; i++) {
        const std::string key = "games::game" + std::to_string(i) + "::";
        TGameCom game;
        game.id = file.getInt(key + "id");
        game.url = file.getString(key + "url");
        game.img = loadImageChecked(file.getString(key + "gfx"), svc::IMAGE_DEFAULT_FLAGS);
        svc::midHandleImage(game.img);
        list.push_back(std::move(game));
    }
    placeGames(std::move(list));
    return 0;
}

void TMoreGames::placeGames(std::vector<TGameCom> list) {
    const int n = int(list.size());
    // Example with three games: 10 places, the games at indices 5, 6 and 7, indices 0 to 4 and 8
    // to 9 left empty. With no games there are four empty places and holdsGame is false
    // everywhere.
    games.assign(std::size_t(2 * n + 4), TGameCom{});
    for (int i = 1; i <= n; i++) games[std::size_t(n + 1 + i)] = std::move(list[std::size_t(i - 1)]);
    // n + 2 is where the first game was put, so it opens in the centre.
    ind = n + 2;
    p = dP = 0;
    createTabs();
}

bool TMoreGames::holdsGame(int index) const {
    return index >= 0 && index < int(games.size()) && games[std::size_t(index)].img != nullptr;
}

TMoreGames::TTab TMoreGames::tabOf(int index) const {
    // Symmetric about the centre: the row never leans to one side.
    const int distance = index - ind;
    const int away = std::abs(distance);
    // Example: ind + 1 gets x 812, scale 0.8 and alpha 1; ind + 2 gets x 1112, scale 0.64 and
    // alpha 0, so it waits unseen.
    return {CENTRE_X + STEP * float(distance), std::pow(SHRINK, float(away)),
            away <= SHOWN_EACH_SIDE ? 1.0f : 0.0f};
}

void TMoreGames::createTabs() {
    for (int i = 0; i < int(games.size()); i++) {
        TTab tab = tabOf(i);
        TGameCom& game = games[std::size_t(i)];
        game.x = tab.x;
        game.s = tab.s;
        game.a = tab.a;
    }
}

TMoreGames::TTab TMoreGames::shownTab(int index) const {
    const TGameCom& game = games[std::size_t(index)];
    TTab from{game.x, game.s, game.a};
    if (p == 0) return from;
    // Moving left (p below 0) each place slides toward its left neighbour's tab.
    TTab to = tabOf(index + (p < 0 ? -1 : 1));
    // The sine eases the slide: at p 0.5 a place is already about 71% of the way there, and at p 1
    // it sits on the neighbour's tab.
    const float t = sinDegrees(90 * std::fabs(p));
    return {from.x + (to.x - from.x) * t, from.s + (to.s - from.s) * t, from.a + (to.a - from.a) * t};
}

int TMoreGames::prepare() {
    fade = 1;
    dFade = 0;
    _leaving = false;
    _openedUrl.clear();
    _noticeUntil = 0;
    p = dP = 0;
    createTabs();
    svc::flushKeys();
    svc::flushMouse();
    return 0;
}

std::string TMoreGames::mainLoop() {
    if (!gui) setup();
    prepare();
    // fade is back at 1 (full black) only after dFade was set to 1 by leaving, so the loop ends on
    // a black screen. On entry fade also starts at 1, but _leaving is still false then.
    while (!(_leaving && fade == 1)) {
        svc::clearScreen();
        update();
        draw();
        svc::presentFrame();
        control();
    }
    svc::flushKeys();
    svc::flushMouse();
    return "MAIN-MENU";
}

void TMoreGames::update() {
    systemTick();
    stepRamp(fade, dFade, FADE_STEP, delta);
    _updateMotion();
    over = placeUnderPointer();
    if (gui) {
        // An arrow with no game on its side is greyed.
        if (TGuiObjectPtr prev = gui->getItem("PREV")) prev->_a = holdsGame(ind - 1) ? 1 : 0;
        if (TGuiObjectPtr next = gui->getItem("NEXT")) next->_a = holdsGame(ind + 1) ? 1 : 0;
        gui->update();
    }
}

void TMoreGames::_updateMotion() {
    if (p == dP) return;
    stepRamp(p, dP, MOVE_STEP, delta);
    if (p != dP) return;
    // The vector only shifts once the slide has finished. The rotation puts each game on the place
    // whose tab it slid to, and the rebuilt tabs match what was on screen.
    if (dP != 0) _shiftGames(dP < 0 ? -1 : 1);
    p = dP = 0;
    createTabs();
}

void TMoreGames::_shiftGames(int direction) {
    // Left: every game moves one place to the left and the first place wraps
    // to the end; right is the reverse.
    if (games.empty()) return;
    if (direction < 0)
        std::rotate(games.begin(), games.begin() + 1, games.end());
    else
        std::rotate(games.rbegin(), games.rbegin() + 1, games.rend());
}

std::vector<int> TMoreGames::_placesNearestFirst() const {
    std::vector<int> places;
    for (int i = 0; i < int(games.size()); i++) {
        if (holdsGame(i)) places.push_back(i);
    }
    // A stable sort keeps index order among equal distances, so ind - 1 comes before ind + 1.
    std::stable_sort(places.begin(), places.end(),
                     [this](int a, int b) { return std::abs(a - ind) < std::abs(b - ind); });
    return places;
}

int TMoreGames::placeUnderPointer() const {
    // The nearest place first: it is drawn over the others.
    for (int i : _placesNearestFirst()) {
        TTab tab = shownTab(i);
        if (tab.a <= 0) continue;
        const svc::TImagePtr& img = games[std::size_t(i)].img;
        const float w = float(svc::imageWidth(img)) * tab.s, h = float(svc::imageHeight(img)) * tab.s;
        // The hit rectangle is centred on the place's drawn point and scaled with it, matching the
        // mid-handled picture that draw puts there.
        if (mouse().inRect(int(tab.x - w / 2), int(_yy - h / 2), int(w), int(h))) return i;
    }
    return -1;
}

void TMoreGames::control() {
    if (_leaving) return;
    if (svc::keyHit(KEY_ESCAPE) || (gui && gui->clickedItem("EXIT"))) {
        _leaving = true;
        dFade = 1;
        return;
    }
    // Moves and clicks are taken only at rest, so a slide cannot start in the middle of another or
    // open a game that is passing the centre.
    const bool atRest = p == 0 && dP == 0;
    if (atRest && (svc::keyHit(KEY_LEFT) || heldOver(gui.get(), "NEXT")) && holdsGame(ind + 1)) dP = -1;
    if (atRest && (svc::keyHit(KEY_RIGHT) || heldOver(gui.get(), "PREV")) && holdsGame(ind - 1)) dP = 1;
    if (atRest && mouse().leftPressed > 0 && over == ind) _openCentreGame();
}

void TMoreGames::_openCentreGame() {
    _openedUrl = games[std::size_t(ind)].url;
    _noticeUntil = svc::milliSecs() + NOTICE_MS;
    // The notice is shown even when opening fails; the failure is also logged.
    if (!openAddress(_openedUrl)) svc::warningLog("The web address could not be opened : " + _openedUrl);
    svc::flushMouse();
}

std::string TMoreGames::noticeText() const {
    if (_openedUrl.empty() || svc::milliSecs() > _noticeUntil) return "";
    // The outcome is read on every call, so the line can change from opening to no browser while
    // it is showing.
    const bool failed = addressOutcome() == svc::TUrlOpening::Failed;
    return (failed ? txtNoBrowser : txtOpening) + " " + _openedUrl;
}

void TMoreGames::_drawNotice() {
    const std::string text = noticeText();
    if (text.empty()) return;
    svc::resetDrawState();
    svc::setImageFont(font);
    // Centred on x 512 and truncated to a whole pixel; the dark box behind it reaches 16 pixels
    // past the text on each side and 8 above and below.
    const float x = std::trunc(512 - float(svc::textWidth(text)) / 2);
    svc::setColour(0, 0, 0);
    svc::setAlpha(0.6f);
    svc::drawRect(x - 16, NOTICE_Y - 8, float(svc::textWidth(text)) + 32, float(svc::textHeight()) + 16);
    svc::setColour(255, 255, 255);
    svc::setAlpha(1);
    svc::drawText(text, x, NOTICE_Y);
    svc::resetDrawState();
}

void TMoreGames::_drawPlace(int index, const TTab& tab, bool lit) {
    const TGameCom& game = games[std::size_t(index)];
    svc::setScale(tab.s, tab.s);
    // An unlit place gets a black shadow at 0.3 of its alpha, shifted 10 pixels scaled with the
    // place, before its picture is drawn.
    if (!lit) {
        svc::setBlend(svc::BLEND_ALPHA);
        svc::setColour(0, 0, 0);
        svc::setAlpha(SHADOW_ALPHA * tab.a);
        svc::drawImage(game.img, tab.x + SHADOW_OFFSET * tab.s, _yy + SHADOW_OFFSET * tab.s);
        svc::setColour(255, 255, 255);
        svc::setAlpha(tab.a);
    } else {
        // A lit place is the same picture drawn a second time in light blend at 0.3 alpha, over
        // the normal one that draw has already put down.
        svc::setBlend(svc::BLEND_LIGHT);
        svc::setAlpha(LIT_ALPHA * tab.a);
    }
    svc::drawImage(game.img, tab.x, _yy);
    if (lit) svc::setBlend(svc::BLEND_ALPHA);
    svc::setAlpha(tab.a);
    // The read label sits READ_BELOW pixels under the picture, scaled with it, and uses its second
    // image while the place is lit.
    svc::drawImage(readImg[lit ? 1 : 0], tab.x, _yy + READ_BELOW * tab.s);
}

void TMoreGames::draw() {
    svc::resetDrawState();
    svc::setBlend(svc::BLEND_ALPHA);
    svc::drawImage(back, 512, 384);
    const std::vector<int> order = _placesNearestFirst();
    // Drawn farthest first so the centre picture lands on top.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const int i = *it;
        TTab tab = shownTab(i);
        if (tab.a <= 0) continue;
        _drawPlace(i, tab, false);
        if (i == over) _drawPlace(i, tab, true);
    }
    svc::resetDrawState();
    _drawNotice();
    if (gui) gui->draw();
    // The black cover goes over the GUI too, but the pointer is drawn after it and stays visible.
    if (fade > 0) {
        svc::setBlend(svc::BLEND_ALPHA);
        svc::setAlpha(fade);
        svc::setColour(0, 0, 0);
        svc::drawRect(0, 0, 1024, 768);
        svc::setColour(255, 255, 255);
        svc::setAlpha(1);
    }
    mouse().draw();
}
