/*
 * Builds static texts and one-line text entries from parsed .gui entries and draws them each
 * frame. Each createFromList matches entries by upper-cased key while a TFatalWatch is open,
 * returns nullptr once an entry raised a fatal error, and reads VISIBLE and ACTIVE last. TText
 * learns its wrapped height only by drawing, so dim.h is valid after a draw or countH. TTextEntry
 * takes keys in updateMe, flips its cursor on a timer, and draws that cursor after the visible
 * part of the text.
 */
#include "gui/GuiText.h"

#include <cmath>

#include "datafiles/FatalError.h"
#include "datafiles/GuiTextRef.h"
#include "datafiles/TextDraw.h"
#include "datafiles/TextUtils.h"
#include "gui/GuiFont.h"
#include "services/Clock.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/TextCodec.h"
#include "services/TextConvert.h"

namespace {

// A colour entry of a text object: "-1 ..." stands for no colour, which a
// text cannot be drawn with, so it is refused like any other bad entry.
bool readTextColour(std::string_view key, const std::string& value, TRGB& colour) {
    // Fewer than three numbers is already fatal inside readNumbers, which pads with zeros so n[0]
    // to n[2] stay valid.
    std::vector<int> n = readNumbers(key, value, 3);
    if (n[0] == -1) {
        fatalError("Nieprawidlowy wpis :" + std::string(key) + " = " + value);
        // colour is left unchanged when the entry is refused.
        return false;
    }
    colour = TRGB{n[0], n[1], n[2]};
    return true;
}

void applyColour(const TRGB& c) {
    svc::setColour(c.r, c.g, c.b);
}

}  // namespace

TText::TText() {
    _class = GUI_TEXT;
}

std::shared_ptr<TText> TText::createFromList(std::string_view name, const TGuiEntries& entries, TGui* gui) {
    TFatalWatch watch;
    auto text = std::make_shared<TText>();
    text->_id = std::string(name);
    // The default width of 10000000 pixels means no wrapping unless POSITION gives a third number.
    int x = 0, y = 0, w = 10000000;
    for (const TSimpleEntry& entry : entries) {
        std::string key = upperText(entry._typ);
        if (key == "POSITION") {
            std::vector<int> n = readNumbers(key, entry._value, 2);
            x = n[0];
            y = n[1];
            if (n.size() > 2) w = n[2];
        } else if (key == "TXT") {
            text->_txt = guiText(entry._value);
        } else if (key == "FONT") {
            text->_font = guiFontById(entry._value, gui);
        } else if (key == "RGB") {
            readTextColour(key, entry._value, text->rgb);
        } else if (key == "SHADOW") {
            TRGB shadow;
            if (readTextColour(key, entry._value, shadow)) {
                // The shadow is switched on only when its colour was read.
                text->shRGB = shadow;
                text->_shadow = 1;
            }
        } else if (key == "ALIGN") {
            text->setAlign(entry._value);
        }
        // This check runs after every entry, so the first bad entry abandons the half-built text;
        // keys not listed here are ignored.
        if (watch.raised()) return nullptr;
    }
    text->dim = createPoint(x, y);
    text->dim.w = float(w);
    text->_v = entryFlag(entries, "VISIBLE");
    text->_a = entryFlag(entries, "ACTIVE");
    return text;
}

void TText::setAlign(std::string_view name) {
    std::string upper = upperText(name);
    if (upper == "LEFT") _align = ALIGN_LEFT;
    if (upper == "RIGHT") _align = ALIGN_RIGHT;
    if (upper == "CENTER") _align = ALIGN_CENTER;
    if (upper == "JUSTIFY") _align = ALIGN_JUSTIFY;
}

std::string TText::alignName() const {
    switch (_align) {
        case ALIGN_RIGHT:
            return "RIGHT";
        case ALIGN_CENTER:
            return "CENTER";
        case ALIGN_JUSTIFY:
            return "JUSTIFY";
        default:
            // ALIGN_LEFT and any unknown value both come back as "LEFT".
            return "LEFT";
    }
}

void TText::draw(float ox, float oy) {
    applyColour(rgb);
    if (_alpha == 0) return;
    svc::setImageFont(_font);
    svc::setAlpha(_alpha);
    svc::setScale(_scale, _scale);
    int width = int(dim.w);
    int spacing = int(_adW);
    std::string align = alignName();
    // The shadow is drawn first, one pixel down and right, so the main text covers all of it
    // except the edge; rgb is then set again.
    if (_shadow && shRGB) {
        applyColour(*shRGB);
        drawTextBlock(_txt, std::trunc(ox + dim.x + 1), std::trunc(oy + dim.y + 1), width, align, _font,
                      spacing);
        applyColour(rgb);
    }
    // Centred text sits one pixel lower, level with its shadow's top.
    float lower = _align == ALIGN_CENTER ? 1.0f : 0.0f;
    int height = drawTextBlock(_txt, std::trunc(ox + dim.x), std::trunc(oy + dim.y + lower), width, align,
                               _font, spacing);
    // The height that drawTextBlock returns becomes dim.h; this is the only way the wrapped height
    // is learned.
    dim.h = float(height);
}

