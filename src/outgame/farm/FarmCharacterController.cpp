/*
 * Drives one character on the farm: plays its clips, moves and turns it, and gates its voice.
 * Initialize must run first, as it stores the character, obtains the animation player and sorts
 * the clip sets into named slots. The plain methods act at once, while the routines spread a
 * movement over frames and check the character again after many of their waits. They share one
 * forced root motion handler, which each may replace or release, and one look target, so two
 * movement routines running together would overwrite each other's state.
 */
#include "outgame/farm/FarmCharacterController.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/Step.h"
#include "actors/motions/CharacterAnimationSet.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/LookDirection.h"
#include "actors/movement/RootMotion.h"
#include "actors/targeting/Targeting.h"
#include "combat/damage/Blow.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/random/Random.h"
#include "engine/render/Renderer.h"
#include "presentation/animation/MotionKey.h"
#include "presentation/curves/BezierSamplers.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(FarmCharacterController) {
    VELK_FIELDS(m_Character);
}

void FarmCharacterController::Initialize(const Handle<Character>& character,
                                         std::vector<Ptr<CharacterAnimationSet>> commonAnimations,
                                         std::vector<Ptr<CharacterAnimationSet>> attackAnimations) {
    m_Character = character;
    if (m_Character && m_Character->GetSequencePlayer()) {
        m_AnimationPlayer = m_Character->GetSequencePlayer()->GetNonSequenceAnimationPlayer();
        // This object is the default receiver of the player's events; SetAnimationPlayHandler can
        // replace it and later give the role back.
        if (m_AnimationPlayer.IsValid())
            m_AnimationPlayer.SetHandler(Weak<IAnimationPlayHandler>(this));
    }
    m_CommonAnimations = std::move(commonAnimations);
    m_AttackAnimations = std::move(attackAnimations);

    // Pairs an action name with the address of the member it fills, so a new slot needs just one
    // more row. Sets with other names stay reachable through CommonAnimation and PlayCommon.
    const std::pair<const char*, Ptr<CharacterAnimationSet>*> slots[] = {
        {"idle_001", &m_Idle},
        {"idle_normal_001", &m_IdleNormal},
        {"run_f", &m_Run},
        {"run_f_normal", &m_RunNormal},
        {"walk_f", &m_WalkForward},
        {"faceup_fall_lp", &m_FaceupFallLoop},
        {"faceup_fall_ed", &m_FaceupFallEnd},
        {"fall", &m_Fall},
        {"faceup_rise", &m_RiseFaceUp},
        {"dodge", &m_Dodge},
        {"step_r", &m_StepR},
        {"step_l", &m_StepL},
    };
    // The list is walked front to back and a match overwrites the slot, so the last set of a name
    // wins, in line with the backwards search in CommonAnimation.
    for (const Ptr<CharacterAnimationSet>& set : m_CommonAnimations) {
        if (!set)
            continue;
        for (const auto& [actionName, slot] : slots) {
            if (set->Name() != actionName)
                continue;
            *slot = set;
            // The idle becomes the player's default and starts right here, so the character has a
            // pose before anyone asks for a motion.
            if (slot == &m_Idle && m_AnimationPlayer.IsValid()) {
                set->SetDefault(m_AnimationPlayer);
                set->Play(m_AnimationPlayer, 0);
            }
        }
    }
    // While walking, the rider keeps the calm idle's pose.
    if (m_WalkForward && m_IdleNormal)
        m_WalkForward->ReplaceSub(*m_IdleNormal);

    if (m_Character) {
        // Inactive children are searched too, so a renderer that is still switched off gets its
        // receiver. The receiver sits on the renderer's own scene object and reports back through
        // OnVisible and OnInvisible.
        if (const Handle<Renderer> renderer =
                m_Character->GetSceneObject()->GetComponentInChildren<Renderer>(Inactive::Include)) {
            const Handle<RendererVisibilityEventReceiver> receiver =
                renderer->GetSceneObject()->AddComponent<RendererVisibilityEventReceiver>();
            receiver->SetHandler(Weak<IRendererVisibiltyHandler>(this));
        }
    }
    // Silent until the renderer first comes on screen.
    if (!m_RendererControllVoiceLock)
        m_RendererControllVoiceLock = m_VoicePlayableLocker->HandledLock();
}

