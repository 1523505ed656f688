/*
 * Runs the base death handling first, then sets the dying character's SP to 0 if it has a status.
 */
#include "actors/players/PlayerDead.h"

#include "actors/character/Character.h"
#include "combat/status/CharacterStatus.h"

namespace Velk {

void PlayerDead::OnAttach(Character& character) {
    Dead::OnAttach(character);
    m_Character = &character;
}

void PlayerDead::OnActive() {
    Dead::OnActive();
    if (m_Character)
        if (const Ptr<CharacterStatus> status = m_Character->Status())
            status->SetSp(0);
}

} // namespace Velk
