/*
 * Turns trigger contacts into hits for three kinds of attack volume. A contact on a hit layer goes
 * to the kind's OnEnter, which asks the handler for a HitInfo and keeps the valid ones for targets
 * still inside. They are tested at once and again in each UpdateStep, so a target that fails a
 * limit or TestHit can still be hit later in the same use. A hit runs the base OnHit first, for
 * the attack vector and the onHit callback, then the handler's OnHit. Remove clears the kind's
 * state for the next use.
 */
#include "combat/attack/AttackCollider.h"

#include "app/utility/collections/ObjectPool.h"
#include "combat/attack/AttackData.h"
#include "engine/core/Clock.h"
#include "engine/physics/ShapeColliders.h"
#include "ingame/LayerDefine.h"

namespace Velk {

VELK_REGISTER(AttackCollider) {}
VELK_REGISTER(SingleHitCollider) {}
VELK_REGISTER(MultipleHitCollider) {}
VELK_REGISTER(RingHitCollider) {}

namespace {

/// The targets that one use of a pooled collider keeps room for, so that a blow into a crowd allocates nothing once
/// the collider has been made.
constexpr std::size_t KEPT_TARGETS = 16;

bool ContainsKey(const std::vector<Ptr<Object>>& keys, const Ptr<Object>& key) {
    return std::ranges::find(keys, key) != keys.end();
}

/// Adds the key unless it is there; true when it was added.
bool AddKey(std::vector<Ptr<Object>>& keys, const Ptr<Object>& key) {
    if (ContainsKey(keys, key))
        return false;
    keys.push_back(key);
    return true;
}

/// Gimmicks hear attack volumes for themselves, whatever the volume hits: a decoy vanishes at an enemy attack's touch.
constexpr std::uint32_t LISTENING_LAYERS = 1u << LayerDefine::Gimmick;

Vector3 PositionOf(const Handle<Collider>& collider) {
    return collider->GetTransform()->Position();
}

} // namespace

// ---- The base ----

void AttackCollider::Initialize() {
    CachedTransform = GetTransform();
    CachedSceneObject = GetSceneObject();
    // A volume placed in a template brings its shape on its own object.
    if (!Collider)
        Collider = GetSceneObject()->GetComponent<Engine::Collider>();
    MeetHitLayers();
}

void AttackCollider::SetLayerMask(int mask) {
    m_HitLayer = mask;
    MeetHitLayers();
}

// Called from Initialize, SetLayerMask and SetCollider, because the mask and the shape can arrive
// in either order; until there is a shape it does nothing. With a mask of 0 the shape still meets
// the gimmick layer.
void AttackCollider::MeetHitLayers() {
    if (Collider)
        Collider->SetContactLayers(static_cast<std::uint32_t>(m_HitLayer) | LISTENING_LAYERS);
}

bool AttackCollider::IsColliderEnabled(const Handle<Engine::Collider>& collider) {
    return collider && collider->IsActiveAndEnabled();
}

void AttackCollider::SetThickness(float height) {
    m_ThicknessHeight = height;
    m_IsEnableThickness = true;
}

// Keeps the cosine, so the test needs one dot product per target. A half angle of 60 gives 0.5 and
// covers 120 degrees in all.
void AttackCollider::SetAngleRange(float halfAngle) {
    m_AngleRange = halfAngle;
    m_AngleRangeDot = std::cos(halfAngle * Math::DEG_TO_RAD);
    m_IsEnableAngleRange = true;
}

HitInfo AttackCollider::CreateHitInfo(const Handle<Engine::Collider>& other) {
    return m_Handler ? m_Handler->CreateHitInfo(other) : HitInfo::Invalid();
}

bool AttackCollider::IsOnHitLayer(const Handle<Engine::Collider>& other) const {
    return other && ((m_HitLayer >> other->GetSceneObject()->Layer()) & 1) != 0;
}

// The shape also meets gimmicks, so contacts are filtered by the mask again. The kind's OnEnter
// can land a hit at once, so onHit may come before onEnter for the same contact.
void AttackCollider::WhenTriggerEntered(Handle<Engine::Collider> other) {
    if (!IsOnHitLayer(other))
        return;
    OnEnter(other);
    onEnter(other);
}

void AttackCollider::WhenTriggerExited(Handle<Engine::Collider> other) {
    if (IsOnHitLayer(other))
        OnExit(other);
}

void AttackCollider::UpdateStep() {
    CheckHits();
}

void AttackCollider::OnHit(const Handle<Engine::Collider>& other) {
    if (!other)
        return;
    if (AttackVectorType == AttackVectorType::Center)
        AttackVector = (PositionOf(other) - CachedTransform->Position()).Normalized();
    onHit(other);
}

// Clearing the two switches is enough to lift the limits. The handler, the layer mask and the
// attack data stay set until the next use replaces them.
void AttackCollider::Remove() {
    m_IsEnableThickness = false;
    m_IsEnableAngleRange = false;
    IsBullet = false;
    onEnter.Clear();
    onHit.Clear();
    OnRemove();
}

bool AttackCollider::Contains(const Handle<Engine::Collider>& other) const {
    return IsHeightContains(other) && IsAngleContains(other);
}

// Passes when the volume's height lies inside the collider's span or within the thickness of its
// bottom or top. With y at 1 and a thickness of 0.5, a span of 1.4 to 3 passes and one of 1.6 to 3
// fails. With the limit off, even a null collider passes.
bool AttackCollider::IsHeightContains(const Handle<Engine::Collider>& other) const {
    if (!m_IsEnableThickness)
        return true;
    if (!other)
        return false;
    const float y = CachedTransform->Position().y;
    const Bounds bounds = other->WorldBounds();
    const float min = bounds.Min().y;
    const float max = bounds.Max().y;
    return std::abs(y - min) <= m_ThicknessHeight || std::abs(y - max) <= m_ThicknessHeight || (min <= y && y <= max);
}

bool AttackCollider::IsAngleContains(const Handle<Engine::Collider>& other) const {
    if (!m_IsEnableAngleRange)
        return true;
    if (!other)
        return false;
    const Vector3 d = (PositionOf(other) - CachedTransform->Position()).Normalized();
    const Vector3 f = CachedTransform->Forward();
    return d.x * f.x + d.z * f.z >= m_AngleRangeDot;
}

// ---- Once per target ----

SingleHitCollider::SingleHitCollider() {
    m_HitColliders.reserve(KEPT_TARGETS);
    m_CurrentHitInfoList.reserve(KEPT_TARGETS);
}

void SingleHitCollider::OnEnter(const Handle<Engine::Collider>& other) {
    const HitInfo info = CreateHitInfo(other);
    if (!info.IsValid() || ContainsKey(m_HitColliders, info.Key))
        return;
    m_CurrentHitInfoList.push_back(info);
    CheckHits();
}

void SingleHitCollider::CheckHits() {
    for (int i = static_cast<int>(m_CurrentHitInfoList.size()) - 1; i >= 0; --i) {
        // A hit's callbacks can end the use and empty the list while the loop runs; the index is
        // then past the end and the loop runs out.
        if (i >= static_cast<int>(m_CurrentHitInfoList.size()))
            continue;
        const HitInfo info = m_CurrentHitInfoList[static_cast<size_t>(i)];
        if (!IsColliderEnabled(info.Other)) {
            m_CurrentHitInfoList.erase(m_CurrentHitInfoList.begin() + i);
            continue;
        }
        // AddKey comes last because it marks the target as hit, and a target that fails the limits
        // or TestHit must stay free to be hit in a later frame.
        if (!Contains(info.Other) || !info.Handler->TestHit(info, *this) || !AddKey(m_HitColliders, info.Key))
            continue;
        m_CurrentHitInfoList.erase(m_CurrentHitInfoList.begin() + i);
        AttackCollider::OnHit(info.Other);
        info.Handler->OnHit(info, *this);
    }
}

// Drops the record but keeps the key, so coming back does not earn a second hit. The base() of the
// next reverse iterator is the forward iterator to the same element.
void SingleHitCollider::OnExit(const Handle<Engine::Collider>& other) {
    for (auto it = m_CurrentHitInfoList.rbegin(); it != m_CurrentHitInfoList.rend(); ++it) {
        if (it->Other == other) {
            m_CurrentHitInfoList.erase(std::next(it).base());
            return;
        }
    }
}

void SingleHitCollider::OnRemove() {
    m_HitColliders.clear();
    m_CurrentHitInfoList.clear();
}

// ---- At an interval ----

MultipleHitCollider::MultipleHitCollider() {
    m_Hits.reserve(KEPT_TARGETS);
}

MultipleHitCollider::MultipleHitContext* MultipleHitCollider::FindHitContext(const Handle<Engine::Collider>& collider) {
    for (MultipleHitContext& context : m_Hits) {
        if (std::ranges::any_of(*context.infoList, [&](const HitInfo& info) { return info.Other == collider; }))
            return &context;
    }
    return nullptr;
}

// Colliders with the same key share one context, so a target with two of them in the volume has
// one count and one timer.
void MultipleHitCollider::OnEnter(const Handle<Engine::Collider>& other) {
    const HitInfo info = CreateHitInfo(other);
    if (!info.IsValid())
        return;
    auto found = std::ranges::find_if(m_Hits, [&](const MultipleHitContext& c) { return c.key == info.Key; });
    if (found != m_Hits.end()) {
        std::vector<HitInfo>& list = *found->infoList;
        if (std::ranges::none_of(list, [&](const HitInfo& entry) { return entry.Other == other; }))
            list.push_back(info);
    } else {
        // Borrowed from the pool and held by pointer until OnRemove releases it; an emptied list
        // stays with its context for the target's return.
        std::vector<HitInfo>& list = ListPool<HitInfo>::Get();
        list.push_back(info);
        m_Hits.push_back({info.Key, 0, 0, &list});
        found = std::prev(m_Hits.end());
    }
    CheckHit(*found);
}

void MultipleHitCollider::CheckHits() {
    for (size_t i = 0; i < m_Hits.size(); ++i)
        CheckHit(m_Hits[i]);
}

void MultipleHitCollider::CheckHit(MultipleHitContext& context) {
    if (context.infoList->empty())
        return;
    const HitInfo info = context.infoList->front();
    if (!IsColliderEnabled(info.Other)) {
        OnExit(info.Other);
        return;
    }
    if (!Contains(info.Other))
        return;
    const double now = Clock::Time();
    const float interval = m_AttackData->hitIntervalTime;
    // A refused hit does not use up the count, but it puts the next try off by a full interval.
    if (!info.Handler->TestHit(info, *this)) {
        context.nextHitTime = now + interval;
        return;
    }
    bool first = true;
    // Catches up when a frame spans several intervals. With an interval of 0.5, a first hit at
    // time 10 in a frame of 0.02 sets the next to 10.48. If the next check comes at 11, the hits
    // due at 10.48 and 10.98 both land in it, count permitting. onHit is raised once for such a
    // batch, the handler's OnHit once per hit.
    while (context.totalHitCount < m_AttackData->hitIntervalMaxCount && context.nextHitTime <= now) {
        if (context.totalHitCount == 0)
            context.nextHitTime = now + interval - Clock::DeltaTime();
        else
            context.nextHitTime += interval;
        ++context.totalHitCount;
        if (first) {
            AttackCollider::OnHit(info.Other);
            first = false;
        }
        info.Handler->OnHit(info, *this);
    }
}

void MultipleHitCollider::OnExit(const Handle<Engine::Collider>& other) {
    for (MultipleHitContext& context : m_Hits) {
        std::vector<HitInfo>& list = *context.infoList;
        const auto found = std::ranges::find_if(list, [&](const HitInfo& info) { return info.Other == other; });
        if (found == list.end())
            continue;
        list.erase(found);
        // A new series starts once the last collider has left, but nextHitTime is kept: a target
        // due at 10.48 that leaves and is back at 10.2 waits until 10.48.
        if (list.empty())
            context.totalHitCount = 0;
        return;
    }
}

void MultipleHitCollider::OnRemove() {
    for (MultipleHitContext& context : m_Hits)
        ListPool<HitInfo>::Release(*context.infoList);
    m_Hits.clear();
}

// ---- On the edge of a ring ----

RingHitCollider::RingHitCollider() {
    m_HitColliders.reserve(KEPT_TARGETS);
    m_CurrentHitInfoList.reserve(KEPT_TARGETS);
}

void RingHitCollider::OnSetCollider() {
    m_SphereCollider = GetCollider<SphereCollider>();
}

float RingHitCollider::CurrentRadius() const {
    if (!m_SphereCollider)
        return 0;
    const Vector3 scale = CachedTransform->LossyScale();
    return m_SphereCollider->Radius() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

Vector3 RingHitCollider::CenterPosition() const {
    return CachedTransform->Position();
}

void RingHitCollider::OnEnter(const Handle<Engine::Collider>& other) {
    const HitInfo info = CreateHitInfo(other);
    if (!info.IsValid() || ContainsKey(m_HitColliders, info.Key))
        return;
    m_CurrentHitInfoList.push_back(info);
    RunHitCheck();
}

// True means that the handler accepts the hit, even when the target was already hit through
// another collider, so OnExit can drop the record either way.
bool RingHitCollider::TryHit(const HitInfo& info) {
    if (!info.Handler->TestHit(info, *this))
        return false;
    if (AddKey(m_HitColliders, info.Key)) {
        AttackCollider::OnHit(info.Other);
        info.Handler->OnHit(info, *this);
    }
    return true;
}

void RingHitCollider::CheckHits() {
    if (!m_CurrentHitInfoList.empty())
        RunHitCheck();
    // Stored after the checks, and also when the list is empty, so that the next frame compares
    // against this frame's edge.
    const float r = CurrentRadius();
    m_PrevColRadiusSqr = r * r;
}

void RingHitCollider::RunHitCheck() {
    const float r = CurrentRadius();
    {
        const Vector3 c = CenterPosition();
        for (int i = static_cast<int>(m_CurrentHitInfoList.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int>(m_CurrentHitInfoList.size()))
                continue;
            const HitInfo info = m_CurrentHitInfoList[static_cast<size_t>(i)];
            if (!IsColliderEnabled(info.Other)) {
                m_CurrentHitInfoList.erase(m_CurrentHitInfoList.begin() + i);
                continue;
            }
            if (!Contains(info.Other))
                continue;
            // A target is hit when the growing edge has passed its origin since the last frame, or
            // by the touch test below. From radius 2 to 3, a target at 2.5 is passed (4 <= 6.25 <
            // 9). At radius 3 with a half width of 0.5, one at 2.6 is touched (6.76 > 6.25) and
            // one at 1 is not.
            const float s = (c - PositionOf(info.Other)).SqrMagnitude();
            const float halfWidth = info.Other->WorldBounds().Size().x * 0.5f;
            const bool swept = m_PrevColRadiusSqr > 0 && s < r * r && s >= m_PrevColRadiusSqr;
            const bool touching = s > (r - halfWidth) * (r - halfWidth);
            if (!swept && !touching)
                continue;
            if (info.Handler->TestHit(info, *this) && AddKey(m_HitColliders, info.Key)) {
                m_CurrentHitInfoList.erase(m_CurrentHitInfoList.begin() + i);
                AttackCollider::OnHit(info.Other);
                info.Handler->OnHit(info, *this);
            }
        }
    }
}

void RingHitCollider::OnExit(const Handle<Engine::Collider>& other) {
    const float r = CurrentRadius();
    const Vector3 c = CenterPosition();
    for (int i = static_cast<int>(m_CurrentHitInfoList.size()) - 1; i >= 0; --i) {
        const HitInfo info = m_CurrentHitInfoList[static_cast<size_t>(i)];
        if (info.Other != other)
            continue;
        const float s = other ? (c - PositionOf(other)).SqrMagnitude() : 0.0f;
        // A leaving target gets a last try when a shrinking edge has just passed its origin. From
        // 3 down to 2, one at 2.5 qualifies (4 <= 6.25 < 9); otherwise the record is dropped
        // without a hit.
        if (!Contains(other) || m_PrevColRadiusSqr <= 0 || s < r * r || s >= m_PrevColRadiusSqr) {
            m_CurrentHitInfoList.erase(m_CurrentHitInfoList.begin() + i);
            return;
        }
        if (TryHit(info)) {
            m_CurrentHitInfoList.erase(m_CurrentHitInfoList.begin() + i);
            return;
        }
    }
}

void RingHitCollider::OnRemove() {
    // At 0 the swept test is off, so the radius that a former use ended with cannot count as an
    // edge in the next one.
    m_PrevColRadiusSqr = 0;
    m_HitColliders.clear();
    m_CurrentHitInfoList.clear();
}

} // namespace Velk
