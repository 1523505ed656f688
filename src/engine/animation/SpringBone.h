#pragma once

#include "engine/animation/SpringColliders.h"
#include "engine/math/Quaternion.h"

namespace Engine {

class SpringManager;

/// Turns its object so that the bone's tip trails behind the model's motion and springs back to where it rests.
class SpringBone : public Component {
public:
    /// Puts the bone at rest, without speed. The rest pose is the one that it had when first settled or stepped.
    void Settle();
    void Step(const SpringManager& manager, float seconds);

    /// In local space. Zero stands for the position of the first child.
    Vector3 tip;
    /// The acceleration towards the rest position, per unit of distance from it.
    float stiffness = 150;
    /// The speed falls by a factor of e in 1 / `drag` seconds.
    float drag = 8;
    /// The most degrees that it swings from rest.
    float maxAngle = 60;
    /// Of the tip, against the colliders and the ground.
    float radius = 0.03f;
    std::vector<Handle<SpringSphereCollider>> sphereColliders;
    std::vector<Handle<SpringCapsuleCollider>> capsuleColliders;
    std::vector<Handle<SpringPanelCollider>> panelColliders;

private:
    Vector3 Collide(const SpringManager& manager, Vector3 position) const;

    std::optional<Quaternion> m_RestRotation;
    Vector3 m_Position;
    Vector3 m_Velocity;
};

/// Simulates the spring bones of one model, after its animation.
class SpringManager : public Component {
public:
    /// Those on and under its object, parents first, apart from another manager's. Collected at the first call.
    const std::vector<Handle<SpringBone>>& Bones();
    /// Puts all bones at rest at once, as after a teleport.
    void Settle();

    Vector3 gravity{0, -9.81f, 0};
    bool collideWithGround = true;
    /// In world space.
    float groundHeight = -Math::INFINITE;
    std::vector<Handle<SpringForceProvider>> externalForces;

protected:
    void WhenEnabled() override { m_NeedsSettling = true; }
    /// After the components that adjust poses.
    int StepOrder() const override { return 100; }

private:
    void AfterFrameStep() override;

    std::optional<std::vector<Handle<SpringBone>>> m_Bones;
    bool m_NeedsSettling = true;
};

} // namespace Engine
