/*
 * Keeps the list of known profiles and one active profile, and writes the list file and the active
 * profile's file together. The active profile, or a blank profile when none is active, is
 * installed as the cup's profile and as the wild-card link. The match screen's values move into
 * the profile on activation and out of it on saving. The profile manager screen edits a
 * TWorkingList copy; commit then moves renamed profiles' files, creates new ones, replaces the
 * list and picks the active profile.
 */
#include "player/ProfileManager.h"

#include <algorithm>
#include <optional>

#include "cardgame/TableLinks.h"
#include "datafiles/RCMFile.h"
#include "datafiles/TextUtils.h"
#include "player/CheckedFile.h"
#include "player/Paths.h"
#include "services/Files.h"
#include "tournament/CupProgress.h"

namespace {

// Stored as the active id when no profile is active; a well-formed id never equals it, since ids
// end in '-'.
constexpr std::string_view NO_ACTIVE_PROFILE = "NULL";
constexpr int MOST_LIST_ENTRIES = 1000;  // a damaged count is not believed beyond this

std::string entryKey(int n) {
    return "Profiles::Profile" + std::to_string(n);
}

// An id as getMyID writes it: decimal codes each followed by "-". Anything
// else (a damaged or edited list) could point outside the profiles folder.
bool isWellFormedId(std::string_view id) {
    // Examples: "65-78-" passes, while "", "-", "65--" and "../" fail, since each '-' must follow
    // at least one digit and the id must end in one.
    if (id.empty() || id.back() != '-') return false;
    bool digitBefore = false;
    for (char c : id) {
        if (c >= '0' && c <= '9') {
            digitBefore = true;
        } else if (c == '-' && digitBefore) {
            digitBefore = false;
        } else {
            return false;
        }
    }
    return true;
}

bool validIndex(const TWorkingList& list, int index) {
    return index >= 0 && index < int(list.entries.size());
}

// An index into a list from which the entry at removed has gone.
int afterRemoval(int index, int removed) {
    // Example: with entry 1 removed, index 3 becomes 2, index 0 stays 0 and index 1 becomes -1.
    if (index == removed) return -1;
    return index > removed ? index - 1 : index;
}

}  // namespace

bool isValidProfileName(std::string_view name) {
    // Length is counted in characters, not bytes; names made only of blanks, control characters,
    // DEL and the four characters = { } " are refused.
    if (!isValidUtf8(name) || trimBlanks(name).empty()) return false;
    if (utf8Length(name) > std::size_t(MAX_PROFILE_NAME)) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        auto code = static_cast<unsigned char>(c);
        return code < 32 || code == 127 || c == '=' || c == '{' || c == '}' || c == '"';
    });
}

// The blank profile exists before _linkActive runs, so the links installed here point at an
// object.
TProfileManager::TProfileManager() : _blank(std::make_unique<TProfile>()) {
    _linkActive();
}

TProfileManager::~TProfileManager() {
    TProfile* mine = &activeProfile();
    // Only links that still point at this manager's profile are cleared; any other installed link
    // is left as it is.
    if (cupProfile() == mine) setCupProfile(nullptr);
    if (&wildCardLink() == mine) setWildCardLink(nullptr);
}

TProfile& TProfileManager::activeProfile() {
    return profile ? *profile : *_blank;
}

void TProfileManager::_linkActive() {
    TProfile& active = activeProfile();
    setCupProfile(&active);
    setWildCardLink(&active);
    if (profile) {
        // Only a real profile orders its fan and takes over the match screen's values; the blank
        // one changes neither.
        profile->setWildCardsPosition();
        matchStateLink().restoreMatchState(profile->matchState);
    }
}

void TProfileManager::activateProfile(std::unique_ptr<TProfile> next) {
    // The outgoing profile is destroyed unsaved; callers that want to keep its state save it
    // first.
    profile = std::move(next);
    _linkActive();
}

std::unique_ptr<TProfile> TProfileManager::_load(const TProfileData& data) {
    return loadProfile(data, &_problems);
}

