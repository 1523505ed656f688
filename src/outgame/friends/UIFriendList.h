#pragma once

#include "app/sceneui/UIWindowBase.h"

namespace Velk {

struct FriendModel;
class UIToggleImage;

/// A friend list window for layouts that embed one: a toggle tab per list, in the order of the list types, each
/// asking for its list, and the buttons of a row, each sending its action with the row's player to the screen.
class UIFriendList final : public UIWindowBase {
public:
    /// Gives each tab its click.
    Routine Init() override;

    void OnAddFriendWindow();
    void OnParty(const Ptr<FriendModel>& record);
    void OnUnfollow(const Ptr<FriendModel>& record);
    void OnCancelApplying(const Ptr<FriendModel>& record);
    void OnApproval(const Ptr<FriendModel>& record);
    void OnCancelRequest(const Ptr<FriendModel>& record);
    void OnRequestFollow(const Ptr<FriendModel>& record);

private:
    VELK_REFLECT(UIFriendList);

    std::vector<Handle<UIToggleImage>> m_Tabs;
};

} // namespace Velk
