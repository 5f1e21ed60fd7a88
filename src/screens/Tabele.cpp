/*
 * Shows the cup's tables. In the group phase, or when the cup ended there, it shows the group
 * tabs, the picked group's standings and its fixtures. Otherwise it shows the knockout bracket
 * over tab_wc.png, one column per stage reached. prepare starts on the player's group, sorts the
 * groups and shows PLAY or MENU. update tracks which tab is under the pointer. draw puts the
 * static parts into a still layer and draws the particles, tutorial, fade and cursor over it.
 * Leaving by PLAY, MENU or Escape returns MAIN-GAME while the active profile still has a level of
 * its match, otherwise MAIN-MENU.
 */
#include "screens/Tabele.h"

#include <algorithm>

#include "datafiles/ImageChecked.h"
#include "datafiles/TxtFile.h"
#include "effects/Particles.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "player/Managers.h"
#include "player/Profile.h"
#include "player/ProfileManager.h"
#include "screens/DeveloperKeys.h"
#include "screens/LaterScreens.h"
#include "screens/SystemTick.h"
#include "screens/TutorialObj.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "services/Log.h"
#include "sound/GlobalSnd.h"
#include "tournament/CupProgress.h"
#include "tournament/WorldCup.h"

namespace {
constexpr const char* DIR = "gfx/gui/tabele/";
constexpr const char* FONT_FILE = "gfx/fonts/bluehigh.ttf";
constexpr const char* TEXT_FILE = "txt/tabele.txt";

constexpr TRGB BLACK{0, 0, 0};
constexpr TRGB WHITE{255, 255, 255};
constexpr TRGB GREY{100, 100, 100};
constexpr TRGB RED{200, 0, 0};
constexpr float ALPHA = 0.8f;  // most of the screen is drawn a little see-through

constexpr int TITLE_X = 512;
constexpr int TABS_X = 83, TABS_GAP = 5, TABS_Y = 56, TAB_LABEL_Y = 71;
constexpr int TAB_HIT_X = 79, TAB_HIT_GAP = 6, TAB_HIT_PICKED_Y = 47, TAB_HIT_NORMAL_Y = 60;
constexpr int BACK_X = 79, BACK_Y = 92;
constexpr int HEADS_Y = 125;
constexpr int ROW_STEP = 33, ROW_OFFSET = 35, FLAG_OFFSET_X = 30, FLAG_OFFSET_Y = 43;
constexpr int FIXTURES_HEAD_Y = 320, FIXTURES_Y = 360, FIXTURE_STEP = 34;
constexpr int SIDE_A_END_X = 480, SIDE_B_X = 540, SCORE_X = 512;
constexpr int WC_X = 79, WC_Y = 50;
constexpr int BRACKET_FLAG_DX = 25, BRACKET_FLAG_DY = 10;

// Where the names of a stage's match a stand: x, side A's y and side B's y.
struct TBracketSlot {
    int x, yA, yB;
};
// a is the match's index within its stage. Example: stage 1, a 2 gives x 155 with sides at y 261
// and 286. Each later stage doubles the row spacing (63, 126, 251). The final, and any stage past
// 3, always sits at 705 / 240 / 493.
TBracketSlot bracketSlot(int stage, int a) {
    switch (stage) {
        case 1:
            return {155, 135 + 63 * a, 160 + 63 * a};
        case 2:
            return {365, 145 + 126 * a, 210 + 126 * a};
        case 3:
            return {565, 178 + 251 * a, 304 + 251 * a};
        default:
            return {705, 240, 493};
    }
}

// Where the hairlines of a stage end on tab_wc.png (the next column less 52,
// the final at 930): a name stops short of them.
int bracketNameEnd(int stage) {
    // Example: stage 2 names end at 513 - 6 = 507. Stages outside 1 to 4 clamp to the nearest
    // column.
    constexpr int ENDS[] = {313, 513, 653, 930};
    constexpr int GAP = 6;
    return ENDS[std::clamp(stage, 1, 4) - 1] - GAP;
}
// A long name shrinks to fit its slot down to this scale; below it the short name is used.
constexpr float MIN_NAME_SCALE = 0.8f;

// Colour and alpha stay set for everything drawn after this, until the next call or
// resetDrawState.
void ink(TRGB colour, float alpha) {
    svc::setColour(colour.r, colour.g, colour.b);
    svc::setAlpha(alpha);
}

// The integer halving truncates, so odd widths sit half a pixel to the left.
int centredX(const std::string& text, int centre) {
    return centre - svc::textWidth(text) / 2;
}

// A text centred on x over a faint black copy one pixel right and down.
void drawHeading(const std::string& text, int x, int y) {
    int left = centredX(text, x);
    ink(BLACK, 0.3f);
    svc::drawText(text, float(left + 1), float(y + 1));
    ink(BLACK, 1.0f);
    svc::drawText(text, float(left), float(y));
}

void drawFlag(const TTeamPtr& team, int x, int y) {
    if (!team || !team->flag) return;
    ink(WHITE, ALPHA);
    svc::drawImage(team->flag, float(x), float(y));
}

// The stage numbered r; getPoziom would trace every frame.
TPoziomPtr stageOf(const TWorldCup& cup, int r) {
    // A linear scan by id that skips empty entries; a stage not yet created gives nullptr.
    for (const TPoziomPtr& stage : cup.poziomy) {
        if (stage && stage->id == r) return stage;
    }
    return nullptr;
}

bool cheatsEnabled() {
    return developerKeysOn();
}
}  // namespace

