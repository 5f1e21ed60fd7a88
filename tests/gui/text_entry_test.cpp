// The one-line text entry: typing, the maximum length, backspace, Enter and
// the tail shown when the text is wider than the box.
#include <gtest/gtest.h>

#include "gui/GuiText.h"
#include "gui_test_support.h"

namespace guitest {
namespace {

class TextEntryTest : public GuiTest {
protected:
    std::unique_ptr<TGui> load(const std::string& text) { return guiFrom(text, contentDir()); }
    static void type(const std::u32string& chars) {
        for (char32_t c : chars) svc::input().charTyped(int(c));
    }
    // Typed characters arrive one a frame.
    void frames(TGui& gui, int n) {
        for (int i = 0; i < n; ++i) frame(gui);
    }
};

TEST_F(TextEntryTest, TypingBackspaceAndTheMaximum) {
    auto gui = load("TEXTENTRY e { POSITION = \"10 10\" WIDTH = 10 }");
    auto e = gui->getItemAs<TTextEntry>("e");
    ASSERT_TRUE(e);
    struct Step {
        std::u32string typed;
        std::string text;
    };
    const Step steps[] = {
        {U"Brodlin", "Brodlin"},
        {U"\b\b", "Brodl"},
        {U"ąć", "Brodląć"},
        {U"12345", "Brodląć123"},  // the eleventh character is ignored
        {U"\b", "Brodląć12"},      // but backspace still works
        {U"\b\b\b\b\b\b\b\b\b\b\b", ""},
        {U"\b", ""},
    };
    for (const Step& s : steps) {
        type(s.typed);
        frames(*gui, int(s.typed.size()));
        EXPECT_EQ(e->getTxt(), s.text);
    }
    EXPECT_EQ(gui->_clicked, "");
}

TEST_F(TextEntryTest, EnterReportsTheEntryAsClicked) {
    auto gui = load("TEXTENTRY name { POSITION = \"10 10\" }");
    auto e = gui->getItemAs<TTextEntry>("name");
    e->setTxt("Ola");
    type(U"\r");
    frame(*gui);
    EXPECT_EQ(gui->clickedItem("NAME"), 1);
    EXPECT_EQ(e->getTxt(), "Ola");
    frame(*gui);
    EXPECT_EQ(gui->clickedItem("name"), 0);
    // The entry has no area, so the pointer never reports it, even at its corner.
    pointerAt(10, 10);
    press();
    frame(*gui);
    EXPECT_EQ(gui->_clicked, "");
    EXPECT_EQ(gui->_over, "");
}

TEST_F(TextEntryTest, WideTextShowsItsTailAndTheCursorFollows) {
    auto gui = load(
        "FONT f { URL = gfx/fonts/font.ttf SIZE = 20 } TEXTENTRY e { POSITION = \"100 100 120\" FONT = f "
        "WIDTH = 40 }");
    auto e = gui->getItemAs<TTextEntry>("e");
    svc::setImageFont(e->_font);
    e->setTxt("Short");
    e->draw(0, 0);
    EXPECT_EQ(e->lastDrawn, "Short");

    e->setTxt("A much longer name than fits");
    e->draw(0, 0);
    ASSERT_EQ(e->lastDrawn.substr(0, 2), "..");
    std::string tail = e->lastDrawn.substr(2);
    std::string text = e->getTxt();
    EXPECT_LE(svc::textWidth(e->lastDrawn), 120);
    // The longest tail without the last character: one more character would not fit.
    std::string withoutLast = text.substr(0, text.size() - 1);
    ASSERT_GE(withoutLast.size(), tail.size());
    EXPECT_EQ(withoutLast.substr(withoutLast.size() - tail.size()), tail);
    std::string longer = ".." + withoutLast.substr(withoutLast.size() - tail.size() - 1);
    EXPECT_GT(svc::textWidth(longer), 120);

    // The cursor block stands 2 pixels after the drawn text.
    svc::setClearColour(0, 0, 0);
    svc::clearScreen();
    e->_trigger = 1;
    e->rgb = TRGB{255, 255, 255};
    e->setTxt("");
    e->draw(0, 0);
    svc::TPixmap area = svc::grabPixmap(100, 100, 40, 30);
    EXPECT_NE(area.at(2 + int(e->_curWidth) / 2, int(e->_curHeight) / 2) & 0xFFFFFF, 0u) << "cursor drawn";
    svc::clearScreen();
    e->_a = 0;
    e->draw(0, 0);
    area = svc::grabPixmap(100, 100, 40, 30);
    EXPECT_EQ(area.at(2 + int(e->_curWidth) / 2, int(e->_curHeight) / 2) & 0xFFFFFF, 0u)
        << "no cursor without the active flag";
}

TEST_F(TextEntryTest, CursorBlinks) {
    auto gui = load("TEXTENTRY e { POSITION = \"10 10\" }");
    auto e = gui->getItemAs<TTextEntry>("e");
    EXPECT_EQ(e->_trigger, 1);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        frame(*gui, 301);
        shown.push_back(e->_trigger);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 1, 0}));
}

}  // namespace
}  // namespace guitest
