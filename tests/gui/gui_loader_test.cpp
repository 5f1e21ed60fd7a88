// The .gui reader: tokens, declarations, every object kind, text
// references, fonts and themes, and the errors that end a load.
#include <gtest/gtest.h>

#include "fuzz/FuzzReplay.h"
#include "gui/Animation.h"
#include "gui/Belka.h"
#include "gui/Button.h"
#include "gui/GuiParse.h"
#include "gui/GuiText.h"
#include "gui/Window.h"
#include "gui_exercise.h"
#include "gui_test_support.h"
#include "services/KeyCodes.h"

namespace guitest {
namespace {

using Tokens = std::vector<std::string>;

// Blanks, tabs and line feeds split tokens. Quotes are dropped wherever they stand, so the text
// between them keeps its blanks, and '=' splits nothing unless blanks surround it.
TEST(GuiTokens, QuotesBlanksAndLineEnds) {
    struct Case {
        std::string text;
        Tokens tokens;
    };
    const Case cases[] = {
        {"a b\tc\nd", {"a", "b", "c", "d"}},
        // Quotes may stand anywhere in a token and are dropped.
        {"ab\"c d\"e", {"abc de"}},
        {"TXT = \"two words\"", {"TXT", "=", "two words"}},
        // A carriage return before the line feed is trimmed away.
        {"a = 1\r\nb = 2\r\n", {"a", "=", "1", "b", "=", "2"}},
        // Blank runs give empty tokens, which the grouping skips.
        {"a  b", {"a", "", "b"}},
        {"x = \"\" y", {"x", "=", "", "y"}},
        {"key=value", {"key=value"}},
        {"  last  ", {"", "", "last", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(guiTokens(c.text), c.tokens) << c.text;
}

// The first two tokens give the type and the name. The body is everything between the opening
// brace and the brace that closes it, nested braces included, as the BAR's menu shows.
TEST(GuiDeclarations, GroupsAtTheClosingBraceOfDepthOne) {
    auto declarations = guiDeclarations(guiTokens("BUTTON a { X = 1 } BAR b { M m { T = 1 } } tail end"));
    ASSERT_EQ(declarations.size(), 3u);
    EXPECT_EQ(declarations[0].type, "BUTTON");
    EXPECT_EQ(declarations[0].name, "a");
    EXPECT_EQ(declarations[0].body, (Tokens{"X", "=", "1"}));
    EXPECT_EQ(declarations[1].body, (Tokens{"M", "m", "{", "T", "=", "1", "}"}));
    // Tokens after the last closing brace form one more declaration.
    EXPECT_EQ(declarations[2].type, "tail");
    EXPECT_EQ(declarations[2].name, "end");
}

// A MENU or SUB inside a body becomes a nested node holding its own type, name and nodes. Flat
// entries keep their values whole, even "c|C". entriesOf returns only the top-level flat entries,
// here WIDTH and FONT.
TEST(GuiNodes, NestedDeclarationsOfABar) {
    std::vector<TGuiNode> nodes;
    ASSERT_TRUE(
        readNodes(guiTokens("WIDTH = 5 MENU m { TITLE = T SUB s { COMMAND = c|C } } FONT = f"), nodes));
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0].entry._typ, "WIDTH");
    ASSERT_TRUE(nodes[1].nested);
    EXPECT_EQ(nodes[1].nested->_typ, "MENU");
    EXPECT_EQ(nodes[1].nested->_name, "m");
    ASSERT_EQ(nodes[1].nested->_tokeny.size(), 2u);
    ASSERT_TRUE(nodes[1].nested->_tokeny[1].nested);
    EXPECT_EQ(nodes[1].nested->_tokeny[1].nested->_tokeny[0].entry._value, "c|C");
    EXPECT_EQ(nodes[2].entry._value, "f");
    EXPECT_EQ(entriesOf(nodes).size(), 2u);
}

class GuiLoaderTest : public GuiTest {
protected:
    // Relative names in these tests resolve from the gallery folder: its images, plus ../../fonts
    // and ../window for the font and the theme.
    std::string gallery() const { return contentDir() + "/gfx/gui/gallery"; }
};

// Ten declarations make eight objects, since FONT and THEME only register resources. The theme id
// is stored upper-case, and the window's lower-case temat1 still finds it.
TEST_F(GuiLoaderTest, EveryObjectKindFromText) {
    std::string text = R"(
        FONT body { URL = ../../fonts/font.ttf SIZE = 20 }
        THEME Temat1 { URL = ../window/temat1.txt }
        WINDOW w { POSITION = "10 20 300 200" THEME = temat1 }
        BAR b { POSITION = "0 0" WIDTH = 600 FONT = body MENU m { TITLE = Game COMMAND = "new|New" } }
        TEXT t { POSITION = "5 6 70" TXT = "hello there" FONT = body ALIGN = center SHADOW = "1 2 3" }
        TEXTENTRY e { POSITION = "7 8" WIDTH = 12 RGB = "1 2 3" }
        ANIM a { POSITION = "30 40" GFX = bounce.png SCHEMAT = "[NORMAL LOOP 90] 0 1 2 3 4 5" }
        BUTTON s { POSITION = "100 50" GFX = simple.png }
        BUTTON f { POSITION = "100 150" TYP = FSTEP_BUTTON GFX = fstep.png }
        BUTTON x { POSITION = "400 300" TYP = TEXT_BUTTON TXT = Go FONT = body OUTLINE = NONE }
    )";
    auto gui = guiFrom(text, gallery());
    EXPECT_TRUE(fatals.empty()) << fatals.front();
    ASSERT_EQ(gui->_listaObiektow.size(), 8u) << "fonts and themes are not objects";
    EXPECT_EQ(gui->_fonts.size(), 1u);
    ASSERT_EQ(gui->_themes.size(), 1u);
    EXPECT_EQ(gui->_themes[0]->id, "TEMAT1");
    EXPECT_EQ(currentTheme(), gui->_themes[0]);

    auto window = gui->getItemAs<TWindow>("w");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->theme, gui->_themes[0]);
    // POSITION "10 20 300 200" is x, y, width and height: 10 + 300 = 310 and 20 + 200 = 220.
    EXPECT_EQ(window->dim.x2, 310);
    EXPECT_EQ(window->dim.y2, 220);

