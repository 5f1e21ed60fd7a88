#pragma once
// Sound samples and playing channels over OpenAL. Sound never breaks the
// game: without an audio device, or for a file that cannot be decoded,
// everything still works and the channels are silent.
#include <memory>
#include <string_view>

namespace svc {

constexpr int SOUND_LOOP = 1;
// Decoded while it plays, a quarter of a second at a time, rather than whole
// when first cued: for music, which is long.
constexpr int SOUND_STREAM = 2;

class TSound;
class TChannel;
using TSoundPtr = std::shared_ptr<TSound>;
using TChannelPtr = std::shared_ptr<TChannel>;

bool openAudio(bool nullOutput);
void closeAudio();
bool audioAvailable();

// Ogg Vorbis file (flags: SOUND_LOOP, SOUND_STREAM); nullptr (a silent
// sound) when it cannot be read or its headers are not those of a mono or
// stereo Vorbis sound. Only the headers are read here: the samples are
// decoded when the sound is first cued, or while it plays when streamed. A
// fault found then is reported once, naming the file, and the sound is
// silent from then on.
TSoundPtr loadSound(std::string_view path, int flags = 0);
// Decodes the whole sound now, to check it; false (reported as at play) when
// some of it cannot be decoded. Nothing is kept.
bool soundDecodes(const TSoundPtr& sound);
// Refills the queues of the streamed channels; the game calls it once a
// frame. A frame longer than the queue (a second) leaves a short gap in the
// music, never an early end.
void updateSound();
// A new channel, paused, volume 1, rate 1. Never nullptr; silent when there
// is no device or no sound, or when all 256 voices are busy.
// A channel released while it plays a one-shot sound plays it to the end; a
// released looping channel stops, since no one could stop it any more.
TChannelPtr cueSound(const TSoundPtr& sound);
void SetVolume(const TChannelPtr& channel, float volume);  // clamped to 0..1
void SetRate(const TChannelPtr& channel, float rate);      // clamped to 0.05..10
// 1 pauses, 0 resumes; the first resume starts a cued channel. A stopped or
// finished channel does not start again.
void SetPaused(const TChannelPtr& channel, int paused);
void Stop(const TChannelPtr& channel);
// 1 from the first resume until the sound ends or is stopped, also while
// paused in between; 0 for a cued channel not yet resumed and for silent ones.
int Playing(const TChannelPtr& channel);

// The settings a channel holds (also a silent one), after clamping.
float ChannelVolume(const TChannelPtr& channel);
float ChannelRate(const TChannelPtr& channel);
int ChannelPaused(const TChannelPtr& channel);

// How far a streamed channel has decoded: sample frames read in all and the
// times it went back to the start. All zero for other channels.
struct TStreamProgress {
    bool streamed = false;
    long long framesDecoded = 0;
    int loops = 0;
};
TStreamProgress ChannelStreamProgress(const TChannelPtr& channel);

}  // namespace svc
