#pragma once
// Test base of the dialogs: the content tree as the current folder, the
// fixed-step clock (60 frames are one second), fresh input, and timed
// input through the script player, counted from the next frame.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gui/Mouse.h"
#include "screens/PopUp.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/InputScript.h"
#include "services/ScriptPlayer.h"

class DialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        svc::changeDir(BRODLIN_CONTENT_DIR);
        popUp().setup();
    }
    void SetUp() override {
        svc::changeDir(BRODLIN_CONTENT_DIR);
        svc::setClockMode(svc::ClockMode::FixedStep);
        svc::resetInput();
        svc::clearInputScript();
        mouse().clear();
        popUp().txt.clear();
        // The fixed-step clock starts again: so does the frame clock, or the
        // first frame would be a long way back in time.
        deltaTime.OldTime = svc::milliSecs();
        delta = 1;
    }
    void TearDown() override {
        svc::clearInputScript();
        svc::resetInput();
        svc::setClockMode(svc::ClockMode::Real);
    }

    // Script lines at frames counted from the next frame presented.
    static void playScript(const std::vector<std::pair<int, std::string>>& lines) {
        std::string text;
        int base = svc::presentedFrames();
        for (const auto& [frame, event] : lines) text += std::to_string(base + frame) + " " + event + "\n";
        std::string error;
        auto script = svc::TInputScript::parse(text, error);
        ASSERT_TRUE(script) << error;
        svc::setInputScript(std::move(*script));
    }
    // "click X Y" on the middle of an object's hit rectangle.
    template <typename T>
    static std::string clickOn(const T& item) {
        return "click " + std::to_string(int((item.dim.x1 + item.dim.x2) / 2)) + " " +
               std::to_string(int((item.dim.y1 + item.dim.y2) / 2));
    }
};
