#include "engine/physics/CharacterController.h"

#include "engine/core/Clock.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Floats4.h"
#include "engine/physics/Physics.h"
#include "engine/physics/private/CapsuleMover.h"
#include "engine/physics/private/CollisionWorld.h"
#include "engine/scene/ComponentChanges.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Engine {

using namespace Geometry;

VELK_REGISTER(CharacterController) {
    VELK_FIELDS(m_Center, m_Radius, m_Height, m_SkinWidth, m_SlopeLimit, m_StepOffset);
}

namespace {

constexpr int UP_AXIS = 1;

/// A controller as its move sees it: its layer as the collision world keeps it, which is read without reaching into
/// its scene object, and the layers that it meets there.
struct Walker {
    Walker(const CharacterController& controller, int layer)
        : Walker(controller, layer, MeetingLayers(controller, layer)) {}
    Walker(const CharacterController& controller, int layer, std::uint32_t meetingLayers)
        : controller(controller), layer(layer), meetingLayers(meetingLayers) {}

    const CharacterController& controller;
    int layer;
    std::uint32_t meetingLayers;
};

bool Blocks(const CollisionProxy& obstacle, const Walker& walker) {
    return !obstacle.isTrigger && !obstacle.isWalker &&
           Meet(walker.meetingLayers, walker.layer, obstacle.collider, obstacle.Layer()) &&
           !obstacle.collider.GetSceneObject()->IsChildOf(*walker.controller.GetSceneObject());
}

/// The pieces that the lists of what may block a move have room for from the start: a crowded fight walks among a few
/// hundred at most, and a list that grew to that only as its characters came to busier ground would allocate in the
/// middle of the fight.
constexpr std::size_t PIECES_ROOM = 512;

template <typename Piece>
std::vector<Piece> WithRoom() {
    std::vector<Piece> list;
    list.reserve(PIECES_ROOM);
    return list;
}

/// Valid until the next call of either.
std::span<const Convex> ObstaclesIn(const Aabb& region, const Walker& walker) {
    static std::vector<Convex> obstacles = WithRoom<Convex>();
    obstacles.clear();
    CollisionWorld::Get().VisitRegion(
        region,
        [&](const CollisionProxy& proxy) {
            if (Blocks(proxy, walker)) {
                proxy.volume.Gather(region, obstacles);
            }
        },
        walker.meetingLayers, Triggers::Skip, Walkers::Skip);
    return obstacles;
}

/// What may block a move: the pieces that the capsule's start may overlap, out of which its recovery pushes it, and
/// those within its reach.
struct Obstacles {
    std::span<const Convex> atStart;
    std::span<const Convex> inReach;
    /// For each piece in reach, its place among those at the start when it is the same piece there, or -1.
    std::span<const int> startPlaces;
};

/// Both sets as a visit of each region finds them, in the same order. A reach that holds the start is visited alone:
/// a leaf that meets the start meets the reach too, and the tree is walked in the same order. Valid until the next
/// call of either.
Obstacles ObstaclesAround(const Aabb& start, const Aabb& reach, const Walker& walker) {
    static std::vector<Convex> atStart = WithRoom<Convex>();
    atStart.clear();
    if (!reach.Contains(start)) {
        const std::span<const Convex> found = ObstaclesIn(start, walker);
        atStart.assign(found.begin(), found.end());
        return {atStart, ObstaclesIn(reach, walker)};
    }

    static std::vector<Convex> inReach = WithRoom<Convex>();
    static std::vector<int> startPlaces = WithRoom<int>();
    inReach.clear();
    startPlaces.clear();
    const btDbvtVolume startLeaves = btDbvtVolume::FromMM(start.min, start.max);
    CollisionWorld::Get().VisitRegion(
        reach,
        [&](const CollisionProxy& proxy) {
            if (Blocks(proxy, walker)) {
                const bool isAtStart = Intersect(proxy.leaf->volume, startLeaves);
                if (isAtStart) {
                    proxy.volume.Gather(start, atStart);
                }
                proxy.volume.Gather(reach, inReach);
                // A single shape is one piece in both; a mesh gives each region its own.
                if (proxy.volume.AsConvex()) {
                    startPlaces.push_back(isAtStart ? static_cast<int>(atStart.size()) - 1 : -1);
                } else {
                    startPlaces.resize(inReach.size(), -1);
                }
            }
        },
        walker.meetingLayers, Triggers::Skip, Walkers::Skip);
    return {atStart, inReach, startPlaces};
}

/// How far around a resting move's reach the world is walked to learn what lies there, so that the moves of a
/// character that stands or is carried slowly over its ground find it known for many frames.
constexpr float KNOWN_GROUND_MARGIN = 0.5f;

/// How much farther a region walked about a move's reach reaches on each side where the reach left the region known
/// before, so that a character carried steadily over open ground walks it seldom rather than every few frames.
constexpr float KNOWN_GROUND_LOOK_AHEAD = 4;

/// A region found crowded is walked again after this many falls within it while the solids elsewhere change, so that a
/// character that stands among scenery in a world of moving solids does not walk it at every move.
constexpr int CROWDED_WAIT = 8;

/// Whether the region known holds the reach.
[[gnu::always_inline]] bool IsWithinKnownRegion(const CharacterController::KnownGround& known, const Aabb& reach) {
    const auto holds = [&](int axis) {
        return known.min[axis] <= reach.min[axis] && reach.max[axis] <= known.max[axis];
    };
    return holds(0) && holds(1) && holds(2);
}

/// The same, walked for the layers that the controller meets.
bool IsWithinKnownRegion(const CharacterController::KnownGround& known, const Walker& walker, const Aabb& reach) {
    return known.isKnown && known.layer == walker.layer && known.meetingLayers == walker.meetingLayers &&
           IsWithinKnownRegion(known, reach);
}

/// Whether the world around the controller is known where a move reaches: the region known holds the reach, and neither
/// the solids nor the layers that the controller meets have changed since it was walked.
bool IsKnownWithin(const CharacterController::KnownGround& known, const Walker& walker, const Aabb& reach) {
    return known.solidChanges == CollisionWorld::Get().SolidChanges() && IsWithinKnownRegion(known, walker, reach);
}

/// Whether a region that was found crowded, and that still holds the reach, is not to be walked again yet.
bool IsLeftCrowded(CharacterController::KnownGround& known, const Walker& walker, const Aabb& reach) {
    return !known.alone && IsWithinKnownRegion(known, walker, reach) && --known.crowdedWaits > 0;
}

/// Walks the region around a move's reach for what the controller's moves meet there. What decided the last stay is
/// kept, and what else a stay like it was decided by, where the walk finds the same collider alone and no solid has
/// changed since: the collider is then as it was when the stay was decided, and a stay is decided by the collider and
/// the move alone.
///
/// Where the reach has left a region known for the same layers, the walk reaches farther ahead on those sides, and the
/// region ahead is kept where it holds one collider at most; where it holds more, the region about the reach is kept,
/// with what lies there as a walk of it alone finds it.
void LearnGround(CharacterController::KnownGround& known, const Walker& walker, const Aabb& reach) {
    const Aabb around = reach.Grown(KNOWN_GROUND_MARGIN);
    Aabb ahead = around;
    if (known.isKnown && known.layer == walker.layer && known.meetingLayers == walker.meetingLayers) {
        for (int axis = 0; axis < 3; ++axis) {
            if (known.max[axis] < reach.max[axis]) {
                ahead.max[axis] += KNOWN_GROUND_LOOK_AHEAD;
            }
            if (reach.min[axis] < known.min[axis]) {
                ahead.min[axis] -= KNOWN_GROUND_LOOK_AHEAD;
            }
        }
    }
    // A leaf meets the region about the reach as a walk of that region alone would find it.
    const btDbvtVolume aroundLeaves = btDbvtVolume::FromMM(around.min, around.max);
    const CollisionProxy* foundAhead = nullptr;
    const CollisionProxy* foundAround = nullptr;
    int countAhead = 0;
    int countAround = 0;
    CollisionWorld::Get().VisitRegion(
        ahead,
        [&](const CollisionProxy& proxy) {
            foundAhead = &proxy;
            ++countAhead;
            if (Intersect(proxy.leaf->volume, aroundLeaves)) {
                foundAround = &proxy;
                ++countAround;
            }
        },
        walker.meetingLayers, Triggers::Skip, Walkers::Skip);
    const bool isAhead = countAhead <= 1;
    const Aabb& region = isAhead ? ahead : around;
    const CollisionProxy* alone = isAhead ? foundAhead : (countAround == 1 ? foundAround : nullptr);
    const std::uint64_t solidChanges = CollisionWorld::Get().SolidChanges();
    const bool keepsStay = known.hasStayed && alone && alone == known.alone && known.solidChanges == solidChanges;
    // The places where the stay holds are found again within the new region.
    CharacterController::KnownGround::KeptStay kept =
        keepsStay ? known.kept : CharacterController::KnownGround::KeptStay{};
    kept.places = {};
    known = {.alone = alone,
             .solidChanges = solidChanges,
             .min = FromLibrary(region.min),
             .max = FromLibrary(region.max),
             .layer = walker.layer,
             .meetingLayers = walker.meetingLayers,
             .isKnown = true,
             .hasStayed = keepsStay,
             .stayed = keepsStay ? known.stayed : CharacterController::KnownGround{}.stayed,
             .crowdedWaits = CROWDED_WAIT,
             .kept = kept};
}

/// The box that a move from the start with the reach meets alone, as the world known around the controller tells,
/// learnt first where that is not known if it may be: the one collider there, which blocks the controller, is a single
/// box, and lies both at the start and in the reach, as the walk of `ObstaclesAround` would find it. Null where that
/// is not so.
const Box* GroundKnownAround(CharacterController::KnownGround& known, bool mayLearn, const Walker& walker,
                             const Aabb& start, const Aabb& reach) {
    if (!reach.Contains(start)) {
        return nullptr;
    }
    if (!IsKnownWithin(known, walker, reach)) {
        if (!mayLearn || IsLeftCrowded(known, walker, reach)) {
            return nullptr;
        }
        LearnGround(known, walker, reach);
    }
    if (!known.alone) {
        return nullptr;
    }
    const CollisionProxy& ground = *known.alone;
    const Convex* shape = ground.volume.AsConvex();
    const Box* box = shape ? std::get_if<Box>(shape) : nullptr;
    const bool isMet = box && ground.leaf &&
                       Intersect(ground.leaf->volume, btDbvtVolume::FromMM(reach.min, reach.max)) &&
                       Intersect(ground.leaf->volume, btDbvtVolume::FromMM(start.min, start.max));
    return isMet && Blocks(ground, walker) ? box : nullptr;
}

/// Whether a fall stays on the ground known around the controller, decided as the last that stayed there was, where it
/// was decided alike.
bool StaysOn(const Box& ground, CharacterController::KnownGround& known, const Capsule& capsule,
             CapsuleMover::Limits limits, const btVector3& motion) {
    const CapsuleMover::StayKey key = CapsuleMover::KeyOfStay(capsule, limits, motion);
    if (known.hasStayed && SameBits<sizeof(key)>(key.data(), known.stayed.data())) {
        return CapsuleMover::StaysAlike(capsule, ground);
    }
    if (!CapsuleMover::StaysOn(capsule, limits, ground, motion)) {
        return false;
    }
    known.hasStayed = true;
    known.stayed = key;
    known.kept.places = {};
    return true;
}

/// The upright capsule of a shape placed at the position, as `UprightShape::At` places it under a matrix.
[[gnu::always_inline]] inline Capsule UprightCapsuleAt(const CharacterController::UprightShape& shape,
                                                       Vector3 position) {
    // As the matrix places the centre; the upright matrix places its origin as zero plus the centre, which turns a
    // centre's negative zero positive.
    const Vector3 origin = Vector3::Zero() + (shape.turnedCenter + position);
    return {ToLibrary(origin - shape.halfAxis), ToLibrary(origin + shape.halfAxis), shape.worldRadius};
}

/// A controller's capsule at a place, with its skin, its bounds and the reach of a move made as the kept stay was.
struct KeptPlace {
    Capsule capsule;
    Aabb start;
    Aabb reach;
};

[[gnu::always_inline]] inline KeptPlace KeptPlaceAt(const CharacterController::UprightShape& upright,
                                                    const CharacterController::KnownGround& known, float skinWidth,
                                                    Vector3 position) {
    KeptPlace place;
    place.capsule = UprightCapsuleAt(upright, position);
    place.capsule.radius += skinWidth * upright.scales.x;
    place.start = BoundsOf(place.capsule);
    place.reach = CapsuleMover::Reach(place.start, {known.kept.growth, known.kept.climb});
    return place;
}

/// Whether a place whose reach holds its start and lies within the region known stays as kept: its capsule meets the
/// ground's leaf, is as high and as wide as the last stay's, and lies upright within the top face.
[[gnu::always_inline]] inline bool LiesAsKept(const CharacterController::KnownGround& known, const KeptPlace& place) {
    // The reach holds the start, so a leaf that meets the start, as the library's test of two boxes finds it, meets
    // the reach too.
    const btDbvtVolume& leaf = known.alone->leaf->volume;
    const Ints4 meetsLeaf =
        ~((LanesOf(place.start.max) < LanesOf(leaf.Mins())) | (LanesOf(leaf.Maxs()) < LanesOf(place.start.min)));
    const Capsule measured = place.capsule.Moved({0, 0, 0});
    const std::array<float, 3> key{measured.a.y(), measured.b.y(), measured.radius};
    return (meetsLeaf[0] & meetsLeaf[1] & meetsLeaf[2]) && SameBits<sizeof(key)>(key.data(), known.stayed.data()) &&
           LiesUprightWithinTop(measured, *known.kept.box);
}

/// Whether a kept stay holds at the position, with all else as it was kept and the region known as it is, as the move
/// decides it there. With all else as it was, each side across decides it by its own place alone, and each of its
/// tests there holds on one side of a bound.
bool StaysAsKeptAt(const CharacterController::UprightShape& upright, const CharacterController::KnownGround& known,
                   float skinWidth, Vector3 position) {
    const KeptPlace place = KeptPlaceAt(upright, known, skinWidth, position);
    return place.reach.Contains(place.start) && IsWithinKnownRegion(known, place.reach) && LiesAsKept(known, place);
}

/// About how far across, on one side, a kept stay holds: the nearest of the bounds of the region known, the ground's
/// leaf and its top face, drawn in by a little more than their rounding. Only a guess, which `StaysAsKeptAt` tells
/// true or false.
float FarthestKeptPlace(const CharacterController::UprightShape& upright, const CharacterController::KnownGround& known,
                        float skinWidth, int axis, bool isHigh) {
    const float radius = upright.worldRadius + skinWidth * upright.scales.x;
    const float reachRadius = radius + known.kept.growth;
    const btDbvtVolume& leaf = known.alone->leaf->volume;
    const btVector3& origin = known.kept.box->Pose().getOrigin();
    const float halfSize = known.kept.box->HalfSize()[axis];
    const float bound =
        isHigh ? std::min({known.max[axis] - reachRadius, leaf.Maxs()[axis] + radius, origin[axis] + halfSize})
               : std::max({known.min[axis] + reachRadius, leaf.Mins()[axis] - radius, origin[axis] - halfSize});
    const float place = bound - upright.turnedCenter[axis];
    constexpr float drawnIn = 1e-5f;
    return place + (isHigh ? -drawnIn : drawnIn) * (1 + std::abs(place));
}

/// Whether the ground of a kept stay, with the solids as they were, is not below the controller in the hierarchy,
/// noted for the hierarchy as it is where it is not: asked as `StaysAsKept` asks it once the hierarchy has changed. Out
/// of line of the stay where the controller was placed, which calls nothing else.
[[gnu::noinline]] bool NotesGroundNotBelow(CharacterController::KnownGround& known,
                                           const CharacterController& controller) {
    // The ground is read only while the solids are as they were.
    if (known.solidChanges != CollisionWorld::Get().SolidChanges() ||
        known.alone->collider.GetSceneObject()->IsChildOf(*controller.GetSceneObject())) {
        return false;
    }
    known.kept.hierarchyChanges = HierarchyChanges();
    return true;
}

/// The upright capsule of a controller under a matrix whose axes' scales are not all finite, which no upright shape
/// describes: the one that the upright matrix of the scales, placed at the centre, gives.
Capsule UnboundedUprightCapsule(const Matrix4& toWorld, Vector3 scales, Vector3 center, float radius, float height) {
    return PlaceCapsule(Matrix4::Compose(toWorld.TransformPoint(center), {}, scales), {}, UP_AXIS, radius, height);
}

/// What placing a controller's volume does when its upright shape must be worked out again: what `VolumeAt` gives.
[[gnu::noinline]] void PlaceVolumeAfresh(const CharacterController& controller, const Matrix4& toWorld,
                                         Volume& volume) {
    volume = controller.VolumeAt(toWorld);
}

} // namespace

