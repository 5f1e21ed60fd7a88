/*
 * Keeps the game's music, sound effects and commentary phrases, all listed in one RCM data file,
 * and plays them through svc channels. setup reads all three lists but loads only the effects;
 * each tune and each comment kind is loaded later by _setupExctMusic and _setupExctComments, which
 * the loading screen calls part by part. update, once a frame, moves the cross-fade between the
 * old and the new music channel, updates the effects and starts the next queued phrase when the
 * comment channel is free. A comment request picks a numbered phrase id within one kind, queues
 * it, and pushes back the next gated request by ten seconds.
 */
#include "sound/GlobalSnd.h"

#include <algorithm>

#include "datafiles/RCMFile.h"
#include "datafiles/TextUtils.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Files.h"
#include "services/Platform.h"
#include "services/Random.h"

namespace {
// After any queued request, gated requests are dropped for these ten seconds.
constexpr int COMMENT_SILENCE_MS = 10000;
// Added to or taken from a fade per unit of delta: with delta 1, a fade needs 34 frames, since 33
// steps only reach 0.99.
constexpr float FADE_STEP = 0.03f;
// The tunes a level may play are the entries named so; the menu's, the
// tables' and the result tunes have names of their own.
constexpr std::string_view LEVEL_MUSIC_PREFIX = "level-";

// The kind words of the table (upper case) and the id stems of the phrases.
const char* kindStem(int k) {
    // Any unknown kind falls back to "good-", as in _kindList and kindOfTyp.
    switch (k) {
        case COMMENTS_BAD:
            return "bad-";
        case COMMENTS_NEUTRAL:
            return "neutral-";
        case COMMENTS_BEGIN:
            return "begin-";
        case COMMENTS_INTRO:
            return "intro-";
        case COMMENTS_GOAL:
            return "goal-";
        default:
            return "good-";
    }
}

// typ is upper-cased before this point; any other word, including an empty one, counts as a good
// comment.
int kindOfTyp(const std::string& typ) {
    if (typ == "BAD") return COMMENTS_BAD;
    if (typ == "NEUTRAL") return COMMENTS_NEUTRAL;
    if (typ == "BEGIN") return COMMENTS_BEGIN;
    if (typ == "INTRO") return COMMENTS_INTRO;
    if (typ == "GOAL") return COMMENTS_GOAL;
    return COMMENTS_GOOD;
}

bool playing(const svc::TChannelPtr& channel) {
    return svc::Playing(channel) != 0;
}

// Returns the first entry whose id matches without regard to case, or nullptr when none does.
template <class T>
std::shared_ptr<T> findById(const std::vector<std::shared_ptr<T>>& list, std::string_view id) {
    for (const auto& entry : list) {
        if (sameTextNoCase(entry->id, id)) return entry;
    }
    return nullptr;
}

// entryKey("music", 3, "url") gives "globalSnd::music3::url".
std::string entryKey(const char* group, int n, const char* field) {
    return std::string("globalSnd::") + group + std::to_string(n) + "::" + field;
}
}  // namespace

TSoundSettings& soundSettings() {
    static TSoundSettings settings;
    return settings;
}

TGlobalSnd& globalSnd() {
    static TGlobalSnd snd;
    return snd;
}

void resetGlobalSnd() {
    soundSettings() = TSoundSettings{};
    // The settings pointer of the fresh object points at the same static soundSettings object.
    globalSnd() = TGlobalSnd{};
}

// Volumes and mute are read through this pointer, so a change made through soundSettings() takes
// effect without a copy.
TGlobalSnd::TGlobalSnd() : settings(&soundSettings()) {}

// --- set-up ---

int TGlobalSnd::setup() {
    // The music and comment lists must exist before any _setupExct call, which only fills in
    // entries already listed.
    _setupMusic();
    _setupComments();
    _setupSounds();
    return 0;
}

