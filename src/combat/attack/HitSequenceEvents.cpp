/*
 * Turns the hit events of a motion sequence into sphere, ring, box or capsule attack volumes on
 * the acting character. Each event resolves its attack action id on loading, looks up the attack
 * values on initialization, and on `Begin` builds an `AttackData`, adds a volume, places it and
 * shapes its collider. Optional helpers then animate the collider and vary the attack's strength
 * as the sequence advances. `End`, which `Abort` also calls, removes the volume and detaches the
 * strength curve. The order matters, since `Begin` relies on the values that `Initalize` prepares.
 */
#include "combat/attack/HitSequenceEvents.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "actors/control/ComboHandler.h"
#include "actors/control/SkillChain.h"
#include "combat/attack/AttackCollision.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/ISkillModel.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "ingame/LayerDefine.h"
#include "ingame/flow/InGameManager.h"
#include "presentation/sequences/SequenceEventAssetLoader.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

VELK_REGISTER(SphereHitEvent) {}
VELK_REGISTER(BoxHitEvent) {}
VELK_REGISTER(CapsuleHitEvent) {}

// ---- Strength over time ----

void AttackValueCurve::RegisterAttackData(const Handle<Character>& owner, const Ptr<AttackData>& attackData,
                                          const Curve& curve, float eventLength) {
    // Replaces any earlier registration and restarts progress at zero. No rate is written to the
    // attack here; the first one comes with the first forward step of the sequence.
    m_Owner = owner;
    m_AttackData = attackData;
    m_Curve = curve;
    m_EventLength = eventLength;
    // Holds the reciprocal of the length, not a square: a length of 2 gives 0.5. A length of 0
    // stores 0 instead of dividing by it.
    m_EventLengthSqr = eventLength > 0 ? 1 / eventLength : 0;
    m_TotalTime = 0;
    // The old subscription ends before the new owner is checked, so an owner without a sequence
    // player does not leave this object listening to the previous one.
    m_Subscription.Dispose();
    if (owner && owner->GetSequencePlayer())
        m_Subscription = owner->GetSequencePlayer()->onForward.Subscribe(this, &AttackValueCurve::OnSequenceForward);
}

void AttackValueCurve::UnregisterAttackData() {
    // Ends the callbacks before letting go of the attack they write to.
    m_Subscription.Dispose();
    m_AttackData = nullptr;
    m_Owner = nullptr;
}

float AttackValueCurve::GetTimeRate() const {
    // Progress runs from 0 to 1: at time 0.5 of a length of 2 it is 0.5 * 0.5 = 0.25.
    return m_EventLength > 0 ? m_TotalTime * m_EventLengthSqr : 1.0f;
}

void AttackValueCurve::OnSequenceForward(MotionKey /*motionKey*/, float deltaTime) {
    if (!m_AttackData)
        return;
    // Time stops at the event length, so a last step that overshoots still reads the curve at its
    // end: 1.9 plus 0.3 with a length of 2 gives 2, not 2.2.
    m_TotalTime = std::min(m_EventLength, m_TotalTime + deltaTime);
    // The clamp keeps the rate within 0 and 1 even where the curve itself leaves that range.
    m_AttackData->SetAttackValueRate(Math::Clamp01(m_Curve.Evaluate(GetTimeRate())));
}

// ---- Shared steps ----