CharacterController::UprightShape CharacterController::UprightShape::Of(const Matrix4& toWorld, Vector3 scales,
                                                                        Vector3 center, float radius, float height) {
    // As a direction is normalised: one shorter than this has none.
    constexpr float shortestDirection = 1e-5f;
    const auto length = [](float scale) { return std::sqrt(scale * scale); };
    UprightShape shape;
    shape.axes = {toWorld.columns[0], toWorld.columns[1], toWorld.columns[2]};
    shape.center = center;
    shape.radius = radius;
    shape.height = height;
    shape.scales = scales;
    shape.worldRadius = std::abs(radius) * std::max(length(scales.z), length(scales.x));
    const float up = length(scales.y);
    const float halfLength = std::max(std::abs(height) * up / 2 - shape.worldRadius, 0.0f);
    shape.halfAxis = Vector3(0, up > shortestDirection ? scales.y / up : 0, 0) * halfLength;
    // A point is placed as its turn and stretch by the axes, then the translation: the turned centre is the axes'
    // alone.
    shape.turnedCenter = toWorld.TransformVector(center);
    return shape;
}

bool CharacterController::UprightShape::Fits(const Matrix4& toWorld, Vector3 otherCenter, float otherRadius,
                                             float otherHeight) const {
    // Bit for bit: a shape worked out from equal axes but another zero's sign may differ. The comparisons are inline in
    // the move, which calls nothing where it stays.
    [[clang::always_inline]] return isKnown && SameBits<sizeof(axes)>(axes.data(), toWorld.columns.data()) &&
        SameBits<sizeof(Vector3)>(&center, &otherCenter) && SameBits<sizeof(float)>(&radius, &otherRadius) &&
        SameBits<sizeof(float)>(&height, &otherHeight);
}