Ptr<CharacterAnimationSet> FarmCharacterController::CommonAnimation(std::string_view actionName) const {
    // A later set of the same name replaces an earlier one.
    for (auto set = m_CommonAnimations.rbegin(); set != m_CommonAnimations.rend(); ++set)
        if (*set && (*set)->Name() == actionName)
            return *set;
    return nullptr;
}

void FarmCharacterController::SetParameter(MountType mountType, std::vector<int32_t> attackIds,
                                           MonsterVoiceCategory voiceCategory) {
    m_MountType = mountType;
    m_AttackIds = std::move(attackIds);
    m_MonsterVoiceCategory = voiceCategory;
}

// An empty handler does not leave the player without one; it puts this object back in charge.
void FarmCharacterController::SetAnimationPlayHandler(Weak<IAnimationPlayHandler> handler) {
    if (!m_AnimationPlayer.IsValid())
        return;
    if (handler)
        m_AnimationPlayer.SetHandler(std::move(handler));
    else
        m_AnimationPlayer.SetHandler(Weak<IAnimationPlayHandler>(this));
}

void FarmCharacterController::SetPosition(const Vector3& position) {
    if (m_Character && m_Character->Physics())
        m_Character->Physics()->SetPosition(position);
}

// The force flag matters only for the gradual turn; the immediate branch does not read it.
void FarmCharacterController::LookDirection(const Vector3& forward, bool immediate, bool forceLook) {
    if (!m_Character)
        return;
    if (immediate)
        m_Character->LookDirectionImmediately(forward, false);
    else
        m_Character->LookDirection(forward, forceLook);
}

// Target following is switched off before the new direction is given, so an old look target does
// not compete with it. Callers that want to follow a target must switch it on again after the
// warp.
void FarmCharacterController::WarpPosition(const Vector3& position, const Vector3& direction) {
    if (!m_Character)
        return;
    if (m_Character->Look())
        m_Character->Look()->UseTarget = false;
    m_Character->LookDirection(direction, true);
    SetPosition(position);
}

// Drops the look target and the forced root motion, then snaps the look direction to where the
// character already faces, which ends a turn still in progress. A routine that relies on a forced
// handler must set it again afterwards.
void FarmCharacterController::ClearRotate() {
    if (!m_Character)
        return;
    if (m_Character->Look())
        m_Character->Look()->UseTarget = false;
    UnsetForcedRootMotion();
    m_Character->LookDirectionImmediately(m_Character->Component::GetTransform()->Forward(), false);
}

// Common gate for the clip methods: without a valid player the request is dropped silently, while
// a missing set is logged.
void FarmCharacterController::Play(const Ptr<CharacterAnimationSet>& set, double startTime) {
    if (!m_AnimationPlayer.IsValid())
        return;
    if (!set) {
        WarnMissingClipSet();
        return;
    }
    set->Play(m_AnimationPlayer, startTime);
}

void FarmCharacterController::WarnMissingClipSet() const {
    EngineLog::Warning("A farm character was asked to play a clip set that its assets lack");
}

// Ends the current move and clears the rotation before the idle starts. Without a valid animation
// player the idle goes to the sequence player instead, and the normal or immediate choice no
// longer matters.
void FarmCharacterController::PlayIdle(bool isImmediate, bool isNormal) {
    if (!m_Character)
        return;
    if (m_Character->GetSequencePlayer())
        m_Character->MoveEnd();
    ClearRotate();
    if (!m_AnimationPlayer.IsValid()) {
        if (m_Character->GetSequencePlayer())
            m_Character->GetSequencePlayer()->Play(MotionKey::Idle, 0);
        return;
    }
    const Ptr<CharacterAnimationSet>& set = isNormal ? m_IdleNormal : m_Idle;
    if (!set) {
        WarnMissingClipSet();
        return;
    }
    if (isImmediate)
        set->PlayImmediate(m_AnimationPlayer);
    else
        set->Play(m_AnimationPlayer, 0);
}

void FarmCharacterController::PlayRun(bool normal, float startTime) {
    Play(normal ? m_RunNormal : m_Run, startTime);
}

