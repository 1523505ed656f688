/*
 * Turns the clicks of an embedded friend list into `FriendListEvent` events: a tab sends its
 * position as a list type and a row's button sends the row's record, while the list itself is left
 * unchanged here.
 */
#include "outgame/friends/UIFriendList.h"

#include "app/widgets/toggles/UIToggles.h"
#include "data/social/FriendRecords.h"
#include "outgame/friends/FriendList.h"

namespace Velk {

VELK_REGISTER(UIFriendList) {
    VELK_FIELDS(m_Tabs);
    VELK_METHODS(OnAddFriendWindow);
}

Routine UIFriendList::Init() {
    // The index is cast straight to `FriendListType`, so reordering `m_Tabs` changes what each tab
    // asks for: the tab at index 1 requests the type with value 1. An empty slot gets no click but
    // still counts, which keeps later tabs on their types.
    for (int index = 0; index < std::ssize(m_Tabs); ++index) {
        if (const Handle<UIToggleImage>& tab = m_Tabs[index])
            tab->onClick = Action<>(
                this, [index] { Dispatch(FriendListEvent::ChangeType, Value(static_cast<FriendListType>(index))); });
    }
    return {};
}

void UIFriendList::OnAddFriendWindow() {
    Dispatch(FriendListEvent::AddFriendWindow);
}

void UIFriendList::OnParty(const Ptr<FriendModel>& record) {
    Dispatch(FriendListEvent::Party, Value(record));
}

void UIFriendList::OnUnfollow(const Ptr<FriendModel>& record) {
    Dispatch(FriendListEvent::Unfollow, Value(record));
}

void UIFriendList::OnCancelApplying(const Ptr<FriendModel>& record) {
    Dispatch(FriendListEvent::CancelApplying, Value(record));
}

void UIFriendList::OnApproval(const Ptr<FriendModel>& record) {
    Dispatch(FriendListEvent::Approval, Value(record));
}

void UIFriendList::OnCancelRequest(const Ptr<FriendModel>& record) {
    Dispatch(FriendListEvent::CancelRequest, Value(record));
}

void UIFriendList::OnRequestFollow(const Ptr<FriendModel>& record) {
    Dispatch(FriendListEvent::RequestFollow, Value(record));
}

} // namespace Velk
