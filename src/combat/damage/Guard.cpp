/*
 * Cuts the damage of an incoming hit by the guards that are on, and keeps the break rate of the
 * angled and region guards for a later question. PreCalculate takes a rate from the reserved guard
 * if one is set, otherwise from the angled one, then raises it to that of the armoured region that
 * was hit. GetBreakGuardRate has to follow for the same hit, since it reads and clears the break
 * rate left there. The reserved and angled guards share m_GuardStatus, so whichever was set last
 * supplies the rates for both.
 */
#include "combat/damage/Guard.h"

#include "actors/assembly/VelkRandom.h"
#include "actors/character/Character.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/physics/Collider.h"

namespace Velk {

namespace {

// Body part models hold percentages; this turns 30 into a rate of 0.3.
constexpr float PERCENT = 0.01f;

// Gives 0 for a hit without attack data or a skill, and for attack types other than these two, so
// no guard reduces such a hit.
float ByAttackType(const HitProcessInfo& hit, float physical, float magical) {
    const Ptr<AttackData> attack = hit.GetAttackData();
    if (!attack || !attack->skill())
        return 0;
    switch (attack->AttackType()) {
    case AttackType::MagicalAttack:
        return magical;
    case AttackType::PhysicalAttack:
        return physical;
    default:
        return 0;
    }
}

std::string ColliderName(const HitProcessInfo& hit) {
    return hit.hitCollider ? hit.hitCollider->GetSceneObject()->Name() : std::string();
}

} // namespace

float Guard::GetGuardRate(const HitProcessInfo& hit, const RegionGuardStatus& status) {
    return ByAttackType(hit, status.PhysicalDamageReductionRate, status.MagicalDamageReductionRate);
}

float Guard::GetBreakRate(const HitProcessInfo& hit, const RegionGuardStatus& status) {
    return ByAttackType(hit, status.PhysicalBreakDamageReductionRate, status.MagicalBreakDamageReductionRate);
}

void Guard::StartGuard(Handle<Transform> node, GuardRotationType rot, float physicalGuardRate, float magicalGuardRate,
                       float breakGuardRate, float guardForwardAngle) {
    m_GuardAngleTransform = std::move(node);
    m_GuardRotation = rot;
    m_GuardStatus.PhysicalDamageReductionRate = physicalGuardRate;
    m_GuardStatus.MagicalDamageReductionRate = magicalGuardRate;
    m_GuardStatus.PhysicalBreakDamageReductionRate = breakGuardRate;
    m_GuardStatus.MagicalBreakDamageReductionRate = breakGuardRate;
    // The angle runs from the axis to the edge of the cone, so 60 gives a dot limit of 0.5 and
    // covers 60 degrees to either side. An angle of 0 or less guards all round and leaves the
    // limit unused.
    m_IsGuardForwardOnly = guardForwardAngle > 0;
    if (m_IsGuardForwardOnly)
        m_GuardForwardAngleDot = std::cos(guardForwardAngle * Math::DEG_TO_RAD);
    m_AngleGuard = true;
}

void Guard::SetReservedGuard(float guardRate, float breakGuardRate, float probability) {
    m_ReservedGuard = true;
    m_ReservedGuardProbability = probability;
    m_GuardStatus.PhysicalDamageReductionRate = guardRate;
    m_GuardStatus.MagicalDamageReductionRate = guardRate;
    m_GuardStatus.PhysicalBreakDamageReductionRate = breakGuardRate;
    m_GuardStatus.MagicalBreakDamageReductionRate = breakGuardRate;
}

void Guard::AddRegionGuardSetting(const EnemyBodyPartModel& part) {
    for (const Ptr<EnemyBodyPartDetailModel>& detail : part.Details) {
        // The first setting for a node wins: a later part that names it again changes neither its
        // rates nor its Enable state. The overload that takes a node name replaces the entry
        // instead.
        if (m_RegionGuardStatusList.contains(detail->Name))
            continue;
        RegionGuardStatus status;
        status.PhysicalDamageReductionRate = static_cast<float>(part.PhysicalDamageReductionRate) * PERCENT;
        status.MagicalDamageReductionRate = static_cast<float>(part.MagicalDamageReductionRate) * PERCENT;
        status.PhysicalBreakDamageReductionRate = static_cast<float>(part.PhysicalBreakReductionRate) * PERCENT;
        status.MagicalBreakDamageReductionRate = static_cast<float>(part.MagicalBreakReductionRate) * PERCENT;
        m_RegionGuardStatusList.emplace(detail->Name, status);
    }
    m_RegionGuard = true;
}

void Guard::AddRegionGuardSetting(const std::string& nodeName, RegionGuardStatus status) {
    m_RegionGuardStatusList[nodeName] = status;
    m_RegionGuard = true;
}

void Guard::RemoveRegionGuardSetting(const std::string& nodeName) {
    m_RegionGuardStatusList.erase(nodeName);
    // A disabled entry still counts here; the flag falls only when the last entry is erased.
    if (m_RegionGuardStatusList.empty())
        m_RegionGuard = false;
}

void Guard::SetEnableRegionGuard(const std::string& nodeName, bool enable) {
    // Looked up with find rather than the index operator, which would create a fully default,
    // enabled entry for an unknown node.
    const auto found = m_RegionGuardStatusList.find(nodeName);
    if (found != m_RegionGuardStatusList.end())
        found->second.Enable = enable;
}

bool Guard::IsEnableRegionGuard(const std::string& nodeName) const {
    const auto found = m_RegionGuardStatusList.find(nodeName);
    return found != m_RegionGuardStatusList.end() && found->second.Enable;
}

Vector3 Guard::GuardAxis() const {
    if (!m_GuardAngleTransform)
        return Vector3::Forward();
    const Handle<Transform>& node = m_GuardAngleTransform;
    switch (m_GuardRotation) {
    case GuardRotationType::Back:
        return -node->Forward();
    case GuardRotationType::Right:
        return node->Right();
    case GuardRotationType::Left:
        return -node->Right();
    case GuardRotationType::Up:
        return node->Up();
    case GuardRotationType::Down:
        return -node->Up();
    default:
        return node->Forward();
    }
}

const Guard::RegionGuardStatus* Guard::FindEnabledRegion(const HitProcessInfo& hit) const {
    const auto found = m_RegionGuardStatusList.find(ColliderName(hit));
    return found != m_RegionGuardStatusList.end() && found->second.Enable ? &found->second : nullptr;
}

void Guard::PreCalculate(const HitProcessInfo& hit, DamageValue& damage) {
    // Cleared first, so that a hit no guard covers cannot inherit a break rate that was never
    // asked for on an earlier hit.
    m_CurrentBreakGuardRate = 0;
    float g = 0;
    if (m_ReservedGuard) {
        // A probability of 1 or more skips the random draw. A failed draw keeps the guard reserved
        // for the next hit, and the angled guard is not tried on this one.
        if (m_ReservedGuardProbability >= 1 || m_Character->Random().Float() < m_ReservedGuardProbability) {
            g = GetGuardRate(hit, m_GuardStatus);
            // The negated vector points from this character back to the source of the hit, so the
            // guard turns to face it.
            m_Character->LookDirection(-hit.fromObjectToReceiver, true);
            m_ReservedGuard = false;
        }
    } else if (m_AngleGuard) {
        bool covered = !m_IsGuardForwardOnly;
        if (m_IsGuardForwardOnly) {
            Vector3 direction = -hit.fromObjectToReceiver;
            // Flattened so that a difference in height does not count against the cone. With a
            // limit of 0.5 and a level axis, a source 45 degrees off gives about 0.71 and is
            // covered, while one at 90 degrees gives 0 and is not.
            direction.y = 0;
            covered = Vector3::Dot(direction.Normalized(), GuardAxis()) > m_GuardForwardAngleDot;
        }
        if (covered) {
            g = GetGuardRate(hit, m_GuardStatus);
            m_CurrentBreakGuardRate = GetBreakRate(hit, m_GuardStatus);
        }
    }
    if (m_RegionGuard) {
        if (const RegionGuardStatus* region = FindEnabledRegion(hit)) {
            // The stronger guard counts and the rates do not add: 0.3 from the angled guard and
            // 0.5 from the region cut the damage by 0.5.
            g = std::max(g, GetGuardRate(hit, *region));
            m_CurrentBreakGuardRate = std::max(m_CurrentBreakGuardRate, GetBreakRate(hit, *region));
        }
    }
    if (g >= 1) {
        damage.SetGuardedFlag();
        damage.SetValue(0);
    } else if (g > 0) {
        damage.SetSmallGuardedFlag();
        // The cast drops the fraction: a rate of 0.25 on 10 damage leaves 7, and 0.5 on 1 damage
        // leaves 0, still marked as a small guard.
        damage.SetValue(static_cast<int>((1 - g) * static_cast<float>(damage.GetValue())));
    }
}

float Guard::GetBreakGuardRate(const std::string& nodeName, const HitProcessInfo& hit) {
    float r = 0;
    if (m_CurrentBreakGuardRate > 0) {
        r = m_CurrentBreakGuardRate;
        // Used up by the first question, so a second one for the same hit gets no more than the
        // region's own rate.
        m_CurrentBreakGuardRate = 0;
    }
    // Searched by the node the caller names, which need not be the collider PreCalculate looked
    // at.
    const auto found = m_RegionGuardStatusList.find(nodeName);
    if (found != m_RegionGuardStatusList.end() && found->second.Enable)
        return std::max(GetBreakRate(hit, found->second), r);
    return r;
}

} // namespace Velk
