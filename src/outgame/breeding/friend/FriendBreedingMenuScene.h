#pragma once

#include "app/binding/SimpleModel.h"
#include "outgame/breeding/BlurredBreedingScene.h"

namespace Velk {

struct BadgeModel;
class FriendBreedingMenuViewModel;

/// Friend breeding's menu: make a room, join one by its number, or answer an invitation. A room made or joined turns
/// this screen into the breeding screen of that room.
class FriendBreedingMenuScene : public BlurredBreedingScene<> {
public:
    static constexpr const char* LAYOUT = "New/Farm/Breeding/UIBreedingFriendMenu";

    std::string Title() const override;

    /// The friend breedings left today, as the home keeps them.
    static int32_t LeftToday();

    const Ptr<FriendBreedingMenuViewModel>& ViewModel() const { return m_ViewModel; }
    /// The invitation badge: the registry's first badge of breeding invitations, or none.
    const Ptr<SimpleModel<Ptr<BadgeModel>>>& InviteBadge() const { return m_InviteBadge; }

protected:
    Routine OnCreateSceneImpl() override;
    void ResumeImpl() override;

private:
    VELK_REFLECT(FriendBreedingMenuScene);

    void RefreshInviteBadge();
    Routine CreateRoom();
    bool OnCreateRoom();
    bool OnJoinRoom(const Value& value);
    bool OnJoinByNumber(const Value& value);

    Ptr<SimpleModel<Ptr<BadgeModel>>> m_InviteBadge = Make<SimpleModel<Ptr<BadgeModel>>>();
    Ptr<FriendBreedingMenuViewModel> m_ViewModel;
    bool m_IsCreating = false;
};

} // namespace Velk
