/*
 * Builds and runs buttons of seven kinds from their declaration entries. CreateFromList reads the
 * entries, resolves the kind and loads what that kind draws: one image, an image cut into cells,
 * or text in a font. Each frame updateMe moves the kind's state from the pointer flags _over,
 * _clicked and _holded and from _a, which this file only reads, and draw picks cells, scales and
 * opacities from that state. The animated kind follows a scheme of named markers and frame numbers
 * held in TAnimData; sprawdzAnimacje chooses the marker and animUpdate steps its frames on the
 * millisecond clock.
 */
#include "gui/Button.h"

#include <algorithm>
#include <cmath>

#include "datafiles/FatalError.h"
#include "datafiles/ImageChecked.h"
#include "datafiles/TextUtils.h"
#include "gui/GuiFont.h"
#include "gui/Mouse.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/TextCodec.h"
#include "services/TextConvert.h"

namespace {

constexpr int DEFAULT_FRAME_TIME = 500;  // ms per frame of a marker without "(ms)"
constexpr float STEP = 0.05f;            // button scale and alpha per 60 Hz frame
constexpr float SWELL = 1.1f;            // scale under the pointer
constexpr float RIPPLE_SPEED = 0.08f;    // letters per 60 Hz frame
constexpr int TEXT_SCALES = 200;

void schemeError(std::string_view scheme) {
    fatalError("Nieprawidlowy schemat :" + std::string(scheme));
}

std::vector<std::string> letters(std::string_view text) {
    std::vector<std::string> out;
    for (char32_t c : svc::toCodePoints(text)) {
        std::string letter;
        svc::appendUtf8(letter, c);
        out.push_back(std::move(letter));
    }
    return out;
}

// Width of the letters of the rippling kind, 3 pixels apart.
int spacedWidth(std::string_view text) {
    // Example: letters 8, 6 and 8 wide give 8+3+6+3+8+3 - 3 = 28; empty text gives 0.
    int width = 0;
    for (const std::string& letter : letters(text)) width += svc::textWidth(letter) + 3;
    return std::max(0, width - 3);
}

// The state cell of the four-cell kinds: 2 pressed, 1 over, 0 normal, 3 disabled.
int stateCell(const TButton& b) {
    // Pressed needs the pointer still over the button. The over cell is chosen before _a is
    // checked, so an inactive button under the pointer shows cell 1.
    if (b._over && (b._clicked || b._holded)) return 2;
    if (b._over) return 1;
    return b._a ? 0 : 3;
}

}  // namespace

// The match is exact and case-sensitive. The position in this list is the kind number returned,
// and -1 marks an unknown name.
int buttonKindByName(std::string_view typ) {
    static const char* const names[] = {"SIMPLE_BUTTON",     "ANIM_BUTTON", "BLEND_BUTTON",
                                        "FSTEP_BUTTON",      "TEXT_BUTTON", "TEXT_SPEC_BUTTON1",
                                        "FSTEP_BLEND_BUTTON"};
    for (int kind = 0; kind < 7; ++kind) {
        if (typ == names[kind]) return kind;
    }
    return -1;
}

int TAnimData::getAnimByName(std::string_view name) {
    std::string upper = upperText(name);
    for (int i = 0; i < MAX_ANIMS; ++i) {
        if (!animName[i].empty() && animName[i] == upper) return i;
    }
    fatalError("Podanej nazwy animacji nie ma na liscie animacji obiektu! Nazwa :" + std::string(name));
    return 0;
}

int TAnimData::dodajNazwe(std::string_view name) {
    // A repeated name returns its existing slot, so a marker given twice in a scheme adds frames
    // to the same animation. Otherwise the first empty slot is taken and counted, and with every
    // slot in use the result is -1 after a fatal error.
    std::string upper = upperText(name);
    for (int i = 0; i < MAX_ANIMS; ++i) {
        if (!animName[i].empty() && animName[i] == upper) return i;
    }
    for (int i = 0; i < MAX_ANIMS; ++i) {
        if (animName[i].empty()) {
            animName[i] = upper;
            ++anims;
            return i;
        }
    }
    fatalError("Nie mozna dodac wiecej niz 10 animacji!");
    return -1;
}

