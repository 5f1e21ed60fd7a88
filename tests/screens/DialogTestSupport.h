#pragma once
// Test base of the dialogs: the content tree as the current folder, the
// fixed-step clock (60 frames are one second), fresh input, and timed
// input through the script player, counted from the next frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ScriptTestSupport.h"
#include "gui/Mouse.h"
#include "player/Paths.h"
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
        playScriptFromNextFrame(lines);
    }
    // "click X Y" on the middle of an object's hit rectangle.
    template <typename T>
    static std::string clickOn(const T& item) {
        return "click " + std::to_string(int((item.dim.x1 + item.dim.x2) / 2)) + " " +
               std::to_string(int((item.dim.y1 + item.dim.y2) / 2));
    }
};

// A data folder of the test's own (with its Data and Profiles folders),
// the player's paths pointed at it; removed again at the end.
class TTempDataFolder {
public:
    explicit TTempDataFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("brodlin-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "Data");
        std::filesystem::create_directories(path_ / "Profiles");
        Paths::getPaths(path_.string());
    }
    ~TTempDataFolder() { std::filesystem::remove_all(path_); }
    TTempDataFolder(const TTempDataFolder&) = delete;
    TTempDataFolder& operator=(const TTempDataFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
