#include "engine/physics/Physics.h"
#include "engine/physics/private/CollisionWorld.h"
#include "engine/physics/private/NarrowPhase.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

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
        Write(*place, proxy, *impact);
        if (m_Count == m_Buffer.size()) {
            m_Reach = m_Buffer.back().distance;
        }
    }

    /// Writes what a cast met into a hit.
    [[gnu::always_inline]] static void Write(RaycastHit& hit, const CollisionProxy& proxy, const Impact& impact) {
        hit.point = FromLibrary(impact.point);
        hit.normal = FromLibrary(impact.normal);
        hit.distance = impact.distance;
        hit.triangleIndex = impact.triangle;
        // A buffer that a caller casts into on every frame mostly holds the collider at the place where it is found
        // again: a live handle to it is kept rather than made anew.
        if (!hit.collider || hit.collider.Address() != static_cast<const void*>(&proxy.collider)) {
            hit.collider = &proxy.collider;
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

const Box* BoxOf(const Volume& volume) {
    const Convex* convex = volume.AsConvex();
    return convex ? std::get_if<Box>(convex) : nullptr;
}

/// A sphere's cast straight down at one collider: onto the top of a floor, a box without a turn, in the short form,
/// which it tells of.
std::optional<Impact> CastDownAt(const Capsule& sphere, const Volume& volume, float reach, bool& isOntoTop) {
    const Box* box = BoxOf(volume);
    std::optional<Impact> impact;
    isOntoTop = box && FallOntoTop(sphere, *box, reach, impact);
    return isOntoTop ? impact : volume.Cast(sphere, {0, -1, 0}, reach);
}

std::optional<Impact> CastDownAt(const Capsule& sphere, const Volume& volume, float reach) {
    bool isOntoTop = false;
    return CastDownAt(sphere, volume, reach, isOntoTop);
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

namespace {

/// How far around a cast's reach the world is walked to learn what lies there, so that the casts of a character that
/// stands or walks over its ground find it known for many frames.
constexpr float KNOWN_GROUND_MARGIN = 0.5f;
/// Where nothing but one collider lies this much around a cast's reach, that wider region is the one known, so that a
/// character walking over open ground walks the world a quarter as often.
constexpr float OPEN_GROUND_MARGIN = 2;
/// The same, wider still, where a walk of so wide a region around the last reach walked did not meet more colliders
/// than it keeps: over open ground, a character walking walks the world half as often again.
constexpr float WIDE_GROUND_MARGIN = 4;
/// The colliders that a walk of a wider region keeps, so that where it meets more the narrower regions' are found among
/// them rather than by another walk.
constexpr int NEIGHBOURS_KEPT = 8;

/// A region found crowded is walked again after this many casts within it while the solids elsewhere change, so that a
/// character that stands among scenery in a world of moving solids does not walk it at every cast.
constexpr int CROWDED_WAIT = 8;

/// The layers whose triggers a cast with the filter may meet.
std::uint32_t WatchedTriggers(QueryFilter filter) {
    return filter.hitTriggers ? LayersOf(filter) : 0;
}

/// Whether a leaf meets a region, as the library's walk of a region tests it, without the region made a volume first.
bool Meets(const btDbvtVolume& leaf, const Vector3& min, const Vector3& max) {
    const btVector3& low = leaf.Mins();
    const btVector3& high = leaf.Maxs();
    return low.x() <= max.x && high.x() >= min.x && low.y() <= max.y && high.y() >= min.y && low.z() <= max.z &&
           high.z() >= min.z;
}

/// The colliders of the layers in a region that a cast which passes the triggers' trees by may meet, the first
/// `NEIGHBOURS_KEPT` of them kept; gives how many there are.
int Neighbours(const CollisionWorld& world, const Aabb& region, std::uint32_t layers,
               std::array<const CollisionProxy*, NEIGHBOURS_KEPT>& kept) {
    int count = 0;
    world.VisitRegion(
        region,
        [&](const CollisionProxy& proxy) {
            // A trigger in the triggers' trees is one that the filter passes by, and stays one while no collider
            // changes its kind.
            if (proxy.isTrigger && !CollisionWorld::IsInSolidTree(proxy)) {
                return;
            }
            if (count < NEIGHBOURS_KEPT) {
                kept[static_cast<std::size_t>(count)] = &proxy;
            }
            ++count;
        },
        layers);
    return count;
}

/// Of the neighbours, those whose leaves meet the region, as a walk of the region would find them, kept first; gives
/// how many.
int NeighboursWithin(const Aabb& region, std::span<const CollisionProxy*> neighbours) {
    const btDbvtVolume volume = btDbvtVolume::FromMM(region.min, region.max);
    int count = 0;
    for (const CollisionProxy*& proxy : neighbours) {
        if (Intersect(proxy->leaf->volume, volume)) {
            neighbours[static_cast<std::size_t>(count++)] = proxy;
        }
    }
    return count;
}

/// The centres along one axis, about one that a kept fall lately ended from, at which a cast with any radius up to a
/// size, from any height, lies with its reach within the region known, meets the leaf of the box and falls over its top
/// face, each on the same floats as the cast works them out: a reach narrower than the size's lies within where that
/// one does, and one of any radius meets the leaf where the centre lies within it.
struct Across {
    float knownMin;
    float knownMax;
    float leafMin;
    float leafMax;
    float face;
    float half;
    float size;

    // The parts of the test: each rises, or falls, with the centre, floats rounding as they may, so that where one
    // holds at a centre it holds at every centre beyond.
    bool IsWithinAbove(float centre) const { return centre - size >= knownMin; }
    bool MeetsLeafAbove(float centre) const { return centre >= leafMin; }
    bool IsOverFaceAbove(float centre) const { return (centre + 0.0f) - face >= -half; }
    bool IsWithinBelow(float centre) const { return centre + size <= knownMax; }
    bool MeetsLeafBelow(float centre) const { return centre <= leafMax; }
    bool IsOverFaceBelow(float centre) const { return (centre + 0.0f) - face <= half; }
    bool Holds(float centre) const {
        return IsWithinAbove(centre) && MeetsLeafAbove(centre) && IsOverFaceAbove(centre) && IsWithinBelow(centre) &&
               MeetsLeafBelow(centre) && IsOverFaceBelow(centre);
    }

    /// From a centre at which the whole test holds, out to where its first part stops holding on either side: each
    /// part's edge is where it is worked out to lie, or a few floats inwards, where the part holds there; else the
    /// centre itself.
    std::pair<float, float> SpanAbout(float centre) const {
        constexpr int NUDGES = 4;
        const auto edge = [centre](float place, float inwards, auto holds) {
            for (int nudge = 0; nudge < NUDGES && !holds(place); ++nudge) {
                place = std::nextafter(place, inwards);
            }
            const bool isOutward = inwards > 0 ? place < centre : place > centre;
            return holds(place) && isOutward ? place : centre;
        };
        constexpr float UP = Math::INFINITE;
        constexpr float DOWN = -Math::INFINITE;
        return {std::max({edge(knownMin + size, UP, [this](float at) { return IsWithinAbove(at); }),
                          edge(leafMin, UP, [this](float at) { return MeetsLeafAbove(at); }),
                          edge(face - half, UP, [this](float at) { return IsOverFaceAbove(at); })}),
                std::min({edge(knownMax - size, DOWN, [this](float at) { return IsWithinBelow(at); }),
                          edge(leafMax, DOWN, [this](float at) { return MeetsLeafBelow(at); }),
                          edge(face + half, DOWN, [this](float at) { return IsOverFaceBelow(at); })})};
    }
};

/// How much wider than a cast's radius the radii are for which the span is found about its centre, so that the radii
/// a float or a few apart that a turning character casts with fall within one span.
constexpr float SPAN_ALLOWANCE = 1.0f / 1024;

/// What the cast of a region not known gives where it walked the region and found the box alone, with its falls kept:
/// the cast is then made within that region.
constexpr int WALKED = -1;

} // namespace

bool DownwardSphereCast::IsWorldAsKnown() const {
    return m_SceneryAt == Detail::sceneryChanges;
}

bool DownwardSphereCast::Learn(const Aabb& reach) {
    // What repeats does so within the region as it was known, and while the hits hold what was cast within it.
    m_Span = {};
    m_Repeats = {};
    const CollisionWorld& world = CollisionWorld::Get();
    const std::uint32_t layers = LayersOf(m_Filter);
    // Where the casts' horizon may come nearer than their reach, how far they sweep depends on where they start; the
    // solids' trees alone make it endless for good.
    if (!(m_Reach >= 0) || !reach.Contains(reach) || world.HoldsTriggersOrWalkers(WatchedTriggers(m_Filter), layers) ||
        !world.IsHorizonEndless(m_Reach, layers, Triggers::Skip, Walkers::Skip)) {
        m_Ground = Ground::Unknown;
        return false;
    }
    // The widest region that holds one collider at most, or the narrowest; the wide one is walked first unless the
    // last walk of it met more than it keeps, and again once a narrower one holds one at most.
    constexpr std::array<float, 3> MARGINS{WIDE_GROUND_MARGIN, OPEN_GROUND_MARGIN, KNOWN_GROUND_MARGIN};
    std::array<const CollisionProxy*, NEIGHBOURS_KEPT> neighbours;
    std::size_t tier = m_IsWideCrowded ? 1 : 0;
    Aabb region = reach.Grown(MARGINS[tier]);
    int count = Neighbours(world, region, layers, neighbours);
    m_IsWideCrowded = tier == 0 ? count > NEIGHBOURS_KEPT : count > 1;
    for (++tier; count > 1 && tier < MARGINS.size(); ++tier) {
        region = reach.Grown(MARGINS[tier]);
        count = count <= NEIGHBOURS_KEPT
                    ? NeighboursWithin(region, std::span(neighbours).first(static_cast<std::size_t>(count)))
                    : Neighbours(world, region, layers, neighbours);
    }
    const CollisionProxy* alone = count == 1 ? neighbours[0] : nullptr;
    // One that the filter passes by is as none.
    if (alone && !Admits(m_Filter, *alone)) {
        alone = nullptr;
    }
    // The falls kept are onto the box alone, as long as it stays as it was.
    const bool keepsFalls = m_Ground == Ground::Alone && alone == m_Alone && m_SolidChanges == world.SolidChanges();
    if (!keepsFalls) {
        m_FallCount = 0;
        m_LastFall = 0;
        m_FallInHits = NO_FALL;
    }
    m_Ground = count <= 1 ? Ground::Alone : Ground::Crowded;
    m_Alone = alone;
    m_SceneryAt = Detail::sceneryChanges;
    m_SolidChanges = world.SolidChanges();
    m_Min = FromLibrary(region.min);
    m_Max = FromLibrary(region.max);
    m_CrowdedWaits = CROWDED_WAIT;
    const Box* box = alone ? BoxOf(alone->volume) : nullptr;
    m_HasFace = box && box->IsUnturned();
    if (m_HasFace) {
        // As `FallOntoTop` reads the box: its point on the face under a centre lies at this height.
        const btVector3& origin = box->Pose().getOrigin();
        m_Face = {origin.x(), origin.z(), box->HalfSize().x(), box->HalfSize().z(),
                  (box->HalfSize().y() + 0.0f) + origin.y()};
    }
    return m_Ground == Ground::Alone;
}

void DownwardSphereCast::KeepFall(const Capsule& sphere, int count) {
    // The one after the fall last met gives way, once all are taken, and no longer repeats.
    const int place = m_FallCount < FALLS ? m_FallCount++ : (m_LastFall + 1) % FALLS;
    for (Repeat& repeat : m_Repeats) {
        if (repeat.index == place) {
            repeat = {};
        }
    }
    m_Falls[static_cast<std::size_t>(place)] = {.height = sphere.a.y(),
                                                .radius = sphere.radius,
                                                .isMet = count > 0,
                                                .distance = m_Hits[0].distance,
                                                .normal = m_Hits[0].normal};
    m_LastFall = static_cast<std::int8_t>(place);
    m_FallInHits = count > 0 ? m_LastFall : NO_FALL;
}

void DownwardSphereCast::Repeats(Vector3 origin, float size) {
    // A walk of the region lets go of the span and of the falls that repeated within it: one found since was found
    // within the region as it is.
    const bool isCurrent = m_Span.at == Detail::sceneryChanges;
    if (!isCurrent || !(size <= m_Span.size) || !m_Span.Holds(origin)) {
        // Wide enough for the radii of the falls that repeat already, which it holds still.
        const float spanSize = std::max(isCurrent ? m_Span.size : 0.0f, size + size * SPAN_ALLOWANCE);
        const btVector3& leafMin = m_Alone->leaf->volume.Mins();
        const btVector3& leafMax = m_Alone->leaf->volume.Maxs();
        const Across alongX{m_Min.x, m_Max.x, leafMin.x(), leafMax.x(), m_Face.x, m_Face.halfX, spanSize};
        const Across alongZ{m_Min.z, m_Max.z, leafMin.z(), leafMax.z(), m_Face.z, m_Face.halfZ, spanSize};
        // A centre about which no span holds, as one that is not a number, repeats nothing.
        if (!alongX.Holds(origin.x) || !alongZ.Holds(origin.z)) {
            return;
        }
        const auto [lowX, highX] = alongX.SpanAbout(origin.x);
        const auto [lowZ, highZ] = alongZ.SpanAbout(origin.z);
        m_Span = {.at = Detail::sceneryChanges, .low = {lowX, lowZ}, .high = {highX, highZ}, .size = spanSize};
    }
    RepeatLast(KeyOf(origin.y, size));
}

void DownwardSphereCast::RepeatLast(std::uint64_t key) {
    // The other gives way to this one where this one is not the latest already.
    if (m_Repeats[0].key != key) {
        m_Repeats[1] = m_Repeats[0];
    }
    m_Repeats[0] = {.key = key, .isMet = m_Falls[static_cast<std::size_t>(m_LastFall)].isMet, .index = m_LastFall};
}

void DownwardSphereCast::NameBox() {
    RaycastHit& hit = m_Hits[0];
    hit.triangleIndex = -1;
    if (!hit.collider || hit.collider.Address() != static_cast<const void*>(&m_Alone->collider)) {
        hit.collider = &m_Alone->collider;
    }
}

int DownwardSphereCast::CastAtAlone(const Capsule& sphere, const Aabb& reach) {
    // What the general cast meets: the alone collider, where its leaf meets the reach. The hits hold a fall once it is
    // kept.
    m_FallInHits = NO_FALL;
    if (!m_Alone || !Intersect(m_Alone->leaf->volume, btDbvtVolume::FromMM(reach.min, reach.max))) {
        return 0;
    }
    // One collider met at most: what it meets is the first of the hits, as the nearest hits would keep it.
    bool isOntoTop = false;
    const std::optional<Impact> impact = CastDownAt(sphere, m_Alone->volume, m_Reach, isOntoTop);
    const int count = impact ? 1 : 0;
    if (impact) {
        NearestHits::Write(m_Hits[0], *m_Alone, *impact);
    }
    if (isOntoTop && m_HasFace) {
        KeepFall(sphere, count);
    }
    return count;
}

int DownwardSphereCast::CastAnew(Vector3 origin, float radius) {
    const btVector3 center = ToLibrary(origin);
    const Capsule sphere{center, center, std::abs(radius)};
    const Aabb reach = FallingBounds(sphere, m_Reach);
    const Aabb known{ToLibrary(m_Min), ToLibrary(m_Max)};
    const bool isWithin = m_Ground != Ground::Unknown && known.Contains(reach);
    // A crowded region is walked again once the scenery changes only after a few casts: it is crowded meanwhile.
    const bool isCrowded = m_Ground == Ground::Crowded && isWithin && (IsWorldAsKnown() || --m_CrowdedWaits > 0);
    if (!isCrowded && Learn(reach)) {
        // Where the walk kept the falls onto the box, the cast is made within the region, as one of them may end it.
        return m_HasFace ? WALKED : m_Count = CastAtAlone(sphere, reach);
    }
    m_FallInHits = NO_FALL;
    // Straight down is of unit length already.
    Ray down;
    down.origin = origin;
    down.direction = Vector3::Down();
    return m_Count = SphereCast(down, radius, m_Hits, m_Reach, m_Filter);
}

int DownwardSphereCast::FallKept(Vector3 origin, float radius) const {
    const auto isFrom = [&](const Fall& fall) {
        return SameBits(origin.y, fall.height) && SameBits(radius, fall.radius);
    };
    if (m_FallCount > 0 && isFrom(m_Falls[static_cast<std::size_t>(m_LastFall)])) {
        return m_LastFall;
    }
    // A turn falls as the last turn like it did, one frame's fall after the other's: each kept after the one before.
    // Falls kept from the same height with the same radius onto the face end alike, so whichever is found first serves.
    if (const int next = m_LastFall + 1; next < m_FallCount && isFrom(m_Falls[static_cast<std::size_t>(next)])) {
        return next;
    }
    for (int i = 0; i < m_FallCount; ++i) {
        if (isFrom(m_Falls[static_cast<std::size_t>(i)])) {
            return i;
        }
    }
    return NO_FALL;
}

int DownwardSphereCast::CastUnrepeated(Vector3 origin, float radius) {
    return m_Span.Holds(origin) ? CastWithin(origin, std::abs(radius)) : CastAgain(origin, radius);
}

int DownwardSphereCast::CastWithin(Vector3 origin, float size) {
    ++m_Changes;
    m_IsPointPending = false;
    // Within the span, a reach of a radius no wider than its own lies within the region across, meets the leaf there
    // and falls over the face: what is left to tell is decided by the height and radius, on the floats that
    // `CastAgain` works them out with.
    const float bottom = origin.y - size;
    const float fallen = bottom + -m_Reach;
    const float low = fallen < bottom ? fallen : bottom;
    const float high = origin.y + size;
    const btDbvtVolume& leaf = m_Alone->leaf->volume;
    if (!(size <= m_Span.size && m_Min.y <= low && high <= m_Max.y && leaf.Mins().y() <= high &&
          leaf.Maxs().y() >= low)) {
        return CastAgain(origin, size);
    }
    const std::uint64_t key = KeyOf(origin.y, size);
    const float offsetX = (origin.x + 0.0f) - m_Face.x;
    const float offsetZ = (origin.z + 0.0f) - m_Face.z;
    if (const int fall = FallKept(origin, size); fall != NO_FALL) {
        m_LastFall = static_cast<std::int8_t>(fall);
        RepeatLast(key);
        return CastAsKept(fall, offsetX, offsetZ);
    }
    // A fall onto the face is decided by the face alone, but where it is declined.
    const btVector3 center = ToLibrary(origin);
    const Capsule sphere{center, center, size};
    std::optional<Impact> impact;
    if (!FallOntoTop(sphere, *BoxOf(m_Alone->volume), m_Reach, impact)) {
        return CastAgain(origin, size);
    }
    const int count = impact ? 1 : 0;
    if (impact) {
        NearestHits::Write(m_Hits[0], *m_Alone, *impact);
    }
    KeepFall(sphere, count);
    RepeatLast(key);
    return m_Count = count;
}

int DownwardSphereCast::CastAgain(Vector3 origin, float radius) {
    ++m_Changes;
    m_IsPointPending = false;
    // The region that the general cast walks, on the centre's own floats as `FallingBounds` works it out.
    const float size = std::abs(radius);
    const float bottom = origin.y - size;
    const float fallen = bottom + -m_Reach;
    const Vector3 min(origin.x - size, fallen < bottom ? fallen : bottom, origin.z - size);
    const Vector3 max(origin.x + size, origin.y + size, origin.z + size);
    const auto isKnown = [&] {
        return m_Ground == Ground::Alone && m_Min.x <= min.x && m_Min.y <= min.y && m_Min.z <= min.z &&
               max.x <= m_Max.x && max.y <= m_Max.y && max.z <= m_Max.z && IsWorldAsKnown();
    };
    if (!isKnown()) {
        if (const int count = CastAnew(origin, radius); count != WALKED) {
            return count;
        }
        // The walk's region holds the reach; where it would not, the cast is at the collider alone.
        if (!isKnown()) {
            const btVector3 center = ToLibrary(origin);
            return m_Count = CastAtAlone({center, center, size}, {ToLibrary(min), ToLibrary(max)});
        }
    }
    const CollisionProxy* alone = m_Alone;
    if (!alone || !Meets(alone->leaf->volume, min, max)) {
        m_FallInHits = NO_FALL;
        return m_Count = 0;
    }
    const btVector3 center = ToLibrary(origin);
    const Capsule sphere{center, center, size};
    const Aabb reach{ToLibrary(min), ToLibrary(max)};
    // Across, as `FallOntoTop` takes the centre over the face and works out the point under it.
    const float offsetX = (origin.x + 0.0f) - m_Face.x;
    const float offsetZ = (origin.z + 0.0f) - m_Face.z;
    if (!m_HasFace || !(std::abs(offsetX) <= m_Face.halfX && std::abs(offsetZ) <= m_Face.halfZ)) {
        return m_Count = CastAtAlone(sphere, reach);
    }
    const int fall = FallKept(origin, size);
    if (fall == NO_FALL) {
        // The cast at the box keeps the fall where the face alone decides it, as the last fall.
        m_Count = CastAtAlone(sphere, reach);
        if (FallKept(origin, size) != NO_FALL) {
            Repeats(origin, size);
        }
        return m_Count;
    }
    m_LastFall = static_cast<std::int8_t>(fall);
    Repeats(origin, size);
    return CastAsKept(fall, offsetX, offsetZ);
}

int DownwardSphereCast::CastAsKept(int fall, float offsetX, float offsetZ) {
    const Fall& kept = m_Falls[static_cast<std::size_t>(fall)];
    if (!kept.isMet) {
        m_FallInHits = NO_FALL;
        return m_Count = 0;
    }
    RaycastHit& hit = m_Hits[0];
    if (m_FallInHits != fall) {
        hit.normal = kept.normal;
        hit.distance = kept.distance;
        m_FallInHits = static_cast<std::int8_t>(fall);
        NameBox();
    }
    hit.point = {offsetX + m_Face.x, m_Face.height, offsetZ + m_Face.z};
    return m_Count = 1;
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
