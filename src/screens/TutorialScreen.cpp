/*
 * Runs the two-page help. Setup reads six title lines, eight text files, two page pictures and one
 * font file at three sizes. Prepare starts each showing on page 0 under full black (fade 1, target
 * 0). Each frame, update ticks the system, lets _updatePages switch pages and steps the black
 * layer. A key or a click sets the target to black through nextInfo. When page 0 is wholly black
 * it becomes page 1 and fades back in; when page 1 is wholly black, finished() ends the loop.
 */
#include "screens/TutorialScreen.h"

#include "datafiles/ImageChecked.h"
#include "datafiles/TextDraw.h"
#include "datafiles/TxtFile.h"
#include "gui/Mouse.h"
#include "screens/SystemTick.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/KeyCodes.h"

namespace {
constexpr const char* FONT_FILE = "gfx/fonts/bluehigh.ttf";
constexpr int CONTINUE_Y = 735;
// The fields are x, y, alignRight and boardTop. Only EXTRAS_HEADING is right-aligned, so its 493
// is where the text ends, not where it begins.
constexpr TTutorialScreen::THeading TABLE_HEADING{254, 17, false, 103};
constexpr TTutorialScreen::THeading DECK_HEADING{530, 205, false, 293};
constexpr TTutorialScreen::THeading SCORING_HEADING{271, 17, false, 103};
constexpr TTutorialScreen::THeading HELPS_HEADING{533, 210, false, 298};
constexpr TTutorialScreen::THeading EXTRAS_HEADING{493, 515, true, 602};
const TRGB HEADING_OUTLINE = createRGB(6, 12, 30);

std::vector<std::string> linesOf(const char* path) {
    TTxtFile table = loadTxtFile(path);
    std::vector<std::string> lines;
    for (int n = 1; n <= table.lines(); ++n) lines.push_back(txtLine(table, n));
    return lines;
}

// One line under the other from (x, y), each lower by the height of "A".
void drawLines(const std::vector<std::string>& lines, const TDim& from) {
    // The step comes from whatever font is set at the call, so the caller must set the font first.
    // _drawPage0 switches to font2 before its third block, so those lines step by the smaller
    // size.
    const float step = float(svc::textHeight("A"));
    float y = from.y;
    for (const std::string& line : lines) {
        svc::drawText(line, from.x, y);
        y += step;
    }
}

// White with a dark outline and shadow: it reads on the dark ground and on
// a board's rim alike.
void drawTitle(const svc::TImageFontPtr& font, const std::string& text, const TTutorialScreen::THeading& at) {
    svc::setImageFont(font);
    // A right-aligned heading 200 wide at x 493 starts at 293.
    float x = float(at.alignRight ? at.x - svc::textWidth(text) : at.x), y = float(at.y);
    // The black shadow, three pixels right and down, goes first so the outlined white text lies
    // over it.
    svc::setColour(0, 0, 0);
    svc::drawText(text, x + 3, y + 3);
    drawOutlinedText(text, x, y, HEADING_OUTLINE, createRGB(255, 255, 255));
}
}  // namespace

TTutorialScreen::TTutorialScreen() {
    id = "TUTORIAL-SCREEN";
}
TTutorialScreen::~TTutorialScreen() = default;

TTutorialScreen& tutorialScreen() {
    static TTutorialScreen made;
    return made;
}

