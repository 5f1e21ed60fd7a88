#pragma once
// Timed input for screen tests: script lines at frames counted from the
// next frame presented, played by the script player.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "services/Graphics.h"
#include "services/InputScript.h"
#include "services/ScriptPlayer.h"

inline void playScriptFromNextFrame(const std::vector<std::pair<int, std::string>>& lines) {
    std::string text;
    int base = svc::presentedFrames();
    for (const auto& [frame, event] : lines) text += std::to_string(base + frame) + " " + event + "\n";
    std::string error;
    auto script = svc::TInputScript::parse(text, error);
    ASSERT_TRUE(script) << error;
    svc::setInputScript(std::move(*script));
}
