/*
 * Checks svc::toInt against a table of texts and the ints they must give. Each text may start with
 * spaces or tabs and one sign, then uses decimal digits, % for binary or $ for hex. Reading stops
 * at the first character that doesn't fit, and out-of-range values clamp to INT_MAX or INT_MIN.
 */
#include <gtest/gtest.h>

#include <climits>

#include "services/TextConvert.h"

namespace {

TEST(TextConvert, ToIntFollowsTheGameRule) {
    struct TCase {
        const char* text;
        int value;
    };
    // Worked rows: "%1012" stops at the 2 and reads binary 101, giving 5. "$1aG" stops at G and
    // reads hex 1a, giving 26. "2147483648" is one past INT_MAX and clamps to it.
    const TCase cases[] = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"42", 42},
        {"  \t 42", 42},
        {"+7", 7},
        {"-15", -15},
        {"007", 7},
        {"12abc", 12},
        {"3.9", 3},
        {"12 34", 12},
        {"--5", 0},
        {"+-5", 0},
        {"- 5", 0},
        {"\n5", 0},  // only spaces and tabs are blanks
        {"%1011", 11},
        {"%1012", 5},
        {"-%11", -3},
        {"%", 0},
        {"$ff", 255},
        {"$FF", 255},
        {"$1aG", 26},
        {"-$10", -16},
        {"$", 0},
        {"$-1", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
        {"$FFFFFFFF", INT_MAX},
        {"$7FFFFFFF", INT_MAX},
    };
    // Each failure prints the text in quotes, so a broken row names itself.
    for (const auto& c : cases) EXPECT_EQ(svc::toInt(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
