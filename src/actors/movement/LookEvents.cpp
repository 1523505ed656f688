#include "actors/movement/LookEvents.h"

#include "actors/character/Character.h"
#include "actors/movement/LookDirection.h"

namespace Velk {

VELK_REGISTER(AngleLimitEvent) {}
VELK_REGISTER(LookToDefaultAngleEvent) {}
VELK_REGISTER(LookToTargetEvent) {}

namespace {

/// The data's turning speeds are in degrees a frame at 30 frames a second.
constexpr float DATA_FRAMES_PER_SECOND = 30;
/// The cosine of a side limit that never limits: a half turn.
constexpr float NO_SIDE_LIMIT_COS = -1;

Ptr<LookDirection> LookOf(const Handle<Character>& character) {
    return character ? character->Look() : nullptr;
}

/// The character's facing, unless look tasks or the freeze effect hold it.
Ptr<LookDirection> FreeLookOf(const Handle<Character>& character) {
    const Ptr<LookDirection> look = LookOf(character);
    return look && !look->IsSequenceLookDirectionLock ? look : nullptr;
}

/// Turns no faster than the data's degrees a frame.
void LimitTurn(LookDirection& look, float anglePerFrame) {
    look.EnableLimit = true;
    look.SetRotationSpeedLimit(anglePerFrame * DATA_FRAMES_PER_SECOND);
}

/// Ends a limited turn where the character faces now.
void FaceForward(const Handle<Character>& character, LookDirection& look) {
    look.SetDirection(character->Component::GetTransform()->Forward(), false);
    look.EnableLimit = false;
}

} // namespace

void AngleLimitEvent::Begin() {
    const Ptr<LookDirection> look = FreeLookOf(GetCharacter());
    if (!look)
        return;
    look->UseTarget = true;
    look->ActiveOnlyTargetCharacter = m_OnlyTargetCharacter;
    LimitTurn(*look, m_AngleFrame);
    look->SetEulerAngleLimit(m_AngleLeft, m_AngleRight);
    look->SetForwardAngleAxis(m_ForwardAngleAxis);
}

void AngleLimitEvent::End() {
    const Handle<Character> character = GetCharacter();
    const Ptr<LookDirection> look = LookOf(character);
    if (!look)
        return;
    look->SetForwardAngleAxis(0);
    FaceForward(character, *look);
    look->ActiveOnlyTargetCharacter = false;
    look->UseTarget = false;
}

void LookToDefaultAngleEvent::Begin() {
    const Ptr<LookDirection> look = FreeLookOf(GetCharacter());
    if (!look)
        return;
    look->UseDefaultAngle = true;
    LimitTurn(*look, m_AngleFrame);
    look->leftLimitCos = NO_SIDE_LIMIT_COS;
    look->rightLimitCos = NO_SIDE_LIMIT_COS;
}

void LookToDefaultAngleEvent::End() {
    const Handle<Character> character = GetCharacter();
    const Ptr<LookDirection> look = FreeLookOf(character);
    if (!look)
        return;
    FaceForward(character, *look);
    look->UseDefaultAngle = false;
}

void LookToTargetEvent::Begin() {
    if (const Ptr<LookDirection> look = LookOf(GetCharacter()))
        look->UseTarget = true;
}

void LookToTargetEvent::End() {
    if (const Ptr<LookDirection> look = LookOf(GetCharacter()))
        look->UseTarget = false;
}

} // namespace Velk
