/*
 * Hands out pooled attack volumes to a character's motions and takes them back. The cache keeps
 * one queue for each pairing of hit rule and shape that it supplies, and builds a volume when the
 * queue has none. A volume added for a sequence event is filed under it until RemoveEventVolume or
 * Clear; one added without an event is the caller's to give back through RemoveSphere, RemoveRing
 * or RemoveCapsule. Setup counts the attack up in the attacker's combo handler and removal counts
 * it down. Shape changes over time run from the sequence player's onForward, subscribed while
 * there are modifiers.
 */
#include "combat/attack/AttackCollision.h"

#include "actors/character/Character.h"
#include "actors/control/ComboHandler.h"
#include "combat/attack/AttackData.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/Scene.h"
#include "presentation/sequences/SequenceEvent.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

VELK_REGISTER(AttackColliderCache) {}

namespace {

/// The volumes of one motion that a character keeps room for, so that its first blow in a fight allocates nothing.
constexpr std::size_t KEPT_VOLUMES = 4;
/// The character's own hit handler, and those of bullets and of interactive objects that its build adds.
constexpr std::size_t USUAL_HANDLERS = 4;

/// Counts a volume of the attack up or down in the attacker's combo handler, when it has one.
void CountCollider(Character* attacker, const AttackData& attackData, bool up) {
    if (!attacker)
        return;
    // Up and down both use totalAttackCount, so each volume set up needs one removal with the same
    // attacker, or the combo handler's tally does not return to where it was.
    if (const Ptr<ComboHandler> combo = attacker->GetModule<ComboHandler>()) {
        if (up)
            combo->AddColliderCount(attackData.totalAttackCount);
        else
            combo->SubColliderCount(attackData.totalAttackCount);
    }
}

void SetupCollider(AttackCollider& volume, const Ptr<AttackData>& attackData, int hitLayerMask,
                   const Ptr<IHasHitHandler>& handler, int layer, Character* attacker) {
    // hitLayerMask says what the volume hits, layer where its own object sits. attackData is
    // dereferenced, so it must not be null.
    CountCollider(attacker, *attackData, true);
    volume.SetLayerMask(hitLayerMask);
    volume.SetAttackData(attackData);
    volume.SetHandler(handler);
    volume.GetSceneObject()->SetLayer(layer);
}

// Above zero picks the kind that hits at intervals: 0.2 takes a MultipleHitCollider, 0 a
// SingleHitCollider. Rings do not ask, and hit each target once whatever the interval.
bool IsMultiHit(const AttackData& attackData) {
    return attackData.hitIntervalTime > 0;
}

AttackColliderCache& Cache() {
    if (!AttackColliderCache::IsValid())
        SceneObject::Create("AttackColliderCache")->AddComponent<AttackColliderCache>();
    return *AttackColliderCache::I();
}

/// Which queue a volume came from, by its kind and shape.
void ReturnToPool(const Handle<AttackCollider>& volume) {
    AttackColliderCache& cache = Cache();
    const bool multi = static_cast<bool>(volume.As<MultipleHitCollider>());
    // A ring also has a sphere shape, so it has to be tested first, or it would land in a sphere
    // queue and come out later as the wrong kind. A volume with neither sphere nor capsule counts
    // as a box. The kind is read from the component and not from the attack data, so the volume
    // goes back where it came from.
    if (volume.As<RingHitCollider>())
        cache.ReturnRing(volume);
    else if (volume->GetCollider<SphereCollider>())
        multi ? cache.ReturnMultiHitSphere(volume) : cache.ReturnSphere(volume);
    else if (volume->GetCollider<CapsuleCollider>())
        multi ? cache.ReturnMultiHitCapsule(volume) : cache.ReturnCapsule(volume);
    else
        multi ? cache.ReturnMultiHitBox(volume) : cache.ReturnBox(volume);
}

} // namespace

// ---- Pool ----

void AttackColliderCache::Init() {
    cacheRoot = GetTransform();
    if (const Handle<Scene> common = Scene::Find("Common"))
        GetSceneObject()->MoveToScene(common);
}

template <class TVolume, class TShape>
Handle<AttackCollider> AttackColliderCache::Get(const char* name, Queue& queue) {
    Handle<AttackCollider> volume;
    // Takes the oldest first and skips handles whose object has since been destroyed, so an empty
    // result means that a new volume has to be built.
    while (!queue.empty() && !volume) {
        volume = queue.front();
        queue.erase(queue.begin());
    }
    if (volume) {
        volume->GetSceneObject()->SetActive(true);
    } else {
        const Handle<SceneObject> object = SceneObject::Create(name, cacheRoot);
        const Handle<PhysicsBody> body = object->AddComponent<PhysicsBody>();
        body->SetKinematic(true);
        body->SetUseGravity(false);
        const Handle<TVolume> created = object->AddComponent<TVolume>();
        created->Initialize();
        created->template SetCollider<TShape>();
        volume = created;
    }
    // A volume may come back with its shape switched off, so it is switched on here for reused and
    // new ones alike.
    if (!volume->Collider->IsEnabled())
        volume->Collider->SetEnabled(true);
    return volume;
}

