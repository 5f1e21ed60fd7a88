/*
 * Tests the sound service on the null audio output, which each test opens in SetUp and closes in
 * TearDown. loadSound gives a sound, optionally looping or streamed, and cueSound gives a channel
 * for it that stays paused until SetPaused(channel, 0). Channels of no sound, null channels and
 * channels left after closeAudio take every call and stay silent. A streamed sound advances only
 * while updateSound runs, which pumpUntil calls in real time, and ChannelStreamProgress reports
 * its decoded frames and loops.
 */
#include "services/Sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// The fixtures are short sine tones made with
//   sox -n -r 22050 -c 1 beep_mono.ogg synth 0.25 sine 440 vol 0.5
//   sox -n -r 44100 -c 2 beep_stereo.ogg synth 0.25 sine 440 sine 660 vol 0.5
#define FIXTURE(name) BRODLIN_FIXTURES_DIR "/services/" name

namespace {

class SoundTest : public ::testing::Test {
protected:
    // Failing here stops the test before its body runs, since every test needs audio to be open.
    void SetUp() override { ASSERT_TRUE(svc::openAudio(true)) << "the null output always opens"; }
    // The tests that call closeAudio themselves reopen it before they end, so this close always
    // follows an open.
    void TearDown() override { svc::closeAudio(); }
};

// Every service call on the channel, none of which may fail.
void exerciseChannel(const svc::TChannelPtr& channel) {
    svc::SetVolume(channel, 0.5f);
    svc::SetRate(channel, 1.5f);
    svc::SetPaused(channel, 0);
    svc::SetPaused(channel, 1);
    // Unpausing after Stop must not restart the channel, so after this helper a caller can expect
    // Playing to report 0.
    svc::Stop(channel);
    svc::SetPaused(channel, 0);
}

TEST_F(SoundTest, MissingOrUndecodableFilesGiveNoSound) {
    // The file starts like an Ogg file but holds no valid stream; it is written to the temp
    // directory and removed at the end.
    auto garbage = std::filesystem::temp_directory_path() / "brodlin_not_vorbis.ogg";
    std::ofstream(garbage, std::ios::binary) << "OggS but not really a vorbis stream";
    // Three ways to fail follow: a path that does not exist, bytes that do not decode, and an
    // empty path. Each must give nullptr, not a sound.
    EXPECT_EQ(svc::loadSound(FIXTURE("missing.ogg")), nullptr);
    EXPECT_EQ(svc::loadSound(garbage.generic_string()), nullptr);
    EXPECT_EQ(svc::loadSound(""), nullptr);
    std::filesystem::remove(garbage);
}

TEST_F(SoundTest, ChannelOfNoSoundIsSilentButTakesEveryCall) {
    // cueSound of nullptr still returns a channel; it keeps volume, rate and pause state but never
    // plays.
    svc::TChannelPtr channel = svc::cueSound(nullptr);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(svc::ChannelPaused(channel), 1) << "cued channels start paused";
    EXPECT_FLOAT_EQ(svc::ChannelVolume(channel), 1.0f);
    EXPECT_FLOAT_EQ(svc::ChannelRate(channel), 1.0f);
    exerciseChannel(channel);
    // The stored settings follow the last calls of exerciseChannel (volume 0.5, rate 1.5,
    // unpaused), while Playing stays 0.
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
        // SOUND_LOOP keeps the quarter-second beep going through every check below, so a Playing
        // of 1 cannot come from a beep that had already ended.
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
    // Both setters get each requested value. The expected values clamp volume to 0..1 and rate to
    // 0.05..10, and NaN gives volume 0 and rate 1. For example, -1 gives volume 0 and rate 0.05.
    const TCase cases[] = {
        {0.25f, 0.25f, 0.25f}, {-1.0f, 0.0f, 0.05f}, {0.0f, 0.0f, 0.05f},
        {2.0f, 1.0f, 2.0f},    {50.0f, 1.0f, 10.0f}, {NAN, 0.0f, 1.0f},
    };
    svc::TSoundPtr sound = svc::loadSound(FIXTURE("beep_mono.ogg"));
    ASSERT_NE(sound, nullptr);
    // The same clamping must hold on a channel of a real sound and on a channel of an empty
    // TSoundPtr.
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
    // Cues and unpauses count channels of the looping sound, then adds up Playing over all of
    // them. The vector is returned so the channels live until the caller's scope ends.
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
        // 300 channels are more than the voices, so at most 256 may play. The rest are silent
        // channels that still take calls.
        auto [channels, playing] = startAll(300);
        EXPECT_GT(playing, 0);
        EXPECT_LE(playing, 256) << "beyond the voices the channels are silent";
        exerciseChannel(channels.back());
    }
    // The released looping channels gave their voices back.
    auto [channels, playing] = startAll(200);
    // All 200 can play only if the 300 channels destroyed at the end of the block above hold none
    // of the voices.
    EXPECT_EQ(playing, 200);
}

