#include "services/Random.h"

#include <cmath>
#include <random>
#include <utility>

namespace svc {

namespace {

// Fixed until seedRnd, so runs without a seed are reproducible.
constexpr uint32_t DEFAULT_SEED = 5489u;

std::mt19937& generator() {
    static std::mt19937 gen(DEFAULT_SEED);
    return gen;
}

// The mappings below are written out rather than taken from the standard
// distributions, whose results differ between library vendors, so that a
// seed gives the same numbers everywhere.

// Uniform integer in [0, span) by rejection, free of modulo bias.
uint64_t uniformBelow(uint64_t span) {
    constexpr uint64_t range = uint64_t{1} << 32;
    uint64_t limit = range - range % span;
    uint64_t draw;
    do {
        draw = generator()();
    } while (draw >= limit);
    return draw % span;
}

}  // namespace

void seedRnd(uint32_t seed) {
    generator().seed(seed);
}

float rnd() {
    // 24 random bits fill a float's mantissa exactly: the result is in [0, 1).
    return static_cast<float>(generator()() >> 8) * (1.0f / 16777216.0f);
}

float rnd(float a, float b) {
    if (a > b) std::swap(a, b);
    if (a == b) return a;
    float value = a + rnd() * (b - a);
    // Rounding can land on the upper bound itself, which is excluded.
    return value < b ? value : std::nextafter(b, a);
}

int rand(int a, int b) {
    if (a > b) std::swap(a, b);
    uint64_t span = static_cast<uint64_t>(int64_t{b} - int64_t{a}) + 1;
    if (span > 0xFFFFFFFFu) return static_cast<int>(generator()());  // the whole int range: any 32 bits
    return static_cast<int>(int64_t{a} + static_cast<int64_t>(uniformBelow(span)));
}

}  // namespace svc