void FarmCharacterController::PlayWalk(float startTime) {
    Play(m_WalkForward, startTime);
}

// The ignoring module is put in force before the clip starts and stays there until something
// releases or replaces it.
void FarmCharacterController::RunMotion_IgnoreRootMotion() {
    ForceIgnoreRootMotion();
    Play(m_Run, 0);
}

void FarmCharacterController::PlayExtarnal(const Ptr<CharacterAnimationSet>& animationSet, float startTime) {
    Play(animationSet, startTime);
}

// The main clip is required and the sub clip optional; without a main clip nothing happens and
// nothing is logged. Non-immediate calls use the automatic blend and start at time 0.
void FarmCharacterController::PlayExtarnal(const Ptr<AnimationClip>& main, const Ptr<AnimationClip>& sub,
                                           bool immediate) {
    if (!m_AnimationPlayer.IsValid() || !main)
        return;
    if (sub) {
        if (immediate)
            m_AnimationPlayer.PlayImmediate(main, sub);
        else
            m_AnimationPlayer.Play(main, sub, ExternalController::AUTO_BLEND, 0);
    } else if (immediate) {
        m_AnimationPlayer.PlayImmediate(main);
    } else {
        m_AnimationPlayer.Play(main, ExternalController::AUTO_BLEND, 0);
    }
}

void FarmCharacterController::SetDefaultExternal(const Ptr<AnimationClip>& main, const Ptr<AnimationClip>& sub) {
    if (m_AnimationPlayer.IsValid())
        m_AnimationPlayer.SetDefault(main, sub);
}

void FarmCharacterController::PauseAnimation() {
    if (m_AnimationPlayer.IsValid())
        m_AnimationPlayer.Pause();
}

// Gives up the direct animation player so that sequences can take over. Resetting the handle after
// disposing it keeps later calls from using the disposed one.
void FarmCharacterController::ChangeAnimationBySequence() {
    m_AnimationPlayer.Dispose();
    m_AnimationPlayer = {};
}

// Goes through the sequence player rather than the animation player, so it does not depend on the
// latter being valid.
void FarmCharacterController::PlayAttackSequence(int32_t attackId) {
    if (!m_Character || !m_Character->GetSequencePlayer())
        return;
    ForceIgnoreRootMotion();
    m_Character->GetSequencePlayer()->Play(MotionKey::Attack, attackId,
                                           MotionKeyToString::GetPlayerAttackString(attackId), 0, false, 0);
}

void FarmCharacterController::PlayRandomAttackSequence() {
    if (m_AttackIds.empty()) {
        EngineLog::Warning("A farm monster without attack ids was asked for a random attack");
        return;
    }
    // Relies on Range leaving out its upper bound: with 3 ids the index has to be 0, 1 or 2.
    PlayAttackSequence(m_AttackIds[Engine::Random::Range(0, static_cast<int>(m_AttackIds.size()))]);
}

// The script and the renderer hold separate lock handles on the same locker, so allowing voices
// here does not make an off-screen character audible. Repeated calls with false keep the one
// handle, and calling with true when none is held does nothing.
void FarmCharacterController::SetVoicePlayable(bool playable) {
    if (!playable) {
        if (!m_ScriptControllVoiceLock)
            m_ScriptControllVoiceLock = m_VoicePlayableLocker->HandledLock();
    } else if (const Ptr<LockHandle> handle = std::exchange(m_ScriptControllVoiceLock, nullptr)) {
        handle->Dispose();
    }
}

// A voice asked for while the locker is locked is dropped, not played later.
void FarmCharacterController::PlayVoice(int32_t voiceId) {
    if (m_VoicePlayableLocker->IsLocked() || !m_Character)
        return;
    SoundManager::PlaySE(voiceId, 1, 1, false, m_Character->Component::GetTransform());
}

void FarmCharacterController::PlayVoice(MountMonsterVoice::Type type) {
    PlayVoice(MountMonsterVoiceExtensions::GetVoiceId(type, m_MonsterVoiceCategory));
}

void FarmCharacterController::OnVisible() {
    // Exchanging the member for null before disposal means a second visible event finds no handle
    // and does nothing.
    if (const Ptr<LockHandle> handle = std::exchange(m_RendererControllVoiceLock, nullptr))
        handle->Dispose();
}

