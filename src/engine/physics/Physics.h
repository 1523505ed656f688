#pragma once

#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

struct CollisionProxy;
class CollisionWorld;
namespace Geometry {
struct Aabb;
struct Capsule;
} // namespace Geometry

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Handle<Collider> collider;
    /// Counted through all of a mesh's indices; -1 for other shapes.
    int triangleIndex = -1;
};

namespace Physics {
/// The layer whose colliders a query passes by unless it names the layer in its own mask.
inline constexpr int IGNORE_RAYCAST_LAYER = 2;
/// The layers that a query tests when it names none: every layer but `IGNORE_RAYCAST_LAYER`.
inline constexpr int DEFAULT_RAYCAST_LAYERS = ~(1 << IGNORE_RAYCAST_LAYER);
} // namespace Physics

struct QueryFilter {
    /// Bit n admits layer n.
    int layerMask = Physics::DEFAULT_RAYCAST_LAYERS;
    bool hitTriggers = true;
};

/// A capsule by the centres of its two caps.
struct CapsuleShape {
    Vector3 first;
    Vector3 second;
    float radius = 0;
};

/// A collider at a pose of the caller's choice, with its own scale.
struct PosedCollider {
    Handle<Collider> collider;
    Vector3 position;
    Quaternion rotation;
};

struct Penetration {
    Vector3 direction;
    float distance = 0;
};

/// Queries and settings of the collision world. No query allocates once warm.
///
/// A ray passes out of a shape that it starts in without a hit. A sphere or capsule that starts in a collider hits it
/// at distance 0, with a normal against the direction. The forms with a buffer report each collider once, nearest
/// first, drop the farthest when it is full and return how many they wrote.
namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::INFINITE, QueryFilter filter = {});
int Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = Math::INFINITE, QueryFilter filter = {});

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, QueryFilter filter = {});
int SphereCast(const Ray& ray, float radius, std::span<RaycastHit> hits, float maxDistance, QueryFilter filter = {});

std::optional<RaycastHit> CapsuleCast(const CapsuleShape& capsule, Vector3 direction, float maxDistance,
                                      QueryFilter filter = {});
int CapsuleCast(const CapsuleShape& capsule, Vector3 direction, std::span<RaycastHit> hits, float maxDistance,
                QueryFilter filter = {});

/// A sphere cast straight down that one caller makes again and again from about the same place, as a character's ground
/// test does at every move: what `SphereCast` along (0, -1, 0) gives, to the bit, into hits that it keeps.
///
/// It walks the world around the cast's reach, a little wider, and knows what lies there while the world's solids stay
/// as they were, no collider has changed its kind, no trigger that the filter meets nor controller of its layers is in
/// the world, and later reaches, with the same filter and length, lie within that region. Where the region holds one
/// collider alone, or none, a cast there is made at that collider alone. Over the top face of a box alone, a fall from
/// a height and with a radius that it lately cast from ends as that one did: only the point under the sphere is worked
/// out again. Anywhere else it is the general cast.
class DownwardSphereCast {
public:
    /// As many hits as it keeps: a ground test wants the nearest beyond those that its sphere starts in.
    static constexpr std::size_t CAPACITY = 6;

    /// Casts the sphere down from the origin, as `SphereCast` would into a buffer of `CAPACITY` hits; gives how many.
    int Cast(Vector3 origin, float radius, float maxDistance, QueryFilter filter);
    /// What the last cast met, nearest first.
    std::span<const RaycastHit> Hits() const { return {m_Hits.data(), static_cast<std::size_t>(m_Count)}; }

private:
    /// What the world holds around the casts: not known yet, one collider alone or none, or more than one.
    enum class Ground : std::uint8_t {
        Unknown,
        Alone,
        Crowded
    };
    /// The top face of the box alone, where it lies unturned: its origin and half sizes across, and its height.
    struct Face {
        float x = 0;
        float z = 0;
        float halfX = 0;
        float halfZ = 0;
        float height = 0;
    };
    /// How a fall onto that face from a height, with a radius, ended: met, at a distance with a normal, or clear.
    struct Fall {
        float height = 0;
        float radius = 0;
        bool isMet = false;
        float distance = 0;
        Vector3 normal;
    };
    /// As many falls as it keeps: a character's radius, and so its height, moves by a float as it turns.
    static constexpr int FALLS = 4;
    static constexpr int NO_FALL = -1;

