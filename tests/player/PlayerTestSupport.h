#pragma once
// Shared set-up of the player-data tests: the cup fixture of the tournament
// tests (content folder, catalogue, teams, templates, a real profile) with a
// data folder of the test's own that Paths points at.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "player/Paths.h"
#include "player/Profile.h"
#include "services/Files.h"
#include "tournament/CupTestSupport.h"

namespace playertest {

namespace fs = std::filesystem;

inline std::string readBytes(const std::string& path) {
    return svc::loadBytes(path).value_or("<missing>");
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class PlayerTest : public cuptest::CupTest {
protected:
    void SetUp() override {
        CupTest::SetUp();
        pointPathsIntoFolder();
    }
    void TearDown() override {
        Paths::getPaths("");
        CupTest::TearDown();
    }
    // A fresh cup folder and data folder, for tables of cases.
    void restart() {
        startIn(cuptest::TCupFolderSpec{});
        pointPathsIntoFolder();
    }
    void pointPathsIntoFolder() {
        dataFolder = (folder->root / "home").string();
        Paths::getPaths(dataFolder);
        fs::create_directories(Paths::profilesFolder);
        fs::create_directories(dataFolder + "/Data");
    }
    // The test's profile, named and placed as a list entry of that name.
    TProfile& named(const std::string& name) {
        TProfileData entry = newProfileData(name, profileId(name));
        profile->name = entry.name;
        profile->url = entry.url;
        return *profile;
    }

    std::string dataFolder;
};

}  // namespace playertest