Capsule CharacterController::UprightShape::At(const Matrix4& toWorld) const {
    return UprightCapsuleAt(*this, toWorld.Position());
}

const CharacterController::UprightShape* CharacterController::FittedUpright(const Matrix4& toWorld) const {
    if (m_Upright.Fits(toWorld, m_Center, m_Radius, m_Height)) {
        return &m_Upright;
    }
    const Vector3 scales = AxisScales(toWorld);
    if (!std::isfinite(scales.x + scales.y + scales.z)) {
        return nullptr;
    }
    m_Upright = UprightShape::Of(toWorld, scales, m_Center, m_Radius, m_Height);
    m_Upright.isKnown = true;
    // Where a kept stay holds depends on the shape.
    m_KnownGround.kept.places = {};
    return &m_Upright;
}

Volume CharacterController::VolumeAt(const Matrix4& toWorld) const {
    if (const UprightShape* upright = FittedUpright(toWorld)) {
        return Volume(upright->At(toWorld));
    }
    return Volume(UnboundedUprightCapsule(toWorld, AxisScales(toWorld), m_Center, m_Radius, m_Height));
}

void CharacterController::PlaceVolume(const Matrix4& toWorld, Volume& volume) const {
    // A controller that moved without turning or stretching places the capsule of the shape that it kept; working the
    // shape out again is out of line.
    if (m_Upright.Fits(toWorld, m_Center, m_Radius, m_Height)) {
        volume.Place(m_Upright.At(toWorld));
    } else {
        PlaceVolumeAfresh(*this, toWorld, volume);
    }
}

