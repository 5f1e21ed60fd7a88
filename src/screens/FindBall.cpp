/*
 * Runs the find-the-ball game and serves as the base for its variants. setup loads the texts, the
 * panel, the card faces and the fonts. mainLoop calls prepare, which resets through the virtual
 * _prepareSettings, builds the 2×5 grid from _newCard, places the ball and then the other contents
 * through _prepareRandomPoints, and then runs the frame loop. Each frame moves the cards, finds
 * the one under the pointer and turns it on a click while turns are left. The cards report back
 * through win and givePoints, and finished waits for the fade-out that win or lose starts by
 * setting dAlpha to 0.
 */
#include "screens/FindBall.h"

#include <algorithm>

#include "cardgame/CardData.h"
#include "datafiles/ImageChecked.h"
#include "datafiles/TextDraw.h"
#include "datafiles/TxtFile.h"
#include "effects/Particles.h"
#include "gui/Mouse.h"
#include "screens/PopUp.h"
#include "screens/SystemTick.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/Log.h"
#include "services/Random.h"
#include "services/Records.h"

namespace {
constexpr const char* FONT_FILE = "gfx/fonts/bluehigh.ttf";
constexpr int FONT_SIZE = 20, FONT2_SIZE = 24;
constexpr int FIND_BALL_TURNS = 5;
constexpr float SHADOW_ALPHA = 0.3f;
// The firework: a ring of sparks, one every 3 degrees, flying this far.
constexpr int FIREWORK_FIRST_ANGLE = 1, FIREWORK_ANGLE_STEP = 3;
constexpr float FIREWORK_DISTANCE = 80;

// A red spark (red 200-255, green and blue 0-25) or, on a coin toss, a yellow one whose red and
// green are the same value.
TRGB fireworkColour() {
    TRGB colour = createRGB(svc::rand(200, 255), svc::rand(0, 25), svc::rand(0, 25));
    if (svc::rand(0, 1) == 1) {
        int e = svc::rand(200, 255);
        colour = createRGB(e, e, svc::rand(0, 25));
    }
    return colour;
}
}  // namespace

TFindBall::TFindBall()
    : TFindBall("findBall", "txt/findBall.txt", {"fail-Card.png", "ball-Card.png", "score-Card.png"},
                FIND_BALL_TURNS) {
    id = "FIND-BALL";
}

// Only stores the parts; nothing is loaded until setup, which mainLoop runs itself while faces is
// still empty.
TFindBall::TFindBall(std::string folder, std::string textFile, std::vector<std::string> faceFiles, int turns)
    : folder_(std::move(folder)),
      textFile_(std::move(textFile)),
      faceFiles_(std::move(faceFiles)),
      turns_(turns) {}

TFindBall::~TFindBall() = default;

TFindBall& findBall() {
    static TFindBall made;
    return made;
}

int TFindBall::setup() {
    TTxtFile texts = loadTxtFile(textFile_);
    txtWin = txtLine(texts, 1);
    txtLose = txtLine(texts, 2);
    txtLiczba = txtLine(texts, 3);
    txtInfo = txtLine(texts, 4);
    const std::string dir = "gfx/gui/miniGames/" + folder_ + "/";
    panel = loadImageChecked(dir + "panel.png", svc::IMAGE_DEFAULT_FLAGS);
    svc::midHandleImage(panel);
    // Cleared so a second setup replaces the faces rather than appending to them; faceImage(t)
    // indexes this list by content number.
    faces.clear();
    for (const std::string& file : faceFiles_) {
        faces.push_back(loadImageChecked(dir + file, svc::IMAGE_DEFAULT_FLAGS));
        svc::midHandleImage(faces.back());
    }
    font = svc::loadImageFont(FONT_FILE, FONT_SIZE, svc::FONT_SMOOTH);
    font2 = svc::loadImageFont(FONT_FILE, FONT2_SIZE, svc::FONT_SMOOTH);
    // A missing font is only logged; setup still answers 0.
    if (!font || !font2) svc::warningLog(std::string("Napotkano problem : font ") + FONT_FILE);
    return 0;
}

// Out-of-range content returns an empty pointer instead of reading past faces; it is static so the
// returned reference outlives the call.
const svc::TImagePtr& TFindBall::faceImage(int t) const {
    static const svc::TImagePtr none;
    if (t < 0 || t >= int(faces.size())) return none;
    return faces[std::size_t(t)];
}