    /// The cast where the region is not known, or where it holds more than one collider.
    int CastAnew(Vector3 origin, float radius, float maxDistance, QueryFilter filter);
    /// Walks around the reach for what lies there, where the world lets that be known: false where it does not, or
    /// where more than one collider lies there.
    bool Learn(const Geometry::Aabb& reach, float maxDistance, QueryFilter filter);
    /// The cast at the collider alone, or at none, where no fall kept ends it.
    int CastAtAlone(const Geometry::Capsule& sphere, const Geometry::Aabb& reach, float maxDistance,
                    QueryFilter filter);
    void KeepFall(const Geometry::Capsule& sphere, int count);
    /// Whether the world is as it was when the region was walked: its solids as they were, each collider of the kind
    /// that it was then, and no trigger that the filter meets nor controller on its layers. Inline: every cast asks it.
    [[gnu::always_inline]] bool IsWorldAsKnown(const CollisionWorld& world, QueryFilter filter) const;
    /// The fall kept from the centre's height with the radius, or `NO_FALL`. Inline: every cast asks it.
    [[gnu::always_inline]] int FallKept(Vector3 origin, float radius) const;

    // What a cast within the region known reads, first.
    Ground m_Ground = Ground::Unknown;
    /// Whether the collider alone is a box whose top face is kept.
    bool m_HasFace = false;
    /// The fall whose hit the first of the hits holds, or none; and the fall last met or kept.
    std::int8_t m_FallInHits = NO_FALL;
    std::int8_t m_LastFall = 0;
    QueryFilter m_Filter;
    float m_Reach = 0;
    /// Read only while the count of the solids' changes is `m_SolidChanges`: removing the collider raises it.
    const CollisionProxy* m_Alone = nullptr;
    std::uint64_t m_SolidChanges = 0;
    std::uint64_t m_TriggerChanges = 0;
    Vector3 m_Min;
    Vector3 m_Max;
    Face m_Face;
    int m_FallCount = 0;
    std::array<Fall, FALLS> m_Falls{};
    int m_Count = 0;
    /// A region found crowded is walked again after this many casts within it while the solids elsewhere change.
    int m_CrowdedWaits = 0;
    std::array<RaycastHit, CAPACITY> m_Hits;
};

/// These fill the buffer in no particular order.
int OverlapSphere(Vector3 center, float radius, std::span<Handle<Collider>> found, QueryFilter filter = {});
int OverlapCapsule(const CapsuleShape& capsule, std::span<Handle<Collider>> found, QueryFilter filter = {});
int OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation, std::span<Handle<Collider>> found,
               QueryFilter filter = {});

/// The shortest move that takes the first out of the second; nothing when they are apart.
std::optional<Penetration> ComputePenetration(const PosedCollider& first, const PosedCollider& second);

/// The rays cast so far on this thread, of either form: a count that only grows, for measuring how often code casts.
std::uint64_t RaycastCount();

/// The pairs that the trigger pass has tested for overlap, after the layer matrix and the colliders' contact layers
/// passed them: a count that only grows, for measuring what reaches the pass. Resting pairs carried from the step
/// before are not tested again.
std::uint64_t TriggerPairsTested();

/// The blocks of memory that the collision library holds. It takes them from a heap that keeps those it gives back for
/// its next, by size, so that a world whose colliders come and go takes none from the system once it has held the most
/// colliders at once.
struct LibraryMemory {
    /// Taken from the system rather than from the kept blocks: a count that only grows.
    std::uint64_t blocksTaken = 0;
    /// Held by the library now.
    std::uint64_t blocksHeld = 0;
    /// Given back by the library and kept for its next.
    std::uint64_t blocksKept = 0;
};
LibraryMemory LibraryMemoryUse();

/// Lets queries see where the colliders' transforms are now, without waiting for the fixed step.
void SyncTransforms();
/// The same for the enabled colliders on this object and its descendants alone: for code that has moved one object and
/// queries around it at once, which need not look at every collider in the world.
void SyncTransforms(const SceneObject& root);

/// The colliders of one object and its descendants, in the order that a walk of its tree meets them, for code that
/// syncs the same tree often: the walk is made again only once a component was added or removed, or an object moved
/// in a hierarchy or was destroyed, anywhere. Syncing them does what `SyncTransforms(root)` does.
class TreeColliders {
public:
    /// All but `synced`, which the caller has just synced, as a controller's own move syncs it.
    void SyncTransforms(const SceneObject& root, const Collider* synced = nullptr);

private:
    void Collect(const SceneObject& object);

    const SceneObject* m_Root = nullptr;
    std::uint64_t m_ComponentsAt = 0;
    std::uint64_t m_HierarchyAt = 0;
    std::uint64_t m_RetiredAt = 0;
    std::vector<Collider*> m_Colliders;
};

/// The layer matrix, which rules triggers and controllers but not queries. At first all layers collide. A collider's
/// contact layers narrow it further (`Collider::SetContactLayers`).
bool LayersCollide(int first, int second);
/// The mask of the layers that collide with this one.
std::uint32_t CollidingLayers(int layer);
void SetLayersCollide(int first, int second, bool collide);

inline constexpr Vector3 GRAVITY{0, -9.81f, 0};

} // namespace Physics
} // namespace Engine