TEST_F(SoundTest, ClosingAudioSilencesWhatIsLeft) {
    svc::TSoundPtr sound = svc::loadSound(FIXTURE("beep_mono.ogg"), svc::SOUND_LOOP);
    svc::TChannelPtr channel = svc::cueSound(sound);
    svc::SetPaused(channel, 0);
    ASSERT_EQ(svc::Playing(channel), 1);
    // The channel handle outlives the device, and Playing must drop to 0 as soon as audio closes.
    svc::closeAudio();
    EXPECT_FALSE(svc::audioAvailable());
    EXPECT_EQ(svc::Playing(channel), 0);
    exerciseChannel(channel);
    // A channel cued while audio is closed is silent from the start.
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
    // The handles are released only after reopening, so their destruction happens against a live
    // device.
    channel.reset();
    sound.reset();
}

// --- streamed sounds ---

// The null output plays in real time, so these wait for it, feeding the
// streams as the game's frames would, until done() or a few seconds passed.
bool pumpUntil(const std::function<bool()>& done) {
    // The five-second deadline keeps a stream that never ends from hanging the test. Each pass
    // feeds the streams with updateSound and then sleeps 5 ms.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        svc::updateSound();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Sample frames of the fixtures: 0.25 s at 22050 Hz and at 44100 Hz.
constexpr long long MONO_FRAMES = 5512;
// 0.25 × 22050 = 5512.5, rounded down to 5512; 0.25 × 44100 = 11025 exactly.
constexpr long long STEREO_FRAMES = 11025;

// Reads a whole file into a string; it is used to join two fixtures into one damaged file.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(SoundTest, AStreamedSoundPlaysToItsEndOnce) {
    struct TCase {
        const char* path;
        long long frames;
    };
    for (const TCase& c :
         {TCase{FIXTURE("beep_mono.ogg"), MONO_FRAMES}, TCase{FIXTURE("beep_stereo.ogg"), STEREO_FRAMES}}) {
        svc::TSoundPtr sound = svc::loadSound(c.path, svc::SOUND_STREAM);
        ASSERT_NE(sound, nullptr) << c.path;
        svc::TChannelPtr channel = svc::cueSound(sound);
        // streamed is already set on a channel of a SOUND_STREAM sound before the channel starts.
        EXPECT_TRUE(svc::ChannelStreamProgress(channel).streamed) << c.path;
        EXPECT_EQ(svc::Playing(channel), 0) << c.path << ": cued, not yet started";
        svc::SetPaused(channel, 0);
        EXPECT_EQ(svc::Playing(channel), 1) << c.path;
        ASSERT_TRUE(pumpUntil([&] { return svc::Playing(channel) == 0; })) << c.path << " never ended";
        svc::TStreamProgress progress = svc::ChannelStreamProgress(channel);
        // framesDecoded must land within 2 frames of the fixture's length, so each frame was
        // decoded once and none twice.
        EXPECT_NEAR(double(progress.framesDecoded), double(c.frames), 2.0) << c.path << ": every frame, once";
        EXPECT_EQ(progress.loops, 0) << c.path;
        svc::SetPaused(channel, 0);
        EXPECT_EQ(svc::Playing(channel), 0) << c.path << ": a finished stream does not start again";
    }
}

