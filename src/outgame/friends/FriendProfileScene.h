#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/friends/UserDetails.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class ProfileViewModel;
struct UserAttributeModel;

/// What another player's profile opens with: the player id it was opened with, the friend detail answer, and who is
/// told of each confirmed status change with the player's record.
class FriendProfileSceneParameter final : public Object {
public:
    std::string PersonalId;
    Ptr<Velk::FriendDetailResponse> FriendDetailResponse;
    Action<FriendStatus, Ptr<FriendModel>> OnChangedFriendStatus;
    Ptr<UserAttributeModel> UserAttribute;
    Ptr<UserPartyUnitModel> UserPartyUnit;

private:
    VELK_REFLECT(FriendProfileSceneParameter);
};

/// Another player's profile as the friend detail answer gave it, with the buttons that fit the relation: end the
/// friendship (after a question), send a request, withdraw a sent one, accept a received one. The shown unit's
/// detail screens open from it; a friend's monsters and equipment open without rename or favourite controls.
class FriendProfileScene : public UIScene<FriendProfileSceneParameter>,
                           public IRequireSharedSceneUI,
                           public IHasOutGameHeader {
public:
    using Parameter = FriendProfileSceneParameter;
    using Event = FriendProfileEvent;

    static constexpr const char* LAYOUT = "New/OutGameMenu/Profile/UIProfileTop_new_2";

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UICommonBlurBg || type == SharedUIType::UIOutGameHeader;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    bool HideUIOnPause() const override { return false; }

    const Ptr<UserDetails>& Details() const { return m_UserDetails; }
    const Ptr<ProfileViewModel>& ViewModel() const { return m_ProfileViewModel; }

    bool CompleteScene();
    void SetInteractable(bool interactable);

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(FriendProfileScene);

    bool OnRequestFollow();
    bool Unfollow();
    bool OnCancelRequest();
    bool OnApproval();
    bool CancelApplying();
    bool OnShowFlickSkillChangeView();
    bool OnShowUnitDetailView();
    bool OnDetailMountMonster(const Value& value);
    bool OnDetailOptionMonster(const Value& value);
    bool OnDetailWeapon(const Value& value);
    bool OnDetailAccessory(const Value& value);
    bool OnClickBack();

    /// The player's record as the answer gave it; none for an empty answer.
    Ptr<FriendModel> Record() const;
    /// The first unit of the player's party; none for a player without one.
    Ptr<UserPartyUnitModel> ShownUnit() const;

    Ptr<UserDetails> m_UserDetails;
    Ptr<ProfileViewModel> m_ProfileViewModel;
};

} // namespace Velk
