#pragma once
// One effect or commentary phrase (TSoundData) and one piece of music
// (TMusicData), as the sound manager lists them from data/globalSnd.dat.
//
// Ownership: the sound manager holds every entry by shared_ptr; its kind
// lists and the commentary queue share the same entries. An entry owns its
// loaded sound and the channels of its instances now playing.
#include <array>
#include <memory>
#include <string>

#include "services/Sound.h"

// At most this many instances of one effect play at once.
constexpr int MAX_SOUND_INSTANCES = 6;

class TSoundData {
public:
    std::string id;
    std::string url;
    svc::TSoundPtr snd;  // nullptr until loaded, or when loading failed
    std::array<svc::TChannelPtr, MAX_SOUND_INSTANCES> chn;
    std::string typ;  // commentary kind in upper case; "" for effects

    // One more instance at the given volume in the first free slot; dropped
    // when all slots play or the sound is not loaded. 1 when it started.
    int playMe(float volume);
    // An instance at speed r / 25 (r kept within 1..25), not held in a slot:
    // it plays to its end on its own. Returns its channel (nullptr when the
    // sound is not loaded).
    svc::TChannelPtr playWithRate(int r, float volume);
    // Frees the slots of finished instances.
    int update();

    int playingInstances() const;
};
using TSoundDataPtr = std::shared_ptr<TSoundData>;

class TMusicData {
public:
    std::string id;
    std::string url;
    svc::TSoundPtr snd;  // nullptr until its set is loaded
    int loop = 0;        // 1 loads it as a looping sound
};
using TMusicDataPtr = std::shared_ptr<TMusicData>;