void FarmCharacterController::OnInvisible() {
    if (!m_RendererControllVoiceLock)
        m_RendererControllVoiceLock = m_VoicePlayableLocker->HandledLock();
}

void FarmCharacterController::WhenDestroyed() {
    UnsetForcedRootMotion();
    m_AnimationPlayer.Dispose();
}

// The handler is passed on as a weak reference, so the member beside it records, and holds on to,
// the module now in force.
void FarmCharacterController::ForceIgnoreRootMotion() {
    if (!m_Character || !m_Character->GetRootMotion())
        return;
    m_ForcedRootMotion = m_IgnoreRootMotion;
    m_Character->GetRootMotion()->SetForceRootMotionHandler(Weak<IRootMotionApplyModule>(m_IgnoreRootMotion));
}

// The handler is removed before the reference is dropped, so the root motion is not left pointing
// at a module that may just have been destroyed.
void FarmCharacterController::UnsetForcedRootMotion() {
    if (m_Character && m_Character->GetRootMotion())
        m_Character->GetRootMotion()->UnsetForceRootMotionHandler();
    m_ForcedRootMotion = nullptr;
}

void FarmCharacterController::SetLookTargetAndLimit(bool useTarget, bool enableLimit) {
    if (!m_Character || !m_Character->Look())
        return;
    m_Character->Look()->UseTarget = useTarget;
    m_Character->Look()->EnableLimit = enableLimit;
}

// Endless routine that alternates moving along the path with idling; it has no exit of its own
// once the path is accepted. Times are drawn anew after each idle: with a run time of 4 and an
// idle time of 2, the character moves for about 4 seconds, idles for 2, then draws the next pair.
Routine FarmCharacterController::RunBezierAndIdle(Ptr<BezierPath> path, Handle<Transform> baseNode,
                                                  bool isNormalAnimation, int initialSegment, float offset,
                                                  float motionOffset, float idleTimeMin, float idleTimeMax,
                                                  float runTimeMin, float runTimeMax, float walkRate) {
    if (!m_Character || !path || path->NumSegments() == 0) {
        EngineLog::Warning("A farm character was asked to walk without a path");
        co_return;
    }
    const Ptr<CharacterAnimationSet> run = isNormalAnimation ? m_RunNormal : m_Run;
    if (isNormalAnimation && m_IdleNormal && m_AnimationPlayer.IsValid())
        m_IdleNormal->SetDefault(m_AnimationPlayer);
    Play(run, motionOffset);
    // The clip starts one frame before the path mover is ready; the ignoring module covers that
    // gap.
    ForceIgnoreRootMotion();
    co_await NextFrame();

    UnsetForcedRootMotion();
    const bool backwards = Engine::Random::Value() < 0.5f;
    const auto sampler = Make<BezierPathSampler>(path, initialSegment, baseNode, backwards);
    if (offset > 0)
        sampler->Next(offset);
    const Vector3 start = sampler->Current();
    // Stepping the sampler on by 1 gives a second point, and the difference between the two is the
    // heading for the warp.
    sampler->Next(1);
    WarpPosition(start, (sampler->Current() - start).Normalized());
    float idleTime = Engine::Random::Range(idleTimeMin, idleTimeMax);
    float runTime = Engine::Random::Range(runTimeMin, runTimeMax);
    float elapsed = 0;
    const auto move = Make<BezierMoveRootMotion>(m_Character, sampler);
    // Kept as a lambda because the mover has to be put back after every idle. The member holds a
    // strong reference beside the weak one given to the root motion.
    const auto forceMove = [this, &move] {
        if (!m_Character || !m_Character->GetRootMotion())
            return;
        m_ForcedRootMotion = move;
        m_Character->GetRootMotion()->SetForceRootMotionHandler(Weak<IRootMotionApplyModule>(move));
    };
    forceMove();
    SetLookTargetAndLimit(false, false);
    co_await NextFrame();

    for (;;) {
        elapsed += Engine::Clock::DeltaTime();
        if (elapsed < runTime) {
            co_await NextFrame();
            continue;
        }
        elapsed = 0;
        PlayIdle(false, isNormalAnimation);
        // PlayIdle clears the rotation and with it the forced handler, so the path mover must be
        // set again here. The local pointer has kept it, and its sampler, alive.
        forceMove();
        co_await WaitSeconds(idleTime);

        idleTime = Engine::Random::Range(idleTimeMin, idleTimeMax);
        runTime = Engine::Random::Range(runTimeMin, runTimeMax);
        // A walkRate of 0.3 picks the walk when the random value is below 0.3, and the run
        // otherwise.
        if (Engine::Random::Value() < walkRate)
            Play(m_WalkForward, 0);
        else
            Play(run, 0);
        SetLookTargetAndLimit(false, false);
        co_await NextFrame();
    }
}