bool CharacterController::KnownGround::KeptStay::Places::HoldVolumesOf(const UprightShape& upright) const {
    // No part of the shape larger than 2^50, and the places finite: each sum that places the capsule and its bounds
    // then stays finite, and moves its first term by at most twice the second, so that each side of the bounds is below
    // 2^54 and the squares of the diagonal add up to a finite length, wherever the place.
    static constexpr float largestPart = 0x1p50f;
    // Lane by lane, and told from the bits: past the sign, a float's bits are no more than the largest part's where it
    // is no larger, and more for an infinity or a NaN. A place is finite where it less itself is zero.
    const auto isWithinLargest = [](Floats4 lanes) {
        Ints4 bits;
        std::memcpy(&bits, &lanes, sizeof(bits));
        return (bits & 0x7fffffff) <= std::bit_cast<std::int32_t>(largestPart);
    };
    const Floats4 across{upright.worldRadius, upright.halfAxis.x, upright.halfAxis.y, upright.halfAxis.z};
    const Floats4 turned{upright.turnedCenter.x, upright.turnedCenter.y, upright.turnedCenter.z, 0};
    const Floats4 place{height, low[0], low[1], high[0]};
    const Floats4 last{high[1], 0, 0, 0};
    const Ints4 holds =
        isWithinLargest(across) & isWithinLargest(turned) & ((place - place) == 0) & ((last - last) == 0);
    return (holds[0] & holds[1] & holds[2] & holds[3]) != 0;
}

