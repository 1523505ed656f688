/*
 * Applies the release rules to an account's JSON. ReleaseAt handles an event of play and
 * CompleteTutorials the end of tutorials; both go through Apply, which adds only what the account
 * lacks, and both return the flag records newly set. The account's pending list links the two: it
 * decides whether a completion's release comes at its fallback event or when the tutorial ends.
 */
#include "devserver/Releases.h"

#include <algorithm>

namespace DevServer {
namespace {

Json& UserDataSet(Json& account) {
    return account.at("data")["userDataSet"];
}

// A missing or non-array value is replaced by an empty array, so callers can push to the result at
// once.
Json& Pending(Json& account) {
    Json& pending = account["tutorials"];
    if (!pending.is_array())
        pending = Json::array();
    return pending;
}

/// Adds what the release holds that the account lacks, and the flag records it set to `set`.
void Apply(Json& account, const ReleaseRules& rules, const ReleaseRules::Release& release, Json& set) {
    for (const int type : release.flags) {
        if (Json flag = GiveFlag(account, type); !flag.is_null())
            set.push_back(std::move(flag));
    }
    for (const int tutorial : release.tutorials) {
        if (rules.IsEntered(tutorial) && !IsPending(account, tutorial))
            Pending(account).push_back(tutorial);
    }
    Json& ranks = UserDataSet(account)["userCurrentQuest"]["ranks"];
    for (const Json& rank : release.ranks) {
        // Difficulty alone decides whether a rank is held, so a record already on the account is
        // kept as it is.
        const bool held = std::ranges::any_of(
            ranks, [&](const Json& each) { return each.value("difficulty", 0) == rank.at("difficulty"); });
        if (!held)
            ranks.push_back(rank);
    }
    // A free-walk quest released is announced as just opened by the next list of its place that shows it.
    Json& freeWalk = account["freeWalk"];
    for (const int quest : release.freeWalkQuests) {
        for (const char* list : {"released", "justOpened"}) {
            Json& ids = freeWalk[list];
            if (!ids.is_array())
                ids = Json::array();
            if (std::ranges::find(ids, Json(quest)) == ids.end())
                ids.push_back(quest);
        }
    }
}

} // namespace

Json ReleaseAt(Json& account, const ReleaseRules& rules, const Json& event) {
    Json set = Json::array();
    // The event's own rules must run before the fallbacks, because they can make a tutorial
    // pending. If an event makes tutorial 7 pending and 7's completion falls back to the same
    // event, the test below holds that release back until 7 is completed; were 7 not entered, it
    // would come now.
    for (const ReleaseRules::Release* release : rules.ReleasesOf(event))
        Apply(account, rules, *release, set);
    for (const ReleaseRules::Completion* completion : rules.FallbacksTo(event)) {
        if (!IsPending(account, completion->tutorial))
            Apply(account, rules, completion->release, set);
    }
    return set;
}

Json CompleteTutorials(Json& account, const ReleaseRules& rules, const Json& tutorials) {
    Json set = Json::array();
    for (const Json& tutorial : tutorials) {
        // Only a tutorial that was under way releases what its end releases: one that never started, or ended before,
        // opens nothing ahead of the event that would have started it.
        if (!IsPending(account, tutorial.get<int>()))
            continue;
        // The entry is erased before Apply runs, so whatever the release itself makes pending
        // stays in the list.
        Json& pending = Pending(account);
        pending.erase(std::remove(pending.begin(), pending.end(), tutorial), pending.end());
        if (const ReleaseRules::Completion* completion = rules.CompletionOf(tutorial.get<int>()))
            Apply(account, rules, completion->release, set);
    }
    return set;
}

// Null means that the flag was already on and nothing changed. The id is built from user and type:
// user "42" and type 7 give "42-flag7".
Json GiveFlag(Json& account, int type) {
    if (HasFlag(account, type))
        return nullptr;
    const std::string userId = account.value("userId", "");
    Json flag = {
        {"userId", userId}, {"userFlagId", userId + "-flag" + std::to_string(type)}, {"type", type}, {"value", true}};
    UserDataSet(account)["userFlags"].push_back(flag);
    return flag;
}

bool HasFlag(const Json& account, int type) {
    const Json flags = account.at("data").value("userDataSet", Json::object()).value("userFlags", Json::array());
    return std::ranges::any_of(
        flags, [&](const Json& flag) { return flag.value("type", 0) == type && flag.value("value", false); });
}

bool IsPending(const Json& account, int tutorial) {
    const Json pending = PendingTutorials(account);
    return std::ranges::find(pending, Json(tutorial)) != pending.end();
}

// Reads a missing or malformed list as empty without repairing it, since the account is const
// here; Pending does the repair before a write.
Json PendingTutorials(const Json& account) {
    const Json pending = account.value("tutorials", Json::array());
    return pending.is_array() ? pending : Json::array();
}

} // namespace DevServer
