/*
 * Implements the conditions that measure where the target is: its distance from the owner or from
 * the initial way point, a cone in front of the owner, and the AI's view zones. The distance and
 * cone checks first use the target's position and then fall back on a ray registered with the
 * controller's ViewInfo, which can find a body whose centre is out of range but whose collider is
 * within it. Accessors are attached before the ray is registered, since that needs both the
 * controller and the owner's group. Distances between positions are compared squared, ray
 * distances as they are.
 */
#include "actors/ai/targets/TargetConditions.h"

#include "actors/ai/AIController.h"
#include "actors/ai/routes/WayPoint.h"
#include "actors/character/Character.h"
#include "actors/players/BattleModule.h"
#include "engine/physics/Collider.h"

namespace Velk::AI {

namespace {

// Climbs from the collider that was hit to its ancestors, because a collider may sit on a limb
// deep below the character's root. Another character's collider, or a hit without one, runs out of
// parents and gives false.
bool IsOnTarget(const Engine::RaycastHit& hit, const Character& targetCharacter) {
    for (Handle<Transform> up = hit.collider ? hit.collider->GetTransform() : nullptr; up; up = up->Parent()) {
        if (up == targetCharacter.RootTransform()) {
            return true;
        }
    }
    return false;
}

} // namespace

VELK_REGISTER(TargetKeySettings) {
    // Marked as a blackboard key because the string names where the target is stored; left empty,
    // the conditions read AI_TARGET_KEY.
    VELK_FIELD(OverrideTargetKey).With(Nivora::VisualScripting::BlackboardKeyAttribute{});
}

VELK_REGISTER(TargetDistanceCondParam) {
    RegisterBehaviour(type, {"AI/条件/ターゲット距離", "ターゲットまでの距離を比べます"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(Range);
    VELK_SLOT(MathematicalSymbol);
}

VELK_REGISTER(InitialPositionDistanceCondParam) {
    RegisterBehaviour(type, {"AI/条件/初期位置からの距離", "ターゲットと初期位置の距離を比べます"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(Range);
    VELK_SLOT(MathematicalSymbol);
}

VELK_REGISTER(TargetAngleCondParam) {
    RegisterBehaviour(type, {"AI/条件/ターゲット角度", "ターゲットが前方の扇の中にいます"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(Angle);
    VELK_SLOT(Radius);
}

VELK_REGISTER(FieldOfViewCondParam) {
    RegisterBehaviour(type, {"AI/条件/視界", "ターゲットが視界の中にいます"});
    VELK_SLOT(AICtrl);
    VELK_SLOT(ViewType);
}

// Distance.

void TargetDistanceCond::OnInitializeCondition() {
    AttachTarget(*GetParam());
    AIController* const ctrl = m_AICtrl.Peek(*this);
    Character* const owner = m_Owner.Peek(*this);
    if (ctrl && ctrl->ViewInfo && owner) {
        // The ray points at the target and uses the layers of the owner's opponents. If the
        // controller, its view or the owner is missing, Condition has only the position to go by.
        m_RayInfo = ctrl->ViewInfo->RegisterRayCheck(m_Range.Resolve(*this), {},
                                                     CharacterOpponentUtility::ToOpponentLayerMask(owner->GroupType()),
                                                     DirectionType::Target);
    }
}

bool TargetDistanceCond::Condition(const TargetDistanceCondParam& /*param*/) {
    const ITargetable* target = Target();
    Character* const owner = m_Owner.Peek(*this);
    if (!target || !owner) {
        return false;
    }
    float range = m_Range.Resolve(*this);
    AIController* const ctrl = m_AICtrl.Peek(*this);
    const Handle<Character> leader = ctrl ? ctrl->Leader() : nullptr;
    const Ptr<BattleModule> battle = leader ? leader->GetModule<BattleModule>() : nullptr;
    if (battle && battle->IsBossBattle()) {
        // A boss battle of the leader's doubles the reach: a range of 5 becomes 10, and the
        // squared distance is compared with 100. Without a leader the range stays as set.
        range *= 2;
    }
    const MathematicalSymbol symbol = m_MathematicalSymbol.Resolve(*this);
    const float sqrDistance = (target->GetPosition() - owner->RootTransform()->Position()).SqrMagnitude();
    // Squaring both sides keeps the order for ranges of 0 or more and spares a square root.
    if (MathematicalSymbolExtensions::Check(symbol, sqrDistance, range * range)) {
        return true;
    }
    const Handle<Character> targetCharacter = target->GetCharacter();
    if (!targetCharacter || !m_RayInfo || !m_RayInfo->IsHit()) {
        return false;
    }
    // Here the distance runs to the collider's surface. With a range of 5 and a less-than
    // comparison, a large target centred 6 away still passes if the ray meets it at 4.5. Hits on
    // other characters don't count.
    for (const Engine::RaycastHit& hit : m_RayInfo->Hits()) {
        if (hit.collider && MathematicalSymbolExtensions::Check(symbol, hit.distance, range) &&
            IsOnTarget(hit, *targetCharacter)) {
            return true;
        }
    }
    return false;
}

bool InitialPositionDistanceCond::Condition(const InitialPositionDistanceCondParam& /*param*/) {
    const ITargetable* target = Target();
    AIController* const ctrl = m_AICtrl.Peek(*this);
    if (!target || !ctrl || !ctrl->InitialWayPoint) {
        return false;
    }
    const float range = m_Range.Resolve(*this);
    // Measured from the initial way point to the target; where the owner stands doesn't matter.
    const float sqrDistance = (ctrl->InitialWayPoint->GetPosition() - target->GetPosition()).SqrMagnitude();
    return MathematicalSymbolExtensions::Check(m_MathematicalSymbol.Resolve(*this), sqrDistance, range * range);
}

// Angle.

void TargetAngleCond::OnPrepare(const TargetAngleCondParam& param) {
    AttachTarget(param);
    m_Radius = param.Radius;
    m_RadiusSqr = param.Radius * param.Radius;
    // Angle is the full width of the cone in degrees, so half of it is turned into radians: 90
    // gives cos 45°, about 0.707. Radius and angle are read here once, so Condition doesn't see
    // later changes to the param.
    m_AngleCos = std::cos(param.Angle * 0.0174532924f * 0.5f);
    AIController* const ctrl = m_AICtrl.Peek(*this);
    Character* const owner = m_Owner.Peek(*this);
    if (ctrl && ctrl->ViewInfo && owner) {
        m_RayInfo = ctrl->ViewInfo->RegisterRayCheck(
            m_Radius, {}, CharacterOpponentUtility::ToOpponentLayerMask(owner->GroupType()), DirectionType::Target);
    }
}

bool TargetAngleCond::Condition(const TargetAngleCondParam& /*param*/) {
    const ITargetable* target = Target();
    Character* const owner = m_Owner.Peek(*this);
    if (!target || !owner) {
        return false;
    }
    Vector3 d = target->GetPosition() - owner->RootTransform()->Position();
    // Dropping the height makes the radius and the direction horizontal, so a target on a ledge is
    // judged by its place on the ground.
    d.y = 0;
    const auto angleHolds = [&] {
        const float length = d.Magnitude();
        // A target right above or below the owner has no direction. The zero vector gives a dot
        // product of 0, which passes only if the cosine is 0 or less, as with an angle above 180.
        const Vector3 unit = length > 0 ? d / length : Vector3{};
        return Vector3::Dot(owner->RootTransform()->Forward(), unit) >= m_AngleCos;
    };
    if (d.SqrMagnitude() < m_RadiusSqr) {
        return angleHolds();
    }
    // A target without a character has no body for the ray to find: the radius alone decides.
    const Handle<Character> targetCharacter = target->GetCharacter();
    if (!targetCharacter || !m_RayInfo) {
        return false;
    }
    for (const Engine::RaycastHit& hit : m_RayInfo->Hits()) {
        // Reached when the centre is at or beyond the radius: with a radius of 3, a centre at 3.5
        // counts if its collider is hit at 2.8. The angle is still taken to the centre, not to the
        // point hit.
        if (hit.collider && hit.distance <= m_Radius && IsOnTarget(hit, *targetCharacter)) {
            return angleHolds();
        }
    }
    return false;
}

// View.

void FieldOfViewCond::OnPrepare(const FieldOfViewCondParam& param) {
    m_AICtrl.Attach(param.AICtrl);
}

bool FieldOfViewCond::Condition(const FieldOfViewCondParam& /*param*/) {
    AIController* const ctrl = m_AICtrl.Peek(*this);
    const Ptr<ViewInfo> view = ctrl ? ctrl->ViewInfo : nullptr;
    switch (m_ViewType.Resolve(*this)) {
    case ViewType::Narrow:
        return view && view->IsTargetInNarrowView();
    case ViewType::Limited:
        return view && view->IsTargetInView();
    case ViewType::Wide:
        return view && view->IsTargetInWideView();
    case ViewType::PersonalSpace:
        return view && view->IsTargetInPersonalSpace();
    default:
        // A value that is none of the four zones, such as the param's default of 0, sets no
        // restriction and passes even without a view.
        return true;
    }
}

} // namespace Velk::AI
