#pragma once
// The machine-wide settings: full screen or window, the three volumes and
// the mute switch of all music. TOptions reads and writes the
// settings file, opens the graphics mode and keeps the sound manager's
// volumes (soundSettings()) in step with its own. The options screen that
// shows them is built on top of this and only calls these operations.
#include <optional>
#include <string>
#include <vector>

// The volume bars, as `last` names the one being dragged.
enum TVolumeBar { VOLUME_NONE = 0, VOLUME_MUSIC = 1, VOLUME_SOUND = 2, VOLUME_COMMENT = 3 };

// One step of the plus and minus buttons.
constexpr float VOLUME_STEP = 0.05f;
// The left edge of the volume bars on the options screen.
constexpr int VOLUME_BAR_LEFT = 380;

// The volume a pointer at mouseX sets on a bar starting at barLeft:
// (mouseX - barLeft) / barWidth, 0 left of the bar and 1 right of it.
float volumeForPointer(int mouseX, int barLeft, int barWidth);
// A volume kept to 0..1 and rounded to hundredths, so steps of 0.05 land
// exactly on 0 and 1.
float clampVolume(float volume);

class TOptions {
public:
    int fullScreen = 1;  // 1 full screen, 0 window
    int mute = 0;        // 1 silences all music
    float soundVol = 0.4f;
    float musicVol = 0.3f;
    float commentVol = 1.0f;
    int debugMode = 1;  // never stored
    int last = VOLUME_NONE;

    // Full screen (1) or window (0) for this run only, from the command
    // line: openScreen uses it instead of fullScreen, saveOptions still
    // writes fullScreen. switchScreen drops it.
    std::optional<int> runFullScreen;

    int setup() { return 0; }
    // Reads the settings file, writing one with the defaults first when it
    // is missing. Volumes out of 0..1 are clamped. A damaged file is kept as
    // settings.dat.damaged and reported in problems(). The volumes go to the
    // sound manager.
    int loadOptions();
    // Writes the five settings keys, replacing the file; 0 when it failed.
    int saveOptions();
    // Clamps the volumes and hands them to the sound manager.
    int checkSoundStuff();
    // A plus or minus button: the bar's volume by step (VOLUME_STEP or
    // -VOLUME_STEP), then checkSoundStuff.
    int changeVolume(int bar, float step);
    // Sets a bar's volume (clamped) and hands it to the sound manager, as
    // a click or drag on the bar does.
    int setVolume(int bar, float volume);
    float volume(int bar) const;
    // Flips mute, the switch of all music: muting pauses the piece playing
    // and keeps every later one silent; unmuting brings back the latest.
    int switchMute();

    // Whether this run shows full screen (the override, else fullScreen).
    int wantsFullScreen() const { return runFullScreen.value_or(fullScreen); }
    // Full screen in the desktop's own mode, or a window of 1024x768 when the
    // desktop has room for it, else the largest 4:3 window that fits; the
    // picture is letterboxed either way. 0 when nothing opens.
    int openScreen();
    // Flips full screen and window (the value saveOptions writes) and
    // reopens the screen.
    int switchScreen();

    // Messages naming a damaged settings file, for the player.
    const std::vector<std::string>& problems() const { return _problems; }

private:
    std::vector<std::string> _problems;

    // Copies the volumes and mute into soundSettings(), which the sound
    // manager reads, and sets the music and effects volumes there.
    void _handToSound();
};
