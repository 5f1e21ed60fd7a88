#include "services/Sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

// The fixtures are short sine tones made with
//   sox -n -r 22050 -c 1 beep_mono.ogg synth 0.25 sine 440 vol 0.5
//   sox -n -r 44100 -c 2 beep_stereo.ogg synth 0.25 sine 440 sine 660 vol 0.5
#define FIXTURE(name) BRODLIN_FIXTURES_DIR "/services/" name

namespace {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(svc::openAudio(true)) << "the null output always opens"; }
    void TearDown() override { svc::closeAudio(); }
};

// Every service call on the channel, none of which may fail.
void exerciseChannel(const svc::TChannelPtr& channel) {
    svc::SetVolume(channel, 0.5f);
    svc::SetRate(channel, 1.5f);
    svc::SetPaused(channel, 0);
    svc::SetPaused(channel, 1);
    svc::Stop(channel);
    svc::SetPaused(channel, 0);
}

TEST_F(SoundTest, MissingOrUndecodableFilesGiveNoSound) {
    auto garbage = std::filesystem::temp_directory_path() / "brodlin_not_vorbis.ogg";
    std::ofstream(garbage, std::ios::binary) << "OggS but not really a vorbis stream";
    EXPECT_EQ(svc::loadSound(FIXTURE("missing.ogg")), nullptr);
    EXPECT_EQ(svc::loadSound(garbage.generic_string()), nullptr);
    EXPECT_EQ(svc::loadSound(""), nullptr);
    std::filesystem::remove(garbage);
}

TEST_F(SoundTest, ChannelOfNoSoundIsSilentButTakesEveryCall) {
    svc::TChannelPtr channel = svc::cueSound(nullptr);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(svc::ChannelPaused(channel), 1) << "cued channels start paused";
    EXPECT_FLOAT_EQ(svc::ChannelVolume(channel), 1.0f);
    EXPECT_FLOAT_EQ(svc::ChannelRate(channel), 1.0f);
    exerciseChannel(channel);
    EXPECT_EQ(svc::Playing(channel), 0);
    EXPECT_FLOAT_EQ(svc::ChannelVolume(channel), 0.5f);
    EXPECT_FLOAT_EQ(svc::ChannelRate(channel), 1.5f);
    EXPECT_EQ(svc::ChannelPaused(channel), 0);
    // A null channel is harmless too.
    exerciseChannel(nullptr);
    EXPECT_EQ(svc::Playing(nullptr), 0);
}

TEST_F(SoundTest, RealSoundsPlayPauseAndStop) {
    // The path's case differs from the file on disk on purpose.
    for (const char* path : {FIXTURE("beep_mono.ogg"), FIXTURE("BEEP_Stereo.OGG")}) {
        svc::TSoundPtr sound = svc::loadSound(path, svc::SOUND_LOOP);
        ASSERT_NE(sound, nullptr) << path;
        svc::TChannelPtr channel = svc::cueSound(sound);
        EXPECT_EQ(svc::Playing(channel), 0) << path << ": cued, not yet started";
        svc::SetVolume(channel, 0.3f);
        svc::SetPaused(channel, 0);
        EXPECT_EQ(svc::Playing(channel), 1) << path;
        svc::SetPaused(channel, 1);
        EXPECT_EQ(svc::Playing(channel), 1) << path << ": paused, not finished";
        svc::SetPaused(channel, 0);
        EXPECT_EQ(svc::Playing(channel), 1) << path;
        svc::Stop(channel);
        EXPECT_EQ(svc::Playing(channel), 0) << path;
        svc::SetPaused(channel, 0);
        EXPECT_EQ(svc::Playing(channel), 0) << path << ": a stopped channel stays stopped";
    }
}

TEST_F(SoundTest, VolumeAndRateAreClamped) {
    struct TCase {
        float asked;
        float volume;
        float rate;
    };
    const TCase cases[] = {
        {0.25f, 0.25f, 0.25f}, {-1.0f, 0.0f, 0.05f}, {0.0f, 0.0f, 0.05f},
        {2.0f, 1.0f, 2.0f},    {50.0f, 1.0f, 10.0f}, {NAN, 0.0f, 1.0f},
    };
    svc::TSoundPtr sound = svc::loadSound(FIXTURE("beep_mono.ogg"));
    ASSERT_NE(sound, nullptr);
    for (svc::TSoundPtr source : {sound, svc::TSoundPtr()}) {
        svc::TChannelPtr channel = svc::cueSound(source);
        for (const auto& c : cases) {
            svc::SetVolume(channel, c.asked);
            svc::SetRate(channel, c.asked);
            EXPECT_FLOAT_EQ(svc::ChannelVolume(channel), c.volume) << c.asked;
            EXPECT_FLOAT_EQ(svc::ChannelRate(channel), c.rate) << c.asked;
        }
    }
}

TEST_F(SoundTest, ManyChannelsAtOnceAndVoicesAreReused) {
    svc::TSoundPtr sound = svc::loadSound(FIXTURE("beep_mono.ogg"), svc::SOUND_LOOP);
    ASSERT_NE(sound, nullptr);
    auto startAll = [&](int count) {
        std::vector<svc::TChannelPtr> channels;
        int playing = 0;
        for (int i = 0; i < count; ++i) {
            channels.push_back(svc::cueSound(sound));
            EXPECT_NE(channels.back(), nullptr);
            svc::SetPaused(channels.back(), 0);
        }
        for (const auto& channel : channels) playing += svc::Playing(channel);
        return std::pair{channels, playing};
    };
    {
        auto [channels, playing] = startAll(300);
        EXPECT_GT(playing, 0);
        EXPECT_LE(playing, 256) << "beyond the voices the channels are silent";
        exerciseChannel(channels.back());
    }
    // The released looping channels gave their voices back.
    auto [channels, playing] = startAll(200);
    EXPECT_EQ(playing, 200);
}

TEST_F(SoundTest, ClosingAudioSilencesWhatIsLeft) {
    svc::TSoundPtr sound = svc::loadSound(FIXTURE("beep_mono.ogg"), svc::SOUND_LOOP);
    svc::TChannelPtr channel = svc::cueSound(sound);
    svc::SetPaused(channel, 0);
    ASSERT_EQ(svc::Playing(channel), 1);
    svc::closeAudio();
    EXPECT_FALSE(svc::audioAvailable());
    EXPECT_EQ(svc::Playing(channel), 0);
    exerciseChannel(channel);
    EXPECT_EQ(svc::Playing(svc::cueSound(sound)), 0);
    // Without a device files are still read and checked, and play silently.
    svc::TSoundPtr later = svc::loadSound(FIXTURE("beep_stereo.ogg"));
    EXPECT_NE(later, nullptr);
    EXPECT_EQ(svc::loadSound(FIXTURE("missing.ogg")), nullptr);
    svc::TChannelPtr silent = svc::cueSound(later);
    svc::SetPaused(silent, 0);
    EXPECT_EQ(svc::Playing(silent), 0);
    // Reopening works and old handles stay harmless.
    ASSERT_TRUE(svc::openAudio(true));
    exerciseChannel(channel);
    channel.reset();
    sound.reset();
}

}  // namespace
