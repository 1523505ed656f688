/*
 * Checks the lists of friend breeding, the invitations received and the friends to invite, mostly
 * on the view models alone and last in a real layout. Rooms and friends are built by hand, handed
 * to a list, and read back as rows. A tap is played by calling the list's method with a row, and
 * the callback that the test has set receives the model behind that row. The list of friends also
 * watches a shared model of invited ids, which the test changes while the rows are in use.
 */
#include "outgame/breeding/friend/FriendBreedingFriendViewModels.h"

#include "app/binding/SimpleModel.h"
#include "data/characters/CharacterRecords.h"
#include "data/social/EmblemRecords.h"
#include "data/social/FriendRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextBinder.h"
#include "outgame/lists/emblems/EmblemViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/game/ShowWidget.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// The room's id is derived from the host's name, so "Sol" gives "room-Sol" and a test can tell
// which room came back.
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
    // Both a friend who is online and one in a dungeon get a row: activity does not filter the
    // invitations.
    list->SetRooms({RoomOf("Mira", UserActiveType::Login), RoomOf("Sol", UserActiveType::Dungeon)});
    ASSERT_EQ(list->Rooms().Count(), 2);
    EXPECT_FALSE(list->IsNoInvitation());
    EXPECT_EQ((*list->Rooms().begin())->Name(), "Mira");

    Ptr<FriendBreedingRoomModel> joined;
    list->onJoin = {[&](const Ptr<FriendBreedingRoomModel>& room) { joined = room; }};
    // The second row is joined, so getting "room-Sol" shows that the callback receives the room of
    // the row given and not simply the first.
    list->OnJoin(*std::next(list->Rooms().begin()));
    ASSERT_TRUE(joined);
    EXPECT_EQ(std::string(joined->RoomId), "room-Sol");

    list->SetRooms({});
    EXPECT_EQ(list->Rooms().Count(), 0) << "the earlier rows go";
    EXPECT_TRUE(list->IsNoInvitation());
}

