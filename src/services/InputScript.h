#pragma once
// Timed input for scripted runs (--script FILE): one event a line, keyed by
// the number of the presented frame, counted from 1 over the whole run.
//   F move X Y | F press B | F release B | F click X Y | F wheel N
//   F window-move X Y | F window-click X Y  (window pixels, mapped as the
//   real pointer is: through the letterbox onto the virtual screen)
//   F keydown K | F keyup K | F key K | F type TEXT
//   F screenshot PATH | F close
// Blank lines and lines starting with "#" are skipped.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace svc {

struct TScriptEvent {
    enum Kind { Move, WindowMove, Press, Release, Wheel, KeyDown, KeyUp, Type, Screenshot, Close };
    Kind kind = Move;
    float x = 0, y = 0;  // Move (virtual pixels), WindowMove (window pixels)
    int value = 0;       // button, key or wheel notches
    std::string text;    // Type text, Screenshot path
};

class TInputScript {
public:
    // Parses the text; on a bad line returns nullopt and sets error to a
    // one-line message naming the line.
    static std::optional<TInputScript> parse(std::string_view text, std::string& error);

    // Events due at the given frame, in the order written ("click" and "key"
    // already expanded into their two halves).
    const std::vector<TScriptEvent>& eventsAt(int frame) const;
    bool empty() const { return byFrame_.empty(); }
    int lastFrame() const { return byFrame_.empty() ? 0 : byFrame_.rbegin()->first; }

private:
    std::map<int, std::vector<TScriptEvent>> byFrame_;
};

}  // namespace svc