// Saving and loading the list.

bool TProfileManager::_saveList() const {
    TRCMFile file = newRCMFile();
    file.setFloat("Profiles::i", float(profiles.size()));
    file.setString("Profiles::ActProfile", profile ? profile->getMyID() : std::string(NO_ACTIVE_PROFILE));
    int n = 0;
    for (const TProfileData& entry : profiles) {
        ++n;
        // Each entry keeps its name at index 0 and its id at index 1 under the same key, numbered
        // from 1.
        file.setString(entryKey(n), entry.name, 0);
        file.setString(entryKey(n), entry.getMyID(), 1);
    }
    return file.save(Paths::profilesFile);
}

bool TProfileManager::_saveActiveProfile() {
    if (!profile) return true;
    // The screen's current sequence and pass are copied in first, so the file holds them rather
    // than the values from the last load.
    matchStateLink().storeMatchState(profile->matchState);
    return profile->save();
}

int TProfileManager::save() {
    // Counted even when no profiles path is set; both writes run even when the list write fails,
    // and 1 means both succeeded.
    saves++;
    if (Paths::profilesFile.empty()) return 0;
    bool listSaved = _saveList();
    bool profileSaved = _saveActiveProfile();
    return listSaved && profileSaved ? 1 : 0;
}

int TProfileManager::loadProfiles() {
    profiles.clear();
    // Any active profile is dropped unsaved before the list is read again.
    activateProfile(nullptr);
    if (Paths::profilesFile.empty()) return 0;
    if (svc::fileType(Paths::profilesFile) == svc::FILE_NONE) {
        // A first run gets the profiles folder and an empty list file, so the read below finds a
        // file.
        svc::createDir(Paths::profilesFolder, true);
        _saveList();
    }
    TRCMFile file = openCheckedRCMFile(Paths::profilesFile, "Profiles", _problems);
    int count = file.getCount("Profiles::i", MOST_LIST_ENTRIES);
    for (int n = 1; n <= count; ++n) {
        std::string name = file.getString("Profiles::profile" + std::to_string(n), 0);
        std::string id = file.getString("Profiles::profile" + std::to_string(n), 1);
        if (name.empty()) continue;  // lost in a damaged list
        // A damaged or edited id is rebuilt from the name, so the path stays inside the profiles
        // folder.
        if (!isWellFormedId(id)) id = profileId(name);
        profiles.push_back(newProfileData(name, id));
    }
    std::string activeId = file.getString("Profiles::ActProfile");
    if (activeId != NO_ACTIVE_PROFILE) {
        // An active id that is not in the list leaves no profile active.
        if (const TProfileData* entry = getProfileData(activeId)) activateProfile(_load(*entry));
    }
    if (!profile) _takeBackProfilesOnDisk();
    return 0;
}

const TProfileData* TProfileManager::getProfileData(std::string_view id) const {
    for (const TProfileData& entry : profiles) {
        // Points into profiles, so it stays valid only until that vector changes.
        if (entry.getMyID() == id) return &entry;
    }
    return nullptr;
}

TProfile* TProfileManager::createProfile(std::string_view name) {
    if (!isValidProfileName(name)) return nullptr;
    // The player who was active keeps what was played.
    _saveActiveProfile();
    TProfileData entry = newProfileData(name, profileId(name));
    auto same = std::find_if(profiles.begin(), profiles.end(),
                             [&](const TProfileData& listed) { return listed.getMyID() == entry.getMyID(); });
    // A name that matches a listed one up to case has the same id and takes over that entry.
    // Example: with "Ann" listed, "ann" replaces the entry, the existing file is loaded, and only
    // its name becomes "ann".
    if (same != profiles.end())
        *same = entry;
    else
        profiles.push_back(entry);
    std::unique_ptr<TProfile> made = _loadOrMake(entry);
    made->name = entry.name;
    activateProfile(std::move(made));
    save();
    return profile.get();
}

