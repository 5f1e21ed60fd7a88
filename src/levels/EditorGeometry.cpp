/*
 * Plain helpers for the editor: grid snapping, points on a quadratic curve, midpoints and how far
 * the pointer has travelled.
 */
#include "levels/EditorGeometry.h"

#include <algorithm>
#include <cmath>

int snapToGrid(int value, int toGrid) {
    // With EDITOR_GRID 11, 25 snaps to 22 and -5 snaps to 0.
    return toGrid ? value / EDITOR_GRID * EDITOR_GRID : value;
}

TDim countBRDim(const TDim& p0, const TDim& p2, float cx, float cy, float t) {
    // Only values above 1 are capped; a negative t is used as given.
    t = std::min(t, 1.0f);
    auto along = [t](float a, float c, float b) {
        // This is the expanded form of (1-t)²a + 2t(1-t)c + t²b. With a=0, c=10, b=0 and t=0.5 it
        // gives 0 + 10 + 0.25·(-20) = 5.
        return std::trunc(a + 2 * t * (c - a) + t * t * (a + b - 2 * c));
    };
    TDim point;
    point.x = along(p0.x, cx, p2.x);
    point.y = along(p0.y, cy, p2.y);
    return point;
}

TDim countMiddlePoint(const TDim& p0, const TDim& p2) {
    TDim point;
    point.x = std::trunc((p0.x + p2.x) / 2);
    point.y = std::trunc((p0.y + p2.y) / 2);
    return point;
}

TDim countMiddlePointShort(const TDim& p0, const TDim& p2, const TDim& control) {
    return countBRDim(p0, p2, control.x, control.y, 0.5f);
}

float countMove(const TDim& from, int x, int y) {
    return std::hypot(float(x) - from.x, float(y) - from.y);
}
