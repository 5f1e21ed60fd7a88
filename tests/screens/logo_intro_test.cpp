// The logo intro: its stages in order to the end, the held button that
// jumps to the finished logo, the cheats file that ends it, and a missing
// partner picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "DialogTestSupport.h"
#include "screens/LogoIntro.h"

namespace {

class LogoIntroTest : public DialogTest {
protected:
    // Frames until the intro ends, with the stage of each frame.
    static std::vector<int> runStages(TLogoGO& intro, int skipFromFrame = -1, bool cheats = false) {
        std::vector<int> stages;
        while (intro.drawStage() && stages.size() < 2000) {
            if (skipFromFrame >= 0 && int(stages.size()) >= skipFromFrame) intro.skip(cheats);
            stages.push_back(intro.stage);
            svc::presentFrame();
        }
        return stages;
    }
    static int totalLength(const TLogoGO& intro) {
        int ms = 0;
        for (int stage = TLogoGO::STAGE_BEFORE; stage < TLogoGO::STAGE_END; ++stage)
            ms += intro.stageLength(stage);
        return ms;
    }
};

TEST_F(LogoIntroTest, TheStagesFollowEachOtherToTheEnd) {
    TLogoGO intro;
    ASSERT_EQ(intro.letters.size(), 6u) << "B, R, D, L, I, N around the ball";
    ASSERT_NE(intro.partner, nullptr);
    std::vector<int> stages = runStages(intro);
    EXPECT_TRUE(intro.ended());
    EXPECT_TRUE(std::is_sorted(stages.begin(), stages.end()));
    for (int stage = TLogoGO::STAGE_BEFORE; stage < TLogoGO::STAGE_END; ++stage)
        EXPECT_NE(std::find(stages.begin(), stages.end(), stage), stages.end()) << stage;
    // 60 frames a second on the fixed clock.
    EXPECT_NEAR(double(stages.size()), totalLength(intro) * 60.0 / 1000.0, 3.0);
}

TEST_F(LogoIntroTest, AHeldButtonJumpsToTheLogoAndTheCheatsFileEndsIt) {
    TLogoGO plain, held, cheating;
    const std::size_t whole = runStages(plain).size();
    std::vector<int> skipped = runStages(held, 30);
    std::vector<int> cheated = runStages(cheating, 30, true);
    ASSERT_GT(skipped.size(), 30u);
    EXPECT_EQ(skipped[30], TLogoGO::STAGE_LOGO) << "from the rolling ball straight to the logo";
    // Without the cheats file the last stages still run whole.
    const int lastStages = held.stageLength(TLogoGO::STAGE_LOGO) + held.stageLength(TLogoGO::STAGE_HOLD) +
                           held.stageLength(TLogoGO::STAGE_PARTNER);
    EXPECT_NEAR(double(skipped.size() - 30), lastStages * 60.0 / 1000.0, 3.0);
    EXPECT_LT(skipped.size(), whole);
    // With it, the intro ends once the logo's stage is over.
    EXPECT_NEAR(double(cheated.size() - 30), cheating.stageLength(TLogoGO::STAGE_LOGO) * 60.0 / 1000.0, 3.0);
}

TEST_F(LogoIntroTest, WithoutThePartnerPictureItsStageOnlyFadesOut) {
    TLogoGO intro;
    const int withPartner = intro.stageLength(TLogoGO::STAGE_PARTNER);
    intro.partner = nullptr;
    EXPECT_LT(intro.stageLength(TLogoGO::STAGE_PARTNER), withPartner);
    runStages(intro);
    EXPECT_TRUE(intro.ended());
}

TEST_F(LogoIntroTest, TheWholeRunEndsSoonerWhileTheButtonIsHeld) {
    const int before = svc::presentedFrames();
    runLogoIntro();
    const int whole = svc::presentedFrames() - before;
    playScript({{10, "press 1"}});
    const int start = svc::presentedFrames();
    runLogoIntro();
    const int held = svc::presentedFrames() - start;
    EXPECT_LT(held, whole - 40);
    EXPECT_GT(held, 10);
}

}  // namespace
