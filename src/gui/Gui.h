#pragma once
// A screen's GUI: the objects that its .gui file declares, in declaration
// order (the update and drawing order), with the fonts and themes the file
// names. Each frame it finds the object under the pointer and the one that
// was clicked; screens ask for objects by id and test clicks by id.
// Ownership: a screen owns its TGui (unique_ptr); the GUI owns its objects
// and fonts by shared_ptr; themes are shared with the global theme list.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gui/GuiFont.h"
#include "gui/GuiObject.h"
#include "gui/GuiParse.h"
#include "gui/Theme.h"

class TGui {
public:
    TGui();

    // Reads the file and creates its objects, with the file's folder as the
    // current folder meanwhile. Fonts and themes add to the existing lists.
    void Load(std::string_view path);
    // The same from text in memory; paths are relative to the current folder.
    void loadFromText(std::string_view text);
    // Creates every object of the file anew; their previous state is lost.
    void reload() {
        if (!_myPath.empty()) Load(_myPath);
    }
    // The first object whose id equals id without regard to case, or null.
    TGuiObjectPtr getItem(std::string_view id) const;
    template <typename T>
    std::shared_ptr<T> getItemAs(std::string_view id) const {
        return std::dynamic_pointer_cast<T>(getItem(id));
    }
    void addItem(const TGuiObjectPtr& obj) { _listaObiektow.push_back(obj); }
    // 1 when the object with that id was clicked this frame; plays the click.
    int clickedItem(std::string_view id);
    void update();
    void draw();
    void setGuiAlpha(float a);
    // Every object forgets the pointer; a screen that comes back calls it so
    // that no button shows the hover or press it had when the screen left.
    void forgetPointer();
    void clear();
    int init(std::string_view) { return 0; }

    std::vector<TRGMFontPtr> _fonts;
    std::vector<TThemePtr> _themes;
    std::vector<TGuiObjectPtr> _listaObiektow;
    std::string _clicked;
    std::string _over;
    TThemePtr _theme;
    std::string _url;
    std::string _myPath;
    std::string remPath;

private:
    // Creates one declaration; false after a fatal error.
    bool _create(const TGuiDeclaration& declaration);
};

// A new GUI from the file at path; fatal ("Plik : " path " nie istenieje!")
// when there is no file, and then an empty GUI.
std::unique_ptr<TGui> loadGui(std::string_view path);
