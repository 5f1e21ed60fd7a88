/*
 * Loads and saves the settings file, keeps the three volumes within 0..1 at hundredths, and passes
 * them and mute to the sound manager's shared settings and to globalSnd(). Each volume change,
 * whether by step, by pointer or by load, ends in checkSoundStuff, which clamps all three volumes
 * before handing them over. The screen opens full screen first and falls back to a window fitted
 * to the desktop; the virtual screen is then set over whichever mode opened.
 */
#include "player/Options.h"

#include <algorithm>
#include <cmath>

#include "datafiles/RCMFile.h"
#include "player/CheckedFile.h"
#include "player/Managers.h"
#include "player/Paths.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Log.h"
#include "sound/GlobalSnd.h"

float clampVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;  // NaN too
    if (volume >= 1.0f) return 1.0f;
    // Steps of 0.05 added as floats drift (0.3 + 14 steps is 0.99999994);
    // the bars show hundredths, so the volume is kept at hundredths.
    return std::round(volume * 100.0f) / 100.0f;
}

float volumeForPointer(int mouseX, int barLeft, int barWidth) {
    if (barWidth <= 0) return 0.0f;
    // Example: bar at 380, width 200, pointer at 480 gives d = 100 and volume 0.5; a pointer at
    // 300 gives d = 0 and volume 0.
    int d = std::clamp(mouseX - barLeft, 0, barWidth);
    return float(d) / float(barWidth);
}

// The settings file.

int TOptions::loadOptions() {
    if (!Paths::settingsFile.empty()) {
        // A missing file is first written with the current defaults, so the read below finds every
        // key.
        if (svc::fileType(Paths::settingsFile) == svc::FILE_NONE) saveOptions();
        TRCMFile file = openCheckedRCMFile(Paths::settingsFile, "settings", _problems);
        // Any nonzero stored value reads as 1, so fullScreen and mute stay 0 or 1.
        fullScreen = file.getFloat("settings::fullScreen") != 0 ? 1 : 0;
        musicVol = file.getFloat("settings::musicVolume");
        soundVol = file.getFloat("settings::soundVolume");
        commentVol = file.getFloat("settings::commentVolume");
        mute = file.getFloat("settings::mute") != 0 ? 1 : 0;
    }
    // Runs even when no settings path is set, so the defaults still reach the sound manager,
    // clamped.
    checkSoundStuff();
    return 0;
}

int TOptions::saveOptions() {
    if (Paths::settingsFile.empty()) return 0;
    std::string folder = svc::extractDir(Paths::settingsFile);
    if (svc::fileType(folder) != svc::FILE_FOLDER) svc::createDir(folder, true);
    TRCMFile file = newRCMFile();
    file.setFloat("settings::fullScreen", float(fullScreen));
    file.setFloat("settings::musicVolume", musicVol);
    file.setFloat("settings::soundVolume", soundVol);
    file.setFloat("settings::commentVolume", commentVol);
    file.setFloat("settings::mute", float(mute));
    return file.save(Paths::settingsFile) ? 1 : 0;
}

// Volumes and mute.

void TOptions::_handToSound() {
    TSoundSettings& sound = soundSettings();
    sound.musicVol = musicVol;
    sound.soundVol = soundVol;
    sound.commentVol = commentVol;
    sound.mute = mute;
    globalSnd().setMusicVol(musicVol);
    globalSnd().setSoundVol(soundVol);
}

int TOptions::checkSoundStuff() {
    musicVol = clampVolume(musicVol);
    soundVol = clampVolume(soundVol);
    commentVol = clampVolume(commentVol);
    _handToSound();
    return 0;
}

float TOptions::volume(int bar) const {
    switch (bar) {
        case VOLUME_MUSIC:
            return musicVol;
        case VOLUME_SOUND:
            return soundVol;
        case VOLUME_COMMENT:
            return commentVol;
        default:
            return 0.0f;
    }
}

int TOptions::setVolume(int bar, float value) {
    switch (bar) {
        case VOLUME_MUSIC:
            musicVol = value;
            break;
        case VOLUME_SOUND:
            soundVol = value;
            break;
        case VOLUME_COMMENT:
            commentVol = value;
            break;
        default:
            // An unknown bar changes nothing and hands nothing to the sound manager.
            return 0;
    }
    checkSoundStuff();
    // The comment volume reaches globalSnd only through this call; _handToSound sets only the
    // music and effects volumes there.
    if (bar == VOLUME_COMMENT) globalSnd().setCommentVol(commentVol);
    return 0;
}

int TOptions::changeVolume(int bar, float step) {
    return setVolume(bar, volume(bar) + step);
}

int TOptions::switchMute() {
    mute = mute ? 0 : 1;
    soundSettings().mute = mute;
    // Only mute is copied into soundSettings here; the volumes stay as they were.
    if (mute)
        globalSnd().stopAllMusic();
    else
        globalSnd().playMusicBack();
    return 0;
}

// The graphics mode.

int TOptions::openScreen() {
    bool opened = false;
    if (wantsFullScreen()) {
        // The desktop's own mode: the picture is letterboxed onto it.
        opened = svc::openGraphics(svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT, 32, 60);
        if (!opened) svc::warningLog("Full screen could not be opened, trying a window");
    }
    if (!opened) {
        svc::TSize size{svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT};
        int roomWidth = 0, roomHeight = 0;
        // Without a known desktop size, the window keeps the virtual size.
        if (svc::usableDesktopSize(roomWidth, roomHeight)) size = svc::windowSizeFor(roomWidth, roomHeight);
        opened = svc::openGraphics(size.width, size.height, 0, 60);
    }
    if (!opened) return 0;
    // Flags 3 include the bit that clears the virtual screen, as setVirtualScreen describes it.
    setVirtualScreen(svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT, 3);
    return 1;
}

int TOptions::switchScreen() {
    // Flips what this run showed, override included: with runFullScreen 0 and fullScreen 1,
    // fullScreen is set to 1, and once the override is dropped, full screen opens.
    fullScreen = wantsFullScreen() ? 0 : 1;
    runFullScreen.reset();
    return openScreen();
}
