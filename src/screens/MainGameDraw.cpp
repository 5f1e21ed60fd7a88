// TMainGame: what the match screen loads for its looks, and how it draws a
// frame, layer by layer: the table, the HUD panels, the pass gauge, the
// GUI, the cards in flight, the effects, the fade and the cursor. Drawing
// reads the state of play and changes nothing of it.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "cardgame/Covering.h"
#include "datafiles/ImageChecked.h"
#include "datafiles/TextDraw.h"
#include "datafiles/TxtFile.h"
#include "effects/Captions.h"
#include "effects/Particles.h"
#include "gui/BMFont.h"
#include "gui/Gui.h"
#include "player/Profile.h"
#include "screens/DeveloperKeys.h"
#include "screens/LaterScreens.h"
#include "screens/MainGame.h"
#include "screens/MatchLayout.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"
#include "services/Log.h"
#include "services/Platform.h"

using namespace matchLayout;

namespace {
constexpr float PI = 3.14159265358979f;
constexpr const char* GUI_FILE = "gfx/gui/mainGame/game.gui";
constexpr int MASK_TILE = 32;

const TRGB GREEN{0, 255, 0};
const TRGB BLACK{0, 0, 0};
const TRGB WHITE{255, 255, 255};

// Turns degrees into the radians that std::cos and std::sin take, so 90 gives PI / 2 and 180 gives
// PI.
float radians(float degrees) {
    return degrees * PI / 180.0f;
}

void setColour(const TRGB& c) {
    svc::setColour(c.r, c.g, c.b);
}

// Scale 1, rotation 0, alpha 1, alpha blending, white: where every layer starts.
void plainState() {
    svc::resetDrawState();
}

// Loads a picture and sets its handle at (hx, hy); with 0, 0 the picture's top-left corner lands
// on the point it is drawn at.
svc::TImagePtr loadWithHandle(const char* path, float hx, float hy) {
    svc::TImagePtr image = loadImageChecked(path, svc::IMAGE_DEFAULT_FLAGS);
    svc::setImageHandle(image, hx, hy);
    return image;
}

svc::TImagePtr loadCentred(const char* path) {
    svc::TImagePtr image = loadImageChecked(path, svc::IMAGE_DEFAULT_FLAGS);
    svc::midHandleImage(image);
    return image;
}

// A font that fails to load is only logged; the null font is still returned and stored, and
// drawing goes on with it.
svc::TImageFontPtr loadFont(const char* path, int size) {
    svc::TImageFontPtr font = svc::loadImageFont(path, size, svc::FONT_SMOOTH);
    if (!font) svc::warningLog(std::string("Napotkano problem : font ") + path);
    return font;
}

// One line of the current image font centred on (x, y), turned by
// `rotation` degrees about that centre (text turns about its top-left corner).
void drawCentredText(std::string_view text, float x, float y, float rotation) {
    // drawText places the top-left corner and the rotation turns about it, so that corner is moved
    // back from the centre by the half sizes turned by the same angle. At 0 degrees it sits at (x
    // - hw, y - hh); at 90 degrees (c 0, s 1) it sits at (x + hh, y - hw).
    float hw = float(svc::textWidth(text)) / 2, hh = float(svc::textHeight(text)) / 2;
    float c = std::cos(radians(rotation)), s = std::sin(radians(rotation));
    svc::setRotation(rotation);
    svc::drawText(text, x - hw * c + hh * s, y - hw * s - hh * c);
}

// One line of the current image font with its top-left corner at (x, y).
void drawTurnedText(std::string_view text, float x, float y, float rotation) {
    svc::setRotation(rotation);
    svc::drawText(text, x, y);
}

// A missing team gives an empty name, so the score line still reads with only the result in it.
std::string teamName(const TTeamPtr& team) {
    return team ? team->name : "";
}
}  // namespace

// ---- Setup ----

int TMainGame::setup() {
    // The GUI step also sets rules.maxPass, which the pass gauge divides by when it draws.
    _setupGUI();
    _setupGFX();
    _setupFonts();
    _setupTxt();
    return 0;
}

