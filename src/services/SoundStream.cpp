/*
 * Keeps one AL source fed from a Vorbis reader. open() makes the buffers and queues the first
 * quarter-second blocks of samples. Each pump() then takes back the buffers the source has played,
 * refills them and restarts the source if it ran dry while wantPlaying_ is set. play, pause and
 * stop change that wish and the source state, and finished() weighs the reader's end against what
 * is still queued.
 */
#include "services/SoundStream.h"

namespace svc {

TSoundStream::TSoundStream(ALuint source, std::shared_ptr<const std::string> bytes, bool loop)
    : source_(source), loop_(loop), reader_(std::move(bytes)) {}

TSoundStream::~TSoundStream() {
    release();
}

ALint TSoundStream::_sourceInt(ALenum what) const {
    ALint value = 0;
    alGetSourcei(source_, what, &value);
    return value;
}

bool TSoundStream::open() {
    if (!reader_.open()) return false;
    // Clears any earlier AL error, so the check after alGenBuffers sees only its own result.
    alGetError();
    alGenBuffers(BUFFERS, buffers_.data());
    if (alGetError() != AL_NO_ERROR) return false;
    made_ = true;
    idle_.assign(buffers_.begin(), buffers_.end());
    // The integer division drops the remainder: at 22050 Hz, 22050 / 4 gives 5512, so the +1 makes
    // 5513 frames, just over a quarter second.
    std::size_t frames = std::size_t(reader_.rate() / BUFFERS_PER_SECOND) + 1;
    scratch_.resize(frames * reader_.frameBytes());
    _queueIdle();
    return true;
}

void TSoundStream::_unqueuePlayed() {
    // Each buffer the source has finished is unqueued one at a time and goes back on idle_ to be
    // refilled.
    ALint played = _sourceInt(AL_BUFFERS_PROCESSED);
    while (played-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        idle_.push_back(buffer);
    }
}

void TSoundStream::_queueIdle() {
    ALenum format = reader_.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    while (!dataEnded_ && !idle_.empty()) {
        std::size_t n = reader_.read(scratch_.data(), scratch_.size(), loop_);
        // A short read means the reader reached its end or failed, so no later read is tried; the
        // partial block is still queued below.
        if (n < scratch_.size()) dataEnded_ = true;
        // An empty read queues nothing, and the buffer stays idle.
        if (n == 0) break;
        ALuint buffer = idle_.back();
        idle_.pop_back();
        alBufferData(buffer, format, scratch_.data(), ALsizei(n), ALsizei(reader_.rate()));
        alSourceQueueBuffers(source_, 1, &buffer);
    }
}

void TSoundStream::pump() {
    if (!made_) return;
    _unqueuePlayed();
    _queueIdle();
    if (!wantPlaying_) return;
    ALint state = _sourceInt(AL_SOURCE_STATE);
    // A paused source is left alone so that pump never undoes a pause; a stopped source, or one
    // not yet started, is played once data is queued.
    if (state != AL_PLAYING && state != AL_PAUSED && _sourceInt(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
}

void TSoundStream::play() {
    if (!made_) return;
    wantPlaying_ = true;
    pump();
    // pump does not restart a paused source, so resuming is done here.
    if (_sourceInt(AL_SOURCE_STATE) == AL_PAUSED) alSourcePlay(source_);
}

void TSoundStream::pause() {
    wantPlaying_ = false;
    if (made_ && _sourceInt(AL_SOURCE_STATE) == AL_PLAYING) alSourcePause(source_);
}

void TSoundStream::stop() {
    wantPlaying_ = false;
    // With dataEnded_ set, pump queues nothing more and finished() can turn true.
    dataEnded_ = true;
    if (made_) alSourceStop(source_);
}

bool TSoundStream::finished() const {
    if (!made_) return true;
    if (!dataEnded_) return false;
    ALint state = _sourceInt(AL_SOURCE_STATE);
    return state == AL_STOPPED || _sourceInt(AL_BUFFERS_QUEUED) == 0;
}

void TSoundStream::release() {
    if (!made_) return;
    alSourceStop(source_);
    // Detaches all queued buffers from the source first, since AL does not delete buffers still
    // queued.
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteBuffers(BUFFERS, buffers_.data());
    made_ = false;
    wantPlaying_ = false;
    dataEnded_ = true;
    idle_.clear();
}

}  // namespace svc