int TGlobalSnd::_setupMusic() {
    TRCMFile file = openRCMFile(dataFile);
    musics.clear();
    int count = file.getCount("globalSnd::musics");
    // Entries are numbered from 1 in the file.
    for (int n = 1; n <= count; n++) {
        auto music = std::make_shared<TMusicData>();
        music->id = file.getString(entryKey("music", n, "id"));
        music->loop = file.getInt(entryKey("music", n, "loop"));
        music->url = file.getString(entryKey("music", n, "url"));
        // A missing file is reported, but the entry is still kept, so the 1-based numbers of
        // _setupExctMusic keep matching the file.
        if (svc::fileType(music->url) == svc::FILE_NONE) svc::messageBox("NO FILE: " + music->url);
        musics.push_back(music);
    }
    return 0;
}

int TGlobalSnd::_setupSounds() {
    TRCMFile file = openRCMFile(dataFile);
    sounds.clear();
    int count = file.getCount("globalSnd::sounds");
    for (int n = 1; n <= count; n++) {
        auto sound = std::make_shared<TSoundData>();
        sound->id = file.getString(entryKey("snd", n, "id"));
        sound->url = file.getString(entryKey("snd", n, "url"));
        // Effects are loaded at once, unlike music and comments.
        sound->snd = svc::loadSound(sound->url, 0);
        sounds.push_back(sound);
    }
    return 0;
}

int TGlobalSnd::_setupExctMusic(int n) {
    // n is the entry's 1-based place in the file; out of range it does nothing, so
    // _setupExctMusic(9) with eight entries loads nothing.
    if (n < 1 || n > int(musics.size())) return 0;
    TMusicData& music = *musics[n - 1];
    // Music is long: it is decoded while it plays.
    music.snd = svc::loadSound(music.url, svc::SOUND_STREAM | (music.loop == 1 ? svc::SOUND_LOOP : 0));
    if (!music.snd) {
        svc::messageBox("NIE UDALO SIE ZALADOWAC: " + music.url +
                        " FILETYPE : " + std::to_string(svc::fileType(music.url)));
    }
    return 0;
}

int TGlobalSnd::_setupComments() {
    TRCMFile file = openRCMFile(dataFile);
    comments.clear();
    // Every kind list from COMMENTS_GOOD to COMMENTS_GOAL is emptied, so running this again does
    // not list phrases twice.
    for (int k = COMMENTS_GOOD; k <= COMMENTS_GOAL; k++) _kindList(k).clear();
    int count = file.getCount("globalSnd::comments");
    for (int n = 1; n <= count; n++) {
        auto phrase = std::make_shared<TSoundData>();
        phrase->id = file.getString(entryKey("com", n, "id"));
        phrase->url = file.getString(entryKey("com", n, "url"));
        phrase->typ = upperText(file.getString(entryKey("com", n, "typ")));
        comments.push_back(phrase);
        // Each phrase is shared between comments and its kind list, so loading it through one list
        // fills both.
        _kindList(kindOfTyp(phrase->typ)).push_back(phrase);
    }
    return 0;
}

int TGlobalSnd::_setupExctComments(int k) {
    // Phrases of a kind that is never loaded keep a null snd, which _updateComment skips.
    for (const TSoundDataPtr& phrase : _kindList(k)) phrase->snd = svc::loadSound(phrase->url, 0);
    return 0;
}

std::vector<TSoundDataPtr>& TGlobalSnd::_kindList(int k) {
    switch (k) {
        case COMMENTS_BAD:
            return badFeedbacks;
        case COMMENTS_NEUTRAL:
            return neutralFeedbacks;
        case COMMENTS_BEGIN:
            return beginFeedbacks;
        case COMMENTS_INTRO:
            return introFeedbacks;
        case COMMENTS_GOAL:
            return goalFeedbacks;
        default:
            return goodFeedbacks;
    }
}

const std::vector<TSoundDataPtr>& TGlobalSnd::_kindList(int k) const {
    // Reuses the non-const switch, handing the list back as const.
    return const_cast<TGlobalSnd*>(this)->_kindList(k);
}

// --- effects ---

int TGlobalSnd::click() {
    // One of click-1 and click-2.
    return playMySound("click-" + std::to_string(svc::rand(1, 2)));
}

int TGlobalSnd::playMySound(std::string_view id) {
    // An empty id plays nothing.
    if (id.empty()) return 0;
    return playMySound(getSoundData(id));
}

