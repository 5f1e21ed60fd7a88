// libFuzzer target: arbitrary bytes as a grouped data file, a text table and
// input to the text utilities. Built with -DBRODLIN_FUZZ=ON; see
// docs/fuzzing.md.
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "data_exercise.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The debug log would drown the fuzzer's own output.
    if (!std::freopen("/dev/null", "w", stdout)) return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string failure = exerciseDataFiles(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!failure.empty()) {
        std::fprintf(stderr, "property failed: %s\n", failure.c_str());
        __builtin_trap();
    }
    return 0;
}
