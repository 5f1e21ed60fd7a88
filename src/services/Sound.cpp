#include "services/Sound.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "services/Files.h"
#include "services/Log.h"

namespace svc {

namespace {

// OpenAL Soft mixes 256 sources by default; channels beyond that are silent.
constexpr std::size_t MAX_SOURCES = 256;
constexpr float MIN_RATE = 0.05f;
constexpr float MAX_RATE = 10.0f;

// A source whose channel was released while it still played; it goes back to
// the pool once it has finished. It keeps its sound so the buffer outlives it.
struct TDrainingSource {
    ALuint source = 0;
    TSoundPtr sound;
};

// The device, the context and every AL name made on them. closeAudio bumps
// the generation, which marks all sounds and channels from before as silent.
struct TAudio {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    int generation = 0;
    std::vector<ALuint> sources;  // all made, free or not
    std::vector<ALuint> freeSources;
    std::vector<TDrainingSource> draining;
    std::vector<ALuint> buffers;  // of live sounds
};

// Never destroyed: sounds and channels held by other statics may be
// released after this file's statics would be gone.
TAudio& audio() {
    static TAudio* state = new TAudio;
    return *state;
}

ALint sourceState(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

void detachAndFree(ALuint source) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    audio().freeSources.push_back(source);
}

void reclaimFinishedSources() {
    auto& draining = audio().draining;
    std::vector<TDrainingSource> stillPlaying;
    for (TDrainingSource& entry : draining) {
        if (sourceState(entry.source) == AL_PLAYING) {
            stillPlaying.push_back(std::move(entry));
        } else {
            detachAndFree(entry.source);
        }
    }
    draining = std::move(stillPlaying);
}

// A source for a new channel, or 0 when every one is busy.
ALuint acquireSource() {
    TAudio& a = audio();
    reclaimFinishedSources();
    if (!a.freeSources.empty()) {
        ALuint source = a.freeSources.back();
        a.freeSources.pop_back();
        return source;
    }
    if (a.sources.size() >= MAX_SOURCES) return 0;
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    a.sources.push_back(source);
    return source;
}

// --- Ogg Vorbis decoding from memory ---

struct TMemoryFile {
    std::string_view bytes;
    std::size_t pos = 0;
};

std::size_t readMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto* file = static_cast<TMemoryFile*>(source);
    std::size_t wanted = size * count;
    std::size_t n = std::min(wanted, file->bytes.size() - file->pos);
    std::memcpy(out, file->bytes.data() + file->pos, n);
    file->pos += n;
    return size == 0 ? 0 : n / size;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<TMemoryFile*>(source);
    ogg_int64_t base = whence == SEEK_CUR   ? ogg_int64_t(file->pos)
                       : whence == SEEK_END ? ogg_int64_t(file->bytes.size())
                                            : 0;
    ogg_int64_t target = base + offset;
    if (target < 0 || target > ogg_int64_t(file->bytes.size())) return -1;
    file->pos = static_cast<std::size_t>(target);
    return 0;
}

long tellMemory(void* source) {
    return static_cast<long>(static_cast<TMemoryFile*>(source)->pos);
}

struct TPcm {
    std::vector<char> samples;  // 16-bit signed, native byte order, interleaved
    int channels = 0;
    long rate = 0;
};

std::optional<TPcm> decodeVorbis(std::string_view bytes, std::string& problem) {
    TMemoryFile file{bytes};
    const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    OggVorbis_File vorbis;
    if (ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks) < 0) {
        problem = "not an Ogg Vorbis file";
        return std::nullopt;
    }
    std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closer(&vorbis, ov_clear);

    TPcm pcm;
    vorbis_info* info = ov_info(&vorbis, -1);
    pcm.channels = info ? info->channels : 0;
    pcm.rate = info ? info->rate : 0;
    if (pcm.channels != 1 && pcm.channels != 2) {
        problem = "only mono and stereo are played";
        return std::nullopt;
    }

    const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    char chunk[16384];
    while (true) {
        int section = 0;
        long n = ov_read(&vorbis, chunk, sizeof chunk, bigEndian, 2, 1, &section);
        if (n == 0) break;
        if (n == OV_HOLE) continue;  // a gap in the data; the rest still plays
        if (n < 0) {
            problem = "damaged audio data";
            return std::nullopt;
        }
        vorbis_info* sectionInfo = ov_info(&vorbis, section);
        if (!sectionInfo || sectionInfo->channels != pcm.channels || sectionInfo->rate != pcm.rate) {
            problem = "chained streams of different formats";
            return std::nullopt;
        }
        pcm.samples.insert(pcm.samples.end(), chunk, chunk + n);
    }
    if (pcm.samples.empty()) {
        problem = "no samples";
        return std::nullopt;
    }
    return pcm;
}