Handle<AttackCollider> AttackColliderCache::GetSphere() {
    return Get<SingleHitCollider, SphereCollider>("AttackSphere", sphereColliders);
}
Handle<AttackCollider> AttackColliderCache::GetCapsule() {
    return Get<SingleHitCollider, CapsuleCollider>("AttackCapsule", capsuleColliders);
}
Handle<AttackCollider> AttackColliderCache::GetBox() {
    return Get<SingleHitCollider, BoxCollider>("AttackBox", boxColliders);
}
Handle<AttackCollider> AttackColliderCache::GetRing() {
    return Get<RingHitCollider, SphereCollider>("AttackRing", ringColliders);
}
Handle<AttackCollider> AttackColliderCache::GetMultiHitSphere() {
    return Get<MultipleHitCollider, SphereCollider>("MAttackSphere", multiHitSphereColliders);
}
Handle<AttackCollider> AttackColliderCache::GetMultiHitCapsule() {
    return Get<MultipleHitCollider, CapsuleCollider>("MAttackCapsule", multiHitCapsuleColliders);
}
Handle<AttackCollider> AttackColliderCache::GetMultiHitBox() {
    return Get<MultipleHitCollider, BoxCollider>("MAttackBox", multiHitBoxColliders);
}

// Taking the volume back under the root frees it from whatever object it was attached to, so it
// does not share that object's fate. The shape's radius, size and centre are left as they were, so
// the next taker has to set them.
void AttackColliderCache::Return(const Handle<AttackCollider>& volume, Queue& queue) {
    if (!volume)
        return;
    volume->GetTransform()->SetParent(cacheRoot);
    volume->GetSceneObject()->SetActive(false);
    volume->Collider->SetTrigger(true);
    queue.push_back(volume);
}

int AttackColliderCache::IdleCount() const {
    return static_cast<int>(sphereColliders.size() + capsuleColliders.size() + boxColliders.size() +
                            ringColliders.size() + multiHitSphereColliders.size() + multiHitCapsuleColliders.size() +
                            multiHitBoxColliders.size());
}

// ---- Modifiers ----

bool ColliderModifier::Forward(float deltaTime) {
    m_Time += deltaTime;
    // With a length of 0.5 and steps of 0.2, progress runs 0.4, 0.8, 1.2: the third step writes
    // the end shape, clamped to 1, and returns false so that the modifier is dropped. A length of
    // 0 or less gives 2 and so finishes in one step at the end shape.
    const float progress = m_Length > 0 ? m_Time / m_Length : 2.0f;
    Modify(std::min(progress, 1.0f));
    return progress <= 1;
}

// Size and position are switched separately, so a modifier can move a shape and leave its size
// alone. Halfway, a radius going from 1 to 3 is 2.
void SphereColliderModifier::Modify(float progress) {
    if (!m_Collider)
        return;
    const float p = Math::Clamp01(progress);
    if (m_EnableScale)
        m_Collider->SetRadius(m_BeginRadius + (m_EndRadius - m_BeginRadius) * p);
    if (m_EnableMove)
        m_Collider->SetCenter(Vector3::Lerp(m_BeginPos, m_EndPos, p));
}

void CapsuleColliderModifier::Modify(float progress) {
    if (!m_Collider)
        return;
    const float p = Math::Clamp01(progress);
    if (m_EnableScale) {
        m_Collider->SetRadius(m_BeginRadius + (m_EndRadius - m_BeginRadius) * p);
        m_Collider->SetHeight(m_BeginHeight + (m_EndHeight - m_BeginHeight) * p);
    }
    if (m_EnableMove)
        m_Collider->SetCenter(Vector3::Lerp(m_BeginPos, m_EndPos, p));
}

void BoxColliderModifier::Modify(float progress) {
    if (!m_Collider)
        return;
    const float p = Math::Clamp01(progress);
    if (m_EnableScale)
        m_Collider->SetSize(Vector3::Lerp(m_BeginSize, m_EndSize, p));
    if (m_EnableMove)
        m_Collider->SetCenter(Vector3::Lerp(m_BeginPos, m_EndPos, p));
}

// ---- The module ----

