#pragma once
// Conversions and arithmetic that clamp instead of overflowing. Numbers read
// from files, typed by a player or carried by a damaged save may be huge,
// infinite or not a number; converting such a value with a plain int(...) is
// undefined behaviour, so every such conversion goes through here.
#include <cmath>
#include <cstdint>
#include <limits>

namespace svc {

// The nearest int to the value cut toward zero: NaN gives 0, anything past
// the ends of int gives that end.
constexpr int saturatingInt(double value) {
    if (value != value) return 0;  // NaN
    if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(value);
}

// The same after rounding down, for grid cells of a position.
inline int saturatingFloor(double value) {
    return saturatingInt(std::floor(value));
}

// Sums and products of ints computed wide and clamped to int.
constexpr int saturatingAdd(int a, int b) {
    return saturatingInt(double(std::int64_t(a) + std::int64_t(b)));
}
constexpr int saturatingMul(int a, int b) {
    return saturatingInt(double(std::int64_t(a) * std::int64_t(b)));
}

}  // namespace svc