    auto bar = gui->getItemAs<TBelka>("b");
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->_menusList.size(), 1u);
    EXPECT_EQ(bar->_menusList[0]->title, "Game");
    EXPECT_EQ(bar->dim.h, float(bar->theme->barHeight));

    auto textObj = gui->getItemAs<TText>("t");
    ASSERT_TRUE(textObj);
    EXPECT_EQ(textObj->_txt, "hello there");
    EXPECT_EQ(textObj->_align, ALIGN_CENTER);
    // The third number of a TEXT position is its width.
    EXPECT_EQ(textObj->dim.w, 70);
    EXPECT_EQ(textObj->_shadow, 1);
    EXPECT_EQ(textObj->_font, gui->_fonts[0]->_font);

    auto entry = gui->getItemAs<TTextEntry>("e");
    ASSERT_TRUE(entry);
    // On a text entry, WIDTH sets the character limit; the drawn width stays at 300.
    EXPECT_EQ(entry->_maxZnakow, 12);
    EXPECT_EQ(entry->dim.w, 300) << "the default width";
    EXPECT_EQ(entry->rgb.g, 2);

    auto anim = gui->getItemAs<TRGMAnimation>("a");
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->allFrames, 6);
    EXPECT_EQ(svc::imageWidth(anim->gfx), 48);

    auto simple = gui->getItemAs<TButton>("s");
    ASSERT_TRUE(simple);
    EXPECT_EQ(simple->_typ, SIMPLE_BUTTON);
    // Image buttons are centred horizontally on their position.
    EXPECT_EQ(simple->dim.x1, 100 - simple->dim.w / 2);
    // "F" finds f, because ids ignore case.
    auto fstep = gui->getItemAs<TButton>("F");
    ASSERT_TRUE(fstep);
    EXPECT_EQ(fstep->_typ, FSTEP_BUTTON);
    EXPECT_EQ(fstep->_image->frames(), 4);
    EXPECT_EQ(fstep->dim.w, 200);
    auto textButton = gui->getItemAs<TButton>("x");
    ASSERT_TRUE(textButton);
    EXPECT_FALSE(textButton->outLine.has_value());
    EXPECT_EQ(textButton->_txt, "Go");
}

