/*
 * Plays effect instances through each entry's slot array: playMe takes the first slot that is
 * empty or whose channel has finished, update empties finished slots, and playingInstances counts
 * the slots still sounding.
 */
#include "sound/SoundData.h"

#include <algorithm>

namespace {
// A slot is free when it holds no channel or its channel has stopped playing.
bool slotFree(const svc::TChannelPtr& channel) {
    return !channel || !svc::Playing(channel);
}
}  // namespace

int TSoundData::playMe(float volume) {
    if (!snd) return 0;
    auto slot = std::find_if(chn.begin(), chn.end(), slotFree);
    if (slot == chn.end()) return 0;
    *slot = svc::cueSound(snd);
    svc::SetVolume(*slot, volume);
    svc::SetPaused(*slot, 0);
    return 1;
}

svc::TChannelPtr TSoundData::playWithRate(int r, float volume) {
    if (!snd) return nullptr;
    // A rate of 0 would hold a voice forever on a channel no one can stop.
    r = std::clamp(r, 1, 25);
    svc::TChannelPtr channel = svc::cueSound(snd);
    svc::SetVolume(channel, volume);
    // For example, r = 10 gives speed 0.4, and r = 40, clamped to 25, gives 1.0.
    svc::SetRate(channel, float(r) / 25.0f);
    svc::SetPaused(channel, 0);
    return channel;
}

int TSoundData::update() {
    for (svc::TChannelPtr& channel : chn) {
        if (channel && !svc::Playing(channel)) channel.reset();
    }
    return 0;
}

int TSoundData::playingInstances() const {
    return int(std::count_if(chn.begin(), chn.end(), [](const svc::TChannelPtr& c) { return !slotFree(c); }));
}
