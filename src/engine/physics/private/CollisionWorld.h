#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/private/Volume.h"
#include "engine/scene/ComponentChanges.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <bit>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

namespace Engine {

/// A collider as the collision world last saw it. The collider owns it. What a sync and a query ask of every proxy
/// they meet lies in its first line of memory.
struct alignas(64) CollisionProxy {
    explicit CollisionProxy(Collider& owner);

    bool IsInWorld() const { return serial != 0; }
    int Layer() const { return layer; }
    /// The collider's transform.
    Transform& Placement() {
        if (!transform || transformFoundAt != TransformsRetired()) {
            FindPlacement();
        }
        return *transform;
    }
    void FindPlacement();

    Collider& collider;
    /// Its object's layer, which the world keeps up to date: queries and syncs ask it of every proxy that they meet.
    int layer = 0;
    /// The tree that holds the leaf: see CollisionWorld::TreeOf.
    int tree = 0;
    /// Looked for again only after transforms were destroyed.
    Transform* transform = nullptr;
    std::uint64_t transformFoundAt = 0;
    /// Null while the volume is empty.
    btDbvtNode* leaf = nullptr;
    std::uint32_t poseVersion = 0;
    /// The collider's own flag, which the collider keeps up to date, so that what meets the proxy need not read it.
    bool isTrigger = false;
    /// Whether the collider was a trigger at the last trigger step.
    bool wasTrigger = false;
    /// The collider's own flag, kept as `isTrigger` is: the trigger step asks it of every proxy.
    bool isQueryOnly = false;
    /// Whether `travel` is not zero, so that the trigger step and the next fixed step read it only then.
    bool isCarried = false;
    /// Whether the collider is a character controller, which no controller's move meets.
    bool isWalker = false;
    /// Rises with every enabling; 0 while the collider is disabled.
    std::uint64_t serial = 0;
    /// The world's change count when the volume, the layer or the enabling last changed.
    std::uint64_t changedAt = 0;
    /// The placement that gave the volume.
    Matrix4 pose;
    Geometry::Volume volume;
    /// How far a body with continuous detection carried it in this fixed step.
    btVector3 travel{0, 0, 0};
    std::size_t index = 0;
};

CollisionProxy* Collider::ProxyInWorld() const {
    return m_Proxy && m_Proxy->IsInWorld() ? m_Proxy.get() : nullptr;
}

Transform& Collider::Placement() {
    CollisionProxy* proxy = ProxyInWorld();
    return proxy ? proxy->Placement() : *GetTransform();
}

int Collider::LayerInWorld() const {
    const CollisionProxy* proxy = ProxyInWorld();
    return proxy ? proxy->Layer() : GetSceneObject()->Layer();
}

/// Whether the leaf's box holds the box, as the library's own test of one box within another finds it, and inline.
[[gnu::always_inline]] inline bool LeafHolds(const btDbvtVolume& leaf, const Geometry::Aabb& box) {
    const Ints4 holds = (Geometry::LanesOf(leaf.Mins()) <= Geometry::LanesOf(box.min)) &
                        (Geometry::LanesOf(box.max) <= Geometry::LanesOf(leaf.Maxs()));
    return (holds[0] & holds[1] & holds[2]) != 0;
}

/// Visits the leaves under the node whose boxes meet the volume, in the order of the library's own walk of a region:
/// of two children, the second's leaves first. It keeps its path on the stack, `DEPTH` nodes deep, and allocates
/// nothing; a deeper subtree is walked by a call of its own, at the place where the walk comes to it.
template <int DEPTH = 64, class Visit>
void VisitLeaves(const btDbvtNode* root, const btDbvtVolume& volume, Visit& visit) {
    static_assert(DEPTH >= 2);
    if (!root) {
        return;
    }
    std::array<const btDbvtNode*, DEPTH> path;
    int count = 0;
    path[count++] = root;
    do {
        const btDbvtNode* node = path[--count];
        if (!Intersect(node->volume, volume)) {
            continue;
        }
        if (node->isleaf()) {
            visit(*node);
        } else if (count + 2 <= DEPTH) {
            path[count++] = node->childs[0];
            path[count++] = node->childs[1];
        } else {
            VisitLeaves<DEPTH>(node->childs[1], volume, visit);
            VisitLeaves<DEPTH>(node->childs[0], volume, visit);
        }
    } while (count > 0);
}

/// Whether a visit meets the triggers too.
enum class Triggers : bool {
    Skip,
    Visit
};

/// Whether a visit meets the character controllers that are not triggers too.
enum class Walkers : bool {
    Skip,
    Visit
};

/// The enabled colliders under one bounding-volume tree per layer for triggers, one for character controllers and one
/// for the others, so that a query visits only the layers it can hit, a sweep that triggers never stop does not meet
/// them, and a controller's move, which passes through other controllers, walks no tree of the crowd around it. A
/// collider moves to its new layer's trees at once, and to its new pose and between triggers and solids at the next
/// sync. Visitors must not add, move or remove any.
class CollisionWorld {
public:
    static constexpr std::uint32_t ALL_LAYERS = ~0u;

