#pragma once

#include "app/scenes/PlaceholderScene.h"
#include "outgame/party/unitchange/PartyUnitChangeTarget.h"

namespace Velk {

class PartyEditModel;
class PartyEditUnitModel;
struct QuestEntranceRegulationModel;

/// What the screen is opened with: the party being edited and the unit that changes.
class PartyUnitChangeCharaMoumonSceneParameter final : public Object {
public:
    Ptr<PartyEditModel> partyModel;
    Ptr<PartyEditUnitModel> targetUnit;
    PartyUnitChangeTarget initialTarget = PartyUnitChangeTarget::Character;
    Action<> OnComplete;
    /// None for no entry regulations.
    std::vector<Ptr<QuestEntranceRegulationModel>> RegulationModels;
};

/// Chooses the character or the mount monster of a unit being edited.
class PartyUnitChangeCharaMoumonScene : public PlaceholderSceneOf<PartyUnitChangeCharaMoumonSceneParameter> {
public:
    using Parameter = PartyUnitChangeCharaMoumonSceneParameter;

private:
    VELK_REFLECT(PartyUnitChangeCharaMoumonScene);
};

} // namespace Velk