TEST_F(GuiLoaderTest, DefaultsAndSmallRules) {
    auto gui = guiFrom(R"(
        button One { GFX = simple.png POSITION = "1 1" POSITION = "50 60" VISIBLE = true ACTIVE = no }
        Text two { TXT = x }
        GADGET three { ANY = thing }
        TEXT four { TXT = a RGB = "9 9 9" ALIGN = sideways }
        BUTTON five { TYP = TEXT_BUTTON TXT = Hi RGB = "-1 0 0" }
    )",
                       gallery());
    EXPECT_TRUE(fatals.empty());
    // Five declarations make four objects, because GADGET is skipped without a fatal message.
    ASSERT_EQ(gui->_listaObiektow.size(), 4u) << "an unknown type creates nothing";
    auto one = gui->getItemAs<TButton>("ONE");
    ASSERT_TRUE(one) << "type words and ids match in any case";
    EXPECT_EQ(one->dim.x, 50) << "the last of two keys wins";
    EXPECT_EQ(one->_v, 1);
    EXPECT_EQ(one->_a, 0);
    auto two = gui->getItemAs<TText>("two");
    // A text with no POSITION gets a width of 10000000, left alignment and white.
    EXPECT_EQ(two->dim.w, 10000000);
    EXPECT_EQ(two->_align, ALIGN_LEFT);
    EXPECT_EQ(two->rgb.r, 255);
    EXPECT_FALSE(two->shRGB.has_value());
    EXPECT_EQ(gui->getItemAs<TText>("four")->_align, ALIGN_LEFT) << "an unknown alignment changes nothing";
    // The same -1 colour on a TEXT is fatal, as one of the malformed cases shows.
    auto five = gui->getItemAs<TButton>("five");
    EXPECT_EQ(five->rgb.r, 255) << "a -1 colour on a button means white";
    EXPECT_TRUE(five->outLine.has_value()) << "text buttons get a white outline by default";
    EXPECT_EQ(gui->getItem("missing"), nullptr);
}

// Every line feed is rewritten as a carriage return plus a line feed. The tokenizer trims the
// carriage returns, so both loads must agree on objects, text and extents.
TEST_F(GuiLoaderTest, CrLfLoadsLikeLf) {
    std::string lf =
        "TEXT t {\n POSITION = \"1 2 30\"\n TXT = \"a b\"\n}\nBUTTON b {\n GFX = simple.png\n}\n";
    std::string crlf;
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    auto a = guiFrom(lf, gallery());
    auto b = guiFrom(crlf, gallery());
    ASSERT_EQ(a->_listaObiektow.size(), 2u);
    ASSERT_EQ(b->_listaObiektow.size(), 2u);
    EXPECT_EQ(b->getItemAs<TText>("t")->_txt, "a b");
    EXPECT_EQ(b->getItem("t")->dim.w, a->getItem("t")->dim.w);
    EXPECT_EQ(b->getItem("b")->dim.x2, a->getItem("b")->dim.x2);
    EXPECT_TRUE(fatals.empty());
}

// A reference [table|line] is read from the folder of the .gui file, here screen/, and lines count
// from 1. A line past the end and a reference with no line part both give the placeholder. A value
// without the closing bracket stays literal text. _myPath is stored normalised, with forward
// slashes.
TEST_F(GuiLoaderTest, TextReferencesReadTheTableBesideTheFile) {
    TempDir dir;
    dir.write("screen/texts.txt", "first line\nsecond line\n");
    dir.write("screen/s.gui",
              "TEXT a { TXT = [texts.txt|2] }\nTEXT b { TXT = [texts.txt|9] }\nTEXT c { TXT = [x] }\n"
              "TEXT d { TXT = \"[not a reference\" }\nBUTTON e { TYP = TEXT_BUTTON TXT = [texts.txt|1] }\n");
    auto gui = loadGui(dir.path("screen/s.gui"));
    EXPECT_TRUE(fatals.empty());
    EXPECT_EQ(gui->getItemAs<TText>("a")->_txt, "second line");
    EXPECT_EQ(gui->getItemAs<TText>("b")->_txt, "(BEYOND TEXT ARRAY LENGTH!)");
    EXPECT_EQ(gui->getItemAs<TText>("c")->_txt, "(BEYOND TEXT ARRAY LENGTH!)");
    EXPECT_EQ(gui->getItemAs<TText>("d")->_txt, "[not a reference");
    EXPECT_EQ(gui->getItemAs<TButton>("e")->_txt, "first line");
    EXPECT_EQ(gui->_myPath,
              std::filesystem::path(dir.path("screen/s.gui")).lexically_normal().generic_string());
}

// The load is asked for a file in a subfolder; afterward, the current folder must be the same as
// before.
TEST_F(GuiLoaderTest, TheCurrentFolderComesBackAfterALoad) {
    TempDir dir;
    dir.write("sub/s.gui", "TEXT a { TXT = x }");
    InFolder in(dir.path());
    std::string before = std::filesystem::current_path().generic_string();
    auto gui = loadGui("sub/s.gui");
    EXPECT_EQ(gui->_listaObiektow.size(), 1u);
    EXPECT_EQ(std::filesystem::current_path().generic_string(), before);
}