    /// Inline: a controller's move and its sync ask for it several times.
    [[gnu::always_inline]] static CollisionWorld& Get() {
        static CollisionWorld world;
        return world;
    }
    CollisionWorld();

    void Add(CollisionProxy& proxy);
    void Remove(CollisionProxy& proxy);
    void Refresh(CollisionProxy& proxy);
    /// What `Refresh` does for a character controller whose transform's matrix and pose version are these, and whose
    /// volume is the capsule, which the caller worked out under the matrix as the controller would. Inline in the
    /// controller's move, which refreshes it so at every move.
    /// A capsule that the caller knows to be no empty volume, as `Volume::IsEmpty` would tell, is placed without
    /// asking.
    [[gnu::always_inline]] void RefreshWalker(CollisionProxy& proxy, const Matrix4& toWorld, std::uint32_t poseVersion,
                                              const Geometry::Capsule& capsule, Geometry::Volume::Emptiness emptiness) {
        const Vector4 pace = toWorld.columns[3] - proxy.pose.columns[3];
        proxy.pose = toWorld;
        proxy.volume.Place(capsule);
        // A controller's trees, those of its kind and of triggers, hold no solids: the solids are as they were.
        SettleLeaf(proxy, poseVersion, TreeOf(proxy), pace.XYZ(), emptiness);
    }
    /// What `RefreshWalker` does where the proxy's volume holds a capsule and the new capsule is no empty volume, as
    /// `Volume::IsEmpty` would tell where the caller does not know, and lies within the proxy's leaf in the tree that
    /// should hold it, so that no tree changes: tells whether that is so, and only then refreshes the proxy. Inline in
    /// the controller's stay, which asks it before it changes anything and makes the whole move otherwise.
    [[gnu::always_inline]] bool RefreshWalkerWithinLeaf(CollisionProxy& proxy, const Matrix4& toWorld,
                                                        std::uint32_t poseVersion, const Geometry::Capsule& capsule,
                                                        Geometry::Volume::Emptiness emptiness) {
        const Geometry::Aabb bounds = Geometry::BoundsOf(capsule);
        if (!proxy.volume.HoldsCapsule() ||
            (emptiness == Geometry::Volume::Emptiness::Unknown && Geometry::Volume::IsEmptyWithin(bounds)) ||
            !proxy.leaf || proxy.tree != TreeOf(proxy) || !LeafHolds(proxy.leaf->volume, bounds)) {
            return false;
        }
        proxy.pose = toWorld;
        proxy.volume.PlaceOverCapsule(capsule, bounds);
        proxy.poseVersion = poseVersion;
        proxy.changedAt = ++m_Changes;
        return true;
    }
    /// The world, where a proxy in it tells that it has been made: read without asking whether it has.
    static CollisionWorld& Made() { return *s_Made; }
    /// Whether a whole sync looks for leaves in a tree of another kind only after a collider became a trigger or
    /// stopped being one, which alone leaves one there; or at every proxy, as a sync of one proxy does.
    enum class TreeCheck : bool {
        AfterKindChanges,
        Always
    };
    /// Refreshes the proxies whose transforms have changed. A pose set again to what it was changes nothing.
    void SyncTransforms(TreeCheck check = TreeCheck::AfterKindChanges);
    /// The same for one proxy: what a whole sync does for it, and nothing for any other. Inline: a sync asks it of
    /// every proxy, most of which have not moved.
    [[gnu::always_inline]] void SyncTransform(CollisionProxy& proxy) {
        if (proxy.poseVersion != proxy.Placement().PoseVersion() || (proxy.leaf && proxy.tree != TreeOf(proxy))) {
            SyncChanged(proxy);
        }
    }
    /// Gives back the node that each tree keeps for its next leaf, once no collider is in the world.
    void ReleaseKeptNodes();
    /// The layer matrix: the layers that collide with the layer, bit n for layer n. At first all collide; a layer
    /// outside the matrix throws `std::out_of_range`. Inline: a controller's move asks it at every move.
    std::uint32_t CollidingLayers(int layer) const { return m_CollidingLayers.at(static_cast<std::size_t>(layer)); }
    void SetLayersCollide(int first, int second, bool collide);
    /// The layer's bit in a row of the layer matrix; a layer outside it throws `std::out_of_range`.
    static std::uint32_t LayerBit(int layer);
    /// Every layer colliding with every other again.
    void ResetLayerMatrix() { m_CollidingLayers.fill(ALL_LAYERS); }
    /// Rises with every change of a volume, a layer or an enabling.
    std::uint64_t Changes() const { return m_Changes; }
    /// The same for the solids alone: the colliders in the trees that a controller's move walks, which are neither
    /// triggers nor controllers. While it stays as it was, such a walk of a region finds what it found before.
    std::uint64_t SolidChanges() const { return m_SolidChanges; }

