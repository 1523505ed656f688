#pragma once

#include "app/binding/SimpleModel.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

struct BadgeModel;
class FriendBreedingMenuViewModel;

/// Friend breeding's menu: make a room, join one by its number, or answer an invitation. A room made or joined turns
/// this screen into the breeding screen of that room.
class FriendBreedingMenuScene : public UIScene<>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    static constexpr const char* LAYOUT = "New/Farm/Breeding/UIBreedingFriendMenu";

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UICommonBlurBg || type == SharedUIType::UIOutGameHeader;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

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
    bool OnClickBack();

    Ptr<SimpleModel<Ptr<BadgeModel>>> m_InviteBadge = Make<SimpleModel<Ptr<BadgeModel>>>();
    Ptr<FriendBreedingMenuViewModel> m_ViewModel;
    bool m_IsCreating = false;
};

} // namespace Velk