namespace {

// The placeholders take the event name, the node name and the name of the character's scene
// object, in that order.
constexpr const char* NODE_MISSING = "[{0}] ノード({1})が{2}の子要素から見つかりませんでした。";

/// What every hit event reads of its generated parameters.
struct HitEventParams {
    // The name and the curve are references into the event, so a value of this type must not
    // outlive the event it was made from.
    const std::string& nodeName;
    bool findInSubFirst;
    Vector3 position;
    Vector3 rotate;
    bool isTrackingNode;
    bool isIgnoreHitAttack;
    bool isNoDamage;
    AttackVectorType attackVectorType;
    DamageReactionType damageReactionType;
    HitType hitType;
    bool isGrounding;
    float groundingOffset;
    bool enabledAttackCurve;
    const Curve& attackCurve;
};

// An empty name means the character's root. Otherwise the sub lookup goes first if the event asks
// for it, and the general lookup runs when nothing has been found yet. A miss is logged and
// returned as null, on which the callers create no volume.
Handle<Transform> FindParentNode(const char* eventName, Character& character, const HitEventParams& p) {
    if (p.nodeName.empty())
        return character.RootTransform();
    const Ptr<CharacterTransform> transforms = character.Transforms();
    Handle<Transform> node;
    if (p.findInSubFirst)
        node = transforms->FindSub(p.nodeName);
    if (!node)
        node = transforms->Find(p.nodeName);
    if (!node)
        EngineLog::Error(Format(NODE_MISSING, eventName, p.nodeName, character.GetSceneObject()->Name()));
    return node;
}

Ptr<AttackData> BuildAttackData(Character& character, const Ptr<ISkillModel>& skill, const AttackValueCache& cache,
                                const HitEventParams& p, int hitCount, float eventLength) {
    // Spreads the hits evenly over the event: a length of 1.2 with 4 hits gives 0.3. A count of 0
    // gives an interval of 0 and avoids the division.
    const float interval = hitCount >= 1 ? eventLength / static_cast<float>(hitCount) : 0.0f;
    auto data =
        Make<AttackData>(cache.AttackAction, p.damageReactionType, interval, hitCount, p.hitType, cache.BlowValue,
                         cache.KnockbackValue, cache.HitStopValue, AttackTypeUtil::GetAttackType(character, skill));
    data->SetSkill(skill);
    // The combo handler and the skill chain are optional modules; where one is absent, the fields
    // it would fill keep what construction left in them.
    if (const Ptr<ComboHandler> combo = character.GetModule<ComboHandler>())
        data->totalAttackCount = combo->AttackCount();
    if (const Ptr<SkillChain> chain = character.GetModule<SkillChain>()) {
        data->m_SkillChainDamageMultiplier = chain->CurrentAttackMultiplier();
        data->skillChainBreakMultiplier = chain->CurrentBreakMultiplier();
    }
    if (p.isIgnoreHitAttack)
        data->SetIgnoreHitAttack(true);
    if (p.isNoDamage)
        data->SetNoDamage();
    return data;
}

int HitMask(const Character& character) {
    // `Gimmick` is a layer number and has to be shifted into a bit before it can join the
    // opponents' mask.
    return CharacterOpponentUtility::ToOpponentLayerMask(character.GroupType()) | (1 << LayerDefine::Gimmick);
}

void PlaceVolume(AttackCollider& volume, Character& character, const Handle<Transform>& node, const HitEventParams& p) {
    volume.SetColliderAttackVecType(p.attackVectorType);
    // A straight attack takes the direction the character faces at this moment; nothing here
    // updates it when the character turns later.
    if (p.attackVectorType == AttackVectorType::Straight)
        volume.SetColliderAttackVec(character.RootTransform()->Forward());
    const Handle<Transform>& transform = volume.CachedTransform;
    // A tracking volume becomes a child of the node and moves with it, so the event's offsets are
    // set as local values. The early return means that grounding applies to untracked volumes
    // only.
    if (p.isTrackingNode) {
        transform->SetParent(node, KeepPose::Local);
        transform->SetLocalPosition(p.position);
        transform->SetLocalEulerAngles(p.rotate);
        return;
    }
    // The node is read once to turn the offset into a world position; after that the volume is not
    // tied to it.
    Vector3 position = node->TransformPoint(p.position);
    // Replaces the height instead of adding to it: ground at 2 with an offset of 0.5 gives 2.5.
    if (p.isGrounding)
        position.y = InGameManager::GetGroundHeight(position) + p.groundingOffset;
    transform->SetPosition(position);
    transform->SetRotation(Quaternion::Euler(p.rotate));
}

// Ties a strength curve to the attack over the event's total time and stores it among the event's
// values. `End` looks it up there to unregister it, so `key` must be the same `ObjectName::Curve`
// that the event's class uses.
void RegisterCurve(SequenceEvent& event, const char* key, Character& character, const Ptr<AttackData>& data,
                   const HitEventParams& p, const std::function<void(PropertyId, Value)>& store) {
    if (!p.enabledAttackCurve)
        return;
    auto curve = Make<AttackValueCurve>();
    curve->RegisterAttackData(Handle<Character>(&character), data, p.attackCurve, event.GetTotalTime());
    store(PropertyId(key), Value(curve));
}

// `Begin` does not check whether the current action item was resolved, so a null item has to pass
// through as a null skill.
Ptr<ISkillModel> SkillOf(const Ptr<Object>& item) {
    return item ? item.As<ISkillModel>() : nullptr;
}

} // namespace

