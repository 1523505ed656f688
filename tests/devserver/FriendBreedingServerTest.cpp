/*
 * Plays friend breeding through the development server's API, with a sample friend whom the server
 * moves by itself. A room goes through statuses from joining to completion, and the friend's side
 * advances when the player polls the room, so the tests alternate a change of the player's with a
 * poll. Some tests make the player the host, others make it the guest of the room that
 * InviteToFriendRoom opens and LeaveFriendRoom closes. The daily count is tested by editing the
 * stored account while the service is down. Refused steps are sent in between the accepted ones to
 * pin down the order that a room demands.
 */
#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

using namespace DevServer;

namespace {

// Registers one veteran account, whose friends and monsters the tests rely on. The id is kept
// because the stored accounts are looked up by it.
struct FriendBreedingServerTest : Testing::ServiceTest {
    FriendBreedingServerTest() {
        Start();
        service->SetStartState("veteran");
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    /// The room friend's open room as the invitation list gives it.
    Json InvitedRoom() {
        // With no invitation the result is a null value, which the tests use as the sign that the
        // friend's room is closed.
        const Json rooms = Call("GET", "/api/friend-breeding/invite-list").at("rooms");
        return rooms.empty() ? Json() : rooms.front();
    }

    /// Ends today's friend breedings: the account keeps what is left of them.
    void UseUpToday() {
        // The service is taken down before the account is edited, so that it is not at work on the
        // same account meanwhile. Start then brings up a new one over the same database file, and
        // the friend's open room is expected to outlast this.
        service.reset();
        Store store(directory / "server.sqlite");
        Json account = store.ReadAccounts().at(userId);
        account["leftFriendBreedingDailyCount"] = 0;
        // Without a recorded day the zero is kept as today's count. With the day of another date,
        // as in the last test, the count would be filled up again and nothing would be used up.
        account.erase("friendBreedingDay");
        store.WriteAccount(userId, account);
        Start();
    }

    /// The player's living monsters that are no favourites.
    std::vector<Json> OwnMonsters() {
        // Read from the database file and not from an answer, so the list is what the server has
        // stored at this moment.
        const Json account = Store(directory / "server.sqlite").ReadAccounts().at(userId);
        std::vector<Json> monsters;
        // A monster without a status or favourite mark counts as living and as no favourite,
        // because of the fallbacks.
        for (const Json& monster :
             account.at("data").at("userDataSet").at("userGeneralItemDataSet").at("userMountMonsters"))
            if (monster.value("status", 0) == 0 && !monster.value("isFavorite", false))
                monsters.push_back(monster);
        return monsters;
    }

    // More than a read: the friend takes its next step on a poll, so the number of calls matters.
    // An extra one in a test can carry the friend a status further than the following check
    // expects.
    Json Poll(const std::string& roomId) {
        return Call("GET", "/api/friend-breeding/room-info?roomId=" + roomId + "&friendUserMountMonsterId=");
    }

    // Sets the player's own status; the friend's follows only with a later Poll.
    Json Status(const std::string& roomId, int status) {
        return Call("POST", "/api/friend-breeding/change-room-status", {{"roomId", roomId}, {"status", status}});
    }

    Answer TrySend(const std::string& method, const std::string& path, const Json& body = Json::object()) {
        return Send(method, path, body);
    }

    /// A male of the player's.
    std::string OwnMale() {
        // Takes the first monster with gender 1 and gives an empty string if there is none.
        for (const Json& monster : OwnMonsters())
            if (monster.value("gender", 0) == 1)
                return monster.at("userMountMonsterId");
        return {};
    }

    std::string userId;
};

/// The statuses of a room's member, as the client numbers them.
enum {
    // A poll reports 0, which is not listed here, while no friend is in the room.
    JOIN = 1,
    READY = 2,
    PREVIEW = 3,
    CONFIRM = 4,
    COMPLETE = 5
};

TEST_F(FriendBreedingServerTest, MakesRoomsWithSixDigitNumbersOfTheirOwn) {
    const Json first = Call("POST", "/api/friend-breeding/create-room", {{"friendUserId", ""}});
    const Json second = Call("POST", "/api/friend-breeding/create-room", {{"friendUserId", ""}});
    // The range from 100000 to 999999 holds exactly the numbers of six digits without a leading
    // zero. The interval must be above zero, as it is given to the client with the room.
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
    // The ids are kept in the order of the answer, and the comparison below checks that order too.
    std::vector<std::string> ids;
    for (const Json& invitable : friends) {
        ids.push_back(invitable.at("friend").at("userId"));
        EXPECT_GT(invitable.at("leftLimitCount").get<int>(), 0);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"sample-mira", "sample-sol"}))
        << "a request sent or received is no friend";

