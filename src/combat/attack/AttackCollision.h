/*
 * Ties attack volumes to a character's sequence events, animates their shapes and keeps idle
 * volumes for reuse. AttackColliderCache holds one queue per kind of volume, while AttackCollision
 * records which event has which volume and which modifiers are running. A modifier is made for one
 * shape, given its begin and end values, and handed over through AddModifier as its base type. A
 * volume bound to no event is removed by its handle, so whoever asked for it has to keep that
 * handle.
 */
#pragma once

#include "actors/character/CharacterModule.h"
#include "combat/attack/AttackCollider.h"
#include "framework/core/Singleton.h"
#include "presentation/animation/MotionKey.h"

namespace Velk {

class Character;
class SequenceEvent;

/// The idle attack volumes of every kind, waiting under one transform in the "Common" scene. Volumes are never
/// destroyed; the next user overwrites what the last one left.
class AttackColliderCache : public Singleton<AttackColliderCache> {
public:
    Handle<AttackCollider> GetSphere();
    Handle<AttackCollider> GetCapsule();
    Handle<AttackCollider> GetBox();
    Handle<AttackCollider> GetRing();
    Handle<AttackCollider> GetMultiHitSphere();
    Handle<AttackCollider> GetMultiHitCapsule();
    Handle<AttackCollider> GetMultiHitBox();
    // The method called picks the queue and the volume's kind is not looked at here, so a volume
    // must go back through the Return that matches the Get it came from.
    void ReturnSphere(const Handle<AttackCollider>& volume) { Return(volume, sphereColliders); }
    void ReturnCapsule(const Handle<AttackCollider>& volume) { Return(volume, capsuleColliders); }
    void ReturnBox(const Handle<AttackCollider>& volume) { Return(volume, boxColliders); }
    void ReturnRing(const Handle<AttackCollider>& volume) { Return(volume, ringColliders); }
    void ReturnMultiHitSphere(const Handle<AttackCollider>& volume) { Return(volume, multiHitSphereColliders); }
    void ReturnMultiHitCapsule(const Handle<AttackCollider>& volume) { Return(volume, multiHitCapsuleColliders); }
    void ReturnMultiHitBox(const Handle<AttackCollider>& volume) { Return(volume, multiHitBoxColliders); }
    /// Idle volumes of all kinds.
    int IdleCount() const;

    /// First in, first out; a vector, which keeps its storage as volumes come and go, where a deque would not.
    using Queue = std::vector<Handle<AttackCollider>>;
    // Plain and multi-hit volumes of the same shape wait in separate queues, and a ring has a
    // plain queue only. A new kind needs its own queue plus a Get and Return pair.
    Queue sphereColliders, capsuleColliders, boxColliders, ringColliders, multiHitSphereColliders,
        multiHitCapsuleColliders, multiHitBoxColliders;
    Handle<Transform> cacheRoot;

protected:
    void Init() override;

private:
    VELK_REFLECT(AttackColliderCache);
    // Neither type appears in the parameters, so a call cannot deduce them and must spell out
    // both.
    template <class TVolume, class TShape>
    Handle<AttackCollider> Get(const char* name, Queue& queue);
    void Return(const Handle<AttackCollider>& volume, Queue& queue);
};

/// Animates one shape over a length of time.
class ColliderModifier : public Object {
public:
    // The length is fixed here for good: no setter changes it, and m_Time starts at 0.
    explicit ColliderModifier(float length) : m_Length(length) {}
    /// Steps by the time; false once the length is past.
    bool Forward(float deltaTime);
    virtual void Modify(float progress) = 0;
    /// Whether it writes to that shape.
    virtual bool Writes(const Handle<Collider>& shape) const = 0;

