// A developer's look at a level: deals it on its table as a match would and
// lets the pointer play with it, without the rest of the game. A click on a
// free card sends it to an erase spot (pairs of spots; the previous pair
// drops away), a click on the pile draws a card. Runs headless with an input
// script, like the game, so a screenshot shows the dealt table:
//
//   level_preview data/levels/level01.lvl --script run.txt --frames 200
//
// The level path is taken from the content folder unless it exists as given.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cardgame/Card.h"
#include "cardgame/CardData.h"
#include "cardgame/Covering.h"
#include "cardgame/TableLinks.h"
#include "gui/Mouse.h"
#include "levels/Level.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/InputScript.h"
#include "services/KeyCodes.h"
#include "services/Platform.h"
#include "services/Random.h"
#include "services/ScriptPlayer.h"

namespace fs = std::filesystem;

namespace {

struct TOptions {
    std::string level;
    std::string script;
    std::string content = BRODLIN_CONTENT_DIR;
    int frames = 0;
    unsigned seed = 7;
    int procent = 50;  // the opponent's chance of a goal card
    bool window = false;
};

bool parse(int argc, char** argv, TOptions& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--script" && hasValue) {
            options.script = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            options.frames = std::atoi(argv[++i]);
        } else if (arg == "--seed" && hasValue) {
            options.seed = unsigned(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--procent" && hasValue) {
            options.procent = std::atoi(argv[++i]);
        } else if (arg == "--content" && hasValue) {
            options.content = argv[++i];
        } else if (arg == "--window") {
            options.window = true;
        } else if (!arg.empty() && arg[0] != '-' && options.level.empty()) {
            options.level = arg;
        } else {
            return false;
        }
    }
    return !options.level.empty();
}

// The table of one level and the cards that left it.
class TPreview {
public:
    explicit TPreview(TLevelPtr level) : level_(std::move(level)) {}

    void deal(int procent) {
        level_->prepareAtStart(procent);
        // Faces are settled before the deal: cards being dealt cover nothing.
        level_->checkCards(1);
        int i = 0;
        for (const TCardPtr& card : level_->cards) card->showOnBegining(30 * ++i);
    }

    void update() {
        level_->updateCards();
        forEachCard(matchLink().erasedCards, [](const TCardPtr& card) { card->update(); });
        TMouse& m = mouse();
        if (!m.leftPressed) return;
        if (level_->over && level_->over->side == 1 && !level_->over->spec) {
            matchCard(level_->over);
        } else if (level_->updateDeckOVER()) {
            level_->addCardFromDeck();
        }
    }

    void draw() {
        svc::setClearColour(0, 0, 0);
        svc::clearScreen();
        level_->drawBack();
        level_->drawRezerwa();
        level_->drawCards();
        level_->drawDeck();
        level_->drawDeckCards();
        level_->drawErasedCards();
        for (const TCardPtr& card : matchLink().erasedCards) card->_drawErased();
        svc::resetDrawState();
    }

    void report() const {
        int faceUp = 0;
        for (const TCardPtr& card : level_->cards) faceUp += card->side;
        std::printf("LEVEL : %d cards, %d face up, %zu in the deck, %zu erased, %d reserves\n",
                    int(level_->cards.size()), faceUp, level_->deck.size(), matchLink().erasedCards.size(),
                    int(level_->listaRezerwowych.size()));
    }

private:
    // Cards of a pair lie on the two erase spots; a new pair drops the old.
    void matchCard(const TCardPtr& card) {
        if (erased_ % 2 == 0) {
            for (const TCardPtr& lying : matchLink().erasedCards) lying->eraseDefinitly(0);
        }
        card->erase(getEraseDim(erased_ % 2), 0);
        erased_++;
    }

    TLevelPtr level_;
    int erased_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    TOptions options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: level_preview LEVEL [--script FILE] [--frames N] [--seed N] [--procent N] "
                     "[--content DIR] [--window]\n");
        return 2;
    }
    std::string launchDir = fs::current_path().string();
    std::string levelPath = options.level;
    if (fs::exists(levelPath)) levelPath = fs::absolute(levelPath).string();
    if (!options.script.empty()) {
        std::string error;
        auto text = svc::loadBytes(options.script);
        auto script = text ? svc::TInputScript::parse(*text, error) : std::nullopt;
        if (!script) {
            std::fprintf(stderr, "level_preview: cannot use the script %s %s\n", options.script.c_str(),
                         error.c_str());
            return 2;
        }
        svc::setInputScript(std::move(*script));
        svc::setScriptBaseDir(launchDir);
        svc::setClockMode(svc::ClockMode::FixedStep);
    }
    svc::setFrameLimit(options.frames);
    if (!svc::changeDir(options.content)) {
        std::fprintf(stderr, "level_preview: no content folder %s\n", options.content.c_str());
        return 1;
    }
    svc::TPlatformConfig config;
    config.headless = !options.window;
    if (!svc::initPlatform(config) || !svc::openGraphics(1024, 768, 0)) return 1;
    svc::seedRnd(options.seed);

    loadCardCatalogue();
    loadSpecCardCatalogue();
    loadBackgrounds();
    loadHighlightFrame();
    TPreview preview(loadLevel(levelPath));
    preview.deal(options.procent);
    while (!svc::appTerminate() && !svc::keyHit(KEY_ESCAPE)) {
        tickClock();
        mouse().update();
        preview.update();
        preview.draw();
        svc::presentFrame();
    }
    preview.report();
    svc::shutdownPlatform();
    return 0;
}
