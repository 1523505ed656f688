#pragma once

namespace Velk {

/// What the buttons of a unit's detail ask of the screen that shows it.
VELK_ENUM(PartyDetailPopupSceneEvent, ChangeNickname = 0, Zoom = 1, GenerationDiagram = 2, ToggleFavorite = 3, Next = 4,
          Prev = 5);

} // namespace Velk