TEST_F(SoundTest, ALoopingStreamGoesBackToTheStartAndKeepsPlaying) {
    svc::TSoundPtr sound = svc::loadSound(FIXTURE("beep_stereo.ogg"), svc::SOUND_STREAM | svc::SOUND_LOOP);
    ASSERT_NE(sound, nullptr);
    svc::TChannelPtr channel = svc::cueSound(sound);
    svc::SetPaused(channel, 0);
    // The queue holds a second, four times the sound: refills show as more
    // than that decoded.
    long long queued = svc::ChannelStreamProgress(channel).framesDecoded;
    // 3 × 11025 = 33075 frames, while the one-second queue is 44100 frames, four copies. Filling
    // it therefore crosses the loop seam before any updateSound.
    EXPECT_GE(queued, 3 * STEREO_FRAMES) << "the queue is filled at once, across the seam";
    bool stillPlaying = true;
    // stillPlaying records whether Playing ever dropped during the wait. The wait ends once two
    // more copies than the first fill have been decoded.
    ASSERT_TRUE(pumpUntil([&] {
        stillPlaying = stillPlaying && svc::Playing(channel) == 1;
        return svc::ChannelStreamProgress(channel).framesDecoded > queued + 2 * STEREO_FRAMES;
    })) << "the queue was never refilled";
    EXPECT_TRUE(stillPlaying);
    svc::TStreamProgress progress = svc::ChannelStreamProgress(channel);
    // At least 33075 + 2 × 11025 = 55125 frames have been decoded, so integer division by 11025
    // gives at least 5 loops.
    EXPECT_GE(progress.loops, 5);
    EXPECT_EQ(progress.framesDecoded / STEREO_FRAMES, progress.loops) << "loops counted at each seam";
}

