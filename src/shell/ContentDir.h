#pragma once
// Where the game's content tree (gfx/, sfx/, data/, txt/) is found. The
// places are tried in a fixed order: the --content option, the
// BRODLIN_CONTENT environment variable, the installed tree beside the
// executable (bin/../share/brodlin), then the source tree of a development
// build. A place named by the player (option or variable) that holds no
// content is an error of its own; it never falls through to another tree.
#include <optional>
#include <string>
#include <vector>

struct TContentPlaces {
    std::optional<std::string> option;       // --content DIR
    std::optional<std::string> environment;  // BRODLIN_CONTENT
    std::string executable;                  // the running program's path ("" when unknown)
    std::string besideExecutable;            // relative to the executable's folder, "../share/brodlin"
    std::string sourceTree;                  // a development build's content folder ("" for none)
};

struct TContentLookup {
    std::optional<std::string> found;  // absolute path of the content tree
    std::string error;                 // when nothing was found: what was tried, for the player
};

// A folder counts as a content tree when it holds the game's text tables
// and data files.
bool isContentTree(const std::string& folder);
TContentLookup findContentDir(const TContentPlaces& places);
