#pragma once

#include "actors/movement/FootStepData.h"
#include "content/Raster.h"
#include "content/generators/modelling/GlbWriter.h"
#include "content/generators/modelling/Sculpture.h"

#include <functional>

// Ground made from a height function over a square of the map plane (x is world x, y is world z).
namespace ContentBuilder::Maps {

using HeightFunction = std::function<float(Vector2)>;
using GroundPaint = std::function<Color(Vector3 point, Vector3 normal)>;

struct TerrainArea {
    Vector2 centre;
    /// The edge of the square.
    float size = 0;
    /// The edge of one grid cell.
    float cell = 2;
};

/// From -1 to 1, with features about `size` across.
float Noise(Vector2 place, float size);
/// 0 below `from`, 1 above `to`, smooth between.
float Ramp(float from, float to, float value);

/// A surface of the map shader that footsteps read as that kind of ground.
GlbWriter::Surface Floor(const std::string& name, Velk::FootStepData::GroundType ground);

/// The mesh with its triangles in two sub-meshes: first those for which `isSecond` is false, then the rest.
MeshData SplitTriangles(const MeshData& mesh, const std::function<bool(Vector3 centre, Vector3 normal)>& isSecond);

/// The faceted, vertex-coloured surface of the heights over the area.
Sculpture BuildGround(const TerrainArea& area, const HeightFunction& height, const GroundPaint& paint);

/// Seen from above with north (+z) up: one pixel per `pixelsPerUnit`-th of a unit, lit from the north-west.
Raster DrawMapPicture(const TerrainArea& area, int pixels, const HeightFunction& height,
                      const std::function<Color(Vector2 place, float height, float slope)>& paint);

} // namespace ContentBuilder::Maps
