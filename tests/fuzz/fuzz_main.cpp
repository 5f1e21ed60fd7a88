// The libFuzzer entry shared by every reader's fuzz target: the target is
// compiled with FUZZ_HEADER (the exercise's header) and FUZZ_EXERCISE (its
// function, bytes in, "" or the property that failed out). Built with
// -DBRODLIN_FUZZ=ON; see docs/fuzzing.md.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include FUZZ_HEADER

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The debug log would drown the fuzzer's own output.
    if (!std::freopen("/dev/null", "w", stdout)) return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string failure = FUZZ_EXERCISE(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!failure.empty()) {
        std::fprintf(stderr, "property failed: %s\n", failure.c_str());
        __builtin_trap();
    }
    return 0;
}