    // Sent before create-room on purpose: the friend is a valid one, so only the lack of a room
    // can refuse the invitation.
    EXPECT_NE(Send("POST", "/api/friend-breeding/invite", {{"friendUserId", "sample-mira"}}).status, 200)
        << "no room of the player's own yet";
    Call("POST", "/api/friend-breeding/create-room", {{"friendUserId", ""}});
    // Two players with merely a pending request, an id that nobody has, and an empty id.
    for (const char* stranger : {"sample-kael", "sample-tove", "nobody", ""})
        EXPECT_NE(Send("POST", "/api/friend-breeding/invite", {{"friendUserId", stranger}}).status, 200) << stranger;
    // The second call repeats the first one, and the stored list must still name the friend once.
    Call("POST", "/api/friend-breeding/invite", {{"friendUserId", "sample-mira"}});
    Call("POST", "/api/friend-breeding/invite", {{"friendUserId", "sample-mira"}});
    const Json room = Store(directory / "server.sqlite").ReadAccounts().at(userId).at("friendBreedingRoom");
    EXPECT_EQ(room.at("invitedUserIds"), Json::array({"sample-mira"}));
}

TEST_F(FriendBreedingServerTest, TheFriendsRoomIsInvitedToAndJoinedOnlyWhileItIsOpen) {
    EXPECT_TRUE(InvitedRoom().is_null()) << "no invitation before the friend opens a room";
    // A number of the right form, asked for while the friend has no room open.
    EXPECT_NE(Send("POST", "/api/friend-breeding/join-room-by-number", {{"number", 100000}}).status, 200);

    service->InviteToFriendRoom();
    const Json room = InvitedRoom();
    ASSERT_TRUE(room.is_object());
    EXPECT_EQ(room.at("host").at("userId"), "sample-mira");
    const int number = room.at("number").get<int>();
    EXPECT_GE(number, 100000);
    EXPECT_LE(number, 999999);

    // Each refused row spoils one thing about the number or room id. The neighbouring number is
    // taken as the wrong one: 123456 gives 123457, and 999999 goes round to 100000, so it keeps
    // six digits and is refused for being unknown and not for its form.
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
            // Decoded strictly but without exceptions, so a broken body gives a discarded value,
            // on which at() then fails.
            const Json joined = Json::from_msgpack(answer.body, true, false);
            EXPECT_EQ(joined.at("room").at("roomId"), room.at("roomId")) << what;
            EXPECT_EQ(joined.at("room").at("host").at("userId"), "sample-mira") << what;
            EXPECT_GT(joined.at("roomInfoInterval").get<int>(), 0) << what;
        }
    }

    // The number and the room id that were accepted above must now be refused, which shows that it
    // is the friend's leaving that ends them.
    service->LeaveFriendRoom();
    EXPECT_TRUE(InvitedRoom().is_null()) << "the friend left";
    EXPECT_NE(Send("POST", "/api/friend-breeding/join-room-by-number", {{"number", number}}).status, 200);
    EXPECT_NE(Send("POST", "/api/friend-breeding/join-room", {{"roomId", room.at("roomId")}}).status, 200);
}

