#pragma once

#include "presentation/sound/library/music/BasicTransitionPlan.h"
#include "presentation/sound/library/music/MusicPlayer.h"

namespace Nivora::Sound {

class CompositeSoundData;

/// Music in layers, one of which sounds at a time. As the progress falls past the thresholds the level rises, a step
/// at a time, at the sounding layer's next transition point. Only a stop brings it back to the first layer.
class ProgressiveMusicPlayer : public Component {
public:
    using TransitionPlan = BasicTransitionPlan<MusicPlayer>;

    void SetCompositeData(const Ptr<CompositeSoundData>& data);
    /// Makes a prepared player for each layer of the composite data.
    void Initialize(int32_t id, const Ptr<MusicSystemData>& musicSystemData);
    void SetResourceManager(Ptr<Velk::SoundResourceManager> manager) { m_ResourceManager = std::move(manager); }
    void SetOutputGroup(const Ptr<AudioMixerGroup>& group);

    void Play();
    /// From the first layer's start.
    void Resume() { Play(); }
    /// With `suicide` the player destroys itself once its layers have gone.
    void Stop(bool suicide, bool Immediately) { Stop(0, suicide, Immediately); }
    void Stop(float fadeoutTime, bool suicide, bool Immediately);
    void Suspend() { Stop(false, false); }
    bool IsPlaying() const { return IsPlayed && m_IsPlaying; }

    /// With n thresholds the level goes no higher than n - 1.
    void OnProgressChange(float progress);
    void OnLevelChage(int level);
    /// Takes on the planned level once its switch is past.
    void DoUpdate();
    void ResetTransition();
    /// Releases the composite data.
    void OnDestory();

    int32_t BgmId = 0;
    bool IsPlayed = false;
    /// For the owner's use.
    bool IsSuspended = false;
    std::vector<Ptr<SoundData>> SoundDataList;

protected:
    void WhenDestroyed() override { OnDestory(); }

private:
    bool CheckProgressRange() const;
    Handle<MusicPlayer> Layer(int level) const;
    Routine ReleaseAfterLayers();
    void Release();

    bool m_IsPlaying = false;
    bool m_IsReleased = false;
    std::vector<Handle<MusicPlayer>> m_MusicPlayers;
    int m_CurrentPlayerLevel = 0;
    /// Ascending.
    std::vector<float> m_ProgressRange;
    Ptr<CompositeSoundData> m_CompositeSoundData;
    Ptr<Velk::SoundResourceManager> m_ResourceManager;
    std::optional<TransitionPlan> currentPlan;
};

} // namespace Nivora::Sound
