/*
 * Builds indexed triangle meshes by calculation alone. The quad and the cube are put together from
 * flat square faces, while the sphere is a half circle turned about the y axis by the general
 * lathe.
 */
#include "engine/render/Shapes.h"

namespace Engine::Shapes {
namespace {

// The normal and up must be perpendicular unit vectors for the face to be a unit square. Corners
// are not shared between faces, so that each face keeps its own flat normal; a cube has 24.
void AddFace(MeshData& mesh, Vector3 centre, Vector3 normal, Vector3 up) {
    const Vector3 right = Vector3::Cross(normal, up);
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        mesh.positions.push_back(centre + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

} // namespace

MeshData Quad() {
    MeshData mesh;
    AddFace(mesh, {}, Vector3::Back(), Vector3::Up());
    return mesh;
}

MeshData Cube() {
    MeshData mesh;
    for (const Vector3 side : {Vector3::Back(), Vector3::Forward(), Vector3::Left(), Vector3::Right()})
        AddFace(mesh, side * 0.5f, side, Vector3::Up());
    // These two need another up vector, as the cross product of parallel vectors is zero and would
    // flatten the face.
    for (const Vector3 side : {Vector3::Up(), Vector3::Down()})
        AddFace(mesh, side * 0.5f, side, Vector3::Forward());
    return mesh;
}

MeshData Sphere(int sides, int rings) {
    std::vector<Vector2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        // Runs from the bottom pole to the top: with 2 rings the points are (0, -0.5), (0.5, 0)
        // and (0, 0.5).
        const float angle = Math::PI * ring / rings;
        profile.emplace_back(std::sin(angle) * 0.5f, -std::cos(angle) * 0.5f);
    }
    MeshData mesh = Lathe(profile, sides);
    // On a sphere about the origin the exact normal is the direction of the position, which
    // replaces the lathe's estimate from neighbouring points.
    std::ranges::transform(mesh.positions, mesh.normals.begin(), &Vector3::Normalized);
    return mesh;
}

MeshData Lathe(std::span<const Vector2> profile, int sides) {
    MeshData mesh;
    // The profile needs at least two points, as this is both the last index and a divisor.
    const std::size_t last = profile.size() - 1;
    const auto stride = static_cast<std::uint32_t>(sides + 1);
    for (std::size_t ring = 0; ring <= last; ++ring) {
        // Taken between the neighbours on both sides, or from the point itself at an end. A
        // vertical wall has slope (0, 1), which gives a normal straight outward.
        const Vector2 slope = profile[std::min(ring + 1, last)] - profile[ring > 0 ? ring - 1 : 0];
        for (int side = 0; side <= sides; ++side) {
            // The remainder puts the extra last column exactly on the first, closing the seam,
            // while its u is 1 instead of 0.
            const float angle = 2 * Math::PI * (side % sides) / sides;
            const Vector3 outward(std::cos(angle), 0, std::sin(angle));
            const auto here = static_cast<std::uint32_t>(mesh.positions.size());
            mesh.positions.push_back(outward * profile[ring].x + Vector3::Up() * profile[ring].y);
            mesh.normals.push_back((outward * slope.y - Vector3::Up() * slope.x).Normalized());
            mesh.uvs.emplace_back(static_cast<float>(side) / sides, static_cast<float>(ring) / last);
            // The last ring and last column start no quad. With 4 sides the stride is 5, and
            // vertex 0 gives 0, 5, 6 and 6, 1, 0.
            if (ring < last && side < sides)
                mesh.indices.insert(mesh.indices.end(),
                                    {here, here + stride, here + stride + 1, here + stride + 1, here + 1, here});
        }
    }
    return mesh;
}

} // namespace Engine::Shapes