bool CharacterController::StaysAsKept(const UprightShape& upright, const Matrix4& toWorld, int layer,
                                      std::uint32_t meetingLayers, std::uint64_t solidChanges) {
    // Everything that decided the last stay but where the controller stands is as it was: the motion, the skin, the
    // limits and the scales, and so the reach about the capsule; the layers; and the solids, and so the ground's box,
    // leaf and layers. Only the ground's trigger flag changes apart from them, and its place in the hierarchy, which is
    // asked again only once the hierarchy has changed.
    KnownGround& known = m_KnownGround;
    // What decided the stay is listed again in `StaysWherePlaced`, which must ask what is asked here but for the
    // hierarchy and the kept flag and scales that its known places stand for: a condition added here is added there.
    // The two lists are written apart: one list that both ask inline, measured, left the stay where the controller
    // was placed as it was but made this one dearer, its registers saved before its first check.
    // The limits as `StayLimits` gives them: the controller's own, then the shape's scales.
    const std::array<float, 3> ownLimits{m_SkinWidth, m_SlopeLimit, m_StepOffset};
    if (!known.kept.isKept || !SameBits<sizeof(ownLimits)>(known.kept.limits.data(), ownLimits.data()) ||
        !SameBits<sizeof(Vector3)>(known.kept.limits.data() + ownLimits.size(), &upright.scales) ||
        known.layer != layer || known.meetingLayers != meetingLayers || known.solidChanges != solidChanges ||
        known.alone->isTrigger || !known.alone->leaf) {
        return false;
    }
    if (known.kept.hierarchyChanges != HierarchyChanges()) {
        if (known.alone->collider.GetSceneObject()->IsChildOf(*GetSceneObject())) {
            return false;
        }
        known.kept.hierarchyChanges = HierarchyChanges();
    }
    // The rest of the decision depends on where the controller stands alone: at the height of the places where it
    // held, and within their spans across, it holds as well.
    KnownGround::KeptStay::Places& places = known.kept.places;
    const Vector3 position = toWorld.Position();
    const bool isAtHeight = places.isKnown && SameBits<sizeof(float)>(&places.height, &position.y);
    if (isAtHeight && places.low[0] <= position.x && position.x <= places.high[0] && places.low[1] <= position.z &&
        position.z <= places.high[1]) {
        return true;
    }
    // Beyond a span, it holds up to the place where it is found to hold farther on.
    if (isAtHeight) {
        Vector3 farther = position;
        bool isFound = true;
        for (int side = 0; side < 2 && isFound; ++side) {
            const int axis = 2 * side;
            const bool isHigh = !(position[axis] <= places.high[side]);
            if (isHigh || !(places.low[side] <= position[axis])) {
                const float bound = FarthestKeptPlace(upright, known, m_SkinWidth, axis, isHigh);
                isFound = isHigh ? position[axis] <= bound : bound <= position[axis];
                farther[axis] = bound;
            }
        }
        if (isFound && StaysAsKeptAt(upright, known, m_SkinWidth, farther)) {
            for (int side = 0; side < 2; ++side) {
                places.low[side] = std::min(places.low[side], farther[2 * side]);
                places.high[side] = std::max(places.high[side], farther[2 * side]);
            }
            places.holdVolumes = places.HoldVolumesOf(upright);
            return true;
        }
    }
    // Elsewhere, it is decided as the move decides it. Carried out of the region, one that stayed at its last move
    // walks the region about it as the move would, and goes on as kept where the walk finds the same ground alone,
    // which keeps what decided the stay.
    const KeptPlace place = KeptPlaceAt(upright, known, m_SkinWidth, position);
    if (!place.reach.Contains(place.start)) {
        return false;
    }
    if (!IsWithinKnownRegion(known, place.reach)) {
        if (!m_HasStayed) {
            return false;
        }
        LearnGround(known, Walker(*this, layer, meetingLayers), place.reach);
        if (!known.kept.isKept) {
            return false;
        }
    }
    if (!LiesAsKept(known, place)) {
        return false;
    }
    if (places.isKnown && SameBits<sizeof(float)>(&places.height, &position.y)) {
        places.low = {std::min(places.low[0], position.x), std::min(places.low[1], position.z)};
        places.high = {std::max(places.high[0], position.x), std::max(places.high[1], position.z)};
    } else {
        places = {
            .height = position.y, .low = {position.x, position.z}, .high = {position.x, position.z}, .isKnown = true};
    }
    places.holdVolumes = places.HoldVolumesOf(upright);
    return true;
}