TTabele::TTabele() {
    id = "TABELE";
}
TTabele::~TTabele() = default;

int TTabele::setup() {
    TTxtFile texts = loadTxtFile(TEXT_FILE);
    std::string* lines[] = {&txtData,       &txtGodzina,     &txtMiasto,        &txtDruzyna,
                            &txtWynik,      &txtGrupa,       &txtMecze,         &txtWin,
                            &txtRemis,      &txtLose,        &txtBramki,        &txtPunkty,
                            &txtMeczeGrupy, &txtFazaGrupowa, &txtFazaPucharowa, &txtGroupTitle};
    for (int i = 0; i < int(std::size(lines)); ++i) *lines[i] = txtLine(texts, i + 1);
    txtGroupTab = columnHeads();
    txtGroupTabData = {txtData, txtMiasto, txtDruzyna, txtWynik, txtDruzyna};
    // odx[0] is the left edge of the team names; odx[1] to odx[6] are the centres of the six
    // number columns, in rowValues' order.
    odx = {200, 400, 500, 580, 670, 760, 850, 0, 0, 0};
    odx2 = {0, 100, 180, 300, 420, 0, 0, 0, 0, 0};

    std::string dir = DIR;
    gfx = loadImageChecked(dir + "back.jpg", svc::IMAGE_DEFAULT_FLAGS);
    tab_picked = loadImageChecked(dir + "tab_picked.png", svc::IMAGE_DEFAULT_FLAGS);
    tab_normal = loadImageChecked(dir + "tab_normal.png", svc::IMAGE_DEFAULT_FLAGS);
    tab_back = loadImageChecked(dir + "tab_back.png", svc::IMAGE_DEFAULT_FLAGS);
    tab_wc = loadImageChecked(dir + "tab_wc.png", svc::IMAGE_DEFAULT_FLAGS);
    Gui = loadGui(dir + "tabele.gui");

    font = svc::loadImageFont(FONT_FILE, 24, svc::FONT_SMOOTH);
    font2 = svc::loadImageFont(FONT_FILE, 20, svc::FONT_SMOOTH);
    opisFont = svc::loadImageFont(FONT_FILE, 26, svc::FONT_SMOOTH);
    opisTabFont = svc::loadImageFont(FONT_FILE, 30, svc::FONT_SMOOTH);
    // A missing font is only logged; the screen still opens.
    if (!font || !font2 || !opisTabFont)
        svc::warningLog(std::string("Napotkano problem : font ") + FONT_FILE);
    return 0;
}

