#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/UIWindowBase.h"
#include "data/social/SocialEnums.h"

namespace Velk {

class UIProfileLeftWindow;
class UserDetailViewModel;
class UserDetails;
struct FriendDetailResponse;
struct FriendModel;
struct UserAttributeModel;
struct UserPartyUnitModel;

/// What another player's detail is opened with.
class UserDetailSceneParameter final : public Object {
public:
    Ptr<Velk::FriendDetailResponse> FriendDetailResponse;
    /// Told after each friend action that the server took, with the new relation.
    Action<FriendStatus, Ptr<FriendModel>> OnChangedFriendStatus;
    /// When given, the left window shows this attribute's name instead of the player's record.
    Ptr<UserAttributeModel> UserAttribute;
    /// The unit shown; the answer's first unit when none is given.
    Ptr<UserPartyUnitModel> UserPartyUnit;
};

/// Another player's detail: a unit's mount monster with its rider and members, the comment, whether the player is
/// online, and the friend actions that the relation offers. An action changes the buttons only once the server has
/// taken it.
class UserDetailScene : public UIScene<UserDetailSceneParameter> {
public:
    using Parameter = UserDetailSceneParameter;
    VELK_MEMBER_ENUM(Event, ShowDetails = 0, Message = 1, RequestFollow = 2, CancelApplying = 3, Approval = 4,
                     CancelRequest = 5, Unfollow = 6);

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    bool HideUIOnPause() const override { return false; }

    /// Completes with no event and no value.
    bool CompleteScene();
    void SetInteractable(bool isInteractable);

    const Ptr<UserDetails>& Details() const { return m_Details; }
    const Ptr<UserDetailViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(UserDetailScene);

    bool ShowDetails();
    bool OnMessage() { return true; }
    bool RequestFollow();
    bool CancelApplying();
    bool Approval();
    bool CancelRequest();
    bool Unfollow();
    /// Sends the action's request; once taken, shows its text when it has one, then keeps the new relation and tells
    /// the opener.
    template <class TApi>
    void SendFriendAction(const Ptr<TApi>& api, FriendStatus newStatus, std::optional<std::string> text);
    Ptr<FriendModel> Friend() const;

    Ptr<UserDetails> m_Details;
    Ptr<UserDetailViewModel> m_ViewModel;
};

/// The layout of another player's detail: its left window with the unit's model and the player's name, and the buttons
/// that dispatch the screen's events.
class UIUserDetail final : public UIWindowBase {
public:
    /// From the attribute given to the screen, with the unit shown.
    void Setup(const UserAttributeModel& attribute, const Ptr<UserPartyUnitModel>& unit);
    /// From the friend detail: its first unit and the player's record with the relation.
    void Setup(const FriendDetailResponse& response, FriendStatus friendStatus);
    void UpdateFriendStatus(FriendStatus friendStatus);

    const Handle<UIProfileLeftWindow>& LeftWindow() const { return m_UIProfileLeftWindow; }

private:
    VELK_REFLECT(UIUserDetail);

    Handle<UIProfileLeftWindow> m_UIProfileLeftWindow;
};

} // namespace Velk
