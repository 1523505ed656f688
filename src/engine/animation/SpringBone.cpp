/*
 * Simulates chains of bones as damped springs that hang from an animated model. Once a frame the
 * manager settles its bones if it was just enabled, then steps the active ones. Each bone keeps
 * its tip's position and velocity in world space between frames, so movement of the model leaves
 * the tip behind, and the bone is turned to point at it. Parents must step before children, whose
 * heads move with them.
 */
#include "engine/animation/SpringBone.h"

#include "engine/core/Clock.h"
#include "engine/scene/Transform.h"

namespace Engine {

VELK_REGISTER(SpringBone) {
    VELK_FIELDS(tip, stiffness, drag, maxAngle, radius, sphereColliders, capsuleColliders, panelColliders);
}

VELK_REGISTER(SpringManager) {
    VELK_FIELDS(gravity, collideWithGround, groundHeight, externalForces);
}

void SpringBone::Settle() {
    Transform& transform = *GetTransform();
    // Taken once only: later calls find the bone already swung, and would otherwise take that for
    // its rest.
    if (!m_RestRotation) {
        m_RestRotation = transform.LocalRotation();
    }
    if (tip == Vector3::Zero() && transform.ChildCount() > 0) {
        tip = transform.GetChild(0)->LocalPosition();
    }

    transform.SetLocalRotation(*m_RestRotation);
    m_Position = transform.TransformPoint(tip);
    m_Velocity = {};
}

void SpringBone::Step(const SpringManager& manager, float seconds) {
    if (!m_RestRotation) {
        Settle();
    }
    Transform& transform = *GetTransform();
    // Undoes the last step's swing, so that `rest` and the final turn are measured from the rest
    // pose and swings don't add up.
    transform.SetLocalRotation(*m_RestRotation);
    const Vector3 head = transform.Position();
    const Vector3 rest = transform.TransformVector(tip);

    // With no time passed, the division by `seconds` below must not run, but the bone is still
    // turned back to its kept tip.
    if (seconds > 0) {
        Vector3 acceleration = manager.gravity + (head + rest - m_Position) * stiffness;
        for (const Handle<SpringForceProvider>& force : manager.externalForces) {
            if (force && force->IsActiveAndEnabled()) {
                acceleration += force->AccelerationAt(m_Position);
            }
        }

        // An implicit step, which stays stable at any stiffness and frame rate.
        const Vector3 velocity = (m_Velocity + acceleration * seconds) / (1 + (drag + stiffness * seconds) * seconds);
        const Vector3 swung =
            Vector3::RotateTowards(rest, m_Position + velocity * seconds - head, maxAngle * Math::DEG_TO_RAD, 0);
        const Vector3 position = head + (Collide(manager, head + swung) - head).Normalized() * rest.Magnitude();
        // Speed comes from the distance really moved, so what the angle limit, colliders or bone
        // length held back is not carried on.
        m_Velocity = (position - std::exchange(m_Position, position)) / seconds;
    }
    transform.SetRotation(Quaternion::FromToRotation(rest, m_Position - head) * transform.Rotation());
}

Vector3 SpringBone::Collide(const SpringManager& manager, Vector3 position) const {
    const auto pushOutOf = [&](const auto& colliders) {
        for (const auto& collider : colliders) {
            if (collider && collider->IsActiveAndEnabled()) {
                position = collider->PushOut(position, radius);
            }
        }
    };
    pushOutOf(capsuleColliders);
    pushOutOf(sphereColliders);
    pushOutOf(panelColliders);
    // Comes last, so that no collider's push leaves the tip below the ground.
    if (manager.collideWithGround) {
        position.y = std::max(position.y, manager.groundHeight + radius);
    }
    return position;
}

const std::vector<Handle<SpringBone>>& SpringManager::Bones() {
    if (!m_Bones) {
        m_Bones = GetComponentsInChildren<SpringBone>(Inactive::Include);
        // Leaves each bone to one manager, as two would step it twice a frame.
        std::erase_if(*m_Bones, [this](const Handle<SpringBone>& bone) {
            return bone->GetComponentInParent<SpringManager>(Inactive::Include) != this;
        });
    }
    return *m_Bones;
}

void SpringManager::Settle() {
    m_NeedsSettling = false;
    for (const Handle<SpringBone>& bone : Bones()) {
        // The list is kept from its first collection, so a handle in it may have gone null since.
        if (bone) {
            bone->Settle();
        }
    }
}

void SpringManager::AfterFrameStep() {
    if (m_NeedsSettling) {
        Settle();
    }
    for (const Handle<SpringBone>& bone : Bones()) {
        if (bone && bone->IsActiveAndEnabled()) {
            bone->Step(*this, Clock::DeltaTime());
        }
    }
}

} // namespace Engine
