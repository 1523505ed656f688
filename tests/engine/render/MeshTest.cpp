#include "engine/render/Mesh.h"

#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// A strip of `triangles` triangles, cut into sub-meshes of the given numbers of triangles.
Ptr<Mesh> Strip(int triangles, std::vector<std::uint32_t> parts) {
    MeshData data;
    for (int vertex = 0; vertex < triangles + 2; ++vertex)
        data.positions.push_back({static_cast<float>(vertex / 2), 0, static_cast<float>(vertex % 2)});
    for (std::uint32_t triangle = 0; triangle < static_cast<std::uint32_t>(triangles); ++triangle)
        data.indices.insert(data.indices.end(), {triangle, triangle + 1, triangle + 2});
    std::uint32_t first = 0;
    for (const std::uint32_t count : parts) {
        data.subMeshes.push_back({first * 3, count * 3});
        first += count;
    }
    return Make<Mesh>(std::move(data));
}

TEST(Mesh, ATriangleBelongsToTheSubMeshWhoseIndicesHoldItsFirstIndex) {
    const Ptr<Mesh> whole = Strip(4, {});
    const Ptr<Mesh> three = Strip(6, {2, 1, 3});
    const struct {
        const Ptr<Mesh>& mesh;
        int triangle;
        int subMesh;
    } cases[] = {
        {whole, 0, 0},  {whole, 3, 0},   // one sub-mesh holds every triangle
        {three, 0, 0},  {three, 1, 0},   // below the start of the second
        {three, 2, 1},                   // exactly at its start
        {three, 3, 2},  {three, 5, 2},   // the last one to its end
        {three, 6, -1}, {three, -1, -1}, // no triangle of the mesh
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.mesh->SubMeshOfTriangle(c.triangle), c.subMesh) << c.triangle;
}

// A skinned mesh's bounds over its bind pose hold its vertices and each bone's box placed back by the bone's bind pose,
// which may reach beyond the vertices when the bone is turned; a mesh without bones has its local bounds.
TEST(Mesh, TheBindPosesBoundsHoldEveryBonesBoxAsItsBindPosePlacesIt) {
    MeshData data;
    data.positions = {{1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {0, 0, 3}};
    data.indices = {0, 1, 2, 2, 3, 0};
    EXPECT_EQ(Make<Mesh>(data)->BindPoseBounds(), Make<Mesh>(data)->LocalBounds()) << "no bones";

    // The square's corners on a bone turned an eighth about z, three units along x; the last vertex on no bone.
    data.bindPoses = {Matrix4::Translate({3, 0, 0}) * Matrix4::Rotate(Quaternion::Euler(0, 0, 45))};
    data.boneWeights.assign(data.positions.size(), {{0}, {1}});
    data.boneWeights.back() = {{0}, {0}};
    const Ptr<Mesh> mesh = Make<Mesh>(data);
    ASSERT_EQ(mesh->BoundedBones().size(), 1u);
    // In the bone's space the square stands on a corner, and its box is a square of side two roots of two: turned back
    // an eighth, that box reaches two along each axis, beyond the square's own corners. The lone vertex is held too.
    const Bounds bounds = mesh->BindPoseBounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(bounds.Min()[axis], axis < 2 ? -2 : 0, 1e-5f) << axis;
        EXPECT_NEAR(bounds.Max()[axis], axis < 2 ? 2 : 3, 1e-5f) << axis;
    }
}

} // namespace
} // namespace Engine
