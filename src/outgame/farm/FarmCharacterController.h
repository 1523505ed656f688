#pragma once

#include "actors/appearance/RendererVisibilityEventReceiver.h"
#include "data/GameEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "framework/core/Locker.h"
#include "presentation/animation/ExternalController.h"
#include "presentation/animation/RootMotionHandler.h"
#include "presentation/sound/MountMonsterVoice.h"

namespace Velk {

class BezierPath;
class Character;
class CharacterAnimationSet;

/// Drives a character of the home field or the farm, which neither input nor AI moves: it places and turns it, plays
/// its loose idle clips and walks it along Bezier paths with random run and idle phases. Its voices sound only while
/// its renderer is on screen and no script has silenced it.
class FarmCharacterController : public Component, public IAnimationPlayHandler, public IRendererVisibiltyHandler {
public:
    /// Keeps the character and its clip sets: the common actions by their action names, the attacks as given.
    /// Takes the character's loose-clip player over and stands it in "idle_001", the player's default loop. The
    /// character stays silent until its renderer first comes on screen.
    void Initialize(const Handle<Character>& character, std::vector<Ptr<CharacterAnimationSet>> commonAnimations,
                    std::vector<Ptr<CharacterAnimationSet>> attackAnimations);
    /// The clip set of a common action; none when the character's assets lack it.
    Ptr<CharacterAnimationSet> CommonAnimation(std::string_view actionName) const;
    const std::vector<Ptr<CharacterAnimationSet>>& AttackAnimations() const { return m_AttackAnimations; }
    /// The loose-clip player; not valid before Initialize and after ChangeAnimationBySequence.
    const NonSequenceAnimationPlayer& AnimationPlayer() const { return m_AnimationPlayer; }

    /// The monster's mount type, the attacks it may play in sequence and the family of its cries.
    void SetParameter(MountType mountType, std::vector<int32_t> attackIds, MonsterVoiceCategory voiceCategory);
    MountType GetMountType() const { return m_MountType; }
    MonsterVoiceCategory GetMonsterVoiceCategory() const { return m_MonsterVoiceCategory; }
    /// Another receiver of the loose-clip player's notices; none gives them back to the controller.
    void SetAnimationPlayHandler(Weak<IAnimationPlayHandler> handler);

    /// The character it drives.
    void SetCharacter(const Handle<Character>& character) { m_Character = character; }
    const Handle<Character>& GetCharacter() const { return m_Character; }

    /// Sets the character's physics position.
    void SetPosition(const Vector3& position);
    /// With `immediate` the character turns at once, else smoothly.
    void LookDirection(const Vector3& forward, bool immediate, bool forceLook);
    /// Stops looking at a target, holds `direction` and moves the character to `position`.
    void WarpPosition(const Vector3& position, const Vector3& direction);
    /// Stops a pending turn where the character faces now, and gives its root motion back.
    void ClearRotate();

    /// Ends the character's move and plays its idle clip (the normal variant with `isNormal`), at once with
    /// `isImmediate`. Without the loose-clip player the sequence's idle plays instead.
    void PlayIdle(bool isImmediate, bool isNormal);
    void PlayRun(bool normal, float startTime);
    void PlayWalk(float startTime);
    /// Runs in place.
    void RunMotion_IgnoreRootMotion();
    void PlayExtarnal(const Ptr<CharacterAnimationSet>& animationSet, float startTime);
    /// The main clip with, when given, a sub clip on the rider's player; at once with `immediate`.
    void PlayExtarnal(const Ptr<AnimationClip>& main, const Ptr<AnimationClip>& sub, bool immediate);
    /// The clip (pair) that the loose-clip player loops between plays.
    void SetDefaultExternal(const Ptr<AnimationClip>& main, const Ptr<AnimationClip>& sub);
    /// Pauses the loose clip that plays.
    void PauseAnimation();
    /// Gives the players back to the character's sequences, for good.
    void ChangeAnimationBySequence();

    /// The attack of that id as a sequence, in place.
    void PlayAttackSequence(int32_t attackId);
    /// One of the monster's attack ids, drawn evenly; nothing without any.
    void PlayRandomAttackSequence();

    /// False silences the character's voices until true.
    void SetVoicePlayable(bool playable);
    /// Whether a voice asked for now would sound.
    bool IsVoicePlayable() const { return !m_VoicePlayableLocker->IsLocked(); }
    /// The sound at the character, unless its voices are silenced; a silenced voice is dropped.
    void PlayVoice(int32_t voiceId);
    /// The monster's cry of that kind.
    void PlayVoice(MountMonsterVoice::Type type);

    /// Runs along the path anchored at `baseNode`, then idles, again and again: each run lasts a time drawn from the
    /// run range, each idle one from the idle range, and a run after an idle is walked with chance `walkRate`. It
    /// never ends by itself.
    Routine RunBezierAndIdle(Ptr<BezierPath> path, Handle<Transform> baseNode, bool isNormalAnimation,
                             int initialSegment, float offset, float motionOffset, float idleTimeMin, float idleTimeMax,
                             float runTimeMin, float runTimeMax, float walkRate);

