/*
 * Writes arbitrary bytes to a scratch ".dat" file, loads them as a profile, and returns a message
 * only when a loaded profile holds more than 1000 wild cards.
 */
#include "profile_exercise.h"

#include "fuzz/ScratchFile.h"
#include "player/Profile.h"

std::string exerciseProfileFile(std::string_view bytes) {
    TProfileData data;
    data.name = "Fuzz";
    data.url = fuzztest::scratchFile(std::string(bytes), ".dat");
    std::vector<std::string> problems;
    std::unique_ptr<TProfile> profile = loadProfile(data, &problems);
    if (!profile) return "";
    if (profile->specCards.size() > 1000) return "the wild cards grew past their bound";
    return "";
}