TEST_F(SoundTest, APausedStreamHoldsItsPlaceAndAStoppedOneEnds) {
    svc::TSoundPtr sound = svc::loadSound(FIXTURE("beep_mono.ogg"), svc::SOUND_STREAM | svc::SOUND_LOOP);
    svc::TChannelPtr channel = svc::cueSound(sound);
    svc::SetPaused(channel, 0);
    long long queued = svc::ChannelStreamProgress(channel).framesDecoded;
    // Waits for one refill first, so the pause check starts from a stream that is being fed.
    ASSERT_TRUE(pumpUntil([&] { return svc::ChannelStreamProgress(channel).framesDecoded > queued; }));

    svc::SetPaused(channel, 1);
    long long atPause = svc::ChannelStreamProgress(channel).framesDecoded;
    for (int frame = 0; frame < 30; frame++) {
        svc::updateSound();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // 30 updates over about 300 ms must decode nothing while the channel is paused.
    EXPECT_EQ(svc::ChannelStreamProgress(channel).framesDecoded, atPause) << "nothing played while paused";
    EXPECT_EQ(svc::Playing(channel), 1) << "paused, not finished";

    svc::SetPaused(channel, 0);
    EXPECT_TRUE(pumpUntil([&] { return svc::ChannelStreamProgress(channel).framesDecoded > atPause; }))
        << "resumed where it was";
    svc::Stop(channel);
    EXPECT_EQ(svc::Playing(channel), 0);
    // The unpause and update give a stopped stream every chance to refill and restart, and it must
    // take neither.
    svc::SetPaused(channel, 0);
    svc::updateSound();
    EXPECT_EQ(svc::Playing(channel), 0) << "a stopped stream stays stopped";
}

TEST_F(SoundTest, AMusicFileDamagedInsideIsReportedOnceAndEndsQuietly) {
    // Its headers are sound, but two streams of different formats follow
    // each other: found only once decoding starts.
    auto damaged = std::filesystem::temp_directory_path() / "brodlin_chained_formats.ogg";
    std::ofstream(damaged, std::ios::binary)
        << fileBytes(FIXTURE("beep_mono.ogg")) << fileBytes(FIXTURE("beep_stereo.ogg"));
    // Stderr is captured from loading through the second channel's start, so every report the
    // damage causes ends up in log.
    testing::internal::CaptureStderr();
    svc::TSoundPtr sound = svc::loadSound(damaged.generic_string(), svc::SOUND_STREAM | svc::SOUND_LOOP);
    bool loaded = sound != nullptr;
    svc::TChannelPtr first = svc::cueSound(sound);
    svc::SetPaused(first, 0);
    // The first channel plays until decoding reaches the second stream, and there it must end even
    // though the sound loops.
    bool ended = pumpUntil([&] { return svc::Playing(first) == 0; });
    // A second channel is cued after the fault is known, with one update to let it start if it
    // would.
    svc::TChannelPtr second = svc::cueSound(sound);
    svc::SetPaused(second, 0);
    svc::updateSound();
    // soundDecodes must report false here too, and the single-report check below shows it logged
    // nothing more.
    bool checked = svc::soundDecodes(sound);
    std::string log = testing::internal::GetCapturedStderr();
    std::filesystem::remove(damaged);

    EXPECT_TRUE(loaded) << "the headers are fine";
    EXPECT_TRUE(ended) << "the loop ends at the fault";
    EXPECT_EQ(svc::Playing(second), 0) << "a sound known to be damaged stays silent";
    EXPECT_FALSE(checked);
    const std::string line = "Couldn't decode sound file: " + damaged.generic_string();
    std::size_t at = log.find(line);
    EXPECT_NE(at, std::string::npos) << log;
    // Searching again from just past the first match finds any second copy of the line.
    EXPECT_EQ(log.find(line, at + 1), std::string::npos) << "reported once: " << log;
}

TEST_F(SoundTest, ShortSoundsAreDecodedWhenFirstCuedAndCheckedOnDemand) {
    for (const char* path : {FIXTURE("beep_mono.ogg"), FIXTURE("beep_stereo.ogg")}) {
        // Without SOUND_STREAM the channel is not streamed, soundDecodes checks the whole file
        // when asked, and a non-looping sound ends by itself.
        svc::TSoundPtr sound = svc::loadSound(path);
        ASSERT_NE(sound, nullptr) << path;
        EXPECT_TRUE(svc::soundDecodes(sound)) << path;
        svc::TChannelPtr channel = svc::cueSound(sound);
        EXPECT_FALSE(svc::ChannelStreamProgress(channel).streamed) << path;
        svc::SetPaused(channel, 0);
        EXPECT_EQ(svc::Playing(channel), 1) << path;
        EXPECT_TRUE(pumpUntil([&] { return svc::Playing(channel) == 0; })) << path << " plays to its end";
    }
}

TEST_F(SoundTest, ClosingAudioWhileStreamingSilencesTheStream) {
    svc::TSoundPtr sound = svc::loadSound(FIXTURE("beep_stereo.ogg"), svc::SOUND_STREAM | svc::SOUND_LOOP);
    svc::TChannelPtr channel = svc::cueSound(sound);
    svc::SetPaused(channel, 0);
    ASSERT_EQ(svc::Playing(channel), 1);
    // The update after closing must neither feed nor revive the stream.
    svc::closeAudio();
    svc::updateSound();
    EXPECT_EQ(svc::Playing(channel), 0);
    exerciseChannel(channel);
    ASSERT_TRUE(svc::openAudio(true));
    // The same sound streams again on the new device.
    svc::TChannelPtr again = svc::cueSound(sound);
    svc::SetPaused(again, 0);
    EXPECT_EQ(svc::Playing(again), 1);
    // Dropping the old, silenced channel must not disturb the new channel of the same sound.
    channel.reset();
    svc::updateSound();
    EXPECT_EQ(svc::Playing(again), 1);
}

}  // namespace