// Steers the run by a look target that slides along sampled path points, with no path mover in
// force. Three points are held: the one behind, the one ahead and the one after that. Once the
// path is accepted, the loop ends only when the character is gone.
Routine FarmCharacterController::RunBezier(Ptr<BezierPath> path, int initialSegment, float offset,
                                           float samplingDistance, int approximateCount, float motionOffset) {
    if (!m_Character || !path || path->NumSegments() == 0) {
        EngineLog::Warning("A farm character was asked to run without a path");
        co_return;
    }
    Play(m_Run, motionOffset);
    ForceIgnoreRootMotion();
    co_await NextFrame();

    UnsetForcedRootMotion();
    const auto sampler = Make<BezierPathSampler>(path, initialSegment, nullptr, false);
    sampler->ApproximateCount = approximateCount;
    if (offset > 0)
        sampler->Next(offset);
    Vector3 previous = sampler->Current();
    sampler->Next(samplingDistance);
    Vector3 next = sampler->Current();
    WarpPosition(previous, (next - previous).Normalized());
    // Must follow WarpPosition, which switches target following off.
    SetLookTargetAndLimit(true, false);
    SetLookTarget(next);
    sampler->Next(samplingDistance);
    Vector3 nextNext = sampler->Current();
    // Height is left out, so slopes do not affect how progress along a segment is measured.
    const auto horizontal = [](const Vector3& from, const Vector3& to) {
        return Vector3(to.x - from.x, 0, to.z - from.z);
    };
    Vector3 along = horizontal(previous, next);
    float length = along.Magnitude();
    // Two points at the same horizontal place would mean dividing by zero; the direction becomes
    // zero and progress counts as 1, which moves on to the next segment.
    along = length > 0 ? along * (1 / length) : Vector3::Zero();
    for (;;) {
        co_await NextFrame();
        if (!m_Character)
            co_return;
        const Vector3 position = m_Character->Component::GetTransform()->Position();
        // Projects the way covered onto the segment. From (0,0,0) to (0,0,4), a character at
        // (0.5,0,2) gives 2 / 4 = 0.5, and the sideways 0.5 does not count. The look target then
        // lies halfway between the next two points.
        const float progress =
            length > 0 ? std::clamp(Vector3::Dot(horizontal(previous, position), along) / length, 0.0f, 1.0f) : 1.0f;
        SetLookTarget(next + (nextNext - next) * progress);
        // Switching at 85 percent means the character need not reach the point exactly. On a
        // straight path it is then still behind the new segment's start, so the clamp gives
        // progress 0 and the target rests on the new next point.
        if (progress >= 0.85f) {
            sampler->Next(samplingDistance);
            previous = next;
            next = nextNext;
            nextNext = sampler->Current();
            SetLookTarget(next);
            along = horizontal(previous, next);
            length = along.Magnitude();
            along = length > 0 ? along * (1 / length) : Vector3::Zero();
        }
    }
}

// Turns on the spot first, then sets off. Rotate ends with root motion ignored, and WalkTo
// releases it before moving.
Routine FarmCharacterController::Walk(Vector3 position, bool isRun) {
    if (!m_Character)
        co_return;
    co_await Rotate(position - m_Character->Component::GetTransform()->Position(), {});
    co_await WalkTo(position, isRun);
}