int TTabele::prepare() {
    wynik = "PLAY";
    _exit = 0;
    // The tables open without a fade-in; goExit later sets both fade values to 1.
    fade = dFade = 0;
    if (!Gui) Gui = std::make_unique<TGui>();
    TWorldCup* wc = cup();
    // Without a cup, grupa stays null and both group drawers return at once.
    grupa = wc ? wc->grupaGracza : nullptr;
    overGrupa = nullptr;
    globalSnd().playMyMusic("tabs");
    // The groups are sorted before the first frame, so the standings rows come out in table order.
    if (wc) wc->sortujGrupy();
    // Gui has just been made non-null, which _showWayOn needs because it calls Gui->getItem
    // unchecked.
    _showWayOn();
    _prepareDelta();
    return 0;
}

std::string TTabele::mainLoop() {
    prepare();
    runFrameLoop();
    return wynik;
}

int TTabele::update() {
    systemTick();
    _updateGui();
    _updatePhase();
    updateEmitters();
    updateParticles();
    updateTutorial(*this);
    return 0;
}

int TTabele::draw() {
    // The tables are hundreds of glyphs that rest while the sparkles, the
    // fade and the cursor move over them: one picture while they do.
    svc::beginStillLayer();
    _drawBack();
    _drawPhase();
    svc::resetDrawState();
    _drawGui();
    svc::endStillLayer();
    drawParticles();
    drawTutorial(*this);
    svc::resetDrawState();
    _drawFade();
    _drawMouse();
    return 0;
}

void TTabele::handleInput() {
    _controlGUI();
    _controlKEYBOARD();
}

int TTabele::_controlGUI() {
    // Both buttons lead to goExit, which chooses the result from the profile, not from the button
    // clicked.
    if (Gui && (Gui->clickedItem("PLAY") || Gui->clickedItem("MENU"))) goExit();
    return 0;
}

void TTabele::_showWayOn() {
    // A cup that is over has no match to play: MENU stands where PLAY stood.
    const bool playing = hasLevelToPlay();
    // _v is set to 1 on the button that applies and 0 on the other, so only one way on is offered.
    if (TGuiObjectPtr play = Gui->getItem("PLAY")) play->_v = playing ? 1 : 0;
    if (TGuiObjectPtr menu = Gui->getItem("MENU")) menu->_v = playing ? 0 : 1;
}

int TTabele::_controlKEYBOARD() {
    if (svc::keyHit(KEY_ESCAPE)) goExit();
    // Jumping to the final would wreck a real cup: a developer key only.
    if (cheatsEnabled() && svc::keyHit(KEY_N)) goPucharowa();
    return 0;
}

int TTabele::goExit() {
    tutorial().hideAll();
    fade = dFade = 1;
    // After the last match of a cup that is over (lost, or won) there is no
    // level left to play: the tables were a last look, the menu comes next.
    wynik = hasLevelToPlay() ? "MAIN-GAME" : "MAIN-MENU";
    return 0;
}

bool TTabele::hasLevelToPlay() const {
    // A cup that is over leaves levelId past the last level of its match.
    const TProfile& p = profileManager().activeProfile();
    // Example: a match with 3 levels has a level to play for levelId 1 to 3, but not at 4, nor
    // without a match.
    return p.mecz && p.levelId >= 1 && p.levelId <= int(p.mecz->levels.size());
}

int TTabele::goPucharowa() {
    if (TWorldCup* wc = cup()) wc->goToPucharowa();
    return 0;
}

TWorldCup* TTabele::cup() const {
    return profileManager().activeProfile().worldCup.get();
}

// Drawing.

int TTabele::_drawBack() {
    svc::resetDrawState();
    svc::drawImage(gfx, 0, 0);
    return 0;
}

int TTabele::_drawPhase() {
    TWorldCup* wc = cup();
    if (!wc) return 0;
    if (showsGroups()) return _drawGrupowa();
    return _drawPucharowa();
}

int TTabele::_updatePhase() {
    if (showsGroups()) _updateGrupowa();
    return 0;
}

bool TTabele::showsGroups() const {
    // Out in the group no stage was reached: the groups' final tables say
    // more than an empty bracket.
    TWorldCup* wc = cup();
    // faza 0 is the group phase; poziom 0 means no knockout stage was reached, so the groups are
    // shown even after the cup moved on.
    return wc && (wc->faza == 0 || wc->poziom == 0);
}