bool CharacterController::PlaceAt(Transform& transform, const Vector3& position) {
    // A stale placement has been changed since it was noted. A local position with a NaN is kept rather than written
    // again with the same bits.
    if (m_Placed.transform == &transform && transform.IsPlaced() && m_Placed.poseVersion == transform.PoseVersion() &&
        m_Placed.transformsRetired == TransformsRetired() && SameBits<sizeof(Vector3)>(&m_Placed.position, &position)) {
        return false;
    }
    transform.SetPosition(position);
    return true;
}

bool CharacterController::StaysWherePlaced(const Vector3& motion) {
    // Everything is read before anything is written, and nothing is called: whatever the stay would work out, look up
    // or change beyond the controller and its leaf is left to the whole move, which then decides as it always does.
    // The move has asked already whether the hierarchy changed since the stay was kept.
    const KnownGround& known = m_KnownGround;
    const KnownGround::KeptStay::Places& places = known.kept.places;
    CollisionProxy* const proxy = ProxyInWorld();
    if (!places.isKnown || !SameBits<sizeof(Vector3)>(&known.kept.motion, &motion) || !IsActiveAndEnabled() || !proxy ||
        !proxy->transform || proxy->transformFoundAt != TransformsRetired()) {
        return false;
    }
    // The placement that the last `Place` left, worked out still: the transform's matrix, pose version and place are
    // read once.
    const Transform& transform = *proxy->transform;
    if (m_Placed.transform != &transform || !transform.IsPlaced()) {
        return false;
    }
    const Matrix4& toWorld = transform.LocalToWorld();
    const std::uint32_t poseVersion = transform.PoseVersion();
    const Vector3 position = toWorld.Position();
    // Where the move would place it: where it stands plus nothing.
    const Vector3 stayed = position + Vector3::Zero();
    // A controller that turned or was stretched since fits its shape anew, which forgets the places: asked first.
    if (!m_Upright.Fits(toWorld, m_Center, m_Radius, m_Height) || m_Placed.poseVersion != poseVersion ||
        m_Placed.transformsRetired != TransformsRetired() || !SameBits<sizeof(Vector3)>(&m_Placed.position, &stayed)) {
        return false;
    }
    // Places become known only where a kept stay held, for the upright shape that it held with, and keeping another
    // stay, learning the ground anew or fitting another shape forgets them: known places tell that the stay is kept,
    // with the fitted shape's scales. The rest of what decided it is asked as `StaysAsKept` asks it, but for the
    // hierarchy, which the move has asked of already: this list repeats `StaysAsKept`'s, and a condition added to
    // either is added to both.
    CollisionWorld& world = CollisionWorld::Made();
    const int layer = proxy->Layer();
    const std::array<float, 3> ownLimits{m_SkinWidth, m_SlopeLimit, m_StepOffset};
    if (!SameBits<sizeof(ownLimits)>(known.kept.limits.data(), ownLimits.data()) || known.layer != layer ||
        known.meetingLayers != (world.CollidingLayers(layer) & ContactLayers()) ||
        known.solidChanges != world.SolidChanges() || known.alone->isTrigger || !known.alone->leaf ||
        !SameBits<sizeof(float)>(&places.height, &position.y) || !(places.low[0] <= position.x) ||
        !(position.x <= places.high[0]) || !(places.low[1] <= position.z) || !(position.z <= places.high[1])) {
        return false;
    }
    if (!world.RefreshWalkerWithinLeaf(*proxy, toWorld, poseVersion, m_Upright.At(toWorld),
                                       places.holdVolumes ? Volume::Emptiness::NotEmpty : Volume::Emptiness::Unknown)) {
        return false;
    }
    m_StayedOnKnownGround = true;
    m_Velocity = Vector3::Zero();
    m_IsGrounded = true;
    m_HasStayed = true;
    return true;
}

