/*
 * Resolves what an attack collider touched, decides whether the contact counts, and carries it
 * through to a queued damage command. CreateHitInternal stores the object it found as the hit's
 * identity, and TestHit and OnHit later branch on the type of that identity. OnHit does not repeat
 * the invincibility and interaction checks of TestHit, so a hit has to pass TestHit first. Process
 * then fills one HitProcessInfo that the passives, the damage formula, the target's queue and the
 * callbacks share, which makes the order of its steps matter. The attacker may be null, in which
 * case passives, combo counting and the character callback are skipped.
 */
#include "combat/attack/CharacterHitHandler.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterObjectParameter.h"
#include "actors/character/CharacterParameter.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/InvincibleModule.h"
#include "actors/control/ComboHandler.h"
#include "actors/control/JustStepChecker.h"
#include "app/utility/collections/ObjectPool.h"
#include "combat/attack/AttackCollider.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageCalculator.h"
#include "combat/damage/Blow.h"
#include "combat/damage/Damage.h"
#include "combat/damage/DamageCommand.h"
#include "combat/damage/WeakPointObject.h"
#include "combat/passive/PassiveSkillModule.h"
#include "combat/status/BattleStatus.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/BattleRecords.h"
#include "data/skills/ISkillModel.h"
#include "engine/core/random/Random.h"
#include "ingame/LayerDefine.h"

