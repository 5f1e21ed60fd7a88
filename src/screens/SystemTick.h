#pragma once
// The first step of every frame of every screen: the frame clock, the
// pointer snapshot, the close keys, the pause while the game is in the
// background, and the sound manager.
#include <string>

#include "services/ImageFont.h"

// What the pause screen shows, set while the game starts.
extern std::string pauseText;
extern svc::TImageFontPtr bigFont;

// A close request or left Alt + F4 saves the profiles and ends the program.
void systemTick();
// While the game is in the background: the music paused and the last frame,
// dimmed, under the pause text, until the game comes back. While the window
// is minimised or hidden nothing is drawn at all.
void showSuspendScreen();
