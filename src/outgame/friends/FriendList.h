#pragma once

#include "data/social/FriendRecords.h"
#include "net/endpoints/social/FriendApis.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"

namespace Velk {

/// Which of the three lists is on show.
VELK_ENUM(FriendListType, Friend = 0, Applying = 1, Approval = 2);

/// What a row or the screen asks for.
VELK_ENUM(FriendListEvent, ChangeType = 0, AddFriendWindow = 1, Party = 2, Unfollow = 3, CancelApplying = 4,
          Approval = 5, CancelRequest = 6, RequestFollow = 7);

/// The list on show: the players as the server sent them, the copy that the sort put in display order, the count and
/// the server's limit. It builds the friend calls, and each confirmed one adds the player to the list or takes them
/// out, so that the list stays as a new request would return it.
class FriendList : public Object, public ISortUI<FriendModel> {
public:
    using Records = std::vector<Ptr<FriendModel>>;

    Action<Ptr<FriendList>> onListChanged;
    /// The index is into the players as the server sent them.
    Action<int32_t> onListRemoveAt;
    Action<Ptr<FriendList>, Ptr<FriendModel>> onListAddItem;
    Action<Ptr<FriendModel>, FriendStatus> onChangeItem;
    Action<Ptr<FriendModel>> onParty;
    Action<Ptr<FriendModel>> onUnfollow;
    Action<Ptr<FriendModel>> onCancelApplying;
    Action<Ptr<FriendModel>> onApproval;
    Action<Ptr<FriendModel>> onCancelRequest;
    Action<Ptr<FriendModel>> onRequestFollow;
    /// A row's player picture was tapped: the owner shows that player's detail.
    Action<Ptr<FriendModel>> onUserDetail;
    /// After every change of the players as the server sent them; the owner sorts them anew.
    Action<Ptr<FriendList>> onChangeBaseCollection;

    const Records& FriendModels() const { return m_SortedFrirendModel; }
    const std::vector<Ptr<RecentPlayedUserModel>>& PlayedUsers() const { return m_PlayedUserList; }
    FriendListType CurrentType = FriendListType::Friend;
    int32_t FriendCount = 0;
    int32_t FriendMaxCount = 0;

    Ptr<FriendListApi> CreateFriendListApi();
    Ptr<FriendRequestSentListApi> CreateFriendRequestSentListApi();
    Ptr<FriendRequestReceivedListApi> CreateFriendRequestReceivedListApi();

    void SetListValue(const Records& records, int32_t count, int32_t maxCount);
    void SetListValue(const std::vector<Ptr<RecentPlayedUserModel>>& records, int32_t count, int32_t maxCount);

    std::vector<Ptr<FriendModel>> BaseCollection() const override { return m_FriendList; }
    void UpdateCollection(std::vector<Ptr<FriendModel>> newCollection,
                          const Ptr<SortFilterDirector>& director) override;

    Ptr<FriendDetailApi> CreateFriendDetailApi(const FriendModel& record) const;
    Ptr<FriendRequestSendApi> CreateFriendRequestSendApi(const Ptr<FriendModel>& record);
    Ptr<FriendRequestCancelApi> CreateFriendRequestCancelApi(const Ptr<FriendModel>& record);
    Ptr<FriendRequestAcceptApi> CreateFriendRequestAcceptApi(const Ptr<FriendModel>& record);
    Ptr<FriendRequestRejectApi> CreateFriendRequestRejectApi(const Ptr<FriendModel>& record);
    Ptr<FriendDeleteApi> CreateFriendDeleteApi(const Ptr<FriendModel>& record);

    /// A confirmed change of the relation with that player, here or on their profile.
    void OnChangedFriendStatus(FriendStatus status, const Ptr<FriendModel>& record);
    bool IsFriendMatchListType(FriendStatus status) const;
    void AddFriendListItem(const Ptr<FriendModel>& record);
    void RemoveFriendListItem(const FriendModel& record);

    /// A row's button: the events Party to RequestFollow; the others do nothing.
    void OnItemButtonEvent(FriendListEvent event, const Ptr<FriendModel>& record);

private:
    /// Adds the model's step to the call: the status change once the server has confirmed it.
    template <class TApi>
    Ptr<TApi> WithStatusChange(Ptr<TApi> api, FriendStatus status, const Ptr<FriendModel>& record);

    Records m_FriendList;
    Records m_SortedFrirendModel;
    std::vector<Ptr<RecentPlayedUserModel>> m_PlayedUserList;
};

/// The texts of the friend dialogs.
struct FriendText {
    static std::string ConfirmUnfollow(const std::string& name);
    static std::string RequestFollow();
    static std::string Unfollow();
    static std::string Approved();
    static std::string CancelRequest();
};

} // namespace Velk
