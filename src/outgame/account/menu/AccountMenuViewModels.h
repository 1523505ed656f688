/*
 * Holds the state that the account menu's layout binds to, and passes its button presses on to
 * whoever owns the menu. Presses arrive as events and leave through the public actions, so the
 * view model itself links and deletes nothing. Each deletion condition reports its ticks back
 * through a callback, from which the menu derives CanAccountDelete.
 */
#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

struct UserSnsInfoModel;

/// One of the conditions that the player ticks before deleting the account.
class AccountDeleteConditionViewModel : public VelkViewModel {
public:
    explicit AccountDeleteConditionViewModel(Action<> onChange) : m_OnChange(std::move(onChange)) {}

    bool Condition() const { return m_Condition.Get(); }

    VELK_EVENT(ClickCheckBox) {
        // The new value is stored before the callback, because the menu reads Condition() again
        // while handling it.
        m_Condition.Set(!m_Condition.Get());
        m_OnChange();
    }

private:
    Property<bool> m_Condition{this, "Condition"};
    Action<> m_OnChange;
};

class UIAccountMenuViewModel : public VelkViewModel {
public:
    // Compared with the index that OnChangeTab receives: 1 rebuilds the conditions, while 0 or 2
    // would only change MenuType.
    static constexpr int DELETE_TAB = 1;
    static constexpr int DELETE_CONDITION_COUNT = 5;

    /// Shows the buttons of the services that the platform can link, and which of them the account is linked to.
    void Setup(const Ptr<UserSnsInfoModel>& snsInfo, bool socialOffered, bool storeOffered);

    int MenuType() const { return m_MenuType.Get(); }
    bool CanAccountDelete() const { return m_CanAccountDelete.Get(); }
    void SetShowAccountLinking(bool isShown) { m_ShowAccountLinking.Set(isShown); }

    VELK_EVENT(ClickFacebookButton) { OnClickFacebookButton(); }
    VELK_EVENT(ClickSteamButton) { OnClickSteamButton(); }
    VELK_EVENT(ClickSiwaButton) { OnClickSiwaButton(); }
    VELK_EVENT(ClickCode) { OnClickCode(); }
    VELK_EVENT(ClickAccountDelete) { OnClickAccountDelete(); }
    VELK_EVENT(ClickAccountLinkCancel) { OnClickCancelAccountLink(); }
    VELK_EVENT(ClickPolicy);
    /// Entering the deletion tab starts its conditions afresh.
    VELK_EVENT(OnChangeTab, int tab);

    // The owner subscribes to these before the layout can raise the events.
    Action<> OnClickFacebookButton;
    Action<> OnClickCancelAccountLink;
    Action<> OnClickSiwaButton;
    Action<> OnClickSteamButton;
    Action<> OnClickCode;
    Action<> OnClickAccountDelete;

private:
    void OnChangeDeleteCheckCondition();

    Property<int> m_MenuType{this, "MenuType"};
    Property<int> m_DefaultActiveMenuType{this, "DefaultActiveMenuType"};
    Property<bool> m_ActiveFaceBook{this, "ActiveFaceBook"};
    Property<bool> m_FacebookLinked{this, "FacebookLinked"};
    Property<bool> m_ShowAccountLinking{this, "ShowAccountLinking"};
    Property<bool> m_ActiveSiwa{this, "ActiveSiwa"};
    Property<bool> m_SiwaLinked{this, "SiwaLinked"};
    Property<bool> m_ActiveSteam{this, "ActiveSteam"};
    Property<bool> m_SteamLinked{this, "SteamLinked"};
    // Each slot has its own binding name, so changing DELETE_CONDITION_COUNT also means changing
    // this list of names.
    std::array<Property<Ptr<AccountDeleteConditionViewModel>>, DELETE_CONDITION_COUNT> m_AccountDeleteChecks{{
        {this, "AccountDeleteCheck_1"},
        {this, "AccountDeleteCheck_2"},
        {this, "AccountDeleteCheck_3"},
        {this, "AccountDeleteCheck_4"},
        {this, "AccountDeleteCheck_5"},
    }};
    // Derived from the ticks alone and recomputed after each one: four of five ticked still gives
    // false.
    Property<bool> m_CanAccountDelete{this, "CanAccountDelete"};
};

} // namespace Velk
