/*
 * Answers ray, sweep, overlap, separation and closest-point queries for a volume that holds one
 * convex shape, a mesh or nothing. Apart from rays and sweeps against a single shape, the queries
 * go through `PiecesOf`, which narrows the volume to the convex pieces near a region; each piece
 * is then tested alone and the best result kept. An empty volume yields no pieces, so its queries
 * find nothing.
 */
#include "engine/physics/private/Volume.h"

#include <algorithm>
#include <span>

namespace Engine::Geometry {
namespace {

/// Valid until the next call. Nothing that uses it calls out of this file.
std::span<const Convex> PiecesOf(const Volume& volume, const Aabb& region) {
    // A single shape is viewed in place, whatever the region, so this span lives only as long as
    // the volume.
    if (const Convex* convex = volume.AsConvex()) {
        return {convex, 1};
    }

    // Kept between calls so that its memory is reused; a second mesh gathered while the first span
    // is in use would overwrite it.
    static std::vector<Convex> pieces;
    pieces.clear();
    volume.Gather(region, pieces);
    return pieces;
}

int TriangleIndexOf(const Convex& piece) {
    const auto* triangle = std::get_if<Triangle>(&piece);
    return triangle ? triangle->index : -1;
}

} // namespace

btTransform ToLibrary(const Matrix4& matrix) {
    btTransform transform;
    transform.setFromOpenGLMatrix(matrix.Data());
    return transform;
}

Vector3 AxisScales(const Matrix4& matrix) {
    return {matrix.columns[0].XYZ().Magnitude(), matrix.columns[1].XYZ().Magnitude(),
            matrix.columns[2].XYZ().Magnitude()};
}

Capsule PlaceCapsule(const Matrix4& toWorld, Vector3 center, int axis, float radius, float height) {
    const Vector3 scales = AxisScales(toWorld);
    // The two axes across follow by wrapping round: for axis 1 they are 2 and 0.
    const float worldRadius = std::abs(radius) * std::max(scales[(axis + 1) % 3], scales[(axis + 2) % 3]);
    // The height includes the round ends: height 2 and radius 0.5 at scale 1 leave 0.5 on each
    // side of the centre. A height below twice the radius gives 0, a sphere.
    const float halfLength = std::max(std::abs(height) * scales[axis] / 2 - worldRadius, 0.0f);
    // Normalized because `halfLength` already contains the axis's scale.
    const Vector3 halfAxis = toWorld.Column(axis).XYZ().Normalized() * halfLength;
    const Vector3 worldCenter = toWorld.TransformPoint(center);
    return {ToLibrary(worldCenter - halfAxis), ToLibrary(worldCenter + halfAxis), worldRadius};
}

Volume& Volume::operator=(Volume&& other) noexcept {
    // With a convex shape on both sides neither holds a mesh, so `m_Mesh` can be left alone.
    if (m_Convex && other.m_Convex) {
        *m_Convex = *other.m_Convex;
    } else {
        m_Convex = std::move(other.m_Convex);
        m_Mesh = std::move(other.m_Mesh);
    }
    m_Bounds = other.m_Bounds;
    return *this;
}

void Volume::Gather(const Aabb& region, std::vector<Convex>& pieces) const {
    if (m_Convex) {
        pieces.push_back(*m_Convex);
    } else if (m_Mesh) {
        m_Mesh->Gather(region, pieces);
    }
}

std::optional<Impact> Volume::CastRay(const btVector3& origin, const btVector3& direction, float maxDistance) const {
    if (m_Convex) {
        return Geometry::CastRay(origin, direction, maxDistance, *m_Convex);
    }
    return m_Mesh ? m_Mesh->CastRay(origin, direction, maxDistance) : std::nullopt;
}

std::optional<Impact> Volume::Cast(const Capsule& capsule, const btVector3& direction, float maxDistance) const {
    const Aabb start = BoundsOf(capsule);
    if (m_Convex) {
        // A single shape's bounds are the volume's; a measurement that finds it apart is the sweep's own first one.
        if (start.Touches(m_Bounds)) {
            const Proximity proximity = Measure(capsule, *m_Convex);
            // Only an overlap deeper than the tolerance counts as a hit at the start. A lighter
            // contact goes on to the sweep, which receives this measurement so as not to repeat
            // it.
            if (proximity.gap < -TOUCH_DISTANCE) {
                return Impact{0, proximity.point, -direction, TriangleIndexOf(*m_Convex)};
            }
            const Measured known{capsule, proximity};
            return Sweep(capsule, direction, maxDistance, *m_Convex, &known);
        }
        return Sweep(capsule, direction, maxDistance, *m_Convex);
    }

    std::optional<Impact> first;
    // The region covers the capsule's whole path, not just its start.
    for (const Convex& piece : PiecesOf(*this, start.Swept(direction * maxDistance))) {
        if (start.Touches(BoundsOf(piece))) {
            const Proximity proximity = Measure(capsule, piece);
            // Nothing can be nearer than distance 0, so the remaining pieces need no look.
            if (proximity.gap < -TOUCH_DISTANCE) {
                return Impact{0, proximity.point, -direction, TriangleIndexOf(piece)};
            }
        }
        // Each hit shortens the sweeps after it: once one is found at 3 of 10, the next piece is
        // searched only up to 3. On a tie the earlier piece stays.
        const auto impact = Sweep(capsule, direction, first ? first->distance : maxDistance, piece);
        if (impact && (!first || impact->distance < first->distance)) {
            first = impact;
        }
    }
    return first;
}

bool Volume::Overlaps(const Volume& other) const {
    if (!m_Convex) {
        // Swaps sides so that the convex shape is on the left. The swapped call has one, so this
        // goes one level deep at most.
        return other.m_Convex && other.Overlaps(*this);
    }
    return m_Bounds.Touches(other.m_Bounds) && std::ranges::any_of(PiecesOf(other, m_Bounds), [&](const Convex& piece) {
               return Overlap(*m_Convex, piece);
           });
}

std::optional<Separation> Volume::SeparationFrom(const Volume& other) const {
    if (!m_Convex) {
        const auto reverse = other.m_Convex ? other.SeparationFrom(*this) : std::nullopt;
        // The reverse answer moves the other volume, so its direction is turned round.
        return reverse ? std::optional(Separation{-reverse->direction, reverse->distance}) : std::nullopt;
    }

    std::optional<Separation> deepest;
    for (const Convex& piece : PiecesOf(other, m_Bounds)) {
        const auto separation = Separate(*m_Convex, piece);
        if (separation && (!deepest || separation->distance > deepest->distance)) {
            deepest = separation;
        }
    }
    return deepest;
}

btVector3 Volume::ClosestPoint(const btVector3& point) const {
    // Search ever wider, so that a point near a large mesh costs only the triangles around it.
    const Capsule probe{point, point, 0};
    // By the triangle inequality no point of the bounds is farther away than this, so a search
    // this wide takes in the whole volume.
    const float reachOfAll = point.distance(m_Bounds.min) + m_Bounds.min.distance(m_Bounds.max);
    for (float reach = 1;; reach *= 4) {
        // The point itself is the starting answer, returned if no piece is ever found.
        Proximity nearest{BT_LARGE_FLOAT, point, {0, 0, 0}};
        for (const Convex& piece : PiecesOf(*this, BoundsOf(probe).Grown(reach))) {
            const Proximity proximity = Measure(probe, piece);
            if (proximity.gap < nearest.gap) {
                nearest = proximity;
            }
        }
        // A piece found beyond `reach` may not be the nearest: the searched box reaches farther at
        // its corners, so with reach 1 it can show one at 1.5 while another at 1.2 along an axis
        // lies outside. The negated comparison also ends the loop when the bounds are not a
        // number.
        if (nearest.gap <= reach || !(reach < reachOfAll)) {
            return nearest.gap <= 0 ? point : nearest.point;
        }
    }
}

} // namespace Engine::Geometry
