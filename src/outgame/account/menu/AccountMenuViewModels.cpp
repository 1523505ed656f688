/*
 * Feeds the account menu's layout: Setup publishes which linking buttons to show, and entering the
 * deletion tab creates the tick conditions whose changes decide whether the account can be
 * deleted.
 */
#include "outgame/account/menu/AccountMenuViewModels.h"

#include "app/systemui/webview/UIWebViewScene.h"
#include "data/account/AccountRecords.h"

namespace Velk {

void UIAccountMenuViewModel::Setup(const Ptr<UserSnsInfoModel>& snsInfo, bool socialOffered, bool storeOffered) {
    m_ActiveFaceBook.Set(socialOffered);
    m_ActiveSteam.Set(storeOffered);
    // Without a record the linked flags keep their previous values; only the offered flags change.
    if (snsInfo) {
        m_FacebookLinked.Set(snsInfo->IsRegisteredFacebookAccount);
        m_SiwaLinked.Set(snsInfo->IsRegisteredAppleAccount);
        m_SteamLinked.Set(snsInfo->IsRegisteredSteamAccount);
    }
}

void UIAccountMenuViewModel::ClickPolicy() {
    UIWebViewScene::ShowPrivacyPolicy();
}

void UIAccountMenuViewModel::OnChangeTab(int tab) {
    m_MenuType.Set(tab);
    if (tab != DELETE_TAB) {
        return;
    }
    for (auto& check : m_AccountDeleteChecks) {
        check.Set(Make<AccountDeleteConditionViewModel>(
            Action<>(this, &UIAccountMenuViewModel::OnChangeDeleteCheckCondition)));
    }
    // Filling the slots does not run the callback, so the result is worked out here, or it would
    // still reflect the replaced conditions.
    OnChangeDeleteCheckCondition();
}

void UIAccountMenuViewModel::OnChangeDeleteCheckCondition() {
    m_CanAccountDelete.Set(std::ranges::all_of(m_AccountDeleteChecks, [](const auto& check) {
        // Before the deletion tab is first opened the slots hold no condition, and an empty slot
        // counts as not ticked.
        const Ptr<AccountDeleteConditionViewModel> condition = check.Get();
        return condition && condition->Condition();
    }));
}

} // namespace Velk
