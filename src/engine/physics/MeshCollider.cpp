#include "engine/physics/MeshCollider.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/private/Volume.h"
#include "engine/render/renderers/MeshRenderer.h"

#include <map>

namespace Engine {

using namespace Geometry;

VELK_REGISTER(MeshCollider) {
    VELK_FIELDS(m_Mesh);
}

namespace {

/// A collider keeps its mesh alive along with the tree, so an entry whose tree lives is never a stale address.
std::shared_ptr<const TriangleTree> SharedTreeOf(const Mesh& mesh) {
    static std::map<const Mesh*, std::weak_ptr<const TriangleTree>> trees;
    std::erase_if(trees, [](const auto& entry) { return entry.second.expired(); });
    if (const auto found = trees.find(&mesh); found != trees.end()) {
        return found->second.lock();
    }

    std::vector<btVector3> vertices;
    vertices.reserve(mesh.Data().positions.size());
    for (const Vector3& position : mesh.Data().positions) {
        vertices.push_back(ToLibrary(position));
    }
    auto tree = std::make_shared<const TriangleTree>(std::move(vertices), mesh.Data().indices);
    trees.emplace(&mesh, tree);
    return tree;
}

} // namespace

void MeshCollider::SetSharedMesh(Ptr<Mesh> mesh) {
    m_Tree.reset();
    Reshape(m_Mesh, std::move(mesh));
}

void MeshCollider::WhenEnabled() {
    if (const auto renderer = GetComponent<MeshRenderer>(); renderer && !m_Mesh) {
        m_Mesh = renderer->mesh;
    }
    Collider::WhenEnabled();
}

Volume MeshCollider::VolumeAt(const Matrix4& toWorld) const {
    if (!m_Mesh || m_Mesh->Data().indices.empty() || !std::isnormal(toWorld.Determinant())) {
        return {};
    }
    if (!m_Tree) {
        m_Tree = SharedTreeOf(*m_Mesh);
    }
    return Volume(PlacedMesh(m_Tree, ToLibrary(toWorld)));
}

} // namespace Engine
