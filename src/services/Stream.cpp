/*
 * Reads little-endian values from a file held whole in memory. Every read goes through ReadByte,
 * which past the end returns 0 and sets overrun_, so a multi-byte read that runs off the end gets
 * zero bytes and the flag rather than an out-of-range access.
 */
#include "services/Stream.h"

#include <algorithm>

#include "services/Files.h"
#include "services/TextCodec.h"

namespace svc {

TStream::TStream(std::string bytes) : bytes_(std::move(bytes)) {}

uint8_t TStream::ReadByte() {
    if (pos_ >= bytes_.size()) {
        overrun_ = true;
        return 0;
    }
    return static_cast<uint8_t>(bytes_[pos_++]);
}

uint16_t TStream::ReadShort() {
    uint16_t low = ReadByte();
    uint16_t high = ReadByte();
    // The first byte is the low one: bytes 0x34 0x12 give 0x1234.
    return static_cast<uint16_t>(low | high << 8);
}

int32_t TStream::ReadInt() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{ReadByte()} << shift;
    return static_cast<int32_t>(value);
}

std::string TStream::ReadString(int count) {
    std::string text;
    if (count <= 0) return text;
    std::size_t wanted = static_cast<std::size_t>(count);
    // pos_ never passes the size, because ReadByte advances only below it, so this subtraction
    // cannot wrap.
    std::size_t available = std::min(wanted, bytes_.size() - pos_);
    // Each byte is taken as a code point from 0 to 255, so a byte above 0x7F becomes two UTF-8
    // bytes.
    for (std::size_t i = 0; i < available; ++i) appendUtf8(text, ReadByte());
    if (available < wanted) overrun_ = true;
    return text;
}

bool TStream::Eof() const {
    return pos_ >= bytes_.size();
}

std::unique_ptr<TStream> readStream(std::string_view path) {
    std::optional<std::string> bytes = loadBytes(path);
    if (!bytes) return nullptr;
    return std::make_unique<TStream>(std::move(*bytes));
}

}  // namespace svc