int TMainGame::_setupGUI() {
    // The table's buttons come with the content; a tree without them plays
    // on without buttons rather than stopping.
    if (svc::fileType(GUI_FILE) == svc::FILE_REGULAR) {
        // Gui is replaced here, so the buttons come from the file each time setup runs.
        Gui = loadGui(GUI_FILE);
    } else {
        svc::warningLog(std::string("Napotkano problem : ") + GUI_FILE);
        Gui = std::make_unique<TGui>();
    }
    // The gauge's ellipse is kept in a TDim: x and y hold its centre, w and h its two radii, as
    // passGaugePoint reads them.
    driveDim = createDim(GAUGE_CENTRE.x, GAUGE_CENTRE.y, GAUGE_RADII.x, GAUGE_RADII.y);
    pilka = loadCentred("gfx/gui/mainGame/pilka.png");
    rules.maxPass = 2.0f;
    return 0;
}

int TMainGame::_setupGFX() {
    loadHighlightFrame();
    panelGorny = loadWithHandle("gfx/gui/mainGame/panel_gorny.png", 0, 0);
    panelDolny = loadWithHandle("gfx/gui/mainGame/panel.png", 0, 0);
    panelCzasu = loadWithHandle("gfx/gui/mainGame/panel_czasu.png", 0, 0);
    imgRestore[0] = loadCentred("gfx/cards/restore_card.png");
    imgRestore[1] = loadCentred("gfx/cards/restore_end.png");
    driveImg = loadWithHandle("gfx/gui/mainGame/driveGFX.png", 0, 0);
    kickAnim = svc::loadAnimImage("gfx/gui/mainGame/kick-anim.png", 62, 93, 0, 10);
    // A failed load only shows the message; setup carries on and the handle is set on whatever
    // came back.
    if (!kickAnim) svc::messageBox("Couldn't load image file: gfx/gui/mainGame/kick-anim.png", false);
    svc::setImageHandle(kickAnim, 23, 88);
    flag = loadWithHandle("gfx/gui/mainGame/flag.png", 27, 23);
    // Drawn only at scale 1 on whole pixels: smoothing would change nothing
    // and costs much on a software renderer.
    mask = loadImageChecked("gfx/gui/mainGame/maska.png", 0);
    // The parts are cleared first, so a picture that cannot be locked leaves no parts and draw
    // puts nothing of the mask on the screen.
    maskParts.clear();
    // The pixels are read between lock and unlock, and unlock runs only after a lock that
    // succeeded.
    if (const svc::TPixmap* pixels = svc::lockImage(mask)) {
        maskParts = visibleParts(*pixels, MASK_TILE);
        svc::unlockImage(mask);
    }
    eraseDim[0] = getEraseDim(0);
    eraseDim[1] = getEraseDim(1);
    // Index 1, the green holder, is the one _drawLevel picks when the level has a deck picture.
    holderImg[0] = loadWithHandle("gfx/gui/mainGame/deck-holder.png", 140, 57);
    holderImg[1] = loadWithHandle("gfx/gui/mainGame/deck-holder-green.png", 140, 57);
    singleHolder[0] = loadCentred("gfx/gui/mainGame/deck-1.png");
    singleHolder[1] = loadCentred("gfx/gui/mainGame/deck-2.png");
    panelWynikow = loadCentred("gfx/gui/mainGame/panel_Wynikow.png");
    return 0;
}

int TMainGame::_setupFonts() {
    // Three fonts are made from the same file so that each keeps its own Align, set here once. Per
    // the comment in _drawWyniki, scoreFont's setting puts the right end of a line at x.
    scoreFont = TBMFont::Create("gfx/fonts/", "whitesmall_22.fnt");
    scoreFont->Align = 1;
    cardFont = TBMFont::Create("gfx/fonts/", "whitesmall_22.fnt");
    cardFont->Align = 0;
    deckFont = TBMFont::Create("gfx/fonts/", "whitesmall_22.fnt");
    deckFont->Align = 0;
    scorePanelFont = loadFont("gfx/fonts/terminal.ttf", 12);
    timeFont = loadFont("gfx/fonts/terminal.ttf", 16);
    ballFont = loadFont("gfx/fonts/bluehigh.ttf", 20);
    passFont = loadFont("gfx/fonts/bluehigh.ttf", 16);
    pairsFont = loadFont("gfx/fonts/bluehigh.ttf", 20);
    infoFont = loadFont("gfx/fonts/bluehigh.ttf", 26);
    scoreInfoFont = loadFont("gfx/fonts/font.ttf", 36);
    capFont = loadFont("gfx/fonts/blueHigh.ttf", 48);
    labelFont = loadFont("gfx/fonts/bluehigh.ttf", 12);
    return 0;
}

