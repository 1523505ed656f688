#pragma once

#include "app/scenes/UIScene.h"
#include "data/GameEnums.h"

namespace Velk {

class PartyEditUnitModel;
class PartyUnitSkillDetailViewModel;

/// What the unit's skill popup is opened with.
class PartyUnitSkillDetailSceneParameter final : public Object {
public:
    Ptr<PartyEditUnitModel> model;
    bool IsActiveHomeButton = true;
};

/// The skills of one unit of the party being edited: its four flick skills with their levels and ranks and the mount
/// monster's long-tap skill; each flick frame opens its change screen or the skill's detail.
class PartyUnitSkillDetailScene : public UIScene<PartyUnitSkillDetailSceneParameter> {
public:
    using Parameter = PartyUnitSkillDetailSceneParameter;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    bool HideUIOnPause() const override { return false; }
    void ShowUnitSkillChange(ComboCommandType commandType);
    const Ptr<PartyUnitSkillDetailViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(PartyUnitSkillDetailScene);
    bool ShowSkillPop(const Value& value);

    Ptr<PartyUnitSkillDetailViewModel> m_ViewModel;
};

} // namespace Velk
