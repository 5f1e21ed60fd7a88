/*
 * Derives the settings file, profiles folder and list file paths from one data folder.
 */
#include "player/Paths.h"

void Paths::getPaths(std::string_view dataFolder) {
    myDocsFolder = dataFolder;
    settingsFile = myDocsFolder + "/Data/settings.dat";
    profilesFolder = myDocsFolder + "/Profiles/";
    profilesFile = profilesFolder + "profiles.dat";
}
