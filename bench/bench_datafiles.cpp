// Loading and saving of grouped data files at the sizes the game writes: a
// profile holding a full cup and a level of 200 cards. Prints the median
// time per operation; never fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "datafiles/RCMFile.h"

namespace {

// Each of the four timings per file takes this many runs. medianMicroseconds reads times[RUNS /
// 2], so RUNS must be at least 1; with 1000 it takes element 500, the upper of the two middle
// values, not their mean.
constexpr int RUNS = 1000;

// Builds a nested field name, e.g. key("cup::puchar", "m", 3, "teams") gives
// "cup::puchar::m3::teams".
std::string key(const std::string& group, const std::string& stem, int n, const std::string& field) {
    return group + "::" + stem + std::to_string(n) + "::" + field;
}

// A profile with a full cup: 8 groups of 4 teams with 6 matches each and
// 15 knockout matches.
TRCMFile makeProfile() {
    // The third argument of setFloat is an index within the field, so the two-value fields (teams,
    // goals, dim) are written as index 0 and 1.
    TRCMFile file = newRCMFile();
    file.setString("profile::name", "Bench Player");
    file.setFloat("profile::team", 12.0f);
    file.setFloat("profile::mecz", 5.0f);
    file.setFloat("profile::level", 3.0f);
    for (const char* bonus : {"shuffle", "undo", "retry", "restore"})
        file.setFloat(std::string("bonus::") + bonus, 2.0f);
    // The count stored here matches the eight groups the loop below writes.
    file.setFloat("cup::grupy::i", 8.0f);
    for (int g = 1; g <= 8; ++g) {
        std::string group = "cup::grupy::grupa" + std::to_string(g);
        // A one-letter name per group: g = 1 gives "A", g = 8 gives "H".
        file.setString(group + "::name", std::string(1, char('A' + g - 1)));
        // Team numbers g * 4 + t: group 1 holds 4 to 7, group 8 holds 32 to 35.
        for (int t = 0; t < 4; ++t) file.setFloat(group + "::teams", float(g * 4 + t), t);
        file.setFloat(group + "::mecze::i", 6.0f);
        for (int m = 1; m <= 6; ++m) {
            std::string match = group + "::mecze::m" + std::to_string(m);
            file.setFloat(match + "::teams", float(g * 4), 0);
            file.setFloat(match + "::teams", float(g * 4 + m % 4), 1);
            file.setFloat(match + "::goals", float(m % 3), 0);
            file.setFloat(match + "::goals", float(m % 2), 1);
            file.setFloat(match + "::played", 1.0f);
        }
    }
    file.setFloat("cup::puchar::i", 15.0f);
    for (int m = 1; m <= 15; ++m) {
        file.setFloat(key("cup::puchar", "m", m, "teams"), float(m), 0);
        file.setFloat(key("cup::puchar", "m", m, "teams"), float(m + 16), 1);
        file.setFloat(key("cup::puchar", "m", m, "goals"), 1.0f, 0);
        file.setFloat(key("cup::puchar", "m", m, "goals"), 2.0f, 1);
        file.setFloat(key("cup::puchar", "m", m, "penalties"), 0.0f);
    }
    return file;
}

TRCMFile makeLevel() {
    TRCMFile file = newRCMFile();
    file.setString("level::settings::name", "Bench level");
    file.setFloat("level::settings::deckX", 512.0f);
    file.setFloat("level::settings::deckY", 640.0f);
    file.setFloat("level::cards::i", 200.0f);
    for (int c = 1; c <= 200; ++c) {
        // Coordinates wrap into the 1024x768 screen, e.g. c = 200 gives x 800 % 1024 = 800 and y
        // 1400 % 768 = 632.
        file.setFloat(key("level::cards", "card", c, "dim"), float(c * 4 % 1024), 0);
        file.setFloat(key("level::cards", "card", c, "dim"), float(c * 7 % 768), 1);
        // The added 0.5 gives every rotation a fraction, e.g. c = 91 gives 1.5.
        file.setFloat(key("level::cards", "card", c, "rot"), float(c % 90) + 0.5f);
        file.setFloat(key("level::cards", "card", c, "face"), float(c % 2));
        file.setFloat(key("level::cards", "card", c, "layer"), float(c % 5));
    }
    return file;
}

double medianMicroseconds(const std::function<void()>& run) {
    std::vector<double> times;
    times.reserve(RUNS);
    for (int i = 0; i < RUNS; ++i) {
        auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    // Only the middle element is read, so nth_element is enough; the order of the others does not
    // matter.
    std::nth_element(times.begin(), times.begin() + RUNS / 2, times.end());
    return times[RUNS / 2];
}

void measure(const std::string& name, const TRCMFile& file, const std::filesystem::path& folder) {
    std::string path = (folder / (name + ".dat")).string();
    // Saved once before timing, so the first timed load already finds the file.
    file.save(path);
    // The text is made once here, so the parse timing holds no writing.
    std::string text = file.saveTxt();
    double load = medianMicroseconds([&] {
        TRCMFile loaded = openRCMFile(path);
        // Reading the result keeps the load from being unused; a failure is printed but does not
        // stop the timing.
        if (loaded._grupa._listaGrup.empty()) std::printf("load failed\n");
    });
    // Each run overwrites the same file.
    double save = medianMicroseconds([&] { file.save(path); });
    double parse = medianMicroseconds([&] {
        TRCMFile parsed;
        parsed.loadFromText(text);
    });
    double write = medianMicroseconds([&] {
        if (file.saveTxt().empty()) std::printf("empty text\n");
    });
    // The size printed is that of the text form, not of the saved file.
    std::printf("%-8s %7zu bytes  load %8.1f us  save %8.1f us  (parse only %8.1f us, text only %8.1f us)\n",
                name.c_str(), text.size(), load, save, parse, write);
}

}  // namespace

int main() {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "brodlin-bench-datafiles";
    std::filesystem::create_directories(folder);
    std::printf("median of %d runs each\n", RUNS);
    measure("profile", makeProfile(), folder);
    measure("level", makeLevel(), folder);
    // Deletes both saved files with the folder.
    std::filesystem::remove_all(folder);
    return 0;
}
