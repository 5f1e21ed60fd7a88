// The recording of a run's input, read back as a script.
#include <gtest/gtest.h>

#include "services/Input.h"
#include "services/InputRecorder.h"
#include "services/InputScript.h"

namespace {

// Each test starts from empty input and a recording whose text begins with "# header\n"; TearDown
// stops the recording, clears the sink and resets input so none of this process-wide state carries
// into the next test.
class InputRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        svc::resetInput();
        svc::startRecording("# header\n");
    }
    void TearDown() override {
        svc::stopRecording();
        svc::setRecordingSink(nullptr, 0);
        svc::resetInput();
    }
};

TEST_F(InputRecorderTest, EveryKindOfInputComesBackAsTheSameScriptEvents) {
    svc::TInputState& in = svc::input();
    svc::recordFrame(0);  // held: the intro's input is not the script's
    // Input after recordFrame(n) is stamped with frame n, so this press lands in frame 0 and the
    // test expects it nowhere in the parsed script.
    in.keyPressed(65);
    svc::recordFrame(3);
    // Both of these are stamped frame 3, which must then hold exactly a Move followed by a Press.
    in.mouseMoved(100.25f, 1.0f / 3.0f);
    in.buttonPressed(1);
    svc::recordFrame(4);
    in.buttonReleased(1);
    in.wheelMoved(-2);
    in.keyPressed(13);
    in.charTyped(13);  // comes with its key press
    in.keyReleased(13);
    // A character above 0x7F is written as its UTF-8 bytes, checked below as the text of the fifth
    // frame-4 event.
    in.charTyped(U'\u00e9');
    in.charTyped(' ');
    in.keyPressed(0);  // not a key: nothing a script could hold
    // Handed straight to the recorder rather than through the input state, it still falls in frame
    // 4, after the typed characters.
    svc::recordEvent({svc::TScriptEvent::Close, 0, 0, 0, {}});

    std::string text = svc::recordedScript();
    // rfind with position 0 only matches at the start, so this checks the text begins with the
    // header given to startRecording.
    EXPECT_EQ(text.rfind("# header\n", 0), 0u);
    std::string error;
    auto script = svc::TInputScript::parse(text, error);
    ASSERT_TRUE(script) << error << "\n" << text;
    using K = svc::TScriptEvent::Kind;
    const auto& three = script->eventsAt(3);
    ASSERT_EQ(three.size(), 2u);
    EXPECT_EQ(three[0].kind, K::Move);
    // Compared with ==, so the written text must parse back to the same float; 1/3 has no short
    // decimal form.
    EXPECT_EQ(three[0].x, 100.25f);
    EXPECT_EQ(three[0].y, 1.0f / 3.0f) << "floats are written exactly";
    EXPECT_EQ(three[1].kind, K::Press);
    std::vector<K> four;
    for (const auto& e : script->eventsAt(4)) four.push_back(e.kind);
    EXPECT_EQ(four, (std::vector<K>{K::Release, K::Wheel, K::KeyDown, K::KeyUp, K::Type, K::Type, K::Close}));
    EXPECT_EQ(script->eventsAt(4)[4].text, "\xc3\xa9");
    EXPECT_EQ(script->eventsAt(4)[5].text, " ");
    // Frame 4 is the last because frame 0's input is never written.
    EXPECT_EQ(script->lastFrame(), 4);
}

TEST_F(InputRecorderTest, TheSinkGetsTheRecordingOnlyAfterFramesWithInput) {
    std::vector<std::string> sunk;
    // With 10 passed here, the test expects no call at frame 5, one call at frame 11, and none at
    // frame 30 when nothing was recorded after the last call.
    svc::setRecordingSink([&](const std::string& text) { sunk.push_back(text); }, 10);
    svc::recordFrame(1);
    svc::input().keyPressed(65);
    svc::recordFrame(5);
    EXPECT_TRUE(sunk.empty());
    svc::recordFrame(11);
    ASSERT_EQ(sunk.size(), 1u);
    EXPECT_NE(sunk[0].find("1 keydown 65\n"), std::string::npos);
    svc::recordFrame(30);  // nothing new since
    EXPECT_EQ(sunk.size(), 1u);
}

}  // namespace
