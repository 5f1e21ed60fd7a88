/*
 * Builds named image fonts from .gui entries and finds them again by id, in a GUI's own list or in
 * the process-wide one. guiFontById turns a missing id into a fatal error for the objects being
 * read.
 */
#include "gui/GuiFont.h"

#include "datafiles/FatalError.h"
#include "datafiles/TextUtils.h"
#include "gui/Gui.h"
#include "services/TextConvert.h"

std::vector<TRGMFontPtr>& globalFontList() {
    // A function-local static: made on the first call and kept for the rest of the process.
    static std::vector<TRGMFontPtr> fonts;
    return fonts;
}

std::shared_ptr<TRGMFont> TRGMFont::createFromList(std::string_view name, const TGuiEntries& entries,
                                                   TGui* gui) {
    std::string url;
    int size = 12;
    for (const TSimpleEntry& entry : entries) {
        std::string key = upperText(entry._typ);
        if (key == "URL") {
            url = entry._value;
            // The check runs as each URL entry is read, so a later bad URL fails even after an
            // earlier one loaded. The last URL entry is the one that is used.
            if (!svc::loadImageFont(url, 12, svc::FONT_SMOOTH)) {
                fatalError("Nie moge znalezc czcionki : " + url);
                return nullptr;
            }
        } else if (key == "SIZE") {
            // SIZE may appear before or after URL; the value read last is used for the final load.
            size = svc::toInt(entry._value);
        }
    }
    if (url.empty()) {
        fatalError("Nie podano scierzki do czcionki.");
        return nullptr;
    }
    auto font = std::make_shared<TRGMFont>();
    font->_id = std::string(name);
    font->_font = svc::loadImageFont(url, size, svc::FONT_SMOOTH);
    (gui ? gui->_fonts : globalFontList()).push_back(font);
    return font;
}

std::shared_ptr<TRGMFont> TRGMFont::getByID(std::string_view id, const TGui* gui) {
    const std::vector<TRGMFontPtr>& fonts = gui ? gui->_fonts : globalFontList();
    for (const TRGMFontPtr& font : fonts) {
        if (sameTextNoCase(font->_id, id)) return font;
    }
    return nullptr;
}

svc::TImageFontPtr guiFontById(std::string_view id, const TGui* gui) {
    TRGMFontPtr font = TRGMFont::getByID(id, gui);
    if (!font) {
        fatalError("Nie znaleziono czcionki : " + std::string(id));
        return nullptr;
    }
    return font->_font;
}