void AttackCollision::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    colliders.reserve(KEPT_VOLUMES);
    m_Handlers.reserve(USUAL_HANDLERS);
    Cache();
}

void AttackCollision::OnDetach() {
    Clear();
}

HitInfo AttackCollision::CreateHitInfo(const Handle<Collider>& other) {
    // The first handler with a valid record wins, so the order of m_Handlers decides who takes a
    // collider that several could accept. Volumes then call the handler named in the record, not
    // this module.
    for (size_t i = 0; i < m_Handlers.size(); ++i) {
        const HitInfo info = m_Handlers[i]->CreateHitInfo(other);
        if (info.IsValid())
            return info;
    }
    return HitInfo::Invalid();
}

Handle<AttackCollider> AttackCollision::FindVolume(const SequenceEvent& event) const {
    for (const auto& [key, volume] : colliders) {
        if (key == &event)
            return volume;
    }
    return nullptr;
}

Handle<AttackCollider> AttackCollision::AddEventVolume(const SequenceEvent& event, Handle<AttackCollider> volume,
                                                       const Ptr<AttackData>& attackData, int hitLayerMask, int layer) {
    SetupCollider(*volume, attackData, hitLayerMask, Ptr<IHasHitHandler>(this), layer, m_Character.Get());
    colliders.emplace_back(&event, volume);
    // The entry is already in place, so code called from here can find the volume by its event.
    OnAddCollider(&event, volume);
    return volume;
}

Handle<AttackCollider> AttackCollision::AddSphere(const SequenceEvent& event, const Ptr<AttackData>& attackData,
                                                  int hitLayerMask, int layer) {
    AttackColliderCache& cache = Cache();
    return AddEventVolume(event, IsMultiHit(*attackData) ? cache.GetMultiHitSphere() : cache.GetSphere(), attackData,
                          hitLayerMask, layer);
}

Handle<AttackCollider> AttackCollision::AddRing(const SequenceEvent& event, const Ptr<AttackData>& attackData,
                                                int hitLayerMask, int layer) {
    return AddEventVolume(event, Cache().GetRing(), attackData, hitLayerMask, layer);
}

Handle<AttackCollider> AttackCollision::AddCapsule(const SequenceEvent& event, const Ptr<AttackData>& attackData,
                                                   int hitLayerMask, int layer) {
    AttackColliderCache& cache = Cache();
    return AddEventVolume(event, IsMultiHit(*attackData) ? cache.GetMultiHitCapsule() : cache.GetCapsule(), attackData,
                          hitLayerMask, layer);
}

Handle<AttackCollider> AttackCollision::AddBox(const SequenceEvent& event, const Ptr<AttackData>& attackData,
                                               int hitLayerMask, int layer) {
    AttackColliderCache& cache = Cache();
    return AddEventVolume(event, IsMultiHit(*attackData) ? cache.GetMultiHitBox() : cache.GetBox(), attackData,
                          hitLayerMask, layer);
}

// Not filed under an event, so Clear does not take it back. The caller keeps the handle and
// returns it with RemoveSphere, naming the same attacker so that the combo count matches.
Handle<AttackCollider> AttackCollision::AddSphere(const Ptr<AttackData>& attackData, int hitLayerMask,
                                                  const Ptr<IHasHitHandler>& handler, int layer, Character* attacker) {
    AttackColliderCache& cache = Cache();
    const Handle<AttackCollider> volume = IsMultiHit(*attackData) ? cache.GetMultiHitSphere() : cache.GetSphere();
    SetupCollider(*volume, attackData, hitLayerMask, handler, layer, attacker);
    return volume;
}

Handle<AttackCollider> AttackCollision::AddRing(const Ptr<AttackData>& attackData, int hitLayerMask,
                                                const Ptr<IHasHitHandler>& handler, int layer, Character* attacker) {
    const Handle<AttackCollider> volume = Cache().GetRing();
    SetupCollider(*volume, attackData, hitLayerMask, handler, layer, attacker);
    return volume;
}

Handle<AttackCollider> AttackCollision::AddCapsule(const Ptr<AttackData>& attackData, int hitLayerMask,
                                                   const Ptr<IHasHitHandler>& handler, int layer, Character* attacker) {
    AttackColliderCache& cache = Cache();
    const Handle<AttackCollider> volume = IsMultiHit(*attackData) ? cache.GetMultiHitCapsule() : cache.GetCapsule();
    SetupCollider(*volume, attackData, hitLayerMask, handler, layer, attacker);
    return volume;
}

Handle<AttackCollider> AttackCollision::AddSphere(const Ptr<AttackData>& attackData, int hitLayerMask, int layer) {
    return AddSphere(attackData, hitLayerMask, Ptr<IHasHitHandler>(this), layer, m_Character.Get());
}