int TTabele::_drawTitle(const std::string& text) {
    svc::resetDrawState();
    svc::setImageFont(opisTabFont);
    int w = svc::textWidth(text);
    ink(BLACK, 0.5f);
    // The title is layered: a half-alpha shadow 3 px right and down, black copies 1 px up-left and
    // down-right as an outline, then white on top at y 10.
    svc::drawText(text, float(TITLE_X + 3 - w / 2), 13);
    ink(BLACK, 1.0f);
    svc::drawText(text, float(TITLE_X - 1 - w / 2), 9);
    svc::drawText(text, float(TITLE_X + 1 - w / 2), 11);
    ink(WHITE, 1.0f);
    svc::drawText(text, float(TITLE_X - w / 2), 10);
    return 0;
}

int TTabele::_drawGrupowa() {
    _drawTitle(txtFazaGrupowa);
    _draw_GRUPOWA_Tabs();
    _draw_GRUPOWA_Back();
    _draw_GRUPOWA_Opis();
    _drawGroupMetches();
    svc::resetDrawState();
    return 0;
}

int TTabele::_draw_GRUPOWA_Tabs() {
    TWorldCup* wc = cup();
    svc::resetDrawState();
    svc::setImageFont(font);
    int x = TABS_X;
    for (int g = 0; g < GROUPS; ++g) {
        // The picked tab uses another image, and x advances by each image's own width, so tab
        // widths may differ.
        const svc::TImagePtr& img = wc && wc->grupa[g] == grupa ? tab_picked : tab_normal;
        ink(WHITE, ALPHA);
        svc::drawImage(img, float(x), TABS_Y);
        std::string label = tabLabel(g);
        int left = centredX(label, x + svc::imageWidth(img) / 2);
        ink(BLACK, 0.3f);
        svc::drawText(label, float(left + 1), TAB_LABEL_Y + 1);
        ink(tabLabelColour(g), 1.0f);
        svc::drawText(label, float(left), TAB_LABEL_Y);
        x += svc::imageWidth(img) + TABS_GAP;
    }
    return 0;
}

int TTabele::_draw_GRUPOWA_Back() {
    svc::resetDrawState();
    ink(WHITE, ALPHA);
    svc::drawImage(tab_back, BACK_X, BACK_Y);
    _drawGroup();
    return 0;
}

int TTabele::_draw_GRUPOWA_Opis() {
    svc::resetDrawState();
    svc::setImageFont(opisTabFont);
    const std::vector<std::string> heads = columnHeads();
    // The team's head starts where the names start; the others stand
    // centred over their numbers.
    drawHeading(heads[0], odx[0] + svc::textWidth(heads[0]) / 2, HEADS_Y);
    for (std::size_t c = 1; c < heads.size(); ++c) drawHeading(heads[c], odx[c], HEADS_Y);
    return 0;
}

int TTabele::_drawGroup() {
    if (!grupa) return 0;
    svc::setImageFont(font2);
    // Each group draws four rows; an empty slot leaves a gap rather than moving the rows below it
    // up.
    for (int i = 0; i < 4; ++i) {
        const TTeamPtr& team = grupa->team[std::size_t(i)];
        if (!team) continue;
        int y = grY + ROW_STEP * i + ROW_OFFSET;
        drawFlag(team, grX - FLAG_OFFSET_X, grY + ROW_STEP * i + FLAG_OFFSET_Y);
        // The player's team is drawn in red, the others in black.
        ink(isPlayerTeam(team) ? RED : BLACK, ALPHA);
        svc::drawText(team->name, float(odx[0]), float(y));
        const std::vector<std::string> values = rowValues(*team);
        for (int c = 0; c < int(values.size()); ++c)
            svc::drawText(values[std::size_t(c)],
                          float(centredX(values[std::size_t(c)], odx[std::size_t(c + 1)])), float(y));
    }
    return 0;
}