int TGlobalSnd::playMySound(const TSoundDataPtr& sound) {
    // A sound volume of zero, or an id not in the list, plays nothing and returns 0.
    if (settings->soundVol == 0.0f || !sound) return 0;
    return sound->playMe(settings->soundVol);
}

// --- commentary ---

int TGlobalSnd::resetCommentTime() {
    commentTime = svc::milliSecs() + COMMENT_SILENCE_MS;
    return 0;
}

// Counts the ids made of the stem followed by digits only: for stem "x-good-", "x-good-3" counts,
// while "x-good-" and "x-good-3b" do not.
int TGlobalSnd::_countPhrases(const std::string& stem, int k) const {
    int count = 0;
    for (const TSoundDataPtr& phrase : _kindList(k)) {
        std::string_view id = phrase->id;
        if (id.size() > stem.size() && sameTextNoCase(id.substr(0, stem.size()), stem) &&
            isDigits(id.substr(stem.size()))) {
            count++;
        }
    }
    return count;
}

// The id is looked up only in the kind's own list; an unknown id queues nothing but still restarts
// the silence. With interrupt, the queue is emptied and the phrase now playing is stopped.
int TGlobalSnd::_queueComment(const std::string& id, int interrupt, int k) {
    if (TSoundDataPtr phrase = getCommentData(id, &_kindList(k))) {
        if (interrupt) {
            comList.clear();
            svc::Stop(commentChn);
        }
        comList.push_back(phrase);
    }
    resetCommentTime();
    return 0;
}

int TGlobalSnd::_requestComment(const std::string& prefix, int interrupt, int k, bool gated) {
    // Gated requests are dropped, not delayed, until commentTime is reached.
    if (gated && svc::milliSecs() < commentTime) return 0;
    std::string stem = prefix + kindStem(k);
    // The number is drawn among this commentator's phrases, so every draw
    // names one whatever the other commentator has.
    int count = _countPhrases(stem, k);
    // With no phrase to pick, only the silence restarts and 0 is returned.
    if (count == 0) return resetCommentTime();
    // With count 4, the phrase is one of stem1 to stem4.
    return _queueComment(stem + std::to_string(svc::rand(1, count)), interrupt, k);
}

int TGlobalSnd::playWaitingComment(const std::string& prefix, int interrupt) {
    return _requestComment(prefix, interrupt, COMMENTS_NEUTRAL, true);
}
int TGlobalSnd::playToMuchDeckComment(const std::string& prefix, int interrupt) {
    return _requestComment(prefix, interrupt, COMMENTS_NEUTRAL, true);
}
int TGlobalSnd::playNeutralComment(const std::string& prefix, int interrupt) {
    return _requestComment(prefix, interrupt, COMMENTS_NEUTRAL, true);
}
int TGlobalSnd::playRestoreComment(const std::string& prefix, int interrupt) {
    return _requestComment(prefix, interrupt, COMMENTS_BAD, true);
}
int TGlobalSnd::playBadComment(const std::string& prefix, int interrupt) {
    return _requestComment(prefix, interrupt, COMMENTS_BAD, true);
}
int TGlobalSnd::playPassComment(const std::string& prefix, int interrupt) {
    return _requestComment(prefix, interrupt, COMMENTS_GOOD, true);
}
int TGlobalSnd::playGoodComment(const std::string& prefix, int interrupt) {
    return _requestComment(prefix, interrupt, COMMENTS_GOOD, true);
}

int TGlobalSnd::playOpponentGool(const std::string& prefix, int interrupt) {
    static constexpr int AFTER_GOAL[] = {1, 5, 7};
    // The phrase number is taken from the three listed, by svc::rand(0, 2); this request is not
    // gated.
    int number = AFTER_GOAL[svc::rand(0, 2)];
    return _queueComment(prefix + kindStem(COMMENTS_BAD) + std::to_string(number), interrupt, COMMENTS_BAD);
}

