#include "engine/ui/graphics/ImageGeometry.h"

namespace Engine {
namespace {

/// Bounds the mesh of a tiny tile on a large rectangle; the tiles grow instead.
constexpr float MOST_TILES_PER_AXIS = 128;
/// The two borders and the middle's tiles, with room for a tile more that rounding may cut.
constexpr std::size_t MOST_BANDS_PER_AXIS = static_cast<std::size_t>(MOST_TILES_PER_AXIS) + 3;

/// A stretch of one axis and the texture coordinates that cover it.
struct Band {
    float start = 0;
    float length = 0;
    float uvStart = 0;
    float uvLength = 0;
    bool isMiddle = false;
};

/// The bands of one axis, kept on the stack: a mesh rebuilt every frame, as under a scrolling list, takes no memory.
struct Bands {
    std::array<Band, MOST_BANDS_PER_AXIS> items;
    std::size_t count = 0;

    /// An empty band is left out.
    void Add(const Band& band) {
        if (band.length > 0 && count < items.size())
            items[count++] = band;
    }
    const Band* begin() const { return items.data(); }
    const Band* end() const { return items.data() + count; }
};

float BorderShrink(const ImageGeometry& image, int axis) {
    const float size = image.rect.Size()[axis];
    const float borders = image.border[axis] + image.border[axis + 2];
    return borders > size && borders > 0 ? size / borders : 1;
}

/// The near border, the middle (cut into tiles) and the far border.
Bands BandsAlong(const ImageGeometry& image, int axis, float tileLength) {
    const float size = image.rect.Size()[axis];
    const float shrink = std::min(BorderShrink(image, 0), BorderShrink(image, 1));
    const float nearLength = image.border[axis] * shrink;
    const float farLength = image.border[axis + 2] * shrink;
    const float middleStart = image.rect.Min()[axis] + nearLength;
    const float middleLength = size - nearLength - farLength;
    const float innerMin = image.innerUv.Min()[axis];
    const float innerMax = image.innerUv.Max()[axis];

    Bands bands;
    bands.Add({image.rect.Min()[axis], nearLength, image.uv.Min()[axis], innerMin - image.uv.Min()[axis]});
    const float tile = tileLength > 0 ? std::max(tileLength, middleLength / MOST_TILES_PER_AXIS) : middleLength;
    for (float covered = 0; covered < middleLength; covered += tile) {
        const float length = std::min(tile, middleLength - covered);
        bands.Add({middleStart + covered, length, innerMin, (innerMax - innerMin) * length / tile, true});
    }
    bands.Add({middleStart + middleLength, farLength, innerMax, image.uv.Max()[axis] - innerMax});
    return bands;
}

/// The vertex at a point of the unit square.
UIVertex VertexAt(const ImageGeometry& image, Vector2 point) {
    return {.position = Vector3(image.rect.NormalizedToPoint(point)),
            .color = image.color,
            .uv0 = image.uv.NormalizedToPoint(point)};
}

void AddStraightFill(const ImageGeometry& image, UIMesh& mesh, int axis, bool fromFarSide, float amount) {
    Vector2 min{0, 0};
    Vector2 max{1, 1};
    (fromFarSide ? min : max)[axis] = fromFarSide ? 1 - amount : amount;
    mesh.AddQuad(
        {VertexAt(image, {min.x, max.y}), VertexAt(image, max), VertexAt(image, {max.x, min.y}), VertexAt(image, min)});
}

/// A fan in the unit square for the origin Top. Angles run clockwise from straight up, and `reach` is the distance from
/// the centre to the edges, so that the square's corners lie at odd multiples of 45 degrees.
struct Fan {
    Vector2 center;
    Vector2 reach;
    float start = 0;
    float sweep = 0;
};

Fan TopFanOf(FillMethod method) {
    switch (method) {
    case FillMethod::Radial90:
        return {{0, 1}, {1, 1}, 90, 90};
    case FillMethod::Radial180:
        return {{0.5f, 1}, {0.5f, 1}, 90, 180};
    default:
        return {{0.5f, 0.5f}, {0.5f, 0.5f}, 0, 360};
    }
}

Vector2 EdgePoint(const Fan& fan, float degrees) {
    const Vector2 direction{std::sin(degrees * Math::DEG_TO_RAD), std::cos(degrees * Math::DEG_TO_RAD)};
    return fan.center + direction * fan.reach / std::max(std::abs(direction.x), std::abs(direction.y));
}

Vector2 TurnTopTo(FillOrigin origin, Vector2 point) {
    const int clockwiseQuarters = (static_cast<int>(origin) + 3) % 4;
    for (int quarter = 0; quarter < clockwiseQuarters; ++quarter) {
        point = {point.y, 1 - point.x};
    }
    return point;
}

void AddRadialFill(const ImageGeometry& image, UIMesh& mesh, const Fan& fan, FillOrigin origin, float amount,
                   bool clockwise) {
    constexpr float STEP = 45;
    const auto addEdgeVertex = [&](float swept) {
        const float angle = clockwise ? fan.start + swept : fan.start + fan.sweep - swept;
        mesh.AddVertex(VertexAt(image, TurnTopTo(origin, EdgePoint(fan, angle))));
    };
    const int center = mesh.VertexCount();
    mesh.AddVertex(VertexAt(image, TurnTopTo(origin, fan.center)));
    addEdgeVertex(0);
    const float filled = fan.sweep * amount;
    for (float swept = 0; swept < filled; swept += STEP) {
        addEdgeVertex(std::min(swept + STEP, filled));
        mesh.AddTriangle(center, mesh.VertexCount() - 2, mesh.VertexCount() - 1);
    }
}

} // namespace

void ImageGeometry::AddSliced(UIMesh& mesh) const {
    AddTiled(mesh, {0, 0});
}

void ImageGeometry::AddTiled(UIMesh& mesh, Vector2 tileSize) const {
    const Bands rows = BandsAlong(*this, 1, tileSize.y);
    for (const Band& column : BandsAlong(*this, 0, tileSize.x)) {
        for (const Band& row : rows) {
            if (fillCenter || !column.isMiddle || !row.isMiddle) {
                mesh.AddQuad({column.start, row.start, column.length, row.length}, color,
                             {column.uvStart, row.uvStart, column.uvLength, row.uvLength});
            }
        }
    }
}

void ImageGeometry::AddFilled(UIMesh& mesh, FillMethod method, FillOrigin origin, float amount, bool clockwise) const {
    if (!(amount > 0)) {
        return;
    }
    amount = std::min(amount, 1.0f);
    if (method == FillMethod::Horizontal) {
        AddStraightFill(*this, mesh, 0, origin == FillOrigin::Right, amount);
    } else if (method == FillMethod::Vertical) {
        AddStraightFill(*this, mesh, 1, origin == FillOrigin::Top, amount);
    } else {
        AddRadialFill(*this, mesh, TopFanOf(method), origin, amount, clockwise);
    }
}

} // namespace Engine