bool CharacterController::Move(Vector3 motion) {
    // Once the hierarchy has changed, what that tells of a kept stay's ground is asked out of line, and the move then
    // made again: the stay where the controller was placed calls nothing.
    if (m_KnownGround.kept.places.isKnown && m_KnownGround.kept.hierarchyChanges != HierarchyChanges()) [[unlikely]] {
        const auto moveOnceTheHierarchyIsAsked = [](CharacterController& controller,
                                                    Vector3 motion) __attribute__((noinline)) {
            return NotesGroundNotBelow(controller.m_KnownGround, controller) ? controller.Move(motion)
                                                                             : controller.MoveAnywhere(motion);
        };
        return moveOnceTheHierarchyIsAsked(*this, motion);
    }
    return StaysWherePlaced(motion) || MoveAnywhere(motion);
}

[[gnu::noinline]] bool CharacterController::MoveAnywhere(Vector3 motion) {
    m_StayedOnKnownGround = false;
    // The kept motion is finite, as every motion that a move is made with: one made again alike needs no other check.
    const bool isKeptMotion = SameBits<sizeof(Vector3)>(&m_KnownGround.kept.motion, &motion);
    if (!IsActiveAndEnabled()) {
        return isKeptMotion || std::isfinite(motion.SqrMagnitude());
    }
    if (!isKeptMotion && !std::isfinite(motion.SqrMagnitude())) {
        return false;
    }

    Transform& transform = Placement();
    // The world is asked for once: each asking reads whether it has been made yet.
    CollisionWorld& world = CollisionWorld::Get();
    const int layer = LayerInWorld();
    const Walker walker(*this, layer, world.CollidingLayers(layer) & ContactLayers());
    // Nothing of a move takes the controller out of the collision world or puts it there.
    CollisionProxy* const proxy = ProxyInWorld();
    const auto refresh = [&](bool isFitted, Volume::Emptiness emptiness) __attribute__((always_inline)) {
        if (!proxy) {
            return;
        }
        // The move changed only the position, which leaves the axes of the placement as they were: the upright shape
        // that it fitted at its start fits still, and its capsule is placed into the collision world here.
        if (isFitted) {
            const Matrix4& placed = transform.LocalToWorld();
            world.RefreshWalker(*proxy, placed, transform.PoseVersion(), m_Upright.At(placed), emptiness);
        } else {
            world.Refresh(*proxy);
        }
    };
    const auto conclude = [&](const btVector3& recovered, const btVector3& moved, bool hasLanded, bool isFitted) {
        // Closing the last hair of a gap is no movement.
        const bool isStuck = moved.length() <= 2 * TOUCH_DISTANCE && moved.length2() < motion.SqrMagnitude() / 2;
        const Vector3 achieved = isStuck ? Vector3::Zero() : FromLibrary(moved);
        m_Velocity = Clock::DeltaTime() > 0 ? achieved / Clock::DeltaTime() : Vector3::Zero();
        m_IsGrounded = hasLanded;
        PlaceAt(transform, transform.Position() + FromLibrary(recovered) + achieved);
        refresh(isFitted, Volume::Emptiness::Unknown);
    };
    // What the move concludes where it leaves the controller where it was, landed: it achieved nothing, which over any
    // time is no velocity, and is placed where it stands plus nothing, which turns a negative zero positive. Left where
    // it was, it lies where the stay was decided, and holds the volume that the decision tells of, if any.
    const auto stay = [&](bool isFitted, Volume::Emptiness emptiness) __attribute__((always_inline)) {
        m_StayedOnKnownGround = true;
        m_Velocity = Vector3::Zero();
        m_IsGrounded = true;
        const bool isPlaced = PlaceAt(transform, transform.Position() + Vector3::Zero());
        refresh(isFitted, isPlaced ? Volume::Emptiness::Unknown : emptiness);
        m_HasStayed = true;
    };

    // Read before the move places the controller anew.
    const Matrix4& toWorld = transform.LocalToWorld();
    // A controller that moved without turning or stretching keeps its shape's axes, and their scales with them.
    const UprightShape* upright = FittedUpright(toWorld);
    // A controller carried over the ground that it stays on, and moved again alike, stays as its last move did wherever
    // its place alone decides that it does.
    if (upright && isKeptMotion &&
        StaysAsKept(*upright, toWorld, walker.layer, walker.meetingLayers, world.SolidChanges())) {
        stay(true, m_KnownGround.kept.places.holdVolumes ? Volume::Emptiness::NotEmpty : Volume::Emptiness::Unknown);
        return true;
    }
    const Vector3 scales = upright ? upright->scales : AxisScales(toWorld);
    if (!(m_SlopeOfCosine == m_SlopeLimit)) {
        m_CosineOfSlope = std::cos(m_SlopeLimit * Math::DEG_TO_RAD);
        m_SlopeOfCosine = m_SlopeLimit;
    }
    const CapsuleMover::Limits limits{m_CosineOfSlope, m_StepOffset * scales.y};
    Capsule capsule =
        upright ? upright->At(toWorld) : UnboundedUprightCapsule(toWorld, scales, m_Center, m_Radius, m_Height);
    capsule.radius += m_SkinWidth * scales.x;

    const Aabb start = BoundsOf(capsule);
    const CapsuleMover::Reaching reaching = CapsuleMover::ReachingOf(limits, ToLibrary(motion));
    const Aabb reach = CapsuleMover::Reach(start, reaching);
    // A move straight down onto the ground that the controller rests on, the one collider about it, ends as a mover
    // among it would leave it: where it was, landed. One that stayed where it was at its last move learns what lies
    // around where that is not known.
    if (CapsuleMover::IsFall(ToLibrary(motion))) {
        const Box* ground = GroundKnownAround(m_KnownGround, m_HasStayed, walker, start, reach);
        if (ground && StaysOn(*ground, m_KnownGround, capsule, limits, ToLibrary(motion))) {
            if (upright) {
                m_KnownGround.kept = {.motion = motion,
                                      .limits = StayLimits(*upright),
                                      .growth = reaching.growth,
                                      .climb = reaching.climb,
                                      .box = ground,
                                      .hierarchyChanges = HierarchyChanges(),
                                      .isKept = true};
            }
            stay(upright != nullptr, Volume::Emptiness::Unknown);
            return true;
        }
    }

    const Obstacles around = ObstaclesAround(start, reach, walker);
    CapsuleMover mover(capsule, limits, around.atStart);
    mover.Recover();
    const btVector3 recovered = mover.Offset();
    if (recovered.isZero()) {
        // Pushed nowhere, the capsule moves on from where its recovery measured.
        mover.GoOnAmong(around.inReach, around.startPlaces);
    } else {
        // A capsule pushed out of something reaches elsewhere.
        capsule = capsule.Moved(recovered);
        mover =
            CapsuleMover(capsule, limits, ObstaclesIn(CapsuleMover::Reach(capsule, limits, ToLibrary(motion)), walker));
    }
    mover.Move(ToLibrary(motion));
    conclude(recovered, mover.Offset(), mover.HasLanded(), upright != nullptr);
    m_HasStayed = recovered.isZero() && mover.Offset().isZero() && mover.HasLanded();
    return true;
}

} // namespace Engine
