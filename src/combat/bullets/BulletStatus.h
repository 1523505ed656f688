#pragma once

#include "actors/character/CharacterParameter.h"
#include "data/GameEnums.h"
#include "data/skills/ISkillModel.h"

namespace Engine {
class Transform;
}

namespace Velk {

class BulletAttackStatus;
class Character;
class IPassiveSkillStatus;
class ITargetable;

/// What a fired bullet carries of its shot for its whole flight, and hands on to its follow-up and repeated bullets:
/// the shooter, the skill, the attack actions of its hits, its target, its group and the attack values frozen at the
/// shot.
class BulletStatus : public Object {
public:
    /// The target is the forced one when given, else the shooter's current target.
    BulletStatus(Handle<Character> shooter, Ptr<ISkillModel> skill, IdList attackActionIds,
                 Handle<ITargetable> forcedTarget);

    void SetTarget(Handle<ITargetable> target) { TargetObject = std::move(target); }
    /// Makes the bullet start from, and hold to, that node instead of its shooter.
    void SetAttachTransform(Handle<Transform> node) { AttachTransform = std::move(node); }
    /// The bullet ends: the shooter's passive skills let go of its passive status.
    void OnPreDestroyBullet();

    const Handle<Velk::Character>& shooter() const { return Character; }
    const Ptr<ISkillModel>& skill() const { return Skill; }
    const IdList& attackActionIds() const { return AttackActionIds; }

    int32_t OwnerId = 0;
    int32_t SyncId = 0;
    Handle<Velk::Character> Character;
    Velk::AttackType AttackType = Velk::AttackType::None;
    Ptr<BulletAttackStatus> AttackStatus;
    Ptr<ISkillModel> Skill;
    IdList AttackActionIds;
    Handle<ITargetable> TargetObject;
    CharacterGroup Group = CharacterGroup::Object;
    int32_t HitTargetLayerMask = 0;
    Handle<Transform> AttachTransform;
    float SkillChainDamageMultiplier = 1;
    float SkillChainBreakMultiplier = 1;
    int32_t TotalAttackCount = 0;

private:
    Ptr<IPassiveSkillStatus> m_PassiveSkillStatus;
};

} // namespace Velk
