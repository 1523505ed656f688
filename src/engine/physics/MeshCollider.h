#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace Engine {

namespace Geometry {
class TriangleTree;
}

/// A mesh's triangles, solid from both sides; it has no inside. Without a mesh of its own it takes the one that its
/// object draws. The triangles are read once, when the mesh is first used for collision.
class MeshCollider : public Collider {
public:
    const Ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(Ptr<Mesh> mesh);

    Geometry::Volume VolumeAt(const Matrix4& toWorld) const override;

protected:
    void WhenEnabled() override;

private:
    VELK_REFLECT(MeshCollider);

    Ptr<Mesh> m_Mesh;
    mutable std::shared_ptr<const Geometry::TriangleTree> m_Tree;
};

} // namespace Engine