int Detail::HitEventCore::ResolveAttackActionId(int attackActionIndex, const SequenceEventAssetLoader& loader) {
    // The index counts from 1: with two ids, 1 and 2 pick the first and second, while 0, negative
    // numbers and 3 give 0. The lower bound is needed because 0 would pass the size test and then
    // read before the first element.
    if (attackActionIndex >= 1 && static_cast<size_t>(attackActionIndex) <= loader.AttackActionIds.size())
        return loader.AttackActionIds[static_cast<size_t>(attackActionIndex - 1)];
    return 0;
}

// Does the four lookups by id in one place. `Initalize` keeps the result, so repeated `Begin`
// calls on one event reuse it and only the per-use `AttackData` is built anew.
Ptr<AttackValueCache> Detail::HitEventCore::CreateCache(int attackActionId, int blowId, int knockbackId,
                                                        int hitStopId) {
    auto cache = Make<AttackValueCache>();
    cache->AttackAction = AttackData::GetAttackAction(attackActionId);
    cache->BlowValue = AttackData::GetBlowValue(blowId);
    cache->KnockbackValue = AttackData::GetKnockbackValue(knockbackId);
    cache->HitStopValue = AttackData::GetHitStopValue(hitStopId);
    return cache;
}

// The values are matched to the members of `HitEventParams` by position, so both lists must change
// together. Neighbouring flags of the same type would swap without a compile error.
#define VELK_HIT_EVENT_PARAMS                                                                                          \
    HitEventParams {                                                                                                   \
        m_NodeName, m_FindInSubFirst, m_Position, m_Rotate, m_IsTrackingNode, m_IsIgnoreHitAttack, m_IsNoDamage,       \
            m_AttackVectorType, m_DamageReactionType, m_HitType, m_IsGrounding, m_GroundingOffset,                     \
            m_EnabledAttackCurve, m_AttackCurve.Curve                                                                  \
    }

// Defines the life cycle that the three event classes share. `Remove` is a whole member call,
// pasted after `collision->`, and it receives the event itself to say whose volume goes.
// `LoadAsset` must come before `Initalize`, which reads the resolved action id and builds the
// cache only if there is none yet. The curve is looked up only if the event enables it, and its
// stored value is dropped after unregistering, so a second `End` does not find it again.
#define VELK_HIT_EVENT_COMMON(Class, Remove)                                                                           \
    void Class::LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) {                                \
        m_AttackActionId = ResolveAttackActionId(m_AttackActionIndex, loader);                                         \
        onLoaded();                                                                                                    \
    }                                                                                                                  \
    void Class::Initalize() {                                                                                          \
        if (!m_AttackValue)                                                                                            \
            m_AttackValue =                                                                                            \
                CreateCache(m_AttackActionId, m_ActionBlowValueId, m_ActionKnockbackValueId, m_ActionHitStopValueId);  \
    }                                                                                                                  \
    void Class::Begin() {                                                                                              \
        const Handle<Character> character = GetCharacter();                                                            \
        if (!character)                                                                                                \
            return;                                                                                                    \
        Ptr<Object> item;                                                                                              \
        TryResolve(SequenceObjectName::CurrentActionItem(), item);                                                     \
        CreateHitEvent(*character, SkillOf(item));                                                                     \
    }                                                                                                                  \
    void Class::End() {                                                                                                \
        const Handle<Character> character = GetCharacter();                                                            \
        if (!character)                                                                                                \
            return;                                                                                                    \
        if (const Ptr<AttackCollision> collision = character->GetAttackCollision())                                    \
            collision->Remove;                                                                                         \
        if (m_EnabledAttackCurve) {                                                                                    \
            Ptr<AttackValueCurve> curve;                                                                               \
            if (TryResolve(PropertyId(ObjectName::Curve), curve) && curve) {                                           \
                curve->UnregisterAttackData();                                                                         \
                RemoveValue(PropertyId(ObjectName::Curve));                                                            \
            }                                                                                                          \
        }                                                                                                              \
    }

