#include "outgame/farm/FarmCharacterController.h"

#include "actors/character/Character.h"
#include "actors/motions/CharacterAnimationSet.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/LookDirection.h"
#include "actors/movement/RootMotion.h"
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
        if (m_AnimationPlayer.IsValid())
            m_AnimationPlayer.SetHandler(Weak<IAnimationPlayHandler>(this));
    }
    m_CommonAnimations = std::move(commonAnimations);
    m_AttackAnimations = std::move(attackAnimations);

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
    for (const Ptr<CharacterAnimationSet>& set : m_CommonAnimations) {
        if (!set)
            continue;
        for (const auto& [actionName, slot] : slots) {
            if (set->Name() != actionName)
                continue;
            *slot = set;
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

void FarmCharacterController::LookDirection(const Vector3& forward, bool immediate, bool forceLook) {
    if (!m_Character)
        return;
    if (immediate)
        m_Character->LookDirectionImmediately(forward, false);
    else
        m_Character->LookDirection(forward, forceLook);
}

void FarmCharacterController::WarpPosition(const Vector3& position, const Vector3& direction) {
    if (!m_Character)
        return;
    if (m_Character->Look())
        m_Character->Look()->UseTarget = false;
    m_Character->LookDirection(direction, true);
    SetPosition(position);
}

void FarmCharacterController::ClearRotate() {
    if (!m_Character)
        return;
    if (m_Character->Look())
        m_Character->Look()->UseTarget = false;
    UnsetForcedRootMotion();
    m_Character->LookDirectionImmediately(m_Character->Component::GetTransform()->Forward(), false);
}

void FarmCharacterController::Play(const Ptr<CharacterAnimationSet>& set, double startTime) {
    if (set && m_AnimationPlayer.IsValid())
        set->Play(m_AnimationPlayer, startTime);
}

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
    if (!set)
        return;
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

void FarmCharacterController::RunMotion_IgnoreRootMotion() {
    ForceIgnoreRootMotion();
    Play(m_Run, 0);
}

void FarmCharacterController::PlayExtarnal(const Ptr<CharacterAnimationSet>& animationSet, float startTime) {
    Play(animationSet, startTime);
}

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

void FarmCharacterController::ChangeAnimationBySequence() {
    m_AnimationPlayer.Dispose();
    m_AnimationPlayer = {};
}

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
    PlayAttackSequence(m_AttackIds[Engine::Random::Range(0, static_cast<int>(m_AttackIds.size()))]);
}

void FarmCharacterController::SetVoicePlayable(bool playable) {
    if (!playable) {
        if (!m_ScriptControllVoiceLock)
            m_ScriptControllVoiceLock = m_VoicePlayableLocker->HandledLock();
    } else if (const Ptr<LockHandle> handle = std::exchange(m_ScriptControllVoiceLock, nullptr)) {
        handle->Dispose();
    }
}

void FarmCharacterController::PlayVoice(int32_t voiceId) {
    if (m_VoicePlayableLocker->IsLocked() || !m_Character)
        return;
    SoundManager::PlaySE(voiceId, 1, 1, false, m_Character->Component::GetTransform());
}

void FarmCharacterController::PlayVoice(MountMonsterVoice::Type type) {
    PlayVoice(MountMonsterVoiceExtensions::GetVoiceId(type, m_MonsterVoiceCategory));
}

void FarmCharacterController::OnVisible() {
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

void FarmCharacterController::ForceIgnoreRootMotion() {
    if (!m_Character || !m_Character->GetRootMotion())
        return;
    m_ForcedRootMotion = m_IgnoreRootMotion;
    m_Character->GetRootMotion()->SetForceRootMotionHandler(Weak<IRootMotionApplyModule>(m_IgnoreRootMotion));
}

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
    ForceIgnoreRootMotion();
    co_await NextFrame();

    UnsetForcedRootMotion();
    const bool backwards = Engine::Random::Value() < 0.5f;
    const auto sampler = Make<BezierPathSampler>(path, initialSegment, baseNode, backwards);
    if (offset > 0)
        sampler->Next(offset);
    const Vector3 start = sampler->Current();
    sampler->Next(1);
    WarpPosition(start, (sampler->Current() - start).Normalized());
    float idleTime = Engine::Random::Range(idleTimeMin, idleTimeMax);
    float runTime = Engine::Random::Range(runTimeMin, runTimeMax);
    float elapsed = 0;
    const auto move = Make<BezierMoveRootMotion>(m_Character, sampler);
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
        forceMove();
        co_await WaitSeconds(idleTime);

        idleTime = Engine::Random::Range(idleTimeMin, idleTimeMax);
        runTime = Engine::Random::Range(runTimeMin, runTimeMax);
        if (Engine::Random::Value() < walkRate)
            Play(m_WalkForward, 0);
        else
            Play(run, 0);
        SetLookTargetAndLimit(false, false);
        co_await NextFrame();
    }
}

} // namespace Velk
