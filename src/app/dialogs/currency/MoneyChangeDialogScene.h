/*
 * Declares a popup that takes a message and two balances, along with the view model that shows
 * them and reports the close click.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"

namespace Velk {

class MoneyChangeDialogViewModel : public VelkViewModel {
public:
    void Setup(std::string_view message, int prevMoney, int nextMoney);

    VELK_EVENT(ClickClose) { OnClickClose(); }

    Action<> OnClickClose;

private:
    Property<std::string> m_Message{this, "Message"};
    Property<int> m_PrevMoney{this, "PrevMoney"};
    Property<int> m_NextMoney{this, "NextMoney"};
};

// The caller supplies both balances. A drop from 500 to 300 is PrevMoney 500 and CurrentMoney 300,
// which Setup receives as nextMoney.
struct MoneyChangeDialogParameter {
    std::string Message;
    int PrevMoney = 0;
    int CurrentMoney = 0;
};

/// Shows a balance before and after a change.
class MoneyChangeDialogScene : public PopupScene<MoneyChangeDialogParameter> {
public:
    using Parameter = MoneyChangeDialogParameter;

protected:
    void StartImpl() override;
};

} // namespace Velk
