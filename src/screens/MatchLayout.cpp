#include "screens/MatchLayout.h"

#include "services/Random.h"

namespace matchLayout {

TDim offTop(int yFrom, int yTo) {
    // Drawn one after the other so a seed gives the same point on any compiler.
    int x = svc::rand(-200, 1200);
    int y = svc::rand(yFrom, yTo);
    return createPoint(x, y);
}

}  // namespace matchLayout