int TMainGame::_setupTxt() {
    TTxtFile table = loadTxtFile("txt/mainGame.txt");
    std::string* lines[] = {&txtPass,     &txtScore,   &txtSeqCard,     &txtNone,       &txtCardsLeft,
                            &txtTime,     &txtPaires,  &txtPointsMatch, &txtColorMatch, &txtPerfectMatch,
                            &txtCzyRetry, &txtWinInfo, &txtRestore,     &txtNoRestore,  &txtShuffles,
                            &txtRetries,  &txtUndos};
    for (int i = 0; i < int(std::size(lines)); ++i) *lines[i] = txtLine(table, i + 1);
    return 0;
}

// ---- Pure pieces of the HUD ----

TMainGame::TGaugePoint TMainGame::passGaugePoint(const TDim& drive, float value, float maxPass) {
    TGaugePoint point;
    // A maxPass of 0 or below gives share 0, so the ball rests at the left end instead of dividing
    // by zero.
    float share = maxPass > 0 ? value / maxPass : 0;
    // From 195 degrees (left) over the top to 342 degrees (right).
    point.angle = 15 + share * 147;
    point.x = drive.x + std::cos(radians(point.angle + 180)) * drive.w;
    point.y = drive.y + std::sin(radians(point.angle + 180)) * drive.h;
    point.scale = 0.4f + 0.6f * share;
    return point;
}

TMainGame::TDeckInfo TMainGame::deckInfo() const {
    TDeckInfo info;
    // A deck of 12 cards shows "12" in green as one line. An empty deck, or no level at all, shows
    // the restore text in a wrapped block: green while restores remain, red when none are left.
    if (level && !level->deck.empty()) {
        info.text = std::to_string(level->deck.size());
        info.colour = GREEN;
    } else if (matchProfile().CRestore > 0) {
        info.text = txtRestore;
        info.colour = createRGB(0, 200, 0);
        info.block = true;
    } else {
        info.text = txtNoRestore;
        info.colour = createRGB(200, 0, 0);
        info.block = true;
    }
    return info;
}

std::vector<TDim> TMainGame::visibleParts(const svc::TPixmap& pixmap, int tile) {
    std::vector<TDim> parts;
    // A tile counts as visible if any pixel in it has a nonzero top byte. Tiles on the right and
    // bottom edges are cut to the picture's size.
    auto visible = [&](int tx, int ty) {
        for (int y = ty; y < std::min(ty + tile, pixmap.height); ++y) {
            for (int x = tx; x < std::min(tx + tile, pixmap.width); ++x) {
                if (pixmap.at(x, y) >> 24) return true;
            }
        }
        return false;
    };
    for (int ty = 0; ty < pixmap.height; ty += tile) {
        int bottom = std::min(ty + tile, pixmap.height);
        int runStart = -1;
        // Visible tiles next to each other in a row join into one rectangle. Example: width 100
        // and tile 32 give tiles at 0, 32, 64 and 96; if only 32 and 64 are visible, the part is x
        // 32, w 64, and the run closes at the hidden tile at 96.
        for (int tx = 0; tx < pixmap.width; tx += tile) {
            bool shown = visible(tx, ty);
            if (shown && runStart < 0) runStart = tx;
            if (!shown && runStart >= 0) {
                parts.push_back(createDim(runStart, ty, tx - runStart, bottom - ty));
                runStart = -1;
            }
        }
        // A run still open at the end of the row reaches the picture's right edge. A run starting
        // at 64 in a 100-pixel-wide picture is 36 wide, and on a picture 70 high the last row of
        // tiles is 6 high.
        if (runStart >= 0) parts.push_back(createDim(runStart, ty, pixmap.width - runStart, bottom - ty));
    }
    return parts;
}

// ---- The frame ----

int TMainGame::draw() {
    // Everything up to the HUD's numbers rests most of the time: one
    // picture while it does.
    svc::beginStillLayer();
    plainState();
    if (level) level->drawBack();
    // The table darkens under the cards while a level plays; invisible at 0.
    float maskAlpha = std::sin(radians(90 * maskA)) * 0.6f;
    if (maskAlpha > 0) {
        svc::setColour(0, 0, 0);
        svc::setAlpha(maskAlpha);
        // Each part is copied to the same place on the screen, so the mask lies over the screen
        // from its top-left corner, tinted by the black colour set above.
        for (const TDim& part : maskParts)
            svc::drawSubImageRect(mask, part.x, part.y, part.w, part.h, part.x, part.y, part.w, part.h);
        // This restores alpha and colour before the table is drawn, so the cards are not darkened.
        plainState();
    }
    // The layers are drawn in this order, each over the ones before it. The results panel and the
    // pass gauge lie over the panels, and the GUI lies over the gauge.
    _drawLevel();
    _drawPicked();
    if (level) level->drawRezerwa();
    _drawPanels();
    _drawWyniki();
    _drawPass();
    plainState();
    _drawGui();
    _drawNumbers();
    svc::endStillLayer();
    // Everything from here on is redrawn each frame outside the still picture: the cards in
    // flight, the captions, the particles, the pairs count, the tutorial, the fade, the cursor and
    // the debug lines.
    _drawCardsInFlight();
    drawCaptions();
    drawParticles();
    _drawPaires();
    drawTutorial(*this);
    plainState();
    _drawFade();
    _drawMouse();
    _drawDebug();
    plainState();
    return 0;
}