    const std::vector<CollisionProxy*>& Proxies() const { return m_Proxies; }
    /// A distance beyond which nothing of the layers lies, seen from the point; or infinity, once that is known to be
    /// at least `enough`.
    float Horizon(const btVector3& from, float enough = std::numeric_limits<float>::infinity(),
                  std::uint32_t layerMask = ALL_LAYERS, Triggers triggers = Triggers::Visit,
                  Walkers walkers = Walkers::Visit) const;

    /// Rises whenever a collider becomes a trigger or stops being one. While it stays as it was, every collider in the
    /// triggers' trees is a trigger that was one when it went there: a collider goes to another tree only at a refresh.
    std::uint64_t TriggerChanges() const { return m_TriggerChanges; }
    /// Makes the proxy a trigger or a solid for queries at once; it moves to the trees of its kind at its next refresh.
    void SetTrigger(CollisionProxy& proxy, bool isTrigger) {
        if (proxy.isTrigger == isTrigger) {
            return;
        }
        CountTriggerChange();
        if (proxy.IsInWorld()) {
            m_TriggersInWorld += isTrigger ? 1 : -1;
        }
        proxy.isTrigger = isTrigger;
    }
    /// Whether an enabled collider is a trigger now, whatever tree its leaf is in: while none is, no pair of
    /// colliders can touch a trigger.
    bool HoldsTriggers() const { return m_TriggersInWorld != 0; }
    /// Whether the proxy's leaf lies in a tree of solids.
    static bool IsInSolidTree(const CollisionProxy& proxy) { return proxy.leaf && IsSolidTree(proxy.tree); }
    /// Whether a trigger of the first layers, or a controller of the second, is in the world.
    bool HoldsTriggersOrWalkers(std::uint32_t triggerLayers, std::uint32_t walkerLayers) const {
        return ((std::uint64_t{triggerLayers} << SceneObject::LAYER_COUNT) & m_OccupiedTrees) != 0 ||
               (walkerLayers & m_OccupiedWalkerTrees) != 0;
    }
    /// Whether `Horizon` gives infinity for `enough` and the layers from every point: a tree of theirs among those
    /// asked for reaches as far across from its centre. It stays so while nothing in those trees changes.
    bool IsHorizonEndless(float enough, std::uint32_t layerMask, Triggers triggers, Walkers walkers) const;

