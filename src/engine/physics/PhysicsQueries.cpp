#include "engine/physics/Physics.h"
#include "engine/physics/private/CollisionWorld.h"
#include "engine/physics/private/NarrowPhase.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Engine::Physics {

using namespace Geometry;

namespace {

thread_local std::uint64_t t_RaycastCount = 0;

std::uint32_t LayersOf(QueryFilter filter) {
    return static_cast<std::uint32_t>(filter.layerMask);
}

bool Admits(QueryFilter filter, const CollisionProxy& proxy) {
    return (filter.hitTriggers || !proxy.isTrigger) && (filter.layerMask >> proxy.Layer() & 1) != 0;
}

/// Keeps the nearest hits in a caller's buffer, in order.
class NearestHits {
public:
    NearestHits(std::span<RaycastHit> buffer, float maxDistance) : m_Buffer(buffer), m_Reach(maxDistance) {}

    int Count() const { return static_cast<int>(m_Count); }
    /// How far away a hit can be and still be kept.
    float Reach() const { return m_Reach; }

    /// Inline: a ground test offers what it meets on every frame.
    [[gnu::always_inline]] void Offer(const CollisionProxy& proxy, const std::optional<Impact>& impact) {
        if (!impact) {
            return;
        }
        const auto place =
            std::ranges::upper_bound(m_Buffer.first(m_Count), impact->distance, {}, &RaycastHit::distance);
        if (place == m_Buffer.end()) {
            return;
        }

        m_Count = std::min(m_Count + 1, m_Buffer.size());
        std::shift_right(place, m_Buffer.begin() + Count(), 1);
        place->point = FromLibrary(impact->point);
        place->normal = FromLibrary(impact->normal);
        place->distance = impact->distance;
        place->triangleIndex = impact->triangle;
        // A buffer that a caller casts into on every frame mostly holds the collider at the place where it is found
        // again: a live handle to it is kept rather than made anew.
        if (!place->collider || place->collider.Address() != static_cast<const void*>(&proxy.collider)) {
            place->collider = &proxy.collider;
        }
        if (m_Count == m_Buffer.size()) {
            m_Reach = m_Buffer.back().distance;
        }
    }

private:
    std::span<RaycastHit> m_Buffer;
    std::size_t m_Count = 0;
    float m_Reach;
};

/// A direction of length one to the bit as it stands, which dividing by that length would give again.
btVector3 Heading(Vector3 direction) {
    return ToLibrary(direction.SqrMagnitude() == 1 ? direction : direction.Normalized());
}

Capsule ToCapsule(const CapsuleShape& shape) {
    return {ToLibrary(shape.first), ToLibrary(shape.second), std::abs(shape.radius)};
}

/// Straight down, with zeros of no sign: the way that a ground test casts. Of unit length, it is its own heading.
bool IsStraightDown(const Vector3& direction) {
    constexpr Vector3 DOWN{0, -1, 0};
    return std::memcmp(&direction, &DOWN, sizeof DOWN) == 0;
}

/// A sphere's cast straight down at one collider: onto the top of a floor, a box without a turn, in the short form.
std::optional<Impact> CastDownAt(const Capsule& sphere, const Volume& volume, float reach) {
    const Convex* convex = volume.AsConvex();
    const Box* box = convex ? std::get_if<Box>(convex) : nullptr;
    if (std::optional<Impact> impact; box && FallOntoTop(sphere, *box, reach, impact)) {
        return impact;
    }
    return volume.Cast(sphere, {0, -1, 0}, reach);
}

/// A capsule's cast, given how far apart its ends lie, the box that it covers out to a reach, and how it is cast at one
/// collider's volume within a reach.
template <class BoundsWithin, class CastAt>
int CastCapsule(const Capsule& capsule, float length, std::span<RaycastHit> hits, float maxDistance, QueryFilter filter,
                BoundsWithin boundsWithin, CastAt castAt) {
    const CollisionWorld& world = CollisionWorld::Get();
    // Lengthening a horizon beyond the reach cannot shorten it.
    const float horizon = world.Horizon(capsule.a, maxDistance, LayersOf(filter)) + length + capsule.radius;
    NearestHits nearest(hits, std::min(maxDistance, horizon));
    if (!(nearest.Reach() >= 0)) {
        return 0;
    }

    world.VisitRegion(
        boundsWithin(nearest.Reach()),
        [&](const CollisionProxy& proxy) {
            if (Admits(filter, proxy)) {
                nearest.Offer(proxy, castAt(proxy.volume, nearest.Reach()));
            }
        },
        LayersOf(filter));
    return nearest.Count();
}

int OverlapConvex(const Convex& shape, std::span<Handle<Collider>> found, QueryFilter filter) {
    const Volume volume(shape);
    std::size_t count = 0;
    CollisionWorld::Get().VisitRegion(
        volume.Bounds(),
        [&](const CollisionProxy& proxy) {
            if (count < found.size() && Admits(filter, proxy) && volume.Overlaps(proxy.volume)) {
                found[count++] = &proxy.collider;
            }
        },
        LayersOf(filter));
    return static_cast<int>(count);
}

Volume VolumeOf(const PosedCollider& posed) {
    const Vector3 scale = posed.collider->GetTransform()->LossyScale();
    return posed.collider->VolumeAt(Matrix4::Compose(posed.position, posed.rotation, scale));
}

} // namespace

