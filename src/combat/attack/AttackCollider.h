#pragma once

#include "combat/attack/HitProcessInfo.h"
#include "engine/core/Enum.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

class AttackData;

/// A pooled attack volume: a trigger shape that reports the colliders on its hit layers to the hit handler that
/// made their records, under its kind's hit rule and its height and angle limits.
class AttackCollider : public Component, public ITriggerListener {
public:
    /// Takes the shape on its own object when none was set.
    void Initialize();
    template <class T>
    Handle<T> SetCollider() {
        const Handle<T> shape = GetSceneObject()->template AddComponent<T>();
        shape->SetTrigger(true);
        Collider = shape;
        MeetHitLayers();
        OnSetCollider();
        return shape;
    }
    template <class T>
    Handle<T> GetCollider() const {
        return Collider.template As<T>();
    }

    void SetHandler(Ptr<IHasHitHandler> handler) { m_Handler = std::move(handler); }
    /// Its shape meets only the layers of the mask and the gimmicks', so that no other collider costs the trigger pass.
    void SetLayerMask(int mask);
    int LayerMask() const { return m_HitLayer; }
    void SetAttackData(Ptr<AttackData> attackData) { m_AttackData = std::move(attackData); }
    const Ptr<AttackData>& GetAttackData() const { return m_AttackData; }
    void SetColliderAttackVecType(AttackVectorType type) { AttackVectorType = type; }
    /// Stored normalised.
    void SetColliderAttackVec(const Vector3& vector) { AttackVector = vector.Normalized(); }
    /// Turns the height limit on.
    void SetThickness(float height);
    /// Half angle in degrees; turns the angle limit on.
    void SetAngleRange(float halfAngle);
    void SetBullet(bool isBullet) { IsBullet = isBullet; }

    HitInfo CreateHitInfo(const Handle<Collider>& other);
    /// Aims the attack vector for a volume pushing from its centre, then raises `onHit`.
    void OnHit(const Handle<Collider>& other);
    /// Clears the limits, the bullet flag and the callbacks, and the kind's own state.
    void Remove();
    bool Contains(const Handle<Collider>& other) const;
    bool IsHeightContains(const Handle<Collider>& other) const;
    bool IsAngleContains(const Handle<Collider>& other) const;

    Handle<Transform> CachedTransform;
    Handle<SceneObject> CachedSceneObject;
    Handle<Engine::Collider> Collider;
    Velk::AttackVectorType AttackVectorType = AttackVectorType::Straight;
    Vector3 AttackVector = Vector3::Forward();
    bool IsBullet = false;
    Action<Handle<Engine::Collider>> onEnter;
    Action<Handle<Engine::Collider>> onHit;

protected:
    virtual void OnSetCollider() {}
    virtual void OnEnter(const Handle<Engine::Collider>& other) = 0;
    virtual void OnExit(const Handle<Engine::Collider>& other) = 0;
    virtual void OnRemove() = 0;
    /// The hit rule, run each frame while in use.
    virtual void CheckHits() {}

    static bool IsColliderEnabled(const Handle<Engine::Collider>& collider);

    Ptr<IHasHitHandler> m_Handler;
    int m_HitLayer = 0;
    Ptr<AttackData> m_AttackData;
    float m_ThicknessHeight = 0;
    float m_AngleRange = 0;
    float m_AngleRangeDot = 0;
    bool m_IsEnableThickness = false;
    bool m_IsEnableAngleRange = false;

private:
    VELK_REFLECT(AttackCollider);
    void WhenTriggerEntered(Handle<Engine::Collider> other) override;
    void WhenTriggerExited(Handle<Engine::Collider> other) override;
    void UpdateStep() override;
    bool IsOnHitLayer(const Handle<Engine::Collider>& other) const;
    void MeetHitLayers();
};

/// Hits each target once per use.
class SingleHitCollider final : public AttackCollider {
public:
    SingleHitCollider();

private:
    VELK_REFLECT(SingleHitCollider);
    void OnEnter(const Handle<Engine::Collider>& other) override;
    void OnExit(const Handle<Engine::Collider>& other) override;
    void OnRemove() override;
    void CheckHits() override;

    std::vector<Ptr<Object>> m_HitColliders;
    std::vector<HitInfo> m_CurrentHitInfoList;
};

/// Hits each target up to the attack's count, an interval apart; a target that leaves and comes back may take a
/// fresh series.
class MultipleHitCollider final : public AttackCollider {
public:
    struct MultipleHitContext {
        Ptr<Object> key;
        double nextHitTime = 0;
        int totalHitCount = 0;
        std::vector<HitInfo>* infoList = nullptr;
    };

    MultipleHitCollider();

    MultipleHitContext* FindHitContext(const Handle<Engine::Collider>& collider);

private:
    VELK_REFLECT(MultipleHitCollider);
    void OnEnter(const Handle<Engine::Collider>& other) override;
    void OnExit(const Handle<Engine::Collider>& other) override;
    void OnRemove() override;
    void CheckHits() override;
    void CheckHit(MultipleHitContext& context);

    std::vector<MultipleHitContext> m_Hits;
};

/// A sphere that hits what its edge reaches as it grows, each target once.
class RingHitCollider final : public AttackCollider {
public:
    RingHitCollider();

private:
    VELK_REFLECT(RingHitCollider);
    void OnSetCollider() override;
    void OnEnter(const Handle<Engine::Collider>& other) override;
    void OnExit(const Handle<Engine::Collider>& other) override;
    void OnRemove() override;
    void CheckHits() override;
    void RunHitCheck();
    bool TryHit(const HitInfo& info);
    float CurrentRadius() const;
    Vector3 CenterPosition() const;

    float m_PrevColRadiusSqr = 0;
    std::vector<Ptr<Object>> m_HitColliders;
    std::vector<HitInfo> m_CurrentHitInfoList;
    Handle<SphereCollider> m_SphereCollider;
};

} // namespace Velk
