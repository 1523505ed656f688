/*
 * Paints the target graphic from the colour set, or with a default colour when no set is assigned.
 */
#include "outgame/party/LobbyUnitBG.h"

#include "engine/ui/graphics/Graphic.h"

namespace Velk {

VELK_REGISTER(LobbyUnitBG) {
    VELK_FIELDS(m_Target, m_BGColor);
}

void LobbyUnitBG::SetColor(UnitColorType unitColor) {
    if (m_Target)
        m_Target->SetColor(m_BGColor ? m_BGColor->ElementAt(static_cast<int>(unitColor)) : Color());
}

} // namespace Velk
