/*
 * Limits, starts and tracks the instances of one sound. `Request` only queues, without checking
 * `CanPlay`; `PlayRequestSounds` starts the queue and moves it to the playing list, and
 * `OnLateUpdate` updates that list and sweeps out ended leases. Either list may hold ended leases
 * for a while, so an entry is tested before it is used.
 */
#include "presentation/sound/library/objects/PlayingSoundList.h"

#include "engine/core/Clock.h"

namespace Nivora::Sound {
namespace {

bool IsRunning(const SoundLease& lease) {
    return static_cast<bool>(lease);
}

bool Holds(const std::vector<SoundLease>& leases, const Handle<SoundObject>& object) {
    // Without the null test, a null handle could match an emptied lease.
    return object && std::ranges::count(leases, object, &SoundLease::Get) > 0;
}

} // namespace

PlayingSoundList::PlayingSoundList(const SoundData& data)
    : Priority(data.Priority), IntervalTime(data.IntervalLimit), LimitNum(data.LimitNum),
      m_CullingType(data.CullingType), m_SimultaneousDelayTime(data.SimultaneousDelayTime),
      m_SimultaneousVolumeScale(data.SimultaneousVolumeScale) {
    m_RequestList.reserve(REQUEST_CAPACISTY);
    m_SoundObjectList.reserve(AUDIO_OBJECTS_CAPACISTY);
}

int PlayingSoundList::PlayingCount() const {
    // Queued requests count too, so the limit also covers sounds asked for but not yet started.
    return static_cast<int>(std::ranges::count_if(m_RequestList, IsRunning) +
                            std::ranges::count_if(m_SoundObjectList, IsRunning));
}

bool PlayingSoundList::CanPlay() const {
    const int count = PlayingCount();
    // With nothing running, neither the interval nor the limit applies, so even a limit of 0 lets
    // one sound through.
    if (count == 0)
        return true;
    const bool isTooSoon = Clock::Time() - TimeAtPlay < IntervalTime;
    const bool isFull = m_CullingType == SoundData::CullingTypes::Reject && count >= LimitNum;
    return !isTooSoon && !isFull;
}

void PlayingSoundList::Request(const Handle<SoundObject>& soundObject) {
    m_RequestList.emplace_back(soundObject);
    TimeAtPlay = Clock::Time();
}

void PlayingSoundList::PlayRequestSounds(const Ptr<AudioMixerGroup>& mixer) {
    if (m_CullingType == SoundData::CullingTypes::Overwrite && LimitNum > 0) {
        // With 5 running and a limit of 3, the two oldest are stopped. This relies on an immediate
        // stop ending the lease, or the next round would pick the same sound.
        for (int excess = PlayingCount() - LimitNum; excess > 0; --excess)
            CullOldest();
    }

    float started = 0;
    for (const SoundLease& request : m_RequestList) {
        if (!request)
            continue;
        m_SoundObjectList.push_back(request);
        // Stopped in the frame that asked for it: its fade only has to run out.
        if (request->HasStateFlag(SoundObject::StateFlags::Fadeout))
            continue;
        // With a delay time of 0.1 and a volume scale of 1, three requests get delays of 0, 0.1
        // and 0.2 and volumes divided by 1, 2 and 3. Skipped requests do not advance the count.
        request->SetDelay(started * m_SimultaneousDelayTime);
        if (m_SimultaneousVolumeScale > 0)
            request->Volume /= 1 + m_SimultaneousVolumeScale * started;
        request->SetMixerGroup(mixer);
        request->Play();
        ++started;
    }
    m_RequestList.clear();
}

void PlayingSoundList::CullOldest() {
    // New entries go to the back, so the first running one is the oldest. Started sounds go before
    // queued ones.
    if (const auto playing = std::ranges::find_if(m_SoundObjectList, IsRunning); playing != m_SoundObjectList.end())
        (*playing)->StopImmediately();
    else if (const auto request = std::ranges::find_if(m_RequestList, IsRunning); request != m_RequestList.end())
        (*request)->StopImmediately();
}

void PlayingSoundList::OnLateUpdate() {
    // Indexing stays valid if an update adds to the list; erasing waits until the walk is over.
    for (size_t i = 0; i < m_SoundObjectList.size(); ++i) {
        if (m_SoundObjectList[i])
            m_SoundObjectList[i]->OnUpdate();
    }
    std::erase_if(m_SoundObjectList, std::not_fn(IsRunning));
}

void PlayingSoundList::Stop(const Handle<SoundObject>& soundObject) {
    if (Holds(m_RequestList, soundObject) || Holds(m_SoundObjectList, soundObject))
        soundObject->StopImmediately();
}

void PlayingSoundList::Remove(const Handle<SoundObject>& soundObject) {
    const auto entry = std::ranges::find(m_SoundObjectList, soundObject, &SoundLease::Get);
    // Blanked rather than erased, so positions do not shift under a walk in progress;
    // `OnLateUpdate` sweeps it out.
    if (entry != m_SoundObjectList.end())
        *entry = {};
}

void PlayingSoundList::StopAll() {
    for (const SoundLease& playing : m_SoundObjectList) {
        if (playing)
            playing->Stop();
    }
    // The count is taken up front, so requests added while stopping are left alone.
    for (size_t i = 0, count = m_RequestList.size(); i < count; ++i) {
        if (m_RequestList[i])
            m_RequestList[i]->StopImmediately();
    }
}

} // namespace Nivora::Sound
