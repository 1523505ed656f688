#pragma once

#include "engine/animation/AnimationClip.h"
#include "presentation/animation/ExternalController.h"

namespace Velk {

class Character;

/// Plays loose animation clips on a character, outside its sequences: a rider's clip with, on a mounted character,
/// its mount's clip on the main player, going back to a default clip between them. It takes the character's
/// animation players over on first use, so that its sequences hear nothing of the main player meanwhile, and gives
/// them back on `Dispose`, which the owner calls before the character returns to its sequences or is destroyed.
class CharacterAnimationClipPlayer final : public Object, public IAnimationPlayHandler, public IDisposable {
public:
    explicit CharacterAnimationClipPlayer(Handle<Character> character) : m_Character(std::move(character)) {}

    /// Without a mount clip the main player plays the player clip; with one it plays the mount clip and the rider's
    /// player the player clip. Both blend as their transition tables say and start at 0.
    void Play(const Ptr<AnimationClip>& playerClip, const Ptr<AnimationClip>& mountClip = nullptr);
    /// The same, the main player switching at once.
    void PlayImmediate(const Ptr<AnimationClip>& playerClip, const Ptr<AnimationClip>& mountClip = nullptr);
    /// The pose at `time` seconds, reached with that transition.
    void Evaluate(float time, const Ptr<AnimationClip>& playerClip, const Ptr<AnimationClip>& mountClip,
                  float transitionTime);
    /// The clip that the main player loops whenever no other plays.
    void SetDefault(const Ptr<AnimationClip>& clip);
    /// The mount clip on the main player, the player clip on the rider's.
    void SetDefault(const Ptr<AnimationClip>& playerClip, const Ptr<AnimationClip>& mountClip);
    /// Follows the current clip on the main player; only after a play.
    void Enqueue(const Ptr<AnimationClip>& clip);
    /// Ends the main player's looping clip after its loop; only after a play.
    void LoopEnd();
    bool CurrentClipIsLooping() const;
    bool IsUsing() const { return m_IsUsingAnimationClipPlayer; }
    /// Gives the players back their own handlers and default clips; nothing when not in use.
    void Dispose() override;

    Action<> OnPlayStartDefaultEvent;
    Action<> OnPlayStartEvent;
    Action<> OnPlayCancelEvent;
    Action<> OnPlayCompleteEvent;
    Action<> OnLoopEvent;
    Action<float> OnAnimationForwardEvent;

    void OnPlayStartDefault() override { OnPlayStartDefaultEvent.Invoke(); }
    void OnPlayStart() override { OnPlayStartEvent.Invoke(); }
    void OnPlayCancel() override { OnPlayCancelEvent.Invoke(); }
    void OnPlayComplete() override { OnPlayCompleteEvent.Invoke(); }
    void OnLoop() override { OnLoopEvent.Invoke(); }
    void OnAnimationForward(float seconds) override { OnAnimationForwardEvent.Invoke(seconds); }

private:
    /// False when the character or its players are gone.
    bool TakeOver();

    Handle<Character> m_Character;
    NonSequenceAnimationPlayer m_AnimationPlayer;
    bool m_IsUsingAnimationClipPlayer = false;
};

} // namespace Velk