int TGlobalSnd::playIntroComment(const std::string& prefix, int interrupt) {
    // Intro and goal phrases are numbered 1 to 5 without counting the list and are not gated.
    return _queueComment(prefix + kindStem(COMMENTS_INTRO) + std::to_string(svc::rand(1, 5)), interrupt,
                         COMMENTS_INTRO);
}

int TGlobalSnd::playGoalComment(const std::string& prefix, int interrupt) {
    return _queueComment(prefix + kindStem(COMMENTS_GOAL) + std::to_string(svc::rand(1, 5)), interrupt,
                         COMMENTS_GOAL);
}

int TGlobalSnd::playBeginComment(const std::string& prefix, int interrupt) {
    // Gated by hand, with phrase numbers 1 to 6.
    if (svc::milliSecs() < commentTime) return 0;
    return _queueComment(prefix + kindStem(COMMENTS_BEGIN) + std::to_string(svc::rand(1, 6)), interrupt,
                         COMMENTS_BEGIN);
}

TSoundDataPtr TGlobalSnd::getNextComment() {
    if (comList.empty()) return nullptr;
    TSoundDataPtr phrase = comList.front();
    comList.pop_front();
    return phrase;
}

int TGlobalSnd::_updateComment() {
    // A phrase is never cut by the next one; the queue moves only when the channel is free.
    if (playing(commentChn)) return 0;
    // Phrases whose set was never loaded are skipped, not left to block the queue.
    while (TSoundDataPtr phrase = getNextComment()) {
        if (!phrase->snd) continue;
        commentChn = svc::cueSound(phrase->snd);
        // Each new phrase takes the current comment volume from the settings.
        svc::SetVolume(commentChn, settings->commentVol);
        svc::SetPaused(commentChn, 0);
        return 1;
    }
    return 0;
}

int TGlobalSnd::setCommentVol(float v) {
    // Changes only the channel now playing; later phrases use settings->commentVol.
    svc::SetVolume(commentChn, v);
    return 0;
}

// --- music ---

int TGlobalSnd::winLevel() {
    return playMyMusic("match-win");
}
int TGlobalSnd::loseLevel() {
    return playMyMusic("match-lost");
}

std::vector<TMusicDataPtr> TGlobalSnd::levelMusics() const {
    std::vector<TMusicDataPtr> tunes;
    for (const TMusicDataPtr& music : musics) {
        std::string_view id = music->id;
        // A shorter id gives a shorter substr, which cannot match the prefix.
        if (sameTextNoCase(id.substr(0, LEVEL_MUSIC_PREFIX.size()), LEVEL_MUSIC_PREFIX))
            tunes.push_back(music);
    }
    return tunes;
}

int TGlobalSnd::playLevelMusic() {
    std::vector<TMusicDataPtr> tunes = levelMusics();
    if (tunes.empty()) return 0;
    // rand(1, n) - 1 gives an index from 0 to n - 1.
    return playMyMusic(tunes[std::size_t(svc::rand(1, int(tunes.size())) - 1)]);
}

int TGlobalSnd::mustPlayNewMusic() const {
    // 1 when the new channel is silent, so a new tune can simply take its place without a
    // cross-fade.
    return playing(newMusicCHN) ? 0 : 1;
}

int TGlobalSnd::playMyMusic(std::string_view id) {
    return playMyMusic(getMusicData(id));
}

int TGlobalSnd::playMyMusic(const TMusicDataPtr& music) {
    if (!music || !music->snd) return 0;
    // When muted, the tune is only remembered as newMusicData, so playMusicBack or setMusicVol can
    // start it later.
    if (settings->mute) return _keepSilent(music);
    if (!mustPlayNewMusic()) {
        // A third piece during a cross-fade: the one already fading out is
        // cut, since a released one-shot channel would play on unfaded.
        svc::Stop(oldMusicCHN);
        // The tune now playing becomes the one fading out, starting from full volume.
        oldMusicData = newMusicData;
        oldMusicCHN = newMusicCHN;
        oldPer = 1.0f;
    }
    newMusicData = music;
    newMusicCHN = svc::cueSound(music->snd);
    // Starts silent with newPer at 0; update raises its volume frame by frame.
    svc::SetVolume(newMusicCHN, 0.0f);
    svc::SetPaused(newMusicCHN, 0);
    newPer = 0.0f;
    return 1;
}