std::unique_ptr<TProfile> TProfileManager::_loadOrMake(const TProfileData& data) {
    if (std::unique_ptr<TProfile> loaded = _load(data)) return loaded;
    return _makeProfile(data);
}

std::unique_ptr<TProfile> TProfileManager::_makeProfile(const TProfileData& data) {
    auto made = std::make_unique<TProfile>();
    made->name = data.name;
    made->url = data.url;
    svc::createDir(svc::extractDir(data.url), true);
    made->save();
    return made;
}

void TProfileManager::_takeBackProfilesOnDisk() {
    std::optional<std::vector<svc::TFolderEntry>> folders = svc::listFolder(Paths::profilesFolder);
    if (!folders) return;
    std::vector<TProfileData> found;
    for (const svc::TFolderEntry& folder : *folders) {
        // Only well-formed folder names that are not already listed are looked at.
        if (folder.kind != svc::FILE_FOLDER || !isWellFormedId(folder.name) || getProfileData(folder.name))
            continue;
        std::string url = Paths::profilesFolder + folder.name + "/" + std::string(PROFILE_FILE);
        if (svc::fileType(url) != svc::FILE_REGULAR) continue;
        std::string name = openRCMFile(url).getString("Profile::name");
        // A file whose name does not lead back to its folder is not trusted.
        if (!isValidProfileName(name) || profileId(name) != folder.name) continue;
        found.push_back(newProfileData(name, folder.name));
    }
    // The folder's listing has no order of its own.
    std::sort(found.begin(), found.end(),
              [](const TProfileData& a, const TProfileData& b) { return a.getMyID() < b.getMyID(); });
    profiles.insert(profiles.end(), found.begin(), found.end());
}

// The working list of the profile manager screen.

TWorkingList TProfileManager::workingList() const {
    TWorkingList list;
    std::string activeId = profile ? profile->getMyID() : "";
    for (const TProfileData& entry : profiles) {
        std::string id = entry.getMyID();
        // The active profile's index is set only when its id is in the list; the selection starts
        // on it.
        if (id == activeId) list.active = int(list.entries.size());
        // storedId records the id at listing time, which commit uses to find each renamed
        // profile's old folder.
        list.entries.push_back({entry, id});
    }
    list.selected = list.active;
    return list;
}

namespace {
// except skips one index, so an entry may be renamed to a case variant of its own name.
bool holdsId(const TWorkingList& list, const std::string& id, int except = -1) {
    for (int i = 0; i < int(list.entries.size()); ++i) {
        if (i != except && list.entries[std::size_t(i)].getMyID() == id) return true;
    }
    return false;
}
}  // namespace

int TProfileManager::newProfileInList(TWorkingList& list, std::string_view name) {
    // Returns -1 for a bad name, a list that canAddProfile refuses, or an id already in the list.
    // The new entry's empty storedId marks it for creation at commit, and no folder is made yet.
    if (!isValidProfileName(name) || !canAddProfile(list) || holdsId(list, profileId(name))) return -1;
    list.entries.push_back({profileDataFor(name), ""});
    list.selected = int(list.entries.size()) - 1;
    return list.selected;
}

bool TProfileManager::renameInList(TWorkingList& list, int index, std::string_view name) {
    if (!isValidProfileName(name) || !validIndex(list, index) || holdsId(list, profileId(name), index))
        return false;
    TListEntry& entry = list.entries[std::size_t(index)];
    // Only name and url change; storedId stays, so commit can find the old folder.
    static_cast<TProfileData&>(entry) = profileDataFor(name);
    return true;
}

bool TProfileManager::deleteFromList(TWorkingList& list, int index) {
    // The last remaining entry cannot be deleted.
    if (!validIndex(list, index) || list.entries.size() <= 1) return false;
    bool wasActive = index == list.active;
    list.entries.erase(list.entries.begin() + index);
    list.active = afterRemoval(list.active, index);
    list.selected = afterRemoval(list.selected, index);
    // Example: with 3 entries, active 1 and selected 2, deleting entry 1 gives active -1 and
    // selected 1, then selected 0 because the active entry went.
    if (wasActive) list.selected = 0;
    return true;
}

