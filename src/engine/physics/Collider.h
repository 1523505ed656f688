#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class Collider;
struct CollisionProxy;
namespace Geometry {
class Volume;
}

/// For a component that wants to hear when a collider on its object and another begin, go on and cease to overlap, one
/// of the two being a trigger. The notices come in the fixed step. There is no exit when either collider is disabled or
/// destroyed, and one that is enabled again enters afresh.
class ITriggerListener {
public:
    virtual void WhenTriggerEntered(Handle<Collider> /*other*/) {}
    virtual void WhenTriggerStayed(Handle<Collider> /*other*/) {}
    virtual void WhenTriggerExited(Handle<Collider> /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

/// A shape that queries hit and controllers walk on, on its object's layer. A change of shape counts at once; a change
/// of transform at the next fixed step or `Physics::SyncTransforms`.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// A trigger blocks nothing and reports overlaps.
    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool isTrigger);
    /// Found by queries alone: it meets no other collider, so no trigger hears of it and it hears of none.
    bool IsQueryOnly() const { return m_IsQueryOnly; }
    void SetQueryOnly(bool isQueryOnly);
    /// The layers whose colliders it meets, bit n for layer n, within what the layer matrix allows: two colliders meet
    /// only when each admits the other's layer, so a pair that either leaves out never reaches the trigger pass or a
    /// controller's move. Queries do not heed it. At first all layers.
    std::uint32_t ContactLayers() const { return m_ContactLayers; }
    void SetContactLayers(std::uint32_t layers);

    /// These two follow the transform as it is now, also while the collider is disabled.
    Bounds WorldBounds() const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;

    /// The space that the collider takes up under a local-to-world matrix.
    virtual Geometry::Volume VolumeAt(const Matrix4& toWorld) const = 0;

    void FieldsWritten() override;

    /// Brings the collision world up to date with the transform, if the collider is in it and has moved.
    void SyncTransform();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Brings the collision world up to date with the shape and the transform.
    void SyncVolume();
    /// The transform, as the collision world keeps it while the collider is in it: a collider that moves on every
    /// frame then reads its own record, not its scene object, to find it. Inline, with the collision world's record.
    inline Transform& Placement();
    /// The object's layer, as the collision world keeps it while the collider is in it. Inline as well.
    inline int LayerInWorld() const;
    /// The collision world's record of the collider while it is in the world, or null: a controller refreshes its own
    /// at every move. Inline as well.
    inline CollisionProxy* ProxyInWorld() const;

    template <class T>
    void Reshape(T& dimension, T value) {
        dimension = std::move(value);
        SyncVolume();
    }

private:
    VELK_REFLECT(Collider);

    bool m_IsTrigger = false;
    bool m_IsQueryOnly = false;
    std::uint32_t m_ContactLayers = ~0u;
    std::unique_ptr<CollisionProxy> m_Proxy;
};

} // namespace Engine
