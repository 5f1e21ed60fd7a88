#include "services/Sound.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/Files.h"
#include "services/Log.h"
#include "services/SoundStream.h"
#include "services/VorbisReader.h"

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
    std::vector<ALuint> buffers;       // of live sounds
    std::vector<TChannel*> streaming;  // channels with a stream, pumped once a frame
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

// The whole sound as one AL buffer; 0 (problem set) when it does not decode
// or the device refuses the data.
ALuint decodeToBuffer(const std::shared_ptr<const std::string>& bytes, std::string& problem) {
    TVorbisReader reader(bytes);
    if (!reader.open()) {
        problem = reader.problem();
        return 0;
    }
    std::vector<char> samples;
    long long frames = reader.totalFrames();
    // Room for the whole sound at once, so decoding never moves what it has.
    samples.resize(frames > 0 ? std::size_t(frames) * reader.frameBytes() : 1 << 16);
    std::size_t done = 0;
    while (true) {
        done += reader.read(samples.data() + done, samples.size() - done, false);
        if (reader.failed() || done < samples.size()) break;
        samples.resize(samples.size() * 2);
    }
    if (reader.failed()) {
        problem = reader.problem();
        return 0;
    }
    if (done == 0) {
        problem = "no samples";
        return 0;
    }
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    ALenum format = reader.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(done),
                 static_cast<ALsizei>(reader.rate()));
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        problem = "the device kept no data";
        return 0;
    }
    audio().buffers.push_back(buffer);
    return buffer;
}

}  // namespace

// A sound file kept compressed in memory. A short sound is decoded into an
// AL buffer the first time it is cued; a streamed one (SOUND_STREAM) is
// decoded a little at a time by each channel that plays it. A problem found
// while decoding is reported once, naming the file, and the sound is then
// silent.
class TSound {
public:
    TSound(std::string path, std::shared_ptr<const std::string> bytes, int flags)
        : path_(std::move(path)),
          bytes_(std::move(bytes)),
          loop_((flags & SOUND_LOOP) != 0),
          streamed_((flags & SOUND_STREAM) != 0) {}
    TSound(const TSound&) = delete;
    TSound& operator=(const TSound&) = delete;
    ~TSound() {
        if (!bufferLive()) return;
        auto& buffers = audio().buffers;
        buffers.erase(std::remove(buffers.begin(), buffers.end(), buffer_), buffers.end());
        alDeleteBuffers(1, &buffer_);
    }

    // Worth a source: there is a device and nothing has gone wrong yet.
    bool audible() const { return audioAvailable() && !broken_; }
    bool loop() const { return loop_; }
    bool streamed() const { return streamed_; }
    const std::shared_ptr<const std::string>& bytes() const { return bytes_; }

    // The decoded sound, decoded now if it was not yet on this device; 0
    // when it cannot be.
    ALuint buffer() {
        if (bufferLive()) return buffer_;
        buffer_ = 0;
        if (!audible()) return 0;
        std::string problem;
        buffer_ = decodeToBuffer(bytes_, problem);
        bufferGeneration_ = audio().generation;
        if (buffer_ == 0) fail(problem);
        return buffer_;
    }

    void fail(const std::string& problem) {
        broken_ = true;
        if (reported_) return;
        reported_ = true;
        warningLog("Couldn't decode sound file: " + path_ + " (" + problem + ")");
    }

private:
    bool bufferLive() const { return buffer_ != 0 && bufferGeneration_ == audio().generation; }

    std::string path_;
    std::shared_ptr<const std::string> bytes_;
    bool loop_;
    bool streamed_;
    ALuint buffer_ = 0;
    int bufferGeneration_ = 0;
    bool broken_ = false;
    bool reported_ = false;
};

// One playing instance of a sound on an AL source: the sound's buffer, or a
// stream of its own for a streamed sound. A channel without a source (no
// device, no sound, or every source busy) is silent: it keeps its settings
// and reports that it does not play.
class TChannel {
public:
    TChannel() = default;
    TChannel(ALuint source, TSoundPtr sound, std::unique_ptr<TSoundStream> stream)
        : source_(source),
          generation_(audio().generation),
          sound_(std::move(sound)),
          stream_(std::move(stream)) {
        if (stream_) audio().streaming.push_back(this);
    }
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
        if (stream_) {
            if (!paused) started_ = true;
            if (paused) stream_->pause();
            if (!paused && !stream_->finished()) stream_->play();
            _reportStreamProblem();
            return;
        }
        ALint state = sourceState(source_);
        if (paused && state == AL_PLAYING) alSourcePause(source_);
        if (!paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source_);
    }

    void stop() {
        stopped_ = true;
        if (!audible()) return;
        if (stream_)
            stream_->stop();
        else
            alSourceStop(source_);
    }

    // Playing or paused after it started, and not yet at its end: a channel
    // that was cued but never resumed does not count. A stream that ran dry
    // within a long frame still plays: the next pump starts it again.
    bool playing() const {
        if (!audible() || stopped_) return false;
        if (stream_) return started_ && !stream_->finished();
        ALint state = sourceState(source_);
        return state == AL_PLAYING || state == AL_PAUSED;
    }

    void pumpStream() {
        if (!audible() || !stream_) return;
        stream_->pump();
        _reportStreamProblem();
    }

    // Gives the stream's buffers back while the device is still there.
    void dropStream() {
        if (stream_ && audible()) stream_->release();
    }

    TStreamProgress progress() const {
        if (!stream_) return {};
        return {true, stream_->reader().framesRead(), stream_->reader().loops()};
    }

    float volume() const { return volume_; }
    float rate() const { return rate_; }
    bool paused() const { return paused_; }

