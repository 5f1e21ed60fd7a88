/*
 * Writes each run's replay file and reads its header back. startRunRecording creates the Replays
 * folder, deletes the oldest replay files, picks a fresh UTC time-stamped name and starts the
 * input recorder with the header text, registering save as its sink at a 300-frame interval.
 * finishRunRecording ends the recording and then detaches the sink. TReplayHeader::text and parse
 * write and read the same "# key value" lines that open the file.
 */
#include "shell/RunRecording.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "services/Files.h"
#include "services/InputRecorder.h"
#include "services/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FIRST_LINE = "# Brodlin replay: play it again with brodlin --replay FILE";
// A run that dies still leaves its input up to a few seconds before.
constexpr int SAVE_EVERY_FRAMES = 300;

std::string recordingPath;

// Writes to recordingPath, which startRunRecording sets before it registers this sink; a failed
// write only logs a warning and the run goes on.
void save(const std::string& text) {
    std::string error;
    if (!svc::saveBytes(recordingPath, text, &error)) svc::warningLog("Replay not saved: " + error);
}

// Only exactly "0" or "1" is accepted; anything else, including an empty value, fails and leaves
// out as it was.
bool readFlag(std::string_view value, bool& out) {
    if (value != "0" && value != "1") return false;
    out = value == "1";
    return true;
}

// Replay files of the folder, oldest first (their names hold the time).
std::vector<fs::path> replaysIn(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code ec;
    // The error_code form makes a missing or unreadable folder give an empty list instead of
    // throwing.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("replay-") && name.ends_with(".txt")) found.push_back(entry.path());
    }
    // The names carry a UTC stamp of the form YYYYmmdd-HHMMSS, so for runs in different seconds
    // the plain path sort puts the oldest first.
    std::sort(found.begin(), found.end());
    return found;
}

fs::path newReplayPath(const fs::path& folder) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    // UTC keeps the stamps rising even when local time shifts.
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    fs::path path = folder / ("replay-" + std::string(stamp) + ".txt");
    // Runs started within one second: a counter keeps them apart, in order.
    for (int n = 2; fs::exists(path); ++n) {
        char counted[48];
        // %03d pads the counter, so the second run of one second is named replay-STAMP-002.txt.
        std::snprintf(counted, sizeof counted, "replay-%s-%03d.txt", stamp, n);
        path = folder / counted;
    }
    return path;
}

}  // namespace

std::string TReplayHeader::text() const {
    // A header with seed 42, intro on, fixed-step off and no level gives four lines: the first
    // line, then "# seed 42", "# intro 1" and "# fixed-step 0".
    std::string t = std::string(FIRST_LINE) + "\n";
    t += "# seed " + std::to_string(seed) + "\n";
    t += "# intro " + std::string(intro ? "1" : "0") + "\n";
    t += "# fixed-step " + std::string(fixedStep ? "1" : "0") + "\n";
    if (level) t += "# level " + *level + "\n";
    return t;
}

std::optional<TReplayHeader> TReplayHeader::parse(std::string_view replay, std::string& error) {
    TReplayHeader header;
    bool seeded = false;
    while (!replay.empty()) {
        std::size_t end = replay.find('\n');
        std::string_view line = replay.substr(0, end);
        replay = end == std::string_view::npos ? std::string_view{} : replay.substr(end + 1);
        // Lines ending in CR LF are read like lines ending in LF.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.starts_with("# ")) break;  // the header ends where the script begins
        line.remove_prefix(2);
        std::size_t blank = line.find(' ');
        std::string_view key = line.substr(0, blank);
        std::string_view value =
            blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
        bool good = true;
        // Unknown keys leave good true and are skipped; this is how the first line, whose key is
        // "Brodlin", passes.
        if (key == "seed") {
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), header.seed);
            // The whole value must be digits that fit an unsigned: "12x" stops early, "-1" is
            // rejected by from_chars for unsigned types, and a too-large number reports out of
            // range.
            good = seeded = ec == std::errc() && ptr == value.data() + value.size() && !value.empty();
        } else if (key == "intro") {
            good = readFlag(value, header.intro);
        } else if (key == "fixed-step") {
            good = readFlag(value, header.fixedStep);
        } else if (key == "level") {
            // The level value is the rest of the line, spaces included; only an empty value is
            // refused.
            good = !value.empty();
            header.level = std::string(value);
        }
        if (!good) {
            error = "bad replay header line \"# " + std::string(line) + "\"";
            return std::nullopt;
        }
    }
    // A seed line is the one thing that tells a replay from any other script.
    if (!seeded) {
        error = "not a replay: no \"# seed N\" line at its top";
        return std::nullopt;
    }
    return header;
}

std::string startRunRecording(const std::string& dataFolder, const TReplayHeader& header) {
    fs::path folder = fs::path(dataFolder) / "Replays";
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::vector<fs::path> old = replaysIn(folder);
    // With 7 old files, k runs over 0, 1 and 2 while k + 5 <= 7, removing three and leaving four
    // plus the new one; with fewer than five old files none is removed.
    for (std::size_t k = 0; k + KEPT_REPLAYS <= old.size(); ++k) fs::remove(old[k], ec);
    // The path is set before recording starts, so the first save already goes to the new file.
    recordingPath = newReplayPath(folder).string();
    svc::startRecording(header.text());
    svc::setRecordingSink(save, SAVE_EVERY_FRAMES);
    return recordingPath;
}

void finishRunRecording() {
    svc::finishRecording();
    svc::setRecordingSink(nullptr, 0);
}