// Every answer to the player carries the badge of invitations, the farm's, the home's and the dictionary's as well as
// friend breeding's: dark with no room to go to, lit with the count while the room friend's room is open, dark again
// once the friend has left it. The dictionary's own badges stay beside it.
TEST_F(FriendBreedingServerTest, EveryAnswerTellsTheBadgeOfInvitations) {
    // Collects every badge of the type instead of stopping at the first, so that the size check
    // also notices a badge that is sent twice.
    const auto badgesOf = [](const Json& answer, int type) {
        std::vector<Json> found;
        for (const Json& badge : answer.at("commonResource").at("badges"))
            if (badge.at("type") == type)
                found.push_back(badge);
        return found;
    };
    // A function and not a stored list, because the requests have to be sent again after each
    // change of the friend's room. Creating a room of the player's own is among them and must not
    // light the badge.
    const auto answers = [&] {
        return std::vector<std::pair<std::string, Json>>{
            {"mount-monster top", Call("GET", "/api/mount-monster/top")},
            {"farm top", Call("POST", "/api/farm/top")},
            {"quest top", Call("POST", "/api/quest/top")},
            {"monster index top", Call("GET", "/api/monster-index/top")},
            {"invite list", Call("GET", "/api/friend-breeding/invite-list")},
            {"create room", Call("POST", "/api/friend-breeding/create-room", {{"friendUserId", ""}})},
        };
    };
    const auto expectBadge = [&](bool lit) {
        for (const auto& [name, answer] : answers()) {
            SCOPED_TRACE(name);
            // The ASSERT below returns from this lambda only: the remaining answers of the round
            // are skipped, but the test goes on with its next step.
            const std::vector<Json> badges = badgesOf(answer, 20);
            ASSERT_EQ(badges.size(), 1u);
            EXPECT_EQ(badges.front().at("enable").get<bool>(), lit);
            EXPECT_EQ(badges.front().at("count"), lit ? 1 : 0);
        }
    };
    expectBadge(false);

    service->InviteToFriendRoom();
    expectBadge(true);
    // Types 18 and 19 must each still be there once while the invitation's badge is lit, so adding
    // one does not push out the others.
    const Json index = Call("GET", "/api/monster-index/top");
    EXPECT_EQ(badgesOf(index, 18).size(), 1u);
    EXPECT_EQ(badgesOf(index, 19).size(), 1u);

    service->LeaveFriendRoom();
    expectBadge(false);
}

TEST_F(FriendBreedingServerTest, NoRoomIsMadeOrJoinedOnceTodaysFriendBreedingsAreUsedUp) {
    // The room is opened and noted before the count is used up, so the join requests below name a
    // room that really exists and only the count can refuse them.
    service->InviteToFriendRoom();
    const Json room = InvitedRoom();
    UseUpToday();
    EXPECT_EQ(Call("GET", "/api/mount-monster/top").at("leftFriendBreedingDailyCount"), 0);
    EXPECT_NE(Send("POST", "/api/friend-breeding/create-room", {{"friendUserId", ""}}).status, 200);
    EXPECT_NE(Send("POST", "/api/friend-breeding/join-room-by-number", {{"number", room.at("number")}}).status, 200);
    EXPECT_NE(Send("POST", "/api/friend-breeding/join-room", {{"roomId", room.at("roomId")}}).status, 200);
    // Read after the restart inside UseUpToday and after the refused joins, neither of which may
    // close the friend's room.
    EXPECT_FALSE(InvitedRoom().is_null()) << "the invitation stays for another day";
}

