// main of the test programs that open the platform: the tests run, then the
// platform shuts down before main returns, so that no GL work is left for
// the static objects destroyed at exit.
#include <gtest/gtest.h>

#include "services/Platform.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    svc::shutdownPlatform();
    return result;
}
