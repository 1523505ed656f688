#pragma once

#include "app/binding/SimpleModel.h"
#include "outgame/breeding/BlurredBreedingScene.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"

namespace Velk {

struct FriendBreedingFriendModel;
class FriendBreedingInviteViewModel;

/// What the invitations are sent from: the friends that the room has invited so far.
class FriendBreedingInviteSceneParameter final : public Object {
public:
    std::vector<std::string> InvitedFriendUserIds;

private:
    VELK_REFLECT(FriendBreedingInviteSceneParameter);
};

/// The room host's invitations: the friends with friend breedings left today, sorted as the player chose, each
/// invited once by its button; the breeding screen below hears of each invitation.
class FriendBreedingInviteScene : public BlurredBreedingScene<FriendBreedingInviteSceneParameter>,
                                  public IHasSortFilterApplyCollection,
                                  public IHasSortFilterDialogConfig,
                                  public ISortFilterDialogOverridePrefab {
public:
    using Parameter = FriendBreedingInviteSceneParameter;
    static constexpr const char* LAYOUT = "New/Farm/Breeding/UIBreedingFriendInvitationList";
    static inline const std::vector<std::string> OPTION_SORT_KEYS = {"LoginTime", "Friend_Accepted"};
    /// `Invite` goes with the invited friend's record.
    VELK_MEMBER_ENUM(SceneEvent, Invite = 0, CreateRoom = 1);

    std::string Title() const override;
    bool IsActiveHome() const override { return false; }

    std::string DialogPrefabPath() const override { return "New/OutGameCommon/Sort_Friend"; }
    std::string KeyName() const override { return "FriendBreedingInviteList"; }
    std::string DefaultSort() const override { return "LoginTime"; }
    std::vector<std::string> OptionSortKeys() const override { return OPTION_SORT_KEYS; }
    std::vector<std::string> ActiveSorts() const override { return {"LoginTime", "Friend_Accepted", "Name"}; }
    std::vector<TypeRef> ActiveFilterStrategies() const override { return {}; }
    std::string EmptyWarningMessage() const override { return {}; }
    bool CheckEmpty(const Ptr<SortFilterDirector>&) override { return false; }
    Ptr<SortFilterDirector> Director() const override { return m_Director; }
    void SetDirector(Ptr<SortFilterDirector> director) override { m_Director = std::move(director); }
    void ApplySortFilter() override;
    void Toggle() override;

    const Ptr<FriendBreedingInviteViewModel>& ViewModel() const { return m_ViewModel; }
    const std::vector<std::string>& InvitedUserIds() const { return m_InvitedUserIds->GetValue(); }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(FriendBreedingInviteScene);

    void OnInvite(const Ptr<FriendBreedingFriendModel>& friendBreedingFriend);
    Routine SendInvite(Ptr<FriendBreedingFriendModel> friendBreedingFriend);

    Ptr<FriendBreedingInviteViewModel> m_ViewModel;
    std::vector<Ptr<FriendBreedingFriendModel>> m_Friends;
    Ptr<SimpleModel<std::vector<std::string>>> m_InvitedUserIds = Make<SimpleModel<std::vector<std::string>>>();
    Ptr<SortFilterApplyHandler<FriendBreedingFriendModel>> m_ApplyHandler;
    Ptr<SortFilterDirector> m_Director;
};

} // namespace Velk