// A room of the player's: the invited friend comes in by the next poll, chooses a monster that fits the player's,
// follows the player into the preview and the confirmation, and the host's breeding gives the player the child and
// uses up one of today's friend breedings.
TEST_F(FriendBreedingServerTest, TheFriendPlaysTheGuestOfThePlayersRoomToTheBreeding) {
    const std::string roomId = Call("POST", "/api/friend-breeding/create-room", {{"friendUserId", ""}}).at("roomId");
    // A poll before any invitation has nobody to bring in, so it gives a null friend and status 0.
    Json info = Poll(roomId);
    EXPECT_TRUE(info.at("friend").is_null()) << "nobody is invited yet";
    EXPECT_EQ(info.at("friendRoomStatus"), 0);

    Call("POST", "/api/friend-breeding/invite", {{"friendUserId", "sample-mira"}});
    // This one poll brings the friend in. The next finds nothing new to react to, as the player
    // has not chosen yet, and leaves the friend at JOIN.
    info = Poll(roomId);
    EXPECT_EQ(info.at("friend").at("userId"), "sample-mira");
    EXPECT_EQ(info.at("friendRoomStatus"), JOIN);
    EXPECT_TRUE(info.at("friendUserMountMonster").is_null());
    EXPECT_EQ(Poll(roomId).at("friendRoomStatus"), JOIN) << "the friend waits for the player's choice";

    const std::vector<Json> own = OwnMonsters();
    ASSERT_FALSE(own.empty());
    const Json& mine = own.front();
    // The choice has to come before READY, which is refused while the player has no monster in the
    // room.
    Call("POST", "/api/friend-breeding/choose-mount-monster",
         {{"roomId", roomId}, {"userMountMonsterId", mine.at("userMountMonsterId")}});
    EXPECT_EQ(Status(roomId, READY).at("status"), READY);
    info = Poll(roomId);
    EXPECT_EQ(info.at("friendRoomStatus"), READY);
    // The friend's monster appears with its READY. It is kept for the family tree check at the
    // end.
    const Json partner = info.at("friendUserMountMonster");
    ASSERT_TRUE(partner.is_object());
    EXPECT_EQ(partner.at("userId"), "sample-mira");
    EXPECT_NE(partner.at("gender"), mine.at("gender")) << "of the other sex";

    // Possible from here on, since both sides now have a monster; before that the request is
    // refused.
    const Json preview = Call("GET", "/api/friend-breeding/preview?roomId=" + roomId);
    EXPECT_GT(preview.at("mountMonsterId").get<std::int64_t>(), 0);
    Status(roomId, PREVIEW);
    EXPECT_EQ(Poll(roomId).at("friendRoomStatus"), PREVIEW);
    // The player confirms first. Until a poll has taken the friend to CONFIRM as well, the
    // breeding cannot be prepared, and that is why the refused call stands before the poll.
    Status(roomId, CONFIRM);
    EXPECT_NE(TrySend("POST", "/api/friend-breeding/prepare-complete", {{"roomId", roomId}}).status, 200)
        << "before the friend accepted";
    EXPECT_EQ(Poll(roomId).at("friendRoomStatus"), CONFIRM);
    EXPECT_NE(TrySend("POST", "/api/friend-breeding/complete").status, 200) << "before the host started it";
    // The host's step between confirmation and completion: the same complete request is refused
    // just before it and accepted just after it.
    Call("POST", "/api/friend-breeding/prepare-complete", {{"roomId", roomId}});

    const Json bred = Call("POST", "/api/friend-breeding/complete");
    // A day gives 3 friend breedings, and this one leaves 2. The later top request must say the
    // same, so the refused second completion has not taken another.
    EXPECT_EQ(bred.at("leftFriendBreedingDailyCount"), 2);
    const std::string child = bred.at("result").at("userMountMonsterId");
    EXPECT_EQ(bred.at("userGeneralItemDataSet").at("userMountMonsters").at(0).at("userMountMonsterId"), child);
    EXPECT_NE(TrySend("POST", "/api/friend-breeding/complete").status, 200) << "a room breeds once";
    EXPECT_EQ(Call("GET", "/api/mount-monster/top").at("leftFriendBreedingDailyCount"), 2);
    const Json tree = Call("GET", "/api/mount-monster/family-tree?userMountMonsterId=" + child);
    // Looks through all nodes, since the test does not depend on where in the list the friend's
    // parent stands.
    bool friendInTree = false;
    for (const Json& node : tree.at("nodes"))
        friendInTree = friendInTree || node.at("userMountMonsterId") == partner.at("userMountMonsterId");
    EXPECT_TRUE(friendInTree) << "the friend's parent stands in the child's family tree";
}

