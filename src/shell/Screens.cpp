#include "shell/Screens.h"

#include <memory>

#include "screens/LaterScreens.h"
#include "tournament/QuestLevel.h"

namespace {
std::unique_ptr<TScreens>& instance() {
    static std::unique_ptr<TScreens> made = [] {
        // A started quest level goes to whichever match screen is current.
        setLevelHandOver(
            [](const TLevelPtr& level, const TMeczPtr& match) { screens().mainGame.setLevel(level, match); });
        return std::make_unique<TScreens>();
    }();
    return made;
}
}  // namespace

TScreens& screens() {
    return *instance();
}
void setupResultScreens(TScreens& s) {
    for (TResultScreen* screen : std::initializer_list<TResultScreen*>{
             &s.matchEndInfo, &s.fazaPucharowa, &s.loseGame, &s.pucharowaLose, &s.winCup})
        screen->setup();
}

void resetScreens() {
    // The installed overlays run over the old match screen: back to the stand-ins.
    resetOverlays();
    instance() = std::make_unique<TScreens>();
}
