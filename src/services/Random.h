#pragma once
// One seedable random generator for the whole game.
#include <cstdint>

namespace svc {

void seedRnd(uint32_t seed);
// Uniform in [0, 1).
float rnd();
// Uniform in [min, max) whatever the order of the arguments.
float rnd(float a, float b);
// Uniform over the integers between a and b inclusive, whatever their order.
int rand(int a, int b);

}  // namespace svc
