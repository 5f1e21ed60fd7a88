// A developer's look at the logo intro: plays it headless on the fixed clock
// and writes screenshots of its moments into a folder (by default the
// current one):
//
//   build/tests/screens/intro_shots /tmp/intro
//
// intro-ball.png (the ball rolling in), intro-letters.png (letters
// dropping), intro-logo.png (the shine over the logo), intro-partner.png.
#include <filesystem>
#include <map>
#include <string>

#include "screens/LogoIntro.h"
#include "services/Clock.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Platform.h"

int main(int argc, char** argv) {
    const std::string outDir = std::filesystem::absolute(argc > 1 ? argv[1] : ".").string();
    std::filesystem::create_directories(outDir);
    svc::TPlatformConfig config;
    config.headless = true;
    if (!svc::initPlatform(config) || !svc::openGraphics(1024, 768, 0, 60)) return 1;
    svc::changeDir(BRODLIN_CONTENT_DIR);
    svc::setClockMode(svc::ClockMode::FixedStep);
    const std::map<int, std::string> moments = {
        {40, "intro-ball"}, {80, "intro-letters"}, {150, "intro-logo"}, {290, "intro-partner"}};
    TLogoGO intro;
    svc::setClearColour(180, 200, 220);
    for (int frame = 1; !intro.ended(); ++frame) {
        svc::clearScreen();
        intro.drawStage();
        svc::presentFrame();
        if (auto moment = moments.find(frame); moment != moments.end())
            svc::saveScreenshot(outDir + "/" + moment->second + ".png");
    }
    svc::shutdownPlatform();
    return 0;
}
