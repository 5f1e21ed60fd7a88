#pragma once
// The opponent's shot at goal: the card panel of the wild shot with the
// outcomes of an attack on its cards; the player stops the cycling, and a
// "goal" card means the opponent scores, any other card a saved attack.
// It runs over the match screen or over the penalty shoot-out, which it
// leaves undarkened. Escape stands for the button in view: before a pick it
// stops the cards (landing the panel first if it still bounces), after a
// pick it confirms; it never ends the shot without a card.
//
// Ownership: one screen for the whole run (enemyGoal()).
#include "screens/EventCardPanel.h"
#include "screens/LaterScreens.h"

class TEnemyGoal : public TEventCardPanel, public TEnemyGoalOverlay {
public:
    static constexpr int GOAL_CARD = 1;
    static constexpr int STEP_TIME = 250;

    TEnemyGoal();
    // The panel over `behind` (the match screen when null); 1 when the
    // opponent scored.
    int mainLoop(TEkran* behind) override;
    int _preparePick() override;
    int stopEvent() override;

    int goaljest = 0;

protected:
    void _handleKeys() override;
};

TEnemyGoal& enemyGoal();
