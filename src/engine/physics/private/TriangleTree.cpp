/*
 * Keeps one Bullet triangle tree per mesh and answers world-space queries through placements that
 * share it. Regions and rays are carried into the mesh's own space, run against the tree there,
 * and what is found is carried back to the world. Small callbacks gather the tree's reports during
 * a single call.
 */
#include "engine/physics/private/TriangleTree.h"

#include "engine/core/Error.h"
#include "engine/physics/private/LibraryHeap.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

namespace Engine::Geometry {
namespace {
class TriangleGatherer final : public btTriangleCallback {
public:
    TriangleGatherer(const btTransform& toWorld, std::vector<Convex>& pieces) : m_ToWorld(toWorld), m_Pieces(pieces) {}

    void processTriangle(btVector3* corners, int /*part*/, int index) override {
        m_Pieces.emplace_back(
            Triangle::Through(m_ToWorld * corners[0], m_ToWorld * corners[1], m_ToWorld * corners[2], index));
    }

private:
    const btTransform& m_ToWorld;
    std::vector<Convex>& m_Pieces;
};

struct NearestTriangle final : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    // The returned fraction becomes the library's new limit, so a later report is a nearer hit and
    // the last one stored is the nearest.
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int /*part*/, int hitIndex) override {
        normal = hitNormal;
        index = hitIndex;
        return fraction;
    }

    btVector3 normal;
    int index = -1;
};

// Encloses the turned box, so it may be larger than the box: a gather can return triangles that
// lie outside its region.
Aabb Transformed(const Aabb& box, const btTransform& transform) {
    Aabb result;
    btTransformAabb(box.min, box.max, 0, transform, result.min, result.max);
    return result;
}

} // namespace

TriangleTree::TriangleTree(std::vector<btVector3> vertices, std::vector<uint32_t> indices)
    : m_Vertices(std::move(vertices)), m_Indices(std::move(indices)) {
    UseLibraryHeap();
    // The size test goes first, since an empty range has no maximum. Indices beyond the last full
    // three are checked but make no triangle: 7 give 2.
    if (m_Indices.size() < 3 || std::ranges::max(m_Indices) >= m_Vertices.size()) {
        throw ArgumentException("A collision mesh needs at least one triangle, and a vertex for every index");
    }

    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(m_Indices.size() / 3);
    // The library keeps this pointer and the vertex one without copying, so both vectors must stay
    // unchanged while the shape lives.
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m_Indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(uint32_t);
    mesh.m_numVertices = static_cast<int>(m_Vertices.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(m_Vertices.data());
    mesh.m_vertexStride = sizeof(btVector3);

    m_Triangles = std::make_unique<btTriangleIndexVertexArray>();
    m_Triangles->addIndexedMesh(mesh);
    m_Shape = std::make_unique<btBvhTriangleMeshShape>(m_Triangles.get(), /*useQuantizedAabbCompression=*/true);
}

// Defined here because the header only forward-declares the library types that the unique pointers
// delete.
TriangleTree::~TriangleTree() = default;

PlacedMesh::PlacedMesh(std::shared_ptr<const TriangleTree> tree, const btTransform& toWorld)
    : m_Tree(std::move(tree)), m_ToWorld(toWorld) {
    // A full matrix inverse, because btTransform::inverse() merely transposes the basis, which is
    // wrong under scale: a scale of 2 must become 0.5.
    const btMatrix3x3 inverse = toWorld.getBasis().inverse();
    m_ToLocal = btTransform(inverse, inverse * -toWorld.getOrigin());
}

Aabb PlacedMesh::Bounds() const {
    return Transformed({m_Tree->Shape().getLocalAabbMin(), m_Tree->Shape().getLocalAabbMax()}, m_ToWorld);
}

void PlacedMesh::Gather(const Aabb& region, std::vector<Convex>& pieces) const {
    const Aabb local = Transformed(region, m_ToLocal);
    TriangleGatherer gatherer(m_ToWorld, pieces);
    m_Tree->Shape().processAllTriangles(&gatherer, local.min, local.max);
}

std::optional<Impact> PlacedMesh::CastRay(const btVector3& origin, const btVector3& direction,
                                          float maxDistance) const {
    const btVector3 from = m_ToLocal * origin;
    const btVector3 to = m_ToLocal * (origin + direction * maxDistance);
    NearestTriangle nearest(from, to);
    m_Tree->Shape().performRaycast(&nearest, from, to);
    if (nearest.index < 0) {
        return std::nullopt;
    }

    // Affine maps keep fractions along a segment, so the local one holds in the world: 0.25 of 8
    // is 2.
    const float distance = nearest.m_hitFraction * maxDistance;
    // Vector times matrix applies the inverse's transpose, which keeps normals perpendicular under
    // uneven scale: with x doubled, (0.71, 0.71, 0) becomes (0.45, 0.89, 0).
    const btVector3 normal = (nearest.normal * m_ToLocal.getBasis()).normalized();
    return Impact{distance, origin + direction * distance, normal, nearest.index};
}

} // namespace Engine::Geometry
