/*
 * Keeps the state behind one player's profile and builds the friend calls for it. The calls are
 * returned unsent, and building one does not touch the relation; the caller sends it and reports
 * the outcome through `UpdateFriendStatus`, which tells the listeners.
 */
#include "outgame/friends/UserDetails.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/registry/UserManager.h"

namespace Velk {

void UserDetails::Setup(std::string personalId, Ptr<Velk::FriendDetailResponse> response,
                        Ptr<Velk::UserPartyUnitModel> userPartyUnit) {
    m_PersonalId = std::move(personalId);
    m_FriendDetailResponse = std::move(response);
    m_UserPartyUnit = std::move(userPartyUnit);
    // Reads the member, as `response` has been moved from by now. No answer counts as no relation.
    m_FriendStatus = m_FriendDetailResponse ? m_FriendDetailResponse->FriendStatus : Velk::FriendStatus::None;
}

void UserDetails::UpdateFriendStatus(Velk::FriendStatus status) {
    // Stored before the event is raised, so a listener that reads `FriendStatus()` already sees
    // the new value.
    m_FriendStatus = status;
    onChangedFriendStatus(status);
}

void UserDetails::ToggleUnitDetail() {
    m_ActiveUnitDetail = !m_ActiveUnitDetail;
    onToggleUnitDetail(m_ActiveUnitDetail);
}

bool UserDetails::IsSelf() const {
    if (!m_FriendDetailResponse || !m_FriendDetailResponse->Friend)
        return false;
    const std::string myUserId = UserManager::GetMyUserId();
    // An empty own id never matches; without this test it would equal a record whose id is empty
    // too.
    return !myUserId.empty() && std::string(m_FriendDetailResponse->Friend->UserId) == myUserId;
}

void UserDetails::OnEvent(FriendProfileEvent event) const {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(event);
}

Ptr<FriendDeleteApi> UserDetails::CreateFriendDeleteApi(const FriendModel& record) const {
    const auto api = Make<FriendDeleteApi>();
    // The other player is the receiver here, as in sending and cancelling a request.
    api->Param->ToUserId = record.UserId;
    return api;
}

Ptr<FriendRequestSendApi> UserDetails::CreateFriendRequestSendApi(const FriendModel& record) const {
    const auto api = Make<FriendRequestSendApi>();
    api->Param->ToUserId = record.UserId;
    return api;
}

Ptr<FriendRequestCancelApi> UserDetails::CreateFriendRequestCancelApi(const FriendModel& record) const {
    const auto api = Make<FriendRequestCancelApi>();
    api->Param->ToUserId = record.UserId;
    return api;
}

Ptr<FriendRequestAcceptApi> UserDetails::CreateFriendRequestAcceptApi(const FriendModel& record) const {
    const auto api = Make<FriendRequestAcceptApi>();
    // Accepting and rejecting concern a request that the other player made, so their id goes in as
    // the sender.
    api->Param->FromUserId = record.UserId;
    return api;
}

Ptr<FriendRequestRejectApi> UserDetails::CreateFriendRequestRejectApi(const FriendModel& record) const {
    const auto api = Make<FriendRequestRejectApi>();
    api->Param->FromUserId = record.UserId;
    return api;
}

} // namespace Velk