    /// Only the layers of the mask, tree by tree: the solids' from the lowest layer up, then the triggers', then the
    /// controllers'; within a tree of solids or triggers, in the library's own walk of a region (`VisitLeaves`), and
    /// within a tree of controllers, in the order in which they were enabled, however their moves have shaped it. The
    /// order is kept: a query that keeps the nearest hits keeps, of hits as far away, those that it met first.
    template <class Visit>
    void VisitRegion(const Geometry::Aabb& region, Visit visit, std::uint32_t layerMask = ALL_LAYERS,
                     Triggers triggers = Triggers::Visit, Walkers walkers = Walkers::Visit) const {
        const btDbvtVolume volume = btDbvtVolume::FromMM(region.min, region.max);
        const auto visitLeaf = [&](const btDbvtNode& leaf) { visit(*static_cast<const CollisionProxy*>(leaf.data)); };
        ForEachTree(layerMask, triggers, Walkers::Skip,
                    [&](const btDbvt& tree) { VisitLeaves(tree.m_root, volume, visitLeaf); });
        if (walkers == Walkers::Visit) {
            ForEachWalkerTree(layerMask, [&](const btDbvt& tree) {
                VisitInEnablingOrder(
                    [&](auto& gather) {
                        const auto gatherLeaf = [&](const btDbvtNode& leaf) {
                            gather(*static_cast<const CollisionProxy*>(leaf.data));
                        };
                        VisitLeaves(tree.m_root, volume, gatherLeaf);
                    },
                    visit);
            });
        }
    }

    /// The same along a segment, within a tree of solids or triggers in the library's own walk of a ray.
    template <class Visit>
    void VisitSegment(const btVector3& from, const btVector3& to, Visit visit, std::uint32_t layerMask = ALL_LAYERS,
                      Triggers triggers = Triggers::Visit, Walkers walkers = Walkers::Visit) const {
        LeafVisitor<Visit> visitor(visit);
        ForEachTree(layerMask, triggers, Walkers::Skip,
                    [&](const btDbvt& tree) { btDbvt::rayTest(tree.m_root, from, to, visitor); });
        if (walkers == Walkers::Visit) {
            ForEachWalkerTree(layerMask, [&](const btDbvt& tree) {
                VisitInEnablingOrder(
                    [&](auto& gather) {
                        LeafVisitor<std::remove_reference_t<decltype(gather)>> gathering(gather);
                        btDbvt::rayTest(tree.m_root, from, to, gathering);
                    },
                    visit);
            });
        }
    }

private:
    /// The leaves that a walk of a tree finds, visited once it is over in the order of their colliders' serials: a
    /// controller's leaf is placed anew as it moves, and where in the tree it lands then decides nothing that a query
    /// reports. A walk that meets many keeps them off the stack.
    template <class Walk, class Visit>
    static void VisitInEnablingOrder(Walk walk, Visit& visit) {
        constexpr std::size_t ON_STACK = 16;
        std::array<const CollisionProxy*, ON_STACK> near;
        std::vector<const CollisionProxy*> many;
        std::size_t count = 0;
        const auto gather = [&](const CollisionProxy& leaf) {
            const CollisionProxy* proxy = &leaf;
            if (count < ON_STACK) {
                near[count] = proxy;
            } else {
                if (many.empty()) {
                    many.assign(near.begin(), near.end());
                }
                many.push_back(proxy);
            }
            ++count;
        };
        walk(gather);
        const std::span<const CollisionProxy*> found =
            count <= ON_STACK ? std::span<const CollisionProxy*>(near.data(), count) : std::span(many);
        // Mostly a few, and often in order already.
        for (std::size_t at = 1; at < found.size(); ++at) {
            const CollisionProxy* proxy = found[at];
            std::size_t place = at;
            for (; place > 0 && found[place - 1]->serial > proxy->serial; --place) {
                found[place] = found[place - 1];
            }
            found[place] = proxy;
        }
        for (const CollisionProxy* proxy : found) {
            visit(*proxy);
        }
    }

