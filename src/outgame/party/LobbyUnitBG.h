#pragma once

#include "actors/players/PlayerParameter.h"
#include "assets/ui/ColorSets.h"
#include "engine/scene/Component.h"

namespace Engine {
class Graphic;
}

namespace Velk {

/// Colours a unit's background by the unit's colour: a single player's, or one of the three of a shared party.
class LobbyUnitBG final : public Component {
public:
    /// The colour set's entry at the colour type's index; clear where the set has none.
    void SetColor(UnitColorType unitColor);

private:
    VELK_REFLECT(LobbyUnitBG);

    Handle<Graphic> m_Target;
    Ptr<ColorSetAsset> m_BGColor;
};

} // namespace Velk
