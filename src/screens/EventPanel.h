#pragma once
// The wild shot's random event: the event panel picks one of the fifteen
// events, and once the player has confirmed it, its effect is applied to
// the match underneath (a goal, points, the pass, cards off the table or
// the deck, a wild card, or a mini-game that decides a goal or a loss).
//
// Ownership: one panel for the whole run (eventPanel()); it points at the
// match screen it runs over and reads the active profile.
#include "screens/EventCardPanel.h"
#include "screens/LaterScreens.h"

class TEventPanel : public TEventCardPanel, public TEventPanelOverlay {
public:
    static constexpr int STEP_TIME = 100;
    static constexpr int SLOW_STEP_TIME = 1000;  // the developer's Space

    TEventPanel();
    // The panel to its end, then the picked event's effect; returns 0.
    int mainLoop() override;
    // This run's cards: the early-match rule, then a random order.
    int _prepareCards() override;

protected:
    void _handleKeys() override;
};

TEventPanel& eventPanel();

// Whether an event may come up in level levelId of match meczID: the first
// three levels of the first match are spared the events that hurt most.
bool eventAllowed(int id, int meczID, int levelId);
// What event `id` (1 to 15) does to the match; other ids do nothing.
void applyEventEffect(TMainGame& game, int id);

// Loads the event panel and the opponent's shot and installs them as the
// match screen's overlays, over `game`. Safe to call again.
void installEventPanels(TMainGame& game);
