#pragma once

namespace Velk {

/// What the unit change screens hand the party edit screen, and its own trigger of the unit window.
VELK_ENUM(PartyEditSceneEvent, SubmitChangeCharacter = 0, SubmitChangeMountMonster = 1, SubmitChangeOptionMonster = 2,
          SubmitChangeWeapon = 3, SubmitChangeAccessory = 4, SubmitChangeUnitSkill = 5, ShowUnitEditWindow = 7);

} // namespace Velk
