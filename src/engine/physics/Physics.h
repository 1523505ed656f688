#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentChanges.h"

#include <array>
#include <bit>
#include <cmath>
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

namespace Detail {
/// Rises whenever the solids change, a collider becomes a trigger or stops being one, or a tree of triggers or of
/// controllers comes to hold a leaf or to hold none: while it stays as it was, a query that meets neither triggers nor
/// controllers finds what it found before.
extern std::uint64_t sceneryChanges;
} // namespace Detail

/// A sphere cast straight down, with one reach and filter, that one caller makes again and again from about the same
/// place, as a character's ground test does at every move: what `SphereCast` along (0, -1, 0) gives, to the bit, into
/// hits that it keeps.
///
/// It walks the world around the cast's reach, a little wider, and knows what lies there while the world's scenery
/// stays as it was (`Detail::sceneryChanges`), no trigger that the filter meets nor controller of its layers is in the
/// world, and later reaches lie within that region. Where the region holds one collider alone, or none, a cast there is
/// made at that collider alone. Over the top face of a box alone, a fall from a height and with a radius that it lately
/// cast from ends as that one did: only the point under the sphere is worked out again. Anywhere else it is the general
/// cast.
class DownwardSphereCast {
public:
    /// As many hits as it keeps: a ground test wants the nearest beyond those that its sphere starts in.
    static constexpr std::size_t CAPACITY = 6;

    DownwardSphereCast(float maxDistance, QueryFilter filter) : m_Reach(maxDistance), m_Filter(filter) {}

    /// Casts the sphere down from the origin, as `SphereCast` would with the reach and filter into a buffer of
    /// `CAPACITY` hits; gives how many. Inline: a ground test casts at every move, and one that stands or walks over a
    /// box mostly falls as one of its last two falls did, from a centre within the span over the box.
    [[gnu::always_inline]] int Cast(Vector3 origin, float radius) {
        const float size = std::abs(radius);
        if (m_Span.Holds(origin)) {
            if (const Repeat* repeat = RepeatOf(origin.y, size)) {
                return CastAsBefore(*repeat, origin);
            }
            return CastWithin(origin, size);
        }
        return CastAgain(origin, radius);
    }
    /// `Cast` where it repeats a fall, giving true; where it would not, it casts nothing and gives false, and the
    /// caller casts by `CastUnrepeated`. Inline and without calls, so that a caller's usual path makes none.
    [[gnu::always_inline]] bool CastIfRepeat(Vector3 origin, float radius) {
        if (m_Span.Holds(origin)) {
            if (const Repeat* repeat = RepeatOf(origin.y, std::abs(radius))) {
                CastAsBefore(*repeat, origin);
                return true;
            }
        }
        return false;
    }
    /// `Cast` from where `CastIfRepeat` has just given false.
    int CastUnrepeated(Vector3 origin, float radius);
    /// What the last cast met, nearest first. A cast that repeats a fall leaves the point under its centre to be
    /// worked out here, since a caller that sees no change in `Changes` has no need of it.
    std::span<const RaycastHit> Hits() {
        if (m_IsPointPending) {
            m_IsPointPending = false;
            // Across, as the fall works the point under the centre out.
            m_Hits[0].point = {((m_PointOver.x + 0.0f) - m_Face.x) + m_Face.x, m_Face.height,
                               ((m_PointOver.y + 0.0f) - m_Face.z) + m_Face.z};
        }
        return {m_Hits.data(), static_cast<std::size_t>(m_Count)};
    }
    /// Rises at every cast but one that met what the cast before it met, the one hit alike but for its point: while it
    /// stays as a caller saw it, the caller's own reading of the hits but for that point stands. It may rise where it
    /// need not.
    std::uint32_t Changes() const { return m_Changes; }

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
    static bool SameBits(float first, float second) {
        return std::bit_cast<std::uint32_t>(first) == std::bit_cast<std::uint32_t>(second);
    }
    /// A fall's height and radius, bit for bit, as one: a radius as a cast takes it has no sign.
    static std::uint64_t KeyOf(float height, float size) {
        return std::uint64_t{std::bit_cast<std::uint32_t>(size)} << 32 | std::bit_cast<std::uint32_t>(height);
    }
    static constexpr std::uint64_t NEVER = ~std::uint64_t{0};
    /// The span across, x by z, of the centres from which a cast with any radius up to `size` lies with its reach
    /// within the region known, meets the leaf of the box alone and falls over its face, while the scenery stays as it
    /// was at `at`: within it, a fall from a height and with a radius that a cast there lately fell from ends as that
    /// one did, since the rest of the test is decided by those two alone.
    struct Span {
        bool Holds(Vector3 origin) const {
            return at == Detail::sceneryChanges && low.x <= origin.x && origin.x <= high.x && low.y <= origin.z &&
                   origin.z <= high.y;
        }

