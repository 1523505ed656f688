#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

using namespace DevServer;

namespace {

struct FriendBreedingServerTest : Testing::ServiceTest {
    FriendBreedingServerTest() {
        Start();
        service->SetStartState("veteran");
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    /// The room friend's open room as the invitation list gives it.
    Json InvitedRoom() {
        const Json rooms = Call("GET", "/api/friend-breeding/invite-list").at("rooms");
        return rooms.empty() ? Json() : rooms.front();
    }

    /// Ends today's friend breedings: the account keeps what is left of them.
    void UseUpToday() {
        service.reset();
        Store store(directory / "server.sqlite");
        Json account = store.ReadAccounts().at(userId);
        account["leftFriendBreedingDailyCount"] = 0;
        store.WriteAccount(userId, account);
        Start();
    }

    std::string userId;
};

TEST_F(FriendBreedingServerTest, MakesRoomsWithSixDigitNumbersOfTheirOwn) {
    const Json first = Call("POST", "/api/friend-breeding/create-room", {{"friendUserId", ""}});
    const Json second = Call("POST", "/api/friend-breeding/create-room", {{"friendUserId", ""}});
    for (const Json& room : {first, second}) {
        EXPECT_GE(room.at("number").get<int>(), 100000);
        EXPECT_LE(room.at("number").get<int>(), 999999);
        EXPECT_GT(room.at("roomInfoInterval").get<int>(), 0);
    }
    EXPECT_NE(first.at("roomId"), second.at("roomId"));
    EXPECT_NE(first.at("number"), second.at("number"));
}

// The friends that a room may invite are the player's friends only, each with its friend breedings left today; an
// invitation goes to a friend from the player's own room, once, and to nobody else.
TEST_F(FriendBreedingServerTest, InvitationsGoToFriendsFromThePlayersOwnRoom) {
    const Json friends = Call("GET", "/api/friend-breeding/friend-list").at("friends");
    std::vector<std::string> ids;
    for (const Json& invitable : friends) {
        ids.push_back(invitable.at("friend").at("userId"));
        EXPECT_GT(invitable.at("leftLimitCount").get<int>(), 0);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"sample-mira", "sample-sol"}))
        << "a request sent or received is no friend";

    EXPECT_NE(Send("POST", "/api/friend-breeding/invite", {{"friendUserId", "sample-mira"}}).status, 200)
        << "no room of the player's own yet";
    Call("POST", "/api/friend-breeding/create-room", {{"friendUserId", ""}});
    for (const char* stranger : {"sample-kael", "sample-tove", "nobody", ""})
        EXPECT_NE(Send("POST", "/api/friend-breeding/invite", {{"friendUserId", stranger}}).status, 200) << stranger;
    Call("POST", "/api/friend-breeding/invite", {{"friendUserId", "sample-mira"}});
    Call("POST", "/api/friend-breeding/invite", {{"friendUserId", "sample-mira"}});
    const Json room = Store(directory / "server.sqlite").ReadAccounts().at(userId).at("friendBreedingRoom");
    EXPECT_EQ(room.at("invitedUserIds"), Json::array({"sample-mira"}));
}

TEST_F(FriendBreedingServerTest, TheFriendsRoomIsInvitedToAndJoinedOnlyWhileItIsOpen) {
    EXPECT_TRUE(InvitedRoom().is_null()) << "no invitation before the friend opens a room";
    EXPECT_NE(Send("POST", "/api/friend-breeding/join-room-by-number", {{"number", 100000}}).status, 200);

    service->InviteToFriendRoom();
    const Json room = InvitedRoom();
    ASSERT_TRUE(room.is_object());
    EXPECT_EQ(room.at("host").at("userId"), "sample-mira");
    const int number = room.at("number").get<int>();
    EXPECT_GE(number, 100000);
    EXPECT_LE(number, 999999);

    const struct {
        const char* path;
        Json body;
        bool joins;
        const char* what;
    } cases[] = {
        {"/api/friend-breeding/join-room-by-number", {{"number", number}}, true, "the open room's number"},
        {"/api/friend-breeding/join-room-by-number",
         {{"number", number == 999999 ? 100000 : number + 1}},
         false,
         "another number"},
        {"/api/friend-breeding/join-room-by-number", {{"number", std::to_string(number)}}, false, "a number as text"},
        {"/api/friend-breeding/join-room-by-number", Json::object(), false, "no number"},
        {"/api/friend-breeding/join-room", {{"roomId", room.at("roomId")}}, true, "the invitation's room"},
        {"/api/friend-breeding/join-room", {{"roomId", "friend-room-0"}}, false, "a room that is not open"},
    };
    for (const auto& [path, body, joins, what] : cases) {
        const Answer answer = Send("POST", path, body);
        EXPECT_EQ(answer.status == 200, joins) << what;
        if (joins) {
            const Json joined = Json::from_msgpack(answer.body, true, false);
            EXPECT_EQ(joined.at("room").at("roomId"), room.at("roomId")) << what;
            EXPECT_EQ(joined.at("room").at("host").at("userId"), "sample-mira") << what;
            EXPECT_GT(joined.at("roomInfoInterval").get<int>(), 0) << what;
        }
    }

    service->LeaveFriendRoom();
    EXPECT_TRUE(InvitedRoom().is_null()) << "the friend left";
    EXPECT_NE(Send("POST", "/api/friend-breeding/join-room-by-number", {{"number", number}}).status, 200);
    EXPECT_NE(Send("POST", "/api/friend-breeding/join-room", {{"roomId", room.at("roomId")}}).status, 200);
}

TEST_F(FriendBreedingServerTest, NoRoomIsMadeOrJoinedOnceTodaysFriendBreedingsAreUsedUp) {
    service->InviteToFriendRoom();
    const Json room = InvitedRoom();
    UseUpToday();
    EXPECT_EQ(Call("GET", "/api/mount-monster/top").at("leftFriendBreedingDailyCount"), 0);
    EXPECT_NE(Send("POST", "/api/friend-breeding/create-room", {{"friendUserId", ""}}).status, 200);
    EXPECT_NE(Send("POST", "/api/friend-breeding/join-room-by-number", {{"number", room.at("number")}}).status, 200);
    EXPECT_NE(Send("POST", "/api/friend-breeding/join-room", {{"roomId", room.at("roomId")}}).status, 200);
    EXPECT_FALSE(InvitedRoom().is_null()) << "the invitation stays for another day";
}

} // namespace