// Brings the back to the face width: faces 100 wide and a back 200 wide give 0.5. A back of width
// 0 gives 1 instead of dividing by zero.
float TFindBall::backScale() const {
    int backW = svc::imageWidth(back);
    return backW > 0 ? float(cardW()) / float(backW) : 1.0f;
}

// ---- A new game ----

int TFindBall::mainLoop(TEkran* behind) {
    if (faces.empty()) setup();
    // With behind null this falls back to matchScreen, which may be null too; updateBackground and
    // _drawBack then draw nothing behind.
    ekran = behind ? behind : matchScreen;
    prepare();
    runFrameLoop();
    // Flushed so the click that ended the game does not reach the screen that comes next.
    svc::flushMouse();
    svc::flushKeys();
    mouse().clear();
    int result = wynikGry();
    svc::debugLog(id + " WYNIK : " + std::to_string(result));
    return result;
}

int TFindBall::prepare() {
    back = cardBacks[0];
    fireworks.clear();
    // Order matters: the settings give rows, cols and the grid origin that _preparePole uses, and
    // the ball must be placed before _prepareRandomPoints, which skips its card.
    _prepareSettings();
    _preparePole();
    _prepareBall();
    _prepareRandomPoints();
    std::string deal;
    // One digit per card in row order: a ball second and a firework sixth log 0100020000.
    for (const TFindCard* card : _cardsInOrder()) deal += std::to_string(card->t);
    svc::debugLog(id + " KARTY : " + deal);
    svc::flushMouse();
    svc::flushKeys();
    mouse().clear();
    _prepareDelta();
    return 0;
}

int TFindBall::_prepareSettings() {
    rows = 2;
    cols = 5;
    liczba = turns_;
    const int W = cardW(), H = cardH();
    // Five cards 100 wide with GAP 10 give fW = 550 and posX = 512 - 275 = 237. The gap after the
    // last card is counted too, so the grid sits GAP/2 left of GRID_X.
    fW = cols * W + cols * GAP;
    fH = rows * H + rows * GAP;
    posX = GRID_X - fW / 2;
    posY = GRID_Y - fH / 2;
    _exit = 0;
    foundBall = 0;
    // Cleared because it points into the cards that _preparePole is about to destroy.
    over = nullptr;
    alpha = 0;
    dAlpha = 1;
    fade = dFade = 0;
    return 0;
}

std::unique_ptr<TFindCard> TFindBall::_newCard() {
    return std::make_unique<TFindCard>(*this);
}

int TFindBall::_preparePole() {
    const int W = cardW(), H = cardH();
    pole.clear();
    pole.resize(std::size_t(rows));
    for (int i = 0; i < rows; i++) {
        for (int j = 0; j < cols; j++) {
            // _newCard lets a variant supply its own card type. countDims reads the face images,
            // so setup must have loaded them.
            std::unique_ptr<TFindCard> card = _newCard();
            card->x = float(posX + j * (W + GAP));
            card->y = float(posY + i * (H + GAP));
            card->countDims();
            pole[std::size_t(i)].push_back(std::move(card));
        }
    }
    return 0;
}

std::vector<TFindCard*> TFindBall::_cardsInOrder() const {
    std::vector<TFindCard*> cards;
    for (const auto& row : pole)
        for (const auto& card : row) cards.push_back(card.get());
    return cards;
}

int TFindBall::_prepareBall() {
    std::vector<TFindCard*> cards = _cardsInOrder();
    if (cards.empty()) return 0;
    // rand(1, n) is used 1-based: with 10 cards, r = 7 puts the ball on the second card of the
    // second row.
    int r = svc::rand(1, int(cards.size()));
    cards[std::size_t(r - 1)]->t = TFindCard::BALL;
    return 0;
}

int TFindBall::_prepareRandomPoints() {
    // One to three fireworks, each on a different card.
    int n = svc::rand(1, 3);
    return _hideAmongTheRest(std::vector<int>(std::size_t(n), TFindCard::FIREWORK));
}

int TFindBall::_hideAmongTheRest(const std::vector<int>& contents) {
    std::vector<TFindCard*> left = _cardsInOrder();
    // The ball's card is dropped first, so no content overwrites it.
    std::erase_if(left, [](const TFindCard* card) { return card->t == TFindCard::BALL; });
    for (int content : contents) {
        // When there are more contents than cards left, the rest are not placed.
        if (left.empty()) break;
        int r = svc::rand(1, int(left.size()));
        left[std::size_t(r - 1)]->t = content;
        // Erasing the drawn card keeps each content on a card of its own.
        left.erase(left.begin() + (r - 1));
    }
    return 0;
}