// The highest frame number in any animation is the number of cells the image is cut into: NORMAL 1
// 2 and OVER 3 give 3.
int TAnimData::liczbaKlatek() {
    animFrames = 0;
    for (int i = 0; i < MAX_ANIMS; ++i) {
        for (int k = 0; k < frames[i]; ++k) animFrames = std::max(animFrames, frameN[i][k]);
    }
    return animFrames;
}

TButton::TButton() : _textScale(TEXT_SCALES, 0.0f) {
    _class = GUI_BUTTON;
    dim = TDim{};
    rgb = TRGB{};
}

std::shared_ptr<TButton> TButton::CreateFromList(std::string_view name, const TGuiEntries& entries,
                                                 TGui* gui) {
    TFatalWatch watch;
    auto b = std::make_shared<TButton>();
    b->_id = std::string(name);
    int x = 0, y = 0;
    std::string typ = "SIMPLE_BUTTON", gfx, scheme;
    // The text outline is white unless OUTLINE NONE removes it. RGB -1 keeps the default colour,
    // and DIR H cuts cells side by side while any other value stacks them.
    b->outLine = TRGB{255, 255, 255};
    for (const TSimpleEntry& entry : entries) {
        std::string key = upperText(entry._typ);
        if (key == "POSITION") {
            std::vector<int> n = readNumbers(key, entry._value, 2);
            x = n[0];
            y = n[1];
        } else if (key == "TYP") {
            typ = entry._value;
        } else if (key == "GFX") {
            gfx = entry._value;
        } else if (key == "SCHEMAT") {
            scheme = entry._value;
        } else if (key == "DIR") {
            b->_dir = entry._value == "H" ? 0 : 1;
        } else if (key == "TXT") {
            b->_txt = guiText(entry._value);
        } else if (key == "FONT") {
            b->_font = guiFontById(entry._value, gui);
        } else if (key == "RGB") {
            std::vector<int> n = readNumbers(key, entry._value, 3);
            b->rgb = n[0] == -1 ? TRGB{} : TRGB{n[0], n[1], n[2]};
        } else if (key == "OUTLINE") {
            if (entry._value == "NONE") {
                b->outLine.reset();
            } else {
                std::vector<int> n = readNumbers(key, entry._value, 3);
                b->outLine = TRGB{n[0], n[1], n[2]};
            }
        }
        if (watch.raised()) return nullptr;
    }
    b->_v = entryFlag(entries, "VISIBLE");
    b->_a = entryFlag(entries, "ACTIVE");
    // The kind is resolved after all entries, so their order does not matter. The position is
    // stored before the setup below because the cell and bound calculations start from dim.x and
    // dim.y.
    b->_typ = buttonKindByName(typ);
    if (b->_typ < 0) {
        fatalError("Unknown button type : '" + typ + "' !");
        return nullptr;
    }
    b->dim = createPoint(x, y);
    switch (b->_typ) {
        case SIMPLE_BUTTON:
            b->_image = loadImageChecked(gfx, svc::IMAGE_MASKED | svc::IMAGE_FILTERED | svc::IMAGE_MIPMAPPED);
            svc::midHandleImage(b->_image);
            b->countDims();
            b->dim.w = float(svc::imageWidth(b->_image));
            b->dim.h = float(svc::imageHeight(b->_image));
            break;
        case ANIM_BUTTON:
            if (scheme.empty()) {
                schemeError(scheme);
                return nullptr;
            }
            // The scheme is read first because its highest frame number is the number of cells to
            // cut.
            if (!b->interpretujSchemat(scheme, b->_dir) || !b->_setupCells(gfx, b->frames, b->_dir))
                return nullptr;
            break;
        case BLEND_BUTTON:
            // Cell 0 is the plain button and cell 1 is what fades in under the pointer, starting
            // hidden.
            if (!b->_setupCells(gfx, 2, b->_dir)) return nullptr;
            b->_buttonAlpha = 0;
            break;
        case FSTEP_BUTTON:
        case FSTEP_BLEND_BUTTON:
            // The four-cell kinds always cut side by side, whatever DIR says, in the order given
            // by stateCell.
            if (!b->_setupCells(gfx, 4, 0)) return nullptr;
            b->_buttonAlpha = 0;
            if (b->_typ == FSTEP_BLEND_BUTTON) b->_oldAlpha = b->_newAlpha = 1;
            break;
        case TEXT_BUTTON:
            b->countDims();
            break;
        case TEXT_SPEC_BUTTON1: {
            b->_chrN = 0;
            TGuiFontScope scope(b->_font);
            b->_textWidth = float(svc::textWidth("O"));
            b->_textHeight = float(svc::textHeight("O"));
            std::fill(b->_textScale.begin(), b->_textScale.end(), 1.0f);
            b->countDims2();
            break;
        }
    }
    if (watch.raised()) return nullptr;
    return b;
}

