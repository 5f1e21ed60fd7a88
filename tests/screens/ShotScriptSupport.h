#pragma once
// Timed input for the screenshot programs: script lines at frames counted
// from the next frame, where "shot NAME" writes NAME.png into a folder.
#include <string>
#include <utility>
#include <vector>

#include "gui/GuiObject.h"
#include "services/Graphics.h"
#include "services/InputScript.h"
#include "services/Log.h"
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
