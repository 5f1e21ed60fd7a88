/*
 * Feeds arbitrary bytes to loadLevel through a scratch .lvl file and returns an empty string when
 * the result keeps the loader's rules, or a message naming the rule that broke. A level that loads
 * without error is also prepared and saved.
 */
#include "level_exercise.h"

#include "fuzz/ScratchFile.h"
#include "levels/Level.h"

std::string exerciseLevelFile(std::string_view bytes) {
    TLevelPtr level = loadLevel(fuzztest::scratchFile(std::string(bytes), ".lvl"));
    if (!level) return "no level object";
    // The lists never grow past what a level may hold, however the counts read.
    constexpr std::size_t MOST = 1000;
    if (level->cards.size() > MOST || level->listaRezerwowych.size() > MOST || level->deck.size() > MOST)
        return "a list grew past its bound";
    // A level with a load error must hold no cards and no deck, and it is neither prepared nor
    // saved.
    if (!level->loadError.empty()) {
        if (!level->cards.empty() || !level->deck.empty()) return "an unreadable level holds cards";
        return "";
    }
    level->prepareAtStart(50);
    level->save(fuzztest::scratchFile("", ".saved.lvl"));
    return "";
}
