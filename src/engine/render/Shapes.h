#pragma once

#include "engine/render/Mesh.h"

/// Geometry one unit across, centred on the origin, with normals and texture coordinates.
namespace Engine::Shapes {

/// Faces -z.
MeshData Quad();
MeshData Cube();
MeshData Sphere(int sides, int rings);
/// The surface made by turning `profile` (radius and height, from the bottom up) about y. Any size.
MeshData Lathe(std::span<const Vector2> profile, int sides);

} // namespace Engine::Shapes
