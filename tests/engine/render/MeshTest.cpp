#include "engine/render/Mesh.h"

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

} // namespace
} // namespace Engine
