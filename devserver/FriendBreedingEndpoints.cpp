#include "devserver/FriendBreedingEndpoints.h"

#include "devserver/BreedingEndpoints.h"
#include "devserver/FriendEndpoints.h"
#include "devserver/FriendRoom.h"
#include "devserver/MonsterIndexEndpoints.h"

#include <fmt/format.h>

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

/// A room member's status, as the client numbers it; 0 before the member is seen.
enum Status : int {
    NONE = 0,
    JOIN = 1,
    READY = 2,
    PREVIEW = 3,
    CONFIRM = 4,
    COMPLETE = 5
};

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
                                             {"number", FriendRoomNumber(call.settings)},
                                             {"isHost", false},
                                             {"friendUserId", ROOM_FRIEND},
                                             {"joinedAt", call.Now()},
                                             {"status", JOIN},
                                             {"friendStatus", JOIN}};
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
    (*call.account)["friendBreedingRoom"] = {
        {"roomId", roomId}, {"number", number}, {"isHost", true}, {"status", JOIN}, {"friendStatus", NONE}};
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

// The room itself. The room friend plays the other side: each poll of the room moves it one step, as a player would
// who answers what the player did.

/// The player's room that the request names; refused when the player is in no room or in another.
Json& RoomOf(Call& call, const std::string& roomId) {
    Json& room = (*call.account)["friendBreedingRoom"];
    call.Require(room.is_object() && !roomId.empty() && room.value("roomId", "") == roomId,
                 "friendBreedingRoomNotFound");
    return room;
}

bool HasFriend(const Json& room) {
    return !room.value("friendUserId", "").empty();
}

/// Whether the friend has gone: from its own room once that closed or opened anew, from the player's once it left
/// after it came in.
bool HasFriendLeft(const Call& call, const Json& room) {
    const FriendRoom friendRoom = FriendRoom::Of(call.settings);
    if (!room.value("isHost", false))
        return !friendRoom.isOpen || FriendRoomId(friendRoom) != room.value("roomId", "");
    return HasFriend(room) && !friendRoom.isOpen && friendRoom.changedAt >= room.value("joinedAt", std::int64_t{0});
}

/// The friend's monsters, as the player's client sees them.
std::vector<Json> FriendMonsters(const Call& call, const std::string& friendUserId) {
    std::vector<Json> monsters;
    const Json kept = call.samples.breeding.value("friendMonsters", Json::object()).value(friendUserId, Json::array());
    for (const Json& kept : kept) {
        Json monster = kept;
        monster["userId"] = friendUserId;
        monster["userMountMonsterId"] = fmt::format("{}-mount{}", friendUserId, monsters.size() + 1);
        monster["maxLevel"] = monster.value("level", 1);
        monster["isBreedingAvailable"] = true;
        monsters.push_back(std::move(monster));
    }
    return monsters;
}

const Json& OwnMonsters(const Call& call) {
    static const Json NONE = Json::array();
    const Json* monsters = &call.Data();
    for (const char* member : {"userDataSet", "userGeneralItemDataSet", "userMountMonsters"}) {
        if (!monsters->is_object() || !monsters->contains(member))
            return NONE;
        monsters = &monsters->at(member);
    }
    return monsters->is_array() ? *monsters : NONE;
}

/// A monster's status once it is sold or released.
constexpr int DELETED = 1;

const Json* OwnMonster(const Call& call, const std::string& id) {
    for (const Json& monster : OwnMonsters(call))
        if (monster.value("userMountMonsterId", "") == id && monster.value("status", 0) != DELETED)
            return &monster;
    return nullptr;
}

bool Fits(const Call& call, const Json& one, const Json& other) {
    return one.value("gender", 0) != other.value("gender", 0) &&
           MountMonsterGrade(call, one) == MountMonsterGrade(call, other) && MountMonsterGrade(call, one) != 0;
}

/// The friend's monster for the player's: the first of the other sex and of its grade. Before the player chose, the
/// first for which the player holds a living partner that is no favourite.
Json FittingMonster(const Call& call, const Json& room) {
    const Json* chosen = OwnMonster(call, room.value("userMountMonsterId", ""));
    for (const Json& monster : FriendMonsters(call, room.at("friendUserId").get<std::string>())) {
        if (chosen ? Fits(call, monster, *chosen) : std::ranges::any_of(OwnMonsters(call), [&](const Json& own) {
                return own.value("status", 0) != DELETED && !own.value("isFavorite", false) && Fits(call, monster, own);
            }))
            return monster;
    }
    return Json();
}

