// The game's own effect images: every file data/particles.dat names, every
// caption picture and every confetti piece exists and loads.
#include <gtest/gtest.h>

#include <filesystem>

#include "effects_test_support.h"
#include "services/Files.h"

namespace {

class EffectsContentTest : public effects_test::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(BRODLIN_CONTENT_DIR);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        EffectsTest::TearDown();
    }

private:
    std::filesystem::path previous_;
};

TEST_F(EffectsContentTest, EveryParticleImageOfTheCatalogueLoads) {
    loadParticleImages();
    ASSERT_GE(particleImages.size(), size_t(PARTICLE_PUFF + 1)) << "the kinds use images up to the puff";
    for (std::size_t i = 0; i < particleImages.size(); i++) {
        ASSERT_NE(particleImages[i], nullptr) << "particle image " << i;
        EXPECT_FLOAT_EQ(particleImages[i]->handleX, particleImages[i]->width() / 2.0f);
    }
}

TEST_F(EffectsContentTest, EveryCaptionAndConfettiImageLoads) {
    loadCaptionImages();
    for (std::size_t i = 0; i < effectImages.size(); i++)
        EXPECT_NE(effectImages[i], nullptr) << "effect image " << i;
    for (std::size_t d = 0; d < digitImages.size(); d++) EXPECT_NE(digitImages[d], nullptr) << "digit " << d;
    EXPECT_NE(plusImage, nullptr);
    for (int i = 0; i < 8; i++) EXPECT_NE(captionTextImages[i], nullptr) << "word " << i;
    EXPECT_EQ(captionTextImages[8], nullptr);
    EXPECT_EQ(captionTextImages[9], nullptr);
    // Digits stand on one baseline: one height for all.
    for (const auto& digit : digitImages)
        EXPECT_EQ(svc::imageHeight(digit), svc::imageHeight(digitImages[0]));

    TKonfetti::setup();
    for (std::size_t i = 0; i < TKonfetti::konfettiImages.size(); i++) {
        EXPECT_NE(TKonfetti::konfettiImages[i], nullptr) << "confetti " << i;
    }
    TKonfetti::konfettiImages = {};
}

}  // namespace
