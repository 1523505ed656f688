/*
 * Runs a steering window during an attack. A sequence event switches the character's module on and
 * off; while it is on, the input module turns move input into a command, and executing that
 * command looks the module up again and calls its OnUpdate, which turns or moves the character.
 * The command carries only a direction; the speeds and flags stay in the module.
 */
#include "actors/control/ControllableAttack.h"

#include "actors/character/Character.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/LookDirection.h"
#include "engine/core/Clock.h"

namespace Velk {

VELK_REGISTER(ControllableAttackEvent) {}

namespace {

constexpr float FULL_RANGE = 180;

} // namespace

void ControllableAttack::StartControllableAttack(float angleLimitPerSec, float moveSpeedPerSec, bool notifyRotatable,
                                                 bool notifyMovable) {
    // OnActive reads these fields, so they are set before the module is switched on.
    m_AngleLimitPerSec = angleLimitPerSec;
    m_MoveSpeedPerSec = moveSpeedPerSec;
    m_IsRotatable = notifyRotatable;
    m_IsMovable = notifyMovable;
    SetActive(true);
}

void ControllableAttack::OnActive() {
    if (m_Character) {
        if (const Ptr<LookDirection> look = m_Character->Look()) {
            look->SetRotationSpeedLimit(m_AngleLimitPerSec);
            look->SetEulerAngleLimit(-FULL_RANGE, FULL_RANGE);
        }
        m_Character->LookDirection(m_Character->RootTransform()->Forward(), false);
    }
    OnChangeActive(m_IsRotatable, m_IsMovable);
}

void ControllableAttack::OnDeactive() {
    if (m_Character) {
        if (const Ptr<LookDirection> look = m_Character->Look()) {
            look->SetRotationSpeedLimit(0);
            look->SetEulerAngleLimit(0, 0);
        }
        m_Character->LookDirection(m_Character->RootTransform()->Forward(), false);
    }
    // The speeds keep their old values; OnUpdate's active check keeps them from acting after the
    // window closes.
    m_IsRotatable = false;
    m_IsMovable = false;
    OnChangeActive(false, false);
}

void ControllableAttack::OnUpdate(Vector3 direction) {
    if (!m_Character || !IsActive())
        return;
    // Height is ignored when testing for input. The direction's length scales the move: at speed 3
    // and a frame of 0.02 s, a length of 1 moves 0.06 and a length of 0.5 moves 0.03.
    if (direction.x != 0 || direction.z != 0) {
        if (m_AngleLimitPerSec > 0)
            m_Character->LookDirection(direction, false);
        if (m_MoveSpeedPerSec > 0)
            m_Character->Physics()->SetPosition(m_Character->RootTransform()->Position() +
                                                direction * m_MoveSpeedPerSec * Clock::DeltaTime());
    } else if (m_AngleLimitPerSec > 0) {
        m_Character->LookDirection(m_Character->RootTransform()->Forward(), false);
    }
}

Ptr<CharacterCommand> ControllableAttackControl::ConvertInput(PlayerTouchInfo& info, bool& /*forceDisable*/) {
    if (!m_ControllableAttack || !m_ControllableAttack->IsActive() || info.controllType == ControllType::Attack)
        return nullptr;
    // Without input a zero direction is still sent: the returned command consumes the channel, so
    // the character does not walk, and OnUpdate then looks along the current forward.
    return Make<ControllableAttackCommand>(info.HasInput() ? info.currentPlayerDirection : Vector3::Zero());
}

void ControllableAttackCommand::Execute(Character& character) {
    if (const Ptr<ControllableAttack> module = character.GetModule<ControllableAttack>())
        module->OnUpdate(m_Direction);
}

void ControllableAttackEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    const Ptr<ControllableAttack> module = character ? character->GetModule<ControllableAttack>() : nullptr;
    if (module)
        module->StartControllableAttack(AngleLimitPerSec(), MoveSpeedPerSec(), IsShowRotateUI(), IsShowMoveUI());
}

void ControllableAttackEvent::End() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<ControllableAttack> module = character ? character->GetModule<ControllableAttack>() : nullptr)
        module->End();
}

} // namespace Velk
