#pragma once

#include "presentation/sound/SoundDef.h"
#include "presentation/sound/library/objects/SoundControlGroup.h"
#include "presentation/sound/library/objects/SoundObjectPool.h"

namespace Velk {
class AudioMixerController;
class SoundResourceManager;
} // namespace Velk

namespace Nivora::Sound {

/// Plays effects, interface sounds, jingles and ambience: borrows an object, loads its data and hands it to the group
/// of its category.
class SoundObjectController : public Object, public IDisposable {
public:
    void Initialize(const Handle<Transform>& parent, Ptr<Velk::SoundResourceManager> soundResourceManager,
                    const Velk::AudioMixerController& audioMixerController);
    void Dispose() override { m_SoundObjectPool->Dispose(); }
    void SetSpatialDatabase(Ptr<SpatialDatabase> spatialDatabase) { m_SpatialDatabase = std::move(spatialDatabase); }

    /// Returns before the data has loaded. None for an invalid request, or one that was refused at once.
    Handle<SoundObject> Play(Velk::SoundDef::TYPE type, int32_t soundId, float volume, float pitch, bool isLoop,
                             const Handle<Transform>& target, bool isResourcesAssets);
    void StopSoundPlayback(const Ptr<SoundPlayback>& soundPlayback);
    void StopAllSE();
    void StopAllAnbience() { m_AnbienceGroup->StopAll(); }
    void OnLateUpdate();

private:
    struct Request;

    std::array<Ptr<SoundControlGroup>, 4> Groups() const;
    Ptr<SoundControlGroup> GroupOf(Velk::SoundDef::TYPE type) const;
    void LoadAndStart(const Request& request, Velk::SoundDef::TYPE assetType, bool isResourcesAssets);
    void Start(const Request& request, const Ptr<SoundData>& data);
    void ReleaseData(const Handle<SoundObject>& object);

    Ptr<SoundObjectPool> m_SoundObjectPool;
    Ptr<Velk::SoundResourceManager> m_SoundResourceManager;
    Ptr<SoundControlGroup> m_SEGroup;
    Ptr<SoundControlGroup> m_SystemSEGroup;
    Ptr<SoundControlGroup> m_JingleGroup;
    Ptr<SoundControlGroup> m_AnbienceGroup;
    Ptr<SpatialDatabase> m_SpatialDatabase;
};

} // namespace Nivora::Sound
