#include "tournament/Remis.h"

namespace {
TRemis* installed = nullptr;
}  // namespace

TRemis& remisScreen() {
    static TRemis standIn;
    return installed ? *installed : standIn;
}

void setRemisScreen(TRemis* screen) {
    installed = screen;
}
