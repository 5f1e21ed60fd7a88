#pragma once
// Where the player's files live inside the data folder. The shell finds the
// data folder and calls getPaths once at start-up; tests point it at a
// folder of their own.
#include <string>
#include <string_view>

class Paths {
public:
    // Sets every path from the data folder (no trailing "/").
    static void getPaths(std::string_view dataFolder);

    static inline std::string myDocsFolder;    // the data folder
    static inline std::string settingsFile;    // myDocsFolder + "/Data/settings.dat"
    static inline std::string profilesFolder;  // myDocsFolder + "/Profiles/"
    static inline std::string profilesFile;    // profilesFolder + "profiles.dat"
};
