// The credits: the line marks and their fonts, the scroll and its wrap, and
// the ways out.
#include "screens/Credits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "datafiles/TxtFile.h"
#include "services/Graphics.h"

namespace {

// The credits screen, stopped after a while when nothing ends it.
class TWatchedCredits : public TCredits {
public:
    // Counts update calls, one per frame of the loop.
    int frames = 0;
    int update() override {
        ++frames;
        return TCredits::update();
    }

protected:
    // Also ends after 600 frames, ten seconds on the 60-frame clock, so a way out that never comes
    // still stops the loop.
    bool finished() const override { return TCredits::finished() || frames >= 600; }
};

class CreditsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        screen.setup();
    }
    TWatchedCredits screen;
};

TEST_F(CreditsTest, MarksChooseTheFontAndLeaveTheText) {
    // The text mixes CRLF and LF endings and has blank lines. "$" selects font3 and "#" selects
    // font2; the mark itself is dropped from the text.
    screen.readLines(txtFileFromText("$Title\r\n#Heading\r\n#Plain LF\nbody line\r\n\n\r\n"));
    struct Expected {
        std::string text;
        svc::TImageFontPtr font;
    };
    const std::vector<Expected> expected = {{"Title", screen.font3},
                                            {"Heading", screen.font2},
                                            {"Plain LF", screen.font2},
                                            {"body line", screen.font1}};
    ASSERT_EQ(screen.lista.size(), expected.size()) << "empty lines are skipped";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(screen.lista[i].txt, expected[i].text) << i;
        EXPECT_EQ(screen.lista[i].font, expected[i].font) << i;
    }
}

TEST_F(CreditsTest, TheShippedCreditsHaveTitlesHeadingsAndBody) {
    ASSERT_NE(screen.img, nullptr);
    int titles = 0, headings = 0, body = 0;
    for (const TCreditData& line : screen.lista) {
        titles += line.font == screen.font3;
        headings += line.font == screen.font2;
        body += line.font == screen.font1;
        // No shipped line may keep the carriage return of a CRLF ending.
        EXPECT_EQ(line.txt.find('\r'), std::string::npos);
    }
    EXPECT_GT(titles, 0);
    EXPECT_GT(headings, 0);
    EXPECT_GT(body, 0);
}

TEST_F(CreditsTest, TheTextScrollsUpAPixelAFrameUntilAKeyOrClickFadesItOut) {
    // Each way out comes at frame 120: a click at the screen's middle, then key codes 13, 32 and
    // 27 (Enter, Space, Escape).
    for (const char* way : {"click 512 384", "key 13", "key 32", "key 27"}) {
        playScriptFromNextFrame({{120, way}});
        EXPECT_EQ(screen.mainLoop(nullptr), 1) << way;
        EXPECT_GT(screen.frames, 120) << way;
        // The fade-out has to finish within 40 frames of the input.
        EXPECT_LT(screen.frames, 160) << way << ": it fades out at once";
        // From 768, one pixel a frame.
        EXPECT_NEAR(screen.y, TCredits::START_Y - float(screen.frames), 3.0f) << way;
        screen.frames = 0;
    }
}

TEST_F(CreditsTest, OnceEveryLineHasLeftTheTopTheTextComesInFromBelow) {
    // A two-line block, so the wrap point is small and known.
    screen.readLines(txtFileFromText("#One\ntwo\n"));
    screen.prepare();
    // The last line still shows its bottom: no wrap yet.
    const float lastLineShowing = -screen.blockHeight() + 5;
    screen.y = lastLineShowing;
    screen.update();
    // About one pixel of scroll per update, so there is no jump back.
    EXPECT_NEAR(screen.y, lastLineShowing, 2.0f);
    // Half a pixel past the whole block's height, the next update moves the text to WRAP_Y.
    screen.y = -screen.blockHeight() - 0.5f;
    screen.update();
    EXPECT_FLOAT_EQ(screen.y, TCredits::WRAP_Y);
}

}  // namespace
