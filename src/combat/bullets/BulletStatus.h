#pragma once

#include "data/skills/ISkillModel.h"
#include "engine/core/Object.h"
#include "engine/core/Pending.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Transform.h"

#include <utility>

namespace Velk {

class Character;

/// What a fired bullet carries of its shooter: the shooter, the skill, the attack actions of its hits and its
/// target. The bullet's own body is built with the bullets.
class BulletStatus : public Object {
public:
    BulletStatus(Handle<Character> shooter, Ptr<ISkillModel> skill, IdList attackActionIds, Handle<Character> target)
        : m_Shooter(std::move(shooter)), m_Skill(std::move(skill)), m_AttackActionIds(std::move(attackActionIds)),
          m_Target(std::move(target)) {}

    const Handle<Character>& shooter() const { return m_Shooter; }
    const Ptr<ISkillModel>& skill() const { return m_Skill; }
    const IdList& attackActionIds() const { return m_AttackActionIds; }
    const Handle<Character>& target() const { return m_Target; }

    /// Makes the bullet start from, and follow, the given transform instead of its shooter's.
    void AttachTransform(const Handle<Transform>& /*transform*/) { VELK_PENDING("BulletStatus::AttachTransform"); }

private:
    Handle<Character> m_Shooter;
    Ptr<ISkillModel> m_Skill;
    IdList m_AttackActionIds;
    Handle<Character> m_Target;
};

} // namespace Velk
