/*
 * Turns a height function over a square of the map plane into a faceted ground mesh and a shaded
 * picture from above. BuildGround and DrawMapPicture both measure from the low x, low z corner of
 * the area, so the same area and heights give a mesh and a picture that line up. Colours come from
 * the caller's paint callbacks, and no state is kept between calls.
 */
#include "content/generators/maps/Terrain.h"

namespace ContentBuilder::Maps {

float Noise(Vector2 place, float size) {
    return Math::PerlinNoise(place.x / size + 11.9f, place.y / size + 53.1f) * 2 - 1;
}

float Ramp(float from, float to, float value) {
    // With from 2 and to 6, a value of 3 is a quarter of the way and gives about 0.16.
    return Math::SmoothStep(0, 1, Math::InverseLerp(from, to, value));
}

GlbWriter::Surface Floor(const std::string& name, Velk::FootStepData::GroundType ground) {
    return {.name = name, .shader = "Velk/Map/Surface", .values = {{"_GroundType", static_cast<float>(ground)}}};
}

MeshData SplitTriangles(const MeshData& mesh, const std::function<bool(Vector3 centre, Vector3 normal)>& isSecond) {
    MeshData split = mesh;
    split.indices.clear();
    std::vector<std::uint32_t> second;
    // Indices left over after the last whole triangle are dropped.
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const std::array<std::uint32_t, 3> corners{mesh.indices[first], mesh.indices[first + 1],
                                                   mesh.indices[first + 2]};
        const Vector3 a = mesh.positions[corners[0]], b = mesh.positions[corners[1]], c = mesh.positions[corners[2]];
        Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
        // The test sees an upward normal whatever the winding; the stored corner order stays as it
        // was.
        if (normal.y < 0)
            normal = -normal;
        std::vector<std::uint32_t>& to = isSecond((a + b + c) / 3, normal) ? second : split.indices;
        to.insert(to.end(), corners.begin(), corners.end());
    }
    // Taken before the second group is appended, as it is also where that group starts: two
    // triangles and then one give {0, 6} and {6, 3}.
    const auto firstCount = static_cast<std::uint32_t>(split.indices.size());
    split.indices.insert(split.indices.end(), second.begin(), second.end());
    split.subMeshes = {{0, firstCount}, {firstCount, static_cast<std::uint32_t>(second.size())}};
    return split;
}

Sculpture BuildGround(const TerrainArea& area, const HeightFunction& height, const GroundPaint& paint) {
    // The cell keeps its size, so an area that is no whole number of cells ends off its high x and
    // z edges: 101 by 2 gives 51 cells, 102 across.
    const int cells = static_cast<int>(std::round(area.size / area.cell));
    const Vector2 corner = area.centre - Vector2::One() * (area.size / 2);
    const auto point = [&](int column, int row) {
        const Vector2 place = corner + Vector2(static_cast<float>(column), static_cast<float>(row)) * area.cell;
        return Vector3(place.x, height(place), place.y);
    };
    MeshData grid;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column)
            grid.positions.push_back(point(column, row));
    }
    // Must match the order in which the points were pushed, cells + 1 to a row.
    const auto index = [&](int column, int row) { return static_cast<std::uint32_t>(row * (cells + 1) + column); };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            // Clockwise seen from above; the diagonal alternates so that slopes look even.
            const bool flip = (row + column) % 2 == 0;
            const std::uint32_t a = index(column, row), b = index(column, row + 1), c = index(column + 1, row + 1),
                                d = index(column + 1, row);
            if (flip)
                grid.indices.insert(grid.indices.end(), {a, b, c, a, c, d});
            else
                grid.indices.insert(grid.indices.end(), {a, b, d, b, c, d});
        }
    }
    Sculpture ground;
    ground.AddFaceted(grid, {}, paint);
    return ground;
}

Raster DrawMapPicture(const TerrainArea& area, int pixels, const HeightFunction& height,
                      const std::function<Color(Vector2 place, float height, float slope)>& paint) {
    Raster picture(pixels, pixels);
    const float step = area.size / static_cast<float>(pixels);
    const Vector2 corner = area.centre - Vector2::One() * (area.size / 2);
    const Vector3 light = Vector3(-1, 1.6f, 1).Normalized();
    for (int row = 0; row < pixels; ++row) {
        for (int column = 0; column < pixels; ++column) {
            // The top row of the picture is the north edge.
            const Vector2 place = corner + Vector2(column + 0.5f, pixels - row - 0.5f) * step;
            const float here = height(place);
            // On the last column and the top row this samples half a step outside the area, so the
            // height function must answer there too.
            const float east = height(place + Vector2(step, 0)) - here;
            const float north = height(place + Vector2(0, step)) - here;
            const Vector3 normal = Vector3(-east, step, -north).Normalized();
            // 0 on flat ground, about 0.29 at 45 degrees, nearing 1 on a cliff.
            const float slope = 1 - normal.y;
            // Flat ground comes out at about 1.0 and so keeps its painted colour; faces turned
            // from the light stop at 0.78.
            const float shade = 0.78f + 0.3f * std::max(0.0f, Vector3::Dot(normal, light));
            const Color color = paint(place, here, slope);
            picture.At(column, row) = Color32((color * shade).WithAlpha(1));
        }
    }
    return picture;
}

} // namespace ContentBuilder::Maps
