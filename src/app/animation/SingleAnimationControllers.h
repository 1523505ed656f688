#pragma once

#include "app/animation/SimpleAnimationPlayer.h"
#include "engine/animation/IAnimationClipSource.h"

namespace Velk {

/// Plays its one clip on the player beside it. Without a clip it does nothing.
class SingleAnimationController : public Component, public IAnimationClipSource {
public:
    RoutineHandle Play(const Action<>& onEnd = {}) { return PlayAt(1, onEnd); }
    RoutineHandle Reverse(const Action<>& onEnd = {}) { return PlayAt(-1, onEnd); }
    void ForceEnd() { SetToEnd(1); }
    void ForceSetBeginPosition() { SetToEnd(-1); }
    void Stop() { Player().Stop(); }
    bool IsPlaying() const { return m_Player && m_Player->IsPlaying(); }

    void GetAnimationClips(std::vector<Ptr<AnimationClip>>& results) const override;

protected:
    void WhenCreated() override { Player(); }
    void WhenStarted() override;

private:
    VELK_REFLECT(SingleAnimationController);

    SimpleAnimationPlayer& Player();
    RoutineHandle PlayAt(float speed, const Action<>& onEnd);
    void SetToEnd(float speed);

    Ptr<AnimationClip> m_Clip;
    bool m_AutoPlay = true;

    Handle<SimpleAnimationPlayer> m_Player;
};

/// Plays one clip on many players, each at its own speed and phase, so that they do not move in step.
class RandomizedSingleAnimationController : public Component {
public:
    void Play();

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    VELK_REFLECT(RandomizedSingleAnimationController);

    bool m_AutoPlay = true;
    Ptr<AnimationClip> m_Clip;
    bool m_RandomizeSpeed = true;
    Vector2 m_SpeedRandomizeRange{0.5f, 1.5f};
    bool m_RandomizeTime = true;
    /// The latest start, as a fraction of the clip.
    float m_TimeRandomizeRange = 1;
    /// Takes the players of the active descendants in place of the listed ones.
    bool m_AutoCollectChildren = false;
    std::vector<Handle<SimpleAnimationPlayer>> m_Players;
};

} // namespace Velk
