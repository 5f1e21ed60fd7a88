#pragma once
// A scratch file for readers that take paths, shared by the fuzz targets
// and their replay tests.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fuzztest {

// A scratch file named after the process, rewritten for every input: the
// readers under test take paths.
inline std::string scratchFile(const std::string& bytes, const std::string& suffix) {
    std::string path =
        (std::filesystem::temp_directory_path() / ("brodlin_fuzz_" + std::to_string(::getpid()) + suffix))
            .string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

}  // namespace fuzztest
