/*
 * Lets a running sequence start further attacks, hold struck characters and rush at a target.
 * Begin hooks the event to its character through a damage or hit callback, the restraint module or
 * the curve move, and End undoes the hook, as does Abort, which calls End. The two attack-on-hit
 * events act later, from the callback, by queueing an attack command. The capsule event has no
 * Begin here and only resolves an attack id at load.
 */
#include "presentation/sequences/events/AttackEvents.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/FromRestraintModule.h"
#include "actors/movement/RootMotion.h"
#include "actors/targeting/Targeting.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "presentation/sequences/SequenceEventAssetLoader.h"
#include "presentation/sequences/events/FlowControlEvents.h"

namespace Velk {

VELK_REGISTER(PlayAttackOnHitEvent) {}
VELK_REGISTER(PlayAttackOnHitAttackEvent) {}
VELK_REGISTER(CheckRestraintAttackEvent) {}
VELK_REGISTER(LinearMoveToTargetEvent) {}
VELK_REGISTER(AnimationCapsuleHitEvent) {}

namespace {

// A missing character or parameter counts as local, so a hit without a character passes this test
// and the callers check the handle again before they use it.
bool IsRemote(const Handle<Character>& character) {
    return character && character->Parameter() && character->Parameter()->IsRemote;
}

} // namespace

// Counters and follow-ups.

bool PlayAttackOnHitEvent::Triggers(const HitProcessInfo& hit) const {
    if (IsRemote(hit.toCharacter))
        return false;
    const Ptr<AttackData> attack = hit.GetAttackData();
    // A hit without attack data has type None, which neither ignore flag matches, so it still
    // triggers. With only m_IgnoreFromMagical set, a magical attack is dropped and a physical one
    // passes.
    const AttackType type = attack ? attack->AttackType() : AttackType::None;
    return !(type == AttackType::MagicalAttack && m_IgnoreFromMagical) &&
           !(type == AttackType::PhysicalAttack && m_IgnoreFromPhysical);
}

void PlayAttackOnHitEvent::OnDamage(const HitProcessInfo& hit) {
    if (Triggers(hit) && hit.toCharacter)
        hit.toCharacter->EnqueueCommand(Make<ActionCommand>(MotionKey::Attack, m_AttackId, m_Immediate));
}

void PlayAttackOnHitEvent::Begin() {
    if (const Handle<Character> character = GetCharacter())
        character->onDamage.Add(this, [this](const HitProcessInfo& hit) { OnDamage(hit); });
}

void PlayAttackOnHitEvent::End() {
    if (const Handle<Character> character = GetCharacter())
        character->onDamage.RemoveAll(this);
}

bool PlayAttackOnHitAttackEvent::Triggers(const HitProcessInfo& hit) const {
    if (m_IsIgnoreOnGuard && hit.damageValue && hit.damageValue->IsAnyGuarded())
        return false;
    // The attacker is tested here, not the character struck, because the attacker is the one that
    // gets the follow-up command.
    return !IsRemote(hit.fromCharacter);
}

void PlayAttackOnHitAttackEvent::OnHitAttack(const HitProcessInfo& hit) {
    if (Triggers(hit) && hit.fromCharacter)
        hit.fromCharacter->EnqueueCommand(Make<ActionCommand>(MotionKey::Attack, m_AttackId, m_Immediate));
}

void PlayAttackOnHitAttackEvent::Begin() {
    if (const Handle<Character> character = GetCharacter())
        character->onHitAttack.Add(this, [this](const HitProcessInfo& hit) { OnHitAttack(hit); });
}

void PlayAttackOnHitAttackEvent::End() {
    if (const Handle<Character> character = GetCharacter())
        character->onHitAttack.RemoveAll(this);
}

// Restraint.

void CheckRestraintAttackEvent::Initalize() {
    Ptr<FromRestraintModule> restraint;
    // Attached only when there is none yet, since other restraint events look up the same module
    // type.
    if (!TryGetModule(restraint))
        AttachModule(Make<FromRestraintModule>());
    m_Key = ParseMotionName(m_MotionName, *this);
}

void CheckRestraintAttackEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    Ptr<FromRestraintModule> restraint;
    if (!character || !TryGetModule(restraint))
        return;
    const Handle<Transform> node = FindNodeOrReport(*character, m_NodeName);
    if (!node)
        return;
    restraint->SetActiveRestraintAttack(node, m_AttachSpeed, m_Key, m_IsIgnoreOnGuard);
}

void CheckRestraintAttackEvent::End() {
    Ptr<FromRestraintModule> restraint;
    if (GetCharacter() && TryGetModule(restraint))
        restraint->UnsetActiveRestraintAttack();
}

// The rush.

float LinearMoveToTargetEvent::ClampDistance(float distance, float minDistance, float maxDistance) {
    // Unlike std::clamp, this also has a defined result for crossed limits. Limits 2 and 6 turn 1
    // into 2 and 9 into 6; limits 5 and 2 turn 3 into 5 and 8 into 2.
    if (distance < minDistance)
        return minDistance;
    return distance > maxDistance ? maxDistance : distance;
}

void LinearMoveToTargetEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    const Ptr<Targeting> targeting = character ? character->GetTargeting() : nullptr;
    const Ptr<MoveToAnimationCurve> move = character ? character->GetMoveToAnimationCurve() : nullptr;
    if (!targeting || !targeting->HasTarget() || !move)
        return;
    const float distance = Vector3::Distance(character->GetPosition(), targeting->TargetPoint());
    moveVec = Vector3(0, 0, ClampDistance(distance, m_MinDistance, m_MaxDistance));
    // The length comes from the distance at this moment, and a target that moves later does not
    // change it. The duration is the event's own span, held at zero: begin 0.5 and end 0.25 give
    // 0, not -0.25.
    move->Start(moveVec, m_MoveRate.Curve, std::max(0.0f, m_EndTime - m_BeginTime), m_IsStopOnContact);
}

void LinearMoveToTargetEvent::End() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<MoveToAnimationCurve> move = character ? character->GetMoveToAnimationCurve() : nullptr)
        move->End();
}

void AnimationCapsuleHitEvent::LoadAsset(SequenceEventAssetLoader& loader, const Action<>& /*onLoaded*/) {
    const std::vector<int32_t>& ids = loader.AttackActionIds;
    // The index counts from 1, so with three ids, 1 takes ids[0] and 3 takes ids[2], while 0 and 4
    // are out of range and give the id 0.
    m_AttackActionId = m_AttackActionIndex >= 1 && m_AttackActionIndex <= static_cast<int>(ids.size())
                           ? ids[m_AttackActionIndex - 1]
                           : 0;
}

} // namespace Velk