// In the friend's room the friend chooses first, starts the preview once both are ready, accepts once the player is
// at the preview and starts the breeding once both accepted; going back to choosing takes the friend back too.
TEST_F(FriendBreedingServerTest, TheFriendPlaysTheHostOfItsRoomAndGoesBackWithThePlayer) {
    // Here the friend is the host, so it must be ready with a monster by the first poll, before
    // the player has chosen anything.
    service->InviteToFriendRoom();
    const std::string roomId = InvitedRoom().at("roomId");
    Call("POST", "/api/friend-breeding/join-room", {{"roomId", roomId}});
    Json info = Poll(roomId);
    EXPECT_EQ(info.at("friend").at("userId"), "sample-mira");
    EXPECT_EQ(info.at("friendRoomStatus"), READY);
    const Json partner = info.at("friendUserMountMonster");
    ASSERT_TRUE(partner.is_object());

    // The player's monster of the other sex and of the partner's grade, as the preview takes it.
    std::string mine;
    // Tries the monsters of the other sex one by one: choose it, then ask for the preview, which
    // answers 200 only for a pair that fits. Once one is found the rest are skipped, so the room
    // still holds that monster when the test goes on.
    for (const Json& monster : OwnMonsters()) {
        if (!mine.empty() || monster.at("gender") == partner.at("gender"))
            continue;
        Call("POST", "/api/friend-breeding/choose-mount-monster",
             {{"roomId", roomId}, {"userMountMonsterId", monster.at("userMountMonsterId")}});
        if (TrySend("GET", "/api/friend-breeding/preview?roomId=" + roomId).status == 200)
            mine = monster.at("userMountMonsterId");
    }
    ASSERT_FALSE(mine.empty());
    // The friend is only READY at this point. As the guest, the player cannot move to the preview
    // ahead of it.
    EXPECT_NE(
        TrySend("POST", "/api/friend-breeding/change-room-status", {{"roomId", roomId}, {"status", PREVIEW}}).status,
        200)
        << "the guest waits for the host's preview";
    // The friend leads by one step in this room: the player's READY brings it to PREVIEW, and the
    // player's PREVIEW brings it to CONFIRM.
    Status(roomId, READY);
    EXPECT_EQ(Poll(roomId).at("friendRoomStatus"), PREVIEW);
    Status(roomId, PREVIEW);
    EXPECT_EQ(Poll(roomId).at("friendRoomStatus"), CONFIRM);

    // Going back takes two polls to settle: the first shows the friend at JOIN with the player,
    // the second shows it ready again.
    Status(roomId, JOIN);
    EXPECT_EQ(Poll(roomId).at("friendRoomStatus"), JOIN) << "back to choosing with the player";
    EXPECT_EQ(Poll(roomId).at("friendRoomStatus"), READY);
    // From here the whole course is played a second time, to show that going back leaves nothing
    // that blocks the room.
    Call("POST", "/api/friend-breeding/choose-mount-monster", {{"roomId", roomId}, {"userMountMonsterId", mine}});
    Status(roomId, READY);
    EXPECT_EQ(Poll(roomId).at("friendRoomStatus"), PREVIEW);
    Status(roomId, PREVIEW);
    EXPECT_EQ(Poll(roomId).at("friendRoomStatus"), CONFIRM);
    Status(roomId, CONFIRM);
    EXPECT_NE(TrySend("POST", "/api/friend-breeding/prepare-complete", {{"roomId", roomId}}).status, 200)
        << "only the host starts the breeding";
    // The host's start comes with this poll and not from a call of the player's. Only after it can
    // the player complete, which takes the count from 3 to 2.
    EXPECT_EQ(Poll(roomId).at("friendRoomStatus"), COMPLETE);
    EXPECT_EQ(Call("POST", "/api/friend-breeding/complete").at("leftFriendBreedingDailyCount"), 2);
}

// A room that the friend left answers its poll with a notice; one that the player left is no longer the player's.
TEST_F(FriendBreedingServerTest, ARoomThatEitherLeftIsOver) {
    service->InviteToFriendRoom();
    const std::string friendsRoom = InvitedRoom().at("roomId");
    Call("POST", "/api/friend-breeding/join-room", {{"roomId", friendsRoom}});
    // Polled once while the friend is still there, so the refusal after it leaves is a change and
    // not the room's usual answer.
    Poll(friendsRoom);
    service->LeaveFriendRoom();
    const Answer left = TrySend("GET", "/api/friend-breeding/room-info?roomId=" + friendsRoom);
    EXPECT_NE(left.status, 200);
    // The type tells the client how to treat the failure, so the status alone is not enough to
    // check.
    EXPECT_EQ(Json::from_msgpack(left.body, true, false).at("type"), 1) << "a notice, which ends the room";

    const std::string ownRoom = Call("POST", "/api/friend-breeding/create-room", {{"friendUserId", ""}}).at("roomId");
    service->InviteToFriendRoom();
    Call("POST", "/api/friend-breeding/invite", {{"friendUserId", "sample-mira"}});
    // The first poll lets the invited friend in and the second shows it waiting, so the player
    // leaves a room that is in use.
    Poll(ownRoom);
    EXPECT_EQ(Poll(ownRoom).at("friendRoomStatus"), JOIN);
    Call("POST", "/api/friend-breeding/leave-room", {{"roomId", ownRoom}});
    EXPECT_NE(TrySend("GET", "/api/friend-breeding/room-info?roomId=" + ownRoom).status, 200);
    // The requests that would carry a room on must each be refused after leaving. OwnMale gives a
    // monster that is the player's own, so the choice is not refused for the monster.
    for (const auto& [path, body] : std::vector<std::pair<std::string, Json>>{
             {"/api/friend-breeding/choose-mount-monster", {{"roomId", ownRoom}, {"userMountMonsterId", OwnMale()}}},
             {"/api/friend-breeding/change-room-status", {{"roomId", ownRoom}, {"status", JOIN}}},
             {"/api/friend-breeding/prepare-complete", {{"roomId", ownRoom}}},
             {"/api/friend-breeding/complete", Json::object()}})
        EXPECT_NE(TrySend("POST", path, body).status, 200) << path;
}

