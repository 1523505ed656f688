#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "outgame/friends/FriendList.h"
#include "outgame/lists/emblems/EmblemViewModel.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/notifications/UINotificationBadgeViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

/// One player of the list: their character, title, name, message and strength, whether they are online, in a dungeon
/// or away and since when, and the buttons of the list on show.
class FriendListItemViewModel final : public VelkViewModel {
public:
    FriendListItemViewModel();

    void Setup(const Ptr<FriendModel>& record, const Ptr<FriendList>& model);
    /// A player played with lately: the buttons follow the relation, and the time is when they played together.
    void Setup(const Ptr<RecentPlayedUserModel>& record, const Ptr<FriendList>& model);
    void SetFriendInfo(const FriendModel& record);
    void SetOnlineStatus(const FriendModel& record);
    void SetFriendStatus(FriendListType type);
    void SetFriendStatus(FriendStatus status);
    void AddHandler(const Ptr<FriendModel>& record, const Ptr<FriendList>& model);

    const Ptr<FriendModel>& Record() const { return m_Record; }
    std::string Name() const { return m_Name.Get(); }
    bool FriendButtons() const { return m_ActiveFriendButtonGroup.Get(); }
    bool ApplyingButtons() const { return m_ActiveApplyingButtonGroup.Get(); }
    bool ApprovalButtons() const { return m_ActiveApprovalButtonGroup.Get(); }
    bool IsOnline() const { return m_OnlineStatusIsOnlineLabel.Get(); }
    bool IsInQuest() const { return m_OnlineStatusIsQuestLabel.Get(); }
    bool IsOffline() const { return m_OnlineStatusIsOfflineLabel.Get(); }
    /// The number of chat messages from this player not read yet.
    Ptr<UINotificationBadgeViewModel> FriendChatBadge() const;
    /// Marked as a friend's once the friendship was accepted.
    Ptr<ThumbnailViewModel> CharacterThumbnail() const;
    Ptr<EmblemViewModel> Emblem() const;

    VELK_EVENT(Party) { Raise(FriendListEvent::Party); }
    VELK_EVENT(Unfollow) { Raise(FriendListEvent::Unfollow); }
    VELK_EVENT(CancelApplying) { Raise(FriendListEvent::CancelApplying); }
    VELK_EVENT(Approval) { Raise(FriendListEvent::Approval); }
    VELK_EVENT(CancelRequest) { Raise(FriendListEvent::CancelRequest); }
    VELK_EVENT(RequestFollow) { Raise(FriendListEvent::RequestFollow); }
    /// The player's picture: their detail, with the friend actions that the relation offers.
    VELK_EVENT(UserDetail);

private:
    void Raise(FriendListEvent event) const;

    Property<Ptr<ViewModel>> m_CharacterThumbnail{this, "CharacterThumbnail"};
    Property<Ptr<ViewModel>> m_EmblemViewModel{this, "EmblemViewModel"};
    Property<std::string> m_Name{this, "Name"};
    Property<std::string> m_Message{this, "Message"};
    Property<int32_t> m_CombatPower{this, "CombatPower"};
    Property<Ptr<ViewModel>> m_FriendChatBadge{this, "FriendChatBadge"};
    Property<bool> m_ActiveFriendButtonGroup{this, "ActiveFriendButtonGroup"};
    Property<bool> m_ActiveApplyingButtonGroup{this, "ActiveApplyingButtonGroup"};
    Property<bool> m_ActiveApprovalButtonGroup{this, "ActiveApprovalButtonGroup"};
    Property<bool> m_ActiveRecentPlayerButtonGroup{this, "ActiveRecentPlayerButtonGroup"};
    Property<bool> m_ActiveInviteButtonGroup{this, "ActiveInviteButtonGroup"};
    Property<bool> m_ActiveChatButtonGrayoutOverray{this, "ActiveChatButtonGrayoutOverray"};
    Property<bool> m_IsInvited{this, "IsInvited"};
    Property<bool> m_OnlineStatusIsOnlineLabel{this, "OnlineStatusIsOnlineLabel"};
    Property<bool> m_OnlineStatusIsQuestLabel{this, "OnlineStatusIsQuestLabel"};
    Property<bool> m_OnlineStatusIsOfflineLabel{this, "OnlineStatusIsOfflineLabel"};
    Property<DateTime> m_OfflineLoginDate{this, "OfflineLoginDate"};
    /// How long ago the time of "OfflineLoginDate" was, as the list shows it.
    Property<std::string> m_OfflineLoginText{this, "OfflineLoginText"};
    Property<bool> m_MultiPlayTimeLabel{this, "MultiPlayTimeLabel"};
    Property<DateTime> m_MultiPlayTimeDate{this, "MultiPlayTimeDate"};
    Ptr<FriendModel> m_Record;
    Ptr<FriendList> m_Model;
};

/// The friend list screen: the player's own id, the tab on show, its counter and its rows, and the sort button.
class FriendListViewModel final : public VelkViewModel {
public:
    Action<int32_t> OnClickTab;
    Action<> OnClickSearch;
    Action<> OnClickCopyMyId;

    void Setup(const Ptr<FriendList>& model, const std::string& myId);
    void UpdateFriendList(const Ptr<FriendList>& model);
    void OnRemoveAtFriendListItem(int32_t index);
    void OnAddFriendListItem(const Ptr<FriendList>& model, const Ptr<FriendModel>& record);
    void SetSortFilterCondition(const Ptr<SortFilterDirector>& director);

    int32_t Tab() const { return m_Tab.Get(); }
    std::string MyId() const { return m_MyId.Get(); }
    std::string FriendCountTitle() const { return m_FriendCountTitle.Get(); }
    int32_t FriendCount() const { return m_FriendCount.Get(); }
    int32_t FriendMaxCount() const { return m_FriendMaxCount.Get(); }
    const auto& Friends() const { return m_Friends; }

    /// Asks for another list; the tab itself moves once that list has arrived.
    VELK_EVENT(ClickTab, int32_t index) {
        if (index != m_Tab.Get())
            OnClickTab(index);
    }
    VELK_EVENT(ClickSearch) { OnClickSearch(); }
    VELK_EVENT(ClickCopyMyId) { OnClickCopyMyId(); }

private:
    Property<std::string> m_MyId{this, "MyId"};
    Property<int32_t> m_Tab{this, "Tab"};
    DisposableCollection<FriendListItemViewModel> m_Friends{this, "Friends"};
    Property<std::string> m_FriendCountTitle{this, "FriendCountTitle"};
    Property<int32_t> m_FriendCount{this, "FriendCount"};
    Property<int32_t> m_FriendMaxCount{this, "FriendMaxCount"};
    Property<bool> m_IsEmpty{this, "IsEmpty", true};
    DisposableProperty<Ptr<SortFilterConditionButtonViewModel>> m_SortFilterConditionButton{
        this, "SortFilterConditionButton"};
};

} // namespace Velk
