// The editor's looks: what it loads and how it draws a frame.
#include <string>
#include <vector>

#include "cardgame/CardData.h"
#include "datafiles/ImageChecked.h"
#include "datafiles/TextDraw.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "screens/Editor.h"
#include "services/Graphics.h"
#include "services/Image.h"
#include "services/ImageFont.h"

namespace {
constexpr const char* GUI_FILE = "gfx/gui/editor/editor.gui";
constexpr const char* INFO_FONT = "gfx/fonts/font.ttf";
constexpr int INFO_FONT_SIZE = 16;
constexpr float MASK_ALPHA = 0.6f;
constexpr float PREVIEW_ALPHA = 0.45f;
// The header's lines, one under the other between the clock's board and the score board.
constexpr float HEADER_X = 250, HEADER_Y = 8, HEADER_GAP = 2;

svc::TImagePtr loadCentred(const char* path) {
    svc::TImagePtr image = loadImageChecked(path, svc::IMAGE_DEFAULT_FLAGS);
    svc::midHandleImage(image);
    return image;
}

svc::TImagePtr loadCorner(const char* path) {
    svc::TImagePtr image = loadImageChecked(path, svc::IMAGE_DEFAULT_FLAGS);
    svc::setImageHandle(image, 0, 0);
    return image;
}

const TRGB INFO_COLOUR = createRGB(255, 244, 214);
const TRGB INFO_OUTLINE = createRGB(6, 12, 30);
}  // namespace

int TEditor::_setupLooks() {
    Gui = loadGui(GUI_FILE);
    panel = loadCorner("gfx/gui/editor/panel.png");
    deckPanel = loadCentred("gfx/gui/editor/deck_img.png");
    guiImg[0] = loadCentred("gfx/gui/editor/move_point.png");
    guiImg[1] = loadCentred("gfx/gui/editor/move_point_minus.png");
    guiImg[2] = loadCentred("gfx/gui/editor/move_point_plus.png");
    mask = loadCorner("gfx/gui/mainGame/maska.png");
    panelDolny = loadCorner("gfx/gui/mainGame/panel.png");
    panelGorny = loadCorner("gfx/gui/mainGame/panel_gorny.png");
    panelCzasu = loadCorner("gfx/gui/mainGame/panel_czasu.png");
    infoFont = svc::loadImageFont(INFO_FONT, INFO_FONT_SIZE, svc::FONT_SMOOTH);
    return 0;
}

int TEditor::draw() {
    svc::resetDrawState();
    model.level->drawBack();
    _drawMask();
    model.level->drawCards();
    model.level->drawRezerwa();
    // The match screen's panels lie over the table as they will in play;
    // the editor's own markers and tools come above them.
    _drawPanels();
    _drawHandles();
    _drawPreview();
    _drawDeck();
    _drawInfo();
    svc::resetDrawState();
    _drawGui();
    _drawFade();
    _drawMouse();
    return 0;
}

void TEditor::_drawMask() {
    svc::resetDrawState();
    svc::setColour(0, 0, 0);
    svc::setAlpha(MASK_ALPHA);
    svc::drawImage(mask, 0, 0);
    svc::resetDrawState();
}

void TEditor::_drawPanels() {
    svc::resetDrawState();
    svc::drawImage(panelDolny, 0, float(768 - svc::imageHeight(panelDolny)));
    svc::drawImage(panelGorny, 800, 0);
    svc::drawImage(panelCzasu, 60, 0);
}

void TEditor::_drawHandles() {
    if (!model.point[3] || !model.point[0] || !model.point[1] || !model.point[2]) return;
    const TDim& middle = *model.point[3];
    svc::resetDrawState();
    // The curve's frame: from the start to the control point to the end.
    svc::setColour(247, 196, 64);
    svc::setAlpha(0.5f);
    svc::drawLine(model.point[0]->x, model.point[0]->y, model.point[1]->x, model.point[1]->y);
    svc::drawLine(model.point[1]->x, model.point[1]->y, model.point[2]->x, model.point[2]->y);
    svc::resetDrawState();
    auto handle = [](const svc::TImagePtr& image, float x, float y, int lit) {
        svc::setScale(lit ? 1.15f : 1.0f, lit ? 1.15f : 1.0f);
        svc::drawImage(image, x, y);
    };
    handle(guiImg[0], middle.x, middle.y, pointOver || pointHolded);
    handle(guiImg[1], middle.x - HANDLE_SPACING, middle.y, minusOver);
    handle(guiImg[2], middle.x + HANDLE_SPACING, middle.y, plusOver);
    svc::resetDrawState();
}

void TEditor::_drawPreview() {
    if (GuiOver() || !cardBacks[0]) return;
    const TMouse& m = mouse();
    svc::resetDrawState();
    svc::setColour(0, 0, 0);
    svc::setAlpha(PREVIEW_ALPHA);
    svc::setRotation(model.mouseRot);
    svc::drawImage(cardBacks[0], float(cardPositionX(m.x)), float(cardPositionY(m.y)));
    svc::resetDrawState();
}

void TEditor::_drawDeck() {
    const TLevel& level = *model.level;
    svc::resetDrawState();
    if (deckOver || deckHolded) svc::setColour(255, 232, 150);
    svc::drawImage(deckPanel, float(level.deckX), float(level.deckY));
    for (const TDim& spot : level.spot) svc::drawImage(deckPanel, spot.x, spot.y);
    svc::resetDrawState();
}

std::vector<std::string> TEditor::headerLines() const {
    const TLevel& level = *model.level;
    const TMouse& m = mouse();
    return {
        _text(9) + std::to_string(level.cards.size()) + "     " + _text(10) +
            std::to_string(level.deck.size()),
        _text(11) + std::to_string(m.x) + ", " + std::to_string(m.y) + "     " +
            _text(model.toGrid ? 14 : 15),
        _text(12) + (fileUrl.empty() ? _text(13) : fileUrl),
    };
}

void TEditor::_drawInfo() {
    svc::resetDrawState();
    svc::drawImage(panel, float(PANEL_X), float(PANEL_Y));
    svc::setImageFont(infoFont);
    float y = HEADER_Y;
    for (const std::string& line : headerLines()) {
        drawOutlinedText(line, HEADER_X, y, INFO_OUTLINE, INFO_COLOUR);
        y += float(svc::textHeight(line)) + HEADER_GAP;
    }
    svc::resetDrawState();
}