std::uint64_t RaycastCount() {
    return t_RaycastCount;
}

int Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, QueryFilter filter) {
    ++t_RaycastCount;
    const CollisionWorld& world = CollisionWorld::Get();
    const btVector3 origin = ToLibrary(ray.origin);
    const btVector3 direction = ToLibrary(ray.direction);
    NearestHits nearest(hits, std::min(maxDistance, world.Horizon(origin, maxDistance, LayersOf(filter))));
    const btVector3 end = origin + direction * nearest.Reach();
    if (!(nearest.Reach() > 0 && end.distance2(origin) > 0)) {
        return 0;
    }

    world.VisitSegment(
        origin, end,
        [&](const CollisionProxy& proxy) {
            if (Admits(filter, proxy)) {
                nearest.Offer(proxy, proxy.volume.CastRay(origin, direction, nearest.Reach()));
            }
        },
        LayersOf(filter));
    return nearest.Count();
}

int CapsuleCast(const CapsuleShape& shape, Vector3 direction, std::span<RaycastHit> hits, float maxDistance,
                QueryFilter filter) {
    const Capsule capsule = ToCapsule(shape);
    const btVector3 heading = Heading(direction);
    return CastCapsule(
        capsule, capsule.a.distance(capsule.b), hits, maxDistance, filter,
        [&](float reach) { return SweptBounds(capsule, heading * reach); },
        [&](const Volume& volume, float reach) { return volume.Cast(capsule, heading, reach); });
}

int SphereCast(const Ray& ray, float radius, std::span<RaycastHit> hits, float maxDistance, QueryFilter filter) {
    const btVector3 center = ToLibrary(ray.origin);
    // A capsule whose ends are one point, no distance apart.
    const Capsule sphere{center, center, std::abs(radius)};
    if (IsStraightDown(ray.direction)) {
        return CastCapsule(
            sphere, 0, hits, maxDistance, filter, [&](float reach) { return FallingBounds(sphere, reach); },
            [&](const Volume& volume, float reach) { return CastDownAt(sphere, volume, reach); });
    }
    const btVector3 heading = Heading(ray.direction);
    return CastCapsule(
        sphere, 0, hits, maxDistance, filter, [&](float reach) { return SweptBounds(sphere, heading * reach); },
        [&](const Volume& volume, float reach) { return volume.Cast(sphere, heading, reach); });
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, QueryFilter filter) {
    RaycastHit hit;
    return Raycast(ray, {&hit, 1}, maxDistance, filter) > 0 ? std::optional(hit) : std::nullopt;
}

std::optional<RaycastHit> CapsuleCast(const CapsuleShape& capsule, Vector3 direction, float maxDistance,
                                      QueryFilter filter) {
    RaycastHit hit;
    return CapsuleCast(capsule, direction, {&hit, 1}, maxDistance, filter) > 0 ? std::optional(hit) : std::nullopt;
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
    RaycastHit hit;
    return SphereCast(ray, radius, {&hit, 1}, maxDistance, filter) > 0 ? std::optional(hit) : std::nullopt;
}

int OverlapSphere(Vector3 center, float radius, std::span<Handle<Collider>> found, QueryFilter filter) {
    return OverlapCapsule({center, center, radius}, found, filter);
}

int OverlapCapsule(const CapsuleShape& capsule, std::span<Handle<Collider>> found, QueryFilter filter) {
    return OverlapConvex(ToCapsule(capsule), found, filter);
}

int OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation, std::span<Handle<Collider>> found,
               QueryFilter filter) {
    const Box box{ToLibrary(Matrix4::Compose(center, rotation, Vector3::One())), ToLibrary(halfSize).absolute()};
    return OverlapConvex(box, found, filter);
}

std::optional<Penetration> ComputePenetration(const PosedCollider& first, const PosedCollider& second) {
    const auto separation = VolumeOf(first).SeparationFrom(VolumeOf(second));
    if (!separation) {
        return std::nullopt;
    }
    return Penetration{FromLibrary(separation->direction), separation->distance};
}

} // namespace Engine::Physics
