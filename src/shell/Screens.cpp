#include "shell/Screens.h"

#include <memory>

namespace {
std::unique_ptr<TScreens>& instance() {
    static std::unique_ptr<TScreens> screens = std::make_unique<TScreens>();
    return screens;
}
}  // namespace

TScreens& screens() { return *instance(); }
void resetScreens() { instance() = std::make_unique<TScreens>(); }

std::string TMainGame::mainLoop(int) { return TPlaceholderScreen::mainLoop(); }

int TMainGame::setLevel(int newLevel, int) {
    level = newLevel;
    return 0;
}
