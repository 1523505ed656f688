#pragma once

#include "net/endpoints/social/FriendApis.h"

namespace Velk {

/// What the buttons of another player's profile ask for.
VELK_ENUM(FriendProfileEvent, RequestFollow = 0, Unfollow = 1, CancelRequest = 2, Approval = 3, CancelApplying = 4,
          Message = 5, ShowUnitSkill = 6, ShowUnit = 7);

/// Another player's profile as the friend detail answer gave it, with the relation as the confirmed actions since have
/// left it. It turns the profile's buttons into scene events and builds the friend calls, whose success the screen
/// follows with its own steps.
class UserDetails final : public Object {
public:
    /// Keeps the three; the relation starts as the answer gives it.
    void Setup(std::string personalId, Ptr<Velk::FriendDetailResponse> response,
               Ptr<Velk::UserPartyUnitModel> userPartyUnit);
    /// Keeps the relation and raises `onChangedFriendStatus` with it.
    void UpdateFriendStatus(Velk::FriendStatus status);
    /// Inverts `ActiveUnitDetail` and raises `onToggleUnitDetail` with the new value.
    void ToggleUnitDetail();
    /// Whether the player shown is the one signed in.
    bool IsSelf() const;
    /// Dispatches the event as a scene event without a value.
    void OnEvent(FriendProfileEvent event) const;

    Ptr<FriendDeleteApi> CreateFriendDeleteApi(const FriendModel& record) const;
    Ptr<FriendRequestSendApi> CreateFriendRequestSendApi(const FriendModel& record) const;
    Ptr<FriendRequestCancelApi> CreateFriendRequestCancelApi(const FriendModel& record) const;
    Ptr<FriendRequestAcceptApi> CreateFriendRequestAcceptApi(const FriendModel& record) const;
    Ptr<FriendRequestRejectApi> CreateFriendRequestRejectApi(const FriendModel& record) const;

    const Ptr<Velk::FriendDetailResponse>& FriendDetailResponse() const { return m_FriendDetailResponse; }
    Velk::FriendStatus FriendStatus() const { return m_FriendStatus; }
    const Ptr<Velk::UserPartyUnitModel>& UserPartyUnit() const { return m_UserPartyUnit; }
    bool ActiveUnitDetail() const { return m_ActiveUnitDetail; }
    const std::string& PersonalId() const { return m_PersonalId; }

    Action<Velk::FriendStatus> onChangedFriendStatus;
    Action<bool> onToggleUnitDetail;

private:
    Ptr<Velk::FriendDetailResponse> m_FriendDetailResponse;
    Velk::FriendStatus m_FriendStatus = Velk::FriendStatus::None;
    Ptr<Velk::UserPartyUnitModel> m_UserPartyUnit;
    bool m_ActiveUnitDetail = false;
    std::string m_PersonalId;
};

} // namespace Velk