/// The friend as a guest: it comes in once invited, chooses once the player has, and follows the player into the
/// preview, the confirmation and back.
int GuestFriendStep(Call& call, Json& room, int own, int friendStatus) {
    if (own == JOIN && friendStatus > READY)
        return JOIN;
    if (friendStatus == JOIN && own == READY) {
        room["friendMonster"] = FittingMonster(call, room);
        return room["friendMonster"].is_null() ? JOIN : READY;
    }
    if (friendStatus == READY && (own == PREVIEW || own == CONFIRM))
        return PREVIEW;
    if (friendStatus == PREVIEW && own == CONFIRM)
        return CONFIRM;
    return friendStatus;
}

/// The friend as the host: it chooses first, starts the preview once both are ready, accepts once the player is at
/// the preview and starts the breeding once both accepted.
int HostFriendStep(Call& call, Json& room, int own, int friendStatus) {
    if (own == JOIN && friendStatus > READY)
        return JOIN;
    if (friendStatus == JOIN) {
        room["friendMonster"] = FittingMonster(call, room);
        return room["friendMonster"].is_null() ? JOIN : READY;
    }
    if (friendStatus == READY && own == READY)
        return PREVIEW;
    if (friendStatus == PREVIEW && (own == PREVIEW || own == CONFIRM))
        return CONFIRM;
    if (friendStatus == CONFIRM && own == CONFIRM)
        return COMPLETE;
    return friendStatus;
}

/// One step of the friend, as each poll gives it.
void MoveFriend(Call& call, Json& room) {
    if (room.value("completed", false))
        return;
    if (!HasFriend(room)) {
        const Json invited = room.value("invitedUserIds", Json::array());
        if (std::ranges::find(invited, Json(ROOM_FRIEND)) == invited.end())
            return;
        room["friendUserId"] = ROOM_FRIEND;
        room["joinedAt"] = call.Now();
        room["friendStatus"] = JOIN;
        return;
    }
    const int own = room.value("status", JOIN);
    const int friendStatus = room.value("friendStatus", JOIN);
    room["friendStatus"] = room.value("isHost", false) ? GuestFriendStep(call, room, own, friendStatus)
                                                       : HostFriendStep(call, room, own, friendStatus);
}

Json RoomInfo(Call& call) {
    const auto query = call.request.query.find("roomId");
    Json& room = RoomOf(call, query == call.request.query.end() ? std::string() : query->second);
    call.Require(!HasFriendLeft(call, room), "friendBreedingFriendLeft");
    MoveFriend(call, room);
    const bool hasFriend = HasFriend(room);
    return {{"friend", hasFriend ? SamplePlayerRecord(call, room.at("friendUserId")) : Json()},
            {"friendRoomStatus", room.value("friendStatus", NONE)},
            {"friendUserMountMonster", room.value("friendMonster", Json())},
            {"isFriendDiviravBreedable", false},
            {"isFriendRivadurBreedable", false},
            {"generalItemDataSet", Json::object()}};
}

/// The player's own monster for the room: a living one of the player's.
Json ChooseMountMonster(Call& call) {
    Json& room = RoomOf(call, call.Text("roomId"));
    const std::string id = call.Text("userMountMonsterId");
    call.Require(OwnMonster(call, id) != nullptr, "noSuchMountMonster");
    call.Require(room.value("status", JOIN) == JOIN && !room.value("completed", false), "friendBreedingNotNow");
    room["userMountMonsterId"] = id;
    return Json::object();
}

/// Moves the player on: ready once a monster is chosen, to the preview once both are ready (the host first), to
/// the confirmation from the preview, or back to choosing. The breeding itself starts by prepare-complete.
Json ChangeRoomStatus(Call& call) {
    Json& room = RoomOf(call, call.Text("roomId"));
    const Json sent = call.body.value("status", Json());
    call.Require(sent.is_number_integer(), "friendBreedingNotNow");
    const int status = sent.get<int>();
    const int friendStatus = room.value("friendStatus", NONE);
    const bool hasMonster = !room.value("userMountMonsterId", "").empty();
    const bool bothReady = hasMonster && !room.value("friendMonster", Json()).is_null() && friendStatus >= READY;
    const bool allowed =
        !room.value("completed", false) &&
        (status == JOIN || (status == READY && hasMonster) ||
         (status == PREVIEW && bothReady && (room.value("isHost", false) || friendStatus == PREVIEW)) ||
         (status == CONFIRM && room.value("status", JOIN) == PREVIEW));
    call.Require(allowed, "friendBreedingNotNow");
    room["status"] = status;
    return {{"status", status}};
}

/// The host starts the breeding once both accepted.
Json PrepareComplete(Call& call) {
    Json& room = RoomOf(call, call.Text("roomId"));
    call.Require(room.value("isHost", false) && room.value("status", JOIN) == CONFIRM &&
                     room.value("friendStatus", NONE) == CONFIRM,
                 "friendBreedingNotNow");
    room["status"] = COMPLETE;
    return Json::object();
}

