#include "devserver/PresentEndpoints.h"

#include "devserver/ProfileEndpoints.h"
#include "devserver/QuestDrops.h"

#include <algorithm>

namespace DevServer {
namespace {

// Presents lie in the account's "presents", in the order they came, each a present record with its "generalItem".

constexpr std::size_t PAGE_SIZE = 10;
constexpr std::int64_t HISTORY_MAX_COUNT = 100;

enum PresentStatus {
    NotReceived = 1,
    Received = 2,
    Expired = 3
};
enum ReceiveStatus {
    CanReceive = 1,
    WasExpired = 2,
    Limited = 3
};

constexpr int WEAPON = 1;
constexpr int ACCESSORY = 2;
constexpr int MOUNT_MONSTER = 6;
constexpr int OPTION_MONSTER = 7;

/// The kinds of item whose storage has a limit: where the account holds them, what does not count, and its limit.
struct Storage {
    int type;
    const char* list;
    /// Active for the equipment: only these count. Otherwise, all but the deleted count.
    bool countsOnlyActive;
    const char* limit;
};
constexpr Storage STORAGES[] = {
    {WEAPON, "userWeapons", true, "maxWeaponNum"},
    {ACCESSORY, "userAccessories", true, "maxAccessoryNum"},
    {MOUNT_MONSTER, "userMountMonsters", false, "maxMountMonsterNum"},
    {OPTION_MONSTER, "userOptionMonsters", false, "maxOptionMonsterNum"},
};

Json& Presents(const Call& call) {
    Json& presents = (*call.account)["presents"];
    if (!presents.is_array())
        presents = Json::array();
    return presents;
}

bool IsWaiting(const Json& present) {
    return present.value("status", 0) == NotReceived;
}

/// The presents still in the box, in the order they came.
std::vector<Json> Waiting(const Call& call) {
    std::vector<Json> waiting;
    std::ranges::copy_if(Presents(call), std::back_inserter(waiting), IsWaiting);
    return waiting;
}

std::int64_t PageCount(std::size_t presents) {
    return std::max<std::int64_t>(1, static_cast<std::int64_t>((presents + PAGE_SIZE - 1) / PAGE_SIZE));
}

/// The page asked for when there is one, else the last.
std::int64_t PageToShow(std::int64_t asked, std::size_t presents) {
    return std::clamp<std::int64_t>(asked, 1, PageCount(presents));
}

Json PageOf(const std::vector<Json>& waiting, std::int64_t page) {
    Json list = Json::array();
    const std::size_t first = static_cast<std::size_t>(page - 1) * PAGE_SIZE;
    for (std::size_t index = first; index < std::min(waiting.size(), first + PAGE_SIZE); ++index)
        list.push_back(waiting[index]);
    return list;
}

std::int64_t QueryPage(const Call& call) {
    const auto found = call.request.query.find("displayPage");
    if (found == call.request.query.end())
        return 1;
    try {
        return std::stoll(found->second);
    } catch (const std::exception&) {
        return 1;
    }
}

/// Whether the account's storage takes the item: a limited kind may be filled exactly, not beyond.
bool HasRoomFor(const Call& call, const Json& item) {
    const int type = item.value("type", 0);
    const Storage* storage = std::ranges::find(STORAGES, type, &Storage::type);
    if (storage == std::end(STORAGES))
        return true;
    const Json& data = call.Data()["userDataSet"];
    const Json held = data.value("userGeneralItemDataSet", Json::object()).value(storage->list, Json::array());
    const auto owned = std::ranges::count_if(held, [&](const Json& each) {
        const int status = each.value("status", 0);
        return storage->countsOnlyActive ? status == 0 : status != 1;
    });
    const std::int64_t limit = data.value("userAttribute", Json::object()).value(storage->limit, std::int64_t{0});
    return limit >= owned + item.value("count", 0);
}

/// Receives one of the account's presents: one received or expired before is answered as expired, one past its time
/// is marked expired, one that the storage cannot take stays; any other is credited and marked received.
int ReceiveOne(Call& call, Json& present, Json& changes) {
    if (!IsWaiting(present))
        return WasExpired;
    if (present.value("expireAt", std::int64_t{0}) < call.Now()) {
        present["status"] = Expired;
        return WasExpired;
    }
    const Json item = present.value("generalItem", Json::object());
    if (!HasRoomFor(call, item))
        return Limited;
    std::vector<std::string> ignored;
    MergeGrant(changes,
               Grant(call.samples, call.Data()["userDataSet"], TakeEmblems(call, Json::array({item})), ignored));
    present["status"] = Received;
    present["executedAt"] = call.Now();
    return CanReceive;
}

/// The account's present of that id; another's, or none, is refused.
Json& OwnPresent(Call& call, const std::string& id) {
    for (Json& present : Presents(call)) {
        if (present.value("userPresentId", "") == id)
            return present;
    }
    call.Require(false, "unknownPresent");
    throw std::logic_error("unreachable");
}

Json PresentList(Call& call) {
    const std::vector<Json> waiting = Waiting(call);
    const std::int64_t page = PageToShow(QueryPage(call), waiting.size());
    return {{"userPresents", PageOf(waiting, page)},
            {"expiredUserPresents", Json::array()},
            {"displayPage", page},
            {"totalPage", PageCount(waiting.size())},
            {"presentCount", waiting.size()}};
}

Json PresentHistory(Call& call) {
    Json received = Json::array();
    for (const Json& present : Presents(call) | std::views::reverse) {
        if (present.value("status", 0) == Received && std::cmp_less(received.size(), HISTORY_MAX_COUNT))
            received.push_back(present);
    }
    return {{"userPresents", received}, {"maxCount", HISTORY_MAX_COUNT}};
}

/// The page the client shows after a receive, with what the receive changed of it.
Json AfterReceive(Call& call, std::int64_t askedPage, Json changes) {
    const std::vector<Json> waiting = Waiting(call);
    const std::int64_t page = PageToShow(askedPage, waiting.size());
    return {{"displayPage", page},
            {"totalPage", PageCount(waiting.size())},
            {"nextUserPresents", PageOf(waiting, page)},
            {"userGeneralItemDataSet", std::move(changes)}};
}

Json ReceivePresent(Call& call) {
    const std::int64_t page = call.Number("currentPage", 1);
    const std::vector<Json> waitingBefore = Waiting(call);
    Json changes = Json::object();
    const int status = ReceiveOne(call, OwnPresent(call, call.Text("userPresentId")), changes);
    Json answer = AfterReceive(call, page, std::move(changes));
    // A single receive answers only the presents that move up into the page shown, which is the one before when the
    // receive emptied the last page: nothing moves up into that one.
    const Json before = PageOf(waitingBefore, answer["displayPage"].get<std::int64_t>());
    Json moved = Json::array();
    for (const Json& present : answer["nextUserPresents"]) {
        if (std::ranges::none_of(before,
                                 [&](const Json& was) { return was["userPresentId"] == present["userPresentId"]; }))
            moved.push_back(present);
    }
    answer["nextUserPresents"] = std::move(moved);
    answer["receiveStatus"] = status;
    return answer;
}

Json ReceiveAllPresents(Call& call) {
    const Json ids = call.body.value("userPresentIds", Json::array());
    call.Require(ids.is_array(), "unknownPresent");
    call.RequireDistinct(ids, "userPresentIds");
    Json changes = Json::object();
    Json received = Json::array();
    Json statuses = Json::array();
    for (const Json& id : ids) {
        const int status = ReceiveOne(call, OwnPresent(call, id.is_string() ? id.get<std::string>() : ""), changes);
        statuses.push_back(status);
        if (status == CanReceive)
            received.push_back(id);
    }
    Json answer = AfterReceive(call, call.Number("currentPage", 1), std::move(changes));
    answer["receivedUserPresentIds"] = std::move(received);
    answer["receiveStatuses"] = std::move(statuses);
    return answer;
}

using enum Access;

constexpr Endpoint PRESENT_ENDPOINTS[] = {
    {"GET", "/api/present/list", Bearer, PresentList},
    {"GET", "/api/present/history", Bearer, PresentHistory},
    {"POST", "/api/present/receive", Bearer, ReceivePresent},
    {"POST", "/api/present/receive-all", Bearer, ReceiveAllPresents},
};

} // namespace

Json PresentBadge(const Call& call) {
    // The badge type of the present box, as the menu reads it.
    constexpr int PRESENT_BADGE = 4;
    const auto presents = call.account->find("presents");
    const auto waiting =
        presents != call.account->end() && presents->is_array() ? std::ranges::count_if(*presents, IsWaiting) : 0;
    return {{"type", PRESENT_BADGE}, {"enable", waiting > 0}, {"count", waiting}};
}

bool TellsPresentBadge(std::string_view path) {
    // Only the box's own calls change what waits in it; a session learns it when it signs in.
    return path.starts_with("/api/present/") || path == "/api/user/register" || path == "/api/boot/registered-info";
}

std::span<const Endpoint> PresentEndpoints() {
    return PRESENT_ENDPOINTS;
}

} // namespace DevServer