TEST_F(GuiLoaderTest, LeftControlAndLReloadTheFileWhenSwitchedOn) {
    TempDir dir;
    dir.write("s.gui", "TEXT a { TXT = old }");
    auto gui = loadGui(dir.path("s.gui"));
    auto before = gui->getItemAs<TText>("a");
    // Changing the held object shows that a reload builds new objects rather than rewriting the
    // old ones.
    before->_txt = "changed by the screen";
    dir.write("s.gui", "TEXT a { TXT = new } TEXT b { TXT = added }");
    struct Step {
        bool enabled;
        bool control;
        std::size_t objects;
    };
    // A reload needs both the hook's consent and Left Control held as L is hit. The first two
    // steps each try one condition alone, and the last tries both.
    const Step steps[] = {{false, true, 1}, {true, false, 1}, {true, true, 2}};
    for (const Step& s : steps) {
        // The hook captures s by reference, but s refers to an element of steps, which outlives
        // the loop.
        guiHooks().reloadKeysEnabled = [&] { return s.enabled; };
        if (s.control) svc::input().keyPressed(KEY_LEFT_CONTROL);
        hitKey(KEY_L);
        frame(*gui);
        // Released after each step, so Control is not still held when the next step starts.
        svc::input().keyReleased(KEY_LEFT_CONTROL);
        EXPECT_EQ(gui->_listaObiektow.size(), s.objects);
    }
    EXPECT_EQ(gui->getItemAs<TText>("a")->_txt, "new") << "created anew from the file";
    EXPECT_EQ(before->_txt, "changed by the screen") << "a kept object lives on, detached";
}

