#pragma once
// Static text and the one-line text entry of .gui files.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gui/GuiObject.h"
#include "gui/GuiParse.h"
#include "services/ImageFont.h"

class TGui;

// Alignments of TText (`_align`).
constexpr int ALIGN_RIGHT = 0;
constexpr int ALIGN_LEFT = 1;
constexpr int ALIGN_CENTER = 2;
constexpr int ALIGN_JUSTIFY = 3;

// A block of text, word-wrapped into its width, optionally with a shadow one
// pixel down and right. Its height is known once it has been drawn.
class TText : public TGuiObject {
public:
    TText();
    // Builds the text from its declaration; nullptr after a fatal error.
    static std::shared_ptr<TText> createFromList(std::string_view name, const TGuiEntries& entries,
                                                 TGui* gui);

    void draw(float ox, float oy) override;
    void updateMe(float, float) override {}
    // "LEFT", "RIGHT", "CENTER", "JUSTIFY" in any case; others change nothing.
    void setAlign(std::string_view name);
    std::string alignName() const;
    // Draws the text once with the current state and returns its height.
    int countH();
    // The line a "[path|n]" reference names.
    static std::string odczytajTekst(std::string_view reference);

    int _align = ALIGN_LEFT;
    std::string _txt;
    float _adh = 0;  // passed on, without effect
    float _adW = 0;  // extra line spacing in pixels
    svc::TImageFontPtr _font;
    int _shadow = 0;
    std::optional<TRGB> shRGB;
};

// A one-line text field: typed characters are appended up to a maximum,
// backspace removes the last one, Enter reports the entry as clicked. Text
// wider than the box shows ".." and its tail; a block cursor blinks after it.
class TTextEntry : public TGuiObject {
public:
    TTextEntry();
    static std::shared_ptr<TTextEntry> createFromList(std::string_view name, const TGuiEntries& entries,
                                                      TGui* gui);

    void draw(float ox, float oy) override;
    void updateMe(float ox, float oy) override;
    const std::string& getTxt() const { return _txt; }
    void setTxt(std::string_view text) { _txt = std::string(text); }
    void setInterwal(int ms) { _interwal = ms; }
    // Measures the cursor block (the letter "A") with the entry's font.
    void measureCursor();

    std::string _txt;
    svc::TImageFontPtr _font;
    int _maxZnakow = 10;
    float _curWidth = 0, _curHeight = 0;
    int _czas = 0;
    int _trigger = 1;
    int _interwal = 300;
    std::string lastDrawn;  // what the last draw showed, for tests and callers
};
