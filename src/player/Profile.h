#pragma once
// The player's profile: progress through the cup quest, the level being
// played, the bonus tokens in hand and the fan of collected wild cards.
// Navigation and the match screen call the quest steps of the active
// profile; the cup reads and moves the progress fields (TCupProgress).
//
// Ownership: the profile owns its cup and its quest level; the team and the
// current match are shared with the cup. The wild cards of the fan are
// shared cards that also fly over the table.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cardgame/HelpCounters.h"
#include "cardgame/TableLinks.h"
#include "levels/Level.h"
#include "player/MatchStateLink.h"
#include "tournament/WorldCup.h"

class TRCMFile;

// The file names inside a profile's folder.
inline constexpr std::string_view PROFILE_FILE = "profile.dat";
inline constexpr std::string_view QUEST_LEVEL_FILE = "questlevel.lvl";

// An entry of the profile list.
class TProfileData {
public:
    std::string name;  // as the player typed it
    std::string url;   // path of the profile file

    // The name in upper case, every character as its decimal code followed
    // by "-" ("Ann" gives "65-78-78-"): safe in a folder name, and names
    // that differ only in case share one id.
    std::string getMyID() const;
    // Creates the profile's folder under the profiles folder when it is
    // missing (mode 0755: writable only by the account that runs the game).
    int updateProfileData() const;

    bool operator==(const TProfileData&) const = default;
};

// The id of a name (TProfileData::getMyID).
std::string profileId(std::string_view name);
// The entry for a name and id: url = profilesFolder + id + "/profile.dat";
// the folder is created when nothing of folder type is there.
TProfileData newProfileData(std::string_view name, std::string_view id);
// The entry for a name, as newProfileData gives it but without touching the
// disk: a name the player may still take back leaves no folder behind.
TProfileData profileDataFor(std::string_view name);

class TProfile : public TProfileData, public TCupProgress, public TWildCardLink, public THelpCounters {
public:
    // Every new player starts with one help of each kind.
    TProfile() : THelpCounters{1, 1, 1, 1} {}
    TLevelPtr questLevel;     // the level being played in the quest
    TLevelPtr freePlayLevel;  // not used by the profile itself
    int tutorialOn = 1;
    int punktyMeczu = 0;  // the current match's points as last saved
    TWorldCupPtr worldCup;
    std::vector<std::string> lekcjeTutoriala;  // ids of the tutorial tips already shown
    // Radii of the ellipse the wild-card fan lies on.
    float wOdl = 800, hOdl = 200;
    // The match screen's sequence and pass as last saved (see
    // MatchStateLink.h: the profile manager moves them to and from the
    // match screen).
    TMatchState matchState;

    // The sections of the profile file, in the order save writes them.
    int _saveProfileStandards(TRCMFile& file) const;
    // The quest level flag; the level itself goes to questlevel.lvl beside
    // the profile file, and a level file left from earlier is removed when
    // there is no quest level.
    int _saveProfileLevel(TRCMFile& file) const;
    int _saveProfileWildCards(TRCMFile& file) const;
    int _saveProfileTutorial(TRCMFile& file) const;
    // Writes the profile file at url (whole or not at all); false when the
    // profile file could not be written.
    bool save() const;

    // The sections as loadProfile reads them back.
    int _loadProfileStandards(const TRCMFile& file);
    int _loadProfileLevel(const TRCMFile& file);
    int _loadProfileWildCards(const TRCMFile& file);
    int _loadProfileTutorial(const TRCMFile& file);
    // The quest level file beside the profile file.
    std::string questLevelPath() const;

    // The cup section of the profile file: whether a cup exists, the team,
    // the match number and the cup itself. Loading restores the cup only
    // when the file has one, then the team, the match and its template.
    int _saveProfileWorldCup(TRCMFile& file) const;
    int _loadProfileWorldCup(const TRCMFile& file);

    int canResumeQuest() const { return questLevel ? 1 : 0; }
    // A new cup for the player's team; the profile must be the active one.
    int QUEST_startNew();
    // Loads the current level afresh and hands it to the match screen.
    int QUEST_RestartLevel();
    // Advances the cup after a won level and starts the next level when the
    // cup goes on; returns the cup's command.
    std::string setNextLevel();
    int checkWorldCupData() { return 0; }

    // The fan of collected wild cards, one per rank value, ordered by it.
    TCardPtr getSpecCard(int seqN) const;
    TCardPtr haveSpecCard(const TCard& card) const;
    void sortSpecCards() override;
    static float getSpecCardRotation(int k);
    void countSpecCardsRotation() override;
    // The card's place on the ellipse at its fan angle, lifted by its pull.
    TDim countSpecCardPos(const TCard& card) const;
    int countNewSpecCardPosition(TCard& card);
    int setSpecCardStartData(TCard& card);
    void setSpecCardStartData2(TCard& card) override;
    // Takes a new wild card into the fan and sets the place it flies to;
    // false when the fan already holds one of its rank value.
    bool getSpecCardFlyPosition(TCard& card) override;
    TDim specCardPlace(const TCard& card) override { return countSpecCardPos(card); }
    int setWildCardsPosition();

private:
    // Loads, prepares and hands over level levelId of the current match.
    int _startQuestLevel();
};

// The profile stored at data.url, or nullptr when no file is there. A
// damaged file (see CheckedFile.h) still gives a profile with what could be
// read (missing keys read as 0 or ""); its original bytes are first copied
// to url + ".damaged" and a message naming it is added to problems.
std::unique_ptr<TProfile> loadProfile(const TProfileData& data, std::vector<std::string>* problems = nullptr);
