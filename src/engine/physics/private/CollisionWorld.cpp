#include "engine/physics/private/CollisionWorld.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// Leaves are this much too large, so that a collider moves for a few frames before the tree must change.
constexpr float LEAF_MARGIN = 0.25f;

} // namespace

int CollisionProxy::Layer() const {
    return collider.GetSceneObject()->Layer();
}

CollisionWorld& CollisionWorld::Get() {
    static CollisionWorld world;
    return world;
}

void CollisionWorld::Add(CollisionProxy& proxy) {
    proxy.serial = ++m_LastSerial;
    proxy.index = m_Proxies.size();
    m_Proxies.push_back(&proxy);
    Refresh(proxy);
}

void CollisionWorld::Remove(CollisionProxy& proxy) {
    if (!proxy.IsInWorld()) {
        return;
    }
    RemoveLeaf(proxy);
    proxy.serial = 0;
    m_Proxies.back()->index = proxy.index;
    m_Proxies[proxy.index] = m_Proxies.back();
    m_Proxies.pop_back();
}

void CollisionWorld::RemoveLeaf(CollisionProxy& proxy) {
    if (proxy.leaf) {
        m_Tree.remove(std::exchange(proxy.leaf, nullptr));
    }
}

void CollisionWorld::Refresh(CollisionProxy& proxy) {
    const Transform& transform = *proxy.collider.GetTransform();
    proxy.volume = proxy.collider.VolumeAt(transform.LocalToWorld());
    proxy.poseVersion = transform.PoseVersion();
    if (proxy.volume.IsEmpty()) {
        RemoveLeaf(proxy);
        return;
    }

    auto bounds = btDbvtVolume::FromMM(proxy.volume.Bounds().min, proxy.volume.Bounds().max);
    if (proxy.leaf) {
        m_Tree.update(proxy.leaf, bounds, LEAF_MARGIN);
    } else {
        bounds.Expand({LEAF_MARGIN, LEAF_MARGIN, LEAF_MARGIN});
        proxy.leaf = m_Tree.insert(bounds, &proxy);
    }
}

void CollisionWorld::SyncTransforms() {
    for (CollisionProxy* proxy : m_Proxies) {
        if (proxy->poseVersion != proxy->collider.GetTransform()->PoseVersion()) {
            Refresh(*proxy);
        }
    }
    m_Tree.optimizeIncremental(1);
}

float CollisionWorld::Horizon(const btVector3& from) const {
    const btDbvtNode* root = m_Tree.m_root;
    return root ? from.distance(root->volume.Center()) + root->volume.Extents().length() : 0;
}

} // namespace Engine
