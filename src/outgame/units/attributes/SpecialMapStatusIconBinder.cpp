/*
 * Finds the icon on awake and passes each changed value on to it; without an icon the value is
 * dropped.
 */
#include "outgame/units/attributes/SpecialMapStatusIconBinder.h"

#include "ingame/hud/SpecialMapStatus.h"

namespace Velk {

VELK_REGISTER(SpecialMapStatusIconBinder) {}

void SpecialMapStatusIconBinder::OnAwake() {
    m_Icon = GetComponent<UISpecialMapStatusIcon>();
}

void SpecialMapStatusIconBinder::OnValueChanged(const DungeonPredeterminedComponent& kind) {
    if (m_Icon)
        m_Icon->Setup(kind);
}

} // namespace Velk
