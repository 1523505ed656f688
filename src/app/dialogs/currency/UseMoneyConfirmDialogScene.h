#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"

namespace Velk {

class UseMoneyConfirmViewModel : public VelkViewModel {
public:
    void Setup(std::string_view message, int moneyCost, int currentMoney);

    VELK_EVENT(ClickSubmit) { OnClickSubmit(); }
    VELK_EVENT(ClickCancel) { OnClickCancel(); }

    Action<> OnClickSubmit;
    Action<> OnClickCancel;

private:
    Property<std::string> m_Message{this, "Message"};
    Property<int> m_MoneyCost{this, "MoneyCost"};
    Property<int> m_CurrentMoney{this, "CurrentMoney"};
};

struct UseMoneyConfirmDialogParameter {
    std::string Message;
    int MoneyCost = 0;
    int CurrentMoney = 0;
};

/// Shows a cost against the balance. If the player agrees, the screen below gets SceneEvent::Submit and does the
/// spending.
class UseMoneyConfirmDialogScene : public PopupScene<UseMoneyConfirmDialogParameter> {
public:
    using Parameter = UseMoneyConfirmDialogParameter;
    VELK_MEMBER_ENUM(SceneEvent, Submit = 0);

protected:
    void StartImpl() override;

private:
    void Submit();
};

} // namespace Velk
