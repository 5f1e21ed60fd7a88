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

constexpr std::string_view NO_ACTIVE_PROFILE = "NULL";
constexpr int MOST_LIST_ENTRIES = 1000;  // a damaged count is not believed beyond this

std::string entryKey(int n) {
    return "Profiles::Profile" + std::to_string(n);
}

// An id as getMyID writes it: decimal codes each followed by "-". Anything
// else (a damaged or edited list) could point outside the profiles folder.
bool isWellFormedId(std::string_view id) {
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
    if (index == removed) return -1;
    return index > removed ? index - 1 : index;
}

}  // namespace

bool isValidProfileName(std::string_view name) {
    if (!isValidUtf8(name) || trimBlanks(name).empty()) return false;
    if (utf8Length(name) > std::size_t(MAX_PROFILE_NAME)) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        auto code = static_cast<unsigned char>(c);
        return code < 32 || code == 127 || c == '=' || c == '{' || c == '}' || c == '"';
    });
}

TProfileManager::TProfileManager() : _blank(std::make_unique<TProfile>()) {
    _linkActive();
}

TProfileManager::~TProfileManager() {
    TProfile* mine = &activeProfile();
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
        profile->setWildCardsPosition();
        matchStateLink().restoreMatchState(profile->matchState);
    }
}

void TProfileManager::activateProfile(std::unique_ptr<TProfile> next) {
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
        file.setString(entryKey(n), entry.name, 0);
        file.setString(entryKey(n), entry.getMyID(), 1);
    }
    return file.save(Paths::profilesFile);
}

bool TProfileManager::_saveActiveProfile() {
    if (!profile) return true;
    matchStateLink().storeMatchState(profile->matchState);
    return profile->save();
}

int TProfileManager::save() {
    saves++;
    if (Paths::profilesFile.empty()) return 0;
    bool listSaved = _saveList();
    bool profileSaved = _saveActiveProfile();
    return listSaved && profileSaved ? 1 : 0;
}

int TProfileManager::loadProfiles() {
    profiles.clear();
    activateProfile(nullptr);
    if (Paths::profilesFile.empty()) return 0;
    if (svc::fileType(Paths::profilesFile) == svc::FILE_NONE) {
        svc::createDir(Paths::profilesFolder, true);
        _saveList();
    }
    TRCMFile file = openCheckedRCMFile(Paths::profilesFile, "Profiles", _problems);
    int count = file.getCount("Profiles::i", MOST_LIST_ENTRIES);
    for (int n = 1; n <= count; ++n) {
        std::string name = file.getString("Profiles::profile" + std::to_string(n), 0);
        std::string id = file.getString("Profiles::profile" + std::to_string(n), 1);
        if (name.empty()) continue;  // lost in a damaged list
        if (!isWellFormedId(id)) id = profileId(name);
        profiles.push_back(newProfileData(name, id));
    }
    std::string activeId = file.getString("Profiles::ActProfile");
    if (activeId != NO_ACTIVE_PROFILE) {
        if (const TProfileData* entry = getProfileData(activeId)) activateProfile(_load(*entry));
    }
    return 0;
}

const TProfileData* TProfileManager::getProfileData(std::string_view id) const {
    for (const TProfileData& entry : profiles) {
        if (entry.getMyID() == id) return &entry;
    }
    return nullptr;
}

TProfile* TProfileManager::createProfile(std::string_view name) {
    if (!isValidProfileName(name)) return nullptr;
    TProfileData entry = newProfileData(name, profileId(name));
    profiles.push_back(entry);
    auto created = std::make_unique<TProfile>();
    created->name = entry.name;
    created->url = entry.url;
    activateProfile(std::move(created));
    save();
    return profile.get();
}

// The working list of the profile manager screen.

TWorkingList TProfileManager::workingList() const {
    TWorkingList list;
    list.entries = profiles;
    if (profile) {
        std::string id = profile->getMyID();
        for (int i = 0; i < int(list.entries.size()); ++i) {
            if (list.entries[std::size_t(i)].getMyID() == id) list.active = i;
        }
    }
    list.selected = list.active;
    return list;
}

int TProfileManager::newProfileInList(TWorkingList& list, std::string_view name) {
    if (!isValidProfileName(name) || !canAddProfile(list)) return -1;
    TProfileData entry = newProfileData(name, profileId(name));
    list.entries.push_back(entry);
    auto created = std::make_unique<TProfile>();
    created->name = entry.name;
    created->url = entry.url;
    created->save();
    activateProfile(std::move(created));
    list.active = list.selected = int(list.entries.size()) - 1;
    // The committed list does not hold the new entry until OK.
    save();
    return list.active;
}

bool TProfileManager::renameInList(TWorkingList& list, int index, std::string_view name) {
    if (!isValidProfileName(name) || !validIndex(list, index)) return false;
    TProfileData& entry = list.entries[std::size_t(index)];
    TProfileData renamed = newProfileData(name, profileId(name));
    if (profile && entry.getMyID() == profile->getMyID()) {
        profile->name = renamed.name;
        profile->url = renamed.url;
        save();
    } else {
        _moveProfileFiles(entry, renamed);
    }
    entry = renamed;
    return true;
}

void TProfileManager::_moveProfileFiles(const TProfileData& from, const TProfileData& to) {
    // The files are carried over as they are rather than loaded as a whole
    // profile: a loaded cup would share the team objects of the active
    // profile's cup and change them.
    if (svc::fileType(from.url) != svc::FILE_REGULAR) return;
    TRCMFile file = openCheckedRCMFile(from.url, "Profile", _problems);
    file.setString("profile::name", to.name);
    std::string fromLevel = svc::extractDir(from.url) + "/" + std::string(QUEST_LEVEL_FILE);
    std::string toLevel = svc::extractDir(to.url) + "/" + std::string(QUEST_LEVEL_FILE);
    std::optional<std::string> level = svc::loadBytes(fromLevel);
    bool levelCarried = level && svc::saveBytes(toLevel, *level);
    if (!level) svc::removeFile(toLevel);
    if (!levelCarried) file.setFloat("Profile::questLevel", 0.0f);
    file.save(to.url);
}

bool TProfileManager::deleteFromList(TWorkingList& list, int index) {
    if (!validIndex(list, index) || list.entries.size() <= 1) return false;
    bool wasActive = index == list.active;
    list.entries.erase(list.entries.begin() + index);
    list.active = afterRemoval(list.active, index);
    list.selected = afterRemoval(list.selected, index);
    if (wasActive) {
        list.active = list.selected = 0;
        activateProfile(_load(list.entries.front()));
    }
    return true;
}

int TProfileManager::commit(const TWorkingList& list, int selectedIndex) {
    profiles = list.entries;
    if (selectedIndex >= 0 && selectedIndex < int(profiles.size())) {
        const TProfileData& chosen = profiles[std::size_t(selectedIndex)];
        if (!profile || chosen.getMyID() != profile->getMyID()) activateProfile(_load(chosen));
    }
    save();
    return 0;
}
