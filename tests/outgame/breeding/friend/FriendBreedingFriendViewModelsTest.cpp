#include "outgame/breeding/friend/FriendBreedingFriendViewModels.h"

#include "data/social/FriendRecords.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

Ptr<FriendBreedingRoomModel> RoomOf(const std::string& host, UserActiveType activeType) {
    auto room = Make<FriendBreedingRoomModel>();
    room->RoomId = "room-" + host;
    room->Host = Make<FriendModel>();
    room->Host->Name = host;
    room->Host->ActiveType = activeType;
    return room;
}

TEST(FriendBreedingInvitationListViewModelTest, ShowsOneRowPerRoomInOrderAndSaysWhenThereIsNone) {
    const auto list = Make<FriendBreedingInvitationListViewModel>();
    list->Setup(2, 3);
    list->SetRooms({RoomOf("Mira", UserActiveType::Login), RoomOf("Sol", UserActiveType::Dungeon)});
    ASSERT_EQ(list->Rooms().Count(), 2);
    EXPECT_FALSE(list->IsNoInvitation());
    EXPECT_EQ((*list->Rooms().begin())->Name(), "Mira");

    Ptr<FriendBreedingRoomModel> joined;
    list->onJoin = {[&](const Ptr<FriendBreedingRoomModel>& room) { joined = room; }};
    list->OnJoin(*std::next(list->Rooms().begin()));
    ASSERT_TRUE(joined);
    EXPECT_EQ(std::string(joined->RoomId), "room-Sol");

    list->SetRooms({});
    EXPECT_EQ(list->Rooms().Count(), 0) << "the earlier rows go";
    EXPECT_TRUE(list->IsNoInvitation());
}

TEST(FriendBreedingFriendBaseViewModelTest, TheOnlineLabelFollowsTheFriendsActivity) {
    const struct {
        UserActiveType type;
        bool online, inQuest, offline;
    } cases[] = {
        {UserActiveType{}, true, false, false},
        {UserActiveType::Login, true, false, false},
        {UserActiveType::Dungeon, false, true, false},
        {UserActiveType::Logout, false, false, true},
    };
    for (const auto& [type, online, inQuest, offline] : cases) {
        const auto row = Make<FriendBreedingInvitedRoomViewModel>();
        row->Setup(RoomOf("Mira", type));
        EXPECT_EQ(row->IsOnline(), online) << static_cast<int>(type);
        EXPECT_EQ(row->IsInQuest(), inQuest) << static_cast<int>(type);
        EXPECT_EQ(row->IsOffline(), offline) << static_cast<int>(type);
    }
}

} // namespace
} // namespace Velk
