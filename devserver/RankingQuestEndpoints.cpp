#include "devserver/RankingQuestEndpoints.h"

#include "devserver/ProfileEndpoints.h"
#include "devserver/QuestDrops.h"
#include "devserver/Releases.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <mutex>
#include <tuple>

namespace DevServer {
namespace {

/// What the client reads from an error of the transfer kind.
constexpr int CURRENT_ORIGINAL_MISSING = 32001;
constexpr int EMERGENCY_STOP = 32002;
/// `RankingQuestIconType` of a schedule's own picture.
constexpr int QUEST_GROUP_ICON = 2;
/// Rows of a ranking in one page.
constexpr std::size_t PAGE_ROWS = 20;
/// A best time that the player has not set.
constexpr int NO_TIME = -1;
/// `QuestType` of a ranking run.
constexpr int RANKING_QUEST = 4;
/// `RankingQuestScheduleType`: a run in the schedule's term, or one of a schedule played again from its history.
constexpr int ORIGINAL = 1;
constexpr int HISTORY = 2;
constexpr std::int64_t CENTISECONDS_PER_SECOND = 100;

// The account keeps {"bestTimes": {"SCHEDULE_ID": {"QUEST_ID": centiseconds}}, "bestParties": {"SCHEDULE_ID": the
// units of the ranking quest's best record}, "targetRewards": {"SCHEDULE_ID": [QUEST_ID...]}, "noticesGiven": bool,
// "resultsShown": [SCHEDULE_ID...]} under "rankingQuests".

/// Ends the call with an error that the client tells apart by its code.
[[noreturn]] void Transfer(const Call& call, int code, const char* message) {
    throw Refusal{{.status = 422,
                   .body = Pack({{"message", call.samples.messages.at(message)},
                                 {"code", code},
                                 {"type", ErrorType::TransferErrorCode}})}};
}

const Json& SampleSchedules(const Call& call) {
    static const Json none = Json::array();
    const auto found = call.samples.rankingQuests.find("schedules");
    return found != call.samples.rankingQuests.end() && found->is_array() ? *found : none;
}

/// The sample's schedules come round again and again, so that a ranking runs whatever the date: a round lasts from
/// the first start to the last end and the shortest break between two schedules, and each schedule of round n starts
/// n rounds after the sample's, numbered n times the highest sample number after it. Round 0 is the sample itself.
struct Rounds {
    std::int64_t firstStart = 0;
    std::int64_t length = 0;
    int numbers = 0;

    explicit Rounds(const Json& sample) {
        if (sample.empty())
            return;
        std::vector<std::pair<std::int64_t, std::int64_t>> terms;
        for (const Json& schedule : sample) {
            terms.emplace_back(schedule.value("startAt", std::int64_t{0}), schedule.value("endAt", std::int64_t{0}));
            numbers = std::max(numbers, schedule.value("rankingQuestScheduleId", 0));
        }
        std::ranges::sort(terms);
        firstStart = terms.front().first;
        std::int64_t lastEnd = terms.front().second;
        std::int64_t shortestBreak = -1;
        for (std::size_t at = 1; at < terms.size(); ++at) {
            const std::int64_t pause = terms[at].first - lastEnd;
            if (pause > 0 && (shortestBreak < 0 || pause < shortestBreak))
                shortestBreak = pause;
            lastEnd = std::max(lastEnd, terms[at].second);
        }
        length = lastEnd - firstStart + std::max<std::int64_t>(shortestBreak, 0);
    }

    /// The round that holds the moment; 0 before the sample's first start.
    std::int64_t At(std::int64_t now) const {
        return length <= 0 || now < firstStart ? 0 : (now - firstStart) / length;
    }

