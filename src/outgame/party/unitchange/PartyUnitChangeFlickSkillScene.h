#pragma once

#include "data/GameEnums.h"
#include "outgame/party/unitchange/PartyUnitChangeSubmitParameters.h"
#include "outgame/party/unitchange/UnitChangeScene.h"

namespace Velk {

class PartyEditUnitModel;
class PartyUnitChangeListSkillModel;
class PartyUnitChangeSkillViewModel;

/// What the flick skill change screen is opened with: the input whose skill changes and the unit being edited.
class PartyUnitChangeFlickSkillSceneParameter final : public Object {
public:
    Ptr<PartyEditUnitModel> model;
    ComboCommandType targetCommandType = ComboCommandType::FlickForward;
    bool IsActiveHomebutton = true;
};

/// Chooses the skill on one input of a unit being edited, among those its character and mount monster offer, beside
/// the panels of the input's skill and of the selected one. The party edit screen applies and saves the choice.
class PartyUnitChangeFlickSkillScene : public UnitChangeScene<PartyUnitChangeFlickSkillSceneParameter> {
public:
    using Parameter = PartyUnitChangeFlickSkillSceneParameter;
    using SubmitParameter = PartyUnitChangeFlickSkillSceneSubmitParameter;

    std::string Title() const override;

    const Ptr<PartyUnitChangeSkillViewModel>& ViewModel() const { return m_ViewModel; }
    const Ptr<PartyUnitChangeListSkillModel>& ListModel() const { return m_ListModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(PartyUnitChangeFlickSkillScene);

    void Submit(const Ptr<PlayerSkillInfo>& info);

    Ptr<PartyUnitChangeListSkillModel> m_ListModel;
    Ptr<PartyUnitChangeSkillViewModel> m_ViewModel;
};

} // namespace Velk
