#include "devserver/FriendBreedingEndpoints.h"

#include "devserver/FriendEndpoints.h"
#include "devserver/FriendRoom.h"

namespace DevServer {
namespace {

/// How many friend breedings a day allows; the account keeps what is left of today's.
constexpr int DAILY_FRIEND_BREEDINGS = 3;
/// Seconds between the clients' room polls.
constexpr int ROOM_INFO_INTERVAL = 3;
/// Room numbers have six digits, the first not 0.
constexpr int FIRST_ROOM_NUMBER = 100000;
constexpr int ROOM_NUMBERS = 900000;
/// The sample player who keeps a breeding room and invites the player to it.
constexpr const char* ROOM_FRIEND = "sample-mira";

int RoomNumberOf(std::int64_t seed) {
    return FIRST_ROOM_NUMBER + static_cast<int>(((seed % ROOM_NUMBERS) + ROOM_NUMBERS) % ROOM_NUMBERS);
}

std::string FriendRoomId(const FriendRoom& room) {
    return "friend-room-" + std::to_string(room.changedAt);
}

void RequireBreedingLeft(const Call& call) {
    call.Require(LeftFriendBreedings(call) > 0, "friendBreedingNoneLeft");
}

/// The room friend's room as the invitation list and the joins give it.
Json FriendRoomRecord(const Call& call) {
    const FriendRoom room = FriendRoom::Of(call.settings);
    return {{"roomId", FriendRoomId(room)},
            {"host", SamplePlayerRecord(call, ROOM_FRIEND)},
            {"number", FriendRoomNumber(call.settings)}};
}

Json Joined(Call& call) {
    (*call.account)["friendBreedingRoom"] = {{"roomId", FriendRoomId(FriendRoom::Of(call.settings))},
                                             {"isHost", false}};
    return {{"room", FriendRoomRecord(call)}, {"roomInfoInterval", ROOM_INFO_INTERVAL}};
}

/// A room of the player's own, with a number that no open room has.
Json CreateRoom(Call& call) {
    RequireBreedingLeft(call);
    const std::int64_t made = call.account->value("friendBreedingRoomsMade", std::int64_t{0}) + 1;
    (*call.account)["friendBreedingRoomsMade"] = made;
    int number = RoomNumberOf(call.Now() * 7919 + made * 104729);
    if (number == FriendRoomNumber(call.settings))
        number = RoomNumberOf(number + 1 - FIRST_ROOM_NUMBER);
    const std::string roomId = "room-" + call.account->value("userId", std::string()) + "-" + std::to_string(made);
    (*call.account)["friendBreedingRoom"] = {{"roomId", roomId}, {"number", number}, {"isHost", true}};
    return {{"roomId", roomId}, {"number", number}, {"invitationLink", ""}, {"roomInfoInterval", ROOM_INFO_INTERVAL}};
}

/// The rooms to which friends invite the player: the room friend's while it is open.
Json InviteList(Call& call) {
    Json rooms = Json::array();
    if (FriendRoomNumber(call.settings) != 0)
        rooms.push_back(FriendRoomRecord(call));
    return {{"rooms", rooms}};
}

Json JoinRoom(Call& call) {
    RequireBreedingLeft(call);
    const FriendRoom room = FriendRoom::Of(call.settings);
    call.Require(room.isOpen && call.Text("roomId") == FriendRoomId(room), "friendBreedingRoomNotFound");
    return Joined(call);
}

Json JoinRoomByNumber(Call& call) {
    RequireBreedingLeft(call);
    const Json number = call.body.value("number", Json());
    const int open = FriendRoomNumber(call.settings);
    call.Require(number.is_number_integer() && open != 0 && number.get<std::int64_t>() == open,
                 "friendBreedingRoomNotFound");
    return Joined(call);
}

/// The player's friends whom a room may invite, each with the friend breedings it has left today.
Json FriendList(Call& call) {
    Json friends = Json::array();
    for (Json& record : FriendRecords(call))
        friends.push_back({{"friend", std::move(record)}, {"leftLimitCount", DAILY_FRIEND_BREEDINGS}});
    return {{"friends", friends}};
}

/// Invites a friend to the room that the player holds; only a friend, and only from the player's own room.
Json Invite(Call& call) {
    const std::string friendId = call.Text("friendUserId");
    call.Require(IsFriendOf(call, friendId), "friendBreedingNotFriend");
    Json& room = (*call.account)["friendBreedingRoom"];
    call.Require(room.is_object() && room.value("isHost", false), "friendBreedingRoomNotFound");
    Json& invited = room["invitedUserIds"];
    if (!invited.is_array())
        invited = Json::array();
    if (std::ranges::find(invited, Json(friendId)) == invited.end())
        invited.push_back(friendId);
    return Json::object();
}

using enum Access;

constexpr Endpoint FRIEND_BREEDING_ENDPOINTS[] = {
    {"POST", "/api/friend-breeding/create-room", Bearer, CreateRoom},
    {"GET", "/api/friend-breeding/invite-list", Bearer, InviteList},
    {"POST", "/api/friend-breeding/join-room", Bearer, JoinRoom},
    {"POST", "/api/friend-breeding/join-room-by-number", Bearer, JoinRoomByNumber},
    {"GET", "/api/friend-breeding/friend-list", Bearer, FriendList},
    {"POST", "/api/friend-breeding/invite", Bearer, Invite},
};

} // namespace

std::span<const Endpoint> FriendBreedingEndpoints() {
    return FRIEND_BREEDING_ENDPOINTS;
}

int LeftFriendBreedings(const Call& call) {
    return call.account->value("leftFriendBreedingDailyCount", DAILY_FRIEND_BREEDINGS);
}

int FriendRoomNumber(const Json& settings) {
    const FriendRoom room = FriendRoom::Of(settings);
    return room.isOpen ? RoomNumberOf(room.changedAt) : 0;
}

} // namespace DevServer
