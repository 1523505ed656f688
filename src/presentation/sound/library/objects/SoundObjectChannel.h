#pragma once

#include "presentation/sound/library/objects/SoundObjectPool.h"

namespace Nivora::Sound {

/// Plays up to `LimitCount` sounds; one more cuts the oldest off.
class SoundObjectChannel {
public:
    static constexpr int LIST_CAPACITY = 16;

    void Initialize(Handle<Transform> parentTransform, Ptr<SoundObjectPool> soundObjectPool);
    void SetSpatialDatabase(Ptr<SpatialDatabase> database) { spatialDatabase = std::move(database); }

    /// Takes the holder's reference over. The data's volume scale is applied twice.
    void Play(const Ptr<SoundData>& data, const Ptr<Velk::SoundHolder>& holder, const Vector3& pos = Vector3::Zero());
    void OnLateUpdate();
    void StopAll();

    /// At least 1.
    int32_t LimitCount = 1;
    Ptr<SpatialDatabase> spatialDatabase;
    float ChannelVolume = 1;
    Ptr<AudioMixerGroup> OutputMixerGroup;

private:
    void StopOldest();
    void DropEnded();

    Handle<Transform> m_ParentTransform;
    std::vector<SoundLease> m_SoundObjectList;
    Ptr<SoundObjectPool> m_SoundObjectPool;
};

} // namespace Nivora::Sound