// The remover has to fit the volume that the class adds. For `SphereHitEvent` the same call also
// serves rings, as `End` does not distinguish the two.
VELK_HIT_EVENT_COMMON(SphereHitEvent, RemoveSphere(*this))
VELK_HIT_EVENT_COMMON(BoxHitEvent, RemoveBox(*this))
VELK_HIT_EVENT_COMMON(CapsuleHitEvent, RemoveCapsule(*this))

void SphereHitEvent::CreateHitEvent(Character& character, const Ptr<ISkillModel>& skill) {
    const HitEventParams p = VELK_HIT_EVENT_PARAMS;
    const Handle<Transform> node = FindParentNode("SphereHitEvent", character, p);
    if (!node)
        return;
    const CharacterStatus& status = *character.Status();
    // Extra hits from the status are added to the event's own count, with 0 counted as one hit: 0
    // plus 2 gives 3, and 4 plus 2 gives 6. Without extra hits a count of 0 stays 0. The box and
    // capsule events use their count unchanged.
    int count = m_HitIntervalCount;
    if (status.ColliderHitAddCount() >= 1)
        count = (m_HitIntervalCount == 0 ? 1 : m_HitIntervalCount) + status.ColliderHitAddCount();
    const Ptr<AttackData> data = BuildAttackData(character, skill, *m_AttackValue, p, count, GetTotalTime());
    const Ptr<AttackCollision> collision = character.GetAttackCollision();
    const int layer = CharacterGroupExtensions::ToAttackLayer(character.GroupType());
    const Handle<AttackCollider> volume = m_IsRingCollider
                                              ? collision->AddRing(*this, data, HitMask(character), layer)
                                              : collision->AddSphere(*this, data, HitMask(character), layer);
    PlaceVolume(*volume, character, node, p);
    // The status scales the start and end radius alike, so growth keeps its proportions: radii 2
    // and 4 at a rate of 1.5 run from 3 to 6. Centers and thickness are not scaled.
    const float rate = status.ColliderRadiusRate();
    const Handle<SphereCollider> sphere = volume->GetCollider<SphereCollider>();
    sphere->SetCenter(m_Center);
    sphere->SetRadius(m_Radius * rate);
    if (m_EnableThickness)
        volume->SetThickness(m_Thickness);
    // The volume is given half of the event's angle: 90 is passed on as 45.
    if (m_EnableAngleRange)
        volume->SetAngleRange(m_AngleRange * 0.5f);
    // One modifier serves both scaling and moving, so either flag creates it. Both ranges are
    // filled in, and the two switches decide which of them takes effect. Without a positive scale
    // time the change lasts for the whole event.
    if (m_IsScaleRadius || m_IsMove) {
        const Ptr<SphereColliderModifier> modifier =
            collision->CreateModifier(sphere, m_ScaleTime > 0 ? m_ScaleTime : GetTotalTime());
        modifier->Radius(m_Radius * rate, m_EndRadius * rate);
        modifier->Pos(m_Center, m_EndCenter);
        modifier->EnableScale(m_IsScaleRadius);
        modifier->EnableMove(m_IsMove);
        // Comes last, so the modifier already has its ranges and switches when it is moved on to
        // the time the event reports.
        modifier->Forward(Forwarded());
    }
    // The curve gets the same `AttackData` object as the volume, so the rate is written to the
    // record that the volume was created with.
    RegisterCurve(*this, ObjectName::Curve, character, data, p,
                  [this](PropertyId key, Value value) { SetValue(key, value); });
}