Json RoomPreview(Call& call) {
    const auto query = call.request.query.find("roomId");
    Json& room = RoomOf(call, query == call.request.query.end() ? std::string() : query->second);
    const Json partner = room.value("friendMonster", Json());
    call.Require(partner.is_object() && !room.value("userMountMonsterId", "").empty(), "friendBreedingNotNow");
    return FriendBreedingPreview(call, room.at("userMountMonsterId").get<std::string>(), partner);
}

/// Breeds the room's pair once its host started the breeding; the child is the player's, and a friend breeding of
/// today is used up.
Json RoomComplete(Call& call) {
    Json& room = (*call.account)["friendBreedingRoom"];
    call.Require(room.is_object() && !room.value("completed", false), "friendBreedingRoomNotFound");
    const int hostStatus = room.value("isHost", false) ? room.value("status", JOIN) : room.value("friendStatus", NONE);
    call.Require(hostStatus == COMPLETE && room.value("status", JOIN) >= CONFIRM, "friendBreedingNotNow");
    RequireBreedingLeft(call);
    const Json partner = room.at("friendMonster");
    Json bred = FriendBreed(call, room.at("userMountMonsterId").get<std::string>(), partner);
    const Json friendRecord = SamplePlayerRecord(call, room.at("friendUserId").get<std::string>());
    RecordFriendsMonster(call, partner, friendRecord.is_object() ? friendRecord.value("name", "") : "");
    room["completed"] = true;
    room["status"] = COMPLETE;
    const int left = LeftFriendBreedings(call) - 1;
    (*call.account)["leftFriendBreedingDailyCount"] = left;
    (*call.account)["friendBreedingDay"] = DayOf(call.Now());
    bred["returnItems"] = Json::array();
    bred["leftFriendBreedingDailyCount"] = left;
    return bred;
}

/// The player leaves the room; a room the player is no longer in is left already.
Json LeaveRoom(Call& call) {
    const Json room = call.account->value("friendBreedingRoom", Json());
    if (room.is_object() && room.value("roomId", "") == call.Text("roomId"))
        call.account->erase("friendBreedingRoom");
    return Json::object();
}

using enum Access;

constexpr Endpoint FRIEND_BREEDING_ENDPOINTS[] = {
    {"POST", "/api/friend-breeding/create-room", Bearer, CreateRoom, "FarmBreeding"},
    {"GET", "/api/friend-breeding/invite-list", Bearer, InviteList, "FarmBreeding"},
    {"POST", "/api/friend-breeding/join-room", Bearer, JoinRoom, "FarmBreeding"},
    {"POST", "/api/friend-breeding/join-room-by-number", Bearer, JoinRoomByNumber, "FarmBreeding"},
    {"GET", "/api/friend-breeding/friend-list", Bearer, FriendList, "FarmBreeding"},
    {"POST", "/api/friend-breeding/invite", Bearer, Invite, "FarmBreeding"},
    {"GET", "/api/friend-breeding/room-info", Bearer, RoomInfo, "FarmBreeding"},
    {"POST", "/api/friend-breeding/choose-mount-monster", Bearer, ChooseMountMonster, "FarmBreeding"},
    {"POST", "/api/friend-breeding/change-room-status", Bearer, ChangeRoomStatus, "FarmBreeding"},
    {"POST", "/api/friend-breeding/prepare-complete", Bearer, PrepareComplete, "FarmBreeding"},
    {"GET", "/api/friend-breeding/preview", Bearer, RoomPreview, "FarmBreeding"},
    {"POST", "/api/friend-breeding/complete", Bearer, RoomComplete, "FarmBreeding"},
    {"POST", "/api/friend-breeding/leave-room", Bearer, LeaveRoom, "FarmBreeding"},
};

} // namespace

std::span<const Endpoint> FriendBreedingEndpoints() {
    return FRIEND_BREEDING_ENDPOINTS;
}

int LeftFriendBreedings(const Call& call) {
    // A count kept from another day is a new day's full count.
    const auto day = call.account->find("friendBreedingDay");
    if (day != call.account->end() && day->is_number_integer() && day->get<std::int64_t>() != DayOf(call.Now()))
        return DAILY_FRIEND_BREEDINGS;
    return call.account->value("leftFriendBreedingDailyCount", DAILY_FRIEND_BREEDINGS);
}

int FriendRoomNumber(const Json& settings) {
    const FriendRoom room = FriendRoom::Of(settings);
    return room.isOpen ? RoomNumberOf(room.changedAt) : 0;
}

Json InvitationBadge(const Json& settings) {
    // The badge type of the invitations that wait for the player, as the menus read it.
    constexpr int INVITATION_BADGE = 20;
    const int invitations = FriendRoomNumber(settings) != 0 ? 1 : 0;
    return {{"type", INVITATION_BADGE}, {"enable", invitations > 0}, {"count", invitations}};
}

} // namespace DevServer
