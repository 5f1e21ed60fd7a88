/*
 * Drives every result screen through one frame loop. setup loads the folder's GUI, background,
 * panel, font and texts. prepare resets the fade, panel and text ramps and runs the variant's
 * opening hook. mainLoop then runs frames until the fade-out ends and returns the fixed result.
 * Each update steps the ramps first, then _updateEfekt starts the next stage once the previous
 * ramp is at rest. Variants override only the text loading, what is shown and the opening hook,
 * and read the active profile's match and meczID whenever they are asked.
 */
#include "screens/ResultScreens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "datafiles/ImageChecked.h"
#include "datafiles/TextDraw.h"
#include "datafiles/TxtFile.h"
#include "effects/Konfetti.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "player/Managers.h"
#include "screens/SystemTick.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "services/Log.h"
#include "sound/GlobalSnd.h"
#include "tournament/Mecz.h"
#include "tournament/Team.h"

namespace {
constexpr const char* FONT_FILE = "gfx/fonts/font.ttf";
constexpr int FONT_SIZE = 24;
constexpr float CENTRE_X = 512, CENTRE_Y = 384;

// Turns degrees into radians, so panelScale's Sin(90 x per) runs from 0 at per 0 to 1 at per 1.
float sinDegrees(float degrees) {
    return std::sin(degrees * std::numbers::pi_v<float> / 180.0f);
}

// The quest of a cup that is over can no longer be picked up again.
void endQuest() {
    // It runs from the losing screens' opening hooks, so the quest is cleared as soon as the
    // screen opens, before the player presses ok.
    profileManager().activeProfile().questLevel = nullptr;
}

// The first knockout match's template number; the group's are below it.
constexpr int FIRST_KNOCKOUT_MATCH = 4;

// A side with no team gives "", so a half-filled match still yields a score line.
std::string shortName(const TTeamPtr& team) {
    return team ? team->nameShort : "";
}
}  // namespace

// Examples: meczID 4 gives round 1 and meczID 7 gives round 4, the final. Group ids 1 to 3 give -2
// to 0, which clamp to 0. Anything past 7 clamps to 4.
int knockoutRound(int meczID) {
    return std::clamp(meczID - FIRST_KNOCKOUT_MATCH + 1, 0, ROUNDS - 1);
}

TResultScreen::TResultScreen(std::string folder, std::string guiFile, std::string result)
    : folder_(std::move(folder)), guiFile_(std::move(guiFile)), result_(std::move(result)) {
    id = folder_;
}
TResultScreen::~TResultScreen() = default;

int TResultScreen::setup() {
    const std::string dir = "gfx/gui/" + folder_ + "/";
    Gui = loadGui(dir + guiFile_);
    img = loadImageChecked(dir + "back.jpg", svc::IMAGE_DEFAULT_FLAGS);
    panel = loadImageChecked(dir + "panel.png", svc::IMAGE_DEFAULT_FLAGS);
    // _drawPanel draws this image at the screen centre with a scale and a rotation, so the panel's
    // handle is set once here.
    svc::midHandleImage(panel);
    font = svc::loadImageFont(FONT_FILE, FONT_SIZE, svc::FONT_SMOOTH);
    // A missing font is only logged; setup goes on and the texts are drawn with whatever font
    // handle results.
    if (!font) svc::warningLog(std::string("Napotkano problem : font ") + FONT_FILE);
    // _loadTexts is virtual, so each variant reads its own lines from txt/<folder>.txt.
    _loadTexts(loadTxtFile("txt/" + folder_ + ".txt"));
    _loadImages();
    return 0;
}

void TResultScreen::_loadTexts(const TTxtFile& texts) {
    txtGratulacje = txtLine(texts, 1);
    txtInfo = txtLine(texts, 2);
}

int TResultScreen::prepare() {
    // handleInput calls Gui->clickedItem without a check, so a failed GUI load is replaced by an
    // empty TGui here.
    if (!Gui) Gui = std::make_unique<TGui>();
    wynik = result_;
    _exit = 0;
    // Opens fully black with the fade heading to clear, the panel and texts hidden; _updateEfekt
    // takes over from there.
    fade = 1;
    dFade = 0;
    alpha = dAlpha = 0;
    per = dPer = 0;
    in = 1;
    TKonfetti::reset();
    // A key or click still pending from the previous screen would otherwise count as "ok" and
    // close this one at once.
    svc::flushKeys();
    mouse().clear();
    _onOpening();
    _prepareDelta();
    return 0;
}

std::string TResultScreen::mainLoop() {
    prepare();
    runFrameLoop();
    return wynik;
}

// The ramps are stepped before _updateEfekt, so the stage changes use this frame's values.
int TResultScreen::update() {
    systemTick();
    _updateFade();
    _updatePer();
    _updateAlpha();
    _updateEfekt();
    if (_withKonfetti()) TKonfetti::_updateAll();
    _updateOwn();
    _updateGui();
    return 0;
}

int TResultScreen::_updatePer() {
    // At 0.02 a frame the panel takes 50 frames to go from 0 to 1.
    stepRamp(per, dPer, PER_STEP, delta);
    return 0;
}

// Each stage starts only when the previous ramp sits exactly on its target. Opening: clear fade,
// then the panel grows, then the texts fade in. Closing runs backwards: texts out, panel shrinks,
// fade to black, after which finished() ends the loop.
void TResultScreen::_updateEfekt() {
    if (in) {
        if (fade == 0 && dFade == 0) dPer = 1;
        if (per == 1 && dPer == 1) dAlpha = 1;
    } else {
        if (alpha == 0 && dAlpha == 0) dPer = 0;
        if (per == 0 && dPer == 0) dFade = 1;
    }
}

