#pragma once

#include "app/scenes/PlaceholderScene.h"
#include "data/GameEnums.h"

namespace Velk {

class PartyEditUnitModel;

/// What the flick skill change screen is opened with: the input whose skill changes and the unit being edited.
class PartyUnitChangeFlickSkillSceneParameter final : public Object {
public:
    Ptr<PartyEditUnitModel> model;
    ComboCommandType targetCommandType = ComboCommandType::FlickForward;
    bool IsActiveHomebutton = true;
};

/// Chooses the skill on one flick input of a unit being edited.
class PartyUnitChangeFlickSkillScene : public PlaceholderSceneOf<PartyUnitChangeFlickSkillSceneParameter> {
public:
    using Parameter = PartyUnitChangeFlickSkillSceneParameter;

private:
    VELK_REFLECT(PartyUnitChangeFlickSkillScene);
};

} // namespace Velk
