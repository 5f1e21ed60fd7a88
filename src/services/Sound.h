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
// A new channel, paused, volume 1, rate 1. Never nullptr.
TChannelPtr cueSound(const TSoundPtr& sound);
void SetVolume(const TChannelPtr& channel, float volume);
void SetRate(const TChannelPtr& channel, float rate);
void SetPaused(const TChannelPtr& channel, int paused);
void Stop(const TChannelPtr& channel);
int Playing(const TChannelPtr& channel);

}  // namespace svc