int TMainGame::_drawLevel() {
    if (!level) return 0;
    // The restore marker goes under the cards. The deck's texts come last so that they lie over
    // the deck and its holder.
    _drawRestoreMarker();
    level->drawCards();
    plainState();
    int holder = level->deckImg ? 1 : 0;
    svc::drawImage(holderImg[holder], float(level->deckX), float(level->deckY));
    for (const TDim& spot : level->spot) svc::drawImage(singleHolder[holder], spot.x, spot.y);
    level->drawDeck();
    level->drawDeckCards();
    level->drawErasedCards();
    _drawDeckTexts();
    return 0;
}

int TMainGame::_drawRestoreMarker() {
    plainState();
    svc::setAlpha(0.5f);
    // The first picture is shown while restores remain, the second when none are left, at half
    // alpha under the deck.
    svc::drawImage(imgRestore[matchProfile().CRestore > 0 ? 0 : 1], float(level->deckX), float(level->deckY));
    svc::setAlpha(1);
    return 0;
}

int TMainGame::_drawDeckTexts() {
    plainState();
    svc::setImageFont(infoFont);
    TDim p = level->getDeckDim();
    TDeckInfo info = deckInfo();
    if (info.block) {
        // A block is centred 120 pixels wide from x - 60 in _drawInfoText2, so the extra - 35
        // makes it span from p.x - 95 to p.x + 25.
        _drawInfoText2(info.text, p.x - 35, p.y, info.colour);
    } else {
        _drawInfoText(info.text, p.x, p.y, info.colour);
    }
    _drawInfoText(std::to_string(matchProfile().CRestore), float(level->deckX + RESTORE_COUNT_FROM_DECK.x),
                  float(level->deckY + RESTORE_COUNT_FROM_DECK.y), createRGB(255, 255, 0));
    plainState();
    return 0;
}

void TMainGame::_drawInfoText(std::string_view text, float x, float y, TRGB colour) {
    // The half width is halved as an integer before it becomes a float, and trunc keeps the text
    // on whole pixels; a width of 45 moves x back by 22.
    x = std::trunc(x - float(svc::textWidth(text) / 2));
    y = std::trunc(y - float(svc::textHeight(text) / 2));
    setColour(BLACK);
    svc::setAlpha(0.35f);
    // A 35 % black shadow 3 pixels down and right comes first, then four black copies at the
    // diagonals give the outline, and the colour goes on top. White is left set for later drawing.
    svc::drawText(text, x + 3, y + 3);
    svc::setAlpha(1);
    for (float dx : {-1.0f, 1.0f}) {
        for (float dy : {-1.0f, 1.0f}) svc::drawText(text, x + dx, y + dy);
    }
    setColour(colour);
    svc::drawText(text, x, y);
    setColour(WHITE);
}

void TMainGame::_drawInfoText2(std::string_view text, float x, float y, TRGB colour) {
    constexpr int WIDTH = 120;
    setColour(BLACK);
    svc::setAlpha(0.35f);
    // The block's height is not measured: it is placed 30 pixels above y, with the shadow and
    // outline offset from that corner as in _drawInfoText.
    drawTextBlock(text, x - 57, y - 27, WIDTH, "CENTER");
    svc::setAlpha(1);
    for (float dx : {-61.0f, -59.0f}) {
        for (float dy : {-31.0f, -29.0f}) drawTextBlock(text, x + dx, y + dy, WIDTH, "CENTER");
    }
    setColour(colour);
    drawTextBlock(text, x - 60, y - 30, WIDTH, "CENTER");
    setColour(WHITE);
}

