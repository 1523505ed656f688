#pragma once

#include "engine/physics/private/NarrowPhase.h"

#include <cstdint>
#include <memory>
#include <vector>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace Engine::Geometry {
/// A mesh's triangles under a bounding-volume tree, in the mesh's own space. Shared by all colliders of the mesh.
class TriangleTree {
public:
    /// Three indices make a triangle. Throws when there is none, or when an index names no vertex.
    TriangleTree(std::vector<btVector3> vertices, std::vector<uint32_t> indices);
    ~TriangleTree();

    btBvhTriangleMeshShape& Shape() const { return *m_Shape; }

private:
    std::vector<btVector3> m_Vertices;
    std::vector<uint32_t> m_Indices;
    std::unique_ptr<btTriangleIndexVertexArray> m_Triangles;
    std::unique_ptr<btBvhTriangleMeshShape> m_Shape;
};

/// A triangle tree placed in the world. The placement may scale and mirror.
class PlacedMesh {
public:
    PlacedMesh(std::shared_ptr<const TriangleTree> tree, const btTransform& toWorld);

    Aabb Bounds() const;
    /// Appends the world-space triangles that may reach into the region.
    void Gather(const Aabb& region, std::vector<Convex>& pieces) const;
    std::optional<Impact> CastRay(const btVector3& origin, const btVector3& direction, float maxDistance) const;

private:
    std::shared_ptr<const TriangleTree> m_Tree;
    btTransform m_ToWorld;
    btTransform m_ToLocal;
};

} // namespace Engine::Geometry
