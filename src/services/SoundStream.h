#pragma once
// A sound played while it is decoded: a few short AL buffers queued on one
// source, each refilled from the Vorbis reader once the source has played it.
// Internal to src/services; the sound service pumps every stream once a
// frame.
//
// Ownership: the stream owns its reader and its AL buffers; the source is
// lent by the channel that made the stream and goes back to it on release.
// If a frame takes longer than the queue lasts, the source runs dry and the
// next pump starts it again: a short gap, never an early end.
#include <AL/al.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "services/VorbisReader.h"

namespace svc {

class TSoundStream {
public:
    // The queue holds BUFFERS buffers of a quarter of a second each.
    static constexpr int BUFFERS = 4;
    static constexpr int BUFFERS_PER_SECOND = 4;

    TSoundStream(ALuint source, std::shared_ptr<const std::string> bytes, bool loop);
    TSoundStream(const TSoundStream&) = delete;
    TSoundStream& operator=(const TSoundStream&) = delete;
    ~TSoundStream();

    // Reads the headers, makes the buffers and queues the first ones; false
    // (problem() says why) when the sound cannot be played.
    bool open();
    // Playing from where it is; nothing once the data has ended and played.
    void play();
    void pause();
    void stop();
    // Queues fresh data in the buffers played since the last pump, and starts
    // the source again after it ran dry while it should play.
    void pump();
    // The data has ended (or was stopped) and the source has played it all.
    bool finished() const;
    // Stops the source and gives the AL buffers back; the stream is silent after.
    void release();

    const TVorbisReader& reader() const { return reader_; }

private:
    ALuint source_;
    bool loop_;
    TVorbisReader reader_;
    std::vector<ALuint> idle_;  // made but not queued
    std::array<ALuint, BUFFERS> buffers_{};
    bool made_ = false;
    bool wantPlaying_ = false;
    bool dataEnded_ = false;
    std::vector<char> scratch_;

    void _unqueuePlayed();
    void _queueIdle();
    ALint _sourceInt(ALenum what) const;
};

}  // namespace svc
