#include "devserver/RankingQuestEndpoints.h"

#include <algorithm>

namespace DevServer {
namespace {

/// What the client reads from an error of the transfer kind.
constexpr int CURRENT_ORIGINAL_MISSING = 32001;
constexpr int EMERGENCY_STOP = 32002;
/// `RankingQuestIconType` of a schedule's own picture.
constexpr int QUEST_GROUP_ICON = 2;

// The account keeps {"bestTimes": {"QUEST_ID": centiseconds}, "noticesGiven": bool} under "rankingQuests".

/// Ends the call with an error that the client tells apart by its code.
[[noreturn]] void Transfer(const Call& call, int code, const char* message) {
    throw Refusal{{.status = 422,
                   .body = Pack({{"message", call.samples.messages.at(message)},
                                 {"code", code},
                                 {"type", ErrorType::TransferErrorCode}})}};
}

const Json& Schedules(const Call& call) {
    static const Json none = Json::array();
    const auto found = call.samples.rankingQuests.find("schedules");
    return found != call.samples.rankingQuests.end() ? *found : none;
}

Json& Record(Call& call) {
    Json& record = (*call.account)["rankingQuests"];
    if (!record.is_object())
        record = {{"bestTimes", Json::object()}, {"noticesGiven", false}};
    return record;
}

void RequireRunning(const Call& call) {
    if (call.settings.value("rankingStop", false))
        Transfer(call, EMERGENCY_STOP, "rankingQuestStopped");
}

Json GroupOf(const Json& schedule) {
    Json group = schedule;
    group.erase("quests");
    return group;
}

Json QuestsOf(Call& call, const Json& schedule) {
    Json quests = Json::array();
    const Json& best = Record(call)["bestTimes"];
    for (const Json& quest : schedule.value("quests", Json::array())) {
        Json record = quest;
        record["bestTime"] = best.value(std::to_string(quest.value("questId", 0)), -1);
        record["isTargetTimeClearRewardReceived"] = false;
        record["canRevive"] = false;
        quests.push_back(std::move(record));
    }
    return quests;
}

/// The notices of the ranking quests, handed to the account the first time and kept until read.
Json Notices(Call& call) {
    Json& record = Record(call);
    Json& dialogs = (*call.account)["dialogs"];
    if (!dialogs.is_array())
        dialogs = Json::array();
    if (!record.value("noticesGiven", false)) {
        int number = 0;
        for (const Json& notice : call.samples.rankingQuests.value("notices", Json::array()))
            dialogs.push_back({{"userDialogId", "ranking-" + std::to_string(++number)},
                               {"title", notice.value("title", "")},
                               {"message", notice.value("message", "")},
                               {"kind", "ranking"}});
        record["noticesGiven"] = true;
    }
    Json notices = Json::array();
    for (const Json& dialog : dialogs) {
        if (dialog.value("kind", "") == "ranking")
            notices.push_back({{"userDialogId", dialog.value("userDialogId", "")},
                               {"title", dialog.value("title", "")},
                               {"message", dialog.value("message", "")}});
    }
    return notices;
}

Json CurrentOriginalSchedule(Call& call) {
    RequireRunning(call);
    const Json& schedules = Schedules(call);
    const auto running = std::ranges::find_if(schedules, [&](const Json& schedule) {
        return schedule.value("startAt", std::int64_t{0}) <= call.Now() &&
               call.Now() < schedule.value("endAt", std::int64_t{0});
    });
    if (running == schedules.end())
        Transfer(call, CURRENT_ORIGINAL_MISSING, "noRankingQuestSchedule");
    const Json* previous = nullptr;
    const Json* next = nullptr;
    for (const Json& schedule : schedules) {
        if (schedule.value("endAt", std::int64_t{0}) <= call.Now() &&
            (!previous || previous->value("endAt", std::int64_t{0}) < schedule.value("endAt", std::int64_t{0})))
            previous = &schedule;
        if (schedule.value("startAt", std::int64_t{0}) > call.Now() &&
            (!next || schedule.value("startAt", std::int64_t{0}) < next->value("startAt", std::int64_t{0})))
            next = &schedule;
    }
    Json answer = {
        {"myRank", 0},
        {"rankingQuestGroup", GroupOf(*running)},
        {"rankingQuests", QuestsOf(call, *running)},
        {"nextExists", next != nullptr},
        {"previousRankingQuestScheduleId", previous ? previous->value("rankingQuestScheduleId", 0) : 0},
        {"previousRankingQuestIconType", previous ? previous->value("iconType", QUEST_GROUP_ICON) : QUEST_GROUP_ICON},
        {"previousRankingQuestIconId", previous ? previous->value("iconId", 0) : 0},
        {"isAggregatingPreviousRanking", false},
        {"dialogs", Notices(call)},
        {"isHistoryAvailable", previous != nullptr}};
    if (next)
        answer["nextRankingQuestGroup"] = GroupOf(*next);
    return answer;
}

Json HistorySchedule(Call& call) {
    RequireRunning(call);
    const int scheduleId = call.body.value("rankingQuestScheduleId", 0);
    const Json& schedules = Schedules(call);
    const auto found = std::ranges::find_if(schedules, [&](const Json& schedule) {
        return schedule.value("rankingQuestScheduleId", -1) == scheduleId &&
               schedule.value("endAt", std::int64_t{0}) <= call.Now();
    });
    call.Require(found != schedules.end(), "unknownRankingQuestSchedule");
    return {{"myRank", 0},
            {"rankingQuestGroup", GroupOf(*found)},
            {"rankingQuests", QuestsOf(call, *found)},
            {"originalRankingQuestScheduleId", scheduleId},
            {"dialogs", Json::array()}};
}

constexpr Endpoint RANKING_QUEST_ENDPOINTS[] = {
    {"POST", "/api/ranking-quest/current-original-schedule", Access::Bearer, CurrentOriginalSchedule},
    {"POST", "/api/ranking-quest/history-schedule", Access::Bearer, HistorySchedule},
};

} // namespace

std::span<const Endpoint> RankingQuestEndpoints() {
    return RANKING_QUEST_ENDPOINTS;
}

} // namespace DevServer