int TMainGame::_drawPicked() {
    const TCardPtr& picked = rules.picked;
    if (!picked) return 0;
    picked->_drawSettings();
    svc::setColour(255, 0, 0);
    // The frame is drawn over the picked card at its own position and tinted red. plainState then
    // takes the red off.
    svc::drawImage(highlightFrame, picked->dim.x, picked->dim.y);
    plainState();
    return 0;
}

int TMainGame::_drawPanels() {
    plainState();
    // The lower panel rests on the bottom edge of a 768-pixel-high screen, whatever its own
    // height.
    svc::drawImage(panelDolny, 0, float(768 - svc::imageHeight(panelDolny)));
    svc::drawImage(panelGorny, 800, 0);
    svc::drawImage(panelCzasu, 60, 0);
    svc::setImageFont(scorePanelFont);
    setColour(GREEN);
    // These labels turn about their top-left corner, unlike the centred numbers drawn in
    // _drawNumbers.
    drawTurnedText(txtCardsLeft, 818, 24, 6);
    drawTurnedText(txtScore, 910, 36, 10);
    svc::setImageFont(timeFont);
    drawTurnedText(txtTime, 105, 33, -9);
    plainState();
    return 0;
}

int TMainGame::_drawWyniki() {
    // Nothing is drawn in the editor's test or while wP is 0. At wP 1 the panel sits fully opaque
    // with its centre at y 47; at 0.5 it sits at about y 6 with alpha 0.71.
    if (testing || wP == 0) return 0;
    float s = std::sin(radians(90 * wP));
    plainState();
    svc::setAlpha(s);
    float y = -93 + 140 * s;
    svc::drawImage(panelWynikow, 512, y);
    // The score is read from the profile's match, not from the mecz member.
    const TMeczPtr& match = matchProfile().mecz;
    if (match && scoreFont) {
        std::string text = teamName(match->sideA) + " " + std::to_string(match->wynik1) + ":" +
                           std::to_string(match->wynik2) + " " + teamName(match->sideB);
        // The font puts the right end of the line at x.
        scoreFont->DrawText(text, 512 + scoreFont->TextWidth(text) / 2, y - 18);
    }
    plainState();
    return 1;
}

int TMainGame::_drawPass() {
    plainState();
    // The kick's frame is rules.kickFrame cut to a whole number.
    svc::drawImage(kickAnim, 326, 756, int(rules.kickFrame));
    for (const TPassFlag& passFlag : PASS_FLAGS)
        _drawPassFlag(passFlag.value, passFlag.turnBack, passFlag.dx, passFlag.dy);
    // The ball's scale is the only one set here; plainState clears it before the pass text is
    // drawn.
    TGaugePoint ball = passGaugePoint(driveDim, rules.pass, rules.maxPass);
    svc::setScale(ball.scale, ball.scale);
    svc::drawImage(pilka, ball.x, ball.y);
    plainState();
    svc::setImageFont(passFont);
    setColour(BLACK);
    svc::drawText(txtPass + std::to_string(rules.seqCombo), 512, 680);
    plainState();
    return 0;
}

int TMainGame::_drawPassFlag(float value, float a, float b, float c) {
    TGaugePoint point = passGaugePoint(driveDim, value, rules.maxPass);
    // The flag turns with the gauge's angle less a, so it leans along the ellipse, and b and c
    // move it off the gauge's point. Its label shows value + 1, so a flag at 0.5 reads 1.5.
    float x = point.x + b, y = point.y + c, rotation = point.angle - a;
    svc::setRotation(rotation);
    svc::drawImage(flag, x, y);
    svc::setImageFont(passFont);
    std::string text = oneDecimalText(value + 1);
    setColour(BLACK);
    drawCentredText(text, x + 1, y + 1, rotation);
    setColour(WHITE);
    drawCentredText(text, x, y, rotation);
    svc::setRotation(0);
    svc::setScale(1, 1);
    return 0;
}