ALuint makeBuffer(const TPcm& pcm) {
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    ALenum format = pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, pcm.samples.data(), static_cast<ALsizei>(pcm.samples.size()),
                 static_cast<ALsizei>(pcm.rate));
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    audio().buffers.push_back(buffer);
    return buffer;
}

}  // namespace

// Decoded samples in an AL buffer. Without a device the buffer is 0 and the
// sound is silent, but it was still decoded, so a bad file is found either way.
class TSound {
public:
    TSound(ALuint buffer, bool loop) : buffer_(buffer), loop_(loop), generation_(audio().generation) {}
    TSound(const TSound&) = delete;
    TSound& operator=(const TSound&) = delete;
    ~TSound() {
        if (!audible()) return;
        auto& buffers = audio().buffers;
        buffers.erase(std::remove(buffers.begin(), buffers.end(), buffer_), buffers.end());
        alDeleteBuffers(1, &buffer_);
    }

    bool audible() const { return buffer_ != 0 && generation_ == audio().generation; }
    ALuint buffer() const { return buffer_; }
    bool loop() const { return loop_; }

private:
    ALuint buffer_;
    bool loop_;
    int generation_;
};

// One playing instance of a sound on an AL source. A channel without a
// source (no device, no sound, or every source busy) is silent: it keeps
// its settings and reports that it does not play.
class TChannel {
public:
    TChannel() = default;
    TChannel(ALuint source, TSoundPtr sound)
        : source_(source), generation_(audio().generation), sound_(std::move(sound)) {}
    TChannel(const TChannel&) = delete;
    TChannel& operator=(const TChannel&) = delete;
    ~TChannel() { release(); }

    void setVolume(float volume) {
        volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
        if (audible()) alSourcef(source_, AL_GAIN, volume_);
    }

    void setRate(float rate) {
        rate_ = std::isnan(rate) ? 1.0f : std::clamp(rate, MIN_RATE, MAX_RATE);
        if (audible()) alSourcef(source_, AL_PITCH, rate_);
    }

    // Resuming a channel that has never played starts it; a finished or
    // stopped channel stays silent.
    void setPaused(bool paused) {
        paused_ = paused;
        if (!audible() || stopped_) return;
        ALint state = sourceState(source_);
        if (paused && state == AL_PLAYING) alSourcePause(source_);
        if (!paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source_);
    }

    void stop() {
        stopped_ = true;
        if (audible()) alSourceStop(source_);
    }

    // Playing or paused after it started, and not yet at its end: a channel
    // that was cued but never resumed does not count.
    bool playing() const {
        if (!audible() || stopped_) return false;
        ALint state = sourceState(source_);
        return state == AL_PLAYING || state == AL_PAUSED;
    }

    float volume() const { return volume_; }
    float rate() const { return rate_; }
    bool paused() const { return paused_; }

private:
    bool audible() const { return source_ != 0 && generation_ == audio().generation; }

    // A released channel that still plays a one-shot sound plays it to its
    // end, as the game fires effects and forgets them. A looping one could
    // never be stopped by anyone, so it ends here.
    void release() {
        if (!audible()) return;
        if (sourceState(source_) == AL_PLAYING && !sound_->loop()) {
            audio().draining.push_back({source_, std::move(sound_)});
        } else {
            detachAndFree(source_);
        }
        source_ = 0;
    }

    ALuint source_ = 0;
    int generation_ = 0;
    TSoundPtr sound_;
    float volume_ = 1.0f;
    float rate_ = 1.0f;
    bool paused_ = true;
    bool stopped_ = false;
};

namespace {
// Without a sound card, ALSA and OpenAL Soft each write their own lines to
// standard error; the game's one line below says all a player needs. ALSA
// is quietened through its error handler in the copy OpenAL loads (the same
// library, by its soname); OpenAL Soft through its log level. Both stay as
// the player set them when asked for through the environment.
void _ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void _quietAudioLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (std::getenv("LIBASOUND_DEBUG")) return;
    using TErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using TSetHandler = int (*)(TErrorHandler);
    static void* alsa = dlopen("libasound.so.2", RTLD_LAZY);  // kept open: the handler lives in it
    if (!alsa) return;
    if (auto setHandler = reinterpret_cast<TSetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(_ignoreAlsaError);
}
}  // namespace