Handle<AttackCollider> AttackCollision::AddCapsule(const Ptr<AttackData>& attackData, int hitLayerMask, int layer) {
    return AddCapsule(attackData, hitLayerMask, Ptr<IHasHitHandler>(this), layer, m_Character.Get());
}

// An event without a volume is passed over, so removing twice counts down once.
void AttackCollision::RemoveEventVolume(const SequenceEvent& event) {
    const auto found = std::ranges::find_if(colliders, [&](const auto& entry) { return entry.first == &event; });
    if (found == colliders.end())
        return;
    const Handle<AttackCollider> volume = found->second;
    // The entry goes first, even if its volume no longer exists; Clear relies on each call
    // shortening the list.
    colliders.erase(found);
    if (volume) {
        // Modifiers on this shape go before it returns to the pool, or they would keep changing it
        // for its next user.
        std::erase_if(modifiers, [&](const Ptr<ColliderModifier>& m) { return m->Writes(volume->Collider); });
        const Ptr<AttackData> attackData = volume->GetAttackData();
        volume->Remove();
        ReturnToPool(volume);
        if (attackData)
            CountCollider(m_Character.Get(), *attackData, false);
    }
    if (modifiers.empty())
        m_ForwardSubscription.Dispose();
    OnRemoveCollider(&event);
}

namespace {

void RemoveFree(const Handle<AttackCollider>& volume, Character* attacker) {
    if (!volume)
        return;
    const Ptr<AttackData> attackData = volume->GetAttackData();
    volume->Remove();
    if (attackData)
        CountCollider(attacker, *attackData, false);
    ReturnToPool(volume);
}

} // namespace

// The queue is picked from the volume itself, so the three public removers do the same work
// whatever the shape.
void AttackCollision::RemoveSphere(const Handle<AttackCollider>& volume, Character* attacker) {
    RemoveFree(volume, attacker);
}

void AttackCollision::RemoveRing(const Handle<AttackCollider>& volume, Character* attacker) {
    RemoveFree(volume, attacker);
}

void AttackCollision::RemoveCapsule(const Handle<AttackCollider>& volume, Character* attacker) {
    RemoveFree(volume, attacker);
}

void AttackCollision::Clear() {
    // Going through RemoveEventVolume gives each volume the full hand-back, count included.
    // Modifiers left after the loop can belong to volumes added without an event, and are dropped
    // without reaching their end.
    while (!colliders.empty())
        RemoveEventVolume(*colliders.back().first);
    modifiers.clear();
    m_ForwardSubscription.Dispose();
}

// The modifier is listed before it is returned, so the caller has to set its start and end before
// the player's next step.
Ptr<SphereColliderModifier> AttackCollision::CreateModifier(const Handle<SphereCollider>& shape, float length) {
    auto modifier = Make<SphereColliderModifier>(shape, length);
    AddModifier(modifier);
    return modifier;
}

Ptr<CapsuleColliderModifier> AttackCollision::CreateModifier(const Handle<CapsuleCollider>& shape, float length) {
    auto modifier = Make<CapsuleColliderModifier>(shape, length);
    AddModifier(modifier);
    return modifier;
}

Ptr<BoxColliderModifier> AttackCollision::CreateModifier(const Handle<BoxCollider>& shape, float length) {
    auto modifier = Make<BoxColliderModifier>(shape, length);
    AddModifier(modifier);
    return modifier;
}

void AttackCollision::SubscribeForward() {
    if (m_ForwardSubscription || !m_Character)
        return;
    if (const Ptr<SequencePlayer>& player = m_Character->GetSequencePlayer())
        m_ForwardSubscription = player->onForward.Subscribe(this, &AttackCollision::OnSequenceForward);
}

void AttackCollision::AddModifier(const Ptr<ColliderModifier>& modifier) {
    // The first modifier brings the subscription; OnSequenceForward and RemoveEventVolume end it
    // with the last.
    if (modifiers.empty())
        SubscribeForward();
    modifiers.push_back(modifier);
}

void AttackCollision::OnSequenceForward(MotionKey /*motionKey*/, float deltaTime) {
    // The index stays put after an erase because the next modifier slides into its place: when B
    // of A, B, C finishes at index 1, C is then at 1 and still gets its step in this pass. The
    // local pointer keeps the modifier alive through the erase.
    for (size_t i = 0; i < modifiers.size();) {
        const Ptr<ColliderModifier> modifier = modifiers[i];
        if (modifier->Forward(deltaTime))
            ++i;
        else
            modifiers.erase(modifiers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (modifiers.empty())
        m_ForwardSubscription.Dispose();
}

} // namespace Velk