int TText::countH() {
    // Measuring means a real draw at the origin with the current alpha, scale and font.
    draw(0, 0);
    return int(dim.h);
}

std::string TText::odczytajTekst(std::string_view reference) {
    return txtReference(reference);
}

TTextEntry::TTextEntry() {
    _class = GUI_TEXT_ENTRY;
}

std::shared_ptr<TTextEntry> TTextEntry::createFromList(std::string_view name, const TGuiEntries& entries,
                                                       TGui* gui) {
    TFatalWatch watch;
    auto entry = std::make_shared<TTextEntry>();
    entry->_id = std::string(name);
    // WIDTH counts characters (_maxZnakow), not pixels; the pixel width is the third number of
    // POSITION, 300 by default.
    int x = 0, y = 0, w = 300;
    entry->_maxZnakow = 25;
    for (const TSimpleEntry& item : entries) {
        std::string key = upperText(item._typ);
        if (key == "POSITION") {
            std::vector<int> n = readNumbers(key, item._value, 2);
            x = n[0];
            y = n[1];
            if (n.size() > 2) w = n[2];
        } else if (key == "WIDTH") {
            entry->_maxZnakow = svc::toInt(item._value);
        } else if (key == "RGB") {
            readTextColour(key, item._value, entry->rgb);
        } else if (key == "FONT") {
            entry->_font = guiFontById(item._value, gui);
        }
        if (watch.raised()) return nullptr;
    }
    entry->dim = createPoint(x, y);
    entry->dim.w = float(w);
    // The entry's two flags come from the keys of the other flag: VISIBLE
    // switches the cursor and typing, ACTIVE the drawing.
    entry->_a = entryFlag(entries, "VISIBLE");
    entry->_v = entryFlag(entries, "ACTIVE");
    // The cursor is measured after the loop, so a FONT entry anywhere in the list is the font
    // used.
    entry->measureCursor();
    entry->_trigger = 1;
    // The first blink toggle comes one interval after creation.
    entry->_czas = svc::milliSecs() + entry->_interwal;
    return entry;
}

void TTextEntry::measureCursor() {
    TGuiFontScope scope(_font);
    _curHeight = float(svc::textHeight("A"));
    _curWidth = float(svc::textWidth("A"));
    dim.h = _curHeight;
}

void TTextEntry::updateMe(float, float) {
    int c = svc::getChar();
    // Code 8 is backspace and 13 is Enter. Removing by code point drops a whole multi-byte UTF-8
    // character, not one byte.
    if (c == 8) {
        std::u32string chars = svc::toCodePoints(_txt);
        if (!chars.empty()) {
            chars.pop_back();
            _txt = svc::fromCodePoints(chars);
        }
    } else if (c == 13) {
        _clicked = 1;
    } else if (c != 0 && int(svc::charCount(_txt)) < _maxZnakow) {
        svc::appendUtf8(_txt, char32_t(c));
    }
    int now = svc::milliSecs();
    // Each time _czas has passed the cursor flips, so with the 300 ms default it is shown for 300
    // ms and hidden for 300 ms.
    if (now > _czas) {
        _czas = now + _interwal;
        _trigger = _trigger ? 0 : 1;
    }
}

void TTextEntry::draw(float ox, float oy) {
    svc::setScale(_scale, _scale);
    svc::setAlpha(_alpha);
    applyColour(rgb);
    svc::setImageFont(_font);
    float x = ox + dim.x, y = oy + dim.y;
    // Text at least as wide as the box shows only its tail; lastDrawn records what was shown in
    // either case.
    if (svc::textWidth(_txt) >= int(dim.w)) {
        lastDrawn = drawTextTail(_txt, std::trunc(x), std::trunc(y), int(dim.w));
    } else {
        lastDrawn = _txt;
        svc::drawText(_txt, x, y);
    }
    if (_trigger && _a) {
        // The cursor starts 2 pixels right of the shown text: at x = 50 with 120 pixels shown, it
        // starts at 172. It appears only while _trigger and _a are both set.
        svc::drawRect(x + float(svc::textWidth(lastDrawn)) + 2, y, _curWidth, _curHeight);
    }
}
