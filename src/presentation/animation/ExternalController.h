#pragma once

#include "presentation/animation/AnimationPlayer.h"

namespace Velk {

/// Borrows an animation player to play bare clips, its handler hearing nothing meanwhile. It is a value that may be
/// copied and dropped: only Dispose gives the player back.
class ExternalController {
public:
    /// As a blend time, leaves the choice to the player.
    static constexpr float AUTO_BLEND = -1;

    ExternalController() = default;
    /// Without a player it is not valid.
    explicit ExternalController(Handle<AnimationPlayer> player);

    bool IsValid() const { return static_cast<bool>(m_Player); }
    bool IsCurrentClipLooping() const { return m_Player && m_Player->CurrentClipIsLooping(); }
    float CurrentTime() const { return m_Player->CurrentTime(); }

    void Play(const Ptr<AnimationClip>& clip, float blendTime = AUTO_BLEND, double startTime = 0);
    void PlayImmediate(const Ptr<AnimationClip>& clip) { Play(clip, 0); }
    void PlayDefault() { m_Player->PlayImmediate(m_Player->m_DefaultClip); }
    /// Plays from that time, for scrubbing.
    void Evaluate(const Ptr<AnimationClip>& clip, float time, float blendTime);
    void Enqueue(const Ptr<AnimationClip>& clip) { m_Player->Enqueue(GetClipSet(clip)); }
    void LoopEnd() { m_Player->LoopEnd(); }
    void Pause() { m_Player->ChangePlayState(PlayState::Paused); }
    void Resume() { m_Player->ChangePlayState(PlayState::Playing); }
    void SetHandler(Weak<IAnimationPlayHandler> handler) { m_Player->SetHandler(std::move(handler)); }
    void SetDefault(const Ptr<AnimationClip>& clip);

    /// Restores the handler and the default clip.
    void Dispose();

private:
    Ptr<AnimationSet> GetClipSet(const Ptr<AnimationClip>& clip);

    Handle<AnimationPlayer> m_Player;
    Weak<IAnimationPlayHandler> m_OriginalAnimationPlayHandler;
    Ptr<AnimationSet> m_OriginalDefaultClip;
    Ptr<AnimationSet> m_DefaultClipSet;
    std::array<Ptr<AnimationSet>, 2> m_ClipSetSlot;
    std::size_t m_ClipSetSlotIndex = 0;
};

/// Borrows both players of a character: the mount's and, if there is one, the rider's. What takes one clip acts on
/// the main player alone.
class NonSequenceAnimationPlayer {
public:
    using Clip = Ptr<AnimationClip>;

    NonSequenceAnimationPlayer() = default;
    NonSequenceAnimationPlayer(Handle<AnimationPlayer> main, Handle<AnimationPlayer> sub)
        : m_Main(std::move(main)), m_Sub(std::move(sub)) {}

    bool IsValid() const { return m_Main.IsValid(); }
    bool IsCurrentClipLooping() const { return m_Main.IsCurrentClipLooping(); }
    float CurrentTime() const { return m_Main.CurrentTime(); }

    void Play(const Clip& clip, float blendTime = ExternalController::AUTO_BLEND, double startTime = 0) {
        m_Main.Play(clip, blendTime, startTime);
    }
    void PlayImmediate(const Clip& clip) { m_Main.PlayImmediate(clip); }
    void Evaluate(const Clip& clip, float time, float blendTime) { m_Main.Evaluate(clip, time, blendTime); }
    void Enqueue(const Clip& clip) { m_Main.Enqueue(clip); }
    void LoopEnd() { m_Main.LoopEnd(); }
    void SetHandler(Weak<IAnimationPlayHandler> handler) { m_Main.SetHandler(std::move(handler)); }
    void SetDefault(const Clip& clip) { m_Main.SetDefault(clip); }

    void Play(const Clip& mainClip, const Clip& subClip, float blendTime = ExternalController::AUTO_BLEND,
              double startTime = 0);
    /// The sub clip still blends in.
    void PlayImmediate(const Clip& mainClip, const Clip& subClip);
    void Evaluate(const Clip& mainClip, const Clip& subClip, float time, float blendTime);
    void SetDefault(const Clip& mainClip, const Clip& subClip);
    void PlayDefault() { OnBoth(&ExternalController::PlayDefault); }
    void Pause() { OnBoth(&ExternalController::Pause); }
    void Resume() { OnBoth(&ExternalController::Resume); }
    void Dispose() { OnBoth(&ExternalController::Dispose); }

private:
    void OnBoth(void (ExternalController::*operation)());
    /// Warns when there is none.
    bool HasSubPlayerFor(const Clip& subClip) const;

    ExternalController m_Main;
    ExternalController m_Sub;
};

} // namespace Velk
