#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class PartyUnitBattlePowerDetailViewModel;
struct UserPartyUnitModel;

/// What the breakdown of a unit's status is opened with.
class PartyUnitStatusDetailSceneParameter final : public Object {
public:
    Ptr<UserPartyUnitModel> model;
};

/// The breakdown of a party unit's status into its character, mount monster, equipment and total, with the total's
/// element values. It only shows them.
class PartyUnitStatusDetailScene : public UIScene<PartyUnitStatusDetailSceneParameter> {
public:
    using Parameter = PartyUnitStatusDetailSceneParameter;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

    const Ptr<PartyUnitBattlePowerDetailViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(PartyUnitStatusDetailScene);

    Ptr<PartyUnitBattlePowerDetailViewModel> m_ViewModel;
};

} // namespace Velk