    template <class Visit>
    struct LeafVisitor final : btDbvt::ICollide {
        explicit LeafVisitor(Visit& visit) : visit(visit) {}

        using btDbvt::ICollide::Process;
        void Process(const btDbvtNode* leaf) override { visit(*static_cast<const CollisionProxy*>(leaf->data)); }

        Visit& visit;
    };

    /// A layer's solids are in tree `layer`, its triggers in tree `LAYER_COUNT + layer`, and its controllers that are
    /// not triggers in tree `2 * LAYER_COUNT + layer`.
    static int TreeOf(const CollisionProxy& proxy) {
        if (proxy.isTrigger) {
            return SceneObject::LAYER_COUNT + proxy.Layer();
        }
        return proxy.Layer() + (proxy.isWalker ? WALKER_TREES : 0);
    }
    static bool IsSolidTree(int tree) { return tree < SceneObject::LAYER_COUNT; }
    /// Whether the proxy's leaf is in a tree of solids, or a refresh that puts it into the tree of that index may put
    /// it there.
    static bool IsOrBecomesSolid(const CollisionProxy& proxy, int treeIndex) {
        return IsSolidTree(treeIndex) || (proxy.leaf && IsSolidTree(proxy.tree));
    }
    /// The occupied trees of the layers, among the solids and triggers.
    std::uint64_t TreesOf(std::uint32_t layerMask, Triggers triggers) const {
        const std::uint64_t layers = layerMask;
        return (layers | (triggers == Triggers::Visit ? layers << SceneObject::LAYER_COUNT : 0)) & m_OccupiedTrees;
    }

    /// The occupied trees of the layers, the controllers' last.
    template <class Each>
    void ForEachTree(std::uint32_t layerMask, Triggers triggers, Walkers walkers, Each each) const {
        for (std::uint64_t trees = TreesOf(layerMask, triggers); trees != 0; trees &= trees - 1) {
            each(m_Trees[static_cast<std::size_t>(std::countr_zero(trees))]);
        }
        if (walkers == Walkers::Visit) {
            ForEachWalkerTree(layerMask, each);
        }
    }
    /// The occupied trees of the controllers of the layers.
    template <class Each>
    void ForEachWalkerTree(std::uint32_t layerMask, Each each) const {
        for (std::uint32_t trees = layerMask & m_OccupiedWalkerTrees; trees != 0; trees &= trees - 1) {
            each(m_Trees[static_cast<std::size_t>(WALKER_TREES + std::countr_zero(trees))]);
        }
    }
    /// Every occupied tree.
    template <class Each>
    void ForEachTree(Each each) const {
        ForEachTree(ALL_LAYERS, Triggers::Visit, Walkers::Visit, each);
    }
    void SetOccupied(int tree, bool isOccupied);
    /// Counts a change of the solids where there is one, among the scenery's too.
    void CountSolidChange(bool isChange) {
        if (isChange) {
            ++m_SolidChanges;
            ++Physics::Detail::sceneryChanges;
        }
    }
    void CountTriggerChange();

