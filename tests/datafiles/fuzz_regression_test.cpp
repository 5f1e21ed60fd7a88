// Inputs that once broke the data-file code, and the kinds of input that the
// fuzz target is told to try hardest, run through the same checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data_exercise.h"

namespace {

const std::string FIXTURES = BRODLIN_DATAFILES_FIXTURES;

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FuzzRegression, SavedFindingsAndFixturesPass) {
    for (const char* folder : {"/fuzz", ""}) {
        std::error_code missing;  // no findings folder is fine
        for (const auto& item : std::filesystem::directory_iterator(FIXTURES + folder, missing)) {
            if (!item.is_regular_file()) continue;
            EXPECT_EQ(exerciseDataFiles(readBytes(item.path())), "") << item.path();
        }
    }
}

TEST(FuzzRegression, HardShapesPass) {
    const std::string shapes[] = {
        std::string(100000, '{') + std::string(100000, '}'),
        std::string(50000, '{') + "x = 1\n" + std::string(50000, '}'),
        std::string("\xFF\xFE", 2) + std::string(10001, 'a'),  // UTF-16 with an odd byte count
        std::string("\xFE\xFF\xD8\x00", 4),                    // a lone high surrogate
        std::string("\xFF\xFE\x00\xDC", 4),                    // a lone low surrogate
        std::string(200000, '"') + "{",
        std::string(100000, '='),
        std::string(100000, '\n'),
        "g {\n\tk = \"a\", \"b\nc {\n}\n}\n",
        "a=\nb {\n}\n",
        "[[]]]{}{{}\"\"[",
    };
    for (const std::string& shape : shapes) EXPECT_EQ(exerciseDataFiles(shape), "") << shape.substr(0, 40);
}

}  // namespace
