/*
 * Builds the colliders that physics tests place in a scene, each on a new scene object that
 * carries its pose. Blocks take their size from the object's scale, whereas balls leave the scale
 * alone and set a radius on the collider. The parameterised fixture hands its current build on, so
 * one test body can serve either kind.
 */
#pragma once

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/Transform.h"
#include "support/engine/NearVectors.h"

namespace Engine::Scenery {

using Testing::IsNear;

/// The same block can be had as a box or as twelve triangles, which must behave alike.
enum class Build {
    Box,
    Mesh
};

inline Handle<Collider> Block(Build build, Vector3 center, Vector3 size, Vector3 angles = {}) {
    const auto object = SceneObject::Create("Block");
    object->GetTransform()->SetPositionAndRotation(center, Quaternion::Euler(angles));
    object->GetTransform()->SetLocalScale(size);
    if (build == Build::Box) {
        return object->AddComponent<BoxCollider>();
    }
    const auto collider = object->AddComponent<MeshCollider>();
    collider->SetSharedMesh(Mesh::Cube());
    return collider;
}

inline Handle<SphereCollider> Ball(Vector3 center, float radius) {
    const auto object = SceneObject::Create("Ball");
    object->GetTransform()->SetPosition(center);
    const auto collider = object->AddComponent<SphereCollider>();
    collider->SetRadius(radius);
    return collider;
}

struct BothBuilds : testing::TestWithParam<Build> {
    static Handle<Collider> Block(Vector3 center, Vector3 size, Vector3 angles = {}) {
        // The qualification is needed: inside the fixture, plain Block names this three-argument
        // member and hides the free function.
        return Scenery::Block(GetParam(), center, size, angles);
    }
};

} // namespace Engine::Scenery