bool openAudio(bool nullOutput) {
    TAudio& a = audio();
    if (a.context) return true;
    // OpenAL Soft reads its driver list when the first device opens.
    if (nullOutput) setenv("ALSOFT_DRIVERS", "null", 1);
    _quietAudioLibraries();
    a.device = alcOpenDevice(nullptr);
    if (!a.device) {
        warningLog("Audio unavailable: no output device could be opened; the game plays silently");
        return false;
    }
    a.context = alcCreateContext(a.device, nullptr);
    if (!a.context || !alcMakeContextCurrent(a.context)) {
        if (a.context) alcDestroyContext(a.context);
        alcCloseDevice(a.device);
        a.context = nullptr;
        a.device = nullptr;
        warningLog("Audio unavailable: the output device gave no context; the game plays silently");
        return false;
    }
    // OpenAL Soft can deadlock in its own clean-up at process exit when a device
    // is still open, so every process that opened one closes it on the way out.
    static const bool closesAtExit = std::atexit(closeAudio) == 0;
    (void)closesAtExit;
    return true;
}

void closeAudio() {
    TAudio& a = audio();
    if (!a.context) return;
    // Sources first, so that no buffer is still attached when it is deleted.
    for (ALuint source : a.sources) alSourceStop(source);
    if (!a.sources.empty()) alDeleteSources(static_cast<ALsizei>(a.sources.size()), a.sources.data());
    a.sources.clear();
    a.freeSources.clear();
    ++a.generation;  // every earlier sound and channel is silent from now on
    a.draining.clear();
    if (!a.buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(a.buffers.size()), a.buffers.data());
    a.buffers.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(a.context);
    alcCloseDevice(a.device);
    a.context = nullptr;
    a.device = nullptr;
}

bool audioAvailable() {
    return audio().context != nullptr;
}

TSoundPtr loadSound(std::string_view path, int flags) {
    std::optional<std::string> bytes = loadBytes(path);
    if (!bytes) {
        warningLog("Couldn't load sound file: " + std::string(path));
        return nullptr;
    }
    std::string problem;
    std::optional<TPcm> pcm = decodeVorbis(*bytes, problem);
    if (!pcm) {
        warningLog("Couldn't decode sound file: " + std::string(path) + " (" + problem + ")");
        return nullptr;
    }
    ALuint buffer = audioAvailable() ? makeBuffer(*pcm) : 0;
    if (audioAvailable() && buffer == 0) warningLog("Couldn't keep sound data: " + std::string(path));
    return std::make_shared<TSound>(buffer, (flags & SOUND_LOOP) != 0);
}

TChannelPtr cueSound(const TSoundPtr& sound) {
    if (!sound || !sound->audible()) return std::make_shared<TChannel>();
    ALuint source = acquireSource();
    if (source == 0) return std::make_shared<TChannel>();
    alSourcei(source, AL_BUFFER, static_cast<ALint>(sound->buffer()));
    alSourcei(source, AL_LOOPING, sound->loop() ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_GAIN, 1.0f);
    alSourcef(source, AL_PITCH, 1.0f);
    // Heard as it is, without any placing in space.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourceRewind(source);
    return std::make_shared<TChannel>(source, sound);
}

void SetVolume(const TChannelPtr& channel, float volume) {
    if (channel) channel->setVolume(volume);
}

void SetRate(const TChannelPtr& channel, float rate) {
    if (channel) channel->setRate(rate);
}

void SetPaused(const TChannelPtr& channel, int paused) {
    if (channel) channel->setPaused(paused != 0);
}

void Stop(const TChannelPtr& channel) {
    if (channel) channel->stop();
}

int Playing(const TChannelPtr& channel) {
    return channel && channel->playing() ? 1 : 0;
}

float ChannelVolume(const TChannelPtr& channel) {
    return channel ? channel->volume() : 0.0f;
}

float ChannelRate(const TChannelPtr& channel) {
    return channel ? channel->rate() : 1.0f;
}

int ChannelPaused(const TChannelPtr& channel) {
    return channel && channel->paused() ? 1 : 0;
}

}  // namespace svc
