// main of the test programs of the game's logic (cards, levels, rules, cup,
// profiles): the platform starts on the null drawing backend before any
// test, so no window or GL context opens and the fixtures' own start-up
// finds it running. Images still load and collide on their pixels.
#include <gtest/gtest.h>

#include "services/Platform.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    svc::TPlatformConfig config;
    config.video = svc::TVideoBackend::Null;
    if (!svc::initPlatform(config)) return 1;
    int result = RUN_ALL_TESTS();
    svc::shutdownPlatform();
    return result;
}
