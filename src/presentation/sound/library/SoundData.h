#pragma once

#include "assets/AssetPath.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "presentation/sound/library/music/MusicUniqueData.h"

namespace Nivora::Sound {

/// One sound and the rules for playing it.
class SoundData : public Asset {
public:
    /// What happens when `LimitNum` sounds play already. `Priority` acts like `None`.
    VELK_MEMBER_ENUM(CullingTypes, None = 0, Reject = 1, Overwrite = 2, Priority = 3);

    int SampleCount() const { return Clip ? Clip->SampleCount() : 0; }
    uint32_t GetStartTimeSamples() const { return MusicData ? MusicData->GetStartSamples() : 0; }
    bool IsOneshot() const { return MusicData && MusicData->ForceOneshot; }
    /// The main clip or one of the sub-clips, each as likely; none without a main clip.
    Ptr<AudioClip> GetClip() const;
    /// Frees the samples of its clips.
    void UnloadClips() const;

    // Kept by the sound resources.
    const std::string& AssetBundleName() const { return m_AssetBundleName; }
    void SetAssetBundleName(std::string name) { m_AssetBundleName = std::move(name); }
    int32_t RefCount() const { return m_RefCount; }
    bool ShouldRelease() const { return m_RefCount < 1; }
    void AddRef() { ++m_RefCount; }
    void Release() { --m_RefCount; }
    void Clear();

    uint32_t ID = 0;
    uint32_t Priority = 0;
    /// The shortest time in seconds between two starts, while one is still playing.
    float IntervalLimit = 0;
    float VolumeScale = 1;
    float PitchOffset = 0;
    float RandomPitchWidth = 0;
    int32_t LimitNum = 0;
    CullingTypes CullingType = CullingTypes::None;
    /// How much later, and how much quieter, each further start within one frame is.
    float SimultaneousDelayTime = 0;
    float SimultaneousVolumeScale = 0;
    Ptr<AudioClip> Clip;
    /// The fade-out of a stop, in milliseconds.
    float ReleaseRate = -1;
    /// Not used by the players, which take their group from their owner.
    Ptr<AudioMixerGroup> OutputMixerGroup;
    std::optional<MusicUniqueData> MusicData;
    int32_t SpatialTypeIndex = 0;
    std::vector<Ptr<AudioClip>> SubClips;

private:
    std::string m_AssetBundleName;
    int32_t m_RefCount = 0;
};

class VoiceData : public SoundData {
public:
    int32_t Hash = 0;
    /// The card id.
    int32_t Key0 = 0;
    /// The voice number.
    int32_t Key1 = 0;
};

/// The layers of a progressive piece of music, and the progress thresholds between them.
class CompositeSoundData : public Asset {
public:
    std::vector<Ptr<SoundData>> SoundDataArray;
    std::vector<float> ValueArray;
    /// Where it was loaded from.
    Velk::AssetPath::AssetPathData AssetPathData;
};

} // namespace Nivora::Sound