int TTutorialScreen::setup() {
    TTxtFile titles = loadTxtFile("txt/tutorial.txt");
    std::string* lines[] = {&txtPage0Title1, &txtPage0Title2, &txtPage1Title1,
                            &txtPage1Title2, &txtPage1Title3, &txtContinue};
    for (int i = 0; i < 6; ++i) *lines[i] = txtLine(titles, i + 1);
    txtPage0Info1 = linesOf("txt/page-1-text1.txt");
    txtPage0Info2 = linesOf("txt/page-1-text2.txt");
    txtPage0Info3 = linesOf("txt/page-1-text3.txt");
    txtPage1Info1 = linesOf("txt/page-2-text1.txt");
    txtPage1Info2 = linesOf("txt/page-2-text2.txt");
    txtPage1Info3 = linesOf("txt/page-2-text3.txt");
    txtPage1Info4 = linesOf("txt/page-2-text4.txt");
    txtPage1Info5 = linesOf("txt/page-2-text5.txt");
    img[0] = loadImageChecked("gfx/tutorial/tutorial-page-1.jpg", -1);
    img[1] = loadImageChecked("gfx/tutorial/tutorial-page-2.jpg", -1);
    font = svc::loadImageFont(FONT_FILE, 30, svc::FONT_SMOOTH);
    font2 = svc::loadImageFont(FONT_FILE, 26, svc::FONT_SMOOTH);
    titleFont = svc::loadImageFont(FONT_FILE, 72, svc::FONT_SMOOTH);
    // These are the top-left corners of the body text blocks: dim1 holds page 0's three and dim2
    // page 1's five, in drawing order.
    dim1[0] = createPoint(235, 100);
    dim1[1] = createPoint(84, 237);
    dim1[2] = createPoint(570, 291);
    dim2[0] = createPoint(331, 100);
    dim2[1] = createPoint(104, 256);
    dim2[2] = createPoint(632, 295);
    dim2[3] = createPoint(173, 612);
    dim2[4] = createPoint(544, 555);
    return 0;
}

int TTutorialScreen::prepare() {
    page = 0;
    fade = 1;  // the page comes out of black
    dFade = 0;
    return 0;
}

int TTutorialScreen::mainLoop() {
    prepare();
    runFrameLoop();
    return 1;
}

int TTutorialScreen::update() {
    systemTick();
    _updatePages();
    _updateFade();
    return 0;
}

void TTutorialScreen::_updatePages() {
    // This happens only once page 0 is wholly black; dropping the target to 0 makes page 1 come
    // out of black. The same state on page 1 is what finished() waits for.
    if (page == 0 && fade == 1 && dFade == 1) {
        page = 1;
        dFade = 0;
    }
}

void TTutorialScreen::nextInfo() {
    dFade = 1;
}

void TTutorialScreen::handleInput() {
    // Keys act at any time, even mid-fade, but a click counts only once the page is fully in (fade
    // 0).
    if (svc::keyHit(KEY_ESCAPE) || svc::keyHit(KEY_SPACE) || svc::keyHit(KEY_ENTER)) nextInfo();
    if (mouse().leftPressed && fade == 0) nextInfo();
}

int TTutorialScreen::draw() {
    svc::resetDrawState();
    svc::drawImage(img[page], 0, 0);
    if (page == 0)
        _drawPage0();
    else
        _drawPage1();

    svc::setImageFont(font);
    // The width is halved as an integer. The black copy at 513, one pixel lower, is the shadow of
    // the white copy centred on 512.
    const float half = float(svc::textWidth(txtContinue) / 2);
    svc::setColour(0, 0, 0);
    svc::drawText(txtContinue, 513 - half, CONTINUE_Y + 1);
    svc::setColour(255, 255, 255);
    svc::drawText(txtContinue, 512 - half, CONTINUE_Y);
    svc::resetDrawState();
    // It is drawn last so the black layer covers the page, its texts and the continue line.
    _drawFade();
    return 0;
}

void TTutorialScreen::_drawPage0() {
    svc::setImageFont(font);
    svc::setColour(0, 0, 0);
    drawLines(txtPage0Info1, dim1[0]);
    drawLines(txtPage0Info2, dim1[1]);
    svc::setImageFont(font2);
    drawLines(txtPage0Info3, dim1[2]);
    for (const auto& [text, at] : headings(0)) drawTitle(titleFont, text, at);
}

std::vector<std::pair<std::string, TTutorialScreen::THeading>> TTutorialScreen::headings(int onPage) const {
    if (onPage == 0) return {{txtPage0Title1, TABLE_HEADING}, {txtPage0Title2, DECK_HEADING}};
    return {
        {txtPage1Title1, SCORING_HEADING}, {txtPage1Title2, HELPS_HEADING}, {txtPage1Title3, EXTRAS_HEADING}};
}

void TTutorialScreen::_drawPage1() {
    svc::setImageFont(font);
    svc::setColour(0, 0, 0);
    drawLines(txtPage1Info1, dim2[0]);
    drawLines(txtPage1Info2, dim2[1]);
    drawLines(txtPage1Info3, dim2[2]);
    drawLines(txtPage1Info4, dim2[3]);
    drawLines(txtPage1Info5, dim2[4]);
    for (const auto& [text, at] : headings(1)) drawTitle(titleFont, text, at);
}