// Content errors: the message, and what was made before it stays.
TEST_F(GuiLoaderTest, MalformedDeclarationsAreFatal) {
    struct Case {
        std::string text;
        std::string message;
    };
    // "TXT=x" has no blanks around '=', so it stays one token and the entry is malformed. A -1
    // colour is fatal on a TEXT, though it means white on a button. In ANIM_BUTTON schemes, frames
    // count from 1, the scheme must open with a section, every section needs frames, and eleven
    // sections exceed the limit of ten.
    const Case cases[] = {
        {"TEXT a { TXT=x POSITION = \"1 2\" }", "Nieprawidlowy wpis :POSITION"},
        {"TEXT a { TXT x }", "Nieprawidlowy wpis :x"},
        {"TEXT a { TXT }", "Nieprawidlowy wpis :"},
        {"TEXT a { TXT = }", "Nieprawidlowy wpis :TXT"},
        {"TEXT a { POSITION = 5 }", "Nieprawidlowy wpis :POSITION = 5"},
        {"TEXT a { RGB = \"-1 0 0\" }", "Nieprawidlowy wpis :RGB = -1 0 0"},
        {"WINDOW w { POSITION = \"1 2 3\" THEME = x }", "Nieprawidlowy wpis :POSITION = 1 2 3"},
        {"BUTTON b { TYP = ROUND_BUTTON }", "Unknown button type : 'ROUND_BUTTON' !"},
        {"BUTTON b { TYP = simple_button }", "Unknown button type : 'simple_button' !"},
        {"BUTTON b { TYP = ANIM_BUTTON GFX = anim_button.png }", "Nieprawidlowy schemat :"},
        {"BUTTON b { TYP = ANIM_BUTTON GFX = anim_button.png SCHEMAT = \"[OVER] 1 2\" }",
         "Blad! Nie okreslono znacznika animacji [NORMAL] w schemacie:[OVER] 1 2"},
        {"BUTTON b { TYP = ANIM_BUTTON GFX = anim_button.png SCHEMAT = \"[NORMAL((120)] 1\" }",
         "BLAD! Nieprawidlowa definicja znacznika wewnatrz zmiennej _str$ :NORMAL((120)"},
        {"BUTTON b { TYP = ANIM_BUTTON GFX = anim_button.png SCHEMAT = \"3 [NORMAL] 1\" }",
         "Nieprawidlowy schemat :3 [NORMAL] 1"},
        {"BUTTON b { TYP = ANIM_BUTTON GFX = anim_button.png SCHEMAT = \"[NORMAL] 0 1\" }",
         "Nieprawidlowy schemat :[NORMAL] 0 1"},
        {"BUTTON b { TYP = ANIM_BUTTON GFX = anim_button.png SCHEMAT = \"[NORMAL] 1 [OVER]\" }",
         "Nieprawidlowy schemat :[NORMAL] 1 [OVER]"},
        {"BUTTON b { TYP = ANIM_BUTTON GFX = anim_button.png SCHEMAT = \"[NORMAL] 1 [A] 1 [B] 1 [C] 1 [D] 1 "
         "[E] 1 "
         "[F] 1 [G] 1 [H] 1 [I] 1 [J] 1\" }",
         "Nie mozna dodac wiecej niz 10 animacji!"},
        {"BUTTON b { TYP = FSTEP_BUTTON GFX = ../../../gfx/point.png }",
         "Obrazek ../../../gfx/point.png nie ma 4 klatek!"},
        {"TEXT t { FONT = nothing }", "Nie znaleziono czcionki : nothing"},
        {"FONT f { SIZE = 10 }", "Nie podano scierzki do czcionki."},
        {"FONT f { URL = nofont.ttf }", "Nie moge znalezc czcionki : nofont.ttf"},
        {"THEME t { }", "No path for theme file!"},
        {"THEME t { URL = none.txt }", "Can't find Theme file : 'none.txt'!"},
        {"WINDOW w { POSITION = \"1 2 3 4\" }", "No theme for window object!"},
        {"BAR b { WIDTH = 100 }", "No theme asigned for bar object!"},
        {"THEME t { URL = ../window/temat1.txt } BAR b { MENU m { TITLE = x COMMAND = \"a|A|nofont\" } }",
         "Nie znaleziono czcionki : nofont"},
        {"BAR b { MENU m { TITLE = x COMMAND } }", "Nieprawidlowy wpis :}"},
        {"ANIM a { SCHEMAT = \"NORMAL 1 2\" }", "Nieprawidlowa definicja schematu : NORMAL 1 2"},
        {"ANIM a { SCHEMAT = \"[OVER] 0 1\" }", "Schemat :[OVER] 0 1 - nie uwzglednil animacji NORMAL!"},
        {"ANIM a { SCHEMAT = \"[NORMAL] 0 2\" }", "Nieprawidlowa definicja schematu : [NORMAL] 0 2"},
        {"ANIM a { SCHEMAT = \"[NORMAL] 0 x\" }", "Nieprawidlowa definicja schematu : [NORMAL] 0 x"},
        {"ANIM a { SCHEMAT = \"[NORMAL]] 0\" }",
         "BLAD! Nieprawidlowa definicja znacznika wewnatrz zmiennej _str$ :[NORMAL]] 0"},
    };
    for (const Case& c : cases) {
        fatals.clear();
        // Themes are global across loads, so they are reset for each case. Otherwise a theme
        // loaded by one case would satisfy a later case that expects none.
        resetThemes();
        // A text before the broken declaration stays; nothing after it is read.
        auto gui = guiFrom("TEXT before { TXT = x } " + c.text + " TEXT after { TXT = y }", gallery());
        ASSERT_FALSE(fatals.empty()) << c.text;
        EXPECT_EQ(fatals.front(), fatal(c.message)) << c.text;
        EXPECT_TRUE(gui->getItem("before")) << c.text;
        EXPECT_FALSE(gui->getItem("after")) << c.text;
    }
}

TEST_F(GuiLoaderTest, FontsMustBeDeclaredBeforeUse) {
    // Reading stops at the first fatal, so the later FONT never loads and exactly one message
    // comes.
    auto gui = guiFrom("TEXT t { FONT = body } FONT body { URL = ../../fonts/font.ttf }", gallery());
    ASSERT_EQ(fatals.size(), 1u);
    EXPECT_EQ(fatals[0], fatal("Nie znaleziono czcionki : body"));
}

TEST_F(GuiLoaderTest, ThemesAreSharedAndTheLastLoadedIsCurrent) {
    std::string theme = "../window/temat1.txt";
    // Both loads use the same theme file under two ids, so the global list holds two themes.
    auto first = guiFrom("THEME one { URL = " + theme + " }", gallery());
    auto second = guiFrom("THEME two { URL = " + theme +
                              " } WINDOW w { THEME = ONE } WINDOW v { THEME = nosuch }"
                              " WINDOW u { POSITION = \"0 0 10 10\" }",
                          gallery());
    EXPECT_TRUE(fatals.empty());
    EXPECT_EQ(themeList().size(), 2u);
    // findTheme ignores case: "one" finds the theme declared in the first load.
    EXPECT_EQ(findTheme("one", nullptr), first->_themes[0]);
    EXPECT_EQ(second->getItemAs<TWindow>("w")->theme, first->_themes[0]) << "found in the global list";
    EXPECT_EQ(second->getItemAs<TWindow>("v")->theme, second->_themes[0])
        << "unknown ids fall back to the current";
    // A window with no THEME key also gets the current theme, which is the one loaded last.
    EXPECT_EQ(second->getItemAs<TWindow>("u")->theme, currentTheme());
}