void TProfileManager::_moveRenamedProfiles(const TWorkingList& list) {
    // Read every moving profile first, then clear the old folders, then
    // write: a name may pass from one entry to another in one visit.
    struct TMove {
        const TListEntry* entry;
        TRCMFile file;
        std::optional<std::string> level;
    };
    std::vector<TMove> moves;
    for (const TListEntry& entry : list.entries) {
        if (entry.storedId.empty()) continue;
        std::string from = Paths::profilesFolder + entry.storedId + "/" + std::string(PROFILE_FILE);
        // Unchanged entries are skipped: those with the same path and the same stored name.
        if (from == entry.url && openRCMFile(from).getString("Profile::name") == entry.name) continue;
        // An old entry whose file is gone has nothing to move.
        if (svc::fileType(from) != svc::FILE_REGULAR) continue;
        TRCMFile file = openCheckedRCMFile(from, "Profile", _problems);
        file.setString("profile::name", entry.name);
        // The level file's bytes, if any, are read here, before any old folder is cleared.
        moves.push_back({&entry, std::move(file),
                         svc::loadBytes(svc::extractDir(from) + "/" + std::string(QUEST_LEVEL_FILE))});
    }
    for (const TMove& move : moves) {
        // A rename that changes only case keeps its id and folder, so nothing is removed; the file
        // is rewritten in place below.
        if (move.entry->storedId == move.entry->getMyID()) continue;
        std::string folder = Paths::profilesFolder + move.entry->storedId;
        svc::removeFile(folder + "/" + std::string(PROFILE_FILE));
        svc::removeFile(folder + "/" + std::string(QUEST_LEVEL_FILE));
        svc::removeEmptyDir(folder);
    }
    for (TMove& move : moves) {
        std::string folder = svc::extractDir(move.entry->url);
        svc::createDir(folder, true);
        std::string levelPath = folder + "/" + std::string(QUEST_LEVEL_FILE);
        // When there were no level bytes, or they could not be written, the level flag is cleared
        // so that loading does not expect a level.
        bool levelCarried = move.level && svc::saveBytes(levelPath, *move.level);
        if (!move.level) svc::removeFile(levelPath);
        if (!levelCarried) move.file.setFloat("Profile::questLevel", 0.0f);
        move.file.save(move.entry->url);
    }
}

void TProfileManager::_makeNewProfiles(const TWorkingList& list) {
    for (const TListEntry& entry : list.entries) {
        if (!entry.storedId.empty()) continue;
        if (svc::fileType(entry.url) == svc::FILE_REGULAR) {
            // A player whose files are still there comes back under the name typed.
            TRCMFile file = openCheckedRCMFile(entry.url, "Profile", _problems);
            file.setString("profile::name", entry.name);
            file.save(entry.url);
        } else {
            _makeProfile(entry);
        }
    }
}

int TProfileManager::commit(const TWorkingList& list, int selectedIndex) {
    std::string activeId = profile ? profile->getMyID() : "";
    // The files are brought up to date before they move.
    _saveActiveProfile();
    _moveRenamedProfiles(list);
    _makeNewProfiles(list);
    profiles.assign(list.entries.begin(), list.entries.end());
    // The chosen index is the selected one if valid, else the active one, else 0, or -1 for an
    // empty list.
    int chosen = validIndex(list, selectedIndex) ? selectedIndex
                 : validIndex(list, list.active) ? list.active
                 : list.entries.empty()          ? -1
                                                 : 0;
    if (chosen >= 0) {
        const TListEntry& entry = list.entries[std::size_t(chosen)];
        if (profile && entry.storedId == activeId) {
            // The same player, perhaps under a new name: what is in memory stays.
            profile->name = entry.name;
            profile->url = entry.url;
        } else {
            // Any other choice replaces the active profile, which was saved above.
            activateProfile(_loadOrMake(entry));
        }
    }
    // Writes the list and the active profile, now at its possibly new url.
    save();
    return 0;
}