TEST(FriendBreedingFriendBaseViewModelTest, TheOnlineLabelFollowsTheFriendsActivity) {
    // Each row of the table expects exactly one label. A value-initialised activity, whose value
    // is zero, counts as online.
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

// A row shows the friend's leader as anyone's thumbnail and the friend's title; a friend without either shows the
// empty thumbnail and no title plate.
TEST(FriendBreedingFriendBaseViewModelTest, ARowShowsTheLeadersThumbnailAndTheTitle) {
    const Ptr<FriendBreedingRoomModel> room = RoomOf("Mira", UserActiveType::Login);
    // Only the icon is filled in on the thumbnail, and that is enough for it not to count as
    // unset.
    room->Host->CharacterThumbnail = Make<CharacterThumbnailModel>();
    room->Host->CharacterThumbnail->CharacterIconId = 10101;
    room->Host->Emblem = Make<EmblemModel>();
    room->Host->Emblem->Text = "Herder";
    const auto row = Make<FriendBreedingInvitedRoomViewModel>();
    row->Setup(room);
    ASSERT_TRUE(row->CharacterThumbnail());
    EXPECT_FALSE(row->CharacterThumbnail()->IsDisplayUnset());
    EXPECT_FALSE(row->CharacterThumbnail()->IsFriend()) << "not framed as a friend";
    ASSERT_TRUE(row->Emblem());
    EXPECT_TRUE(row->Emblem()->IsSet());
    EXPECT_EQ(row->Emblem()->EmblemText(), "Herder");

    const auto bare = Make<FriendBreedingInvitedRoomViewModel>();
    bare->Setup(RoomOf("Sol", UserActiveType::Login));
    // A friend without a leader or a title still gets both view models, each reporting itself as
    // unset, so a layout bound to them meets no null.
    ASSERT_TRUE(bare->CharacterThumbnail());
    EXPECT_TRUE(bare->CharacterThumbnail()->IsDisplayUnset());
    ASSERT_TRUE(bare->Emblem());
    EXPECT_FALSE(bare->Emblem()->IsSet());
}

// The name is the same as the user id, so a row's name can be compared with the ids used for the
// invitations.
Ptr<FriendBreedingFriendModel> InvitableOf(const std::string& userId, int32_t left) {
    auto invitable = Make<FriendBreedingFriendModel>();
    invitable->Friend = Make<FriendModel>();
    invitable->Friend->UserId = userId;
    invitable->Friend->Name = userId;
    invitable->LeftLimitCount = left;
    return invitable;
}

// Only friends with friend breedings left today are listed; one already invited cannot be invited again, and the
// rows follow the invited ids as they change.
TEST(FriendBreedingInviteViewModelTest, ListsFriendsWithBreedingsLeftAndFollowsTheInvitedIds) {
    // The test keeps this pointer and the list gets the same model, so a later `Update` reaches
    // rows that already exist.
    const auto invited = Make<SimpleModel<std::vector<std::string>>>(std::vector<std::string>{"sol"});
    const auto list = Make<FriendBreedingInviteViewModel>();
    list->Setup({InvitableOf("mira", 2), InvitableOf("sol", 1), InvitableOf("kael", 0)}, invited, 3, 3);
    const auto rows = list->Friends().ToArray();
    ASSERT_EQ(rows.size(), 2u) << "kael has no friend breeding left today";
    EXPECT_EQ(rows[0]->Name(), "mira");
    EXPECT_TRUE(rows[0]->CanInvite());
    EXPECT_FALSE(rows[1]->CanInvite()) << "invited already";
    // The count is 3 with only two rows listed, so it is not the number of rows.
    EXPECT_EQ(list->FriendCount(), 3);
    EXPECT_FALSE(list->IsNoFriend());
    EXPECT_FALSE(list->IsNoInvitableFriend());

    // The calls are collected in order, so an invitation that slipped through for Sol would also
    // show in the comparison after Mira's.
    std::vector<std::string> asked;
    list->onInvite = {[&](const Ptr<FriendBreedingFriendModel>& chosen) { asked.push_back(chosen->Friend->UserId); }};
    list->OnInvite(rows[1]);
    EXPECT_TRUE(asked.empty()) << "an invited friend's button does nothing";
    list->OnInvite(rows[0]);
    ASSERT_EQ(asked, std::vector<std::string>{"mira"});
    // `Update` sets the whole list, so Sol is named again along with Mira.
    invited->Update({"sol", "mira"});
    EXPECT_FALSE(rows[0]->CanInvite()) << "the rows follow the invited ids";

    list->UpdateCollection({InvitableOf("sol", 1), InvitableOf("mira", 2)}, nullptr);
    // The rows are fetched again because the array taken earlier holds those from before the sort.
    // Mira is now second, and her mark comes from the updated ids, as the first list named only
    // Sol.
    const auto sorted = list->Friends().ToArray();
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0]->Name(), "sol") << "a sort rebuilds the rows in its order";
    EXPECT_FALSE(sorted[1]->CanInvite()) << "and keeps the invited marks";

    const auto empty = Make<FriendBreedingInviteViewModel>();
    // The two empty states are distinct: Kael, with 0 left, means there are friends but none to
    // invite, while an empty list means there is no friend at all. The second `Setup` replaces
    // what the first one left.
    empty->Setup({InvitableOf("kael", 0)}, invited, 3, 3);
    EXPECT_TRUE(empty->IsNoInvitableFriend());
    EXPECT_FALSE(empty->IsNoFriend());
    empty->Setup({}, invited, 3, 3);
    EXPECT_TRUE(empty->IsNoFriend());
}

// In the list of invitations, a host who is away shows when last seen in place of the online label.
TEST(FriendBreedingInvitationListLayout, AnAbsentHostShowsWhenLastSeen) {
    StartScreens();
    const auto list = Make<FriendBreedingInvitationListViewModel>();
    list->Setup(2, 3);
    const Ptr<FriendBreedingRoomModel> away = RoomOf("Sol", UserActiveType::Logout);
    // The time is set before the room is handed to the list. Its hour, 9, has one digit, which
    // lets the last check see the padding in "09:30".
    away->Host->ActiveAt = DateTime(2026, 12, 31, 9, 30);
    list->SetRooms({RoomOf("Mira", UserActiveType::Login), away});
    const Handle<SceneObject> layout = ShowWidget(R"("template": "UI/New/Farm/Breeding/UIBreedingFriendReceiveList")");
    layout->GetComponent<ContextBinder>()->SetContext(list);
    // The binding makes its rows while frames run, so the content is counted only afterwards.
    RunFrames(2);
    const Handle<Transform> rows = layout->Find("List/Viewport/Content")->GetTransform();
    // The two `GetChild` calls below need both rows, so the test stops here if one is lacking.
    ASSERT_EQ(rows->ChildCount(), 2);
    const Handle<SceneObject> present = rows->GetChild(0)->GetSceneObject();
    const Handle<SceneObject> absent = rows->GetChild(1)->GetSceneObject();
    EXPECT_TRUE(present->Find("Online")->IsActiveInHierarchy());
    EXPECT_FALSE(present->Find("Offline")->IsActiveInHierarchy());
    EXPECT_FALSE(absent->Find("Online")->IsActiveInHierarchy());
    ASSERT_TRUE(absent->Find("Offline")->IsActiveInHierarchy());
    EXPECT_EQ(absent->Find("Offline/Date")->GetComponent<Text>()->GetText(), "2026/12/31 09:30");
}

} // namespace
} // namespace Velk
