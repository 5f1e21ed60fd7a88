/*
 * Holds one hooks object, built on first use. Each helper calls its hook only when one is set;
 * otherwise it does nothing or returns false.
 */
#include "gui/GuiContext.h"

TGuiHooks& guiHooks() {
    static TGuiHooks hooks;
    return hooks;
}

void resetGuiHooks() {
    guiHooks() = TGuiHooks{};
}

void guiClickSound() {
    if (guiHooks().clickSound) guiHooks().clickSound();
}

void guiOverSound() {
    if (guiHooks().overSound) guiHooks().overSound();
}

bool guiReloadKeysEnabled() {
    return guiHooks().reloadKeysEnabled && guiHooks().reloadKeysEnabled();
}
