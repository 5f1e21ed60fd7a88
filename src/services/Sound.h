#pragma once
// Sound samples and playing channels over OpenAL. Sound never breaks the
// game: without an audio device, or for a file that cannot be decoded,
// everything still works and the channels are silent.
#include <memory>
#include <string_view>

namespace svc {

constexpr int SOUND_LOOP = 1;

class TSound;
class TChannel;
using TSoundPtr = std::shared_ptr<TSound>;
using TChannelPtr = std::shared_ptr<TChannel>;

bool openAudio(bool nullOutput);
void closeAudio();
bool audioAvailable();

// Ogg Vorbis file; nullptr (a silent sound) when it cannot be read.
TSoundPtr loadSound(std::string_view path, int flags = 0);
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

}  // namespace svc