    /// Runs along the path for ever, steered by a look target that moves ahead of it point by point, `samplingDistance`
    /// apart.
    Routine RunBezier(Ptr<BezierPath> path, int initialSegment, float offset, float samplingDistance,
                      int approximateCount, float motionOffset);
    /// Turns toward `position`, then walks (or runs) there.
    Routine Walk(Vector3 position, bool isRun);
    /// Walks (or runs) toward `position` until within about 1.73 units of it, height included.
    Routine WalkTo(Vector3 position, bool isRun);
    /// Starts Rotate on the controller.
    void RotateTo(const Vector3& direction, Action<> onComplete);
    /// Turns on the spot to `direction` at 270 degrees a second, then calls `onComplete`.
    Routine Rotate(Vector3 direction, Action<> onComplete);
    /// Blown away at `speed` until it lands, then falls and rises.
    Routine Blow(Vector3 speed);
    /// Blown away, dodging in the air after `dodgeStartTime` seconds, until it lands.
    Routine BlowDodge(Vector3 speed, float dodgeStartTime);
    /// Steps aside toward `direction`, waits, and steps back.
    Routine Avoid(Vector3 direction, float returnWaitTime);
    /// Slides `distance` along `direction` in `t` seconds from `speed`, slowing evenly. Nothing for t <= 0.
    Routine Push(float speed, Vector3 direction, float distance, float t);
    /// One of its attack clips, in place, to its end.
    Routine RandomAttack();
    /// One of its attack clips, in place.
    void PlayAttackRandom();
    /// Every common clip set of that name.
    void PlayCommon(std::string_view name);

    /// Raised when a loose clip finishes.
    Action<> OnPlayCompleteEvent;

    void OnPlayStartDefault() override {}
    void OnPlayStart() override {}
    void OnPlayCancel() override {}
    void OnPlayComplete() override { OnPlayCompleteEvent.Invoke(); }
    void OnLoop() override {}
    void OnAnimationForward(float /*seconds*/) override {}
    void OnVisible() override;
    void OnInvisible() override;

protected:
    void WhenDestroyed() override;

private:
    VELK_REFLECT(FarmCharacterController);

    /// Its locked and unlocked notices change nothing: the voice asks the locker when it plays.
    class VoiceLocker final : public Object, public ILockerHandler {
    public:
        void OnLocked(Locker&) override {}
        void OnUnlocked(Locker&) override {}
    };

    /// Nothing, with a warning, for a clip set that the character's assets lack.
    void Play(const Ptr<CharacterAnimationSet>& set, double startTime);
    void WarnMissingClipSet() const;
    /// One of the attack clip sets, drawn evenly; none without any.
    Ptr<CharacterAnimationSet> RandomAttackAnimation() const;
    void SetLookTarget(const Vector3& point);
    void ForceIgnoreRootMotion();
    void UnsetForcedRootMotion();
    void SetLookTargetAndLimit(bool useTarget, bool enableLimit);

    Handle<Character> m_Character;
    NonSequenceAnimationPlayer m_AnimationPlayer;
    std::vector<Ptr<CharacterAnimationSet>> m_CommonAnimations;
    std::vector<Ptr<CharacterAnimationSet>> m_AttackAnimations;

    Ptr<CharacterAnimationSet> m_Idle;
    Ptr<CharacterAnimationSet> m_IdleNormal;
    Ptr<CharacterAnimationSet> m_Run;
    Ptr<CharacterAnimationSet> m_RunNormal;
    Ptr<CharacterAnimationSet> m_WalkForward;
    Ptr<CharacterAnimationSet> m_FaceupFallLoop;
    Ptr<CharacterAnimationSet> m_FaceupFallEnd;
    Ptr<CharacterAnimationSet> m_Fall;
    Ptr<CharacterAnimationSet> m_RiseFaceUp;
    Ptr<CharacterAnimationSet> m_Dodge;
    Ptr<CharacterAnimationSet> m_StepR;
    Ptr<CharacterAnimationSet> m_StepL;

    std::vector<int32_t> m_AttackIds;
    Ptr<IgnoreRootMotion> m_IgnoreRootMotion = Make<IgnoreRootMotion>();
    /// Kept with the forced module it feeds, which the root motion holds weakly.
    Ptr<IRootMotionApplyModule> m_ForcedRootMotion;
    MountType m_MountType = MountType::None;
    MonsterVoiceCategory m_MonsterVoiceCategory = MonsterVoiceCategory::None;

    Ptr<VoiceLocker> m_VoiceLockerHandler = Make<VoiceLocker>();
    Ptr<Locker> m_VoicePlayableLocker = Make<Locker>(Weak<ILockerHandler>(m_VoiceLockerHandler), 0);
    Ptr<LockHandle> m_ScriptControllVoiceLock;
    Ptr<LockHandle> m_RendererControllVoiceLock;
};

} // namespace Velk
