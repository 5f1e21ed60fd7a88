#pragma once
// The profile list and the active profile. The list file names every
// profile (name and id) and the active one; each profile has a folder of its
// own named by its id (TProfileData::getMyID). The profile manager screen
// edits a working copy of the list (TWorkingList) through the operations
// below; nothing on disk and nothing of the active profile changes until
// the player commits it with OK, so leaving the screen otherwise leaves
// everything as it was. Everything here is data, the screen only draws it
// and asks for names.
//
// Profile files stay on disk when their entry is deleted. A name whose
// files are still there (a deleted player, or one a damaged list lost) is
// taken back with its progress, never overwritten with a blank profile.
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

// An entry of the working list: the name and file it has after OK, and
// the id whose folder holds its data now ("" for a profile that NEW added
// and OK has not made yet).
struct TListEntry : TProfileData {
    std::string storedId;
    bool operator==(const TListEntry&) const = default;
};

// The copy of the list that the profile manager screen edits.
struct TWorkingList {
    std::vector<TListEntry> entries;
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
    // active and saved (list and profile). A name that the list or the disk
    // already holds (in any case) takes that profile back, with its
    // progress, under the name as now typed. nullptr when the name is not
    // valid.
    TProfile* createProfile(std::string_view name);

    // The screen's working copy: the committed entries, active = the last
    // entry with the active profile's id, selected = active.
    TWorkingList workingList() const;
    bool canAddProfile(const TWorkingList& list) const { return int(list.entries.size()) < MAX_PROFILES; }
    bool canDelete(const TWorkingList& list) const { return list.selected >= 0 && list.entries.size() > 1; }
    // NEW: an entry for the name appended to the working list and selected;
    // OK makes its profile (or takes back the one whose files are there).
    // Returns the new index, or -1 (nothing changed) for an invalid name, a
    // name the working list already holds, or a full list.
    int newProfileInList(TWorkingList& list, std::string_view name);
    // RENAME of entry index: the entry takes the new name; OK moves the
    // profile's files to the folder of the new name. False (nothing
    // changed) for an invalid name or index, or a name another entry has.
    bool renameInList(TWorkingList& list, int index, std::string_view name);
    // DELETE of entry index (the files stay on disk). When it was the
    // active entry, the first remaining entry is selected: OK makes it
    // active. False when the index is invalid or it is the only entry.
    bool deleteFromList(TWorkingList& list, int index);
    // OK: renamed profiles move to their new folders, new ones are made (or
    // taken back), the working list becomes the committed list, and the
    // chosen entry (selectedIndex, else the active entry, else the first)
    // becomes the active profile, loaded unless it is the active profile
    // already; then everything is saved.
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
    // The profile at the entry's file, or a new one saved there when the
    // file is missing.
    std::unique_ptr<TProfile> _loadOrMake(const TProfileData& data);
    // A new profile for the entry, its file written at once.
    std::unique_ptr<TProfile> _makeProfile(const TProfileData& data);
    // With no active profile, the profiles on disk that the list lacks
    // join it, so that the player can reach them again.
    void _takeBackProfilesOnDisk();
    // The files of every renamed entry go to the folder of its new name.
    void _moveRenamedProfiles(const TWorkingList& list);
    // A blank profile file for every new entry, unless one is there already.
    void _makeNewProfiles(const TWorkingList& list);
};
