#pragma once

#include "app/scenes/PlaceholderScene.h"
#include "data/party/PartyEnums.h"

namespace Velk {

class PartyEditModel;
class PartyEditUnitModel;

/// What the screen is opened with: the party being edited and the unit that changes.
class PartyUnitChangeMinionsSceneParameter final : public Object {
public:
    Ptr<PartyEditModel> partyModel;
    Ptr<PartyEditUnitModel> targetUnit;
    OptionMonsterStandType initialStandType = OptionMonsterStandType::Left;
    Action<> OnComplete;
};

/// Chooses the option monsters of a unit being edited.
class PartyUnitChangeMinionsScene : public PlaceholderSceneOf<PartyUnitChangeMinionsSceneParameter> {
public:
    using Parameter = PartyUnitChangeMinionsSceneParameter;

private:
    VELK_REFLECT(PartyUnitChangeMinionsScene);
};

} // namespace Velk
