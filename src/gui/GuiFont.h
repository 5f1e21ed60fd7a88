#pragma once
// Fonts named in .gui files: a TrueType image font with the id that objects
// refer to. A GUI keeps the fonts its file declares; fonts made without a
// GUI go to the process-wide list.
// Ownership: fonts are shared (TRGMFontPtr); the lists hold them for good.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gui/GuiParse.h"
#include "services/ImageFont.h"

class TGui;

class TRGMFont {
public:
    // Checks URL by loading it at size 12, then loads it at SIZE (12 when
    // absent), smooth; appends it to the GUI's list, or to the global list
    // when gui is null. Fatal without URL or when the file does not load;
    // nullptr then.
    static std::shared_ptr<TRGMFont> createFromList(std::string_view name, const TGuiEntries& entries,
                                                    TGui* gui);
    // The first font whose id equals id without regard to case: in the
    // GUI's list, or in the global list when gui is null. nullptr when none.
    static std::shared_ptr<TRGMFont> getByID(std::string_view id, const TGui* gui);

    svc::TImageFontPtr _font;
    std::string _id;
};

using TRGMFontPtr = std::shared_ptr<TRGMFont>;

std::vector<TRGMFontPtr>& globalFontList();

// The image font named by id, for an object being read: fatal ("Nie
// znaleziono czcionki : " and the id) when there is none; nullptr then.
svc::TImageFontPtr guiFontById(std::string_view id, const TGui* gui);

// Makes an object's font current for a scope (no font: the built-in default
// font, so measuring and drawing agree whatever was drawn before), then
// puts the previous font back.
class TGuiFontScope {
public:
    explicit TGuiFontScope(const svc::TImageFontPtr& font) : previous_(svc::getImageFont()) {
        svc::setImageFont(font);
    }
    ~TGuiFontScope() { svc::setImageFont(previous_); }
    TGuiFontScope(const TGuiFontScope&) = delete;
    TGuiFontScope& operator=(const TGuiFontScope&) = delete;

private:
    svc::TImageFontPtr previous_;
};
