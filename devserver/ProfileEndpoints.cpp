/*
 * Answers the profile calls for the comment, the privacy setting, the titles and the play records.
 * The setters check the request with Require, which does not come back on a false condition,
 * before they write into the account's JSON, and then answer the whole userAttribute. Titles live
 * in two places: the account's "emblems" says which ones the user has, and userAttribute's
 * "emblem" is a copy of the master row of the one worn. TakeEmblems fills the first when items are
 * received, and SetEmblem reads it to fill the second.
 */
#include "devserver/ProfileEndpoints.h"

#include "engine/core/strings/Unicode.h"

#include <algorithm>
#include <set>

namespace DevServer {
namespace {

constexpr int MESSAGE_MAX_LENGTH = 30;
constexpr int PRIVACY_FIRST = 1;
constexpr int PRIVACY_LAST = 3;
/// What emblem/set takes for no title.
constexpr const char* NO_EMBLEM = "0";

// The server's own record of the user's titles lies beside the boot data: {"emblems": [{"emblemId", "isOpen",
// "isNew"}]}. Each answers as a user emblem whose id is the user's and the title's.

Json& Attribute(Call& call) {
    return call.Data()["userDataSet"]["userAttribute"];
}

// Returns the stored list itself, so edits through it reach the account. An absent member, or one
// that is no array, becomes an empty array first, so callers can loop over it or push to it
// without a check.
Json& UserEmblems(Call& call) {
    Json& emblems = (*call.account)["emblems"];
    if (!emblems.is_array())
        emblems = Json::array();
    return emblems;
}

// User "u1" and title 7 give "u1-emblem-7". The id is not stored: ListEmblems sends it and
// SetEmblem builds it again to compare, so both must go through this function.
std::string UserEmblemId(const Call& call, int emblemId) {
    return call.account->value("userId", "") + "-emblem-" + std::to_string(emblemId);
}

Json UserEmblemAnswer(const Call& call, const Json& emblem) {
    const int emblemId = emblem.value("emblemId", 0);
    return {{"userId", call.account->value("userId", "")},
            {"userEmblemId", UserEmblemId(call, emblemId)},
            {"emblemId", emblemId},
            {"isNew", emblem.value("isNew", false)},
            {"isOpen", emblem.value("isOpen", false)}};
}

// Decoding first makes the test run on whole code points rather than on bytes.
bool HasNoControlCharacter(std::string_view text) {
    return std::ranges::none_of(Engine::Unicode::ToUtf32(text), Engine::Unicode::IsControl);
}

/// Saves the profile's comment: 1 to 30 units of UTF-16, valid UTF-8 without a control character.
Json ChangeMessage(Call& call) {
    const std::string message = call.Text("message");
    // Counted in UTF-16 units, so a character outside the basic plane takes two: 15 such emoji
    // already fill the limit of 30.
    const int length = Engine::Unicode::Utf16Length(message);
    // The order matters: the text is decoded for control characters only after it has proved valid
    // and short enough.
    call.Require(Engine::Unicode::IsValid(message) && length >= 1 && length <= MESSAGE_MAX_LENGTH &&
                     HasNoControlCharacter(message),
                 "invalidMessage");
    Json& attribute = Attribute(call);
    attribute["message"] = message;
    return {{"userAttribute", attribute}};
}

Json ChangePrivacySettings(Call& call) {
    // An absent member gives null, which the integer test refuses before get<int> is reached; a
    // string or 2.0 is refused there too.
    const Json& setting = call.body.value("privacySettings", Json());
    call.Require(setting.is_number_integer() && setting.get<int>() >= PRIVACY_FIRST &&
                     setting.get<int>() <= PRIVACY_LAST,
                 "invalidPrivacySettings");
    Json& attribute = Attribute(call);
    attribute["privacySettings"] = setting;
    return {{"userAttribute", attribute}};
}

/// The category's titles, and the user's state of those the user has.
Json ListEmblems(Call& call) {
    const int category = call.Int("category", 0);
    Json emblems = Json::array();
    // Collects the category's title ids from the master rows, because the user's own records carry
    // no category to filter by.
    std::set<int> ids;
    for (const Json& row : call.samples.emblems) {
        if (row.value("category", 0) != category)
            continue;
        ids.insert(row.value("emblemId", 0));
        emblems.push_back(EmblemRow(call, row.value("emblemId", 0)));
    }
    Json userEmblems = Json::array();
    for (const Json& emblem : UserEmblems(call)) {
        if (ids.contains(emblem.value("emblemId", 0)))
            userEmblems.push_back(UserEmblemAnswer(call, emblem));
    }
    return {{"userEmblems", userEmblems}, {"emblems", emblems}};
}

/// Wears an open title of the user's, or none for "0".
Json SetEmblem(Call& call) {
    const std::string userEmblemId = call.Text("userEmblemId");
    Json& attribute = Attribute(call);
    if (userEmblemId == NO_EMBLEM) {
        // Taking off a title when none is worn changes nothing, since erasing an absent key has no
        // effect.
        attribute.erase("emblem");
        return {{"userAttribute", attribute}};
    }
    const Json& emblems = UserEmblems(call);
    const auto found = std::ranges::find_if(
        emblems, [&](const Json& emblem) { return UserEmblemId(call, emblem.value("emblemId", 0)) == userEmblemId; });
    // An id that the user does not have and a title held but not open get the same refusal. The
    // end check must come first, as found is read after it.
    call.Require(found != emblems.end() && found->value("isOpen", false), "invalidEmblem");
    const Json row = EmblemRow(call, found->value("emblemId", 0));
    call.Require(!row.is_null(), "invalidEmblem");
    // The row is copied, so the worn title keeps these values until SetEmblem runs again.
    attribute["emblem"] = row;
    return {{"userAttribute", attribute}};
}

/// The named titles of the user's are seen; other ids change nothing.
Json UpdateNewEmblems(Call& call) {
    std::set<int> named;
    for (const Json& id : call.body.value("emblemIds", Json::array())) {
        if (id.is_number_integer())
            named.insert(id.get<int>());
    }
    for (Json& emblem : UserEmblems(call)) {
        if (named.contains(emblem.value("emblemId", 0)))
            emblem["isNew"] = false;
    }
    return Json::object();
}

/// The account's counts that the play records show, by the names that play-records.json gives them. A day is played
/// when the home stamps it, the registration's day included; the monsters bred are those that the start state gave
/// and each breeding since.
Json AccountCounts(const Call& call) {
    // An account without quest records counts 0 cleared; the number is the length of the "cleared"
    // list.
    const Json& quests = call.account->value("quests", Json::object());
    return {{"questsCleared", quests.value("cleared", Json::array()).size()},
            {"monstersBred", call.account->value("monstersBred", 0)},
            {"daysPlayed", call.account->value("daysPlayed", 1)}};
}

Json UserDetail(Call& call) {
    return {{"playRecordGroups", PlayRecordGroups(call, AccountCounts(call))}};
}

using enum Access;

constexpr Endpoint PROFILE_ENDPOINTS[] = {
    {"GET", "/api/user/detail", Bearer, UserDetail},
    {"POST", "/api/user/change-message", Bearer, ChangeMessage},
    {"POST", "/api/user/change-privacy-settings", Bearer, ChangePrivacySettings},
    {"POST", "/api/emblem/list", Bearer, ListEmblems},
    {"POST", "/api/emblem/set", Bearer, SetEmblem},
    {"POST", "/api/emblem/update-new", Bearer, UpdateNewEmblems},
};

} // namespace

// The first row with the id wins. The category is taken off the copy, not off the shared master
// row, where ListEmblems still filters by it.
Json EmblemRow(const Call& call, int emblemId) {
    for (const Json& row : call.samples.emblems) {
        if (row.value("emblemId", 0) == emblemId) {
            Json answer = row;
            answer.erase("category");
            return answer;
        }
    }
    return nullptr;
}

// Has to run before Grant, which has no holding for titles and would report them as ignored. From
// title 3 and 100 money, only the money comes back. An item's count is not read, and a title that
// is already open is consumed without a change, so it does not turn new again.
Json TakeEmblems(Call& call, const Json& items) {
    constexpr int EMBLEM_ITEM = 20;
    Json others = Json::array();
    for (const Json& item : items) {
        const int emblemId = item.value("id", 0);
        if (item.value("type", 0) != EMBLEM_ITEM || EmblemRow(call, emblemId).is_null()) {
            others.push_back(item);
            continue;
        }
        Json& emblems = UserEmblems(call);
        const auto held =
            std::ranges::find_if(emblems, [&](const Json& emblem) { return emblem.value("emblemId", 0) == emblemId; });
        if (held == emblems.end())
            emblems.push_back({{"emblemId", emblemId}, {"isOpen", true}, {"isNew", true}});
        else if (!held->value("isOpen", false))
            *held = {{"emblemId", emblemId}, {"isOpen", true}, {"isNew", true}};
    }
    return others;
}

// With questsCleared at 12, the text "{0} quests" becomes "12 quests". Only the first "{0}" of a
// text is replaced, and a text without one is shown as it stands. The "groups" and "records"
// members must exist, since at() throws without them.
Json PlayRecordGroups(const Call& call, const Json& counts) {
    Json groups = Json::array();
    for (const Json& group : call.samples.playRecords.at("groups")) {
        Json records = Json::array();
        for (const Json& record : group.at("records")) {
            std::string text = record.value("text", "");
            const auto at = text.find("{0}");
            if (at != std::string::npos)
                text.replace(at, 3, std::to_string(counts.value(record.value("count", ""), 0)));
            records.push_back({{"title", record.value("title", "")}, {"text", text}});
        }
        groups.push_back({{"title", group.value("title", "")}, {"records", records}});
    }
    return groups;
}

std::span<const Endpoint> ProfileEndpoints() {
    return PROFILE_ENDPOINTS;
}

} // namespace DevServer