int TGlobalSnd::_keepSilent(const TMusicDataPtr& music) {
    for (svc::TChannelPtr* channel : {&oldMusicCHN, &newMusicCHN}) {
        svc::Stop(*channel);
        channel->reset();
    }
    oldMusicData.reset();
    newMusicData = music;
    oldPer = 0.0f;
    newPer = 0.0f;
    return 0;
}

int TGlobalSnd::stopAllMusic() {
    if (playing(newMusicCHN)) svc::SetPaused(newMusicCHN, 1);
    if (playing(oldMusicCHN)) svc::SetPaused(oldMusicCHN, 1);
    return 0;
}

int TGlobalSnd::playMusicBack() {
    if (!newMusicData) return 0;
    if (!playing(newMusicCHN)) return playMyMusic(newMusicData);
    svc::SetPaused(newMusicCHN, 0);
    return 0;
}

int TGlobalSnd::setMusicVol(float v) {
    // Turning the volume up from zero starts newMusicData again, because setting zero had stopped
    // and dropped its channel.
    if (musicVol == 0.0f && v > 0.0f) {
        playMyMusic(newMusicData);
    } else {
        if (oldMusicCHN) svc::SetVolume(oldMusicCHN, v * oldPer * musicSpecVol);
        if (newMusicCHN) svc::SetVolume(newMusicCHN, v * newPer * musicSpecVol);
    }
    if (v == 0.0f) {
        if (playing(oldMusicCHN)) svc::Stop(oldMusicCHN);
        if (playing(newMusicCHN)) svc::Stop(newMusicCHN);
        newMusicCHN.reset();
    }
    // Stored last, so the test at the top always compares against the previous value.
    musicVol = v;
    return 0;
}

// --- lookups ---

TMusicDataPtr TGlobalSnd::getMusicData(std::string_view id) const {
    return findById(musics, id);
}

TSoundDataPtr TGlobalSnd::getSoundData(std::string_view id) const {
    return findById(sounds, id);
}

TSoundDataPtr TGlobalSnd::getCommentData(std::string_view id, const std::vector<TSoundDataPtr>* list) const {
    return findById(list ? *list : comments, id);
}

// --- every frame ---

int TGlobalSnd::update() {
    svc::updateSound();
    // newPer rises and oldPer falls by FADE_STEP * delta each frame, both clamped to the range 0
    // to 1.
    newPer = std::min(1.0f, newPer + FADE_STEP * delta);
    oldPer = std::max(0.0f, oldPer - FADE_STEP * delta);
    if (oldMusicCHN) {
        if (playing(oldMusicCHN)) svc::SetVolume(oldMusicCHN, oldPer * settings->musicVol * musicSpecVol);
        // A fully faded old tune is stopped and released, freeing the old slot for the next
        // cross-fade.
        if (oldPer == 0.0f) {
            svc::Stop(oldMusicCHN);
            oldMusicCHN.reset();
            oldMusicData.reset();
        }
    }
    // musicSpecVol scales the music on top of the settings volume and the fade.
    if (playing(newMusicCHN)) svc::SetVolume(newMusicCHN, settings->musicVol * newPer * musicSpecVol);
    for (const TSoundDataPtr& sound : sounds) sound->update();
    _updateComment();
    return 0;
}

int TGlobalSnd::pauseSounds() {
    suspended.clear();
    // Only channels that are playing and not already paused are recorded, so resumeSounds does not
    // unpause music that stopAllMusic had paused.
    for (const svc::TChannelPtr& channel : {newMusicCHN, oldMusicCHN, commentChn}) {
        if (playing(channel) && !svc::ChannelPaused(channel)) {
            svc::SetPaused(channel, 1);
            suspended.push_back(channel);
        }
    }
    return 0;
}

int TGlobalSnd::resumeSounds() {
    // The list is emptied after resuming, so a second call resumes nothing.
    for (const svc::TChannelPtr& channel : suspended) svc::SetPaused(channel, 0);
    suspended.clear();
    return 0;
}