    /// SyncTransform for a proxy whose transform's pose or whose tree may have changed. Out of line, so that the
    /// check before it is inline in a sync's walk.
    [[gnu::noinline]] void SyncChanged(CollisionProxy& proxy);
    void RemoveLeaf(CollisionProxy& proxy);
    /// What a refresh does once the volume is placed: notes the pose version and the change, and brings the leaf, in
    /// the tree of that index, to hold the volume.
    [[gnu::always_inline]] void SettleLeaf(
        CollisionProxy& proxy, std::uint32_t poseVersion, int treeIndex, Vector3 pace,
        Geometry::Volume::Emptiness emptiness = Geometry::Volume::Emptiness::Unknown) {
        // Asked before the counts are written, which might otherwise be read as writing the volume.
        const bool isEmpty = emptiness == Geometry::Volume::Emptiness::Unknown && proxy.volume.IsEmpty();
        const Geometry::Aabb bounds = proxy.volume.Bounds();
        proxy.poseVersion = poseVersion;
        proxy.changedAt = ++m_Changes;
        if (isEmpty) {
            RemoveLeaf(proxy);
            return;
        }
        if (!proxy.leaf || proxy.tree != treeIndex) {
            PlaceLeaf(proxy, treeIndex);
            return;
        }
        // A box still within its leaf leaves the tree as it is, as the tree's own update would.
        if (!LeafHolds(proxy.leaf->volume, bounds)) {
            GrowLeaf(proxy, btDbvtVolume::FromMM(bounds.min, bounds.max), pace);
        }
    }
    /// What a refresh does seldom is kept out of its line, so that a controller refreshed at every move runs through
    /// no more than it needs: the volume of a collider other than a controller, worked out afresh;
    [[gnu::noinline]] static void ShapeVolume(CollisionProxy& proxy, const Matrix4& toWorld);
    /// a leaf for a volume that has none in its tree, with room around it;
    [[gnu::noinline]] void PlaceLeaf(CollisionProxy& proxy, int treeIndex);
    /// and a leaf grown to hold a volume that has left it, reaching ahead of a collider on its way.
    [[gnu::noinline]] void GrowLeaf(CollisionProxy& proxy, btDbvtVolume bounds, Vector3 pace);
    /// Moves the object's colliders into the trees of its layer.
    void MoveLayer(const SceneObject& object);

    static constexpr int WALKER_TREES = 2 * SceneObject::LAYER_COUNT;
    std::array<std::uint32_t, SceneObject::LAYER_COUNT> m_CollidingLayers = [] {
        std::array<std::uint32_t, SceneObject::LAYER_COUNT> all{};
        all.fill(ALL_LAYERS);
        return all;
    }();
    std::array<btDbvt, 3 * SceneObject::LAYER_COUNT> m_Trees;
    /// The trees of solids and triggers that hold a leaf, and those of controllers by layer.
    std::uint64_t m_OccupiedTrees = 0;
    std::uint32_t m_OccupiedWalkerTrees = 0;
    static_assert(2 * SceneObject::LAYER_COUNT <= 64 && SceneObject::LAYER_COUNT <= 32);
    std::vector<CollisionProxy*> m_Proxies;
    std::uint64_t m_LastSerial = 0;
    std::uint64_t m_Changes = 0;
    std::uint64_t m_SolidChanges = 0;
    /// The world once it is made: `Get` makes it.
    static inline CollisionWorld* s_Made = nullptr;
    std::uint64_t m_TriggerChanges = 0;
    /// `m_TriggerChanges` at the last whole sync that looked at every proxy's tree.
    std::uint64_t m_TreesCheckedAt = 0;
    /// The enabled colliders that are triggers.
    std::ptrdiff_t m_TriggersInWorld = 0;
};

/// The layers that a collider on the layer meets: those of the layer matrix that its contact layers admit. Inline: a
/// controller's move asks it at every move.
inline std::uint32_t MeetingLayers(const Collider& collider, int layer) {
    return CollisionWorld::Get().CollidingLayers(layer) & collider.ContactLayers();
}
/// Whether the layer matrix and the contact layers of both let the two colliders meet.
bool Meet(const Collider& first, int firstLayer, const Collider& second, int secondLayer);
/// The same for a first collider whose meeting layers are known: a controller's move asks it of every obstacle.
inline bool Meet(std::uint32_t firstMeetingLayers, int firstLayer, const Collider& second, int secondLayer) {
    return ((firstMeetingLayers >> secondLayer) & 1) != 0 && ((second.ContactLayers() >> firstLayer) & 1) != 0;
}

} // namespace Engine
