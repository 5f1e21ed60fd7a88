#pragma once
// Every run records its seed and its timed input into the data folder's
// Replays/ folder (the last five runs are kept), so that --replay FILE plays
// a run again, frame for frame, for a player's problem report. The replay
// is a script (docs/scripts.md) whose comment lines at the top say how the
// run started.
#include <optional>
#include <string>
#include <string_view>

// How a recorded run started: what --replay must set up before the script.
struct TReplayHeader {
    unsigned seed = 0;
    bool intro = true;
    bool fixedStep = false;
    std::optional<std::string> level;  // --level FILE as the run found it

    // The comment lines the replay file begins with.
    std::string text() const;
    // Reads the header lines of a replay file; nullopt with a one-line error
    // when the seed is missing or a value is bad.
    static std::optional<TReplayHeader> parse(std::string_view replay, std::string& error);
};

constexpr int KEPT_REPLAYS = 5;

// Starts recording the run into a new file of dataFolder/Replays, removing
// the oldest so that, with this one, KEPT_REPLAYS stay. Returns the file.
std::string startRunRecording(const std::string& dataFolder, const TReplayHeader& header);
// Writes the recording whole, ending with the close of the run.
void finishRunRecording();