private:
    bool audible() const { return source_ != 0 && generation_ == audio().generation; }

    void _reportStreamProblem() {
        if (stream_->reader().failed()) sound_->fail(stream_->reader().problem());
    }

    // A released channel that still plays a one-shot decoded sound plays it
    // to its end, as the game fires effects and forgets them. A looping one
    // could never be stopped by anyone, so it ends here, as does a stream,
    // whose decoding goes with its channel.
    void release() {
        if (stream_) {
            auto& streaming = audio().streaming;
            streaming.erase(std::remove(streaming.begin(), streaming.end(), this), streaming.end());
        }
        if (!audible()) return;
        if (stream_) {
            stream_->release();
            detachAndFree(source_);
        } else if (sourceState(source_) == AL_PLAYING && !sound_->loop()) {
            audio().draining.push_back({source_, std::move(sound_)});
        } else {
            detachAndFree(source_);
        }
        source_ = 0;
    }

    ALuint source_ = 0;
    int generation_ = 0;
    TSoundPtr sound_;
    std::unique_ptr<TSoundStream> stream_;
    float volume_ = 1.0f;
    float rate_ = 1.0f;
    bool paused_ = true;
    bool stopped_ = false;
    bool started_ = false;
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
    // Streams give their buffers back first, while the device is there.
    for (TChannel* channel : a.streaming) channel->dropStream();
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
    // Only the headers are read now; the samples are decoded when played.
    auto kept = std::make_shared<const std::string>(std::move(*bytes));
    TVorbisReader headers(kept);
    if (!headers.open()) {
        warningLog("Couldn't decode sound file: " + std::string(path) + " (" + headers.problem() + ")");
        return nullptr;
    }
    return std::make_shared<TSound>(std::string(path), std::move(kept), flags);
}

namespace {
// Settings every channel starts from on a source fresh from the pool.
void _resetSource(ALuint source, bool loop) {
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_GAIN, 1.0f);
    alSourcef(source, AL_PITCH, 1.0f);
    // Heard as it is, without any placing in space.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
}
}  // namespace

TChannelPtr cueSound(const TSoundPtr& sound) {
    if (!sound || !sound->audible()) return std::make_shared<TChannel>();
    ALuint buffer = sound->streamed() ? 0 : sound->buffer();
    if (!sound->streamed() && buffer == 0) return std::make_shared<TChannel>();
    ALuint source = acquireSource();
    if (source == 0) return std::make_shared<TChannel>();
    if (!sound->streamed()) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        _resetSource(source, sound->loop());
        alSourceRewind(source);
        return std::make_shared<TChannel>(source, sound, nullptr);
    }
    // A stream loops by reading on from the start, so the source itself never loops.
    _resetSource(source, false);
    alSourceRewind(source);  // a source from the pool may still say it has stopped
    auto stream = std::make_unique<TSoundStream>(source, sound->bytes(), sound->loop());
    if (!stream->open()) {
        sound->fail(stream->reader().failed() ? stream->reader().problem() : "the device kept no data");
        stream.reset();
        detachAndFree(source);
        return std::make_shared<TChannel>();
    }
    if (stream->reader().failed()) sound->fail(stream->reader().problem());
    return std::make_shared<TChannel>(source, sound, std::move(stream));
}

void updateSound() {
    // A copy: a pump never adds or removes a channel, but stays safe if it did.
    std::vector<TChannel*> streaming = audio().streaming;
    for (TChannel* channel : streaming) channel->pumpStream();
}

bool soundDecodes(const TSoundPtr& sound) {
    if (!sound) return false;
    TVorbisReader reader(sound->bytes());
    if (reader.open()) {
        std::vector<char> scratch(1 << 16);
        while (reader.read(scratch.data(), scratch.size(), false) == scratch.size()) {
        }
    }
    if (reader.failed()) sound->fail(reader.problem());
    if (reader.framesRead() == 0 && !reader.failed()) sound->fail("no samples");
    return !reader.failed() && reader.framesRead() > 0;
}

TStreamProgress ChannelStreamProgress(const TChannelPtr& channel) {
    return channel ? channel->progress() : TStreamProgress{};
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
