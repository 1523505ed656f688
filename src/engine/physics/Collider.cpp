/*
 * Keeps a collider's proxy in the collision world in step with its component. The first enabling
 * makes the proxy, and disabling takes it out of the world without destroying it, so a later
 * enabling adds the same one. While enabled, a moved transform goes through SyncTransform, and
 * fields written from outside end in SyncVolume.
 */
#include "engine/physics/Collider.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/private/CollisionWorld.h"
#include "engine/scene/Transform.h"

namespace Engine {

VELK_REGISTER(Collider) {
    VELK_FIELDS(m_IsTrigger, m_IsQueryOnly);
}

Collider::Collider() = default;
Collider::~Collider() = default;

Bounds Collider::WorldBounds() const {
    const Geometry::Volume volume = VolumeAt(GetTransform()->LocalToWorld());
    // An empty volume has no corners to convert, so the bounds shrink to a point at the object's
    // position.
    if (volume.IsEmpty()) {
        return {GetTransform()->Position(), Vector3::Zero()};
    }
    return Bounds::FromMinMax(Geometry::FromLibrary(volume.Bounds().min), Geometry::FromLibrary(volume.Bounds().max));
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    return Geometry::FromLibrary(VolumeAt(GetTransform()->LocalToWorld()).ClosestPoint(Geometry::ToLibrary(point)));
}

void Collider::SetTrigger(bool isTrigger) {
    m_IsTrigger = isTrigger;
    // Before the first enabling there is no proxy, and the field alone holds the value.
    if (m_Proxy) {
        CollisionWorld::Get().SetTrigger(*m_Proxy, isTrigger);
    }
}

void Collider::SetQueryOnly(bool isQueryOnly) {
    if (m_Proxy) {
        m_Proxy->isQueryOnly = isQueryOnly;
    }
    Reshape(m_IsQueryOnly, isQueryOnly);
}

void Collider::SetContactLayers(std::uint32_t layers) {
    // A pooled collider gets the same layers at every use: that keeps its resting pairs as they are.
    if (layers != m_ContactLayers) {
        Reshape(m_ContactLayers, layers);
    }
}

// Fields written directly bypass the setters, so both flags are copied to the proxy before its
// volume is refreshed.
void Collider::FieldsWritten() {
    Component::FieldsWritten();
    if (m_Proxy) {
        CollisionWorld::Get().SetTrigger(*m_Proxy, m_IsTrigger);
        m_Proxy->isQueryOnly = m_IsQueryOnly;
    }
    SyncVolume();
}

void Collider::WhenEnabled() {
    if (!m_Proxy) {
        m_Proxy = std::make_unique<CollisionProxy>(*this);
    }
    CollisionWorld::Get().Add(*m_Proxy);
}

void Collider::WhenDisabled() {
    if (m_Proxy) {
        CollisionWorld::Get().Remove(*m_Proxy);
    }
}

void Collider::SyncTransform() {
    if (m_Proxy && m_Proxy->IsInWorld()) {
        CollisionWorld::Get().SyncTransform(*m_Proxy);
    }
}

void Collider::SyncVolume() {
    if (CollisionProxy* proxy = ProxyInWorld()) {
        CollisionWorld::Get().Refresh(*proxy);
    }
}

} // namespace Engine