int TTabele::_drawGroupMetches() {
    if (!grupa) return 0;
    svc::resetDrawState();
    svc::setImageFont(opisTabFont);
    drawHeading(txtMeczeGrupy, SCORE_X, FIXTURES_HEAD_Y);
    svc::setImageFont(font2);
    const TMeczPtr current = cupProfile() ? cupProfile()->mecz : nullptr;
    for (int c = 0; c < int(grupa->mecze.size()); ++c) {
        const TMecz& match = *grupa->mecze[std::size_t(c)];
        float y = float(FIXTURES_Y + FIXTURE_STEP * c);
        // The active profile's current match is drawn in red; every other fixture is grey.
        ink(current && grupa->mecze[std::size_t(c)] == current ? RED : GREY, ALPHA);
        std::string a = match.sideA ? match.sideA->name : "";
        std::string b = match.sideB ? match.sideB->name : "";
        std::string score = fixtureScore(match);
        // Side A is right-aligned to end at 480, the score is centred on 512, and side B starts at
        // 540.
        svc::drawText(a, float(SIDE_A_END_X - svc::textWidth(a)), y);
        svc::drawText(score, float(centredX(score, SCORE_X)), y);
        svc::drawText(b, float(SIDE_B_X), y);
    }
    return 0;
}

int TTabele::_drawPucharowa() {
    _drawTitle(txtFazaPucharowa);
    svc::resetDrawState();
    svc::setBlend(svc::BLEND_ALPHA);
    svc::drawImage(tab_wc, WC_X, WC_Y);
    for (int stage = 1; stage <= stagesShown(); ++stage) _drawStage(stage);
    svc::resetDrawState();
    return 0;
}

void TTabele::_drawStage(int stage) const {
    TWorldCup* wc = cup();
    TPoziomPtr level = wc ? stageOf(*wc, stage) : nullptr;
    if (!level) return;
    svc::setImageFont(font);
    // Only the latest stage marks the player's match.
    bool latest = stage == wc->poziom;
    for (int a = 0; a < int(level->mecze.size()); ++a) {
        const TMeczPtr& match = level->mecze[std::size_t(a)];
        if (!match) continue;
        bool players = latest && match == wc->meczGracza;
        TBracketSlot slot = bracketSlot(stage, a);
        _drawBracketSide(match->sideA, stage, slot.x, slot.yA, players);
        _drawBracketSide(match->sideB, stage, slot.x, slot.yB, players);
    }
}

void TTabele::_drawBracketSide(const TTeamPtr& team, int stage, int x, int y, bool players) const {
    if (!team) return;
    const TBracketLabel label = bracketLabel(*team, stage);
    // The name shrinks about its top-left corner: its foot stays on the hairline.
    const float top = float(y) + float(svc::textHeight()) * (1 - label.scale);
    svc::setScale(label.scale, label.scale);
    ink(BLACK, 0.5f);
    svc::drawText(label.text, float(x + 1), top + 1);
    ink(players ? RED : GREY, 1.0f);
    svc::drawText(label.text, float(x), top);
    svc::setScale(1, 1);
    if (team->flag) {
        ink(WHITE, 1.0f);
        svc::drawImage(team->flag, float(x - BRACKET_FLAG_DX), float(y + BRACKET_FLAG_DY));
    }
}

TTabele::TBracketLabel TTabele::bracketLabel(const TTeam& team, int stage) const {
    // The caller's font is restored at the end, so computing a label never changes what is drawn
    // next.
    svc::TImageFontPtr previous = svc::getImageFont();
    svc::setImageFont(font);
    const float room = float(bracketRoom(stage));
    TBracketLabel label{team.name, 1};
    const int width = svc::textWidth(team.name);
    // Stage 1 has 313 - 6 - 155 = 152 px. A 180 px name scales by 0.84 and keeps its full form. A
    // 200 px name would need 0.76, below 0.8, so nameShort is used at full size. If nameShort is
    // still wider than the room, it is scaled down too, with no lower limit.
    if (float(width) > room) {
        const float scale = room / float(width);
        label = scale >= MIN_NAME_SCALE ? TBracketLabel{team.name, scale} : TBracketLabel{team.nameShort, 1};
        const int shortWidth = svc::textWidth(label.text);
        if (float(shortWidth) * label.scale > room) label.scale = room / float(shortWidth);
    }
    svc::setImageFont(previous);
    return label;
}

