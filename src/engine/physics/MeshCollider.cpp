/*
 * Gives a mesh its place in the collision world as a triangle tree under a matrix. The tree is
 * built on first need, kept by the mesh and held here too, so a move only places it anew.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/private/Volume.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace Engine {

using namespace Geometry;

VELK_REGISTER(MeshCollider) {
    VELK_FIELDS(m_Mesh);
}

namespace {

/// The mesh keeps its tree, so that colliders of it share one, and a mesh loaded again from the asset cache needs
/// no new one.
std::shared_ptr<const TriangleTree> SharedTreeOf(const Mesh& mesh) {
    // A reference to the mesh's own slot: filling it below is what shares the tree.
    std::shared_ptr<const void>& kept = mesh.CollisionShape();
    if (!kept) {
        std::vector<btVector3> vertices;
        vertices.reserve(mesh.Data().positions.size());
        for (const Vector3& position : mesh.Data().positions) {
            vertices.push_back(ToLibrary(position));
        }
        kept = std::make_shared<const TriangleTree>(std::move(vertices), mesh.Data().indices);
    }
    return std::static_pointer_cast<const TriangleTree>(kept);
}

} // namespace

void MeshCollider::SetSharedMesh(Ptr<Mesh> mesh) {
    // VolumeAt fetches a tree only when none is held, so the old mesh's must go before the shape
    // is synced.
    m_Tree.reset();
    Reshape(m_Mesh, std::move(mesh));
}

void MeshCollider::WhenEnabled() {
    // The mesh taken is kept, so a later change of the renderer's mesh is not followed.
    if (const auto renderer = GetComponent<MeshRenderer>(); renderer && !m_Mesh) {
        m_Mesh = renderer->mesh;
    }
    Collider::WhenEnabled();
}

Volume MeshCollider::VolumeAt(const Matrix4& toWorld) const {
    // A scale of 0 on one axis makes the determinant 0, which is not normal, and gives an empty
    // volume, as an infinite or NaN one does.
    if (!m_Mesh || m_Mesh->Data().indices.empty() || !std::isnormal(toWorld.Determinant())) {
        return {};
    }
    if (!m_Tree) {
        m_Tree = SharedTreeOf(*m_Mesh);
    }
    return Volume(PlacedMesh(m_Tree, ToLibrary(toWorld)));
}

} // namespace Engine