// Loads the image cut into cells (side by side, or stacked with dir 1),
// handle at the cell's centre, and makes the hit rectangle the cell about
// the position. A missing image was reported by the checked load and leaves
// a button that draws nothing.
bool TButton::_setupCells(const std::string& gfx, int cells, int dir) {
    svc::TImagePtr whole = loadImageChecked(gfx, svc::IMAGE_DEFAULT_FLAGS);
    if (!whole) return true;
    // Example: a 400x100 image with four side-by-side cells gives 100x100 cells, and a 100x200
    // image with two stacked cells gives 100x100.
    int cw = whole->width(), ch = whole->height();
    if (dir == 1) {
        ch /= std::max(cells, 1);
    } else {
        cw /= std::max(cells, 1);
    }
    // This is fatal when the image has fewer pixels than cells along the cut, for example 3 pixels
    // wide for four cells.
    if (cw <= 0 || ch <= 0) {
        fatalError("Obrazek " + gfx + " nie ma " + std::to_string(cells) + " klatek!");
        return false;
    }
    _image = svc::loadAnimImage(gfx, cw, ch, 0, cells, svc::IMAGE_DEFAULT_FLAGS);
    svc::setImageHandle(_image, float(cw / 2), float(ch / 2));
    float x = dim.x, y = dim.y;
    // Halves are integer-divided, so an odd cell loses a pixel: a 25 wide cell gets handle 12 and
    // bounds from x-12 to x+12, while dim.w stays 25.
    dim.x1 = x - float(cw / 2);
    dim.y1 = y - float(ch / 2);
    dim.x2 = x + float(cw / 2);
    dim.y2 = y + float(ch / 2);
    dim.w = float(cw);
    dim.h = float(ch);
    return true;
}

void TButton::countDims() {
    if (_typ == TEXT_BUTTON || _typ == TEXT_SPEC_BUTTON1) {
        TGuiFontScope scope(_font);
        float w = float(svc::textWidth(_txt)), h = float(svc::textHeight(_txt));
        dim.x1 = dim.x - w / 2;
        dim.x2 = dim.x + w / 2;
        dim.y1 = dim.y - h / 2;
        dim.y2 = dim.y + h / 2;
        return;
    }
    float hx = _image ? _image->handleX : 0, hy = _image ? _image->handleY : 0;
    dim.x1 = dim.x - hx;
    dim.y1 = dim.y - hy;
    dim.x2 = dim.x1 + float(svc::imageWidth(_image));
    dim.y2 = dim.y1 + float(svc::imageHeight(_image));
}

void TButton::countDims2() {
    float w = 0;
    {
        TGuiFontScope scope(_font);
        for (const std::string& letter : letters(_txt)) w += float(svc::textWidth(letter) + 3);
    }
    // The box sits wholly above the position and is as tall as the truncated height of "O". The
    // width counts 3 pixels after every letter, including the last one.
    float h = std::trunc(_textHeight);
    dim.x1 = dim.x - w / 2;
    dim.x2 = dim.x + w / 2;
    dim.y1 = dim.y - h;
    dim.y2 = dim.y;
}

