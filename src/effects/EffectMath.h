#pragma once
// Small pieces of arithmetic that every effect uses.

// One step of a ramp: the value moves toward its target by step * f and
// stops exactly there, from either side. True when this step brought it onto
// the target (it was not there before).
inline bool rampTo(float& value, float target, float step, float f) {
    if (value == target) return false;
    if (value < target) {
        value += step * f;
        if (value >= target) value = target;
    } else {
        value -= step * f;
        if (value <= target) value = target;
    }
    return value == target;
}

// The quadratic Bezier curve from a through the control point m to b, at t.
inline float bezier(float a, float m, float b, float t) {
    return a + 2.0f * t * (m - a) + t * t * (a - 2.0f * m + b);
}
