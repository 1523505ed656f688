#pragma once

#include "app/scenes/PlaceholderScene.h"
#include "outgame/party/unitchange/PartyUnitChangeTarget.h"

namespace Velk {

class PartyEditModel;
class PartyEditUnitModel;

/// What the screen is opened with: the party being edited and the unit that changes.
class PartyUnitChangeEquipmentsSceneParameter final : public Object {
public:
    Ptr<PartyEditModel> partyModel;
    Ptr<PartyEditUnitModel> targetUnit;
    PartyUnitChangeTarget initialTarget = PartyUnitChangeTarget::Weapon;
    int32_t initialAccessoryNo = 1;
    Action<> OnComplete;
};

/// Chooses the weapon or an accessory of a unit being edited.
class PartyUnitChangeEquipmentsScene : public PlaceholderSceneOf<PartyUnitChangeEquipmentsSceneParameter> {
public:
    using Parameter = PartyUnitChangeEquipmentsSceneParameter;

private:
    VELK_REFLECT(PartyUnitChangeEquipmentsScene);
};

} // namespace Velk