bool TButton::interpretujSchemat(std::string_view scheme, int dir) {
    TFatalWatch watch;
    _dir = dir;
    _activeFlag = _overFlag = _unactiveFlag = 0;
    bool hasNormal = false;
    int current = -1;
    // Digit tokens are frame numbers for the latest marker; other tokens are markers with an
    // optional (ms) frame time. Tokens NORMAL, 1, 2, OVER(100), 3 give NORMAL frames 1 and 2 at
    // 500 ms each and OVER frame 3 at 100 ms.
    for (const std::string& part : nonBlank(splitTokens(scheme, " ", "[", "]"))) {
        if (isDigits(part)) {
            int number = svc::toInt(part);
            // Frame numbers count from 1; every one needs a marker before it.
            if (current < 0 || number < 1 || _animData.frames[current] >= TAnimData::MAX_FRAMES) {
                schemeError(scheme);
                return false;
            }
            _animData.frameN[current][_animData.frames[current]++] = number;
            _animData.maxFrames[current]++;
            continue;
        }
        std::string marker(trimBlanks(part));
        std::vector<std::string> stretches = extractMarked(marker, '(', ')', 1);
        int frameTime = DEFAULT_FRAME_TIME;
        std::string name = marker;
        if (stretches.size() == 1) {
            frameTime = svc::toInt(stretches[0]);
            name = std::string(trimBlanks(removeMarked(marker, '(', ')', 1)));
        }
        if (watch.raised()) return false;
        current = _animData.dodajNazwe(name);
        if (current < 0) return false;
        _animData.frameDelta[current] = frameTime;
        std::string upper = upperText(name);
        if (upper == "ACTIVE") {
            _activeFlag = 1;
            _animActive = current;
        } else if (upper == "OVER") {
            _overFlag = 1;
            _animOver = current;
        } else if (upper == "UNACTIVE") {
            _unactiveFlag = 1;
            _animUnActive = current;
        } else if (upper == "NORMAL") {
            hasNormal = true;
            _animNormal = current;
        }
    }
    // NORMAL is required, and any marker that received no frames is an error.
    if (!hasNormal) {
        fatalError("Blad! Nie okreslono znacznika animacji [NORMAL] w schemacie:" + std::string(scheme));
        return false;
    }
    for (int i = 0; i < TAnimData::MAX_ANIMS; ++i) {
        if (!_animData.animName[i].empty() && _animData.frames[i] == 0) {
            schemeError(scheme);
            return false;
        }
    }
    frames = _animData.liczbaKlatek();
    playAnim("NORMAL");
    return !watch.raised();
}

void TButton::playAnim(std::string_view name) {
    int index = _animData.getAnimByName(name);
    aktAnim = index;
    aktFrame = 0;
    _wykonano = 0;
    // Restarting sets the first frame, clears the finished flag and schedules the next step one
    // frame time from now.
    _animData.animTime = svc::milliSecs() + _animData.frameDelta[index];
}

void TButton::setDeltaTime(int ms, int index) {
    if (index >= 0 && index < TAnimData::MAX_ANIMS) _animData.frameDelta[index] = ms;
}

void TButton::sprawdzAnimacje() {
    // The markers are told apart by index only; a marker the scheme lacks has
    // index 0 and so answers for whichever animation holds slot 0.
    if (aktAnim == _animActive) {
        // ACTIVE plays through once before going back to NORMAL or OVER. If the pointer stays over
        // and there is no OVER marker, it keeps looping.
        if (_wykonano) {
            if (!_over) {
                playAnim("NORMAL");
            } else if (_overFlag) {
                playAnim("OVER");
            }
        }
        if (!_a && _unactiveFlag) playAnim("UNACTIVE");
    } else if (aktAnim == _animOver) {
        if (!_over) playAnim("NORMAL");
        if (_clicked && _activeFlag) playAnim("ACTIVE");
        if (!_a && _unactiveFlag) playAnim("UNACTIVE");
    } else if (aktAnim == _animNormal) {
        // Later calls win within a frame: over and clicked together start ACTIVE and then OVER,
        // leaving OVER, and an inactive button ends in UNACTIVE.
        if (_clicked && _activeFlag) playAnim("ACTIVE");
        if (_over && _overFlag) playAnim("OVER");
        if (!_a && _unactiveFlag) playAnim("UNACTIVE");
    } else if (aktAnim == _animUnActive) {
        // UNACTIVE replays itself each time it ends while the button stays inactive.
        if (_wykonano) playAnim(_a ? "NORMAL" : "UNACTIVE");
    } else {
        if (_wykonano) playAnim("NORMAL");
        if (!_a && _unactiveFlag) playAnim("UNACTIVE");
    }
}

