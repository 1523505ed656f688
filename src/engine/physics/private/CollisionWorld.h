#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/private/Volume.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Engine {

/// A collider as the collision world last saw it. The collider owns it.
struct CollisionProxy {
    explicit CollisionProxy(Collider& owner) : collider(owner) {}

    bool IsInWorld() const { return serial != 0; }
    int Layer() const;

    Collider& collider;
    /// Rises with every enabling; 0 while the collider is disabled.
    std::uint64_t serial = 0;
    std::uint32_t poseVersion = 0;
    Geometry::Volume volume;
    /// How far a body with continuous detection carried it in this fixed step.
    btVector3 travel{0, 0, 0};
    /// Null while the volume is empty.
    btDbvtNode* leaf = nullptr;
    std::size_t index = 0;
};

/// The enabled colliders under one bounding-volume tree. Visitors must not add, move or remove any.
class CollisionWorld {
public:
    static CollisionWorld& Get();

    void Add(CollisionProxy& proxy);
    void Remove(CollisionProxy& proxy);
    void Refresh(CollisionProxy& proxy);
    /// Refreshes the proxies whose transforms have changed.
    void SyncTransforms();

    const std::vector<CollisionProxy*>& Proxies() const { return m_Proxies; }
    /// A distance beyond which nothing lies, seen from the point.
    float Horizon(const btVector3& from) const;

    template <class Visit>
    void VisitRegion(const Geometry::Aabb& region, Visit visit) const {
        LeafVisitor<Visit> visitor(visit);
        m_Tree.collideTV(m_Tree.m_root, btDbvtVolume::FromMM(region.min, region.max), visitor);
    }

    template <class Visit>
    void VisitSegment(const btVector3& from, const btVector3& to, Visit visit) const {
        LeafVisitor<Visit> visitor(visit);
        btDbvt::rayTest(m_Tree.m_root, from, to, visitor);
    }

private:
    template <class Visit>
    struct LeafVisitor final : btDbvt::ICollide {
        explicit LeafVisitor(Visit& visit) : visit(visit) {}

        using btDbvt::ICollide::Process;
        void Process(const btDbvtNode* leaf) override { visit(*static_cast<const CollisionProxy*>(leaf->data)); }

        Visit& visit;
    };

    void RemoveLeaf(CollisionProxy& proxy);

    btDbvt m_Tree;
    std::vector<CollisionProxy*> m_Proxies;
    std::uint64_t m_LastSerial = 0;
};

} // namespace Engine
