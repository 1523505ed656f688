#pragma once

#include "app/scenes/UIScene.h"
#include "outgame/units/abilitychange/ChangeAbilityChoiceViewModels.h"

namespace Velk {

/// What the confirmation of a draw is opened with: the change and what submitting starts.
class ChangeAbilityConfirmSceneParameter final : public Object {
public:
    Ptr<Velk::ChangeAbility> ChangeAbility;
    Action<> OnSubmit;

private:
    VELK_REFLECT(ChangeAbilityConfirmSceneParameter);
};

/// The popup before a draw: the number of locked slots, the price and the money. Submit closes it and starts the
/// draw; cancel only closes it.
class ChangeAbilityConfirmScene : public UIScene<ChangeAbilityConfirmSceneParameter> {
public:
    using Parameter = ChangeAbilityConfirmSceneParameter;
    static constexpr const char* LAYOUT = "New/OutGameCommon/DialogBase_W788_H405_ChangeAbilityChoice";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    const Ptr<ChangeAbilityConfirmDialogViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(ChangeAbilityConfirmScene);

    Ptr<ChangeAbilityConfirmDialogViewModel> m_ViewModel;
};

} // namespace Velk