void TButton::animUpdate() {
    // At most one frame advances per call, however late the call comes. Example: frame time 500
    // with frames 1 and 2 shows frame 1 at t, frame 2 at t+500 and frame 1 again at t+1000, when
    // the loop is marked finished.
    int now = svc::milliSecs();
    if (now < _animData.animTime) return;
    _animData.animTime = now + _animData.frameDelta[aktAnim];
    ++aktFrame;
    if (aktFrame > _animData.maxFrames[aktAnim] - 1) {
        aktFrame = 0;
        _wykonano = 1;
    }
}

void TButton::updateScaleAndAlpha() {
    float step = STEP * delta;
    easeToward(_buttonScale, _dButtonScale, step);
    easeToward(_buttonAlpha, _dButtonAlpha, step);
}

void TButton::_updateTextSpec(float f) {
    std::vector<std::string> text = letters(_txt);
    // All scales go back to 1 each frame, so at most one letter is swollen. Once the pointer
    // leaves the button, the wave restarts from the first letter.
    std::fill(_textScale.begin(), _textScale.end(), 1.0f);
    if (!_over) {
        _chrN = 0;
        return;
    }
    // The position advances RIPPLE_SPEED letters per 60 Hz frame and wraps to the start after the
    // last letter. Landing on a blank moves a whole letter on.
    _chrN += RIPPLE_SPEED * f;
    if (_chrN > float(text.size())) _chrN = 0;
    std::size_t at = std::size_t(_chrN);
    if (at < text.size() && text[at] == " ") _chrN += 1;
    std::size_t i = std::size_t(_chrN);
    if (i >= _textScale.size()) return;
    // The swelling letter grows to 1 + bigText/2 at the middle of its turn
    // and shrinks back to 1 by its end, so the wave has no jumps.
    float d = _chrN - float(i);
    // Example: _chrN 2.3 with _bigText 0.4 scales letter 2 by 1.12, 2.5 scales it by 1.2, and 2.7
    // by 1.12 again.
    _textScale[i] = d <= 0.5f ? 1 + d * _bigText : 1 + (1 - d) * _bigText;
}

void TButton::updateMe(float, float) {
    float f = delta;
    switch (_typ) {
        case SIMPLE_BUTTON:
            _dButtonScale = _over ? SWELL : 1.0f;
            // A click snaps the scale back to 1, and it eases out again toward the target while
            // the pointer stays over the button.
            if (_clicked) _buttonScale = 1.0f;
            break;
        case ANIM_BUTTON:
            sprawdzAnimacje();
            animUpdate();
            break;
        case BLEND_BUTTON:
            _dButtonAlpha = _over ? 1.0f : 0.0f;
            easeToward(_buttonAlpha, _dButtonAlpha, wzr * f);
            break;
        case TEXT_BUTTON:
            _dButtonScale = _over ? SWELL : 1.0f;
            if (_clicked || _holded) _buttonScale = 1.0f;
            break;
        case TEXT_SPEC_BUTTON1:
            _updateTextSpec(f);
            break;
        case FSTEP_BLEND_BUTTON: {
            float wanted = float(stateCell(*this));
            // A change of target makes the cell just shown the old one and starts the new one from
            // 0. With _newAlpha at 0.25 the old cell stays at 1, at 0.75 it is 0.5, and at 1 it is
            // 0.
            if (wanted != _new4StepB) {
                _old4StepB = _new4StepB;
                _newAlpha = 0;
                _new4StepB = wanted;
            }
            easeToward(_newAlpha, 1.0f, STEP * f);
            // The old cell gives way while the new one comes: it stays whole
            // for the first half and is gone when the new one is, so a glow
            // that the new cell lacks does not linger under it.
            _oldAlpha = std::min(1.0f, 2 * (1 - _newAlpha));
            break;
        }
        default:
            break;
    }
    updateScaleAndAlpha();
}

void TButton::forgetPointer() {
    // The rest cell is taken after the base call, from the flags it leaves, and every fade and
    // swell is cut short rather than eased.
    TGuiObject::forgetPointer();
    // Back to the cell and size of a button at rest, at once.
    const float rest = float(stateCell(*this));
    _old4StepB = _new4StepB = rest;
    _oldAlpha = 0;
    _newAlpha = 1;
    _buttonScale = _dButtonScale = 1;
    if (_typ == BLEND_BUTTON) _buttonAlpha = _dButtonAlpha = 0;
    _chrN = 0;
}

