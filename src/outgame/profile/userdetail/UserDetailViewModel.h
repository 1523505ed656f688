#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/social/SocialEnums.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

class ProfileThumbnailViewModel;
class ProfileUnitViewModel;
class ThumbnailViewModel;
class UserDetails;
struct UserPartyUnitModel;

/// Another player's detail: the character and mount monster of a unit, the comment, whether the player is online,
/// in a dungeon or away and since when, the unit's members unless the player keeps them private, and the friend
/// buttons that the relation offers.
class UserDetailViewModel final : public VelkViewModel {
public:
    UserDetailViewModel();

    /// Fills from the details now, and follows their relation and the unit detail's toggle.
    void Setup(const Ptr<UserDetails>& details);

    Ptr<ThumbnailViewModel> CharacterThumbnail() const;
    Ptr<ProfileThumbnailViewModel> MountMonsterThumbnail() const;
    Ptr<ProfileUnitViewModel> ProfileUnitDetail() const;
    std::string CommentLabel() const { return m_CommentLabel.Get(); }
    bool ActiveProfileUnitDetail() const { return m_ActiveProfileUnitDetail.Get(); }
    bool ActiveSubmitButton() const { return m_ActiveSubmitButton.Get(); }
    bool ActiveApprovalButton() const { return m_ActiveApprovalButton.Get(); }
    bool ActiveCancelRequestButton() const { return m_ActiveCancelRequestButton.Get(); }
    bool ActiveCancelApplyingButton() const { return m_ActiveCancelApplyingButton.Get(); }
    bool ActiveUnfollowButton() const { return m_ActiveUnfollowButton.Get(); }
    bool ActiveMessageButton() const { return m_ActiveMessageButton.Get(); }
    bool ActiveUnitDetail() const { return m_ActiveUnitDetail.Get(); }
    bool ActiveUnitDetailSecretLabel() const { return m_ActiveUnitDetailSecretLabel.Get(); }
    bool OnlineStatusIsOnlineLabel() const { return m_OnlineStatusIsOnlineLabel.Get(); }
    bool OnlineStatusIsDungeonLabel() const { return m_OnlineStatusIsDungeonLabel.Get(); }
    bool OnlineStatusIsOfflineLabel() const { return m_OnlineStatusIsOfflineLabel.Get(); }
    DateTime OfflineLoginDate() const { return m_OfflineLoginDate.Get(); }

private:
    VELK_REFLECT(UserDetailViewModel);

    /// The buttons of the relation, and whether the unit detail may show under the player's privacy setting.
    void ApplyFriendStatus(FriendStatus status);
    void ShowUnitDetail(bool isActive) { m_ActiveProfileUnitDetail.Set(isActive); }

    Property<Ptr<ViewModel>> m_CharacterThumbnail{this, "CharacterThumbnail"};
    Property<Ptr<ViewModel>> m_MountMonsterThumbnail{this, "MountMonsterThumbnail"};
    Property<std::string> m_CommentLabel{this, "CommentLabel"};
    Property<Ptr<ViewModel>> m_ProfileUnitDetail{this, "ProfileUnitDetail"};
    Property<bool> m_ActiveProfileUnitDetail{this, "ActiveProfileUnitDetail"};
    Property<bool> m_ActiveSubmitButton{this, "ActiveSubmitButton"};
    Property<bool> m_ActiveApprovalButton{this, "ActiveApprovalButton"};
    Property<bool> m_ActiveCancelRequestButton{this, "ActiveCancelRequestButton"};
    Property<bool> m_ActiveCancelApplyingButton{this, "ActiveCancelApplyingButton"};
    Property<bool> m_ActiveUnfollowButton{this, "ActiveUnfollowButton"};
    Property<bool> m_ActiveMessageButton{this, "ActiveMessageButton"};
    Property<bool> m_ActiveUnitDetail{this, "ActiveUnitDetail"};
    Property<bool> m_ActiveUnitDetailSecretLabel{this, "ActiveUnitDetailSecretLabel"};
    Property<bool> m_OnlineStatusIsOnlineLabel{this, "OnlineStatusIsOnlineLabel"};
    Property<bool> m_OnlineStatusIsDungeonLabel{this, "OnlineStatusIsDungeonLabel"};
    Property<bool> m_OnlineStatusIsOfflineLabel{this, "OnlineStatusIsOfflineLabel"};
    Property<DateTime> m_OfflineLoginDate{this, "OfflineLoginDate"};

    FriendPrivacySettings m_PrivacySettings = FriendPrivacySettings::All;
};

} // namespace Velk
