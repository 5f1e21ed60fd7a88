#pragma once
// The geometry of the level editor: the placing grid and the quadratic
// curve along which a line of cards is laid out. Plain functions, so the
// layout rules are tested without a screen.
#include "services/Records.h"

// Side of the placing grid, in pixels.
constexpr int EDITOR_GRID = 11;

// The value itself with the grid off, else snapped down onto the grid
// (truncated toward zero).
int snapToGrid(int value, int toGrid);
// The quadratic Bezier curve from p0 to p2 with the control point (cx, cy)
// at t (above 1 counts as 1), both coordinates truncated toward zero.
TDim countBRDim(const TDim& p0, const TDim& p2, float cx, float cy, float t);
// The midpoint of two points, each coordinate truncated toward zero.
TDim countMiddlePoint(const TDim& p0, const TDim& p2);
// The middle of the curve (t = 0.5): where a line's handles sit.
TDim countMiddlePointShort(const TDim& p0, const TDim& p2, const TDim& control);
// How far the pointer has moved from where the press began.
float countMove(const TDim& from, int x, int y);
