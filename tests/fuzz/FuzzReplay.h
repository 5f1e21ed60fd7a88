#pragma once
// Replays every saved fuzz finding and seed of one reader through its
// exercise, so the normal test run keeps them covered without the fuzzer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fuzztest {

template <typename Exercise>
void replayFolder(const std::string& folder, Exercise exercise) {
    std::error_code missing;  // a reader without findings yet is fine
    for (const auto& item : std::filesystem::directory_iterator(folder, missing)) {
        if (!item.is_regular_file()) continue;
        std::ifstream in(item.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(exercise(bytes), "") << item.path();
    }
}

}  // namespace fuzztest
