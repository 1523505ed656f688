#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "data/GameEnums.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/party/unitchange/PartyUnitChangeSubmitParameters.h"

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
class PartyUnitChangeFlickSkillScene : public UIScene<PartyUnitChangeFlickSkillSceneParameter>,
                                       public IRequireSharedSceneUI,
                                       public IHasOutGameHeader {
public:
    using Parameter = PartyUnitChangeFlickSkillSceneParameter;
    using SubmitParameter = PartyUnitChangeFlickSkillSceneSubmitParameter;

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    bool HideUIOnPause() const override { return false; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

    const Ptr<PartyUnitChangeSkillViewModel>& ViewModel() const { return m_ViewModel; }
    const Ptr<PartyUnitChangeListSkillModel>& ListModel() const { return m_ListModel; }

protected:
    Routine OnCreateSceneImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(PartyUnitChangeFlickSkillScene);

    void Submit(const Ptr<PlayerSkillInfo>& info);
    bool ClickBack();

    Ptr<PartyUnitChangeListSkillModel> m_ListModel;
    Ptr<PartyUnitChangeSkillViewModel> m_ViewModel;
};

} // namespace Velk
