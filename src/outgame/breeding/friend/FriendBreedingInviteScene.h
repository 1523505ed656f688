#pragma once

#include "app/binding/SimpleModel.h"
#include "outgame/breeding/BlurredBreedingScene.h"
#include "outgame/friends/FriendSortFilterList.h"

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
                                  public FriendSortFilterList<FriendBreedingFriendModel> {
public:
    using Parameter = FriendBreedingInviteSceneParameter;
    static constexpr const char* LAYOUT = "New/Farm/Breeding/UIBreedingFriendInvitationList";
    /// `Invite` goes with the invited friend's record.
    VELK_MEMBER_ENUM(SceneEvent, Invite = 0, CreateRoom = 1);

    std::string Title() const override;
    bool IsActiveHome() const override { return false; }

    std::string KeyName() const override { return "FriendBreedingInviteList"; }

    const Ptr<FriendBreedingInviteViewModel>& ViewModel() const { return m_ViewModel; }
    const std::vector<std::string>& InvitedUserIds() const { return m_InvitedUserIds->GetValue(); }

protected:
    Routine OnCreateSceneImpl() override;
    Ptr<ISortUI<FriendBreedingFriendModel>> SortFilterTarget() const override;
    void ShowSortFilterCondition(const Ptr<SortFilterDirector>& director) override;

private:
    VELK_REFLECT(FriendBreedingInviteScene);

    void OnInvite(const Ptr<FriendBreedingFriendModel>& friendBreedingFriend);
    Routine SendInvite(Ptr<FriendBreedingFriendModel> friendBreedingFriend);

    Ptr<FriendBreedingInviteViewModel> m_ViewModel;
    std::vector<Ptr<FriendBreedingFriendModel>> m_Friends;
    Ptr<SimpleModel<std::vector<std::string>>> m_InvitedUserIds = Make<SimpleModel<std::vector<std::string>>>();
};

} // namespace Velk
