#pragma once

#include "presentation/sound/library/SoundData.h"
#include "presentation/sound/library/objects/SoundObject.h"

namespace Nivora::Sound {

/// The requested and playing objects of one sound id, under that sound's rules of interval, limit and stagger.
/// An object counts until its lease is over, so nobody has to report its end.
class PlayingSoundList {
public:
    static constexpr int REQUEST_CAPACISTY = 16;
    static constexpr int AUDIO_OBJECTS_CAPACISTY = 100;

    explicit PlayingSoundList(const SoundData& data);

    /// Requested, playing and fading objects.
    int PlayingCount() const;
    bool IsPlaying() const { return PlayingCount() > 0; }
    bool CanPlay() const;

    void Request(const Handle<SoundObject>& soundObject);
    /// Starts the frame's requests, each later and quieter than the one before.
    void PlayRequestSounds(const Ptr<AudioMixerGroup>& mixer);
    void OnLateUpdate();

    /// Stops the object at once if it is in this list.
    void Stop(const Handle<SoundObject>& soundObject);
    /// Stops counting a playing object, without stopping it.
    void Remove(const Handle<SoundObject>& soundObject);
    /// Fades out what plays and cancels the requests.
    void StopAll();

    uint32_t Priority;
    float IntervalTime;
    int32_t LimitNum;
    /// The game time of the last request.
    double TimeAtPlay = 0;

private:
    void CullOldest();

    SoundData::CullingTypes m_CullingType;
    float m_SimultaneousDelayTime;
    float m_SimultaneousVolumeScale;
    // Stopping a sound runs its listeners, which may add to these: walk them by index.
    std::vector<SoundLease> m_RequestList;
    std::vector<SoundLease> m_SoundObjectList;
};

} // namespace Nivora::Sound
