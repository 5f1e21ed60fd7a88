#pragma once
// Shared set-up of the GUI tests: the platform opens headless once per
// process; every test starts with fresh input, mouse, hooks, themes and
// fonts, a hand-driven clock, delta 1, and fatal errors recorded instead of
// ending the process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "datafiles/FatalError.h"
#include "gui/Gui.h"
#include "gui/GuiContext.h"
#include "gui/GuiFont.h"
#include "gui/Mouse.h"
#include "gui/Theme.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/Platform.h"

namespace guitest {

inline bool openHeadless() {
    static const bool opened = [] {
        svc::TPlatformConfig config;
        config.headless = true;
        return svc::initPlatform(config) && svc::openGraphics(svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT, 0);
    }();
    return opened;
}

inline std::string contentDir() {
    return BRODLIN_CONTENT_DIR;
}

// A folder of its own for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("brodlin-gui-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string path(const std::string& name = "") const { return (root_ / name).generic_string(); }
    void write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((root_ / name).parent_path());
        std::ofstream out(root_ / name, std::ios::binary);
        out << bytes;
    }
    // A PNG of w x h (cells side by side) filled with one opaque colour.
    void image(const std::string& name, int w, int h, uint32_t argb = 0xFFFFFFFF) const {
        std::filesystem::create_directories((root_ / name).parent_path());
        svc::savePixmapPng(svc::TPixmap(w, h, argb), path(name));
    }

private:
    std::filesystem::path root_;
};

// Makes a folder the current one for a scope.
class InFolder {
public:
    explicit InFolder(const std::string& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path previous_;
};

class GuiTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openHeadless()) << "headless graphics must open";
        svc::resetDrawState();
        svc::setImageFont(nullptr);
        svc::resetInput();
        resetMouse();
        resetGuiHooks();
        resetThemes();
        globalFontList().clear();
        svc::setClockMode(svc::ClockMode::Manual);
        svc::setManualTime(10000);
        delta = 1.0f;
        guiHooks().clickSound = [this] { ++clicks; };
        guiHooks().overSound = [this] { ++overs; };
        fatalScope_ =
            std::make_unique<TFatalHandlerScope>([this](const std::string& m) { fatals.push_back(m); });
    }
    void TearDown() override {
        fatalScope_.reset();
        resetGuiHooks();
        resetThemes();
        globalFontList().clear();
        svc::setClockMode(svc::ClockMode::Real);
    }

    // Input as the window layer delivers it; it reaches the GUI at the next frame.
    static void pointerAt(float x, float y) { svc::input().mouseMoved(x, y); }
    static void press() { svc::input().buttonPressed(1); }
    static void release() { svc::input().buttonReleased(1); }
    static void hitKey(int vk) {
        svc::input().keyPressed(vk);
        svc::input().keyReleased(vk);
    }

    // One frame: the mouse snapshot, the GUI's step, then 1/60 s passes.
    void frame(TGui& gui, int ms = 17) {
        mouse().update();
        gui.update();
        svc::advanceManualTime(ms);
    }

    // A GUI from text, read with folder as the current folder.
    std::unique_ptr<TGui> guiFrom(const std::string& text, const std::string& folder) {
        InFolder in(folder);
        auto gui = std::make_unique<TGui>();
        gui->loadFromText(text);
        return gui;
    }

    std::vector<std::string> fatals;
    int clicks = 0;
    int overs = 0;

private:
    std::unique_ptr<TFatalHandlerScope> fatalScope_;
};

inline std::string fatal(const std::string& text) {
    return " >> BLAD! << : " + text;
}

}  // namespace guitest