// Follows the same steps as the sphere event, but takes neither extra hits nor a size rate from
// the character's status.
void BoxHitEvent::CreateHitEvent(Character& character, const Ptr<ISkillModel>& skill) {
    const HitEventParams p = VELK_HIT_EVENT_PARAMS;
    const Handle<Transform> node = FindParentNode("BoxHitEvent", character, p);
    if (!node)
        return;
    const Ptr<AttackData> data =
        BuildAttackData(character, skill, *m_AttackValue, p, m_HitIntervalCount, GetTotalTime());
    const Ptr<AttackCollision> collision = character.GetAttackCollision();
    const Handle<AttackCollider> volume = collision->AddBox(
        *this, data, HitMask(character), CharacterGroupExtensions::ToAttackLayer(character.GroupType()));
    PlaceVolume(*volume, character, node, p);
    const Handle<BoxCollider> box = volume->GetCollider<BoxCollider>();
    box->SetCenter(m_Center);
    box->SetSize(m_Size);
    // Size and center can change independently. With a scale time of 0 and an event of length 2
    // the change takes 2; a scale time of 0.5 is used as given.
    if (m_IsScaleSize || m_IsMove) {
        const Ptr<BoxColliderModifier> modifier =
            collision->CreateModifier(box, m_ScaleTime > 0 ? m_ScaleTime : GetTotalTime());
        modifier->Size(m_Size, m_EndSize);
        modifier->Pos(m_Center, m_EndCenter);
        modifier->EnableScale(m_IsScaleSize);
        modifier->EnableMove(m_IsMove);
        modifier->Forward(Forwarded());
    }
    RegisterCurve(*this, ObjectName::Curve, character, data, p,
                  [this](PropertyId key, Value value) { SetValue(key, value); });
}

// Must run after `Initalize`, as the cached attack values are dereferenced without a check. As in
// the other two events, a missing node ends the call before any attack or volume exists.
void CapsuleHitEvent::CreateHitEvent(Character& character, const Ptr<ISkillModel>& skill) {
    const HitEventParams p = VELK_HIT_EVENT_PARAMS;
    const Handle<Transform> node = FindParentNode("CapsuleHitEvent", character, p);
    if (!node)
        return;
    const Ptr<AttackData> data =
        BuildAttackData(character, skill, *m_AttackValue, p, m_HitIntervalCount, GetTotalTime());
    const Ptr<AttackCollision> collision = character.GetAttackCollision();
    const Handle<AttackCollider> volume = collision->AddCapsule(
        *this, data, HitMask(character), CharacterGroupExtensions::ToAttackLayer(character.GroupType()));
    PlaceVolume(*volume, character, node, p);
    const Handle<CapsuleCollider> capsule = volume->GetCollider<CapsuleCollider>();
    capsule->SetCenter(m_Center);
    capsule->SetRadius(m_Radius);
    capsule->SetHeight(m_Height);
    // The number is converted as it stands, so the values used for `m_Direction` must match those
    // of `CapsuleAxis`.
    capsule->SetDirection(static_cast<CapsuleAxis>(m_Direction));
    // A single switch covers radius and height, so the two scale together; to hold one of them
    // still, its end value must equal its start value.
    if (m_IsScaleCapsule || m_IsMove) {
        const Ptr<CapsuleColliderModifier> modifier =
            collision->CreateModifier(capsule, m_ScaleTime > 0 ? m_ScaleTime : GetTotalTime());
        modifier->Radius(m_Radius, m_EndRadius);
        modifier->Height(m_Height, m_EndHeight);
        modifier->Pos(m_Center, m_EndCenter);
        modifier->EnableScale(m_IsScaleCapsule);
        modifier->EnableMove(m_IsMove);
        modifier->Forward(Forwarded());
    }
    RegisterCurve(*this, ObjectName::Curve, character, data, p,
                  [this](PropertyId key, Value value) { SetValue(key, value); });
}

} // namespace Velk
