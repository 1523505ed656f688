/*
 * Fills one profile layout from either of two sources: the player's own Profile or another
 * player's UserDetails. Each Setup overload fills the status frame, unit and comment, chooses the
 * button groups, and ties the buttons to the OnEvent of its source. Both share SetupUnit for the
 * unit's status, thumbnails and skill icons. Afterwards the source drives the updates: the Profile
 * reports attribute changes to UpdateComment, and the UserDetails reports relation changes to
 * SetFooterButtonGroupActive.
 */
#include "outgame/profile/ProfileViewModel.h"

#include "data/account/ProgressRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "outgame/friends/UserDetails.h"
#include "outgame/lists/status/ItemStatusFrameViewModel.h"
#include "outgame/profile/Profile.h"
#include "outgame/profile/ProfileScene.h"
#include "outgame/profile/ProfileWidgets.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/status/GenericStatusViewModel.h"
#include "outgame/units/status/UIGenericStatus.h"

namespace Velk {

// The nested view models are made here, once, so that the properties hold an object before either
// Setup runs; Setup and SetupUnit then fill these objects in place.
ProfileViewModel::ProfileViewModel() {
    m_StatusFrameViewModel = Make<ItemStatusFrameViewModel>();
    m_StatusFrame.Set(m_StatusFrameViewModel);
    m_GenericStatus.Set(Make<GenericStatusViewModel>());
    m_CharacterThumbnail.Set(Make<ThumbnailViewModel>());
    m_MountMonsterThumbnail.Set(Make<ThumbnailViewModel>());
}

void ProfileViewModel::Setup(const Ptr<Profile>& profile) {
    m_StatusFrameViewModel->Setup(profile);
    m_FriendLabelActive.Set(false);
    SetupUnit(profile->UserPartyUnitModel());
    m_MyProfileButtonGroupActive.Set(true);
    m_FriendProfileButtonGroupActive.Set(false);
    m_OtherProfileButtonGroupActive.Set(false);
    // The direct call shows the current comment at once, and the subscription after it covers
    // later changes.
    UpdateComment(profile->UserAttribute());
    profile->onUpdateAttribute.Add(this, &ProfileViewModel::UpdateComment);
    m_CommentButtonActive.Set(true);
    // Each handler holds its own Ptr to the profile, so the source stays alive as long as a button
    // can still call it.
    const auto dispatch = [this, profile](ProfileScene::Event event) {
        return Action<>(this, [profile, event] { profile->OnEvent(event); });
    };
    m_OnClickFlickSkillIcon.AddHandler(dispatch(ProfileScene::Event::ShowUnitSkill));
    m_OnClickStatusDetail.AddHandler(dispatch(ProfileScene::Event::ShowUnit));
    m_OnChangeName.AddHandler(dispatch(ProfileScene::Event::ChangeName));
    m_OnChangeComment.AddHandler(dispatch(ProfileScene::Event::ChangeComment));
    m_OnChangeEmblem.AddHandler(dispatch(ProfileScene::Event::ChangeEmblem));
    m_OnChangePublicSetting.AddHandler(dispatch(ProfileScene::Event::ChangePublicSetting));
}

// The response may be null or hold no units. The unit part is then left as the constructor made
// it, and the comment is empty. Of several units only the first is shown.
void ProfileViewModel::Setup(const Ptr<UserDetails>& details) {
    const Ptr<FriendDetailResponse>& response = details->FriendDetailResponse();
    m_StatusFrameViewModel->Setup(*details);
    if (response && !response->UserPartyUnits.empty())
        SetupUnit(response->UserPartyUnits.front());
    SetFooterButtonGroupActive(details->FriendStatus());
    m_CommentLabel.Set(response && response->Friend ? std::string(response->Friend->Message) : std::string());
    m_CommentButtonActive.Set(false);
    const auto dispatch = [this, details](FriendProfileEvent event) {
        return Action<>(this, [details, event] { details->OnEvent(event); });
    };
    m_OnClickFlickSkillIcon.AddHandler(dispatch(FriendProfileEvent::ShowUnitSkill));
    m_OnClickStatusDetail.AddHandler(dispatch(FriendProfileEvent::ShowUnit));
    m_OnUnfollow.AddHandler(dispatch(FriendProfileEvent::Unfollow));
    m_OnRequestFollow.AddHandler(dispatch(FriendProfileEvent::RequestFollow));
    m_CancelRequest.AddHandler(dispatch(FriendProfileEvent::CancelApplying));
    m_Approval.AddHandler(dispatch(FriendProfileEvent::Approval));
    details->onChangedFriendStatus.Add(this, &ProfileViewModel::SetFooterButtonGroupActive);
    m_IsSelfInFriendProfile.Set(details->IsSelf());
}

// Exactly one of the friend and other groups is on. For Sent, isFriend is false, so the other
// group shows with the withdraw button on and the accept button off. For RealFriend, the friend
// group and label are on and both request buttons are off.
void ProfileViewModel::SetFooterButtonGroupActive(FriendStatus friendStatus) {
    const bool isFriend = friendStatus == FriendStatus::Friend || friendStatus == FriendStatus::RealFriend;
    m_MyProfileButtonGroupActive.Set(false);
    m_FriendProfileButtonGroupActive.Set(isFriend);
    m_OtherProfileButtonGroupActive.Set(!isFriend);
    m_FriendLabelActive.Set(isFriend);
    m_IsRequestCancelActive.Set(friendStatus == FriendStatus::Sent);
    m_IsApprovalActive.Set(friendStatus == FriendStatus::Receive);
}

// A null unit changes nothing, so whatever the widgets held before stays.
void ProfileViewModel::SetupUnit(const Ptr<UserPartyUnitModel>& unit) {
    if (!unit)
        return;
    m_GenericStatus.Get()->Setup(Make<UIGenericStatus>(*unit));
    // A part whose master record is missing is left out, as its status is.
    if (const auto character = unit->UserCharacter(); character && character->PlayableCharacter())
        m_CharacterThumbnail.Get()->Setup(character, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY, false);
    // Three cases: a mount monster with its master record fills the thumbnail, no mount monster
    // sets it to unset, and one without its master record matches neither branch and leaves the
    // thumbnail untouched.
    const auto mountMonster = unit->UserMountMonster();
    if (mountMonster && mountMonster->MountMonster())
        m_MountMonsterThumbnail.Get()->Setup(mountMonster, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    else if (!mountMonster)
        m_MountMonsterThumbnail.Get()->SetupUnset();
    m_FlickSkillIcon.Set(unit->GetCommandTypesAssigned());
}

// The lists are built completely first and then added in one call. With no groups, the collection
// is just cleared.
void ProfileViewModel::CreateRecordListItem(const std::vector<Ptr<PlayRecordGroupModel>>& playRecordGroups) {
    m_ProfileRecordList.Clear();
    std::vector<Ptr<ProfileRecordListViewModel>> groups;
    for (const Ptr<PlayRecordGroupModel>& group : playRecordGroups) {
        const auto viewModel = Make<ProfileRecordListViewModel>();
        viewModel->Setup(group);
        groups.push_back(viewModel);
    }
    m_ProfileRecordList.AddRange(groups);
}

// A null attribute empties the label instead of keeping the old comment.
void ProfileViewModel::UpdateComment(const Ptr<UserAttributeModel>& attribute) {
    m_CommentLabel.Set(attribute ? std::string(attribute->Message) : std::string());
}

} // namespace Velk
