#pragma once
// The profile list and the active profile. The list file names every
// profile (name and id) and the active one; each profile has a folder of its
// own named by its id (TProfileData::getMyID). The profile manager screen
// edits a working copy of the list (TWorkingList) through the operations
// below and commits it with OK; everything here is data, the screen only
// draws it and asks for names.
//
// Ownership: the manager owns the active profile (unique_ptr, nullptr when
// none is active) and the committed list. Whenever the active profile
// changes, the cup and the wild-card fan are pointed at it (or, with none,
// at a blank profile kept here that is never saved).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "player/Profile.h"

// The most profiles the list holds; the NEW button is off at this many.
constexpr int MAX_PROFILES = 7;
// The longest name, in characters (code points).
constexpr int MAX_PROFILE_NAME = 15;

// A name the list can hold: 1 to MAX_PROFILE_NAME characters of valid
// UTF-8, not only blanks, without control characters and without the
// characters the grouped data format cannot store in a value (= { } ").
bool isValidProfileName(std::string_view name);

// The copy of the list that the profile manager screen edits.
struct TWorkingList {
    std::vector<TProfileData> entries;
    int active = -1;    // `_profile`: the entry of the active profile, -1 for none
    int selected = -1;  // `clicked`: the entry the player picked, -1 for none
};

class TProfileManager {
public:
    TProfileManager();
    ~TProfileManager();
    TProfileManager(const TProfileManager&) = delete;
    TProfileManager& operator=(const TProfileManager&) = delete;

    std::unique_ptr<TProfile> profile;   // the active profile; nullptr: none
    std::vector<TProfileData> profiles;  // the committed list, in list order
    int saves = 0;                       // how many times save() ran

    // The active profile, or with none a blank profile that is never saved
    // (used by the level-file test mode and by tests).
    TProfile& activeProfile();
    bool hasActiveProfile() const { return profile != nullptr; }

    int setup() { return 0; }
    // Writes the list file, then the active profile's own file (with the
    // match screen's sequence and pass taken just before). Nothing is
    // written while no data folder is set (Paths::getPaths).
    int save();
    // Reads the list file (created empty when missing), rebuilds the entries
    // and loads the active profile. A damaged list or profile file is kept
    // as <file>.damaged and reported in problems().
    int loadProfiles();
    // The first entry of the committed list with that id; nullptr if none.
    const TProfileData* getProfileData(std::string_view id) const;
    // Makes the profile active (nullptr: none) and points the cup, the
    // wild-card fan and the match screen at it.
    void activateProfile(std::unique_ptr<TProfile> next);

    // A new profile with that name, appended to the committed list, made
    // active and saved (list and profile). A name in another case reuses
    // that profile's folder and overwrites its file. nullptr when the name
    // is not valid or the list is full.
    TProfile* createProfile(std::string_view name);

    // The screen's working copy: the committed entries, active = the last
    // entry with the active profile's id, selected = active.
    TWorkingList workingList() const;
    bool canAddProfile(const TWorkingList& list) const { return int(list.entries.size()) < MAX_PROFILES; }
    bool canDelete(const TWorkingList& list) const { return list.selected >= 0 && list.entries.size() > 1; }
    // NEW: a new profile appended to the working list, written at once and
    // made active; active and selected become its entry. The committed list
    // is saved without it (it joins with commit). Returns the new index, or
    // -1 (nothing changed) for an invalid name or a full list.
    int newProfileInList(TWorkingList& list, std::string_view name);
    // RENAME of entry index: the entry takes the new name and id. The
    // profile's data follows the name: the active profile is renamed and
    // saved under the new id; any other profile is loaded, renamed and
    // saved under the new id with its quest level. The files under the old
    // id stay. False (nothing changed) for an invalid name or index.
    bool renameInList(TWorkingList& list, int index, std::string_view name);
    // DELETE of entry index (the files stay on disk). When it was the
    // active entry, the first remaining entry is loaded and made active and
    // becomes the selection. False when the index is invalid or it is the
    // only entry.
    bool deleteFromList(TWorkingList& list, int index);
    // OK: the working list becomes the committed list; the selected entry
    // is loaded and made active unless it is the active profile already;
    // then everything is saved.
    int commit(const TWorkingList& list, int selectedIndex);

    // Messages naming every damaged file found while loading, for the
    // player; cleared by nothing but a new manager.
    const std::vector<std::string>& problems() const { return _problems; }

private:
    std::unique_ptr<TProfile> _blank;  // activeProfile() while none is active
    std::vector<std::string> _problems;

    bool _saveList() const;
    bool _saveActiveProfile();
    void _linkActive();
    std::unique_ptr<TProfile> _load(const TProfileData& data);
    // The files of a profile that is not active, carried to another entry's
    // folder under its name.
    void _moveProfileFiles(const TProfileData& from, const TProfileData& to);
};
