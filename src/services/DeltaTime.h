#pragma once
// The frame clock. Every speed in the game is given per 60 Hz frame and is
// multiplied by `delta`, the length of the last frame in such units.
#include <vector>

class TDeltaTime {
public:
    explicit TDeltaTime(float fps = 60.0f);
    ~TDeltaTime();
    TDeltaTime(const TDeltaTime&) = delete;
    TDeltaTime& operator=(const TDeltaTime&) = delete;

    int SetFPS(float fps);
    int Update();
    float CurrDelta() const;
    int FPS() const { return CurrFps; }
    int Destroy();

    int OldTime = 0;
    int ElapsedTime = 0;
    float dFps = 60.0f;
    float dDelta = 1000.0f / 60.0f;
    int CurrFps = 0;
    int FPSCounter = 0;
    int CurrTime = 0;
    int CheckTime = 0;

    // Every clock alive, in order of construction.
    static const std::vector<TDeltaTime*>& all();
};

// The game's clock and the delta of the last frame.
extern TDeltaTime deltaTime;
extern float delta;

// deltaTime.Update, then delta, then one poll of the window system.
void tickClock();
