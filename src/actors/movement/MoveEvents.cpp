/*
 * Starts or sets a character's motion when a sequence event begins, and does nothing when the
 * event has no character. The curve move is handed to the character at Begin and stopped at End,
 * while the jump and the placing act once, on its physics. A jump first tries TargetedVelocity and
 * takes its own velocity when that gives none.
 */
#include "actors/movement/MoveEvents.h"

#include "actors/character/Character.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/RootMotion.h"
#include "actors/targeting/Targeting.h"

namespace Velk {

VELK_REGISTER(MoveToAnimationCurveEvent) {}
VELK_REGISTER(JumpEvent) {}
VELK_REGISTER(MovePositionEvent) {}

void MoveToAnimationCurveEvent::Begin() {
    if (const Handle<Character> character = GetCharacter())
        character->GetMoveToAnimationCurve()->Start(m_MoveVec, m_MoveRate.Curve, GetTotalTime(), m_IsStopOnContact);
}

void MoveToAnimationCurveEvent::End() {
    if (const Handle<Character> character = GetCharacter())
        character->GetMoveToAnimationCurve()->End();
}

std::optional<Vector3> JumpEvent::TargetedVelocity(const Vector3& from, const Vector3& forward, const Vector3& target,
                                                   float height, float distanceLimit, float gravity) {
    // Gravity is negative here. With gravity -10, height 5 and a target level with the start, the
    // rise speed is 10, the rise and the fall take 1 second each, and a target 6 ahead gives 3 a
    // second along the ground.
    const float rise = std::sqrt(-2 * gravity * height);
    const float riseTime = std::sqrt(-2 * height / gravity);
    const float drop = target.y - from.y - height;
    const float fallTime = std::sqrt(2 * drop / gravity);
    const float flightTime = riseTime + fallTime;
    // A target above the top makes the root of a negative number, and zero gravity a division by
    // zero; both end here as NaN or infinity.
    if (!std::isfinite(rise) || !std::isfinite(flightTime) || flightTime <= 0)
        return std::nullopt;
    const Vector3 ahead(forward.x, 0, forward.z);
    const float distance = std::min(distanceLimit, Vector3::Dot(target - from, ahead));
    return Vector3(ahead.x * distance / flightTime, rise, ahead.z * distance / flightTime);
}

void JumpEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character)
        return;
    const Ptr<CharacterPhysics>& physics = character->Physics();
    std::optional<Vector3> velocity;
    if (const Ptr<Velk::Targeting>& targeting = character->GetTargeting();
        m_Targeting && targeting && targeting->HasTarget()) {
        const Handle<Transform> root = character->Component::GetTransform();
        velocity = TargetedVelocity(root->Position(), root->Forward(), targeting->TargetPoint(), m_Height,
                                    m_DistanceLimit, physics->Gravity());
    }
    physics->SetVelocity(velocity.value_or(m_Velocity));
}

void MovePositionEvent::Begin() {
    if (const Handle<Character> character = GetCharacter())
        character->Physics()->SetPosition(m_WorldPosition);
}

} // namespace Velk
