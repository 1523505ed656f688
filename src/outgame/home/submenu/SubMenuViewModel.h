#pragma once

#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"

namespace Velk {

/// What the sub menu shows, read anew on every access: the sell flag, the dictionary's and the presents' badges, and
/// whether the desktop-only entries show.
class SubMenu final : public Object {
public:
    bool IsReleaseSell() const;
    bool IsActiveDictionaryBadge() const;
    bool IsActivePresentBadge() const;
    bool IsActivePcMenu() const;
};

/// The sub menu's layout model: its badges, whether list-and-sell reacts, and one callback per entry, each called only
/// when joined.
class SubMenuViewModel final : public VelkViewModel {
public:
    /// Follows the provider, refreshing the four values on every update of it.
    void Setup(const Ptr<SimpleModel<Ptr<SubMenu>>>& provider);

    bool IsActiveDictionaryBadge() const { return m_IsActiveDictionaryBadge.Get(); }
    bool IsActivePresentBadge() const { return m_IsActivePresentBadge.Get(); }
    bool InteractableListAndSell() const { return m_InteractableListAndSell.Get(); }
    bool IsActivePCMenu() const { return m_IsActivePCMenu.Get(); }

    Action<> OnTapNews;
    Action<> OnTapDictionary;
    Action<> OnTapListAndSell;
    Action<> OnTapProfile;
    Action<> OnTapPresent;
    Action<> OnTapFriend;
    Action<> OnTapHelp;
    Action<> OnTapOption;
    Action<> OnTapDataTransfer;
    Action<> OnTapInfomation;
    Action<> OnTapBackToTitle;
    Action<> OnTapQuitApplication;

private:
    VELK_EVENT(OnTapNewsEvent) { OnTapNews.Invoke(); }
    void TapDictionary() { OnTapDictionary.Invoke(); }
    // The dictionary's path lacks the ending that the others have.
    DataBinding::EventMethod m_TapDictionaryPublication{this, "OnTapDictionary", &SubMenuViewModel::TapDictionary};
    VELK_EVENT(OnTapListAndSellEvent) { OnTapListAndSell.Invoke(); }
    VELK_EVENT(OnTapProfileEvent) { OnTapProfile.Invoke(); }
    VELK_EVENT(OnTapPresentEvent) { OnTapPresent.Invoke(); }
    VELK_EVENT(OnTapFriendEvent) { OnTapFriend.Invoke(); }
    VELK_EVENT(OnTapHelpEvent) { OnTapHelp.Invoke(); }
    VELK_EVENT(OnTapOptionEvent) { OnTapOption.Invoke(); }
    VELK_EVENT(OnTapDataTransferEvent) { OnTapDataTransfer.Invoke(); }
    VELK_EVENT(OnTapInfomationEvent) { OnTapInfomation.Invoke(); }
    VELK_EVENT(OnTapBackToTitleEvent) { OnTapBackToTitle.Invoke(); }
    VELK_EVENT(OnTapQuitApplicationEvent) { OnTapQuitApplication.Invoke(); }

    void UpdateInteractable(const Ptr<SubMenu>& menu);

    Property<bool> m_IsActiveDictionaryBadge{this, "IsActiveDictionaryBadge"};
    Property<bool> m_IsActivePresentBadge{this, "IsActivePresentBadge"};
    Property<bool> m_InteractableListAndSell{this, "InteractableListAndSell"};
    Property<bool> m_IsActivePCMenu{this, "IsActivePCMenu"};
};

} // namespace Velk