    Json Schedule(const Json& sample, std::int64_t round) const {
        Json schedule = sample;
        const std::int64_t shift = round * length;
        schedule["startAt"] = sample.value("startAt", std::int64_t{0}) + shift;
        schedule["endAt"] = sample.value("endAt", std::int64_t{0}) + shift;
        schedule["rankingQuestScheduleId"] =
            sample.value("rankingQuestScheduleId", 0) + static_cast<int>(round) * numbers;
        return schedule;
    }
};

/// The schedules of the rounds from `first` to `last`. Requests come on several threads; a list, once made, stays
/// where it is and never changes, so that what refers into it stays valid.
const Json& RoundsFrom(const Json& sample, std::int64_t first, std::int64_t last) {
    static std::mutex made;
    static std::map<std::tuple<std::string, std::int64_t, std::int64_t>, Json> lists;
    const std::scoped_lock lock(made);
    Json& schedules = lists[{sample.dump(), first, last}];
    if (schedules.is_null()) {
        const Rounds rounds(sample);
        schedules = Json::array();
        for (std::int64_t round = first; round <= last; ++round)
            for (const Json& schedule : sample)
                schedules.push_back(rounds.Schedule(schedule, round));
    }
    return schedules;
}

/// The round that holds now.
std::int64_t RoundNow(const Call& call) {
    return Rounds(SampleSchedules(call)).At(call.Now());
}

/// The first of the rounds that `Schedules` answers.
std::int64_t FirstRoundShown(const Call& call) {
    return std::max<std::int64_t>(RoundNow(call) - 1, 0);
}

/// The schedules of the round that holds now, of the round before (from the second round on) and of the round after.
const Json& Schedules(const Call& call) {
    return RoundsFrom(SampleSchedules(call), FirstRoundShown(call), RoundNow(call) + 1);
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

/// The player's best times in a schedule, by quest id.
Json BestTimes(Call& call, const Json& schedule) {
    const Json& bySchedule = Record(call)["bestTimes"];
    if (!bySchedule.is_object())
        return Json::object();
    const Json times = bySchedule.value(std::to_string(schedule.value("rankingQuestScheduleId", 0)), Json::object());
    return times.is_object() ? times : Json::object();
}

std::string ScheduleKey(const Json& schedule) {
    return std::to_string(schedule.value("rankingQuestScheduleId", 0));
}

/// The quests of the schedule whose target-time rewards the player has won.
Json& TargetRewardsWon(Call& call, const Json& schedule) {
    Json& bySchedule = Record(call)["targetRewards"];
    if (!bySchedule.is_object())
        bySchedule = Json::object();
    Json& won = bySchedule[ScheduleKey(schedule)];
    if (!won.is_array())
        won = Json::array();
    return won;
}

bool HasWonTargetReward(Call& call, const Json& schedule, int questId) {
    const Json& won = TargetRewardsWon(call, schedule);
    return std::ranges::find(won, Json(questId)) != won.end();
}

Json QuestsOf(Call& call, const Json& schedule) {
    Json quests = Json::array();
    const Json best = BestTimes(call, schedule);
    for (const Json& quest : schedule.value("quests", Json::array())) {
        Json record = quest;
        record["bestTime"] = best.value(std::to_string(quest.value("questId", 0)), NO_TIME);
        record["isTargetTimeClearRewardReceived"] = HasWonTargetReward(call, schedule, quest.value("questId", 0));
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

Json PreviousResult(Call& call, const Json* previous, Json& changes);
/// The player's place in the schedule's ranking; 0 without a time there.
int MyRank(Call& call, const Json& schedule);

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
        {"myRank", MyRank(call, *running)},
        {"rankingQuestGroup", GroupOf(*running)},
        {"rankingQuests", QuestsOf(call, *running)},
        {"nextExists", next != nullptr},
        {"previousRankingQuestScheduleId", previous ? previous->value("rankingQuestScheduleId", 0) : 0},
        {"previousRankingQuestIconType", previous ? previous->value("iconType", QUEST_GROUP_ICON) : QUEST_GROUP_ICON},
        {"previousRankingQuestIconId", previous ? previous->value("iconId", 0) : 0},
        {"isAggregatingPreviousRanking", false},
        {"dialogs", Notices(call)},
        {"isHistoryAvailable", previous != nullptr}};
    Json changes = Json::object();
    answer["previousRankingQuestResult"] = PreviousResult(call, previous, changes);
    answer["userGeneralItemDataSet"] = std::move(changes);
    if (next)
        answer["nextRankingQuestGroup"] = GroupOf(*next);
    return answer;
}

Json HistorySchedule(Call& call) {
    RequireRunning(call);
    const int scheduleId = call.Int("rankingQuestScheduleId", 0);
    const Json& schedules = Schedules(call);
    const auto found = std::ranges::find_if(schedules, [&](const Json& schedule) {
        return schedule.value("rankingQuestScheduleId", -1) == scheduleId &&
               schedule.value("endAt", std::int64_t{0}) <= call.Now();
    });
    call.Require(found != schedules.end(), "unknownRankingQuestSchedule");
    return {{"myRank", MyRank(call, *found)},
            {"rankingQuestGroup", GroupOf(*found)},
            {"rankingQuests", QuestsOf(call, *found)},
            {"originalRankingQuestScheduleId", scheduleId},
            {"dialogs", Json::array()}};
}

/// The schedule of that number, in whichever round it falls.
const Json* FindSchedule(const Call& call, int scheduleId) {
    const Json& sample = SampleSchedules(call);
    const Rounds rounds(sample);
    const std::int64_t round = rounds.numbers > 0 && scheduleId > 0 ? (scheduleId - 1) / rounds.numbers : 0;
    const Json& schedules = RoundsFrom(sample, round, round);
    const auto found = std::ranges::find_if(
        schedules, [&](const Json& schedule) { return schedule.value("rankingQuestScheduleId", -1) == scheduleId; });
    return found != schedules.end() ? &*found : nullptr;
}

bool IsRunning(const Call& call, const Json& schedule) {
    return schedule.value("startAt", std::int64_t{0}) <= call.Now() &&
           call.Now() < schedule.value("endAt", std::int64_t{0});
}

bool HasEnded(const Call& call, const Json& schedule) {
    return schedule.value("endAt", std::int64_t{0}) <= call.Now();
}

/// The player's best time on the schedule's ranking quest, or NO_TIME.
int PlayerBestTime(Call& call, const Json& schedule) {
    const Json best = BestTimes(call, schedule);
    for (const Json& quest : schedule.value("quests", Json::array()))
        if (quest.value("isRankingTarget", false))
            return best.value(std::to_string(quest.value("questId", 0)), NO_TIME);
    return NO_TIME;
}

/// The units of the party that the player sets out with.
Json CurrentPartyUnits(Call& call) {
    Json& userData = call.Data()["userDataSet"];
    const int partyNo = userData["userAttribute"].value("currentPartyNo", 1);
    const Json parties = userData["userPartyDataSet"].value("userParties", Json::array());
    const auto party = std::ranges::find_if(parties, [&](const Json& each) { return each.value("no", 0) == partyNo; });
    Json units = Json::array();
    if (party == parties.end())
        return units;
    for (const Json& unit : userData["userPartyDataSet"].value("userPartyUnits", Json::array()))
        if (unit.value("userPartyId", "") == party->value("userPartyId", ""))
            units.push_back(unit);
    return units;
}

/// The party of the player's best record in the schedule; the current one for a record that kept none.
Json BestRecordParty(Call& call, const Json& schedule) {
    const Json& parties = Record(call)["bestParties"];
    if (parties.is_object())
        if (const auto found = parties.find(ScheduleKey(schedule)); found != parties.end() && found->is_array())
            return *found;
    return CurrentPartyUnits(call);
}

Json PlayerRow(Call& call, const Json& schedule, int bestTime) {
    const Json& attribute = call.Data()["userDataSet"]["userAttribute"];
    return {{"userId", call.account->value("userId", "")},
            {"name", attribute.value("name", "")},
            {"rank", 0},
            {"bestTime", bestTime},
            {"characterIconId", 1},
            {"emblemId", attribute.value("emblemId", 0)},
            {"userPartyUnits", BestRecordParty(call, schedule)}};
}

/// The rows of a schedule's ranking by best time: the content's rivals, each a step slower than the one before,
/// and the player once it has a time. Equal times keep the rivals first.
struct Standings {
    Json rows = Json::array();
    Json mine;
};

Standings StandingsOf(Call& call, const Json& schedule) {
    const Json rivals = call.samples.rankingQuests.value("rivals", Json::object());
    const Json names = rivals.value("names", Json::array());
    const Json icons = rivals.value("characterIconIds", Json::array({1}));
    const Json emblems = rivals.value("emblemIds", Json::array({0}));
    const int count = rivals.value("count", 0);
    const int fastest = rivals.value("fastest", 0) + schedule.value("rivalHeadStart", 0);
    const int step = rivals.value("step", 0);
    std::vector<Json> rows;
    for (int index = 0; index < count && !names.empty(); ++index) {
        const std::size_t at = static_cast<std::size_t>(index);
        std::string name = names.at(at % names.size()).get<std::string>();
        if (at >= names.size())
            name += " " + std::to_string(at / names.size() + 1);
        rows.push_back({{"userId", "rival-" + std::to_string(index + 1)},
                        {"name", name},
                        {"bestTime", fastest + step * index},
                        {"characterIconId", icons.at(at % icons.size())},
                        {"emblemId", emblems.at(at % emblems.size())},
                        {"userPartyUnits", Json::array()}});
    }
    Standings standings;
    const int bestTime = PlayerBestTime(call, schedule);
    standings.mine = PlayerRow(call, schedule, bestTime);
    if (bestTime != NO_TIME) {
        const auto after =
            std::ranges::find_if(rows, [&](const Json& row) { return bestTime < row.value("bestTime", 0); });
        rows.insert(after, standings.mine);
    }
    int rank = 0;
    for (Json& row : rows) {
        row["rank"] = ++rank;
        if (row.value("userId", "") == standings.mine.value("userId", ""))
            standings.mine["rank"] = rank;
        standings.rows.push_back(std::move(row));
    }
    return standings;
}

int MyRank(Call& call, const Json& schedule) {
    return StandingsOf(call, schedule).mine.value("rank", 0);
}

/// One page of the ranking: its rows, the last page's index and the player's own row.
Json RankingPage(Call& call, const Json& schedule) {
    const Standings standings = StandingsOf(call, schedule);
    const std::size_t page = static_cast<std::size_t>(std::max(0, call.QueryNumber("scrollIndex")));
    const std::size_t total = standings.rows.size();
    Json rows = Json::array();
    for (std::size_t at = page * PAGE_ROWS; at < total && at < (page + 1) * PAGE_ROWS; ++at)
        rows.push_back(standings.rows.at(at));
    const std::size_t lastPage = total == 0 ? 0 : (total - 1) / PAGE_ROWS;
    return {{"maxScrollIndex", lastPage},
            {"topUsers", std::move(rows)},
            {"myUser", standings.mine},
            {"userGeneralItemDataSet", Json::object()}};
}

Json ActiveRanking(Call& call) {
    RequireRunning(call);
    const Json* schedule = FindSchedule(call, call.QueryNumber("rankingQuestScheduleId"));
    call.Require(schedule && IsRunning(call, *schedule), "unknownRankingQuestSchedule");
    return RankingPage(call, *schedule);
}

Json RankingResult(Call& call) {
    RequireRunning(call);
    const Json* schedule = FindSchedule(call, call.QueryNumber("rankingQuestScheduleId"));
    call.Require(schedule && HasEnded(call, *schedule), "unknownRankingQuestSchedule");
    Json page = RankingPage(call, *schedule);
    page["rankingQuestGroup"] = GroupOf(*schedule);
    return page;
}

/// The rank bands of a schedule and what each earns.
Json RankingReward(Call& call) {
    RequireRunning(call);
    const Json* schedule = FindSchedule(call, call.QueryNumber("currentRankingQuestScheduleId"));
    call.Require(schedule != nullptr, "unknownRankingQuestSchedule");
    return {{"rewards", schedule->value("rewards", Json::array())}, {"generalItemDataSet", Json::object()}};
}

/// What the player's final place in a finished schedule earned, by the schedule's rank bands.
Json ResultOf(const Json& schedule, int rank) {
    for (const Json& band : schedule.value("rewards", Json::array())) {
        const int to = band.value("toRank", 0);
        if (band.value("fromRank", 0) <= rank && (to == 0 || rank <= to))
            return {{"name", schedule.value("name", "")},
                    {"rank", rank},
                    {"emblemId", band.value("emblemId", 0)},
                    {"otherRewards", band.value("otherRewards", Json::array())}};
    }
    return {{"name", schedule.value("name", "")}, {"rank", rank}, {"emblemId", 0}, {"otherRewards", Json::array()}};
}

/// The player's result in the last finished schedule, once, with what its place earned credited: the title, and the
/// other rewards, whose records go into `changes`. Null when it was given before or the player did not run there.
Json PreviousResult(Call& call, const Json* previous, Json& changes) {
    if (!previous)
        return nullptr;
    Json& shown = Record(call)["resultsShown"];
    if (!shown.is_array())
        shown = Json::array();
    const int scheduleId = previous->value("rankingQuestScheduleId", 0);
    if (std::ranges::find(shown, Json(scheduleId)) != shown.end())
        return nullptr;
    const int rank = StandingsOf(call, *previous).mine.value("rank", 0);
    if (rank == 0)
        return nullptr;
    shown.push_back(scheduleId);
    Json result = ResultOf(*previous, rank);
    constexpr int EMBLEM_ITEM = 20;
    Json earned = result.at("otherRewards");
    if (const int emblemId = result.value("emblemId", 0); emblemId != 0)
        earned.push_back({{"type", EMBLEM_ITEM}, {"id", emblemId}, {"count", 1}});
    std::vector<std::string> ignored;
    MergeGrant(changes, Grant(call.samples, call.Data()["userDataSet"], TakeEmblems(call, earned), ignored));
    for (const std::string& what : ignored)
        fmt::print(stderr, "velk-devserver: {} ignores {}\n", call.request.path, what);
    return result;
}

const Json* LastFinished(const Call& call) {
    const Json* last = nullptr;
    for (const Json& schedule : Schedules(call))
        if (HasEnded(call, schedule) &&
            (!last || last->value("endAt", std::int64_t{0}) < schedule.value("endAt", std::int64_t{0})))
            last = &schedule;
    return last;
}

/// The finished schedules, the newest first, each numbered by its start among all of them since the first round.
Json HistoryList(Call& call) {
    RequireRunning(call);
    const std::size_t before = static_cast<std::size_t>(FirstRoundShown(call)) * SampleSchedules(call).size();
    std::vector<const Json*> schedules;
    for (const Json& schedule : Schedules(call))
        schedules.push_back(&schedule);
    std::ranges::stable_sort(schedules, {},
                             [](const Json* schedule) { return schedule->value("startAt", std::int64_t{0}); });
    Json histories = Json::array();
    for (std::size_t at = schedules.size(); at-- > 0;) {
        if (!HasEnded(call, *schedules[at]))
            continue;
        histories.push_back({{"rankingQuestScheduleId", schedules[at]->value("rankingQuestScheduleId", 0)},
                             {"no", before + at + 1},
                             {"imageId", schedules[at]->value("imageId", 0)},
                             {"isOpen", true}});
    }
    Json changes = Json::object();
    Json result = PreviousResult(call, LastFinished(call), changes);
    return {{"rankingQuestHistories", std::move(histories)},
            {"previousRankingQuestResult", std::move(result)},
            {"userGeneralItemDataSet", std::move(changes)},
            {"dialogs", Notices(call)}};
}

constexpr Endpoint RANKING_QUEST_ENDPOINTS[] = {
    {"POST", "/api/ranking-quest/current-original-schedule", Access::Bearer, CurrentOriginalSchedule, "RankingQuest"},
    {"POST", "/api/ranking-quest/history-schedule", Access::Bearer, HistorySchedule, "RankingQuest"},
    {"GET", "/api/ranking-quest/active-ranking", Access::Bearer, ActiveRanking, "RankingQuest"},
    {"GET", "/api/ranking-quest/ranking-result", Access::Bearer, RankingResult, "RankingQuest"},
    {"POST", "/api/ranking-quest/history-list", Access::Bearer, HistoryList, "RankingQuest"},
    {"GET", "/api/ranking-quest/ranking-reward", Access::Bearer, RankingReward, "RankingQuest"},
};

const Json* ScheduleQuest(const Json& schedule, int questId) {
    const auto quests = schedule.find("quests");
    if (quests == schedule.end() || !quests->is_array())
        return nullptr;
    const auto found =
        std::ranges::find_if(*quests, [&](const Json& quest) { return quest.value("questId", 0) == questId; });
    return found != quests->end() ? &*found : nullptr;
}

/// The schedule and quest of a ranking session; both were checked on entering.
std::pair<const Json&, const Json&> RunOf(const Call& call, const Json& ranking) {
    const Json* schedule = FindSchedule(call, ranking.value("rankingQuestScheduleId", 0));
    call.Require(schedule != nullptr, "unknownRankingQuestSchedule");
    const Json* quest = ScheduleQuest(*schedule, ranking.value("questId", 0));
    call.Require(quest != nullptr, "unknownRankingQuestSchedule");
    return {*schedule, *quest};
}

/// The player's best time on a quest of the schedule; 0 without one, as the run's records give it.
int PastBestTime(Call& call, const Json& schedule, const Json& quest) {
    const int best = BestTimes(call, schedule).value(std::to_string(quest.value("questId", 0)), NO_TIME);
    return std::max(best, 0);
}

/// The quest's target time; negative when it has none.
int TargetTime(const Json& quest) {
    return quest.value("targetTime", NO_TIME);
}

} // namespace

std::span<const Endpoint> RankingQuestEndpoints() {
    return RANKING_QUEST_ENDPOINTS;
}

Json EnterRanking(Call& call, int questId, int scheduleId) {
    // The screen that departs tells a notice from any other refusal, and its top then learns of the stop itself.
    call.Require(!call.settings.value("rankingStop", false), "rankingQuestStopped");
    // A run is a ranking quest's, open once they are released, as the screens that list them are.
    call.Require(HasFlag(*call.account, call.samples.rules.FlagType("RankingQuest")), "notReleased");
    const Json* schedule = FindSchedule(call, scheduleId);
    call.Require(schedule != nullptr && ScheduleQuest(*schedule, questId) != nullptr, "unknownRankingQuestSchedule");
    const bool running = IsRunning(call, *schedule);
    call.Require(running || HasEnded(call, *schedule), "rankingQuestNotOpen");
    return {
        {"rankingQuestScheduleId", scheduleId}, {"questId", questId}, {"scheduleType", running ? ORIGINAL : HISTORY}};
}

void AddRankingForm(Call& call, const Json& ranking, Json& stage, Json& otherData) {
    const auto [schedule, quest] = RunOf(call, ranking);
    stage["questType"] = RANKING_QUEST;
    if (quest.contains("clearCondition"))
        stage["clearCondition"] = quest.at("clearCondition");
    otherData["rankingQuestInGameInfo"] = {{"rankingQuestScheduleId", ranking.value("rankingQuestScheduleId", 0)},
                                           {"rankingQuestScheduleType", ranking.value("scheduleType", ORIGINAL)},
                                           {"questGroupName", schedule.value("name", Json(""))},
                                           {"difficulty", quest.value("difficulty", 0)},
                                           {"scheduleEndAt", schedule.value("endAt", std::int64_t{0})},
                                           {"pastBestTime", PastBestTime(call, schedule, quest)},
                                           {"targetTime", TargetTime(quest)}};
}

Json ClearRanking(Call& call, const Json& ranking, int clearTime, Json& changes) {
    const auto [schedule, quest] = RunOf(call, ranking);
    const int questId = quest.value("questId", 0);
    const int pastBest = PastBestTime(call, schedule, quest);
    const int target = TargetTime(quest);
    // A run in the term enters the ranking while the term lasts; one played from the history never does.
    const bool isOriginal = ranking.value("scheduleType", ORIGINAL) == ORIGINAL;
    const bool entryDisabled = isOriginal && !IsRunning(call, schedule);
    const bool alreadyWon = HasWonTargetReward(call, schedule, questId);
    // A time below a hundredth of a second is no time at all: it sets no record and wins nothing. Nor is one shorter
    // than the run has lasted since its entry, to the second that the server's clock counts.
    const std::int64_t lasted = call.Now() - ranking.value("enteredAt", call.Now()) + 1;
    const bool timed = clearTime >= 1 && clearTime <= lasted * CENTISECONDS_PER_SECOND;
    if (timed && isOriginal && !entryDisabled && (pastBest == 0 || clearTime < pastBest)) {
        Json& bySchedule = Record(call)["bestTimes"];
        if (!bySchedule.is_object())
            bySchedule = Json::object();
        bySchedule[ScheduleKey(schedule)][std::to_string(questId)] = clearTime;
        if (quest.value("isRankingTarget", false))
            Record(call)["bestParties"][ScheduleKey(schedule)] = CurrentPartyUnits(call);
    }
    Json won = nullptr;
    const Json reward = quest.value("targetTimeClearReward", Json());
    if (timed && target >= 0 && clearTime <= target && !alreadyWon && reward.is_object()) {
        std::vector<std::string> ignored;
        MergeGrant(changes, Grant(call.samples, call.Data()["userDataSet"], Json::array({reward}), ignored));
        TargetRewardsWon(call, schedule).push_back(questId);
        won = reward;
    }
    const bool retryable = isOriginal ? IsRunning(call, schedule) : HasEnded(call, schedule);
    Json result = {{"retryableRankingQuestScheduleId", retryable ? ranking.value("rankingQuestScheduleId", 0) : 0},
                   {"isRankingEntryDisable", entryDisabled},
                   {"pastBestTime", pastBest},
                   {"targetTime", target},
                   {"targetTimeClearReward", reward.is_object() ? reward : Json(nullptr)},
                   {"isAlreadyTargetTimeClearRewardReceived", alreadyWon}};
    return {{"rankingQuestClearResult", std::move(result)}, {"targetTimeClearReward", std::move(won)}};
}

} // namespace DevServer
