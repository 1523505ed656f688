#pragma once

#include "engine/math/Matrix4.h"
#include "engine/physics/private/TriangleTree.h"

#include <cmath>

namespace Engine::Geometry {

inline btVector3 ToLibrary(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline Vector3 FromLibrary(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
btTransform ToLibrary(const Matrix4& matrix);

/// How much a matrix stretches each local axis; never negative.
Vector3 AxisScales(const Matrix4& matrix);
/// A capsule along a local axis. Its radius takes the larger of the two scales across.
Capsule PlaceCapsule(const Matrix4& toWorld, Vector3 center, int axis, float radius, float height);

/// What a collider occupies in the world: one convex shape, the triangles of a mesh, or nothing.
class Volume {
public:
    Volume() = default;
    explicit Volume(const Convex& convex) : m_Convex(convex), m_Bounds(BoundsOf(convex)) {}
    /// The same for a capsule, without making a shape of it first: a moving controller is placed so on every move.
    explicit Volume(const Capsule& capsule) : m_Convex(capsule), m_Bounds(BoundsOf(capsule)) {}
    explicit Volume(PlacedMesh mesh) : m_Bounds(mesh.Bounds()), m_Mesh(std::move(mesh)) {}
    Volume(const Volume&) = default;
    Volume(Volume&&) = default;
    Volume& operator=(const Volume&) = default;
    /// A convex shape that takes another's place leaves the mesh's room untouched: a moving collider's volume is
    /// placed anew on every move, and its shape and bounds then share a line or two of memory.
    Volume& operator=(Volume&& other) noexcept;
    /// Holds the capsule in place of whatever it held, as assigning a volume of it would, without making one: a
    /// moving controller's volume is placed anew on every move.
    [[gnu::always_inline]] void Place(const Capsule& capsule) {
        if (m_Convex) {
            *m_Convex = capsule;
        } else {
            m_Convex = capsule;
            m_Mesh.reset();
        }
        m_Bounds = BoundsOf(capsule);
    }

    /// What the one who placed a volume knows of whether it is empty, before asking.
    enum class Emptiness : bool {
        Unknown,
        NotEmpty
    };
    /// True as well for a shape placed with numbers that are not finite. Inline: a refresh asks it at every move.
    [[gnu::always_inline]] bool IsEmpty() const { return (!m_Convex && !m_Mesh) || IsEmptyWithin(m_Bounds); }
    /// Whether a shape with these bounds is an empty volume: the squared length of their diagonal is not finite.
    [[gnu::always_inline]] static bool IsEmptyWithin(const Aabb& bounds) {
        // Summed lane by lane as `btVector3::length2` sums it.
        const Floats4 diagonal = LanesOf(bounds.max) - LanesOf(bounds.min);
        const Floats4 squares = diagonal * diagonal;
        return !std::isfinite(squares[0] + squares[1] + squares[2]);
    }
    /// Whether it holds a capsule, which `PlaceOverCapsule` places another over.
    bool HoldsCapsule() const { return m_Convex && std::holds_alternative<Capsule>(*m_Convex); }
    /// What `Place` does where it holds a capsule, with the capsule's bounds worked out already.
    [[gnu::always_inline]] void PlaceOverCapsule(const Capsule& capsule, const Aabb& bounds) {
        *std::get_if<Capsule>(&*m_Convex) = capsule;
        m_Bounds = bounds;
    }
    const Aabb& Bounds() const { return m_Bounds; }
    /// Null for a mesh.
    const Convex* AsConvex() const { return m_Convex ? &*m_Convex : nullptr; }
    /// Appends the convex pieces that may reach into the region.
    void Gather(const Aabb& region, std::vector<Convex>& pieces) const;

    std::optional<Impact> CastRay(const btVector3& origin, const btVector3& direction, float maxDistance) const;
    /// A capsule that overlaps from the start hits at distance 0, with a normal against the direction.
    std::optional<Impact> Cast(const Capsule& capsule, const btVector3& direction, float maxDistance) const;
    /// Two meshes neither overlap nor penetrate each other.
    bool Overlaps(const Volume& other) const;
    std::optional<Separation> SeparationFrom(const Volume& other) const;
    /// The point itself when it is inside.
    btVector3 ClosestPoint(const btVector3& point) const;

private:
    // At most one of the two holds a shape.
    std::optional<Convex> m_Convex;
    Aabb m_Bounds;
    std::optional<PlacedMesh> m_Mesh;
};

} // namespace Engine::Geometry
