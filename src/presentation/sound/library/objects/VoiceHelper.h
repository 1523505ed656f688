#pragma once

#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/library/objects/SoundObjectChannel.h"

namespace Velk {
class AudioMixerController;
class SoundResourceManager;
} // namespace Velk

namespace Nivora::Sound {

class VoiceData;

/// Loads the characters' voices and plays them on channels of one voice each.
class VoiceHelper : public Object {
public:
    static constexpr int SOUND_OBJECT_CHANNEL_COUNT = 8;

    void Initialize(const Handle<Transform>& rootTransform, Ptr<Velk::SoundResourceManager> resourceManager);
    void SetAudioMixerController(Ptr<Velk::AudioMixerController> mixerController);
    void SetSpatialDatabase(const Ptr<SpatialDatabase>& database);
    void SetOutputGroup(const Ptr<AudioMixerGroup>& outputGroup);
    void SetOutputGroup(int channel, Ptr<AudioMixerGroup> outputGroup);
    int ChannelCount() const { return SOUND_OBJECT_CHANNEL_COUNT; }

    /// Calls back with none and none when the load fails.
    void Load(int32_t cardId, int32_t voiceNo, const Velk::SoundLoadCallback& callBack = nullptr);
    /// Forgets one load of the voice; once no load is left it is unloaded, when it has ended if it is playing.
    void UnLoad(int32_t cardId, int32_t voiceNo);
    void UnLoad(std::span<const Velk::VoiceId> voiceIds);
    void UnLoadAll();

    /// An unknown channel plays nothing. A voice not loaded first is loaded, and stays loaded until unloaded.
    void PlayVoice(int32_t cardId, int32_t voiceNo, int channel = 0);
    void PlayVoice(int32_t cardId, int32_t voiceNo, const Vector3& position, int channel = 0);
    void StopAll();
    void OnLateUpdate();

private:
    bool IsChannel(int channel) const { return channel >= 0 && channel < ChannelCount(); }
    bool IsLoaded(int32_t cardId, int32_t voiceNo) const;
    void ReleaseEnded();

    Ptr<Velk::SoundResourceManager> m_SoundResourceManager;
    Ptr<SoundObjectPool> m_ObjectPool;
    bool m_doesSetMixer = false;
    Ptr<Velk::AudioMixerController> m_AudioMixerController;
    std::array<SoundObjectChannel, SOUND_OBJECT_CHANNEL_COUNT> m_SoundObjectChannels;
    /// One entry for each load.
    std::vector<Ptr<VoiceData>> m_LoadVoiceData;
    /// Unloaded while playing.
    std::vector<Ptr<VoiceData>> m_ReleaseWhenEnded;
};

} // namespace Nivora::Sound
