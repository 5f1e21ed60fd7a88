#pragma once
// Timed input for the screenshot programs: script lines at frames counted
// from the next frame, where "shot NAME" writes NAME.png into a folder.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/CardData.h"
#include "effects/Captions.h"
#include "gui/GuiObject.h"
#include "gui/Theme.h"
#include "services/Clock.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/InputScript.h"
#include "services/Log.h"
#include "services/Platform.h"
#include "services/Random.h"
#include "services/ScriptPlayer.h"

inline void playShotScript(const std::string& outDir, const std::vector<std::pair<int, std::string>>& lines) {
    std::string text;
    int base = svc::presentedFrames();
    for (const auto& [frame, event] : lines) {
        std::string line =
            event.starts_with("shot ") ? "screenshot " + outDir + "/" + event.substr(5) + ".png" : event;
        text += std::to_string(base + frame) + " " + line + "\n";
    }
    std::string error;
    auto script = svc::TInputScript::parse(text, error);
    if (!script) {
        svc::warningLog(error);
        return;
    }
    svc::setInputScript(std::move(*script));
}

// "click X Y" on the middle of an object's hit rectangle.
inline std::string clickOn(const TGuiObject& item) {
    return "click " + std::to_string(int((item.dim.x1 + item.dim.x2) / 2)) + " " +
           std::to_string(int((item.dim.y1 + item.dim.y2) / 2));
}

// The start of every screenshot program: the folder named on the command
// line (else the current one) made and returned, a headless 1024x768
// screen, the content tree as the current folder, the fixed-step clock and
// the seed. Nothing when the screen cannot be opened.
inline std::optional<std::string> openShotProgram(int argc, char** argv, unsigned seed) {
    std::string outDir = std::filesystem::absolute(argc > 1 ? argv[1] : ".").string();
    std::filesystem::create_directories(outDir);
    svc::TPlatformConfig config;
    config.headless = true;
    if (!svc::initPlatform(config) || !svc::openGraphics(1024, 768, 0, 60)) return std::nullopt;
    svc::changeDir(BRODLIN_CONTENT_DIR);
    svc::setClockMode(svc::ClockMode::FixedStep);
    svc::seedRnd(seed);
    return outDir;
}

// What a dealt match draws with: the window theme, the card catalogues,
// the table backgrounds and the score captions.
inline void loadMatchPictures() {
    createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
    loadCardCatalogue();
    loadSpecCardCatalogue();
    loadBackgrounds();
    loadCaptionImages();
}
