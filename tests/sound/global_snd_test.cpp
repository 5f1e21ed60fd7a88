/*
 * Exercises TGlobalSnd through the SoundManagerTest fixture, whose setupDefault and setupWith
 * write a sound table and run setup. The tests cover effect slots capped at six, rate playback,
 * music fade-in and cross-fades, mute and suspension, and the commentary queue with its ten-second
 * gate. Time moves either through frames(), which drives the per-frame fades, or through
 * svc::advanceManualTime for the millisecond gate. Randomness is fixed with svc::seedRnd. Results
 * are read from channels through svc::Playing, ChannelVolume and ChannelPaused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "sound/GlobalSnd.h"
#include "sound_test_support.h"

namespace {

using sound_test::SoundManagerTest;
using sound_test::TTableEntry;

// --- set-up ---

TEST_F(SoundManagerTest, SetupListsEverythingAndSortsPhrasesByKind) {
    TGlobalSnd& snd = setupDefault();
    EXPECT_EQ(snd.musics.size(), 4u);
    // The third column of a music entry is its loop flag: "1" loops and "0" plays once, as with
    // match-win elsewhere in this file.
    EXPECT_EQ(snd.musics[0]->loop, 1);
    EXPECT_EQ(snd.musics[2]->loop, 0);
    EXPECT_EQ(snd.sounds.size(), 4u);
    EXPECT_EQ(snd.comments.size(), 31u);
    // Any word other than the five kinds makes a good phrase; case does not matter.
    EXPECT_EQ(snd.goodFeedbacks.size(), 5u);
    EXPECT_EQ(snd.badFeedbacks.size(), 8u);
    EXPECT_EQ(snd.neutralFeedbacks.size(), 2u);
    EXPECT_EQ(snd.introFeedbacks.size(), 5u);
    EXPECT_EQ(snd.goalFeedbacks.size(), 5u);
    EXPECT_EQ(snd.beginFeedbacks.size(), 6u);
    EXPECT_EQ(snd.neutralFeedbacks[0]->typ, "NEUTRAL");
    // Lookups ignore case; missing ids give nothing.
    EXPECT_EQ(snd.getMusicData("TABS"), snd.musics[1]);
    EXPECT_EQ(snd.getSoundData("Long"), snd.sounds[0]);
    EXPECT_EQ(snd.getCommentData("KALVO-good-2", nullptr), snd.goodFeedbacks[4]);
    EXPECT_EQ(snd.getCommentData("bad-1", &snd.goodFeedbacks), nullptr);
    EXPECT_EQ(snd.getSoundData("nothing"), nullptr);
    EXPECT_EQ(snd.getMusicData(""), nullptr);
}

// The table holds one effect and two pieces; the second points at gone.ogg in the test folder,
// which the test never creates. It also holds one good phrase and one bad phrase, so the calls
// below can show which sets load what.
TEST_F(SoundManagerTest, MusicAndPhrasesLoadOnlyWithTheirSet) {
    std::vector<TTableEntry> comments;
    sound_test::addPhrases(comments, "", "good", 1, "GOOD");
    sound_test::addPhrases(comments, "", "bad", 1, "BAD");
    std::string path = (dir_ / "globalSnd.dat").string();
    std::ofstream(path) << sound_test::soundTable(
        {{"a", SOUND_FIXTURE, "1"}, {"gone", (dir_ / "gone.ogg").string(), "1"}},
        {{"long", SOUND_FIXTURE, ""}}, comments);
    TGlobalSnd& snd = globalSnd();
    snd.dataFile = path;
    snd.setup();
    EXPECT_NE(snd.sounds[0]->snd, nullptr) << "effects load with setup";
    EXPECT_EQ(snd.musics[0]->snd, nullptr);
    EXPECT_EQ(snd.goodFeedbacks[0]->snd, nullptr);

    // After music sets 1 to 3 are requested, the first piece has sound data and "gone" still has
    // none. Playing "gone" then returns 0 and opens no channel.
    snd._setupExctMusic(1);
    snd._setupExctMusic(2);  // missing: a message box, and it stays silent
    snd._setupExctMusic(3);  // no such set
    // Here comment set 2 loads the bad phrase and not the good one.
    snd._setupExctComments(2);
    EXPECT_NE(snd.musics[0]->snd, nullptr);
    EXPECT_EQ(snd.musics[1]->snd, nullptr);
    EXPECT_NE(snd.badFeedbacks[0]->snd, nullptr);
    EXPECT_EQ(snd.goodFeedbacks[0]->snd, nullptr);
    EXPECT_EQ(snd.playMyMusic("gone"), 0);
    EXPECT_EQ(snd.newMusicCHN, nullptr);
}

// --- effects ---

TEST_F(SoundManagerTest, EffectInstancesUpToSixAtOnce) {
    struct TCase {
        int requests;
        int playing;
    };
    // Each case gives the requests and the instances expected to play; every request past the
    // sixth returns 0. resetGlobalSnd runs first in every case, so no slot is held over from the
    // one before.
    for (TCase c : {TCase{1, 1}, TCase{2, 2}, TCase{6, 6}, TCase{7, 6}, TCase{12, 6}}) {
        resetGlobalSnd();
        TGlobalSnd& snd = setupDefault();
        int started = 0;
        for (int i = 0; i < c.requests; i++) started += snd.playMySound("long");
        EXPECT_EQ(snd.getSoundData("long")->playingInstances(), c.playing) << c.requests << " requests";
        EXPECT_EQ(started, c.playing) << c.requests << " requests";
        for (const svc::TChannelPtr& channel : snd.getSoundData("long")->chn) {
            if (channel) {
                EXPECT_FLOAT_EQ(svc::ChannelVolume(channel), 0.4f) << "the options' sound volume";
            }
        }
    }
}

TEST_F(SoundManagerTest, FinishedInstancesFreeTheirSlots) {
    TGlobalSnd& snd = setupDefault();
    TSoundDataPtr effect = snd.getSoundData("long");
    // All six slots are filled here, so the seventh request below returns 0.
    for (int i = 0; i < 6; i++) snd.playMySound(effect);
    EXPECT_EQ(snd.playMySound(effect), 0);
    // Stopping channels from outside does not free their slots; only update clears finished
    // entries in chn.
    svc::Stop(effect->chn[2]);
    svc::Stop(effect->chn[4]);
    snd.update();
    EXPECT_EQ(effect->chn[2], nullptr) << "update empties the slots of finished instances";
    EXPECT_EQ(effect->chn[4], nullptr);
    // Slots 2 and 4 are free, and the new instance goes to 2, the lower index.
    EXPECT_EQ(snd.playMySound(effect), 1);
    EXPECT_NE(effect->chn[2], nullptr) << "the first free slot is taken";
    EXPECT_EQ(effect->playingInstances(), 5);
}

TEST_F(SoundManagerTest, EffectsThatCannotPlayStartNothing) {
    TGlobalSnd& snd = setupDefault();
    // An empty id, an unknown id, a null pointer and a sound without loaded data each return 0 and
    // start nothing.
    EXPECT_EQ(snd.playMySound(""), 0);
    EXPECT_EQ(snd.playMySound("no-such-effect"), 0);
    EXPECT_EQ(snd.playMySound(TSoundDataPtr{}), 0);
    EXPECT_EQ(snd.playMySound("missing"), 0) << "a sound that did not load";
    EXPECT_EQ(snd.getSoundData("missing")->playingInstances(), 0);
}

TEST_F(SoundManagerTest, SoundVolumeZeroStartsNoEffectButMusicAndCommentaryGoOn) {
    TGlobalSnd& snd = setupDefault();
    // An effect volume of 0 blocks playMySound and click, but not music or commentary.
    soundSettings().soundVol = 0.0f;
    EXPECT_EQ(snd.playMySound("long"), 0);
    EXPECT_EQ(snd.click(), 0);
    EXPECT_EQ(snd.getSoundData("long")->playingInstances(), 0);
    EXPECT_EQ(snd.playMyMusic("menu"), 1);
    EXPECT_EQ(svc::Playing(snd.newMusicCHN), 1);
    // The request only queues a phrase; update starts it on commentChn.
    snd.playIntroComment("", 0);
    snd.update();
    EXPECT_EQ(svc::Playing(snd.commentChn), 1);
}

TEST_F(SoundManagerTest, ClickPlaysOneOfTheTwoClicks) {
    TGlobalSnd& snd = setupDefault();
    // Each click starts exactly one instance of click-1 or click-2, so the two counts add up to
    // six.
    for (int i = 0; i < 6; i++) snd.click();
    int clicks =
        snd.getSoundData("click-1")->playingInstances() + snd.getSoundData("click-2")->playingInstances();
    EXPECT_EQ(clicks, 6);
    EXPECT_GT(snd.getSoundData("click-1")->playingInstances(), 0) << "seed 7 draws both";
    EXPECT_GT(snd.getSoundData("click-2")->playingInstances(), 0);
}

TEST_F(SoundManagerTest, PlayWithRateKeepsTheRateBetweenOneAndTwentyFifths) {
    TGlobalSnd& snd = setupDefault();
    struct TCase {
        int r;
        float rate;  // 1 / 25 is below the slowest rate a channel takes, 0.05
    };
    // The rate is r / 25, kept within 0.05 and 1: 10 gives 0.4, 2 gives 0.08, 50 gives 1, and 0 or
    // -3 give 0.05.
    for (TCase c : {TCase{25, 1.0f}, TCase{10, 0.4f}, TCase{50, 1.0f}, TCase{2, 0.08f}, TCase{0, 0.05f},
                    TCase{-3, 0.05f}}) {
        svc::TChannelPtr channel = snd.getSoundData("long")->playWithRate(c.r, 0.4f);
        EXPECT_FLOAT_EQ(svc::ChannelRate(channel), c.rate) << "r = " << c.r;
        EXPECT_EQ(svc::Playing(channel), 1) << "r = " << c.r;
        svc::Stop(channel);
    }
    // Channels from playWithRate are not stored in chn, so they do not count as playing instances.
    EXPECT_EQ(snd.getSoundData("long")->playingInstances(), 0) << "rate instances take no slot";
    EXPECT_EQ(snd.getSoundData("missing")->playWithRate(25, 0.4f), nullptr);
}

// --- music ---

TEST_F(SoundManagerTest, FirstMusicFadesIn) {
    TGlobalSnd& snd = setupDefault();
    ASSERT_EQ(snd.playMyMusic("menu"), 1);
    EXPECT_EQ(snd.newMusicData, snd.getMusicData("menu"));
    // The new piece starts at volume 0. Its volume is musicVol × newPer × 0.5; newPer rises about
    // 0.03 per frame, so after 10 frames it is 0.3 and the volume is 0.3 × 0.3 × 0.5 = 0.045.
    EXPECT_FLOAT_EQ(svc::ChannelVolume(snd.newMusicCHN), 0.0f);
    EXPECT_EQ(snd.oldMusicCHN, nullptr);
    frames(10);
    EXPECT_NEAR(svc::ChannelVolume(snd.newMusicCHN), 0.3f * 0.3f * 0.5f, 1e-4f) << "music x fade x 0.5";
    frames(30);
    // After 40 frames newPer is capped at 1.
    EXPECT_FLOAT_EQ(snd.newPer, 1.0f);
    EXPECT_NEAR(svc::ChannelVolume(snd.newMusicCHN), 0.3f * 0.5f, 1e-5f);
}

TEST_F(SoundManagerTest, MusicChangeCrossFadesOverAbout33FramesAndStopsTheOld) {
    TGlobalSnd& snd = setupDefault();
    snd.playMyMusic("menu");
    frames(40);
    svc::TChannelPtr menu = snd.newMusicCHN;
    ASSERT_EQ(snd.playMyMusic("tabs"), 1);
    // A second piece moves the current channel, data and fade into the old slot; the new piece
    // starts at newPer 0.
    EXPECT_EQ(snd.oldMusicCHN, menu);
    EXPECT_EQ(snd.oldMusicData, snd.getMusicData("menu"));
    EXPECT_EQ(snd.newMusicData, snd.getMusicData("tabs"));
    EXPECT_FLOAT_EQ(snd.oldPer, 1.0f);
    EXPECT_FLOAT_EQ(snd.newPer, 0.0f);

    frames(10);
    // After 10 frames the old fade has fallen from 1 to 0.7 while the new one has risen to 0.3.
    EXPECT_NEAR(svc::ChannelVolume(menu), 0.7f * 0.3f * 0.5f, 1e-4f);
    EXPECT_NEAR(svc::ChannelVolume(snd.newMusicCHN), 0.3f * 0.3f * 0.5f, 1e-4f);
    // At about 0.03 a frame, oldPer is still above zero after 32 frames (about 0.04). It drops
    // below zero by frame 34, when the old channel stops and oldMusicCHN becomes null.
    frames(22);
    EXPECT_EQ(svc::Playing(menu), 1) << "still fading after 32 frames";
    frames(2);
    EXPECT_EQ(svc::Playing(menu), 0) << "stopped after 34 frames";
    EXPECT_EQ(snd.oldMusicCHN, nullptr);
    EXPECT_EQ(svc::Playing(snd.newMusicCHN), 1);
    EXPECT_NEAR(svc::ChannelVolume(snd.newMusicCHN), 0.3f * 0.5f, 1e-5f);
}

TEST_F(SoundManagerTest, AThirdMusicDuringAFadeCutsThePieceFadingOut) {
    TGlobalSnd& snd = setupDefault();
    // A third request during a fade stops the piece fading out at once. The piece fading in, menu,
    // moves to the old slot, and match-lost becomes the new piece.
    snd.winLevel();  // a piece that plays once
    frames(5);
    svc::TChannelPtr win = snd.newMusicCHN;
    snd.playMyMusic("menu");
    frames(5);
    svc::TChannelPtr menu = snd.newMusicCHN;
    snd.loseLevel();
    EXPECT_EQ(svc::Playing(win), 0) << "not left to play on without a fade";
    EXPECT_EQ(snd.oldMusicCHN, menu);
    EXPECT_EQ(snd.newMusicData, snd.getMusicData("match-lost"));
}

TEST_F(SoundManagerTest, MusicVolumeZeroStopsAndRaisingItRestartsWithAFadeIn) {
    TGlobalSnd& snd = setupDefault();
    snd.setMusicVol(0.3f);
    snd.playMyMusic("menu");
    frames(40);
    svc::TChannelPtr before = snd.newMusicCHN;

    // The option and setMusicVol are both set to 0. The channel stops and newMusicCHN becomes
    // null, while mustPlayNewMusic still reports that newMusicData has to play.
    soundSettings().musicVol = 0.0f;
    snd.setMusicVol(0.0f);
    EXPECT_EQ(svc::Playing(before), 0);
    EXPECT_EQ(snd.newMusicCHN, nullptr);
    EXPECT_EQ(snd.mustPlayNewMusic(), 1);
    frames(5);

    soundSettings().musicVol = 0.6f;
    // Raising the volume again restarts the remembered piece on a new channel, from newPer 0 and
    // volume 0.
    snd.setMusicVol(0.6f);
    ASSERT_NE(snd.newMusicCHN, nullptr);
    EXPECT_NE(snd.newMusicCHN, before) << "started again from the beginning";
    EXPECT_EQ(snd.newMusicData, snd.getMusicData("menu"));
    EXPECT_EQ(svc::Playing(snd.newMusicCHN), 1);
    EXPECT_FLOAT_EQ(snd.newPer, 0.0f);
    EXPECT_FLOAT_EQ(svc::ChannelVolume(snd.newMusicCHN), 0.0f);
    frames(40);
    EXPECT_NEAR(svc::ChannelVolume(snd.newMusicCHN), 0.6f * 0.5f, 1e-5f);
}

TEST_F(SoundManagerTest, MusicVolumeChangeScalesBothChannelsByTheirFade) {
    TGlobalSnd& snd = setupDefault();
    snd.setMusicVol(0.3f);
    snd.playMyMusic("menu");
    frames(40);
    snd.playMyMusic("tabs");
    frames(10);
    snd.setMusicVol(0.8f);
    // A volume change applies at once to both channels of a cross-fade, each scaled by its own
    // fade.
    EXPECT_NEAR(svc::ChannelVolume(snd.oldMusicCHN), 0.8f * snd.oldPer * 0.5f, 1e-5f);
    EXPECT_NEAR(svc::ChannelVolume(snd.newMusicCHN), 0.8f * snd.newPer * 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(snd.musicVol, 0.8f);
}

TEST_F(SoundManagerTest, UnknownOrUnloadedMusicChangesNothing) {
    TGlobalSnd& snd = setupDefault();
    snd.playMyMusic("menu");
    svc::TChannelPtr menu = snd.newMusicCHN;
    // An unknown id or a null pointer returns 0 and leaves both channels as they were.
    EXPECT_EQ(snd.playMyMusic("no-such-music"), 0);
    EXPECT_EQ(snd.playMyMusic(TMusicDataPtr{}), 0);
    EXPECT_EQ(snd.newMusicCHN, menu);
    EXPECT_EQ(snd.oldMusicCHN, nullptr);
}

TEST_F(SoundManagerTest, ALevelPlaysOnlyTheLevelTunesAndEachOfThem) {
    // The menu's and the tables' tunes sit between the level tunes.
    TGlobalSnd& snd = setupWith({{"menu", SOUND_FIXTURE, "1"},
                                 {"level-1", SOUND_FIXTURE, "1"},
                                 {"tabs", SOUND_FIXTURE, "1"},
                                 {"Level-2", SOUND_FIXTURE, "1"},
                                 {"match-win", SOUND_FIXTURE, "0"},
                                 {"level-3", SOUND_FIXTURE, "1"}},
                                {}, {});
    std::set<std::string> played;
    // The 40 seeds draw all three level pieces and never the others, whatever their case.
    // frames(40) lets each fade finish before the next draw.
    for (uint32_t seed = 1; seed <= 40; seed++) {
        svc::seedRnd(seed);
        ASSERT_EQ(snd.playLevelMusic(), 1) << "seed " << seed;
        played.insert(snd.newMusicData->id);
        frames(40);
    }
    EXPECT_EQ(played, (std::set<std::string>{"level-1", "Level-2", "level-3"}));

    // With no level piece in the table, playLevelMusic returns 0 and the current piece keeps
    // playing.
    TGlobalSnd& none = setupWith({{"menu", SOUND_FIXTURE, "1"}, {"tabs", SOUND_FIXTURE, "1"}}, {}, {});
    none.playMyMusic("menu");
    EXPECT_EQ(none.playLevelMusic(), 0) << "no level tune: the music goes on";
    EXPECT_EQ(none.newMusicData, none.getMusicData("menu"));
}

// Every kind of tune the game plays, as the game asks for it.
struct TTuneKind {
    const char* name;
    // The result of the call, 0 or 1, as returned by playMyMusic and the others.
    std::function<int(TGlobalSnd&)> play;
    const char* id;  // the piece it plays
};
const TTuneKind TUNE_KINDS[] = {
    {"menu", [](TGlobalSnd& s) { return s.playMyMusic("menu"); }, "menu"},
    {"tables", [](TGlobalSnd& s) { return s.playMyMusic("tabs"); }, "tabs"},
    {"level", [](TGlobalSnd& s) { return s.playLevelMusic(); }, "level-1"},
    {"won", [](TGlobalSnd& s) { return s.winLevel(); }, "match-win"},
    {"lost", [](TGlobalSnd& s) { return s.loseLevel(); }, "match-lost"},
};

TEST_F(SoundManagerTest, MuteSilencesEveryTuneAndUnmuteBringsInTheLatest) {
    TGlobalSnd& snd = setupWith({{"menu", SOUND_FIXTURE, "1"},
                                 {"tabs", SOUND_FIXTURE, "1"},
                                 {"level-1", SOUND_FIXTURE, "1"},
                                 {"match-win", SOUND_FIXTURE, "0"},
                                 {"match-lost", SOUND_FIXTURE, "0"}},
                                {}, {});
    // All 25 pairs are tried: the first tune plays unmuted, then mute is set and stopAllMusic
    // pauses it. The second request must then return 0 and sound nothing, yet still set
    // newMusicData, so that playMusicBack after unmuting starts that tune.
    for (const TTuneKind& before : TUNE_KINDS) {
        for (const TTuneKind& kind : TUNE_KINDS) {
            soundSettings().mute = 0;
            before.play(snd);
            frames(40);
            // Muted while one tune plays, then the game asks for another.
            soundSettings().mute = 1;
            snd.stopAllMusic();
            EXPECT_EQ(kind.play(snd), 0) << before.name << ", then " << kind.name;
            frames(10);
            for (const svc::TChannelPtr& channel : {snd.newMusicCHN, snd.oldMusicCHN}) {
                // stopAllMusic pauses rather than stops, so a channel counts as sounding only if
                // it plays and is not paused.
                bool sounding = svc::Playing(channel) && !svc::ChannelPaused(channel);
                EXPECT_FALSE(sounding) << before.name << ", then " << kind.name;
            }
            EXPECT_EQ(snd.newMusicData, snd.getMusicData(kind.id)) << kind.name;

            soundSettings().mute = 0;
            snd.playMusicBack();
            ASSERT_TRUE(svc::Playing(snd.newMusicCHN)) << kind.name;
            EXPECT_EQ(svc::ChannelPaused(snd.newMusicCHN), 0) << kind.name;
            EXPECT_EQ(snd.newMusicData, snd.getMusicData(kind.id)) << kind.name << " comes in on unmute";
        }
    }
}

TEST_F(SoundManagerTest, StopAllMusicPausesAndPlayMusicBackResumesOrRestarts) {
    TGlobalSnd& snd = setupDefault();
    snd.playMyMusic("menu");
    frames(5);
    snd.playMyMusic("tabs");
    // Both channels of the cross-fade are paused. playMusicBack then resumes the same channel
    // while it still exists; once that channel has been stopped, it restarts newMusicData on a new
    // one.
    snd.stopAllMusic();
    EXPECT_EQ(svc::ChannelPaused(snd.newMusicCHN), 1);
    EXPECT_EQ(svc::ChannelPaused(snd.oldMusicCHN), 1);
    svc::TChannelPtr tabs = snd.newMusicCHN;
    snd.playMusicBack();
    EXPECT_EQ(snd.newMusicCHN, tabs);
    EXPECT_EQ(svc::ChannelPaused(tabs), 0);

    svc::Stop(tabs);
    snd.playMusicBack();
    EXPECT_NE(snd.newMusicCHN, tabs) << "a channel that is gone is played again from the start";
    EXPECT_EQ(snd.newMusicData, snd.getMusicData("tabs"));
    EXPECT_EQ(svc::Playing(snd.newMusicCHN), 1);
}

TEST_F(SoundManagerTest, SuspendPausesAndResumesOnlyWhatWasPlaying) {
    TGlobalSnd& snd = setupDefault();
    snd.playMyMusic("menu");
    snd.playIntroComment("", 0);
    snd.update();
    snd.playMySound("long");
    // pauseSounds pauses music and commentary but leaves effect channels alone.
    snd.pauseSounds();
    EXPECT_EQ(svc::ChannelPaused(snd.newMusicCHN), 1);
    EXPECT_EQ(svc::ChannelPaused(snd.commentChn), 1);
    EXPECT_EQ(svc::ChannelPaused(snd.getSoundData("long")->chn[0]), 0) << "effects are left alone";
    snd.resumeSounds();
    EXPECT_EQ(svc::ChannelPaused(snd.newMusicCHN), 0);
    EXPECT_EQ(svc::ChannelPaused(snd.commentChn), 0);

    // Music muted on purpose stays silent across a suspension.
    snd.stopAllMusic();
    snd.pauseSounds();
    snd.resumeSounds();
    EXPECT_EQ(svc::ChannelPaused(snd.newMusicCHN), 1);
    EXPECT_EQ(svc::ChannelPaused(snd.commentChn), 0);
}

// --- commentary ---

using TRequest = int (TGlobalSnd::*)(const std::string&, int);

// One commentary request and the list stem its phrase ids must start with. gated marks requests
// that are dropped while commentTime lies ahead.
struct TRequestCase {
    const char* name;
    TRequest request;
    bool gated;
    const char* stem;  // id stem of the phrases it queues
};

// Of these, only the opponent goal, intro and goal requests bypass the gate.
const TRequestCase REQUESTS[] = {
    {"waiting", &TGlobalSnd::playWaitingComment, true, "neutral-"},
    {"too much deck", &TGlobalSnd::playToMuchDeckComment, true, "neutral-"},
    {"neutral", &TGlobalSnd::playNeutralComment, true, "neutral-"},
    {"restore", &TGlobalSnd::playRestoreComment, true, "bad-"},
    {"bad", &TGlobalSnd::playBadComment, true, "bad-"},
    {"pass", &TGlobalSnd::playPassComment, true, "good-"},
    {"good", &TGlobalSnd::playGoodComment, true, "good-"},
    {"begin", &TGlobalSnd::playBeginComment, true, "begin-"},
    {"opponent goal", &TGlobalSnd::playOpponentGool, false, "bad-"},
    {"intro", &TGlobalSnd::playIntroComment, false, "intro-"},
    {"goal", &TGlobalSnd::playGoalComment, false, "goal-"},
};

TEST_F(SoundManagerTest, GatedRequestsWithinTenSecondsAreIgnoredIntroAndGoalAreNot) {
    for (const TRequestCase& c : REQUESTS) {
        resetGlobalSnd();
        TGlobalSnd& snd = setupDefault();
        // commentTime becomes now + 10000 ms. Five seconds later a gated request adds nothing and
        // an ungated one queues a second phrase.
        snd.playGoodComment("", 0);  // opens the 10 s of silence
        ASSERT_EQ(snd.comList.size(), 1u);
        svc::advanceManualTime(5000);
        (snd.*c.request)("", 0);
        EXPECT_EQ(snd.comList.size(), c.gated ? 1u : 2u) << c.name << " 5 s after another request";
        if (!c.gated) {
            EXPECT_EQ(snd.comList.back()->id.rfind(c.stem, 0), 0u)
                << c.name << ": " << snd.comList.back()->id;
        }
        // Together with the first 5000 ms, this puts time 10001 ms after the opening request, one
        // past the gate.
        svc::advanceManualTime(5001);
        std::size_t before = snd.comList.size();
        (snd.*c.request)("", 0);
        ASSERT_EQ(snd.comList.size(), before + 1) << c.name << " after the silence";
        EXPECT_EQ(snd.comList.back()->id.rfind(c.stem, 0), 0u) << c.name << ": " << snd.comList.back()->id;
        // An accepted request sets commentTime again, to now + 10000.
        EXPECT_EQ(snd.commentTime, svc::milliSecs() + 10000) << c.name << " starts a new silence";
    }
}

TEST_F(SoundManagerTest, AnUngatedRequestAlsoSilencesGatedOnes) {
    TGlobalSnd& snd = setupDefault();
    snd.playGoalComment("", 0);
    // An ungated goal also sets commentTime, so a good request 9999 ms later is still dropped.
    svc::advanceManualTime(9999);
    snd.playGoodComment("", 0);
    EXPECT_EQ(snd.comList.size(), 1u);
}

TEST_F(SoundManagerTest, PhrasesPlayOneAfterAnotherAtTheCommentaryVolume) {
    TGlobalSnd& snd = setupDefault();
    soundSettings().commentVol = 0.7f;
    snd.playIntroComment("", 0);
    snd.playGoalComment("", 0);
    // update starts only the first queued phrase; the goal stays queued while commentChn is busy.
    snd.update();
    svc::TChannelPtr first = snd.commentChn;
    EXPECT_EQ(svc::Playing(first), 1);
    EXPECT_FLOAT_EQ(svc::ChannelVolume(first), 0.7f);
    EXPECT_EQ(snd.comList.size(), 1u) << "the goal waits its turn";
    frames(3);
    EXPECT_EQ(snd.commentChn, first);
    // Once the first phrase has stopped, the next update starts the goal on a new channel and
    // empties the queue.
    svc::Stop(first);
    snd.update();
    EXPECT_NE(snd.commentChn, first);
    EXPECT_EQ(svc::Playing(snd.commentChn), 1);
    EXPECT_TRUE(snd.comList.empty());
    // setCommentVol also changes the phrase that is already playing.
    snd.setCommentVol(0.2f);
    EXPECT_FLOAT_EQ(svc::ChannelVolume(snd.commentChn), 0.2f);
}

TEST_F(SoundManagerTest, InterruptEmptiesTheQueueAndCutsThePhraseBeingSpoken) {
    TGlobalSnd& snd = setupDefault();
    snd.playIntroComment("", 0);
    snd.update();
    svc::TChannelPtr speaking = snd.commentChn;
    snd.playIntroComment("", 0);
    snd.playGoalComment("", 0);
    ASSERT_EQ(snd.comList.size(), 2u);

    // An interrupting request stops the phrase being spoken and drops the two queued ones. Its own
    // phrase is left as the only entry, started by the next update.
    snd.playGoalComment("", 1);
    EXPECT_EQ(svc::Playing(speaking), 0);
    ASSERT_EQ(snd.comList.size(), 1u);
    EXPECT_EQ(snd.comList.front()->id.rfind("goal-", 0), 0u);
    snd.update();
    EXPECT_EQ(svc::Playing(snd.commentChn), 1);
    EXPECT_TRUE(snd.comList.empty());
}

TEST_F(SoundManagerTest, InterruptWithoutAPhraseFoundKeepsTheQueue) {
    TGlobalSnd& snd = setupDefault();
    snd.playIntroComment("", 0);
    snd.update();
    snd.playIntroComment("", 0);
    // Nobody called "nobody-" has goal phrases.
    snd.playGoalComment("nobody-", 1);
    EXPECT_EQ(snd.comList.size(), 1u);
    EXPECT_EQ(svc::Playing(snd.commentChn), 1);
}

TEST_F(SoundManagerTest, PhraseNumbersAreDrawnAmongTheCommentatorsOwnPhrases) {
    // Five good phrases in all, two of them Kalvo's: every Kalvo request names one.
    TGlobalSnd& snd = setupDefault();
    std::set<std::string> said;
    for (int i = 0; i < 40; i++) {
        // Clearing the queue and zeroing commentTime on each pass keeps the ten-second gate from
        // dropping any request.
        snd.comList.clear();
        snd.commentTime = 0;
        // The first argument is a commentator prefix; the number is drawn only among that
        // commentator's phrases, here 1 or 2.
        snd.playGoodComment("kalvo-", 0);
        ASSERT_EQ(snd.comList.size(), 1u) << "request " << i;
        said.insert(snd.comList.front()->id);
    }
    EXPECT_EQ(said, (std::set<std::string>{"kalvo-good-1", "kalvo-good-2"}));
}

TEST_F(SoundManagerTest, OpponentGoalSaysBadOneFiveOrSeven) {
    TGlobalSnd& snd = setupDefault();
    std::set<std::string> said;
    for (int i = 0; i < 60; i++) {
        snd.comList.clear();
        // commentTime is not reset here, since this request is not gated.
        snd.playOpponentGool("", 0);
        ASSERT_EQ(snd.comList.size(), 1u);
        said.insert(snd.comList.front()->id);
    }
    EXPECT_EQ(said, (std::set<std::string>{"bad-1", "bad-5", "bad-7"}));
}

TEST_F(SoundManagerTest, PhrasesOfUnloadedSetsAreSkipped) {
    std::vector<TTableEntry> comments;
    sound_test::addPhrases(comments, "", "intro", 5, "INTRO");
    sound_test::addPhrases(comments, "", "goal", 5, "GOAL");
    std::string path = (dir_ / "globalSnd.dat").string();
    std::ofstream(path) << sound_test::soundTable({}, {}, comments);
    TGlobalSnd& snd = globalSnd();
    snd.dataFile = path;
    snd.setup();
    // Only the goal phrases get sound data, so the intro request queues nothing and the goal
    // starts with the next update.
    snd._setupExctComments(COMMENTS_GOAL);  // the intro set stays unloaded
    snd.playIntroComment("", 0);
    snd.playGoalComment("", 0);
    snd.update();
    EXPECT_EQ(svc::Playing(snd.commentChn), 1) << "the goal is spoken at once";
    EXPECT_TRUE(snd.comList.empty());
}

}  // namespace
