#include "engine/physics/PhysicsBody.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace Engine {

VELK_REGISTER(PhysicsBody) {
    VELK_FIELDS(m_UseGravity, m_IsKinematic, m_IsContinuous, m_Constraints);
}

namespace {

std::vector<Handle<PhysicsBody>> enabledBodies;

} // namespace

const std::vector<Handle<PhysicsBody>>& PhysicsBody::All() {
    return enabledBodies;
}

void PhysicsBody::WhenEnabled() {
    m_EnabledIndex = enabledBodies.size();
    enabledBodies.emplace_back(this);
}

// The last body takes the leaving one's place, so that a stream of short-lived bodies costs the same per body
// however many others are enabled; the step moves each body by itself, so their order does not count.
void PhysicsBody::WhenDisabled() {
    if (m_EnabledIndex >= enabledBodies.size() || enabledBodies[m_EnabledIndex].Get() != this) {
        // Its handle has already expired: find it by address, and number the others again.
        m_EnabledIndex = NOT_ENABLED;
        std::erase(enabledBodies, this);
        for (std::size_t index = 0; index < enabledBodies.size(); ++index)
            if (PhysicsBody* body = enabledBodies[index].Get())
                body->m_EnabledIndex = index;
        return;
    }
    const std::size_t index = std::exchange(m_EnabledIndex, NOT_ENABLED);
    if (index + 1 != enabledBodies.size()) {
        enabledBodies[index] = std::move(enabledBodies.back());
        if (PhysicsBody* moved = enabledBodies[index].Get())
            moved->m_EnabledIndex = index;
    }
    enabledBodies.pop_back();
}

void PhysicsBody::SetVelocity(Vector3 velocity) {
    m_Velocity = velocity;
    if (velocity != Vector3::Zero()) {
        WakeUp();
    }
}

void PhysicsBody::AddForce(Vector3 force) {
    m_Force += force;
    if (force != Vector3::Zero()) {
        WakeUp();
    }
}

void PhysicsBody::Sleep() {
    m_Velocity = {};
    m_Force = {};
    m_IsSleeping = true;
}

Vector3 PhysicsBody::Integrate(float seconds) {
    const Vector3 force = std::exchange(m_Force, {});
    if (m_IsKinematic || m_IsSleeping) {
        return {};
    }

    m_Velocity += (m_UseGravity ? force + Physics::GRAVITY : force) * seconds;
    for (int axis = 0; axis < 3; ++axis) {
        if (m_Constraints & (BodyConstraints::FREEZE_POSITION_X << axis)) {
            m_Velocity[axis] = 0;
        }
    }

    const Vector3 travel = m_Velocity * seconds;
    GetTransform()->SetPosition(GetTransform()->Position() + travel);
    return travel;
}

} // namespace Engine