    // Stores the two ends and leaves m_EnableMove as it was, which is false until EnableMove is
    // called.
    void Pos(const Vector3& begin, const Vector3& end) {
        m_BeginPos = begin;
        m_EndPos = end;
    }
    void EnableScale(bool enable) { m_EnableScale = enable; }
    void EnableMove(bool enable) { m_EnableMove = enable; }

protected:
    float m_Time = 0;
    float m_Length = 0;
    Vector3 m_BeginPos, m_EndPos;
    bool m_EnableScale = false;
    bool m_EnableMove = false;
};

// Keeps the handle in its concrete shape type, so that a subclass can reach the radius, height or
// size that the plain Collider type does not offer, while AttackCollision stores all modifiers as
// the untyped base.
template <class TShape>
class ColliderModifierOf : public ColliderModifier {
public:
    ColliderModifierOf(Handle<TShape> collider, float length) : ColliderModifier(length), m_Collider(collider) {}
    // Compares the handle itself and not the kind of shape: two spheres of equal radius are still
    // different shapes. Several modifiers may answer true for one shape.
    bool Writes(const Handle<Collider>& shape) const override { return m_Collider == shape; }

protected:
    Handle<TShape> m_Collider;
};

class SphereColliderModifier final : public ColliderModifierOf<SphereCollider> {
public:
    using ColliderModifierOf::ColliderModifierOf;
    void Radius(float begin, float end) {
        m_BeginRadius = begin;
        m_EndRadius = end;
    }
    void Modify(float progress) override;

private:
    float m_BeginRadius = 0, m_EndRadius = 0;
};

// Radius and height are set by separate calls, and one that is left out keeps 0 for both its begin
// and its end.
class CapsuleColliderModifier final : public ColliderModifierOf<CapsuleCollider> {
public:
    using ColliderModifierOf::ColliderModifierOf;
    void Radius(float begin, float end) {
        m_BeginRadius = begin;
        m_EndRadius = end;
    }
    void Height(float begin, float end) {
        m_BeginHeight = begin;
        m_EndHeight = end;
    }
    void Modify(float progress) override;

private:
    float m_BeginRadius = 0, m_EndRadius = 0, m_BeginHeight = 0, m_EndHeight = 0;
};

class BoxColliderModifier final : public ColliderModifierOf<BoxCollider> {
public:
    using ColliderModifierOf::ColliderModifierOf;
    void Size(const Vector3& begin, const Vector3& end) {
        m_BeginSize = begin;
        m_EndSize = end;
    }
    void Modify(float progress) override;

private:
    Vector3 m_BeginSize, m_EndSize;
};

/// The attack volumes of a character: those its sequence events create, keyed by event, and the order of hit
/// handlers that describe what a volume touches.
class AttackCollision : public CharacterModule, public IHasHitHandler {
public:
    // The order of adding is the order in which CreateHitInfo asks, so a handler added earlier
    // takes precedence over a later one. The same handler added twice is held twice.
    void AddHitHandler(const Ptr<IHitHandler>& handler) { m_Handlers.push_back(handler); }
    void RemoveAllHitHandler() { m_Handlers.clear(); }
    /// The first valid record of the handlers, in order.
    HitInfo CreateHitInfo(const Handle<Collider>& other) override;

    // The event overloads file the volume under the event, which is then the key for FindVolume
    // and for the Remove methods below. They need no handler or attacker argument, since they run
    // on an instance.
    Handle<AttackCollider> AddSphere(const SequenceEvent& event, const Ptr<AttackData>& attackData, int hitLayerMask,
                                     int layer);
    Handle<AttackCollider> AddRing(const SequenceEvent& event, const Ptr<AttackData>& attackData, int hitLayerMask,
                                   int layer);
    Handle<AttackCollider> AddCapsule(const SequenceEvent& event, const Ptr<AttackData>& attackData, int hitLayerMask,
                                      int layer);
    Handle<AttackCollider> AddBox(const SequenceEvent& event, const Ptr<AttackData>& attackData, int hitLayerMask,
                                  int layer);
    /// Volumes bound to no event, for bullets, blown bodies and restraint strikes.
    static Handle<AttackCollider> AddSphere(const Ptr<AttackData>& attackData, int hitLayerMask,
                                            const Ptr<IHasHitHandler>& handler, int layer, Character* attacker);
    // Being static, these have no instance to draw on, so the handler and the attacker must both
    // be passed in.
    static Handle<AttackCollider> AddRing(const Ptr<AttackData>& attackData, int hitLayerMask,
                                          const Ptr<IHasHitHandler>& handler, int layer, Character* attacker);
    static Handle<AttackCollider> AddCapsule(const Ptr<AttackData>& attackData, int hitLayerMask,
                                             const Ptr<IHasHitHandler>& handler, int layer, Character* attacker);
    // Bound to no event either, but called on an instance, hence without the handler and attacker
    // arguments of the static overloads.
    Handle<AttackCollider> AddSphere(const Ptr<AttackData>& attackData, int hitLayerMask, int layer);
    Handle<AttackCollider> AddCapsule(const Ptr<AttackData>& attackData, int hitLayerMask, int layer);