TEST_F(GuiLoaderTest, TextEntryFlagsComeFromTheOtherKeys) {
    auto gui = guiFrom("TEXTENTRY a { VISIBLE = FALSE } TEXTENTRY b { ACTIVE = FALSE }", gallery());
    auto a = gui->getItem("a");
    auto b = gui->getItem("b");
    EXPECT_EQ(a->_v, 1);
    EXPECT_EQ(a->_a, 0) << "VISIBLE switches the cursor and typing";
    EXPECT_EQ(b->_v, 0) << "ACTIVE switches the drawing";
    EXPECT_EQ(b->_a, 1);
}

TEST_F(GuiLoaderTest, MissingFileIsFatalAndMissingImageIsReported) {
    // The missing .gui's path shows in the fatal message, and nothing is loaded.
    auto gui = loadGui(contentDir() + "/gfx/gui/none/none.gui");
    ASSERT_EQ(fatals.size(), 1u);
    EXPECT_NE(fatals[0].find("Plik : "), std::string::npos);
    EXPECT_NE(fatals[0].find("none.gui nie istenieje!"), std::string::npos);
    EXPECT_TRUE(gui->_listaObiektow.empty());

    fatals.clear();
    // Both a simple button and a four-state button with a missing image load without a fatal
    // message.
    auto noImage = guiFrom(
        "BUTTON b { POSITION = \"10 10\" GFX = nothing.png } BUTTON c { TYP = FSTEP_BUTTON GFX = "
        "nothing.png }",
        gallery());
    EXPECT_TRUE(fatals.empty()) << "a missing image is told in a message box, not fatal";
    auto b = noImage->getItemAs<TButton>("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->_image, nullptr);
    pointerAt(10, 10);
    press();
    frame(*noImage);
    EXPECT_EQ(noImage->_clicked, "") << "a button without an image is no target";
    noImage->draw();  // draws nothing, and does not crash
}

}  // namespace
}  // namespace guitest

namespace {

// Opens depth menus, m0 to m(depth-1), then closes them all; a depth of 2 gives "MENU m0 { MENU m1
// { } } ".
std::string nestedMenus(int depth) {
    std::string text;
    for (int k = 0; k < depth; ++k) text += "MENU m" + std::to_string(k) + " { ";
    for (int k = 0; k < depth; ++k) text += "} ";
    return text;
}

// Menu bars nest a few menus deep; a file that nests thousands is refused
// with a message instead of exhausting the stack.
TEST(GuiParse, MenuNestingIsBounded) {
    std::vector<std::string> fatals;
    TFatalHandlerScope scope([&](const std::string& message) { fatals.push_back(message); });
    std::vector<TGuiNode> nodes;
    // Sixteen levels are the most allowed.
    EXPECT_TRUE(readNodes(guiTokens(nestedMenus(16)), nodes));
    EXPECT_TRUE(fatals.empty());
    // At depth 17 the message names m16, the seventeenth menu counting from m0. A depth of 40000
    // must give that same single message.
    for (int depth : {17, 40000}) {
        nodes.clear();
        fatals.clear();
        EXPECT_FALSE(readNodes(guiTokens(nestedMenus(depth)), nodes)) << depth;
        ASSERT_EQ(fatals.size(), 1u) << depth;
        EXPECT_EQ(fatals[0], " >> BLAD! << : Zbyt gleboko zagniezdzone menu :m16") << depth;
    }
}

}  // namespace

namespace {

// Inputs the fuzz targets once found troublesome, replayed on every run.
TEST(GuiFuzzFindings, SavedFindingsPass) {
    // Each saved input runs through the same function that the fuzz targets call.
    fuzztest::replayFolder(BRODLIN_FIXTURES_DIR "/fuzz/gui", exerciseGuiText);
    fuzztest::replayFolder(BRODLIN_FIXTURES_DIR "/fuzz/bmfont", exerciseBitmapFont);
}

}  // namespace
