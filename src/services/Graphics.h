#pragma once
// The window, the frame and the drawing state. The game always draws into a
// virtual screen of 1024x768 that is letterboxed onto the window.
#include <string>
#include <string_view>

#include "Image.h"
#include "Pixmap.h"

namespace svc {

constexpr int VIRTUAL_WIDTH = 1024;
constexpr int VIRTUAL_HEIGHT = 768;

// depth 0 opens a window of that size; 32 goes full screen in the desktop's
// own mode (the monitor keeps its resolution; width and height only name the
// picture, which is letterboxed; the refresh rate is the desktop's). Returns false
// instead of stopping when the mode cannot be set. Opening again replaces the
// current mode (textures survive). On the null backend it only records the
// size and never fails for a positive one.
bool openGraphics(int width, int height, int depth, int hz = 60);
void closeGraphics();
// Gives an open window (not full screen) a new size in pixels and centres it;
// the virtual screen is letterboxed into it.
void resizeWindow(int width, int height);
bool graphicsOpen();
int graphicsWidth();  // the real mode
int graphicsHeight();
int desktopHeight();
// The room a window has on the desktop: the display's usable area (without
// panels and docks) less the window's frame once a window is open. False
// when the video system cannot tell.
bool usableDesktopSize(int& width, int& height);
struct TSize {
    int width;
    int height;
};
// The window to open on a desktop with that much room: the virtual screen's
// own size when it fits, else the largest window of its shape that does.
TSize windowSizeFor(int desktopWidth, int desktopHeight);
std::string rendererName();  // "opengl", "opengles2", "software" ..., "null"

void setVirtualResolution(float width, float height);
float virtualWidth();
float virtualHeight();
void setViewport(int x, int y, int w, int h);
void getViewport(int& x, int& y, int& w, int& h);
void setOrigin(float x, float y);
void getOrigin(float& x, float& y);

void setClearColour(int r, int g, int b);
void getClearColour(int& r, int& g, int& b);
void clearScreen();
// Shows the back buffer; -1 is the default sync. Runs the frame hooks
// (fixed-step clock, script screenshots) once per presented frame. Headless,
// nothing is shown: the frame stays in the virtual screen. The null backend
// draws nothing but still counts frames and runs the hooks.
void presentFrame(int sync = -1);
// Number of frames presented since start.
int presentedFrames();
// Headless runs may leave unseen frames unrasterised: with this on, a
// headless frame that no script screenshot is due for draws nothing (every
// drawing call returns at once) while everything else, the game's logic
// included, runs as usual. Off by default, so that tests which read the
// screen back get what they drew; a window is never affected.
void setSkipUnseenFrames(bool skip);
// False while the frame being drawn is one that is not rasterised (skipped
// or traced).
bool frameIsDrawn();

// A still layer is what a screen draws first in each frame and what mostly
// stays the same (a table at rest under its HUD). beginStillLayer clears the
// screen and starts it, endStillLayer ends it. When the layer draws exactly
// what it drew last frame with textures unchanged, the picture kept from
// then is copied in one opaque copy instead: the same pixels for much less
// work. While the screen still holds that picture, the copy covers only the
// tiles drawn on since (what moved over the layer last frame). A layer that
// changes from frame to frame is drawn as usual. No read-back between the
// two calls.
void beginStillLayer();
void endStillLayer();
// On by default; off draws every layer as usual (to compare the two).
void setStillLayers(bool on);
// Shortcuts the OpenGL renderer takes where it can, each leaving the same
// pixels for less work on a software OpenGL: opaque images drawn unturned,
// unscaled and untinted with every texel on a pixel (a background, a kept
// picture) are copied into the screen instead of drawn, and the texels
// without alpha of light (additive images) are skipped. On by default;
// off draws everything as usual (to compare the two).
void setDrawingShortcuts(bool on);
// How many images have been copied directly so far.
int directCopies();
// How many times a kept picture has stood in for its layer so far.
int stillPictureCopies();
// The share of the screen (0 to 1) the last such copy covered: the whole
// screen when the picture was new there, else what moved over it since.
float stillPictureLastCopyShare();

// Idling. In a window, once two frames in a row drew exactly the same
// picture, the following frames are traced instead of drawn: the game runs
// as usual and its drawing calls leave a fingerprint, but nothing is
// rasterised or shown, and presentFrame waits for window-system events (up
// to 50 ms of a real clock) instead. The first traced frame whose drawing
// differs (or that a window event asks for) ends it: the frame after it is
// drawn and shown again. A frame a script screenshot is due for is always
// drawn. Headless runs never idle. On by default.
void setIdleWhenStill(bool on);
bool idleWhenStill();
// The window needs its picture again (uncovered, resized, restored).
void requestRedraw();
// Frames traced instead of drawn so far.
int undrawnFrames();

// Drawing state.
enum BlendMode { BLEND_MASK = 1, BLEND_SOLID = 2, BLEND_ALPHA = 3, BLEND_LIGHT = 4, BLEND_SHADE = 5 };
void setColour(int r, int g, int b);
void getColour(int& r, int& g, int& b);
void setAlpha(float alpha);
float getAlpha();
void setBlend(int mode);
int getBlend();
void setScale(float sx, float sy);
void getScale(float& sx, float& sy);
void setRotation(float degrees);
float getRotation();
// Colour white, alpha 1, alpha blending, scale 1, rotation 0.
void resetDrawState();

void drawRect(float x, float y, float w, float h);
void drawLine(float x1, float y1, float x2, float y2);

// Back-buffer read-back in virtual pixels. Without a renderer (null
// backend) the pixmap is opaque black and a screenshot fails.
TPixmap grabPixmap(int x, int y, int w, int h);
TImagePtr grabImage(int x, int y, int w, int h);
// The whole last frame presented: the picture the player sees, although
// the next frame may have started with a clear. Once something of the next
// frame has been drawn, it is the screen as it stands.
TImagePtr grabLastFrame();
// Writes the current back buffer (1024x768) as PNG; false on failure.
bool saveScreenshot(std::string_view path);
bool savePixmapPng(const TPixmap& pixmap, std::string_view path);
// JPEG with quality 1..100 (fixtures and tools; the game only reads JPEG).
bool savePixmapJpeg(const TPixmap& pixmap, std::string_view path, int quality = 90);

}  // namespace svc
