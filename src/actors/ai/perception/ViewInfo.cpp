/*
 * Tells how an actor's target lies to it and what solid geometry the shared rays meet, working in
 * full on one unforced update in four. The constructor derives the cone cosines and registers the
 * front and target rays, and RegisterRayCheck lets others share or add rays. A full update runs
 * Refresh, which measures the way to the blackboard's target, sets the view flags and recasts the
 * rays. The wall queries, except IsThroughWall, read those stored hits, so they are as old as the
 * last cast. Renew succeeds only after MarkPrepared.
 */
#include "actors/ai/perception/ViewInfo.h"

#include "actors/ai/AIController.h"
#include "actors/ai/AIData.h"
#include "actors/ai/AITarget.h"
#include "actors/ai/BlackboardKeys.h"
#include "actors/character/Character.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/targeting/Targeting.h"
#include "data/RecordViews.h"
#include "engine/physics/Collider.h"
#include "framework/bt/runtime/Evaluator.h"

namespace Velk::AI {

namespace {

constexpr float DEG_TO_RAD = 0.017453292f;
constexpr int32_t VIEW_LAYERS = ViewInfo::WALL_LAYER | ViewInfo::THROUGH_WALL_LAYER;

Engine::QueryFilter Solid(int32_t layerMask) {
    Engine::QueryFilter filter;
    filter.layerMask = layerMask;
    filter.hitTriggers = false;
    return filter;
}

/// The transform of no target: a full update without one reads it in place, as it reads a target's.
const Handle<Transform> NO_TRANSFORM;

int LayerOf(const Engine::RaycastHit& hit) {
    return hit.collider ? hit.collider->GetSceneObject()->Layer() : 0;
}

} // namespace

// One ray check.

ViewInfo::RayInfo::RayInfo(const Handle<Character>& origin, const Vector3& offset, float range, int32_t layerMask,
                           DirectionType type)
    : LayerMask(layerMask), Range(range), Type(type), m_RayOffset(offset), m_Origin(origin) {}

void ViewInfo::RayInfo::Clear() {
    m_Ray = {};
    m_HitCount = 0;
    m_Direction = {};
    m_DirtyFlag = true;
}

// When no direction can be given, the last ray and its hits stand. An unforced call casts only
// after the direction or range has changed; Refresh forces it, since neither shows that the owner
// or a wall has moved.
void ViewInfo::RayInfo::Calculation(const Handle<Transform>& target, const AIController* ctrl, bool force) {
    if (!m_Origin) {
        return;
    }
    Vector3 direction;
    if (!DirectionTypeExtensions::TryGetDirection(Type, direction, *m_Origin, target, ctrl)) {
        return;
    }
    if (direction != m_Direction) {
        m_Direction = direction;
        m_DirtyFlag = true;
    }
    if (!force && !m_DirtyFlag) {
        return;
    }
    m_DirtyFlag = false;
    m_Ray = Ray(m_Origin->RootTransform()->Position() + m_RayOffset, direction);
    // A zero direction counts as no hits. The span limits a cast to the MAX_HITS entries of the
    // buffer.
    m_HitCount = direction.SqrMagnitude() > 0
                     ? Engine::Physics::Raycast(m_Ray, std::span(m_ResultHit), Range, Solid(LayerMask))
                     : 0;
}

bool ViewInfo::RayInfo::IsHit(float len, int32_t ignoreLayerMask) const {
    for (const Engine::RaycastHit& hit : Hits()) {
        if (hit.distance > len) {
            continue;
        }
        if (ignoreLayerMask != 0 && (ignoreLayerMask & (1 << LayerOf(hit))) != 0) {
            continue;
        }
        return true;
    }
    return false;
}

// The span looks into the ray's own buffer, which the next cast writes over.
bool ViewInfo::RayInfo::TryGetRayHit(std::span<const Engine::RaycastHit>& hits) const {
    hits = Hits();
    return m_HitCount > 0;
}

// The hits are not taken to be sorted, so they are compared one by one. With hits at 4, 2.5 and
// 2.5 the third is given: a distance of 3 answers true, a distance of 2 false, though the hit is
// filled in all the same.
bool ViewInfo::RayInfo::TryGetShortestRayHit(float distance, Engine::RaycastHit& hit) const {
    if (m_HitCount <= 0) {
        hit = {};
        return false;
    }
    hit = m_ResultHit[0];
    for (int32_t i = 1; i < m_HitCount; ++i) {
        if (m_ResultHit[i].collider && m_ResultHit[i].distance <= hit.distance) {
            hit = m_ResultHit[i];
        }
    }
    return distance >= hit.distance;
}

void ViewInfo::RayInfo::SetRange(float range) {
    Range = range;
    m_DirtyFlag = true;
}

// The view.

namespace {

/// The offset of the owner's rays and its radius, by its size.
std::pair<Vector3, float> BodyOf(const AIData* data) {
    const Handle<Character> owner = data ? data->Chara : nullptr;
    CharacterPhysics* const physics = owner ? owner->Physics().Get() : nullptr;
    if (!physics) {
        return {};
    }
    const float scale = owner->RootTransform()->LocalScale().x;
    return {physics->ControllerCenter() * scale, physics->ControllerRadius() * scale};
}

} // namespace

ViewInfo::ViewInfo(const Ptr<AIData>& data, const Ptr<IAIParameter>& param) : m_Data(data), m_Param(param) {
    // The offset must be known before the rays are registered below, as RegisterRayCheck adds it
    // to each new ray.
    std::tie(m_RayDefaultOffset, m_CharacterControllerRadius) = BodyOf(data.Get());
    const float battleRange = param ? param->GetBattleRange() : 0;
    const float personalSpace = param ? param->GetPersonalSpace() : 0;
    m_BattleRangeSqrMagnitude = battleRange * battleRange;
    m_PersonalSpaceSqrMagnitude = personalSpace * personalSpace;
    // The thresholds are cosines, so a narrower cone has the larger one. A limited view of 120
    // degrees gives half angles of 30, 60 and 120 degrees, or about 0.87, 0.5 and -0.5. The cap at
    // 180 keeps the wide cosine from rising again past a half turn.
    const float view = (param ? param->GetLimitedView() : 0) * DEG_TO_RAD;
    m_NarrowView = std::cos(view / 4);
    m_LimitedView = std::cos(view / 2);
    m_WideView = std::cos(std::min(view, 180 * DEG_TO_RAD));
    m_RayFrontInfo = RegisterRayCheck(battleRange, {}, VIEW_LAYERS, DirectionType::Forward);
    // Taking the default offset away cancels the one that RegisterRayCheck adds: this ray starts
    // 0.1 above the owner's root position.
    m_RayTargetInfo =
        RegisterRayCheck(battleRange, Vector3{0, 0.1f, 0} - m_RayDefaultOffset, VIEW_LAYERS, DirectionType::Target);
}

// Each ray was built with its origin and offset, so another owner or size cannot be taken over;
// that is settled before anything is changed.
bool ViewInfo::Renew(const Ptr<AIData>& data, const Ptr<IAIParameter>& param) {
    const auto [offset, radius] = BodyOf(data.Get());
    const Handle<Character> owner = data ? data->Chara : nullptr;
    const bool same = m_IsPrepared && param == m_Param && offset == m_RayDefaultOffset &&
                      radius == m_CharacterControllerRadius &&
                      std::ranges::all_of(m_RayList, [&](const Ptr<RayInfo>& ray) { return ray->Origin() == owner; });
    if (!same) {
        return false;
    }
    m_Data = data;
    // New rays are appended, so cutting the tail drops those registered after MarkPrepared, while
    // the front and target rays, registered first, stay. Ranges and rays match by position.
    m_RayList.resize(std::min(m_RayList.size(), m_PreparedRanges.size()));
    for (std::size_t i = 0; i < m_RayList.size(); ++i) {
        m_RayList[i]->SetRange(m_PreparedRanges[i]);
    }
    m_UpdateCount = 0;
    m_TargetDistance = {};
    m_TargetMagnitude = m_TargetSqrMagnitude = std::numeric_limits<float>::max();
    m_IsTargetInPersonalSpace = m_IsTargetInNarrowView = m_IsTargetInView = m_IsTargetInWideView = false;
    for (const Ptr<RayInfo>& ray : m_RayList) {
        ray->Clear();
    }
    return true;
}

void ViewInfo::MarkPrepared() {
    m_IsPrepared = true;
    m_PreparedRanges.clear();
    for (const Ptr<RayInfo>& ray : m_RayList) {
        m_PreparedRanges.push_back(ray->Range);
    }
}

// Rays are shared by layers and direction, not by offset: a ray that is found keeps its own. If it
// reaches 10, a request for 6 gets it unchanged and one for 15 widens it for everyone who shares
// it, so a hit may lie beyond the range a caller asked for.
Ptr<ViewInfo::RayInfo> ViewInfo::RegisterRayCheck(float range, const Vector3& offset, int32_t layerMask,
                                                  DirectionType type) {
    for (const Ptr<RayInfo>& ray : m_RayList) {
        if (ray->LayerMask == layerMask && (ray->Type == DirectionType::None || ray->Type == type)) {
            if (range >= ray->Range) {
                ray->SetRange(range);
            }
            return ray;
        }
    }
    const Ptr<AIData> data = m_Data.Pin();
    const auto ray = Make<RayInfo>(data ? data->Chara : nullptr, m_RayDefaultOffset + offset, range, layerMask, type);
    m_RayList.push_back(ray);
    return ray;
}

// Both Update overloads share this count: three unforced calls raise it from 0 to 3 and are
// skipped, the fourth sets it back to 0 and is full. A forced call is full at once and restarts
// the count too.
[[gnu::always_inline]] inline bool ViewInfo::CountsOff(bool isForce) {
    if (m_UpdateCount <= 2 && !isForce) {
        ++m_UpdateCount;
        return true;
    }
    m_UpdateCount = 0;
    return false;
}

void ViewInfo::Update(bool isForce) {
    if (!CountsOff(isForce)) {
        const AIData* const data = m_Data.Get();
        Refresh(data, data ? data->Chara.Get() : nullptr);
    }
}

void ViewInfo::Update(const AIData& data, const Character& owner) {
    if (!CountsOff(false)) {
        Refresh(&data, &owner);
    }
}

void ViewInfo::Refresh(const AIData* data, const Character* owner) {
    // Nothing here lets go of the data or its actor: they are read in place, without taking shares of them.
    Targeting* const targeting = owner ? owner->GetTargeting().Get() : nullptr;
    if (!targeting || !targeting->HasTarget()) {
        // The maximum also marks that there is no target, which IsThroughWall tests for.
        m_TargetMagnitude = std::numeric_limits<float>::max();
        m_TargetSqrMagnitude = std::numeric_limits<float>::max();
        m_TargetDistance = Vector3::One() * std::numeric_limits<float>::max();
        m_IsTargetInPersonalSpace = m_IsTargetInNarrowView = m_IsTargetInView = m_IsTargetInWideView = false;
        return;
    }
    TargetRef keep;
    const ITargetable* target =
        data->Blackboard ? Engine::CachedCast<ITargetable>(data->Blackboard->Peek(AI_TARGET_KEY, m_TargetSlot, keep))
                         : nullptr;
    const Handle<Transform>& targetTransform = target ? target->GetTransform() : NO_TRANSFORM;
    if (targetTransform) {
        const Handle<Transform>& self = owner->RootTransform();
        const Vector3 d = targetTransform->Position() - self->Position();
        m_TargetDistance = d;
        m_TargetSqrMagnitude = d.SqrMagnitude();
        m_TargetMagnitude = std::sqrt(m_TargetSqrMagnitude);
        if (m_TargetSqrMagnitude < m_BattleRangeSqrMagnitude) {
            // With thresholds of 0.87, 0.5 and -0.5, a target 45 degrees off the forward axis
            // gives about 0.71: inside the limited and wide views, outside the narrow one.
            // Personal space asks for the limited view as well as closeness.
            const float c = Vector3::Dot(self->Forward(), d.Normalized());
            m_IsTargetInNarrowView = c >= m_NarrowView;
            m_IsTargetInView = c >= m_LimitedView;
            m_IsTargetInWideView = c >= m_WideView;
            m_IsTargetInPersonalSpace = c >= m_LimitedView && m_TargetSqrMagnitude < m_PersonalSpaceSqrMagnitude;
        }
    }
    for (const Ptr<RayInfo>& ray : m_RayList) {
        ray->Calculation(targetTransform, nullptr, true);
    }
}

bool ViewInfo::IsTargetWallByView(int32_t ignoreLayerMask) const {
    return m_RayTargetInfo->IsHit(m_TargetMagnitude, ignoreLayerMask | THROUGH_WALL_LAYER);
}

bool ViewInfo::IsTargetWall(int32_t ignoreLayerMask) const {
    return m_RayTargetInfo->IsHit(m_TargetMagnitude, ignoreLayerMask);
}

// The radius is added because the front ray starts at the body's centre: with a radius of 0.4, a
// hit up to 0.9 away counts.
bool ViewInfo::IsFrontWall(int32_t ignoreLayerMask) const {
    return m_RayFrontInfo->IsHit(MyRadius() + TARGET_MAG_COLLIDER_ERROR, ignoreLayerMask);
}

bool ViewInfo::IsDistanceFrontWall(float distance, int32_t ignoreLayerMask) const {
    return m_RayFrontInfo->IsHit(distance, ignoreLayerMask);
}

// Casts a ray of its own, from the owner's present position along the target offset of the last
// full update. A length of zero has no direction, and the maximum means no target.
bool ViewInfo::IsThroughWall() const {
    // A ray cast lets go of nothing: the data and its actor are read in place.
    const AIData* const data = m_Data.Get();
    const Character* const owner = data ? data->Chara.Get() : nullptr;
    if (!owner || m_TargetSqrMagnitude <= 0 || m_TargetSqrMagnitude == std::numeric_limits<float>::max()) {
        return false;
    }
    const Ray ray(owner->GetPosition(), m_TargetDistance);
    return static_cast<bool>(Engine::Physics::Raycast(ray, m_TargetMagnitude, Solid(THROUGH_WALL_LAYER)));
}

bool ViewInfo::TryGetShortestWall(float distance, Engine::RaycastHit& hit) const {
    return m_RayFrontInfo->TryGetShortestRayHit(distance, hit);
}

} // namespace Velk::AI
