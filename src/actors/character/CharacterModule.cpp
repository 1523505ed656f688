#include "actors/character/CharacterModule.h"

namespace Velk {

void CharacterModule::SetActive(bool active) {
    if (m_IsActive == active)
        return;
    m_IsActive = active;
    if (active)
        OnActive();
    else
        OnDeactive();
}

void CharacterModule::NotifyAttach(Character& character) {
    m_IsActive = DefaultActiveState();
    OnAttach(character);
}

void CharacterModule::NotifyDetach() {
    SetActive(false);
    OnDetach();
}

void CharacterModule::NotifyReset() {
    SetActive(DefaultActiveState());
    OnReset();
}

} // namespace Velk
