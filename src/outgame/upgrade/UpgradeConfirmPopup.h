#pragma once

#include "app/dialogs/PopupScene.h"
#include "app/sceneui/UIWindowBase.h"

namespace Velk {

/// Asks whether to upgrade: the upgrade button reports a confirmation, which runs once the pop-up has gone.
class UIUpgradeConfirmPopupScene final : public PopupScene<> {
public:
    class Parameter final : public Object {
    public:
        Action<> OnClickEnhaunce;
    };
    VELK_MEMBER_ENUM(Event, OnClickEnhaunce = 0);
    static constexpr const char* LAYOUT = "New/Upgrade/UIUpgradeItemPopup";
    static constexpr int LAYOUT_PRIORITY = 50;
    static constexpr int32_t OPEN_SE = 1000012;

    bool IsEnhaunced() const { return m_IsEnhaunced; }

protected:
    void StartImpl() override;
    /// Once the pop-up has gone, a confirmation runs.
    void FinishImpl() override;

private:
    VELK_REFLECT(UIUpgradeConfirmPopupScene);

    bool OnClickEnhaunce();

    bool m_IsEnhaunced = false;
};

/// The pop-up's window: an upgrade button, which tells the screen, and a cancel button, which closes it.
class UIUpgradeItemPopup final : public UIWindowBase {
public:
    void OnClickCancel() { Close(); }
    /// The window stays open; the screen decides what follows.
    void OnClickEnhance() { Dispatch(UIUpgradeConfirmPopupScene::Event::OnClickEnhaunce); }

private:
    VELK_REFLECT(UIUpgradeItemPopup);
};

} // namespace Velk
