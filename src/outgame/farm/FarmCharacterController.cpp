#include "outgame/farm/FarmCharacterController.h"

#include "actors/character/Character.h"
#include "actors/movement/CharacterPhysics.h"

namespace Velk {

VELK_REGISTER(FarmCharacterController) {
    VELK_FIELDS(m_Character);
}

void FarmCharacterController::SetPosition(const Vector3& position) {
    if (m_Character && m_Character->Physics())
        m_Character->Physics()->SetPosition(position);
}

void FarmCharacterController::LookDirection(const Vector3& forward, bool immediate, bool forceLook) {
    if (!m_Character)
        return;
    if (immediate)
        m_Character->LookDirectionImmediately(forward, false);
    else
        m_Character->LookDirection(forward, forceLook);
}

} // namespace Velk