// The player's own monster for a room is a living one of the player's, and the statuses go in the room's order.
TEST_F(FriendBreedingServerTest, ARoomTakesOnlyThePlayersLivingMonsterAndItsStatusesInOrder) {
    const std::string roomId = Call("POST", "/api/friend-breeding/create-room", {{"friendUserId", ""}}).at("roomId");
    // Sent one after another to the same room, so the order counts: the refused choices must leave
    // no monster behind, or READY in the fourth row would be accepted. The row with another room
    // names a monster of the player's, which leaves the room id as the only thing wrong.
    const struct {
        const char* path;
        Json body;
        const char* what;
    } refused[] = {
        {"/api/friend-breeding/choose-mount-monster",
         {{"roomId", roomId}, {"userMountMonsterId", "sample-mira-mount1"}},
         "the friend's monster"},
        {"/api/friend-breeding/choose-mount-monster",
         {{"roomId", roomId}, {"userMountMonsterId", "nobody"}},
         "no monster"},
        {"/api/friend-breeding/choose-mount-monster",
         {{"roomId", "room-other"}, {"userMountMonsterId", OwnMale()}},
         "another room"},
        {"/api/friend-breeding/change-room-status", {{"roomId", roomId}, {"status", READY}}, "ready without a monster"},
        {"/api/friend-breeding/change-room-status", {{"roomId", roomId}, {"status", CONFIRM}}, "confirm unpreviewed"},
        {"/api/friend-breeding/change-room-status", {{"roomId", roomId}, {"status", COMPLETE}}, "complete by status"},
        {"/api/friend-breeding/change-room-status", {{"roomId", roomId}, {"status", "2"}}, "a status as text"},
    };
    for (const auto& [path, body, what] : refused)
        EXPECT_NE(TrySend("POST", path, body).status, 200) << what;
    // Now the same kind of choice and the same status are accepted. No friend was invited and no
    // poll is made, so the room stays one-sided and both the preview status and the preview itself
    // are refused.
    Call("POST", "/api/friend-breeding/choose-mount-monster", {{"roomId", roomId}, {"userMountMonsterId", OwnMale()}});
    Status(roomId, READY);
    EXPECT_NE(
        TrySend("POST", "/api/friend-breeding/change-room-status", {{"roomId", roomId}, {"status", PREVIEW}}).status,
        200)
        << "a preview before the friend is ready";
    EXPECT_NE(TrySend("GET", "/api/friend-breeding/preview?roomId=" + roomId).status, 200) << "no pair yet";
}

// Today's friend breedings, once used up, come back with the next day.
TEST_F(FriendBreedingServerTest, TheDailyCountComesBackTheNextDay) {
    service.reset();
    {
        // The store lives in a block of its own and is closed before Start runs the service again.
        Store store(directory / "server.sqlite");
        Json account = store.ReadAccounts().at(userId);
        account["leftFriendBreedingDailyCount"] = 0;
        // Day 0 stands for a day other than today, so the stored zero is out of date and the count
        // goes back to 3.
        account["friendBreedingDay"] = 0;
        store.WriteAccount(userId, account);
    }
    Start();
    EXPECT_EQ(Call("GET", "/api/mount-monster/top").at("leftFriendBreedingDailyCount"), 3) << "kept from another day";
    // Now the zero is stored without a day, which counts as today's, and making a room is refused
    // again.
    UseUpToday();
    EXPECT_NE(Send("POST", "/api/friend-breeding/create-room", {{"friendUserId", ""}}).status, 200);
}

} // namespace