int TButton::currentCell() const {
    switch (_typ) {
        case ANIM_BUTTON:
            // Frame numbers count from 1, so frame n is cell n - 1. A frame index past the table
            // gives cell 0.
            return aktFrame < TAnimData::MAX_FRAMES ? _animData.frameN[aktAnim][aktFrame] - 1 : 0;
        case FSTEP_BUTTON:
            return stateCell(*this);
        case FSTEP_BLEND_BUTTON:
            return int(_new4StepB);
        default:
            return 0;
    }
}

// Letters stand 3 pixels apart, each scaled about its own middle.
void TButton::drawMyTextSpec(std::string_view text, float x, float y) {
    float cx = x;
    std::vector<std::string> chars = letters(text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        float s = i < _textScale.size() ? _textScale[i] : 1.0f;
        float w = float(svc::textWidth(chars[i]));
        svc::setScale(s, s);
        // Each letter is shifted by half its growth so it stays centred: a 10 wide letter at scale
        // 1.2 starts at cx - 1. The spacing uses the unscaled width.
        svc::drawText(chars[i], cx + w / 2 - w * s / 2, y - _textHeight * s / 2);
        cx += w + 3;
    }
}

void TButton::_drawText(float x, float y, float s) {
    svc::setAlpha(_alpha);
    svc::setScale(s, s);
    svc::setImageFont(_font);
    // The rippling kind spaces its letters, so it is centred on its spaced width.
    int width = _typ == TEXT_SPEC_BUTTON1 ? spacedWidth(_txt) : svc::textWidth(_txt);
    // The text is centred on the position, with the half width integer-divided before scaling and
    // the result truncated to whole pixels: width 61 at scale 1 puts the text 30 left of the
    // centre.
    float tx = std::trunc(x + dim.x - float(width / 2) * s);
    float ty = std::trunc(y + dim.y - float(svc::textHeight(_txt) / 2) * s);
    auto drawAt = [&](float px, float py) {
        if (_typ == TEXT_SPEC_BUTTON1) {
            drawMyTextSpec(_txt, px, py);
        } else {
            svc::drawText(_txt, px, py);
        }
    };
    // The outline is the text drawn four times, one pixel off along each diagonal in the outline
    // colour, under the text in its own colour.
    if (outLine) {
        svc::setColour(outLine->r, outLine->g, outLine->b);
        const float offsets[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        for (const auto& o : offsets) drawAt(tx + o[0], ty + o[1]);
    }
    svc::setColour(rgb.r, rgb.g, rgb.b);
    drawAt(tx, ty);
}

void TButton::draw(float x, float y) {
    svc::setAlpha(_alpha * _buttonAlpha);
    // Only the simple kind keeps this swollen scale. The cell kinds reset it to _scale, and the
    // text kinds pass the swell to _drawText.
    svc::setScale(_scale * _buttonScale, _scale * _buttonScale);
    svc::setColour(rgb.r, rgb.g, rgb.b);
    float px = dim.x + x, py = dim.y + y;
    switch (_typ) {
        case SIMPLE_BUTTON:
            svc::setAlpha(_alpha);
            svc::drawImage(_image, px, py, 0);
            break;
        case ANIM_BUTTON:
        case FSTEP_BUTTON:
            svc::setAlpha(_alpha);
            svc::setScale(_scale, _scale);
            svc::drawImage(_image, px, py, currentCell());
            break;
        case BLEND_BUTTON:
            svc::setAlpha(_alpha);
            svc::setScale(_scale, _scale);
            svc::drawImage(_image, px, py, 0);
            svc::setAlpha(_alpha * _buttonAlpha);
            // The second cell is laid over the first at _buttonAlpha, so the glow fades in and out
            // over the plain button.
            svc::drawImage(_image, px, py, 1);
            break;
        case TEXT_BUTTON:
        case TEXT_SPEC_BUTTON1:
            _drawText(x, y, _scale * _buttonScale);
            break;
        case FSTEP_BLEND_BUTTON:
            svc::setScale(_scale, _scale);
            svc::setAlpha(_alpha * _oldAlpha);
            svc::drawImage(_image, px, py, int(_old4StepB));
            svc::setAlpha(_alpha * _newAlpha);
            svc::drawImage(_image, px, py, int(_new4StepB));
            break;
    }
}
