/*
 * Each fatalError call reaches the handler of the innermost TFatalHandlerScope as one message with
 * the " >> BLAD! << : " prefix, even for an empty message. When a scope ends, the previous handler
 * is back in place. With no scope installed, the default handler prints the line and exits with
 * code 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "datafiles/FatalError.h"

namespace {

TEST(FatalError, ReachesTheInstalledHandlerWithTheMessage) {
    std::vector<std::string> seen;
    {
        TFatalHandlerScope scope([&](const std::string& message) { seen.push_back(message); });
        fatalError("missing file");
        fatalError("");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{" >> BLAD! << : missing file", " >> BLAD! << : "}));
}

TEST(FatalError, ScopeRestoresThePreviousHandler) {
    std::vector<std::string> outer;
    TFatalHandlerScope outerScope([&](const std::string& message) { outer.push_back(message); });
    {
        TFatalHandlerScope innerScope([](const std::string&) {});
        fatalError("inner");
    }
    fatalError("outer");
    EXPECT_EQ(outer, (std::vector<std::string>{" >> BLAD! << : outer"}));
}

TEST(FatalErrorDeathTest, DefaultHandlerPrintsTheLineAndEnds) {
    EXPECT_EXIT(fatalError("no cards"), testing::ExitedWithCode(1), " >> BLAD! << : no cards");
}

}  // namespace