Routine FarmCharacterController::WalkTo(Vector3 position, bool isRun) {
    if (!m_Character)
        co_return;
    SetLookTarget(position);
    if (m_Character->Look())
        m_Character->Look()->UseTarget = true;
    UnsetForcedRootMotion();
    Play(isRun ? m_Run : m_WalkForward, 0);
    // The distance is compared squared, so the walk ends within about 1.73 units of the goal,
    // height included. No idle is started on arrival; the caller has to follow up with one.
    while (m_Character && (m_Character->Component::GetTransform()->Position() - position).SqrMagnitude() > 3)
        co_await NextFrame();
    ForceIgnoreRootMotion();
    if (m_Character && m_Character->Look())
        m_Character->Look()->UseTarget = false;
}

void FarmCharacterController::RotateTo(const Vector3& direction, Action<> onComplete) {
    StartRoutine(Rotate(direction, std::move(onComplete)));
}

// Plays the run clip while turning, and estimates the duration from the angle instead of watching
// the actual facing. A character without a look module skips the turn, and the callback comes
// right after the short wait. If the character is gone by the end of that wait, the callback is
// not invoked.
Routine FarmCharacterController::Rotate(Vector3 direction, Action<> onComplete) {
    constexpr float DEGREES_PER_SECOND = 270;
    if (!m_Character)
        co_return;
    if (m_Character->Look())
        m_Character->Look()->UseTarget = false;
    ForceIgnoreRootMotion();
    Play(m_Run, 0);
    co_await WaitSeconds(0.1f);
    if (!m_Character)
        co_return;
    float turningTime = 0;
    if (const Ptr<Velk::LookDirection>& look = m_Character->Look()) {
        look->EnableLimit = true;
        look->SetRotationSpeedLimit(DEGREES_PER_SECOND);
        m_Character->LookDirection(direction, false);
        const Vector3 forward = m_Character->Component::GetTransform()->Forward();
        const Vector3 from = Vector3(forward.x, 0, forward.z).Normalized();
        const Vector3 to = Vector3(direction.x, 0, direction.z).Normalized();
        // Rounding can push the dot product of two unit vectors slightly past 1, for which acos
        // gives NaN; the clamp prevents that.
        const float cosine = std::clamp(Vector3::Dot(from, to), -1.0f, 1.0f);
        // At 270 degrees per second, a quarter turn takes 90 / 270, about 0.33 seconds, and a half
        // turn about 0.67.
        turningTime = std::acos(cosine) * (180 / 3.14159265f) / DEGREES_PER_SECOND;
    }
    while (turningTime > 0) {
        co_await NextFrame();
        turningTime -= Engine::Clock::DeltaTime();
    }
    onComplete.Invoke();
}

Routine FarmCharacterController::Blow(Vector3 speed) {
    Ptr<Velk::Blow> blow;
    if (!m_Character || !m_Character->Optional().Blow.TryGetModule(blow)) {
        EngineLog::Warning("A farm character without a blow module was asked to be blown away");
        co_return;
    }
    ForceIgnoreRootMotion();
    if (m_Character->Look())
        m_Character->Look()->UseTarget = false;
    blow->OnBlowStart(speed, false);
    // One frame passes before the ground check, so the blow has a chance to lift the character
    // before the loop looks at IsGrounded.
    co_await NextFrame();
    while (m_Character && m_Character->Physics() && !m_Character->Physics()->IsGrounded)
        co_await NextFrame();
    // Played strictly one after another, each for its own length. A missing set is logged by Play
    // and adds no waiting time.
    for (const Ptr<CharacterAnimationSet>* set : {&m_FaceupFallEnd, &m_Fall, &m_RiseFaceUp}) {
        Play(*set, 0);
        co_await WaitSeconds(*set ? (*set)->Length() : 0);
    }
}

Routine FarmCharacterController::BlowDodge(Vector3 speed, float dodgeStartTime) {
    Ptr<Velk::Blow> blow;
    if (!m_Character || !m_Character->Optional().Blow.TryGetModule(blow)) {
        EngineLog::Warning("A farm character without a blow module was asked to be blown away");
        co_return;
    }
    ForceIgnoreRootMotion();
    if (m_Character->Look())
        m_Character->Look()->UseTarget = false;
    blow->OnBlowStart(speed, false);
    // The dodge starts after a fixed delay, whether or not the character has landed. The routine
    // then ends on ground contact, without waiting for the dodge clip to finish.
    co_await WaitSeconds(dodgeStartTime);
    Play(m_Dodge, 0);
    while (m_Character && m_Character->Physics() && !m_Character->Physics()->IsGrounded)
        co_await NextFrame();
}

