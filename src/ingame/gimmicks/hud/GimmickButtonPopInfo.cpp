/*
 * Keeps the press state and passes every set on to its listener, if any.
 */
#include "ingame/gimmicks/hud/GimmickButtonPopInfo.h"

namespace Velk {

void GimmickButtonPopInfo::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    if (onChangeInteractable)
        onChangeInteractable(interactable);
}

} // namespace Velk
