#pragma once
// Little-endian binary reading of a whole file, for the bitmap fonts.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace svc {

class TStream {
public:
    explicit TStream(std::string bytes);
    uint8_t ReadByte();
    uint16_t ReadShort();  // unsigned 16 bits
    int32_t ReadInt();
    // count bytes, each one a Latin-1 character (so the result is UTF-8 like
    // every game string); only the bytes that are left past the end.
    std::string ReadString(int count);
    bool Eof() const;
    // True once a read went past the end; such reads yield zeros.
    bool overrun() const { return overrun_; }
    std::size_t position() const { return pos_; }
    std::size_t size() const { return bytes_.size(); }

private:
    std::string bytes_;
    std::size_t pos_ = 0;
    bool overrun_ = false;
};

// nullptr when the file cannot be read.
std::unique_ptr<TStream> readStream(std::string_view path);
inline void closeStream(std::unique_ptr<TStream>& stream) {
    stream.reset();
}

}  // namespace svc
