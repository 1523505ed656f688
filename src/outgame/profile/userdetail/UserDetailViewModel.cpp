/*
 * Turns a UserDetails into the bindable values of another player's detail screen. Setup copies the
 * unit, the comment, the activity and the privacy setting once, then subscribes to the details, so
 * that a later change of relation or a toggle of the unit detail updates the properties without
 * another Setup. ApplyFriendStatus is the shared path for the first fill and for later changes,
 * and it relies on the privacy setting that Setup has stored.
 */
#include "outgame/profile/userdetail/UserDetailViewModel.h"

#include "data/party/UserPartyUnitModel.h"
#include "data/social/FriendRecords.h"
#include "outgame/friends/UserDetails.h"
#include "outgame/profile/ProfileWidgets.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/status/GenericStatusViewModel.h"

namespace Velk {
namespace {

bool IsFriend(FriendStatus status) {
    return status == FriendStatus::Friend || status == FriendStatus::RealFriend;
}

} // namespace

VELK_REGISTER(UserDetailViewModel) {}

// The three child view models are made once and then refilled in place, so the accessors below can
// cast them back to their own types and use them without a null check.
UserDetailViewModel::UserDetailViewModel() {
    m_CharacterThumbnail.Set(Make<ThumbnailViewModel>());
    m_MountMonsterThumbnail.Set(Make<ProfileThumbnailViewModel>());
    m_ProfileUnitDetail.Set(Make<ProfileUnitViewModel>());
}

Ptr<ThumbnailViewModel> UserDetailViewModel::CharacterThumbnail() const {
    return m_CharacterThumbnail.Get().As<ThumbnailViewModel>();
}

Ptr<ProfileThumbnailViewModel> UserDetailViewModel::MountMonsterThumbnail() const {
    return m_MountMonsterThumbnail.Get().As<ProfileThumbnailViewModel>();
}

Ptr<ProfileUnitViewModel> UserDetailViewModel::ProfileUnitDetail() const {
    return m_ProfileUnitDetail.Get().As<ProfileUnitViewModel>();
}

void UserDetailViewModel::Setup(const Ptr<UserDetails>& details) {
    if (!details)
        return;
    const Ptr<FriendDetailResponse>& response = details->FriendDetailResponse();
    Ptr<UserPartyUnitModel> unit = details->UserPartyUnit();
    // A unit given by the opener wins; the answer's first unit is the fallback, and with neither
    // the unit stays null.
    if (!unit && response && !response->UserPartyUnits.empty())
        unit = response->UserPartyUnits.front();
    const Ptr<FriendModel> friendModel = response ? response->Friend : nullptr;
    if (friendModel && friendModel->CharacterThumbnail)
        CharacterThumbnail()->Setup(*friendModel->CharacterThumbnail, IsFriend(details->FriendStatus()));
    else
        CharacterThumbnail()->SetupUnset();
    // A player without a unit shows empty slots.
    if (unit)
        MountMonsterThumbnail()->Setup(unit->UserMountMonster());
    else
        MountMonsterThumbnail()->Unset();
    m_CommentLabel.Set(friendModel ? std::string(friendModel->Message) : std::string());
    if (unit)
        ProfileUnitDetail()->Setup(unit);
    m_ActiveProfileUnitDetail.Set(details->ActiveUnitDetail());
    // Has to be stored before ApplyFriendStatus runs, which reads it to decide whether the unit
    // detail is hidden.
    m_PrivacySettings = friendModel ? friendModel->PrivacySettings : FriendPrivacySettings::All;
    ApplyFriendStatus(details->FriendStatus());
    // An unset activity counts as online.
    const UserActiveType active = friendModel ? friendModel->ActiveType : UserActiveType{};
    m_OnlineStatusIsOnlineLabel.Set(active == UserActiveType::Login || static_cast<int>(active) == 0);
    m_OnlineStatusIsDungeonLabel.Set(active == UserActiveType::Dungeon);
    m_OnlineStatusIsOfflineLabel.Set(active == UserActiveType::Logout);
    m_OfflineLoginDate.Set(friendModel ? friendModel->ActiveAt : DateTime());
    details->onChangedFriendStatus.Add(this, &UserDetailViewModel::ApplyFriendStatus);
    details->onToggleUnitDetail.Add(this, &UserDetailViewModel::ShowUnitDetail);
}

// Each button follows from the relation alone: Receive shows approval and refusal together, and
// both friend states show unfollow and message.
void UserDetailViewModel::ApplyFriendStatus(FriendStatus status) {
    m_ActiveSubmitButton.Set(status == FriendStatus::None);
    m_ActiveApprovalButton.Set(status == FriendStatus::Receive);
    m_ActiveCancelRequestButton.Set(status == FriendStatus::Receive);
    m_ActiveCancelApplyingButton.Set(status == FriendStatus::Sent);
    m_ActiveUnfollowButton.Set(IsFriend(status));
    m_ActiveMessageButton.Set(IsFriend(status));
    // The picture wears the friend mark while the players are friends.
    CharacterThumbnail()->SetIsFriend(IsFriend(status));
    // Secret hides the unit from friends too, while Friend hides it from others. With the setting
    // Friend, a change from Sent to Friend turns hidden from true to false, so the unit appears at
    // once.
    const bool hidden = m_PrivacySettings == FriendPrivacySettings::Secret ||
                        (m_PrivacySettings == FriendPrivacySettings::Friend && !IsFriend(status));
    m_ActiveUnitDetail.Set(!hidden);
    m_ActiveUnitDetailSecretLabel.Set(hidden);
}

} // namespace Velk
