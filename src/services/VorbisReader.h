#pragma once
// Decodes Ogg Vorbis from bytes in memory into 16-bit PCM, a piece at a time,
// for the sound service: whole at once for short sounds, a buffer at a time
// for streamed music. Internal to src/services.
//
// Ownership: the reader keeps a shared reference to the compressed bytes, so
// they outlive it whoever else lets them go.
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <memory>
#include <string>

namespace svc {

class TVorbisReader {
public:
    explicit TVorbisReader(std::shared_ptr<const std::string> bytes);
    TVorbisReader(const TVorbisReader&) = delete;
    TVorbisReader& operator=(const TVorbisReader&) = delete;
    ~TVorbisReader();

    // False when the headers cannot be read or the sound is neither mono nor
    // stereo; problem() then says why. Only the headers are read here.
    bool open();

    // Up to size bytes of interleaved samples (native byte order). At the
    // end it goes back to the start when loop is set, so a buffer can hold
    // the seam. Returns the bytes written: fewer than size only at the end of
    // the data or on a fault (failed() then, and problem() says what).
    std::size_t read(char* out, std::size_t size, bool loop);

    // Sample frames in the whole sound; -1 when the file does not say.
    long long totalFrames();
    int channels() const { return channels_; }
    long rate() const { return rate_; }
    // Bytes of one sample frame (every channel).
    std::size_t frameBytes() const { return std::size_t(channels_) * 2; }
    bool failed() const { return !problem_.empty(); }
    const std::string& problem() const { return problem_; }
    // How often read went back to the start.
    int loops() const { return loops_; }
    long long framesRead() const { return framesRead_; }

private:
    std::shared_ptr<const std::string> bytes_;
    std::size_t pos_ = 0;
    OggVorbis_File vorbis_{};
    bool open_ = false;
    int channels_ = 0;
    long rate_ = 0;
    int loops_ = 0;
    long long framesRead_ = 0;
    std::string problem_;

    static std::size_t _readBytes(void* out, std::size_t size, std::size_t count, void* self);
    static int _seekBytes(void* self, ogg_int64_t offset, int whence);
    static long _tellBytes(void* self);
    // One ov_read; 0 at the end, -1 on a fault (after setting problem_).
    long _decodeSome(char* out, std::size_t size);
};

}  // namespace svc