        std::uint64_t at = NEVER;
        Vector2 low;
        Vector2 high;
        float size = 0;
    };
    /// A fall kept that repeats within the span, by its height and radius (`KeyOf`), none when the radius's bits have a
    /// sign. While one is, the first of the hits names the box, as it did when the fall was found: only the general
    /// cast names anything else there, and only a walk of the region, which lets go of every one, leads to it.
    struct Repeat {
        static constexpr std::uint64_t NONE = ~std::uint64_t{0};

        std::uint64_t key = NONE;
        bool isMet = false;
        /// Which of the falls kept it is.
        std::int8_t index = 0;
    };
    /// As many falls as it keeps: a character's radius, and so its height, moves by a float as it turns.
    static constexpr int FALLS = 8;
    static constexpr int NO_FALL = -1;

    /// The fall that repeats from the height with the radius, within the span, or null.
    const Repeat* RepeatOf(float height, float size) const {
        const std::uint64_t key = KeyOf(height, size);
        for (const Repeat& repeat : m_Repeats) {
            if (repeat.key == key) {
                return &repeat;
            }
        }
        return nullptr;
    }
    /// The cast that ends as the fall did. Only the point under the centre changes from one cast to the next of the
    /// same fall, and `Hits` works it out; the rest of the hit is written where the hits hold another.
    int CastAsBefore(const Repeat& repeat, Vector3 origin) {
        m_LastFall = repeat.index;
        if (!repeat.isMet) {
            ++m_Changes;
            m_FallInHits = NO_FALL;
            m_IsPointPending = false;
            return m_Count = 0;
        }
        RaycastHit& hit = m_Hits[0];
        if (m_FallInHits != repeat.index) {
            ++m_Changes;
            const Fall& fall = m_Falls[static_cast<std::size_t>(repeat.index)];
            hit.distance = fall.distance;
            hit.normal = fall.normal;
            m_FallInHits = repeat.index;
        }
        m_PointOver = {origin.x, origin.z};
        m_IsPointPending = true;
        return m_Count = 1;
    }
    /// Makes the first of the hits name the box alone, as a fall onto its face meets it.
    void NameBox();
    /// The cast from a centre within the span where no fall repeats: from a height or with a radius that it has not
    /// lately fallen from there.
    int CastWithin(Vector3 origin, float size);
    /// The cast where no fall repeats.
    int CastAgain(Vector3 origin, float radius);
    /// The cast that ends as a fall kept did, over the face at these offsets from its origin.
    int CastAsKept(int fall, float offsetX, float offsetZ);
    /// The cast where the region is not known, or where it holds more than one collider.
    int CastAnew(Vector3 origin, float radius);
    /// Walks around the reach for what lies there, where the world lets that be known: false where it does not, or
    /// where more than one collider lies there.
    bool Learn(const Geometry::Aabb& reach);
    /// The cast at the collider alone, or at none, where no fall kept ends it.
    int CastAtAlone(const Geometry::Capsule& sphere, const Geometry::Aabb& reach);
    void KeepFall(const Geometry::Capsule& sphere, int count);
    /// Makes the last fall, which a cast from the centre has just ended as, one that repeats: within the span, found
    /// about the centre where it does not hold there or not for the radius. The other that repeated last goes on
    /// doing so.
    void Repeats(Vector3 origin, float size);
    /// Makes the last fall one that repeats within the span as it is.
    void RepeatLast(std::uint64_t key);
    /// Whether the world is as it was when the region was walked: its scenery as it was, and so no trigger that the
    /// filter meets nor controller on its layers. Inline: every cast asks it.
    [[gnu::always_inline]] bool IsWorldAsKnown() const;
    /// The fall kept from the centre's height with the radius, or `NO_FALL`. Inline: every cast asks it.
    [[gnu::always_inline]] int FallKept(Vector3 origin, float radius) const;

