#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/transitions/UITransitionPlayerViewModel.h"
#include "data/GameEnums.h"
#include "data/social/SocialEnums.h"
#include "outgame/lists/status/ItemStatusFrameViewModel.h"
#include "outgame/profile/ProfileWidgets.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/status/GenericStatusViewModel.h"

namespace Velk {

class Profile;
class UserDetails;
struct PlayRecordGroupModel;
struct UserAttributeModel;
struct UserPartyUnitModel;

using FlickSkillIcons = std::vector<std::pair<ComboCommandType, int32_t>>;

/// The profile of the player: the status frame with name, id and title, the comment, the unit on show with its
/// status, members and flick skills, and the play records.
class ProfileViewModel final : public VelkViewModel {
public:
    /// Shows or hides the screen's own part, as its transition plays it.
    using HeaderAnimationEvent = UITransitionPlayerBinderEvent;

    ProfileViewModel();

    /// The player's own profile, with the edit buttons; the comment follows the profile's changes.
    void Setup(const Ptr<Profile>& profile);
    /// Another player's profile, with the buttons that fit the relation, which follow its changes.
    void Setup(const Ptr<UserDetails>& details);
    /// The friend buttons and label for a friend, the others otherwise, the withdraw button for a sent request.
    void SetFooterButtonGroupActive(FriendStatus friendStatus);
    /// One list per group of play records, in the given order, in place of the lists before.
    void CreateRecordListItem(const std::vector<Ptr<PlayRecordGroupModel>>& playRecordGroups);
    void ShowHeader() { m_HeaderAnimation.Set(HeaderAnimationEvent::Show); }
    void HideHeader() { m_HeaderAnimation.Set(HeaderAnimationEvent::Hide); }

    std::string CommentLabel() const { return m_CommentLabel.Get(); }
    const Ptr<ItemStatusFrameViewModel>& StatusFrame() const { return m_StatusFrameViewModel; }
    int32_t RecordGroupCount() const { return m_ProfileRecordList.Count(); }
    HeaderAnimationEvent HeaderAnimation() const { return m_HeaderAnimation.Get(); }
    bool MyProfileButtonGroupActive() const { return m_MyProfileButtonGroupActive.Get(); }
    bool FriendProfileButtonGroupActive() const { return m_FriendProfileButtonGroupActive.Get(); }
    bool OtherProfileButtonGroupActive() const { return m_OtherProfileButtonGroupActive.Get(); }
    bool FriendLabelActive() const { return m_FriendLabelActive.Get(); }
    bool IsRequestCancelActive() const { return m_IsRequestCancelActive.Get(); }
    bool IsApprovalActive() const { return m_IsApprovalActive.Get(); }
    bool IsSelfInFriendProfile() const { return m_IsSelfInFriendProfile.Get(); }

    Action<> OnClickClose;
    EventContainer<> m_OnClickFlickSkillIcon{this, "OnClickFlickSkillIcon"};
    EventContainer<> m_OnClickStatusDetail{this, "OnClickStatusDetail"};
    EventContainer<> m_OnChangeName{this, "OnChangeName"};
    EventContainer<> m_OnChangeComment{this, "OnChangeComment"};
    EventContainer<> m_OnChangeEmblem{this, "OnChangeEmblem"};
    EventContainer<> m_OnChangePublicSetting{this, "OnChangePublicSetting"};
    EventContainer<> m_OnUnfollow{this, "OnUnfollow"};
    EventContainer<> m_OnRequestFollow{this, "OnRequestFollow"};
    EventContainer<> m_CancelRequest{this, "CancelRequest"};
    EventContainer<> m_Approval{this, "Approval"};

    VELK_EVENT(ClickTab, int32_t tab) { m_Tab.Set(tab); }
    VELK_EVENT(ClickClose) { OnClickClose(); }

private:
    void SetupUnit(const Ptr<UserPartyUnitModel>& unit);
    void UpdateComment(const Ptr<UserAttributeModel>& attribute);

    Property<int32_t> m_InitialTab{this, "InitialTab"};
    Property<int32_t> m_Tab{this, "Tab"};
    Property<Ptr<ItemStatusFrameViewModel>> m_StatusFrame{this, "StatusFrame"};
    Property<bool> m_FriendLabelActive{this, "FriendLabelActive"};
    Collection<ProfileRecordListViewModel> m_ProfileRecordList{this, "ProfileRecordList"};
    Property<std::string> m_CommentLabel{this, "CommentLabel"};
    Property<bool> m_CommentButtonActive{this, "CommentButtonActive"};
    Property<Ptr<GenericStatusViewModel>> m_GenericStatus{this, "GenericStatus"};
    Property<Ptr<ThumbnailViewModel>> m_CharacterThumbnail{this, "CharacterThumbnail"};
    Property<Ptr<ThumbnailViewModel>> m_MountMonsterThumbnail{this, "MountMonsterThumbnail"};
    Property<FlickSkillIcons> m_FlickSkillIcon{this, "FlickSkillIcon", FlickSkillIcons()};
    Property<bool> m_MyProfileButtonGroupActive{this, "MyProfileButtonGroupActive"};
    Property<bool> m_FriendProfileButtonGroupActive{this, "FriendProfileButtonGroupActive"};
    Property<bool> m_OtherProfileButtonGroupActive{this, "OtherProfileButtonGroupActive"};
    Property<bool> m_IsRequestCancelActive{this, "IsRequestCancelActive"};
    /// A received request, which the accept button answers.
    Property<bool> m_IsApprovalActive{this, "IsApprovalActive"};
    Property<bool> m_IsSelfInFriendProfile{this, "IsSelfInFriendProfile"};
    Property<HeaderAnimationEvent> m_HeaderAnimation{this, "HeaderAnimation"};
    Ptr<ItemStatusFrameViewModel> m_StatusFrameViewModel;
};

} // namespace Velk