// Steps out, waits, and steps back by the negated direction. The two step sets serve only as
// timers here: with lengths of 0.5 each and a returnWaitTime of 1, the module is switched off
// after about 2 seconds. A missing set counts as length 0.
Routine FarmCharacterController::Avoid(Vector3 direction, float returnWaitTime) {
    Ptr<Velk::Step> step;
    if (!m_Character || !m_Character->Optional().Step.TryGetModule(step)) {
        EngineLog::Warning("A farm character without a step module was asked to step aside");
        co_return;
    }
    step->StartStep(direction);
    co_await WaitSeconds(m_StepR ? m_StepR->Length() : 0);
    co_await WaitSeconds(returnWaitTime);
    step->StartStep(direction * -1);
    co_await WaitSeconds(m_StepL ? m_StepL->Length() : 0);
    step->SetActive(false);
}

Routine FarmCharacterController::Push(float speed, Vector3 direction, float distance, float t) {
    if (t <= 0 || !m_Character || !m_Character->Physics()) {
        EngineLog::Warning("A farm character was pushed for no time");
        co_return;
    }
    ForceIgnoreRootMotion();
    if (m_Character->Look())
        m_Character->Look()->UseTarget = false;
    // Solves distance = speed * t + a * t * t / 2 for a. With speed 10, distance 5 and t 1 this
    // gives -10, so the speed falls evenly from 10 to 0. The check for t above makes the division
    // possible.
    const float acceleration = 2 * (distance - speed * t) / (t * t);
    float elapsed = 0;
    while (elapsed < t && m_Character) {
        float current = speed + elapsed * acceleration;
        // Holds the velocity at 0 once slowing down would turn it around. With speed 10, distance
        // 2 and t 1 the acceleration is -16, and that point comes at 0.625 seconds.
        if ((current > 0) != (speed > 0) && current != 0)
            current = 0;
        m_Character->Physics()->SetVelocity(direction * current);
        co_await NextFrame();
        elapsed += Engine::Clock::DeltaTime();
    }
    // The last velocity would otherwise stay set after the push. The physics position is then
    // aligned with where the transform ended up.
    if (m_Character && m_Character->Physics()) {
        m_Character->Physics()->SetVelocity(Vector3::Zero());
        m_Character->Physics()->SetPosition(m_Character->Component::GetTransform()->Position());
    }
}

// Returns null when there are no attack clips; both callers test for that, so Play does not log a
// second warning.
Ptr<CharacterAnimationSet> FarmCharacterController::RandomAttackAnimation() const {
    if (m_AttackAnimations.empty()) {
        EngineLog::Warning("A farm character without attack clips was asked for a random attack");
        return nullptr;
    }
    return m_AttackAnimations[Engine::Random::Range(0, static_cast<int>(m_AttackAnimations.size()))];
}

// Waits for the length of the clip, unlike PlayAttackRandom, which returns as soon as it has
// started. Both leave root motion ignored afterwards.
Routine FarmCharacterController::RandomAttack() {
    ForceIgnoreRootMotion();
    const Ptr<CharacterAnimationSet> attack = RandomAttackAnimation();
    if (!attack)
        co_return;
    Play(attack, 0);
    co_await WaitSeconds(attack->Length());
}

void FarmCharacterController::PlayAttackRandom() {
    ForceIgnoreRootMotion();
    if (const Ptr<CharacterAnimationSet> attack = RandomAttackAnimation())
        Play(attack, 0);
}

// Goes on after a match, so with several sets of one name the last one is started last. An unknown
// name is passed over without a warning.
void FarmCharacterController::PlayCommon(std::string_view name) {
    for (const Ptr<CharacterAnimationSet>& set : m_CommonAnimations)
        if (set && set->Name() == name)
            Play(set, 0);
}

// Sets only the point; whether the character turns towards it depends on UseTarget, which is
// switched separately.
void FarmCharacterController::SetLookTarget(const Vector3& point) {
    if (m_Character && m_Character->GetTargeting())
        m_Character->GetTargeting()->SetTarget(point);
}

} // namespace Velk