    // What a cast that repeats a fall reads, first.
    Span m_Span;
    /// The latest first.
    std::array<Repeat, 2> m_Repeats;
    Face m_Face;
    int m_Count = 0;
    std::uint32_t m_Changes = 0;
    Ground m_Ground = Ground::Unknown;
    /// Whether the collider alone is a box whose top face is kept.
    bool m_HasFace = false;
    /// Whether the next walk begins narrower than the widest region: the last walk of the widest met more colliders
    /// than it keeps, and no narrower walk since found one at most.
    bool m_IsWideCrowded = false;
    /// The fall whose hit the first of the hits holds, the one hit that the last cast met, or none; and the fall last
    /// met or kept.
    std::int8_t m_FallInHits = NO_FALL;
    std::int8_t m_LastFall = 0;
    /// Whether the first hit's point is still to be worked out, under the centre across at `m_PointOver` (x, z).
    bool m_IsPointPending = false;
    Vector2 m_PointOver;
    float m_Reach;
    QueryFilter m_Filter;
    /// Read only while the scenery is as it was at `m_SceneryAt`: removing the collider changes it. Null where the
    /// region holds none, or one that the filter passes by.
    const CollisionProxy* m_Alone = nullptr;
    std::uint64_t m_SceneryAt = 0;
    /// The count of the solids' changes when the region was walked: falls onto the box alone are kept while it stays.
    std::uint64_t m_SolidChanges = 0;
    Vector3 m_Min;
    Vector3 m_Max;
    int m_FallCount = 0;
    std::array<Fall, FALLS> m_Falls{};
    /// A region found crowded is walked again after this many casts within it while the scenery elsewhere changes.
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
    /// All but `synced`, which the caller has just synced, as a controller's own move syncs it. Inline: a character's
    /// move syncs its tree at every placement, and mostly the tree holds the controller alone.
    void SyncTransforms(const SceneObject& root, const Collider* synced = nullptr) {
        if (!IsCollectedFrom(root) || !IsSyncedWith(synced)) {
            SyncCollected(root, synced);
        }
    }
    /// The same for the tree of the object that `transform` is on. Neither the transform nor its object is read while
    /// nothing changed since the last sync by this transform, and nothing but `synced` is to be synced: then no
    /// transform was destroyed, so the transform lives and is on the same object.
    void SyncTransforms(const Handle<Transform>& transform, const Collider* synced = nullptr) {
        if (!(m_Transform && transform.Identity() == m_Transform && IsCounted() && IsSyncedWith(synced))) {
            SyncTransformsOf(transform, synced);
        }
    }

private:
    bool IsCounted() const {
        return m_ComponentsAt == ComponentChanges() && m_HierarchyAt == HierarchyChanges() &&
               m_RetiredAt == TransformsRetired();
    }
    bool IsCollectedFrom(const SceneObject& root) const { return &root == m_Root && IsCounted(); }
    bool IsSyncedWith(const Collider* synced) const {
        return m_Colliders.empty() || (m_Colliders.size() == 1 && m_Colliders[0] == synced);
    }
    void SyncCollected(const SceneObject& root, const Collider* synced);
    void SyncTransformsOf(const Handle<Transform>& transform, const Collider* synced);
    void Collect(const SceneObject& object);

    const SceneObject* m_Root = nullptr;
    /// The identity of the transform whose object is `m_Root`, when the last sync was made by it.
    const void* m_Transform = nullptr;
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