namespace Velk {

namespace {

// Largest random offset, in world units, added to the impact origin in Process before it is
// projected onto the hit collider.
constexpr float IMPACT_SCATTER_RADIUS = 0.5f;

// Searches upwards from the collider, inactive parents included, so a collider on a child object
// resolves to the character that owns it. Null when the collider is null or has no character above
// it.
Handle<Character> CharacterOf(const Handle<Collider>& collider) {
    return collider ? collider->GetSceneObject()->GetComponentInParent<Character>(Inactive::Include) : nullptr;
}

bool IsPlayerCharacter(const Character& character) {
    return character.CharacterType() == CharacterParameter::CharacterType::Player;
}

bool IsEnemyCharacter(const Character& character) {
    return character.CharacterType() == CharacterParameter::CharacterType::Enemy;
}

} // namespace

CharacterHitHandler::CharacterHitHandler(Handle<Character> character, Handle<Transform> transform,
                                         Ptr<IBattleStatus> status)
    : m_Character(std::move(character)), m_Object(std::move(transform)), m_Status(std::move(status)) {}

void CharacterHitHandler::Initialize(Handle<Character> character, Handle<Transform> transform,
                                     Ptr<IBattleStatus> status) {
    m_Character = std::move(character);
    m_Object = std::move(transform);
    m_Status = std::move(status);
}

// The callbacks are added to those already present in onHit, because the plain Initialize does not
// clear them. Call Clear first when reusing a handler, or old subscribers stay attached.
void CharacterHitHandler::Initialize(Handle<Character> character, Handle<Transform> transform,
                                     Ptr<IBattleStatus> status, const CharacterHitHandler& handler) {
    Initialize(std::move(character), std::move(transform), std::move(status));
    onHit.Add(handler.onHit);
}

// With the status gone, CreateHitInfo returns invalid hits until Initialize supplies a new one.
void CharacterHitHandler::Clear() {
    onHit.Clear();
    m_Character = nullptr;
    m_Object = nullptr;
    m_Status = nullptr;
}

HitInfo CharacterHitHandler::CreateHitInfo(const Handle<Collider>& collider) {
    return m_Status ? CreateHitInternal(collider) : HitInfo::Invalid();
}

HitInfo CharacterHitHandler::CreateHitWithNoStatus(const Handle<Collider>& collider) {
    return CreateHitInternal(collider);
}

// The lookups run from the most specific to the most general. CharacterOf also finds parents, so
// running it earlier would turn a weak point or checker placed under a character into a plain body
// hit.
HitInfo CharacterHitHandler::CreateHitInternal(const Handle<Collider>& collider) {
    if (!collider)
        return HitInfo::Invalid();
    const int layer = collider->GetSceneObject()->Layer();
    // Attack colliders of either side are not targets, so two overlapping attacks produce no hit
    // on each other.
    if (layer == LayerDefine::Gimmick || layer == LayerDefine::PlayerAttack || layer == LayerDefine::EnemyAttack)
        return HitInfo::Invalid();
    const Ptr<IHitHandler> self(this);
    // Weak points are looked up on the two enemy layers alone, and on the collider's own object,
    // not its parents. On another layer the component is ignored and the lookup goes on below.
    if (layer == LayerDefine::Enemy || layer == LayerDefine::EnemyHit) {
        if (const Handle<WeakPointObject> weakPoint = collider->GetSceneObject()->GetComponent<WeakPointObject>())
            return {self, collider, weakPoint.Pin(), weakPoint.Pin()};
    }
    if (const Handle<JustStepChecker> checker = collider->GetSceneObject()->GetComponent<JustStepChecker>())
        return {self, collider, checker.Pin(), checker.Pin()};
    const Handle<Character> character = CharacterOf(collider);
    if (!character)
        return HitInfo::Invalid();
    // The character's status travels with the hit here, whereas weak points and checkers pass
    // themselves in that place.
    return {self, collider, character.Pin(), character->Status()};
}

bool CharacterHitHandler::TestHit(const HitInfo& hitInfo, AttackCollider& collider) {
    if (!hitInfo.Other)
        return false;
    // A weak point counts as long as its object is active. The invincibility checks further down
    // are not applied to it.
    if (const Ptr<WeakPointObject> weakPoint = hitInfo.IdentityObject.As<WeakPointObject>())
        return weakPoint->GetSceneObject()->IsActiveInHierarchy();
    // A true HitCheck refuses the hit. One that passes still causes no damage, since OnHit returns
    // early for checkers.
    if (const Ptr<JustStepChecker> checker = hitInfo.IdentityObject.As<JustStepChecker>())
        return !checker->HitCheck();
    const Handle<Character> target = CharacterOf(hitInfo.Other);
    if (!target)
        return false;
    const Ptr<AttackData>& attackData = collider.GetAttackData();
    // Invincibility against particular attacks, matched by the enemy action id of the skill. An
    // attack without data or without a skill cannot match and goes on to the general check at the
    // end.
    if (const Ptr<InvincibleModule> invincible = target->GetInvincibleModule()) {
        if (invincible->HasInvincibleAttackId() && attackData && attackData->skill() &&
            invincible->ContaionsInvincibleAttackId(attackData->skill()->GetEnemyActionId()))
            return false;
    }
    // Objects can be closed to one side. With IsInteractableForPlayer false, an attacker of the
    // Player group is refused here, while one of the Enemy group is judged by the other flag.
    // Without an attacker or a model there is nothing to compare and the test is skipped.
    if (target->CharacterType() == CharacterParameter::CharacterType::Object && m_Character) {
        const Ptr<CharacterObjectParameter> object = target->Parameter()->ObjectParameter.Pin();
        const Ptr<StatusHolderObjectModel> model = object ? object->Model : nullptr;
        if (model && ((!model->IsInteractableForPlayer && m_Character->GroupType() == CharacterGroup::Player) ||
                      (!model->IsInteractableForEnemy && m_Character->GroupType() == CharacterGroup::Enemy)))
            return false;
    }
    return !target->IsInvincible();
}

void CharacterHitHandler::OnHit(const HitInfo& hitInfo, AttackCollider& collider) {
    // The weak point handles the hit itself, so this path queues no command, counts no combo and
    // does not raise onHit.
    if (const Ptr<WeakPointObject> weakPoint = hitInfo.IdentityObject.As<WeakPointObject>()) {
        weakPoint->OnHit(m_Character, collider.GetAttackData());
        return;
    }
    if (hitInfo.IdentityObject.As<JustStepChecker>())
        return;
    // TestHit has no death check of its own, so a target that is already dead is dropped here,
    // before any passive or callback runs.
    const Ptr<Character> target = hitInfo.IdentityObject.As<Character>();
    if (!target || target->IsDead())
        return;
    // While the target's Blow module is active, attacks marked as blow colliders are ignored and
    // other attacks still land.
    const Ptr<Blow> blow = target->GetModule<Blow>();
    if (ExistsAndActive(blow) && collider.GetAttackData() && collider.GetAttackData()->isBlowCollider)
        return;
    Process(hitInfo, *target, collider);
}

// Starting from the attacker's root puts the impact on the side of the target that faces the
// attacker. Bullets, centre-type attacks and attacks without a character start from the collider
// itself.
Vector3 CharacterHitHandler::ImpactOrigin(const AttackCollider& collider) const {
    if (collider.IsBullet || collider.AttackVectorType == AttackVectorType::Center || !m_Character)
        return collider.CachedTransform->Position();
    return m_Character->RootTransform()->Position();
}

// The passives of the player side run, whichever side attacks: the attacker's own when a player
// uses a skill, the target's when an enemy hits a player. The passive's owner is the first
// argument in both calls.
void CharacterHitHandler::RunPreDamagePassives(HitProcessInfo& hit, Character& target,
                                               const Ptr<AttackData>& attackData) {
    if (!m_Character)
        return;
    if (IsPlayerCharacter(*m_Character) && attackData->skill()) {
        if (const Ptr<PassiveSkillModule> passive = m_Character->GetModule<PassiveSkillModule>()) {
            passive->PreDamageCalculate(*m_Character, target, hit, *attackData);
            // The hit points at a list taken from the pool, and SetAbnormalEffect fills it before
            // the hit is passed on.
            hit.passiveAdditionalEffects = &ListPool<Ptr<AdditionalEffectModel>>::Get();
            passive->SetAbnormalEffect(*hit.passiveAdditionalEffects);
        }
    } else if (IsEnemyCharacter(*m_Character) && IsPlayerCharacter(target)) {
        if (const Ptr<PassiveSkillModule> passive = target.GetModule<PassiveSkillModule>())
            passive->PreDamageCalculate(target, *m_Character, hit, *attackData);
    }
}

// The player branch does not ask for a skill, unlike the pre-damage step, so PostDamageCalculate
// can run without a PreDamageCalculate before it.
void CharacterHitHandler::RunPostDamagePassives(HitProcessInfo& /*hit*/, Character& target,
                                                const Ptr<AttackData>& /*attackData*/) {
    if (!m_Character)
        return;
    if (IsPlayerCharacter(*m_Character)) {
        if (const Ptr<PassiveSkillModule> passive = m_Character->GetModule<PassiveSkillModule>())
            passive->PostDamageCalculate();
    } else if (IsEnemyCharacter(*m_Character) && IsPlayerCharacter(target)) {
        if (const Ptr<PassiveSkillModule> passive = target.GetModule<PassiveSkillModule>())
            passive->PostDamageCalculate();
    }
}

// The collider must carry attack data, and m_Status must be set unless the attack is shrink-only,
// because both are dereferenced.
void CharacterHitHandler::Process(const HitInfo& hitInfo, Character& target, AttackCollider& collider) {
    const Ptr<AttackData>& attackData = collider.GetAttackData();
    auto hit = Make<HitProcessInfo>(Make<AttackInfo>(attackData));
    hit->hitCollider = hitInfo.Other;
    hit->fromObjectForward = m_Object ? m_Object->Forward() : Vector3::Forward();
    hit->fromCharacter = m_Character;
    hit->toCharacter = Handle<Character>(&target);
    hit->fromStatus = m_Status;
    hit->fromObjectToReceiver = collider.AttackVector;
    hit->attackColliderLayer = collider.Collider->GetSceneObject()->Layer();

    // Has to come after the fields above are filled and before the damage is calculated, since the
    // passives receive the hit and the formula reads it afterwards.
    RunPreDamagePassives(*hit, target, attackData);

    Ptr<DamageValue> damage;
    // A shrink-only attack gets a value of 0 and skips the formula, so it makes no random draws
    // for damage.
    if (attackData->isShrinkOnly) {
        damage = Make<DamageValue>(0, false, AffinityType::None, true);
        damage->SetShrinkOnlyFlag();
    } else {
        damage = DamageCalculator::Calcuate(*m_Status, target, *hit, *attackData);
    }
    // The target's Damage sees the value before it is stored in the hit and queued. At this point
    // hit->damageValue is not yet filled, so the value is passed separately.
    if (const Ptr<Damage> targetDamage = target.GetDamage())
        targetDamage->PreCalculate(*hit, *damage);
    hit->damageValue = damage;

    // The scatter keeps repeated hits from landing on one spot, and ClosestPoint brings the
    // shifted point back to the collider that was hit.
    const Vector3 origin = ImpactOrigin(collider) + Random::InsideUnitSphere() * IMPACT_SCATTER_RADIUS;
    hit->impactPoint = hitInfo.Other->ClosestPoint(origin);
    hit->colliderPosition = collider.CachedTransform->Position();

    // Damage is queued here, not applied, so code after this line cannot count on the target's HP
    // having changed. The command receives the same hit object that the callbacks get below.
    target.EnqueueCommand(Make<DamageCommand>(hit));
    ++attackData->totalHitCount;
    if (m_Character) {
        if (const Ptr<ComboHandler> combo = m_Character->GetModule<ComboHandler>())
            combo->AddHitCount(attackData->totalAttackCount);
    }
    RunPostDamagePassives(*hit, target, attackData);
    onHit(*hit);
    // Runs after the handler's own subscribers. An attack without a character raises onHit alone.
    if (m_Character)
        m_Character->onHitAttack(*hit);
}

} // namespace Velk
