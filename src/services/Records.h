#pragma once
// Rectangles, points and colours in pixels of the virtual 1024x768 screen.
// Plain values: copied freely, owned by whoever holds them.

struct TDim {
    float x = 0, y = 0;
    float h = 0;
    float w = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    // Recomputes the bounds from position and size.
    void update() {
        x1 = x;
        y1 = y;
        x2 = x + w;
        y2 = y + h;
    }
};

struct TRGB {
    int r = 255, g = 255, b = 255;
};

// Note the argument order: width before height.
TDim createDim(int x, int y, int w, int h);
// Only x and y are set; the bounds stay 0 until something sets them.
TDim createPoint(int x, int y);
TRGB createRGB(int r, int g, int b);
