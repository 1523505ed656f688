#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class PartyUnitSkillDetailViewModel;
struct UserPartyUnitModel;

/// What the flick skills of a unit are shown for.
class ProfilePartyUnitSkillDetailSceneParameter final : public Object {
public:
    Ptr<UserPartyUnitModel> model;
};

/// The flick skills of the profile's unit, each opening its detail with the unit's character and mount monster as
/// the preview. Nothing is changed from here.
class ProfilePartyUnitSkillDetailScene : public UIScene<ProfilePartyUnitSkillDetailSceneParameter> {
public:
    using Parameter = ProfilePartyUnitSkillDetailSceneParameter;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    bool HideUIOnPause() const override { return false; }

    const Ptr<PartyUnitSkillDetailViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(ProfilePartyUnitSkillDetailScene);

    bool ShowSkillPop(const Value& value);

    Ptr<PartyUnitSkillDetailViewModel> m_ViewModel;
};

} // namespace Velk