void TResultScreen::goOut() {
    dAlpha = 0;
    in = 0;
}

void TResultScreen::handleInput() {
    // While closing, further keys are ignored, so the sequence cannot be restarted halfway.
    if (!in) return;
    if (svc::keyHit(KEY_ESCAPE) || svc::keyHit(KEY_ENTER) || Gui->clickedItem("ok")) goOut();
}

float TResultScreen::panelScale() const {
    // Example: per 0.5 gives Sin 45 ≈ 0.707, so _drawPanel turns the panel 180 x 0.293 ≈ 53
    // degrees at 71% size and opacity.
    return sinDegrees(90 * per);
}

// The draw order sets the layering: background, confetti, the variant's layers, the panel, the
// texts at alpha, the GUI, the fade, then the cursor.
int TResultScreen::draw() {
    svc::resetDrawState();
    svc::drawImage(img, 0, 0);
    if (_withKonfetti()) TKonfetti::_drawAll();
    _drawBehindPanel();
    _drawPanel();
    svc::resetDrawState();
    svc::setAlpha(alpha);
    _drawTexts();
    svc::resetDrawState();
    _drawGui();
    _drawFade();
    _drawMouse();
    return 0;
}

void TResultScreen::_drawPanel() {
    const float s = panelScale();
    // While per is 0 the panel is not drawn at all.
    if (s <= 0) return;
    svc::resetDrawState();
    svc::setAlpha(s);
    svc::setScale(s, s);
    svc::setRotation(180 * (1 - s));
    svc::drawImage(panel, CENTRE_X, CENTRE_Y);
    svc::resetDrawState();
}

void TResultScreen::_drawTexts() {
    svc::setImageFont(font);
    svc::setColour(255, 255, 255);
    const std::string title = shownTitle();
    // The title is centred on CENTRE_X and truncated to whole pixels.
    svc::drawText(title, std::trunc(CENTRE_X - float(svc::textWidth(title)) / 2), TITLE_Y);
    drawTextBlock(shownInfo(), INFO_X, INFO_Y, INFO_WIDTH, "CENTER", font);
}

void TLoseGame::_onOpening() {
    globalSnd().loseLevel();
    endQuest();
}

void TPucharowaLose::_loadTexts(const TTxtFile& texts) {
    TResultScreen::_loadTexts(texts);
    txtMiejsce = txtLine(texts, 3);
    for (int round = 1; round < ROUNDS; ++round) txtRoundInfo[std::size_t(round)] = txtLine(texts, 3 + round);
}

std::string TPucharowaLose::shownInfo() const {
    const int round = knockoutRound(profileManager().activeProfile().meczID);
    return round > 0 ? txtRoundInfo[std::size_t(round)] : txtInfo;
}

void TPucharowaLose::_onOpening() {
    globalSnd().loseLevel();
    endQuest();
}

void TMatchEndInfo::_loadTexts(const TTxtFile& texts) {
    txtGratulacje = txtLine(texts, 1);
    txtUpss = txtLine(texts, 2);
    txtDraw = txtLine(texts, 3);
    txtInfo = txtLine(texts, 4);
    txtInfo2 = txtLine(texts, 5);
    txtInfo3 = txtLine(texts, 6);
    // The group's three lines sit in slot 0 in the same win, loss, draw order as the knockout
    // rounds.
    txtRoundInfo[0] = {txtInfo, txtInfo2, txtInfo3};
    // Each knockout round has its own three lines after the group's: won, lost, drawn.
    for (int round = 1; round < ROUNDS; ++round) {
        const int first = 7 + 3 * (round - 1);
        txtRoundInfo[std::size_t(round)] = {txtLine(texts, first), txtLine(texts, first + 1),
                                            txtLine(texts, first + 2)};
    }
}

int TMatchEndInfo::_outcome() const {
    const TMeczPtr& mecz = profileManager().activeProfile().mecz;
    // With no match the outcome counts as a win, so the screen shows the congratulations and the
    // confetti.
    if (!mecz) return 1;
    const int own = mecz->wynikGracza(), other = mecz->wynikWroga();
    return own < other ? -1 : own == other ? 0 : 1;
}

int TMatchEndInfo::round() const {
    return knockoutRound(profileManager().activeProfile().meczID);
}

std::string TMatchEndInfo::shownTitle() const {
    const int outcome = _outcome();
    return outcome < 0 ? txtUpss : outcome == 0 ? txtDraw : txtGratulacje;
}

std::string TMatchEndInfo::shownInfo() const {
    const int outcome = _outcome();
    const auto& texts = txtRoundInfo[std::size_t(round())];
    // Each round's array is indexed [0] win, [1] loss, [2] draw, the order _loadTexts reads them
    // in.
    return outcome < 0 ? texts[1] : outcome == 0 ? texts[2] : texts[0];
}

std::string TMatchEndInfo::scoreLine() const {
    const TMeczPtr& mecz = profileManager().activeProfile().mecz;
    if (!mecz) return "";
    // The score is in side A then side B order, from wynik1 and wynik2, not the player's score
    // first.
    return shortName(mecz->sideA) + " " + std::to_string(mecz->wynik1) + ":" + std::to_string(mecz->wynik2) +
           " " + shortName(mecz->sideB);
}

void TMatchEndInfo::_onOpening() {
    // Only a loss plays a sound here; unlike the other losing screens, this one leaves the quest
    // level as it is.
    if (_outcome() < 0) globalSnd().loseLevel();
}

void TMatchEndInfo::_drawTexts() {
    TResultScreen::_drawTexts();
    const std::string score = scoreLine();
    svc::drawText(score, std::trunc(512 - float(svc::textWidth(score)) / 2), SCORE_Y);
}