int TMainGame::_drawNumbers() {
    plainState();
    svc::setImageFont(scorePanelFont);
    setColour(GREEN);
    // Without a level the playable count shows 0, as the score does without a match.
    int playable = level ? level->countOnlyPlayableCards() : 0;
    drawCentredText(std::to_string(playable), PLAYABLE_NUMBER.x, PLAYABLE_NUMBER.y, 7);
    drawCentredText(std::to_string(mecz ? mecz->punkty : 0), SCORE_NUMBER.x, SCORE_NUMBER.y, 9);
    drawCentredText(getLevelTime(), TIME_NUMBER.x, TIME_NUMBER.y, -9);
    const TProfile& profile = matchProfile();
    svc::setImageFont(pairsFont);
    setColour(BLACK);
    // Centred like the panel numbers: from their top-left corner the digits
    // would hang off the bottom of the screen.
    drawCentredText(std::to_string(profile.CUndo), UNDO_NUMBER.x, UNDO_NUMBER.y, 0);
    drawCentredText(std::to_string(profile.CReshuffle), SHUFFLE_NUMBER.x, SHUFFLE_NUMBER.y, -10);
    drawCentredText(std::to_string(profile.CRetry), RETRY_NUMBER.x, RETRY_NUMBER.y, -10);
    // The labels of the helps' counters are drawn right after their numbers, inside the still
    // picture.
    _drawHudLabels();
    plainState();
    return 0;
}

void TMainGame::_drawHudLabels() {
    plainState();
    svc::setImageFont(labelFont);
    svc::setColour(70, 78, 96);
    for (const THudLabel& label : hudLabels())
        drawCentredText(label.text, labelCentreX(label), float(label.y), 0);
    plainState();
}

float TMainGame::labelCentreX(const THudLabel& label) const {
    // textWidth measures in the current font, so labelFont is set first; it stays current after
    // the call. A label at x 100 that is 40 wide is centred at 120.
    svc::setImageFont(labelFont);
    return float(label.x) + float(svc::textWidth(label.text)) / 2;
}

std::vector<TMainGame::THudLabel> TMainGame::hudLabels() const {
    // The pairs' label reuses txtPaires, while its number is drawn each frame by _drawPaires.
    return {{txtShuffles, SHUFFLE_LABEL.x, SHUFFLE_LABEL.y},
            {txtRetries, RETRY_LABEL.x, RETRY_LABEL.y},
            {txtUndos, UNDO_LABEL.x, UNDO_LABEL.y},
            {txtPaires, PAIRS_LABEL.x, PAIRS_LABEL.y}};
}

int TMainGame::_drawCardsInFlight() {
    // The pair on its way to the erase spots casts its shadows under both cards.
    if (erasedCards.size() > 1) {
        // Only the first two cards cast shadows, and only when at least two are in flight. All of
        // them are then drawn as erased cards.
        for (std::size_t i = 0; i < 2; ++i) {
            erasedCards[i]->_drawSettings();
            erasedCards[i]->_drawShadow();
        }
    }
    for (const TCardPtr& card : erasedCards) card->_drawErased();
    for (const TCardPtr& card : additionalCards) {
        card->_drawSettings();
        card->_drawShadow();
        card->_drawSide();
    }
    // The profile's special cards are drawn last, over every other card in flight.
    for (const TCardPtr& card : backCards) card->draw();
    for (const TCardPtr& card : matchProfile().specCards) card->draw();
    plainState();
    return 0;
}

int TMainGame::_drawPaires() {
    plainState();
    svc::setImageFont(pairsFont);
    setColour(BLACK);
    // Drawn after the still picture ends, so the pairs count changes on the screen as soon as
    // countedPaires does.
    drawCentredText(std::to_string(countedPaires), PAIRS_NUMBER.x, PAIRS_NUMBER.y, 9);
    plainState();
    return 0;
}

int TMainGame::_drawDebug() {
    // The debug lines show only while M is held and the developer keys are on.
    if (!svc::keyDown(KEY_M) || !developerKeysOn()) return 0;
    plainState();
    svc::setImageFont(nullptr);
    std::string lines[] = {
        "state " + state,
        "deck " + std::to_string(level ? level->deck.size() : 0) + "  table " +
            std::to_string(level ? level->cards.size() : 0),
        "erased " + std::to_string(erasedCards.size()) + "  back " + std::to_string(backCards.size()) +
            "  additional " + std::to_string(additionalCards.size()),
        "pass " + oneDecimalText(rules.pass) + " / " + oneDecimalText(rules.dPass) + "  seq " +
            std::to_string(rules.seqCombo),
        "pairs " + std::to_string(countedPaires) + "  undo records " + std::to_string(rules.zapis.size()),
    };
    float y = 110;
    for (const std::string& line : lines) {
        setColour(BLACK);
        svc::drawText(line, 11, y + 1);
        setColour(WHITE);
        svc::drawText(line, 10, y);
        // Each line drops by the font's height plus 2 pixels from y 110, with a 1-pixel black
        // shadow under the white text.
        y += float(svc::textHeight()) + 2;
    }
    plainState();
    return 0;
}
