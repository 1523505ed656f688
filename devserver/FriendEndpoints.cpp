#include "devserver/FriendEndpoints.h"

#include "devserver/ProfileEndpoints.h"

#include <algorithm>

namespace DevServer {
namespace {

// The account's "friends" holds its relations by the other player's user id: {"status", "acceptedAt"}. A player with
// no entry has none. The sample players are content/server/friends.json's; they have no accounts of their own, only
// the party that their details show and the counts of their play records.

enum FriendStatus {
    None = 1,
    Sent = 2,
    Receive = 3,
    Friend = 4,
    RealFriend = 5
};

bool IsFriend(int status) {
    return status == Friend || status == RealFriend;
}

Json& Relations(const Call& call) {
    Json& relations = (*call.account)["friends"];
    if (!relations.is_object())
        relations = Json::object();
    return relations;
}

int StatusOf(const Call& call, const std::string& userId) {
    const Json& relations = Relations(call);
    const auto found = relations.find(userId);
    return found == relations.end() ? None : found->value("status", static_cast<int>(None));
}

std::int64_t Limit(const Call& call, const char* name) {
    return call.samples.friends.value("limits", Json::object()).value(name, std::int64_t{0});
}

/// The sample player whose member equals the value; compared as a whole, never as a pattern.
const Json* FindPlayer(const Call& call, const char* member, const std::string& value) {
    if (value.empty())
        return nullptr;
    const Json& players = call.samples.friends.at("players");
    const auto found =
        std::ranges::find_if(players, [&](const Json& player) { return player.value(member, "") == value; });
    return found == players.end() ? nullptr : &*found;
}

/// The member of the sample player's party, as it stands in the roster; empty when the player has none.
Json PartyMember(const Json& player, const char* member, Json empty) {
    return player.value("party", Json::object()).value(member, std::move(empty));
}

/// The thumbnail of the character of the player's first unit, from the master rows; none when the player has no unit
/// or its character names no master row.
Json CharacterThumbnailOf(const Call& call, const Json& player) {
    const Json units = PartyMember(player, "userPartyUnits", Json::array());
    if (units.empty())
        return Json();
    const std::string characterId = units.front().value("userCharacterId", "");
    const Json characters = PartyMember(player, "userCharacters", Json::array());
    const auto owned = std::ranges::find_if(
        characters, [&](const Json& each) { return each.value("userCharacterId", "") == characterId; });
    if (characterId.empty() || owned == characters.end())
        return Json();
    const auto playable = call.samples.playableCharacters.find(owned->value("playableCharacterId", 0));
    if (playable == call.samples.playableCharacters.end())
        return Json();
    const Json* character =
        call.samples.FindMasterRow("characters", "characterId", playable->second.value("characterId", 0LL));
    if (!character)
        return Json();
    return {{"characterIconId", character->value("iconId", 0)},
            {"rarity", playable->second.value("rarity", 0)},
            {"mountType", playable->second.value("mountType", 0)},
            {"elementalType", playable->second.value("elementalType", 0)}};
}

/// The player's record as the client reads it, with the time the friendship began when there is one.
Json RecordOf(const Call& call, const Json& player) {
    const Json relation = Relations(call).value(player.value("userId", ""), Json::object());
    Json record = {{"userId", player.at("userId")},
                   {"personalCode", player.at("personalCode")},
                   {"name", player.value("name", "")},
                   {"message", player.value("message", "")},
                   {"currentPartyTotalCombatPower", player.value("currentPartyTotalCombatPower", 0)},
                   {"activeAt", call.Now() - player.value("activeAgo", std::int64_t{0})},
                   {"activeType", player.value("activeType", 3)},
                   {"privacySettings", player.value("privacySettings", 1)},
                   {"unreadMessageCount", player.value("unreadMessageCount", 0)},
                   {"enableCommunication", IsFriend(relation.value("status", static_cast<int>(None)))}};
    // A player the user never befriended has no time of acceptance at all, not one at the epoch.
    if (relation.contains("acceptedAt"))
        record["acceptedAt"] = relation.at("acceptedAt");
    if (Json thumbnail = CharacterThumbnailOf(call, player); !thumbnail.is_null())
        record["characterThumbnail"] = std::move(thumbnail);
    if (Json emblem = EmblemRow(call, player.value("emblemId", 0)); !emblem.is_null())
        record["emblem"] = std::move(emblem);
    return record;
}

std::int64_t CountOf(const Call& call, bool (*matches)(int status)) {
    const Json& relations = Relations(call);
    return std::ranges::count_if(relations, [&](const Json& relation) { return matches(relation.value("status", 0)); });
}

/// The records of the sample players whose relation matches, in the roster's order.
Json ListOf(const Call& call, bool (*matches)(int status)) {
    Json list = Json::array();
    for (const Json& player : call.samples.friends.at("players"))
        if (matches(StatusOf(call, player.value("userId", ""))))
            list.push_back(RecordOf(call, player));
    return list;
}

bool IsSent(int status) {
    return status == Sent;
}
bool IsReceived(int status) {
    return status == Receive;
}

Json FriendList(Call& call) {
    return {{"friends", ListOf(call, IsFriend)},
            {"friendCount", CountOf(call, IsFriend)},
            {"friendCountLimit", Limit(call, "friendCountLimit")}};
}

Json SentList(Call& call) {
    return {{"friends", ListOf(call, IsSent)},
            {"sentCount", CountOf(call, IsSent)},
            {"sentCountLimit", Limit(call, "sentCountLimit")}};
}

Json ReceivedList(Call& call) {
    return {{"friends", ListOf(call, IsReceived)},
            {"receivedCount", CountOf(call, IsReceived)},
            {"receivedCountLimit", Limit(call, "receivedCountLimit")}};
}

std::string Query(const Call& call, const char* name) {
    const auto found = call.request.query.find(name);
    return found == call.request.query.end() ? std::string() : found->second;
}

/// A player's details by user id, or by player id when there is none; an empty answer for no such player. The party
/// and everything its units hold go with it, so that the client can show them as it shows its own.
Json FriendDetail(Call& call) {
    const std::string userId = Query(call, "toUserId");
    const Json* player = userId.empty() ? FindPlayer(call, "personalCode", Query(call, "personalCode"))
                                        : FindPlayer(call, "userId", userId);
    if (!player)
        return Json::object();
    Json detail = {{"friend", RecordOf(call, *player)},
                   {"friendStatus", StatusOf(call, player->value("userId", ""))},
                   {"playRecordGroups", PlayRecordGroups(call, player->value("playRecords", Json::object()))}};
    if (Json party = PartyMember(*player, "userParty", Json()); !party.is_null())
        detail["userParty"] = std::move(party);
    for (const char* member : {"userPartyUnits", "userCharacters", "userMountMonsters", "userOptionMonsters",
                               "userWeapons", "userAccessories"})
        detail[member] = PartyMember(*player, member, Json::array());
    return detail;
}

/// The sample player that the body names; refused when there is none.
const Json& NamedPlayer(const Call& call, const char* member) {
    const std::string userId = call.Text(member);
    call.Require(userId != call.account->value("userId", ""), "friendSelf");
    const Json* player = FindPlayer(call, "userId", userId);
    call.Require(player != nullptr, "unknownPlayer");
    return *player;
}

void SetStatus(const Call& call, const std::string& userId, int status) {
    Json& relations = Relations(call);
    if (status == None) {
        relations.erase(userId);
        return;
    }
    Json relation = {{"status", status}};
    if (IsFriend(status))
        relation["acceptedAt"] = call.Now();
    relations[userId] = std::move(relation);
}

Json SendRequest(Call& call) {
    const Json& player = NamedPlayer(call, "toUserId");
    const std::string userId = player.at("userId");
    call.Require(StatusOf(call, userId) == None, "friendRelationExists");
    call.Require(CountOf(call, IsSent) < Limit(call, "sentCountLimit"), "friendRequestsFull");
    // A player who accepts at once is a friend as soon as the request arrives, while the list has room.
    const bool accepted =
        player.value("acceptsAtOnce", false) && CountOf(call, IsFriend) < Limit(call, "friendCountLimit");
    SetStatus(call, userId, accepted ? Friend : Sent);
    return Json::object();
}

Json CancelRequest(Call& call) {
    const std::string userId = NamedPlayer(call, "toUserId").at("userId");
    call.Require(StatusOf(call, userId) == Sent, "friendNoRequest");
    SetStatus(call, userId, None);
    return Json::object();
}

Json AcceptRequest(Call& call) {
    const std::string userId = NamedPlayer(call, "fromUserId").at("userId");
    call.Require(StatusOf(call, userId) == Receive, "friendNoRequest");
    call.Require(CountOf(call, IsFriend) < Limit(call, "friendCountLimit"), "friendListFull");
    SetStatus(call, userId, Friend);
    return Json::object();
}

Json RejectRequest(Call& call) {
    const std::string userId = NamedPlayer(call, "fromUserId").at("userId");
    call.Require(StatusOf(call, userId) == Receive, "friendNoRequest");
    SetStatus(call, userId, None);
    return Json::object();
}

Json DeleteFriend(Call& call) {
    const std::string userId = NamedPlayer(call, "toUserId").at("userId");
    call.Require(IsFriend(StatusOf(call, userId)), "friendNotFriend");
    SetStatus(call, userId, None);
    return Json::object();
}

using enum Access;

constexpr Endpoint FRIEND_ENDPOINTS[] = {
    {"GET", "/api/friend/list", Bearer, FriendList},
    {"GET", "/api/friend-request/sent-list", Bearer, SentList},
    {"GET", "/api/friend-request/received-list", Bearer, ReceivedList},
    {"GET", "/api/friend/detail", Bearer, FriendDetail},
    {"POST", "/api/friend-request/send", Bearer, SendRequest},
    {"POST", "/api/friend-request/cancel", Bearer, CancelRequest},
    {"POST", "/api/friend-request/accept", Bearer, AcceptRequest},
    {"POST", "/api/friend-request/reject", Bearer, RejectRequest},
    {"POST", "/api/friend/delete", Bearer, DeleteFriend},
};

} // namespace

std::span<const Endpoint> FriendEndpoints() {
    return FRIEND_ENDPOINTS;
}

Json SamplePlayerRecord(const Call& call, const std::string& userId) {
    const Json* player = FindPlayer(call, "userId", userId);
    return player ? RecordOf(call, *player) : Json();
}

Json FriendRecords(const Call& call) {
    return ListOf(call, IsFriend);
}

bool IsFriendOf(const Call& call, const std::string& userId) {
    return FindPlayer(call, "userId", userId) && IsFriend(StatusOf(call, userId));
}

} // namespace DevServer
