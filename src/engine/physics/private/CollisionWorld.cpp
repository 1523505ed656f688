#include "engine/physics/private/CollisionWorld.h"

#include "engine/core/CachedCast.h"
#include "engine/core/ProcessReset.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/private/LibraryHeap.h"
#include "engine/scene/ComponentChanges.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/private/LayerChange.h"

#include <stdexcept>
#include <string>

namespace Engine {
namespace {

/// Leaves are this much too large, so that a collider moves for a few frames before the tree must change.
constexpr float LEAF_MARGIN = 0.25f;
/// A leaf that must grow reaches as far ahead as its collider would go in this many more moves like its last, so that
/// a collider moving steadily leaves it less often.
constexpr float LEAF_LOOK_AHEAD = 4;
/// A controller's leaf reaches farther ahead still: a controller is refreshed at each of its moves, which the tree of
/// controllers follows without ordering anything that a query reports by it.
constexpr float WALKER_LEAF_LOOK_AHEAD = 32;
/// A move longer than this is a jump to a new place, not a pace to keep.
constexpr float LONGEST_PACE = 1;

// Once the scene is gone, the trees and the heap give back what they keep for later colliders: a test or the process
// ends with only the blocks that the library still uses, such as the triangle trees of meshes that a cache keeps.
const ProcessReset reset([] {
    CollisionWorld::Get().ReleaseKeptNodes();
    Geometry::ReleaseKeptBlocks();
});

} // namespace

namespace Physics::Detail {
std::uint64_t sceneryChanges = 0;
} // namespace Physics::Detail

bool Meet(const Collider& first, int firstLayer, const Collider& second, int secondLayer) {
    return Meet(MeetingLayers(first, firstLayer), firstLayer, second, secondLayer);
}

CollisionProxy::CollisionProxy(Collider& owner)
    : collider(owner), isTrigger(owner.IsTrigger()), isQueryOnly(owner.IsQueryOnly()),
      isWalker(CachedCast<const CharacterController>(&owner) != nullptr) {}

void CollisionProxy::FindPlacement() {
    transform = &*collider.GetTransform();
    transformFoundAt = TransformsRetired();
}

void CollisionWorld::SetOccupied(int tree, bool isOccupied) {
    if (tree >= WALKER_TREES) {
        const std::uint32_t bit = std::uint32_t{1} << (tree - WALKER_TREES);
        const std::uint32_t occupied = isOccupied ? m_OccupiedWalkerTrees | bit : m_OccupiedWalkerTrees & ~bit;
        Physics::Detail::sceneryChanges += occupied != m_OccupiedWalkerTrees ? 1 : 0;
        m_OccupiedWalkerTrees = occupied;
    } else {
        const std::uint64_t bit = std::uint64_t{1} << tree;
        const std::uint64_t occupied = isOccupied ? m_OccupiedTrees | bit : m_OccupiedTrees & ~bit;
        Physics::Detail::sceneryChanges += occupied != m_OccupiedTrees ? 1 : 0;
        m_OccupiedTrees = occupied;
    }
}

CollisionWorld::CollisionWorld() {
    s_Made = this;
    Geometry::UseLibraryHeap();
    // Queries see a collider on its new layer at once. Layers change seldom: at set-up, and when a character is
    // held or let go.
    SetLayerChangeHook([](SceneObject& object) { Get().MoveLayer(object); });
}

void CollisionWorld::CountTriggerChange() {
    ++m_TriggerChanges;
    ++Physics::Detail::sceneryChanges;
}

void CollisionWorld::ReleaseKeptNodes() {
    if (!m_Proxies.empty()) {
        return;
    }
    for (btDbvt& tree : m_Trees) {
        tree.clear();
    }
    m_OccupiedTrees = 0;
    m_OccupiedWalkerTrees = 0;
}

std::uint32_t CollisionWorld::LayerBit(int layer) {
    if (layer < 0 || layer >= SceneObject::LAYER_COUNT) {
        throw std::out_of_range("There is no layer " + std::to_string(layer) + " in the layer matrix.");
    }
    return std::uint32_t{1} << layer;
}

void CollisionWorld::SetLayersCollide(int first, int second, bool collide) {
    const std::uint32_t firstBit = LayerBit(first);
    const std::uint32_t secondBit = LayerBit(second);
    std::uint32_t& firstRow = m_CollidingLayers[static_cast<std::size_t>(first)];
    std::uint32_t& secondRow = m_CollidingLayers[static_cast<std::size_t>(second)];
    firstRow = collide ? firstRow | secondBit : firstRow & ~secondBit;
    secondRow = collide ? secondRow | firstBit : secondRow & ~firstBit;
}

void CollisionWorld::MoveLayer(const SceneObject& object) {
    for (CollisionProxy* proxy : m_Proxies) {
        if (proxy->collider.GetSceneObject().Get() == &object) {
            proxy->layer = object.Layer();
            if (proxy->leaf) {
                Refresh(*proxy);
            }
        }
    }
}

void CollisionWorld::Add(CollisionProxy& proxy) {
    proxy.serial = ++m_LastSerial;
    // What carried it before it left is not a move in this step.
    proxy.travel.setZero();
    proxy.isCarried = false;
    proxy.index = m_Proxies.size();
    proxy.layer = proxy.collider.GetSceneObject()->Layer();
    m_Proxies.push_back(&proxy);
    m_TriggersInWorld += proxy.isTrigger ? 1 : 0;
    // Its kind in the last trigger step does not matter: it is new to that step, which settles nothing about it.
    proxy.wasTrigger = proxy.isTrigger;
    Refresh(proxy);
}

void CollisionWorld::Remove(CollisionProxy& proxy) {
    if (!proxy.IsInWorld()) {
        return;
    }
    RemoveLeaf(proxy);
    m_TriggersInWorld -= proxy.isTrigger ? 1 : 0;
    proxy.serial = 0;
    m_Proxies.back()->index = proxy.index;
    m_Proxies[proxy.index] = m_Proxies.back();
    m_Proxies.pop_back();
}

void CollisionWorld::RemoveLeaf(CollisionProxy& proxy) {
    if (proxy.leaf) {
        CountSolidChange(IsSolidTree(proxy.tree));
        btDbvt& tree = m_Trees[static_cast<std::size_t>(proxy.tree)];
        tree.remove(std::exchange(proxy.leaf, nullptr));
        if (tree.empty()) {
            SetOccupied(proxy.tree, false);
        }
    }
}

void CollisionWorld::Refresh(CollisionProxy& proxy) {
    const Transform& transform = proxy.Placement();
    const Matrix4& toWorld = transform.LocalToWorld();
    const Vector4 pace = toWorld.columns[3] - proxy.pose.columns[3];
    proxy.pose = toWorld;
    // A controller, which refreshes at every move, places its capsule into the volume that it had.
    if (proxy.isWalker) {
        static_cast<const CharacterController&>(proxy.collider).PlaceVolume(toWorld, proxy.volume);
    } else {
        ShapeVolume(proxy, toWorld);
    }
    const int treeIndex = TreeOf(proxy);
    CountSolidChange(IsOrBecomesSolid(proxy, treeIndex));
    SettleLeaf(proxy, transform.PoseVersion(), treeIndex, pace.XYZ());
}

void CollisionWorld::ShapeVolume(CollisionProxy& proxy, const Matrix4& toWorld) {
    proxy.volume = proxy.collider.VolumeAt(toWorld);
}

void CollisionWorld::PlaceLeaf(CollisionProxy& proxy, int treeIndex) {
    RemoveLeaf(proxy);
    auto bounds = btDbvtVolume::FromMM(proxy.volume.Bounds().min, proxy.volume.Bounds().max);
    bounds.Expand({LEAF_MARGIN, LEAF_MARGIN, LEAF_MARGIN});
    proxy.leaf = m_Trees[static_cast<std::size_t>(treeIndex)].insert(bounds, &proxy);
    proxy.tree = treeIndex;
    SetOccupied(treeIndex, true);
}

void CollisionWorld::GrowLeaf(CollisionProxy& proxy, btDbvtVolume bounds, Vector3 pace) {
    btDbvt& tree = m_Trees[static_cast<std::size_t>(proxy.tree)];
    // False as well for a pace that is not finite.
    if (pace.SqrMagnitude() <= LONGEST_PACE * LONGEST_PACE) {
        const float lookAhead = proxy.tree >= WALKER_TREES ? WALKER_LEAF_LOOK_AHEAD : LEAF_LOOK_AHEAD;
        tree.update(proxy.leaf, bounds, Geometry::ToLibrary(pace * lookAhead), LEAF_MARGIN);
    } else {
        tree.update(proxy.leaf, bounds, LEAF_MARGIN);
    }
}

void CollisionWorld::SyncChanged(CollisionProxy& proxy) {
    const bool hasMovedLayer = proxy.leaf && proxy.tree != TreeOf(proxy);
    const Transform& transform = proxy.Placement();
    if (!hasMovedLayer && proxy.pose == transform.LocalToWorld()) {
        proxy.poseVersion = transform.PoseVersion();
        return;
    }
    Refresh(proxy);
}

void CollisionWorld::SyncTransforms(TreeCheck check) {
    // A leaf lies in a tree of another kind than its collider's only after `SetTrigger` changed the kind: every other
    // change of a layer, a volume or an enabling refreshes at once, into the tree of its kind. While no kind has
    // changed since a sync that moved every such leaf, a proxy needs a refresh only once its pose has changed.
    if (check == TreeCheck::AfterKindChanges && m_TreesCheckedAt == m_TriggerChanges) {
        for (CollisionProxy* proxy : m_Proxies) {
            if (proxy->poseVersion != proxy->Placement().PoseVersion()) {
                SyncChanged(*proxy);
            }
        }
    } else {
        for (CollisionProxy* proxy : m_Proxies) {
            SyncTransform(*proxy);
        }
        m_TreesCheckedAt = m_TriggerChanges;
    }
    for (std::uint64_t trees = m_OccupiedTrees; trees != 0; trees &= trees - 1) {
        m_Trees[static_cast<std::size_t>(std::countr_zero(trees))].optimizeIncremental(1);
    }
    // A controller's leaf goes back into its tree from the root whenever it grows, which keeps that tree in shape as
    // the crowd moves: the controllers' trees are not reworked here.
}

float CollisionWorld::Horizon(const btVector3& from, float enough, std::uint32_t layerMask, Triggers triggers,
                              Walkers walkers) const {
    constexpr float beyondAll = std::numeric_limits<float>::infinity();
    // A tree's box reaches at least as far as its centre and its half diagonal: either as long as `enough` makes its
    // horizon as long, and roots are weighed without a root taken.
    const float enough2 = enough * enough;
    float horizon = 0;
    ForEachTree(layerMask, triggers, walkers, [&](const btDbvt& tree) {
        if (horizon == beyondAll) {
            return;
        }
        const btDbvtVolume& bounds = tree.m_root->volume;
        const btVector3 toCenter = bounds.Center() - from;
        const btVector3 extents = bounds.Extents();
        if (toCenter.length2() >= enough2 || extents.length2() >= enough2) {
            horizon = beyondAll;
            return;
        }
        horizon = std::max(horizon, toCenter.length() + extents.length());
        if (horizon >= enough) {
            horizon = beyondAll;
        }
    });
    return horizon;
}

bool CollisionWorld::IsHorizonEndless(float enough, std::uint32_t layerMask, Triggers triggers, Walkers walkers) const {
    // As `Horizon` weighs each tree's half diagonal.
    const float enough2 = enough * enough;
    bool isEndless = false;
    ForEachTree(layerMask, triggers, walkers, [&](const btDbvt& tree) {
        isEndless = isEndless || tree.m_root->volume.Extents().length2() >= enough2;
    });
    return isEndless;
}

} // namespace Engine
