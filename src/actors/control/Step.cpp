/*
 * Carries a dodge step from its command to its end. StepCommand asks CanAvoid, and StartStep then
 * picks the motion, stores the turn in m_StepVecQuat and activates the module. While active, Apply
 * uses that turn on the animator's root movement, and Update deactivates the module once neither a
 * step nor a step attack is playing. A hit reported by the just-step checker leads to
 * StartStepAttack, which queues the attack belonging to the current step motion.
 */
#include "actors/control/Step.h"

#include "actors/character/Character.h"
#include "actors/control/ControlLinks.h"
#include "actors/control/PlayerActionCommand.h"
#include "actors/targeting/Targeting.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/tuning/ClientConfig.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/scene/Instantiate.h"
#include "presentation/effects/EffectManager.h"

namespace Velk {

namespace {

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

} // namespace

// The module.

bool Step::CanAvoid() const {
    return CanTransitionToAvoid || (m_Character && m_Character->CanMove());
}

bool Step::CanJustAvoidRecheck() const {
    // The last damage time starts at minus infinity, so this holds until the first damage. With a
    // wait of 0.5, damage at 10.0 keeps it false up to and including 10.5.
    return Clock::Time() - m_LastDamageTiming > JustAvoidRecheckFreq;
}

void Step::OnAttach(Character& character) {
    m_Character = &character;
    JustAvoidRecheckFreq = ClientConfig::GetJustAvoidRecheckTime();
    // Shared by all step modules, so the prefab is loaded once; a failed load leaves it null and
    // is tried again at the next attach.
    static Ptr<SceneObject> prefab;
    if (!prefab)
        prefab = Resources::Load<SceneObject>(CHECKER_PREFAB);
    if (prefab) {
        const Handle<SceneObject> checker = Instantiate(prefab, character.GetTransform());
        m_JustStepChecker = checker->GetComponent<JustStepChecker>();
    }
    if (m_JustStepChecker) {
        m_JustStepChecker->Setup(Ptr<Step>(this));
        m_Subscriptions.push_back(m_JustStepChecker->onHit.Subscribe(this, &Step::StartStepAttack));
    }
    m_Subscriptions.push_back(character.onHitAttack.Subscribe(this, &Step::OnHitAttack));
}

void Step::OnDetach() {
    m_Subscriptions.clear();
}

// Null entries are skipped, and a later skill of the same type replaces an earlier one. A
// direction without a skill keeps what it had, at first null.
void Step::InitializeStepAttack(const std::vector<Ptr<PlayerStepSkillModel>>& stepSkills) {
    for (const Ptr<PlayerStepSkillModel>& skill : stepSkills) {
        if (!skill)
            continue;
        switch (skill->Type) {
        case PlayerStepSkillType::ForwardStepAttack:
            m_StepAttackForward = skill;
            break;
        case PlayerStepSkillType::RightStepAttack:
            m_StepAttackRight = skill;
            break;
        case PlayerStepSkillType::LeftStepAttack:
            m_StepAttackLeft = skill;
            break;
        case PlayerStepSkillType::BackStepAttack:
            m_StepAttackBack = skill;
            break;
        case PlayerStepSkillType::ChangeInAttack:
            break;
        }
    }
}

void Step::StartStep(Vector3 w) {
    if (!m_Character || (IsTownMap() && !IsFarmMap()) || !m_CanStepOnTutorial)
        return;
    Character& character = *m_Character;
    const Ptr<Targeting> targeting = character.GetTargeting();
    const bool hasTarget = targeting->HasTarget() && targeting->TargetCharacter();
    Vector3 f = character.RootTransform()->Forward();
    if (hasTarget) {
        // With a target, forward means the direction to the target, and the character is turned to
        // it at once so that the chosen motion plays relative to it.
        f = (targeting->TargetPoint() - character.RootTransform()->Position()).Normalized();
        character.LookDirectionImmediately(Flat(f), true);
    }
    // Carries the forward direction onto the input direction. The side and back motions do not
    // move along forward, so their branches multiply in a further turn that first brings their
    // movement onto it: a back step moves along -f, BackQuat makes that f, and the rest makes it
    // w.
    m_StepVecQuat = Quaternion::LookRotation(w) * Quaternion::LookRotation(f).Inverse();
    const float c = w.x * f.x + w.z * f.z;
    MotionKey motion = MotionKey::StepForward;
    // For unit vectors on the ground, c is the cosine of the angle between input and forward. A
    // target narrows the forward zone from 45 to 30 degrees on either side: an input 40 degrees
    // off gives 0.77, a forward step without a target but a side step with one.
    if (c > DotForwardZoneOnTarget || (c > DotForwardBackZone && !targeting->HasTarget())) {
        motion = MotionKey::StepForward;
    } else if (c < -DotForwardBackZone) {
        motion = MotionKey::StepBack;
        m_StepVecQuat = m_StepVecQuat * BackQuat();
    } else if (w.x * f.z - w.z * f.x > 0) {
        // With forward along +z and input along +x, the sum is 1 * 1 - 0 * 0 = 1, hence right.
        motion = MotionKey::StepRight;
        m_StepVecQuat = m_StepVecQuat * RightQuat();
    } else {
        motion = MotionKey::StepLeft;
        m_StepVecQuat = m_StepVecQuat * LeftQuat();
    }
    character.PlayAction(motion, 0, true, nullptr);
    onStep();
    // Activated after the motion is requested, because Update switches the module off when the
    // current sequence is not a step.
    SetActive(true);
}

void Step::ReleaseEffect() {
    if (m_Effect)
        m_Effect->Release();
    m_Effect = nullptr;
}

void Step::OnActive() {
    if (m_Character)
        SetForcedRootMotion(*m_Character, this);
    // An effect may still be held from an earlier activation; it is released before another is
    // fetched.
    ReleaseEffect();
    if (!IsTownMap() && EffectManager::IsValid()) {
        m_Effect = EffectManager::I()->GetEffect(EffectManager::NameToHash(DASH_EFFECT));
        // Apply stops and replays the effect within one step, so it must not release itself;
        // ReleaseEffect gives it back.
        if (m_Effect)
            m_Effect->IsAutoRelease = false;
    }
}

void Step::OnDeactive() {
    if (m_Character)
        SetForcedRootMotion(*m_Character, nullptr);
    ReleaseEffect();
}

void Step::Apply(Vector3& deltaPosition, Quaternion& deltaRotation) {
    if (const Handle<Animator> animator = m_Character ? m_Character->MainAnimator() : nullptr) {
        deltaPosition += m_StepVecQuat * animator->DeltaPosition() * m_SpeedRate;
        // Only the movement is turned; the motion's own rotation is added as it is.
        deltaRotation = deltaRotation * animator->DeltaRotation();
    }
    if (!m_Effect || !m_Character)
        return;
    // The threshold is a squared length, about 0.032 units in a frame. Below it the movement is
    // too small to give the effect a direction.
    if (deltaPosition.SqrMagnitude() > EFFECT_THRESHOLD_SQR) {
        m_Effect->Setup(m_Character->RootTransform()->Position(), Quaternion::LookRotation(deltaPosition));
        m_Effect->Play();
    } else {
        m_Effect->Stop();
    }
}

bool Step::IsPlayingJustAvoid() const {
    if (!m_Character)
        return false;
    const Ptr<ISkillModel> now = NowAttackSkillOf(*m_Character);
    // The null test comes first because an empty attack slot would otherwise equal a missing
    // current skill and count as a step attack.
    return now && (now == m_StepAttackForward || now == m_StepAttackBack || now == m_StepAttackLeft ||
                   now == m_StepAttackRight);
}

void Step::Update() {
    if (m_Character && !IsStep(m_Character->CurrentSequenceType()) && !IsPlayingJustAvoid())
        SetActive(false);
}

void Step::OnDamage(const HitProcessInfo& /*hitProcessInfo*/) {
    m_LastDamageTiming = Clock::Time();
}

void Step::SetActiveJustStepChecker(float checkTime) {
    if (!m_JustStepChecker || !m_Character)
        return;
    m_JustStepChecker->SetCheckCollider(checkTime);
    m_JustStepChecker->SetPosition(m_Character->GetBulletTargetPosition());
}

void Step::StartStepAttack() {
    if (!m_Character)
        return;
    Ptr<ISkillModel> attack;
    switch (m_Character->CurrentSequenceType()) {
    case MotionKey::StepForward:
        attack = m_StepAttackForward;
        break;
    case MotionKey::StepLeft:
        attack = m_StepAttackLeft;
        break;
    case MotionKey::StepRight:
        attack = m_StepAttackRight;
        break;
    case MotionKey::StepBack:
        attack = m_StepAttackBack;
        break;
    default:
        break;
    }
    // The checker is reset only when an attack is queued, but the count and the notice below
    // follow in either case.
    if (attack) {
        m_Character->EnqueueCommand(
            Make<PlayerActionCommand>(attack, true, false, 0, CurrentAnimationTime(*m_Character), nullptr, true));
        if (m_JustStepChecker)
            m_JustStepChecker->ResetParam();
    }
    CountJustStep();
    onJustStep();
}

void Step::OnHitAttack(const HitProcessInfo& hit) {
    if (IsPlayingJustAvoid())
        MarkJustStepAttack(hit);
}

void StepCommand::Execute(Character& character) {
    // Checked when the command runs, not when it is made, so one that comes too late does nothing.
    if (const Ptr<Step> step = character.GetModule<Step>(); step && step->CanAvoid())
        step->StartStep(m_WorldDirection);
}

} // namespace Velk
