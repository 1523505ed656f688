/*
 * Turns a neck bone toward a target in rounds of aiming and easing, while RotateNeckEvent keeps
 * the component on. Creation records how the neck sits against the body and switches the component
 * off; Begin switches it on and resets the angles, and AfterFrameStep then writes the neck's world
 * rotation until End.
 */
#include "actors/lookat/RotateNeck.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "engine/core/Clock.h"
#include "engine/math/Math.h"

namespace Velk {

VELK_REGISTER(RotateNeck) {
    VELK_FIELDS(m_NeckTransform, m_LimitAngle, m_RotateTime);
}

VELK_REGISTER(RotateNeckEvent) {}

namespace {

constexpr float DEGENERATE = 1e-15f;

Vector3 Level(const Vector3& vector) {
    return {vector.x, 0, vector.z};
}

} // namespace

void RotateNeck::WhenCreated() {
    m_Transform = GetTransform();
    // Taken once, so the neck must be in its rest pose at creation. The final rotation is built on
    // this offset and replaces the animated one instead of adding to it.
    if (m_NeckTransform)
        m_NeckRotate = m_Transform->Rotation().Inverse() * m_NeckTransform->Rotation();
    SetEnabled(false);
}

void RotateNeck::Initialize() {
    const Handle<Character> player =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    m_TargetTransform = player ? player->GetTransform() : nullptr;
    m_TargetAngle = 0;
    m_BeforeAngle = 0;
    m_ElapsedTime = 0;
}

void RotateNeck::AfterFrameStep() {
    if (!m_TargetTransform || !m_NeckTransform)
        return;
    const Vector3 forward = Level(m_Transform->Forward());
    // Equal angles mean the last turn is done, and only then is a new one measured. Initialize
    // zeroes both, so the first step aims.
    if (m_TargetAngle == m_BeforeAngle) {
        const Vector3 toTarget = Level(m_TargetTransform->Position() - m_Transform->Position());
        const bool degenerate = forward.SqrMagnitude() < DEGENERATE || toTarget.SqrMagnitude() < DEGENERATE;
        m_TargetAngle = degenerate ? 0 : std::min(Vector3::Angle(forward, toTarget), m_LimitAngle);
        // On the ground plane (x, z): a target to the left, or straight ahead, has a cross product of 0 or more.
        m_IsLeft = forward.x * toTarget.z - forward.z * toTarget.x >= 0;
        m_ElapsedTime = 0;
    } else {
        m_ElapsedTime += Clock::DeltaTime();
    }
    // The start angle moves along with each step, so the ease runs ahead of a straight line: from
    // 0 toward 60 over 0.1 s, steps of 0.025 s give 15, 37.5, 54.375 and 60.
    const float angle = m_RotateTime > 0 ? Math::Lerp(m_BeforeAngle, m_TargetAngle,
                                                      std::min(m_ElapsedTime, m_RotateTime) / m_RotateTime)
                                         : m_TargetAngle;
    m_BeforeAngle = angle;
    const Quaternion facing =
        Quaternion::LookRotation(forward.SqrMagnitude() < DEGENERATE ? Vector3::Forward() : forward);
    m_NeckTransform->SetRotation(Quaternion::AngleAxis(m_IsLeft ? -angle : angle, Vector3::Up()) * facing *
                                 m_NeckRotate);
}

void RotateNeckEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    m_Component =
        character ? character->GetSceneObject()->GetComponentInChildren<RotateNeck>(Inactive::Include) : nullptr;
    if (!m_Component)
        return;
    m_Component->SetEnabled(true);
    m_Component->Initialize();
}

void RotateNeckEvent::End() {
    // The neck is not turned back here; the component just stops writing it.
    if (m_Component)
        m_Component->SetEnabled(false);
    m_Component = nullptr;
}

} // namespace Velk
