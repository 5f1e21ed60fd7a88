#include "player/Managers.h"

#include <memory>

#include "services/Graphics.h"

namespace {
int storedVirtualFlags = 0;

struct Managers {
    TOptions options;
    TProfileManager profileManager;
};

std::unique_ptr<Managers>& managersPtr() {
    static std::unique_ptr<Managers> m = std::make_unique<Managers>();
    return m;
}
Managers& managers() {
    return *managersPtr();
}
}  // namespace

TOptions& options() {
    return managers().options;
}
TProfileManager& profileManager() {
    return managers().profileManager;
}
void resetStandIns() {
    // The old manager goes first, so the links it installed are undone
    // before the new one installs its own.
    managersPtr().reset();
    managersPtr() = std::make_unique<Managers>();
    resetMouse();
    resetGlobalSnd();
}

void setVirtualScreen(int width, int height, int flags) {
    if (flags != 1) storedVirtualFlags = flags;
    // The presentation letterboxes the virtual screen onto whatever mode is
    // open, keeping its shape, so the game's own coordinates never move:
    // origin and viewport stay at the whole virtual area.
    svc::setVirtualResolution(float(width), float(height));
    svc::setOrigin(0, 0);
    svc::setViewport(0, 0, width, height);
    if (storedVirtualFlags & 1) {
        svc::clearScreen();
    }
}
