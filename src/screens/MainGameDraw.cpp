#include "screens/MainGame.h"

// Not built yet.
int TMainGame::setup() {
    return 0;
}
int TMainGame::draw() {
    return 0;
}
