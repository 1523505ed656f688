/*
 * Holds the records of the list on show and builds the server calls that fill or change it. A list
 * call's answer replaces the records and counts; a confirmed status call adds or removes one
 * player. Both raise onChangeBaseCollection, so that the owner can sort the records and hand the
 * display order back through UpdateCollection, which raises onListChanged for the rows. Row
 * buttons come in through OnItemButtonEvent and leave as actions; the list sends no request
 * itself.
 */
#include "outgame/friends/FriendList.h"

#include "engine/core/format/Format.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

#include <algorithm>

namespace Velk {

Ptr<FriendListApi> FriendList::CreateFriendListApi() {
    const auto api = Make<FriendListApi>();
    api->OnSuccess.Add(Action<Ptr<FriendListResponse>>([self = Ptr<FriendList>(this)](const auto& answer) {
        // The type is set before the records, because SetListValue raises onListChanged and its
        // listener picks the title, tab and row buttons from CurrentType. Setting it only on
        // success means that a failed request leaves the old list and its type together.
        self->CurrentType = FriendListType::Friend;
        self->SetListValue(Records(answer->Friends.begin(), answer->Friends.end()), answer->FriendCount,
                           answer->FriendCountLimit);
    }));
    return api;
}

Ptr<FriendRequestSentListApi> FriendList::CreateFriendRequestSentListApi() {
    const auto api = Make<FriendRequestSentListApi>();
    api->OnSuccess.Add(Action<Ptr<FriendRequestSentListResponse>>([self = Ptr<FriendList>(this)](const auto& answer) {
        self->CurrentType = FriendListType::Applying;
        self->SetListValue(Records(answer->Friends.begin(), answer->Friends.end()), answer->SentCount,
                           answer->SentCountLimit);
    }));
    return api;
}

Ptr<FriendRequestReceivedListApi> FriendList::CreateFriendRequestReceivedListApi() {
    const auto api = Make<FriendRequestReceivedListApi>();
    api->OnSuccess.Add(
        Action<Ptr<FriendRequestReceivedListResponse>>([self = Ptr<FriendList>(this)](const auto& answer) {
            self->CurrentType = FriendListType::Approval;
            self->SetListValue(Records(answer->Friends.begin(), answer->Friends.end()), answer->ReceivedCount,
                               answer->ReceivedCountLimit);
        }));
    return api;
}

void FriendList::SetListValue(const Records& records, int32_t count, int32_t maxCount) {
    m_FriendList.clear();
    // Null entries are dropped because later code reads UserId from each record without a check.
    // The counts stay as the server gave them: three entries with one null keep two records, but
    // the count passed in is not lowered.
    std::ranges::copy_if(records, std::back_inserter(m_FriendList),
                         [](const auto& record) { return record != nullptr; });
    // Raised before the final onListChanged, so that a sort run by the handler can refill the
    // display copy first. That sort raises onListChanged too, still with the old counts; the last
    // call below shows the new ones.
    onChangeBaseCollection(Ptr<FriendList>(this));
    FriendCount = count;
    FriendMaxCount = maxCount;
    onListChanged(Ptr<FriendList>(this));
}

// Leaves CurrentType and the friend records alone. It raises no onChangeBaseCollection, since the
// sort takes its input from BaseCollection, which returns the friend records and not these.
void FriendList::SetListValue(const std::vector<Ptr<RecentPlayedUserModel>>& records, int32_t count, int32_t maxCount) {
    m_PlayedUserList = records;
    FriendCount = count;
    FriendMaxCount = maxCount;
    onListChanged(Ptr<FriendList>(this));
}

// Replaces only the display copy; the server's order stays in m_FriendList for the next sort.
// Raising onChangeBaseCollection here would send the owner back into sorting.
void FriendList::UpdateCollection(std::vector<Ptr<FriendModel>> newCollection, const Ptr<SortFilterDirector>&) {
    m_SortedFrirendModel = std::move(newCollection);
    onListChanged(Ptr<FriendList>(this));
}

Ptr<FriendDetailApi> FriendList::CreateFriendDetailApi(const FriendModel& record) const {
    const auto api = Make<FriendDetailApi>();
    api->Param->ToUserId = record.UserId;
    return api;
}

template <class TApi>
Ptr<TApi> FriendList::WithStatusChange(Ptr<TApi> api, FriendStatus status, const Ptr<FriendModel>& record) {
    // The handler keeps its own Ptr to the list and to the record, so both can still be used when
    // the answer arrives. The status is fixed when the call is built and applied only on success,
    // so a refused call leaves the list unchanged.
    api->OnSuccess.Add(Action<Ptr<typename TApi::Response>>(
        [self = Ptr<FriendList>(this), status, record](const auto&) { self->OnChangedFriendStatus(status, record); }));
    return api;
}

Ptr<FriendRequestSendApi> FriendList::CreateFriendRequestSendApi(const Ptr<FriendModel>& record) {
    const auto api = Make<FriendRequestSendApi>();
    api->Param->ToUserId = record->UserId;
    return WithStatusChange(api, FriendStatus::Sent, record);
}

Ptr<FriendRequestCancelApi> FriendList::CreateFriendRequestCancelApi(const Ptr<FriendModel>& record) {
    const auto api = Make<FriendRequestCancelApi>();
    api->Param->ToUserId = record->UserId;
    return WithStatusChange(api, FriendStatus::None, record);
}

Ptr<FriendRequestAcceptApi> FriendList::CreateFriendRequestAcceptApi(const Ptr<FriendModel>& record) {
    const auto api = Make<FriendRequestAcceptApi>();
    // Accepting and rejecting name the other player as the sender of the request, hence
    // FromUserId; sending, cancelling and deleting use ToUserId.
    api->Param->FromUserId = record->UserId;
    return WithStatusChange(api, FriendStatus::Friend, record);
}

Ptr<FriendRequestRejectApi> FriendList::CreateFriendRequestRejectApi(const Ptr<FriendModel>& record) {
    const auto api = Make<FriendRequestRejectApi>();
    api->Param->FromUserId = record->UserId;
    return WithStatusChange(api, FriendStatus::None, record);
}

Ptr<FriendDeleteApi> FriendList::CreateFriendDeleteApi(const Ptr<FriendModel>& record) {
    const auto api = Make<FriendDeleteApi>();
    api->Param->ToUserId = record->UserId;
    return WithStatusChange(api, FriendStatus::None, record);
}

void FriendList::OnChangedFriendStatus(FriendStatus status, const Ptr<FriendModel>& record) {
    if (!record)
        return;
    // The status is compared with the list on show at the time of the answer, not with the one on
    // show when the button was pressed.
    if (IsFriendMatchListType(status))
        AddFriendListItem(record);
    else
        RemoveFriendListItem(*record);
}

// Tells whether a player with this status belongs in the current list. Accepting a request on the
// Approval list gives Friend, but that list takes only Receive, so the result is false and the
// player is removed from it.
bool FriendList::IsFriendMatchListType(FriendStatus status) const {
    switch (CurrentType) {
    case FriendListType::Friend:
        return status == FriendStatus::Friend || status == FriendStatus::RealFriend;
    case FriendListType::Applying:
        return status == FriendStatus::Sent;
    case FriendListType::Approval:
        return status == FriendStatus::Receive;
    default:
        return false;
    }
}

void FriendList::AddFriendListItem(const Ptr<FriendModel>& record) {
    m_FriendList.push_back(record);
    // From here on the count follows the records held, not the number the server last reported.
    FriendCount = static_cast<int32_t>(m_FriendList.size());
    onChangeBaseCollection(Ptr<FriendList>(this));
    onListAddItem(Ptr<FriendList>(this), record);
}

void FriendList::RemoveFriendListItem(const FriendModel& record) {
    // Compares ids, not pointers, because the record may come from another answer, such as the one
    // behind a profile.
    const auto found = std::ranges::find_if(
        m_FriendList, [&](const Ptr<FriendModel>& each) { return std::string(each->UserId) == record.UserId; });
    if (found != m_FriendList.end()) {
        // The index must be taken before erase, which invalidates the iterator. Removing the
        // second of three players reports index 1 and leaves a count of 2.
        const auto index = static_cast<int32_t>(found - m_FriendList.begin());
        m_FriendList.erase(found);
        FriendCount = static_cast<int32_t>(m_FriendList.size());
        onListRemoveAt(index);
    }
    // Raised even when no player matched, so the owner may sort an unchanged list again.
    onChangeBaseCollection(Ptr<FriendList>(this));
}

void FriendList::OnItemButtonEvent(FriendListEvent event, const Ptr<FriendModel>& record) {
    switch (event) {
    case FriendListEvent::Party:
        onParty(record);
        break;
    case FriendListEvent::Unfollow:
        onUnfollow(record);
        break;
    case FriendListEvent::CancelApplying:
        onCancelApplying(record);
        break;
    case FriendListEvent::Approval:
        onApproval(record);
        break;
    case FriendListEvent::CancelRequest:
        onCancelRequest(record);
        break;
    case FriendListEvent::RequestFollow:
        onRequestFollow(record);
        break;
    default:
        break;
    }
}

std::string FriendText::ConfirmUnfollow(const std::string& name) {
    return Format(TextHolder::SystemTxt(TextIdSystem::ConfirmUnfollowFriend), name);
}
std::string FriendText::RequestFollow() {
    return TextHolder::SystemTxt(TextIdSystem::FriendRequestFollow);
}
std::string FriendText::Unfollow() {
    return TextHolder::SystemTxt(TextIdSystem::FriendUnfollow);
}
std::string FriendText::Approved() {
    return TextHolder::SystemTxt(TextIdSystem::FriendApproveRequest);
}
// Belongs to declining a received request: the scene shows it after the reject call, not after
// withdrawing a sent one.
std::string FriendText::CancelRequest() {
    return TextHolder::SystemTxt(TextIdSystem::FriendRejectRequest);
}

} // namespace Velk