// ---- Each frame ----

int TFindBall::update() {
    systemTick();
    updateBackground();
    _updateCards();
    _updateAlpha();
    _updateGame();
    return 0;
}

int TFindBall::updateBackground() {
    if (ekran) ekran->updateBackground();
    updateParticles();
    updateParticles(&fireworks);
    return 0;
}

int TFindBall::_updateCards() {
    over = nullptr;
    for (TFindCard* card : _cardsInOrder()) {
        // Every card is updated even after a hit, so the last card under the pointer in row order
        // is the one taken.
        if (card->update()) over = card;
    }
    // Once no card can be picked, nothing is highlighted or clicked, though the cards still move.
    if (_clicksOver()) over = nullptr;
    if (over && mouse().leftPressed) clickCard(*over);
    return 0;
}

int TFindBall::clickCard(TFindCard& card) {
    if (liczba <= 0) return 0;
    card.state = "SHOW";
    liczba--;
    return 1;
}

int TFindBall::_updateGame() {
    // A loss needs no turns left, no win and no fade already started, so lose runs once. It then
    // waits until every card rests, so a last card still turning can still report the ball and
    // win.
    if (liczba != 0 || wynikGry() != 0 || dAlpha != 1) return 0;
    std::vector<TFindCard*> cards = _cardsInOrder();
    if (std::all_of(cards.begin(), cards.end(), [](const TFindCard* card) { return card->atRest(); })) lose();
    return 0;
}

int TFindBall::win() {
    showPopUp(txtWin, this);
    // Starts the fade-out that finished waits for.
    dAlpha = 0;
    // Set here as well, so a variant's win also ends the clicks through the base _clicksOver.
    foundBall = 1;
    return 0;
}

int TFindBall::lose() {
    showPopUp(txtLose, this);
    dAlpha = 0;
    return 0;
}

int TFindBall::givePoints(int x, int y) {
    // Angles 1, 4, … 358: a full ring of 120 sparks, each with its own colour and a life of 700 to
    // 800.
    for (int angle = FIREWORK_FIRST_ANGLE; angle < 360; angle += FIREWORK_ANGLE_STEP) {
        TRGB colour = fireworkColour();
        int life = svc::rand(700, 800);
        fireworks.add(
            spawnBurst(FIREWORK_PARTICLE, float(x), float(y), float(angle), FIREWORK_DISTANCE, colour, life));
    }
    return 0;
}

// ---- Drawing ----

int TFindBall::draw() {
    _drawBack();
    _drawInfo();
    _drawCards();
    // Reset between layers so the scale and blend the cards set are not carried into the fireworks
    // or the pointer.
    svc::resetDrawState();
    drawParticles(&fireworks);
    svc::resetDrawState();
    _drawMouse();
    return 0;
}

int TFindBall::_drawBack() {
    if (ekran) ekran->draw();
    svc::resetDrawState();
    // The panel fades with alpha, the same level the texts and cards are multiplied by.
    svc::setAlpha(alpha);
    svc::drawImage(panel, PANEL_X, PANEL_Y);
    return 0;
}

void TFindBall::_drawShadowedBlock(const std::string& text, float x, float y, int width) {
    svc::setColour(0, 0, 0);
    // The shadow is a black copy one pixel down and right at 30% of the current level.
    svc::setAlpha(SHADOW_ALPHA * alpha);
    drawTextBlock(text, x + 1, y + 1, width, "CENTER");
    svc::setColour(255, 255, 255);
    svc::setAlpha(alpha);
    drawTextBlock(text, x, y, width, "CENTER");
}

int TFindBall::_drawInfo() {
    svc::resetDrawState();
    svc::setImageFont(font);
    _drawShadowedBlock(txtInfo, INFO_X, INFO_Y, INFO_WIDTH);
    svc::setImageFont(font2);
    const std::string count = txtLiczba + std::to_string(liczba);
    // The count is centred on GRID_X using the width measured with font2.
    float x = float(GRID_X - svc::textWidth(count) / 2);
    svc::setColour(0, 0, 0);
    svc::setAlpha(SHADOW_ALPHA * alpha);
    svc::drawText(count, x + 1, COUNT_Y + 1);
    svc::setColour(255, 255, 255);
    svc::setAlpha(alpha);
    svc::drawText(count, x, COUNT_Y);
    return 0;
}

int TFindBall::_drawCards() {
    for (TFindCard* card : _cardsInOrder()) card->draw();
    svc::resetDrawState();
    return 0;
}
