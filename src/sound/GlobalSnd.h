#pragma once
// The sound manager: background music with cross-fades, short effects that
// may overlap (at most six instances each) and a queue of match commentary
// spoken one phrase after another. Its catalogue is data/globalSnd.dat.
// Effects are loaded by setup; music and commentary are loaded in numbered
// sets during the loading screen and play only once their set is loaded.
// Loading reads the files; effects and phrases are decoded when first
// played and music while it plays (update keeps its stream fed).
//
// Ownership: one process-wide TGlobalSnd (globalSnd()) owns its entries and
// channels. Volumes are read from a TSoundSettings that it does not own (the
// game's options); by default the process-wide soundSettings().
// Sound never breaks the game: missing files and failed loads are reported
// and then play nothing.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "sound/SoundData.h"

// The volumes the sound manager reads, each from 0 to 1, and the switch that
// mutes all music. The options own them; this small object stands for the
// options until they are built.
struct TSoundSettings {
    float soundVol = 0.4f;    // effects
    float musicVol = 0.3f;    // music
    float commentVol = 1.0f;  // commentary
    int mute = 0;
};
TSoundSettings& soundSettings();

// Commentary kinds, numbered as the loading screen loads their sets.
enum TCommentSet {
    COMMENTS_GOOD = 1,
    COMMENTS_BAD = 2,
    COMMENTS_NEUTRAL = 3,
    COMMENTS_BEGIN = 4,
    COMMENTS_INTRO = 5,
    COMMENTS_GOAL = 6
};

class TGlobalSnd {
public:
    TGlobalSnd();

    int setup();
    int _setupMusic();
    int _setupSounds();
    int _setupExctMusic(int n);
    int _setupComments();
    int _setupExctComments(int k);

    int click();
    int over() { return 0; }
    int playSequence(int) { return 0; }
    int setSoundVol(float) { return 0; }

    int resetCommentTime();
    int playWaitingComment(const std::string& prefix, int interrupt);
    int playToMuchDeckComment(const std::string& prefix, int interrupt);
    int playRestoreComment(const std::string& prefix, int interrupt);
    int playPassComment(const std::string& prefix, int interrupt);
    int playNeutralComment(const std::string& prefix, int interrupt);
    int playGoodComment(const std::string& prefix, int interrupt);
    int playOpponentGool(const std::string& prefix, int interrupt);
    int playBadComment(const std::string& prefix, int interrupt);
    int playIntroComment(const std::string& prefix, int interrupt);
    int playGoalComment(const std::string& prefix, int interrupt);
    int playBeginComment(const std::string& prefix, int interrupt);

    int winLevel();
    int loseLevel();

    int playMySound(std::string_view id);
    int playMySound(const TSoundDataPtr& sound);
    // One of the level tunes (levelMusics), drawn at random; 0 when there is none.
    int playLevelMusic();
    // The entries whose id begins with "level-", in catalogue order.
    std::vector<TMusicDataPtr> levelMusics() const;
    int stopAllMusic();
    int playMusicBack();
    int playMyMusic(std::string_view id);
    // Cross-fades to the piece; 1 when it started. While mute is on nothing
    // sounds and 0 is returned, but the piece is remembered, so that
    // playMusicBack brings it in when mute is switched off.
    int playMyMusic(const TMusicDataPtr& music);
    int setCommentVol(float v);
    int setMusicVol(float v);

    TMusicDataPtr getMusicData(std::string_view id) const;
    TSoundDataPtr getSoundData(std::string_view id) const;
    // In the given list, or in every phrase when list is nullptr.
    TSoundDataPtr getCommentData(std::string_view id, const std::vector<TSoundDataPtr>* list) const;

    int mustPlayNewMusic() const;
    TSoundDataPtr getNextComment();
    int _updateComment();
    int update();
    int pauseSounds();
    int resumeSounds();

    std::vector<TMusicDataPtr> musics;
    std::vector<TSoundDataPtr> sounds;
    std::vector<TSoundDataPtr> comments;
    std::deque<TSoundDataPtr> comList;
    std::vector<TSoundDataPtr> goodFeedbacks, badFeedbacks, neutralFeedbacks, introFeedbacks, beginFeedbacks,
        goalFeedbacks;
    int commentTime = 0;
    svc::TChannelPtr newMusicCHN, oldMusicCHN;
    svc::TChannelPtr commentChn;
    TMusicDataPtr oldMusicData, newMusicData;
    float musicSpecVol = 0.5f;
    float newPer = 0.0f, oldPer = 0.0f;
    float musicVol = 0.0f;

    // Where the volumes come from; never nullptr.
    TSoundSettings* settings;

    // The catalogue file, relative to the content folder.
    std::string dataFile = "data/globalSnd.dat";

private:
    // The phrases of commentary kind k (TCommentSet; other numbers: good).
    std::vector<TSoundDataPtr>& _kindList(int k);
    const std::vector<TSoundDataPtr>& _kindList(int k) const;
    // Queues phrase prefix + kind + a number drawn among that commentator's
    // phrases of the kind; gated requests stay silent until commentTime.
    int _requestComment(const std::string& prefix, int interrupt, int k, bool gated);
    int _queueComment(const std::string& id, int interrupt, int k);
    int _countPhrases(const std::string& stem, int k) const;
    // Mute is on: every music channel stops and the piece waits in newMusicData.
    int _keepSilent(const TMusicDataPtr& music);

    // The music channels that pauseSounds paused, so resumeSounds wakes only
    // those and leaves music that was stopped on purpose (mute) alone.
    std::vector<svc::TChannelPtr> suspended;
};

// The process-wide sound manager.
TGlobalSnd& globalSnd();
// A fresh sound manager reading soundSettings(), which is reset too; for tests.
void resetGlobalSnd();
