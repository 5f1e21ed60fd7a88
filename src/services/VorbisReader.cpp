/*
 * Decodes an Ogg Vorbis file from bytes in memory through vorbisfile. The three static callbacks
 * serve its reads, seeks and tells from bytes_ and pos_. open() must succeed before read(), which
 * fills a buffer with 16-bit signed samples, rewinding to the start when looping. A fault is
 * recorded in problem_, and once failed() holds, read returns 0.
 */
#include "services/VorbisReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace svc {

TVorbisReader::TVorbisReader(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {}

TVorbisReader::~TVorbisReader() {
    // open_ is set even when the channel check fails, so a handle that ov_open_callbacks made is
    // always cleared here.
    if (open_) ov_clear(&vorbis_);
}

std::size_t TVorbisReader::_readBytes(void* out, std::size_t size, std::size_t count, void* self) {
    auto* reader = static_cast<TVorbisReader*>(self);
    const std::string& bytes = *reader->bytes_;
    std::size_t n = std::min(size * count, bytes.size() - reader->pos_);
    std::memcpy(out, bytes.data() + reader->pos_, n);
    reader->pos_ += n;
    // Returns whole elements as fread does; a size of 0 returns 0 instead of dividing by zero.
    return size == 0 ? 0 : n / size;
}

int TVorbisReader::_seekBytes(void* self, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<TVorbisReader*>(self);
    auto size = ogg_int64_t(reader->bytes_->size());
    ogg_int64_t base = whence == SEEK_CUR ? ogg_int64_t(reader->pos_) : whence == SEEK_END ? size : 0;
    ogg_int64_t target = base + offset;
    // A seek outside the data returns -1 and leaves pos_ unchanged.
    if (target < 0 || target > size) return -1;
    reader->pos_ = static_cast<std::size_t>(target);
    return 0;
}

long TVorbisReader::_tellBytes(void* self) {
    return static_cast<long>(static_cast<TVorbisReader*>(self)->pos_);
}

bool TVorbisReader::open() {
    if (open_) return !failed();
    // There is no close callback, since the bytes are held by the shared pointer and not by a file
    // handle.
    const ov_callbacks callbacks{_readBytes, _seekBytes, nullptr, _tellBytes};
    if (!bytes_ || ov_open_callbacks(this, &vorbis_, nullptr, 0, callbacks) < 0) {
        problem_ = "not an Ogg Vorbis file";
        return false;
    }
    open_ = true;
    vorbis_info* info = ov_info(&vorbis_, -1);
    channels_ = info ? info->channels : 0;
    rate_ = info ? info->rate : 0;
    if (channels_ != 1 && channels_ != 2) {
        problem_ = "only mono and stereo are played";
        return false;
    }
    return true;
}

long long TVorbisReader::totalFrames() {
    if (!open_) return -1;
    ogg_int64_t frames = ov_pcm_total(&vorbis_, -1);
    return frames < 0 ? -1 : static_cast<long long>(frames);
}

long TVorbisReader::_decodeSome(char* out, std::size_t size) {
    const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    while (true) {
        int section = 0;
        // ov_read takes an int length, so capping at 1 << 20 (1048576 bytes) keeps the cast in
        // range.
        int wanted = int(std::min<std::size_t>(size, 1 << 20));
        long n = ov_read(&vorbis_, out, wanted, bigEndian, 2, 1, &section);
        if (n == OV_HOLE) continue;  // a gap in the data; the rest still plays
        if (n < 0) {
            problem_ = "damaged audio data";
            return -1;
        }
        if (n == 0) return 0;
        vorbis_info* info = ov_info(&vorbis_, section);
        // A chained link whose channels or rate differ from the first would be queued with the
        // first link's format, so it counts as a fault.
        if (!info || info->channels != channels_ || info->rate != rate_) {
            problem_ = "chained streams of different formats";
            return -1;
        }
        return n;
    }
}

std::size_t TVorbisReader::read(char* out, std::size_t size, bool loop) {
    if (!open_ || failed()) return 0;
    std::size_t done = 0;
    // After a rewind, if the next decode again yields no bytes, the file has no samples and the
    // loop ends.
    bool justRewound = false;  // a loop over no samples at all would never end
    while (done < size) {
        long n = _decodeSome(out + done, size - done);
        if (n < 0) break;
        if (n > 0) {
            done += std::size_t(n);
            justRewound = false;
            continue;
        }
        if (!loop || justRewound || ov_pcm_seek(&vorbis_, 0) != 0) break;
        ++loops_;
        justRewound = true;
    }
    // Counts whole frames only: the bytes done divided by the bytes of one frame.
    framesRead_ += static_cast<long long>(done / frameBytes());
    return done;
}

}  // namespace svc
