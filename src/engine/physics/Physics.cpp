/*
 * Runs the physics phase: bodies move, colliders are synced to their transforms, then the trigger
 * pass runs. The travel that continuous bodies give to proxies stays through the pass and is
 * cleared as the next step begins. Between steps, callers can sync the whole world or one tree,
 * whose colliders TreeColliders keeps until a change count moves.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Clock.h"
#include "engine/core/FrameHook.h"
#include "engine/core/ProcessReset.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/private/LibraryHeap.h"
#include "engine/physics/private/TriggerTracker.h"
#include "engine/scene/ComponentChanges.h"

#include <utility>

namespace Engine::Physics {
namespace {

TriggerTracker triggers;
/// Whether a body carried a proxy in the last fixed step: only then has a travel to be set back.
bool isAnyCarried = false;

void MoveBodies(const CollisionWorld& world) {
    // Reading the flag also lowers it, so the walk over the proxies is made only after a step that
    // carried one.
    if (std::exchange(isAnyCarried, false)) {
        for (CollisionProxy* proxy : world.Proxies()) {
            if (proxy->isCarried) {
                proxy->travel.setZero();
                proxy->isCarried = false;
            }
        }
    }

    for (const Handle<PhysicsBody>& body : PhysicsBody::All()) {
        // Every body is integrated, since this moves its transform; only a continuous one that
        // moved is worth the walk over the proxies.
        const Vector3 travel = body->Integrate(Clock::FixedDeltaTime());
        if (!body->IsContinuous() || travel == Vector3::Zero()) {
            continue;
        }
        for (CollisionProxy* proxy : world.Proxies()) {
            if (proxy->collider.GetSceneObject()->IsChildOf(*body->GetSceneObject())) {
                proxy->travel += Geometry::ToLibrary(travel);
                // Travels of several bodies above one proxy add up: 2 and then -2 along x leave
                // zero, and it no longer counts as carried.
                proxy->isCarried = !proxy->travel.isZero();
                isAnyCarried |= proxy->isCarried;
            }
        }
    }
}

void Step() {
    CollisionWorld& world = CollisionWorld::Get();
    MoveBodies(world);
    // After the bodies have moved and before the trigger pass, which would otherwise meet the
    // colliders where they were.
    world.SyncTransforms();
    triggers.Step(world);
}

const FrameHook hook(FramePhase::Physics, &Step);
const ProcessReset reset([] {
    CollisionWorld::Get().ResetLayerMatrix();
    triggers.Clear();
});

} // namespace

TriggerTracker& StepTriggers() {
    return triggers;
}

void SyncTransforms() {
    CollisionWorld::Get().SyncTransforms();
}

void SyncTransforms(const SceneObject& root) {
    for (const Ptr<Component>& component : root.Components()) {
        if (auto* collider = CachedCast<Collider>(component.Get())) {
            collider->SyncTransform();
        }
    }
    for (const Ptr<SceneObject>& child : root.Children()) {
        SyncTransforms(*child);
    }
}

void TreeColliders::SyncCollected(const SceneObject& root, const Collider* synced) {
    if (!IsCollectedFrom(root)) {
        m_Colliders.clear();
        Collect(root);
        m_Root = &root;
        // The root may not be the object of the transform that synced last; SyncTransformsOf names
        // its own once this is done.
        m_Transform = nullptr;
        // The list holds plain pointers, good only while all three counts stand as they are noted
        // here.
        m_ComponentsAt = ComponentChanges();
        m_HierarchyAt = HierarchyChanges();
        m_RetiredAt = TransformsRetired();
    }
    for (Collider* collider : m_Colliders) {
        if (collider != synced) {
            collider->SyncTransform();
        }
    }
}

void TreeColliders::SyncTransformsOf(const Handle<Transform>& transform, const Collider* synced) {
    SyncTransforms(*transform->GetSceneObject(), synced);
    // Set last, because a fresh collection in the call above clears it.
    m_Transform = transform.Identity();
}

void TreeColliders::Collect(const SceneObject& object) {
    for (const Ptr<Component>& component : object.Components()) {
        if (auto* collider = CachedCast<Collider>(component.Get())) {
            m_Colliders.push_back(collider);
        }
    }
    for (const Ptr<SceneObject>& child : object.Children()) {
        Collect(*child);
    }
}

LibraryMemory LibraryMemoryUse() {
    return Geometry::LibraryHeapUse();
}

std::uint64_t TriggerPairsTested() {
    return triggers.PairsTested();
}

bool LayersCollide(int first, int second) {
    const std::uint32_t colliding = CollisionWorld::Get().CollidingLayers(first);
    return (colliding & CollisionWorld::LayerBit(second)) != 0;
}

std::uint32_t CollidingLayers(int layer) {
    return CollisionWorld::Get().CollidingLayers(layer);
}

void SetLayersCollide(int first, int second, bool collide) {
    // Pairs settled under the old matrix may no longer be allowed to meet, or may now have to.
    triggers.ForgetSettled();
    CollisionWorld::Get().SetLayersCollide(first, second, collide);
}

} // namespace Engine::Physics
