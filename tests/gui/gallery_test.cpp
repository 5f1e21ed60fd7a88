// One headless run of the gallery: every kind of object loads from the
// game's own content, takes a few frames of pointer and typing, draws, and
// leaves a screenshot to look at (gallery.png beside the test binary).
#include <gtest/gtest.h>

#include <set>

#include "gui/Animation.h"
#include "gui/Belka.h"
#include "gui/Button.h"
#include "gui/GuiText.h"
#include "gui/Window.h"
#include "gui_test_support.h"

namespace guitest {
namespace {

class GalleryTest : public GuiTest {};

TEST_F(GalleryTest, LoadsEveryKindRunsAndDraws) {
    InFolder in(contentDir());
    auto gui = loadGui("gfx/gui/gallery/gallery.gui");
    ASSERT_TRUE(fatals.empty()) << fatals.front();
    std::set<int> buttonKinds;
    std::set<int> classes;
    for (const TGuiObjectPtr& obj : gui->_listaObiektow) {
        classes.insert(obj->_class);
        if (auto b = std::dynamic_pointer_cast<TButton>(obj)) buttonKinds.insert(b->_typ);
    }
    EXPECT_EQ(buttonKinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(classes,
              (std::set<int>{GUI_BUTTON, GUI_WINDOW, GUI_TEXT, GUI_ANIMATION, GUI_TEXT_ENTRY, GUI_BAR}));
    EXPECT_EQ(gui->_fonts.size(), 3u);
    EXPECT_EQ(gui->getItemAs<TText>("welcome")->_txt, "Welcome to the gallery of every GUI object.");

    // Hover a button, type a name, open the menu.
    auto fstep = gui->getItem("fstepBlend");
    pointerAt(fstep->dim.x, fstep->dim.y);
    for (char c : std::string("Kasia")) svc::input().charTyped(c);
    for (int i = 0; i < 30; ++i) frame(*gui);
    EXPECT_EQ(gui->getItemAs<TTextEntry>("name")->getTxt(), "Kasia");
    EXPECT_EQ(gui->_over, "fstepBlend");
    auto bar = gui->getItemAs<TBelka>("menu");
    const TMenu& game = *bar->_menusList[0];
    pointerAt(game.dim.x + 4, game.dim.y + 4);
    press();
    frame(*gui);
    release();
    pointerAt(game._barTitles[1]->dim.x + 6, game._barTitles[1]->dim.y + 4);
    for (int i = 0; i < 20; ++i) frame(*gui);
    EXPECT_EQ(gui->_over, "resume");

    svc::setClearColour(12, 48, 26);
    svc::clearScreen();
    svc::resetDrawState();
    gui->draw();
    std::string shot = std::string(BRODLIN_TEST_OUTPUT_DIR) + "/gallery.png";
    ASSERT_TRUE(svc::saveScreenshot(shot));
    svc::TPixmap screen = svc::grabPixmap(0, 0, svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT);
    std::set<uint32_t> colours(screen.pixels.begin(), screen.pixels.end());
    EXPECT_GT(colours.size(), 500u) << "a full screen of images and text";
}

}  // namespace
}  // namespace guitest
