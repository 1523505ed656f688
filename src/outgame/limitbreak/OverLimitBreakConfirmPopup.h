#pragma once

#include "app/dialogs/PopupScene.h"
#include "app/sceneui/UIWindowBase.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"

namespace Velk {

/// Asks before an upgrade past a limit: the upgrade button waits for the check box, and the caller's action runs
/// once the pop-up has gone, only when the player confirmed.
class UIUpgradeOverLimitBreakConfirmPopupScene final : public PopupScene<> {
public:
    class Parameter final : public Object {
    public:
        Action<> OnClickEnhaunce;
    };
    VELK_MEMBER_ENUM(Event, OnClickEnhaunce = 0);
    static constexpr const char* LAYOUT = "New/Upgrade/New/UIUpgradeMonsterPopup";
    static constexpr int LAYOUT_PRIORITY = 50;
    static constexpr int32_t OPEN_SE = 1000012;

protected:
    void StartImpl() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(UIUpgradeOverLimitBreakConfirmPopupScene);

    bool OnClickEnhaunce();

    bool m_IsEnhaunced = false;
};

/// The pop-up's window: the upgrade button is enabled while the check box is ticked.
class UIUpgradeConfirmLimitBreakPopup final : public UIWindowBase {
public:
    /// The button disabled, the box unticked.
    void Setup();
    void OnChangeToggle(bool isOn);
    void OnClickCancel() { Close(); }
    void OnClickEnhance() { Dispatch(UIUpgradeOverLimitBreakConfirmPopupScene::Event::OnClickEnhaunce); }

private:
    VELK_REFLECT(UIUpgradeConfirmLimitBreakPopup);

    Handle<Button> m_EnhaunceButton;
    Handle<Toggle> m_ConfirmCheckBox;
};

} // namespace Velk