    /// Removing an event's volume also drops the modifiers that write to its shape.
    void RemoveSphere(const SequenceEvent& event) { RemoveEventVolume(event); }
    // All four event overloads make the same call, because the event alone identifies the volume;
    // the shape in the name changes nothing here.
    void RemoveRing(const SequenceEvent& event) { RemoveEventVolume(event); }
    void RemoveCapsule(const SequenceEvent& event) { RemoveEventVolume(event); }
    void RemoveBox(const SequenceEvent& event) { RemoveEventVolume(event); }
    // With no event to search by, the caller passes the volume itself and has to choose the method
    // that fits its shape.
    static void RemoveSphere(const Handle<AttackCollider>& volume, Character* attacker);
    static void RemoveRing(const Handle<AttackCollider>& volume, Character* attacker);
    static void RemoveCapsule(const Handle<AttackCollider>& volume, Character* attacker);
    /// Every event's volume and every modifier.
    void Clear();

    // The handle's type selects the overload, and the result keeps its concrete type so that the
    // caller can still set radii, heights or sizes, which the base class does not expose.
    Ptr<SphereColliderModifier> CreateModifier(const Handle<SphereCollider>& shape, float length);
    Ptr<CapsuleColliderModifier> CreateModifier(const Handle<CapsuleCollider>& shape, float length);
    Ptr<BoxColliderModifier> CreateModifier(const Handle<BoxCollider>& shape, float length);
    void AddModifier(const Ptr<ColliderModifier>& modifier);
    int ModifierCount() const { return static_cast<int>(modifiers.size()); }

    Handle<AttackCollider> FindVolume(const SequenceEvent& event) const;

    // Removal reports the event without its volume, so a listener that pairs the two notifications
    // has to match them by the event's address.
    Action<const SequenceEvent*, Handle<AttackCollider>> OnAddCollider;
    Action<const SequenceEvent*> OnRemoveCollider;

private:
    void OnAttach(Character& character) override;
    void OnDetach() override;
    // Receives a volume that has already been obtained, so its shape is settled before this step
    // and the code here can be the same for every kind.
    Handle<AttackCollider> AddEventVolume(const SequenceEvent& event, Handle<AttackCollider> volume,
                                          const Ptr<AttackData>& attackData, int hitLayerMask, int layer);
    void RemoveEventVolume(const SequenceEvent& event);
    void OnSequenceForward(MotionKey motionKey, float deltaTime);
    void SubscribeForward();

    using Volume = std::pair<const SequenceEvent*, Handle<AttackCollider>>;
    // The key is the event's address, not its content, so two events with equal data are two
    // entries. The pointer does not own the event, which must outlive its entry.
    std::vector<Volume, RecycledAllocator<Volume>> colliders;
    std::vector<Ptr<ColliderModifier>> modifiers;
    std::vector<Ptr<IHitHandler>, RecycledAllocator<Ptr<IHitHandler>>> m_Handlers;
    Handle<Character> m_Character;
    Subscription m_ForwardSubscription;
};

} // namespace Velk
