#pragma once

#include "episode/Episode.h"

namespace Engine {
class AnimationClip;
}

namespace Velk {

class BlendAnimationSet;
class Character;
class CharacterAnimationClipPlayer;
class HumanUniqueMotionController;

/// How episode commands animate one cast member: a shared motion by motion type or key, through its personal
/// motions when it has them; a loose clip, or a rider's clip with its mount's; or a start, loop and end set, which
/// waits for the clip looping now to end its loop first.
class EpisodeAnimationPlayer final : public Object, public IDisposable {
public:
    explicit EpisodeAnimationPlayer(Handle<Character> character);

    /// UniqueClip plays the set; any other type runs onBeforePlay and plays as a shared motion.
    void CharacterMotionPlay(Episode::MotionType motionType, const Ptr<BlendAnimationSet>& clipSet, bool immediate,
                             Action<> onComplete, Action<> onBeforePlay);
    /// UniqueClip plays the rider's clip with the mount's when there is one, else the clip alone.
    void CharacterMotionPlay(Episode::MotionType motionType, const Ptr<AnimationClip>& humanClip,
                             const Ptr<AnimationClip>& mountClip, bool immediate, Action<> onComplete);
    void PlayAnimationClip(const Ptr<AnimationClip>& clip, bool immediate, Action<> onComplete);
    void PlayAnimationClip(const Ptr<AnimationClip>& mainClip, const Ptr<AnimationClip>& subClip, bool immediate,
                           Action<> onComplete);
    /// None and UniqueClip play nothing and complete at once.
    void PlaySequence(Episode::MotionType motionType, bool immediate, Action<> onComplete);
    /// Records UniqueClip.
    void PlaySequence(MotionKey motionKey, bool immediate, Action<> onComplete);
    void SetDefaultClip(const Ptr<AnimationClip>& clip);
    void Dispose() override;

    /// The last motion type started, set at the end of every play.
    Episode::MotionType PlayingMotionType() const { return m_PlayingMotionType; }
    bool HasClipPlayer() const { return static_cast<bool>(m_AnimationClipPlyaer); }

private:
    const Ptr<CharacterAnimationClipPlayer>& ClipPlayer();
    void PlayLooseClip(const Ptr<AnimationClip>& mainClip, const Ptr<AnimationClip>& subClip, bool immediate,
                       Action<> onComplete);
    void PlaySharedMotion(MotionKey motionKey, bool immediate, Action<> onComplete);
    void PlayClipSet(const Ptr<BlendAnimationSet>& clipSet, bool immediate, bool loopEnd, Action<> onComplete,
                     Action<> onBeforePlay);
    void StartClipSet(const Ptr<BlendAnimationSet>& clipSet, bool immediate, Action<> onComplete);
    Routine CompleteAfter(float seconds, Action<> onComplete);

    Handle<Character> m_Character;
    Ptr<CharacterAnimationClipPlayer> m_AnimationClipPlyaer;
    Handle<HumanUniqueMotionController> m_UniqueMotionController;
    Episode::MotionType m_PlayingMotionType = Episode::MotionType::None;
    Action<> m_OnPlayComplete;
    Action<> m_OnLooped;
    Action<> m_OnPlayStartDefault;
    /// A one-shot loop handler of a set that waits, or of a first clip that completes at its first loop.
    Action<> m_OnceLooped;
};

/// Turns and moves characters over time, in game time; angles are degrees about the vertical axis.
class EpisodeCharacterTweener final : public Object {
public:
    /// By `rotation` from the facing it has now.
    static Routine RotateCharacter(Handle<Character> character, float time, float rotation, Action<> onComplete);
    /// From one world yaw to another, after waiting `startOffset` seconds and before waiting `endOffset`.
    static Routine RotateCharacterWorldRotation(Handle<Character> character, float time, float fromAngle, float toAngle,
                                                Action<> onComplete, float startOffset, float endOffset);
    /// From the yaw it has now, the shorter way round.
    static Routine RotateCharacterWorldRotation(Handle<Character> character, float time, float toAngle,
                                                Action<> onComplete, float startOffset, float endOffset);
    /// In a straight line from wherever it is; the start only sets the direction and speed.
    static Routine MoveCharacter(Handle<Character> character, float time, Vector3 targetPosition, Vector3 startPosition,
                                 Action<> onComplete);
    static void WarpPosition(const Handle<Character>& character, Vector3 position, float angle);
    static void SetActive(const Handle<Character>& character, bool active);
    /// The two angles of the shorter turn, each in [-180, 180) with `to` moved a whole turn where that is shorter.
    static std::pair<float, float> ShorterTurn(float fromAngle, float toAngle);
};

} // namespace Velk
