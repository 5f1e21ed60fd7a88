#pragma once
// The base of every screen: three value ramps (alpha, fade to black and a
// general progress), an optional GUI, and the frame-loop contract that every
// screen's mainLoop follows (see runFrameLoop).
#include <memory>
#include <string>

class TGui;

// One step of a ramp: the value moves toward its target by step * delta and
// stops exactly at the target, from either side.
void stepRamp(float& value, float target, float step, float frameDelta);

class TEkran {
public:
    TEkran();
    virtual ~TEkran();

    // The innermost screen whose frame loop is running (an overlay over its
    // screen); Null outside every loop. For the autoplay, which answers the
    // screen in front.
    static TEkran* running();
    // Marks a screen as running for as long as it lives (frame loops of
    // their own use it; runFrameLoop does).
    class TRunning {
    public:
        explicit TRunning(TEkran* screen);
        ~TRunning();
        TRunning(const TRunning&) = delete;
        TRunning& operator=(const TRunning&) = delete;

    private:
        TEkran* previous_;
    };

    virtual int setup() { return 0; }
    virtual int _drawGui();
    virtual int _drawFade();
    virtual int _drawMouse();
    virtual int draw() { return 0; }
    virtual int _updatePer();
    virtual int _updateFade();
    virtual int _updateAlpha();
    virtual int _updateGui();
    virtual int update() { return 0; }
    // What keeps moving behind an overlay that runs over this screen (the
    // main menu's animations); the overlay calls it once a frame.
    virtual int updateBackground() { return 0; }
    virtual int STANDARD_DATA();
    virtual int _prepareDelta();

    std::string id = "Screen Object";
    std::string wynik;
    int _exit = 0;
    float alpha = 1.0f;
    float dAlpha = 1.0f;
    float fade = 0.0f;
    float dFade = 0.0f;
    float p = 0.0f;
    float dp = 0.0f;
    float aSpeed = 0.05f;
    float fSpeed = 0.05f;
    float pSpeed = 0.005f;
    std::unique_ptr<TGui> Gui;  // loaded by the subclass in setup (loadGui)
    TEkran* ekran = nullptr;

protected:
    // A full screen leaves through black: true once fade and its target are 1.
    bool fadedOut() const { return fade == 1.0f && dFade == 1.0f; }
    // An overlay leaves by fading itself: true once alpha and its target are 0.
    bool alphaGone() const { return alpha == 0.0f && dAlpha == 0.0f; }
    // Starts leaving a full screen with the given result.
    void leaveWith(const std::string& result);

    // The shared frame loop: clear, update, draw, present, input, until
    // `finished` says so (by default a full screen's fade-out or _exit).
    void runFrameLoop();
    virtual bool finished() const { return _exit != 0 || fadedOut(); }
    virtual void handleInput() {}
};