int TTabele::bracketRoom(int stage) {
    // The room is the same for every match of a stage, because all of them share its column x.
    return bracketNameEnd(stage) - bracketSlot(stage, 0).x;
}

// Switching groups.

int TTabele::_tabX(int g, int gap, int from) const {
    TWorldCup* wc = cup();
    int x = from;
    // Adds the widths of the tabs before g, using the picked image for the picked group so tabs
    // after it shift by the width difference.
    for (int k = 0; k < g; ++k) {
        bool picked = wc && wc->grupa[std::size_t(k)] == grupa;
        x += svc::imageWidth(picked ? tab_picked : tab_normal) + gap;
    }
    return x;
}

TDim TTabele::tabHitRect(int g) const {
    TWorldCup* wc = cup();
    bool picked = wc && wc->grupa[std::size_t(g)] == grupa;
    const svc::TImagePtr& img = picked ? tab_picked : tab_normal;
    // The picked tab's hit area starts higher (47 against 60), and the hit areas use their own
    // start and gap rather than the drawing's.
    return createDim(_tabX(g, TAB_HIT_GAP, TAB_HIT_X), picked ? TAB_HIT_PICKED_Y : TAB_HIT_NORMAL_Y,
                     svc::imageWidth(img), svc::imageHeight(img));
}

int TTabele::_updateGrupowa() {
    TWorldCup* wc = cup();
    overGrupa = nullptr;
    if (!wc) return 0;
    for (int g = 0; g < GROUPS; ++g) {
        // Every tab is tested; if two areas overlap, the later group wins.
        if (mouse().inDim(tabHitRect(g))) overGrupa = wc->grupa[std::size_t(g)];
    }
    // overGrupa is cleared each frame, so a press outside every tab leaves the shown group
    // unchanged.
    if (overGrupa && mouse().leftPressed) grupa = overGrupa;
    return 0;
}

// What is shown.

std::string TTabele::tabLabel(int g) const {
    TWorldCup* wc = cup();
    const TGrupaPtr& group = wc ? wc->grupa[std::size_t(g)] : nullptr;
    return txtGroupTitle + (group ? group->nazwa : "");
}

TRGB TTabele::tabLabelColour(int g) const {
    TWorldCup* wc = cup();
    const TGrupaPtr& group = wc ? wc->grupa[std::size_t(g)] : nullptr;
    // The player's group is always red, picked or not; otherwise the picked group is black and the
    // rest grey.
    if (group && group->playersGroup()) return RED;
    return group && group == grupa ? BLACK : GREY;
}

std::vector<std::string> TTabele::rowValues(const TTeam& team) {
    // The order must match columnHeads[1..6] and odx[1..6]: matches, wins, draws, losses, goals
    // for:against, points.
    return {std::to_string(team.mecze),
            std::to_string(team.zwyciestwa),
            std::to_string(team.remisy),
            std::to_string(team.porazki),
            std::to_string(team.bramki1) + ":" + std::to_string(team.bramki2),
            std::to_string(int(team.punkty))};
}

std::vector<std::string> TTabele::columnHeads() const {
    return {txtDruzyna, txtMecze, txtWin, txtRemis, txtLose, txtBramki, txtPunkty};
}

std::string TTabele::fixtureScore(const TMecz& match) {
    // An undecided fixture shows "-:-" instead of its running 0:0.
    if (!match.roztrzygniety) return "-:-";
    return std::to_string(match.wynik1) + ":" + std::to_string(match.wynik2);
}

std::vector<std::string> TTabele::shownFixtureScores() const {
    std::vector<std::string> scores;
    if (grupa) {
        // An empty match still gets an entry (""), so index c stays aligned with grupa->mecze.
        for (const TMeczPtr& match : grupa->mecze) scores.push_back(match ? fixtureScore(*match) : "");
    }
    return scores;
}

int TTabele::stagesShown() const {
    TWorldCup* wc = cup();
    if (!wc || showsGroups()) return 0;
    // Reached only past the group view with a stage reached; poziom is clamped into 1 to
    // STAGE_COUNT.
    return std::clamp(wc->poziom, 1, STAGE_COUNT);
}
