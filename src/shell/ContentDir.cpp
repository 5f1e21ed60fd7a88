/*
 * Finds the content tree for the run. A place the player named is checked on its own; otherwise
 * the implicit places are tried in order and the first one that holds content wins. Paths are made
 * absolute and normalized before they are checked or reported, and a found path loses any trailing
 * slash.
 */
#include "shell/ContentDir.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
struct TPlace {
    std::string path;
    std::string source;  // how the place was named, for the message
};

// When the path cannot be made absolute, it is kept as given. lexically_normal then folds "..":
// "/usr/bin/../share/brodlin" becomes "/usr/share/brodlin".
std::string absolute(const std::string& path) {
    std::error_code ec;
    fs::path full = fs::absolute(path, ec);
    return (ec ? fs::path(path) : full).lexically_normal().string();
}

std::string _withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The installed tree and the source tree, in that order; a place that
// cannot be worked out is left out.
std::vector<TPlace> _implicitPlaces(const TContentPlaces& places) {
    std::vector<TPlace> list;
    if (!places.executable.empty() && !places.besideExecutable.empty()) {
        fs::path folder = fs::path(places.executable).parent_path() / places.besideExecutable;
        list.push_back({absolute(folder.string()), "beside the executable"});
    }
    if (!places.sourceTree.empty()) list.push_back({absolute(places.sourceTree), "source tree"});
    return list;
}
}  // namespace

bool isContentTree(const std::string& folder) {
    // One error_code serves all three checks; any of them failing means the folder is not a
    // content tree.
    std::error_code ec;
    return fs::is_regular_file(fs::path(folder) / "txt" / "gameTexts.txt", ec) &&
           fs::is_directory(fs::path(folder) / "data", ec) && fs::is_directory(fs::path(folder) / "gfx", ec);
}

TContentLookup findContentDir(const TContentPlaces& places) {
    TContentLookup lookup;
    // The player's own choice is used or refused, never replaced.
    auto chosen = [&](const std::string& path, const std::string& source) {
        std::string full = _withoutTrailingSlash(absolute(path));
        if (isContentTree(full))
            lookup.found = full;
        else
            lookup.error = "no game content in " + full + " (named by " + source + ")";
        return lookup;
    };
    if (places.option) return chosen(*places.option, "--content");
    // An empty BRODLIN_CONTENT counts as unset, whereas --content is checked even when its value
    // is empty.
    if (places.environment && !places.environment->empty())
        return chosen(*places.environment, "BRODLIN_CONTENT");

    std::vector<TPlace> tried = _implicitPlaces(places);
    for (const TPlace& place : tried) {
        if (isContentTree(place.path)) {
            lookup.found = _withoutTrailingSlash(place.path);
            return lookup;
        }
    }
    lookup.error = "the game content was not found; looked in:";
    // Lists the places in the order they were tried, as stored, without stripping trailing
    // slashes.
    for (const TPlace& place : tried) lookup.error += "\n  " + place.path + " (" + place.source + ")";
    lookup.error += "\nName it with --content DIR or BRODLIN_CONTENT=DIR.";
    return lookup;
}
