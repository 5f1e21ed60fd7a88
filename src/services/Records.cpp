/*
 * Makes TDim and TRGB values from ints; createDim calls update so its bounds match position and
 * size.
 */
#include "services/Records.h"

TDim createDim(int x, int y, int w, int h) {
    TDim d;
    d.x = float(x);
    d.y = float(y);
    d.w = float(w);
    d.h = float(h);
    d.update();
    return d;
}

TDim createPoint(int x, int y) {
    TDim d;
    d.x = float(x);
    d.y = float(y);
    return d;
}

TRGB createRGB(int r, int g, int b) {
    return TRGB{r, g, b};
}
