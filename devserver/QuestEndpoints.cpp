#include "devserver/QuestEndpoints.h"

#include "devserver/BreederMissionEndpoints.h"
#include "devserver/BreedingEndpoints.h"
#include "devserver/CharacterQuestEndpoints.h"
#include "devserver/FarmEndpoints.h"
#include "devserver/FreeWalkEndpoints.h"
#include "devserver/FreeWalkPlaceEndpoints.h"
#include "devserver/MissionEndpoints.h"
#include "devserver/QuestDrops.h"
#include "devserver/RankingQuestEndpoints.h"
#include "devserver/Releases.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace DevServer {
namespace {

/// `QuestState` as the client numbers it.
enum class QuestState {
    Locked = 2,
    JustOpened = 4,
    New = 5,
    Accepted = 6,
    Cleared = 7
};

/// `QuestGroupBadge`.
enum class GroupBadge {
    None = 0,
    New = 1,
    Complete = 2
};

constexpr int FULL_PROGRESS = 100;
/// The end of a quest that has none in the sample data: at the boot data's `unlimitedExpireAtThreshold`, so that the
/// client takes it for a quest that never closes.
constexpr std::int64_t NEVER_ENDS_AT = 4102444800;
/// `QuestLabel` of the quest whose first clear clears its rank group.
constexpr int IMPORTANT = 2;
/// `QuestType` of a rank quest.
constexpr int RANK_QUEST = 1;
/// `QuestType` of a free-walk quest.
constexpr int FREE_WALK_QUEST = 3;
/// `GeneralItemType` of a mount monster.
constexpr int MOUNT_MONSTER_ITEM_TYPE = 6;
/// `GimmickType`s of the gimmicks that run a dungeon's challenge missions.
constexpr int CHALLENGE_MISSION_GIMMICK = 104;
constexpr int BONUS_CHALLENGE_GIMMICK = 106;

// The server's own record of the player's quests lies beside the boot data: {"cleared": [ids], "accepted": [ids],
// "justOpened": [the rank groups' Important quests that a clear has opened and no rank list has shown yet],
// "session": the running quest or null}. A session is {"questId", "floor", "placed": the floor as sent, "progress",
// "revives"}.

Json& QuestRecord(Call& call) {
    Json& record = (*call.account)["quests"];
    if (!record.is_object())
        record = {{"cleared", Json::array()}, {"accepted", Json::array()}, {"session", nullptr}};
    return record;
}

bool Contains(const Json& ids, int questId) {
    return std::ranges::find(ids, Json(questId)) != ids.end();
}

void AddOnce(Json& ids, int questId) {
    if (!Contains(ids, questId))
        ids.push_back(questId);
}

const Json& FindQuest(const Call& call, int questId) {
    const auto found = call.samples.quests.find(questId);
    call.Require(found != call.samples.quests.end(), "unknownQuest");
    return found->second;
}

// A quest file's "unlockMountMonster" locks the quest until the player holds a monster of that kind:
// {"mountMonsterId", "message", "breedFrom": [the parent kinds], "dropQuests": [ids], "probabilityTexts": [texts]}.

/// `TriggerType` of a monster to own.
constexpr int MOUNT_MONSTER_OBTAIN = 7;
/// A monster's status once it is sold or released.
constexpr int DELETED_MONSTER = 1;

bool OwnsMountMonsterKind(Call& call, const Json& kind) {
    const Json& monsters = call.Data()["userDataSet"]["userGeneralItemDataSet"]["userMountMonsters"];
    return monsters.is_array() && std::ranges::any_of(monsters, [&](const Json& monster) {
               return monster.value("mountMonsterId", Json()) == kind && monster.value("status", 0) != DELETED_MONSTER;
           });
}

bool IsLockedByMountMonster(Call& call, int questId) {
    const Json& quest = FindQuest(call, questId);
    return quest.contains("unlockMountMonster") &&
           !OwnsMountMonsterKind(call, quest.at("unlockMountMonster").value("mountMonsterId", Json()));
}

QuestState StateOf(Call& call, int questId) {
    const Json& record = QuestRecord(call);
    if (Contains(record["cleared"], questId))
        return QuestState::Cleared;
    for (const Json& before : FindQuest(call, questId).value("unlockAfter", Json::array())) {
        if (!Contains(record["cleared"], before.get<int>()))
            return QuestState::Locked;
    }
    if (IsLockedByMountMonster(call, questId))
        return QuestState::Locked;
    return Contains(record["accepted"], questId) ? QuestState::Accepted : QuestState::New;
}

Json QuestFor(Call& call, int questId);

/// The kind's master row, or just its id when the master data lacks it.
Json MasterMountMonsterRow(const Call& call, const Json& kind) {
    const Json* row = kind.is_number()
                          ? call.samples.FindMasterRow("mountMonsters", "mountMonsterId", kind.get<long long>())
                          : nullptr;
    return row ? *row : Json{{"mountMonsterId", kind}};
}

/// The trigger of a monster to own: the monster with the quests where it drops, and the kinds that breed it.
Json MountMonsterObtainTrigger(Call& call, const Json& lock) {
    Json quests = Json::array();
    Json names = Json::array();
    for (const Json& id : lock.value("dropQuests", Json::array())) {
        Json quest = QuestFor(call, id.get<int>());
        names.push_back(quest.value("name", ""));
        quests.push_back({{"name", quest.value("name", "")}, {"type", RANK_QUEST}, {"quest", std::move(quest)}});
    }
    Json parents = Json::array();
    for (const Json& kind : lock.value("breedFrom", Json::array()))
        parents.push_back({{"mountMonster", MasterMountMonsterRow(call, kind)}});
    return {{"message", lock.value("message", "")},
            {"triggerType", MOUNT_MONSTER_OBTAIN},
            {"isFired", false},
            {"mountMonsterObtain",
             {{"obtainTargetMountMonsterQuestDrop",
               {{"mountMonster", MasterMountMonsterRow(call, lock.value("mountMonsterId", Json()))},
                {"probabilityTexts", lock.value("probabilityTexts", Json::array())},
                {"dropQuests", std::move(quests)},
                {"questNames", std::move(names)}}},
              {"breedTargetMountMonsterQuestDrops", std::move(parents)}}}};
}

Json QuestFor(Call& call, int questId) {
    Json quest = FindQuest(call, questId).at("quest");
    const QuestState state = StateOf(call, questId);
    quest["state"] = state;
    // The unlock conditions go with a locked quest only, each fired once its quest is cleared.
    if (state != QuestState::Locked) {
        quest.erase("unlockTriggers");
    } else if (quest.contains("unlockTriggers")) {
        const Json& before = FindQuest(call, questId).value("unlockAfter", Json::array());
        for (size_t i = 0; i < quest["unlockTriggers"].size() && i < before.size(); ++i)
            quest["unlockTriggers"][i]["isFired"] = Contains(QuestRecord(call)["cleared"], before[i].get<int>());
    }
    if (state == QuestState::Locked && IsLockedByMountMonster(call, questId))
        quest["unlockTriggers"].push_back(
            MountMonsterObtainTrigger(call, FindQuest(call, questId).at("unlockMountMonster")));
    quest["clearCount"] = Contains(QuestRecord(call)["cleared"], questId) ? 1 : 0;
    if (!quest.contains("endAt"))
        quest["endAt"] = NEVER_ENDS_AT;
    return quest;
}

Json& UserDataSet(Call& call) {
    return call.Data()["userDataSet"];
}

} // namespace

Json QuestWithState(Call& call, int questId) {
    return QuestFor(call, questId);
}

bool IsQuestCleared(Call& call, int questId) {
    return StateOf(call, questId) == QuestState::Cleared;
}

namespace {

/// Keeps the selected difficulty and the ranks whole.
Json& CurrentQuest(Call& call, int questId, int floor) {
    Json& current = UserDataSet(call)["userCurrentQuest"];
    current["questId"] = questId;
    current["floor"] = floor;
    return current;
}

Json& RunningSession(Call& call) {
    Json& session = QuestRecord(call)["session"];
    call.Require(session.is_object(), "noQuestRunning");
    return session;
}

const Json& FloorOf(const Json& quest, int floor) {
    return quest.at("floors").at(floor - 1);
}

/// The boss battles of a placed floor's installations.
template <class Floor, class Visit>
void ForEachBossBattle(Floor& placed, Visit visit) {
    if (!placed.is_object() || !placed.contains("dungeonPartInstallations"))
        return;
    for (auto& installation : placed["dungeonPartInstallations"]) {
        if (installation.is_object() && installation.contains("bossBattle") && installation["bossBattle"].is_object())
            visit(installation["bossBattle"]);
    }
}

/// The round that the floor starts at, as the client reads it: the last installation marked to start there, or 1.
int CurrentBossRound(const Json& placed) {
    int round = 1;
    ForEachBossBattle(placed, [&](const Json& battle) {
        if (battle.value("startHere", false))
            round = battle.value("round", 0);
    });
    return round;
}

/// The floor's last boss round; 0 on a floor without boss rounds.
int LastBossRound(const Json& placed) {
    int last = 0;
    ForEachBossBattle(placed, [&](const Json& battle) { last = std::max(last, battle.value("round", 0)); });
    return last;
}

void StartAtBossRound(Json& placed, int round) {
    ForEachBossBattle(placed, [&](Json& battle) { battle["startHere"] = battle.value("round", 0) == round; });
}

/// The floor as the client gets it. The events whose ids the last floor reserved start with it. A quest that is only
/// read has no floor: null.
Json PlaceFloor(const Json& quest, int floor, const Json& reservedEventIds) {
    if (floor > static_cast<int>(quest.value("floors", Json::array()).size()))
        return nullptr;
    Json placed = PlaceDrops(FloorOf(quest, floor));
    for (Json& event : placed["questEventDataSet"]["questEvents"]) {
        if (std::ranges::find(reservedEventIds, event.at("questEventId")) != reservedEventIds.end())
            event["isActive"] = true;
    }
    return placed;
}

void LogIgnored(const Call& call, const std::vector<std::string>& ignored) {
    for (const std::string& what : ignored)
        fmt::print(stderr, "velk-devserver: {} ignores {}\n", call.request.path, what);
}

/// Credits what the interactions of the session's current floor earn beyond those paid off during it, keeping on a
/// retire only what it keeps; adds it to the run's progress and returns the items.
Json CreditFloor(Call& call, Json& session, const Json& quest, Json& changes, bool isRetire) {
    if (session.at("placed").is_null())
        return Json::array();
    Earnings earnings = EarnAfter(session.at("placed"), FloorOf(quest, session.at("floor")), PaidInteractions(session),
                                  call.body.value("interactions", Json::array()));
    const Json items = isRetire ? KeptOnRetire(earnings.items) : earnings.items;
    MergeGrant(changes, Grant(call.samples, UserDataSet(call), items, earnings.ignored));
    LogIgnored(call, earnings.ignored);
    for (const Json& item : items)
        session["progress"]["otherRewards"].push_back(item);
    return items;
}

Json GrantRewards(Call& call, const Json& rewards, Json& changes) {
    Json items = Json::array();
    for (const Json& reward : rewards)
        items.push_back(reward.at("clearReward"));
    std::vector<std::string> ignored;
    MergeGrant(changes, Grant(call.samples, UserDataSet(call), items, ignored));
    LogIgnored(call, ignored);
    return items;
}

/// What a floor left or a boss round paid is answered by the quest's end, as their own answers carry no records: the
/// session keeps what they changed.
void KeepUntilTheEnd(Json& session, const Json& changes) {
    Json& kept = session["creditedBefore"];
    if (!kept.is_object())
        kept = Json::object();
    MergeGrant(kept, changes);
}

/// What the run has paid before its last floor's end: the floors left, the boss rounds and a field's own reports.
Json EarnedEarlier(const Json& session) {
    const Json& progress = session.value("progress", Json::object());
    return progress.is_object() ? progress.value("otherRewards", Json::array()) : Json::array();
}

/// The rewards that the end shows: everything that the run obtained, what was paid before its end first.
Json WholeRun(const Json& earlier, const Json& atTheEnd) {
    Json all = earlier.is_array() ? earlier : Json::array();
    for (const Json& item : atTheEnd)
        all.push_back(item);
    return all;
}

/// Adds to the end's changes what the floors left and boss rounds paid, as the account holds it now.
void AddCreditedBefore(Call& call, const Json& session, Json& changes) {
    if (const Json& kept = session.value("creditedBefore", Json()); kept.is_object())
        MergeGrant(changes, CurrentRecords(UserDataSet(call), kept));
}

/// The stage's first meetings, without the mount monsters that the player has met already.
void DropMetMountMonsters(const Call& call, Json& stage) {
    Json* encounters = stage.contains("enemyDataSet") ? &stage["enemyDataSet"] : nullptr;
    const Json& met = call.account->value("metMountMonsters", Json::array());
    if (!encounters || !encounters->contains("newMountMonsterEncounters") || !met.is_array())
        return;
    Json kept = Json::array();
    for (const Json& encounter : (*encounters)["newMountMonsterEncounters"]) {
        if (std::ranges::find(met, encounter.value("mountMonsterId", Json())) == met.end())
            kept.push_back(encounter);
    }
    (*encounters)["newMountMonsterEncounters"] = std::move(kept);
}

Json EnterAnswer(Call& call, const Json& session) {
    const int questId = session.at("questId");
    Json stage = FindQuest(call, questId).at("stage");
    stage["state"] = StateOf(call, questId);
    DropMetMountMonsters(call, stage);
    // The boost bought on entering runs in the field.
    if (const Json& boost = session.value("freeWalkBoost", Json()); boost.is_object() && !boost.empty())
        stage["freeWalkQuestStage"].update(boost);
    Json answer = {{"questStage", stage},
                   {"questCurrentFloor", session.at("placed")},
                   {"questProgress", session.at("progress")},
                   {"questOtherData",
                    {{"userAttribute", UserDataSet(call)["userAttribute"]},
                     {"questTips", call.samples.rankQuests.value("retireTips", Json::array())}}}};
    if (const Json& path = FindQuest(call, questId).value("movingPath", Json()); path.is_object())
        answer["movingPath"] = path;
    if (const Json& ranking = session.value("ranking", Json()); ranking.is_object())
        AddRankingForm(call, ranking, answer["questStage"], answer["questOtherData"]);
    return answer;
}

/// The ranking schedule that the entry names; 0 for an entry of the quest itself.
int RankingScheduleOf(const Call& call) {
    const Json& option = call.body.value("questEnterOption", Json());
    return option.is_object() ? static_cast<int>(call.NumberIn(option, "rankingQuestScheduleId", 0,
                                                               "questEnterOption.rankingQuestScheduleId"))
                              : 0;
}

/// Ends the running quest with the answer that clear and retire share.
Json EndAnswer(Call& call, const Json& quest, Json reward) {
    QuestRecord(call)["session"] = nullptr;
    const Json& party = UserDataSet(call)["userPartyDataSet"];
    Json answer = {{"questReward", std::move(reward)},
                   {"questResult",
                    {{"userCurrentQuest", CurrentQuest(call, 0, 0)},
                     {"userPartyUnits", party.value("userPartyUnits", Json::array())},
                     {"userGameContentFlags", Json::array()}}}};
    if (const Json& path = quest.value("movingPath", Json()); path.is_object())
        answer["movingPath"] = path;
    return answer;
}

bool IsFreeWalk(const Call& call, int questId) {
    return FindQuest(call, questId).at("stage").value("questType", 0) == FREE_WALK_QUEST;
}

Json EnterQuest(Call& call) {
    const int questId = call.Int("questId", 0);
    const Json& quest = FindQuest(call, questId);
    Json& record = QuestRecord(call);
    if (record["session"].is_object()) {
        call.Require(record["session"].at("questId") == questId, "questRunning");
        return EnterAnswer(call, record["session"]);
    }
    // A ranking run is opened by its schedule, not by the rank quests before it, and leaves the quest's own state be.
    const int rankingScheduleId = RankingScheduleOf(call);
    const Json ranking = rankingScheduleId != 0 ? EnterRanking(call, questId, rankingScheduleId) : Json();
    if (ranking.is_null())
        call.Require(StateOf(call, questId) != QuestState::Locked && !IsInLockedCharacterQuestGroup(call, questId),
                     "questLocked");
    // The free-walk fields wait for their release, as the world map that lists them does.
    if (IsFreeWalk(call, questId))
        call.Require(HasFlag(*call.account, call.samples.rules.FlagType("FreeWalkQuest")), "notReleased");
    Json boost = IsFreeWalkPlaceQuest(call, questId) ? ChargeFreeWalkEntry(call, questId) : Json::object();

    if (ranking.is_null())
        AddOnce(record["accepted"], questId);
    record["session"] = {{"questId", questId},
                         {"floor", 1},
                         {"placed", PlaceFloor(quest, 1, Json::array())},
                         {"progress", {{"userMountMonsterIds", Json::array()}, {"otherRewards", Json::array()}}},
                         {"revives", 0}};
    if (!boost.empty())
        record["session"]["freeWalkBoost"] = std::move(boost);
    if (!ranking.is_null())
        record["session"]["ranking"] = ranking;
    // A ranking run's time is measured by the client; it cannot be shorter than the run has lasted here.
    if (!ranking.is_null())
        record["session"]["ranking"]["enteredAt"] = call.Now();
    CurrentQuest(call, questId, 1);
    return EnterAnswer(call, record["session"]);
}

Json NextFloor(Call& call) {
    Json& session = RunningSession(call);
    const Json& quest = FindQuest(call, session.at("questId"));
    const int floor = session.at("floor");
    call.Require(floor < static_cast<int>(quest.at("floors").size()), "lastFloor");

    Json changes = Json::object();
    CreditFloor(call, session, quest, changes, false);
    KeepUntilTheEnd(session, changes);
    session["floor"] = floor + 1;
    session["placed"] = PlaceFloor(quest, floor + 1, call.body.value("reservedQuestEventIds", Json::array()));
    CurrentQuest(call, session.at("questId"), floor + 1);
    return {{"questCurrentFloor", session["placed"]}, {"questProgress", session["progress"]}};
}

/// The rank group whose Important quest that is; none for any other quest.
const Json* GroupClearedBy(const Call& call, int questId) {
    if (FindQuest(call, questId).at("quest").value("label", 0) != IMPORTANT)
        return nullptr;
    for (const Json& group : call.samples.rankQuests.at("rankQuestGroups")) {
        if (Contains(group.at("quests"), questId))
            return &group;
    }
    return nullptr;
}

/// `GameContentFlagType` of a rank reached and of a rank group opened, in Normal and in Hard.
constexpr int NORMAL_RANK_UP = 1;
constexpr int HARD_RANK_UP = 2;
constexpr int NORMAL_GROUP_OPENED = 3;
constexpr int HARD_GROUP_OPENED = 4;
constexpr int HARD = 2;

/// The rank of the group's difficulty moves on to the next group, when it stood at this one; the rank reached waits
/// for the home's rank-up performance and the group opened for its own, each under a content flag whose low 32 bits
/// are the new rank. Returns the flags added.
Json MoveRankOn(Call& call, const Json& group) {
    const int difficulty = group.value("difficulty", 1);
    const Json& groups = call.samples.rankQuests.at("rankQuestGroups");
    const auto next = std::ranges::find_if(groups, [&](const Json& each) {
        return each.value("difficulty", 1) == difficulty && each.value("rank", 1) == group.value("rank", 1) + 1;
    });
    Json added = Json::array();
    if (next == groups.end())
        return added;
    for (Json& rank : UserDataSet(call)["userCurrentQuest"]["ranks"]) {
        if (rank.value("difficulty", 0) == difficulty &&
            rank.value("currentRankQuestGroupId", 0) == group.at("questGroupId")) {
            rank["rank"] = next->value("rank", 1);
            rank["currentRankQuestGroupId"] = next->at("questGroupId");
            added.push_back(
                {{"type", difficulty == HARD ? HARD_RANK_UP : NORMAL_RANK_UP}, {"value", next->value("rank", 1)}});
            added.push_back({{"type", difficulty == HARD ? HARD_GROUP_OPENED : NORMAL_GROUP_OPENED},
                             {"value", next->value("rank", 1)}});
        }
    }
    Json& flags = UserDataSet(call)["userGameContentFlags"];
    if (!flags.is_array())
        flags = Json::array();
    flags.insert(flags.end(), added.begin(), added.end());
    return added;
}

/// `GameContentFlagType` of a stamp earned and not yet performed.
constexpr int STAMP_PERFORMANCE = 5;
constexpr int STAMP_COUNT = 9;

/// The stamp card: the stamps earned, slot 1 first, and the one whose performance waits.
Json& StampCard(Call& call) {
    Json& card = call.Data()["rankQuestStamps"];
    if (!card.is_object())
        card = {{"stamps", Json::array()}, {"performanceStampNo", 0}};
    if (!card["stamps"].is_array())
        card["stamps"] = Json::array();
    return card;
}

/// A rank group's first clear presses the next stamp on a card that has room, its icon the group's; the stamp waits
/// for its performance under a content flag whose value is its slot. Returns the flags added.
Json EarnStamp(Call& call, const Json& group) {
    Json& card = StampCard(call);
    Json& stamps = card["stamps"];
    Json added = Json::array();
    if (stamps.size() >= STAMP_COUNT)
        return added;
    const int no = static_cast<int>(stamps.size()) + 1;
    stamps.push_back({{"no", no}, {"iconId", group.value("stampIconId", group.value("iconId", 1))}});
    card["performanceStampNo"] = no;
    added.push_back({{"type", STAMP_PERFORMANCE}, {"value", no}});
    Json& flags = UserDataSet(call)["userGameContentFlags"];
    if (!flags.is_array())
        flags = Json::array();
    flags.insert(flags.end(), added.begin(), added.end());
    return added;
}

/// What the quest's first clear releases, before the quest is counted as cleared: its own, its rank group's if it is
/// the group's Important quest, and the first free-walk clear's. Returns the flag records set; the content flags of
/// the performances it leads to join `contentFlags`.
Json ReleaseAtFirstClear(Call& call, int questId, Json& contentFlags) {
    const ReleaseRules& rules = call.samples.rules;
    Json set = ReleaseAt(*call.account, rules, {{"questCleared", questId}});
    const auto add = [&set](const Json& more) { set.insert(set.end(), more.begin(), more.end()); };
    if (const Json* group = GroupClearedBy(call, questId)) {
        const Json opened = MoveRankOn(call, *group);
        contentFlags.insert(contentFlags.end(), opened.begin(), opened.end());
        const Json stamped = EarnStamp(call, *group);
        contentFlags.insert(contentFlags.end(), stamped.begin(), stamped.end());
        add(ReleaseAt(*call.account, rules, {{"rankGroupCleared", group->at("questGroupId")}}));
    }
    const Json& cleared = QuestRecord(call)["cleared"];
    if (IsFreeWalk(call, questId) &&
        std::ranges::none_of(cleared, [&](const Json& id) { return IsFreeWalk(call, id.get<int>()); }))
        add(ReleaseAt(*call.account, rules, {{"freeWalkCleared", "first"}}));
    return set;
}

/// The rank groups' Important quests that the player may set out on now: in a group that the player's rank in its
/// difficulty reaches, neither locked nor cleared.
std::set<int> OpenImportantQuests(Call& call) {
    std::set<int> open;
    const Json ranks = UserDataSet(call)["userCurrentQuest"].value("ranks", Json::array());
    for (const Json& group : call.samples.rankQuests.at("rankQuestGroups")) {
        const bool reached = std::ranges::any_of(ranks, [&](const Json& rank) {
            return rank.value("difficulty", 0) == group.value("difficulty", 1) &&
                   group.value("rank", 1) <= rank.value("rank", 0);
        });
        if (!reached)
            continue;
        for (const Json& id : group.at("quests")) {
            const int questId = id.get<int>();
            const QuestState state = StateOf(call, questId);
            if (FindQuest(call, questId).at("quest").value("label", 0) == IMPORTANT && state != QuestState::Locked &&
                state != QuestState::Cleared)
                open.insert(questId);
        }
    }
    return open;
}

/// The Important quests that a clear has opened wait for a rank list to show them as just opened.
void MarkJustOpened(Call& call, const std::set<int>& openBefore) {
    Json& marks = QuestRecord(call)["justOpened"];
    if (!marks.is_array())
        marks = Json::array();
    for (const int questId : OpenImportantQuests(call)) {
        if (!openBefore.contains(questId))
            AddOnce(marks, questId);
    }
}

Json ClearQuest(Call& call) {
    Json& session = RunningSession(call);
    const int questId = session.at("questId");
    const Json& quest = FindQuest(call, questId);
    // A quest is cleared on its last floor, the floors before it leading on by the next-floor request; a story has
    // none. A free walk ends where the player turns home, on any floor.
    call.Require(IsFreeWalk(call, questId) ||
                     session.at("floor").get<int>() >= static_cast<int>(quest.value("floors", Json::array()).size()),
                 "notLastFloor");
    // A floor of boss rounds is cleared in its last, once those before it have ended.
    const Json& placed = session.at("placed");
    call.Require(placed.is_null() || CurrentBossRound(placed) >= LastBossRound(placed), "bossRoundsLeft");
    Json changes = Json::object();
    Json reward = {{"stageFirstClearRewards", Json::array()}, {"userMountMonsterIds", Json::array()}};

    const Json earlier = EarnedEarlier(session);
    Json other = CreditFloor(call, session, quest, changes, false);
    Json set = Json::array();
    Json contentFlags = Json::array();
    // A ranking run is timed, not counted as a clear of the quest itself: no first clear and nothing released.
    const Json ranking = session.value("ranking", Json());
    Json rankingResult;
    const bool isFirstClear = !ranking.is_object() && !Contains(QuestRecord(call)["cleared"], questId);
    std::set<int> openBefore;
    if (ranking.is_object()) {
        const Json& option = call.body.value("questClearOption", Json());
        rankingResult = ClearRanking(
            call, ranking,
            option.is_object() ? static_cast<int>(call.NumberIn(option, "clearTime", 0, "questClearOption.clearTime"))
                               : 0,
            changes);
    } else if (isFirstClear) {
        openBefore = OpenImportantQuests(call);
        reward["stageFirstClearRewards"] =
            GrantRewards(call, quest.at("quest").value("firstClearRewards", Json::array()), changes);
        set = ReleaseAtFirstClear(call, questId, contentFlags);
    }
    for (const Json& item : GrantRewards(call, quest.at("quest").value("clearRewards", Json::array()), changes))
        other.push_back(item);
    // A quest that trains the party's mount monsters says so in its file; a ranking run trains none.
    Json training;
    if (const std::int64_t exp = quest.value("mountMonsterExp", std::int64_t{0}); exp > 0 && !ranking.is_object())
        training = TrainPartyMountMonsters(call, exp, changes);
    if (!ranking.is_object())
        AddOnce(QuestRecord(call)["cleared"], questId);
    if (isFirstClear)
        MarkJustOpened(call, openBefore);
    CountMissionAction(call, "questClear");
    if (IsFreeWalkPlaceQuest(call, questId))
        changes["userAttribute"] = GrantFreeWalkClearPoints(call, questId, other);
    AddCreditedBefore(call, session, changes);
    reward["otherRewards"] = WholeRun(earlier, other);
    reward["userMountMonsterIds"] = session["progress"].value("userMountMonsterIds", Json::array());
    reward["userGeneralItemDataSet"] = std::move(changes);
    if (rankingResult.is_object() && !rankingResult.at("targetTimeClearReward").is_null())
        reward["rankingQuestTargetTimeClearReward"] = rankingResult.at("targetTimeClearReward");
    Json answer = EndAnswer(call, quest, std::move(reward));
    answer["questResult"]["userGameContentFlags"] = std::move(contentFlags);
    if (rankingResult.is_object())
        answer["questResult"]["rankingQuestClearResult"] = rankingResult.at("rankingQuestClearResult");
    if (training.is_object())
        answer["questResult"]["mountMonsterQuestResultDataSet"] = std::move(training);
    answer["userFlags"] = std::move(set);
    answer["tutorialTypes"] = AnnouncedTutorials(call);
    return answer;
}

Json RetireQuest(Call& call) {
    Json& session = RunningSession(call);
    const Json& quest = FindQuest(call, session.at("questId"));
    Json changes = Json::object();
    const Json earlier = EarnedEarlier(session);
    Json kept = CreditFloor(call, session, quest, changes, true);
    AddCreditedBefore(call, session, changes);
    return EndAnswer(call, quest,
                     {{"otherRewards", WholeRun(earlier, kept)},
                      {"userMountMonsterIds", session["progress"].value("userMountMonsterIds", Json::array())},
                      {"userGeneralItemDataSet", std::move(changes)}});
}

/// A boss round of an auto-generated final floor is over: what it earned is paid now, since the next round's map
/// starts a new log, and the clear pays only what comes after. Only the round being fought ends, and never the last,
/// which the clear ends; the floor then starts at the next, so that a continue does not fight a round again.
Json CompleteBossRound(Call& call) {
    Json& session = RunningSession(call);
    const int round = call.Int("currentRound", 0);
    Json& placed = session.at("placed");
    call.Require(!placed.is_null() && round == CurrentBossRound(placed) && round < LastBossRound(placed),
                 "bossRoundOutOfOrder");
    StartAtBossRound(placed, round + 1);
    const Json interactions = call.body.value("interactions", Json::array());
    KeepUntilTheEnd(session, PayOff(call, session, interactions.is_array() ? interactions : Json::array()));
    return Json::object();
}

Json PairEnemy(Call& call) {
    return PairMapEnemy(call, RunningSession(call), call.Number("pairingMapEnemyId", -1));
}

} // namespace

Json PairMapEnemy(Call& call, Json& session, std::int64_t mapEnemyId) {
    const Json* drops = PairingDropsOf(session.at("placed"), mapEnemyId);
    call.Require(drops != nullptr, "unknownMapEnemy");
    Json& counts = session["pairings"];
    if (!counts.is_object())
        counts = Json::object();
    const std::string key = std::to_string(mapEnemyId);
    const std::size_t paired = counts.value(key, std::size_t{0});
    call.Require(paired < drops->size(), "noMorePairing");
    Json monsters = Json::array();
    for (const Json& item : drops->at(paired).value("contents", Json::array()))
        if (item.value("type", 0) == MOUNT_MONSTER_ITEM_TYPE)
            monsters.push_back(item);
    call.Require(!monsters.empty(), "noMorePairing");
    const Json& owned = UserDataSet(call)["userGeneralItemDataSet"]["userMountMonsters"];
    const std::int64_t monsterId = monsters.front().value("id", std::int64_t{0});
    const bool isNew = std::ranges::none_of(owned.is_array() ? owned : Json::array(), [&](const Json& each) {
        return each.value("mountMonsterId", std::int64_t{-1}) == monsterId;
    });
    std::vector<std::string> ignored;
    Json changes = Grant(call.samples, UserDataSet(call), Json::array({monsters.front()}), ignored);
    LogIgnored(call, ignored);
    Json& added = changes["userMountMonsters"];
    const std::string userMountMonsterId =
        added.is_array() && !added.empty() ? added.back().value("userMountMonsterId", std::string()) : std::string();
    // The grant writes a bare record; the monster joins with its numbers, as a bred one does.
    for (Json& record : UserDataSet(call)["userGeneralItemDataSet"]["userMountMonsters"]) {
        if (record.value("userMountMonsterId", std::string()) == userMountMonsterId &&
            CompleteMetMountMonster(call, record)) {
            added.back() = record;
            break;
        }
    }
    counts[key] = paired + 1;
    session["progress"]["userMountMonsterIds"].push_back(userMountMonsterId);
    return {{"userMountMonsterId", userMountMonsterId}, {"isNew", isNew}, {"userGeneralItemDataSet", changes}};
}

namespace {

/// A challenge mission of the floor has begun; the floor's progress names its gimmick from then on. Only a challenge
/// that the current floor holds begins.
Json ActivateChallengeMission(Call& call) {
    Json& session = RunningSession(call);
    const uint64_t gimmickId = call.Number("challengeMissionGimmickId", 0);
    const Json& quest = FindQuest(call, session.at("questId"));
    const Json* gimmick =
        session.at("placed").is_null() ? nullptr : FindGimmick(FloorOf(quest, session.at("floor")), gimmickId);
    const int type = gimmick ? gimmick->value("gimmickType", 0) : 0;
    call.Require(type == CHALLENGE_MISSION_GIMMICK || type == BONUS_CHALLENGE_GIMMICK, "unknownGimmick");
    Json& activated = session["progress"]["activatedChallengeMissionGimmickIds"];
    if (!activated.is_array())
        activated = Json::array();
    if (std::ranges::find(activated, Json(gimmickId)) == activated.end())
        activated.push_back(gimmickId);
    return Json::object();
}

Json& FindTicket(Call& call, int ticketId) {
    Json& tickets = UserDataSet(call)["userGeneralItemDataSet"]["userUtilityTickets"];
    for (Json& ticket : tickets) {
        if (ticket.value("utilityTicketId", 0) == ticketId)
            return ticket;
    }
    call.Require(false, "notEnoughTickets");
    throw std::logic_error("unreachable");
}

/// Takes the tickets that this revival needs by the stage's rules; the request names how many it expects to give.
Json Revive(Call& call) {
    Json& session = RunningSession(call);
    const Json config = FindQuest(call, session.at("questId")).at("stage").value("reviveConfig", Json::object());
    const int revives = session.value("revives", 0);
    const Json needs = config.value("needNums", Json::array());
    call.Require(revives < config.value("maxReviveCount", 0) && revives < static_cast<int>(needs.size()),
                 "cannotRevive");
    const int need = needs[revives];
    Json& ticket = FindTicket(call, config.value("utilityTicketId", 0));
    // The client says how many tickets it holds before the revive; a count the account does not have is refused.
    call.Require(call.Number("ticketNum", 0) == ticket.value("count", 0), "cannotRevive");
    call.Require(ticket.value("count", 0) >= need, "notEnoughTickets");

    ticket["count"] = ticket.value("count", 0) - need;
    session["revives"] = revives + 1;
    return {{"userGeneralItemDataSet", {{"userUtilityTickets", Json::array({ticket})}}}};
}

int CurrentRankGroupId(Call& call) {
    const Json& current = UserDataSet(call)["userCurrentQuest"];
    for (const Json& rank : current.value("ranks", Json::array())) {
        if (rank.value("difficulty", 0) == current.value("selectedDifficulty", 0))
            return rank.value("currentRankQuestGroupId", 0);
    }
    return 0;
}

/// The player's rank in that difficulty; 0 before it is open.
int RankIn(Call& call, int difficulty) {
    for (const Json& each : UserDataSet(call)["userCurrentQuest"].value("ranks", Json::array())) {
        if (each.value("difficulty", 0) == difficulty)
            return each.value("rank", 1);
    }
    return 0;
}

/// The quests of a released group, the current rank's by default: a group above the player's rank is unknown.
/// The stamp card as it stands, with the stamp whose performance waits.
Json RankQuestStampList(Call& call) {
    const Json& card = StampCard(call);
    return {{"stamps", card.at("stamps")}, {"performanceStampNo", card.value("performanceStampNo", 0)}};
}

/// The waiting stamp's performance has been seen: its mark and its content flag go.
Json RankQuestStampCheck(Call& call) {
    StampCard(call)["performanceStampNo"] = 0;
    Json& flags = UserDataSet(call)["userGameContentFlags"];
    if (flags.is_array()) {
        Json kept = Json::array();
        for (const Json& flag : flags) {
            if (flag.value("type", 0) != STAMP_PERFORMANCE)
                kept.push_back(flag);
        }
        flags = std::move(kept);
    }
    return Json::object();
}

/// A quest that a clear has opened is sent as just opened by the first rank list that shows it, and then as new.
void AnnounceJustOpened(Call& call, Json& quest) {
    Json& marks = QuestRecord(call)["justOpened"];
    if (!marks.is_array() || quest.value("state", QuestState::New) != QuestState::New)
        return;
    const auto mark = std::ranges::find(marks, quest.at("questId"));
    if (mark == marks.end())
        return;
    marks.erase(mark);
    quest["state"] = QuestState::JustOpened;
}

Json RankQuestList(Call& call) {
    const int groupId = call.Number("questGroupId", 0) != 0 ? call.Number("questGroupId", 0) : CurrentRankGroupId(call);
    const Json groups = call.samples.rankQuests.value("rankQuestGroups", Json::array());
    const auto group =
        std::ranges::find_if(groups, [&](const Json& each) { return each.at("questGroupId") == groupId; });
    call.Require(group != groups.end() && (groupId == CurrentRankGroupId(call) ||
                                           group->value("rank", 1) <= RankIn(call, group->value("difficulty", 1))),
                 "unknownQuestGroup");

    Json quests = Json::array();
    int cleared = 0;
    for (const Json& questId : group->at("quests")) {
        quests.push_back(QuestFor(call, questId));
        AnnounceJustOpened(call, quests.back());
        cleared += quests.back()["state"] == QuestState::Cleared;
    }
    const int total = static_cast<int>(quests.size());
    return {{"title", group->at("name")},
            {"questProgressPercentage", total ? FULL_PROGRESS * cleared / static_cast<double>(total) : 0.0},
            {"quests", std::move(quests)},
            {"questGroupBadge", cleared == total ? GroupBadge::Complete : GroupBadge::None}};
}

/// The rank groups of the selected difficulty, each released up to the player's rank in it, marked new while none of
/// its quests has been set out on, and complete once all of them are cleared.
Json RankGroupsOfSelectedDifficulty(Call& call, int rank) {
    const int difficulty = UserDataSet(call)["userCurrentQuest"].value("selectedDifficulty", 1);
    Json groups = Json::array();
    for (const Json& group : call.samples.rankQuests.value("rankQuestGroups", Json::array())) {
        if (group.value("difficulty", 1) != difficulty)
            continue;
        const Json& quests = group.value("quests", Json::array());
        const bool isComplete = !quests.empty() && std::ranges::all_of(quests, [&](const Json& questId) {
            return StateOf(call, questId.get<int>()) == QuestState::Cleared;
        });
        const bool isReleased = group.value("rank", 1) <= rank;
        const bool isUntouched = std::ranges::none_of(quests, [&](const Json& questId) {
            const QuestState state = StateOf(call, questId.get<int>());
            return state == QuestState::Accepted || state == QuestState::Cleared;
        });
        const GroupBadge badge = isComplete                  ? GroupBadge::Complete
                                 : isReleased && isUntouched ? GroupBadge::New
                                                             : GroupBadge::None;
        groups.push_back({{"questGroupId", group.at("questGroupId")},
                          {"rank", group.value("rank", 1)},
                          {"name", group.at("name")},
                          {"iconId", group.value("iconId", 0)},
                          {"badge", badge},
                          {"isReleased", isReleased}});
    }
    return groups;
}

/// The highest rank of a difficulty's groups, up to which the rank list shows the ranks still to come.
int HighestRank(const Call& call, int difficulty) {
    int highest = 0;
    for (const Json& group : call.samples.rankQuests.value("rankQuestGroups", Json::array())) {
        if (group.value("difficulty", 1) == difficulty)
            highest = std::max(highest, group.value("rank", 1));
    }
    return highest;
}

/// The banner of the current rank's group: its important quest, or its first.
Json CurrentRankBanner(Call& call, const Json& group, int difficulty) {
    const Json& quests = group.value("quests", Json::array());
    int questId = quests.empty() ? 0 : quests.front().get<int>();
    for (const Json& each : quests) {
        if (FindQuest(call, each.get<int>()).at("quest").value("label", 0) == IMPORTANT)
            questId = each.get<int>();
    }
    return {{"bannerId", group.value("bannerId", 1)},
            {"questGroupId", group.at("questGroupId")},
            {"questType", RANK_QUEST},
            {"questId", questId},
            {"questName", questId ? FindQuest(call, questId).at("quest").at("name") : Json("")},
            {"rank", group.value("rank", 1)},
            {"difficulty", difficulty}};
}

/// The quest top: the pick-up banners (the current rank's group, then the sample's own), the rank groups of the
/// selected difficulty, its highest rank, and the content flags of performances still to be shown.
Json QuestTop(Call& call) {
    const Json& current = UserDataSet(call)["userCurrentQuest"];
    const int difficulty = current.value("selectedDifficulty", 1);
    int rank = 1;
    for (const Json& each : current.value("ranks", Json::array())) {
        if (each.value("difficulty", 0) == difficulty)
            rank = each.value("rank", 1);
    }
    Json banners = Json::array();
    const int groupId = CurrentRankGroupId(call);
    for (const Json& group : call.samples.rankQuests.value("rankQuestGroups", Json::array())) {
        if (group.at("questGroupId") == groupId)
            banners.push_back(CurrentRankBanner(call, group, difficulty));
    }
    for (const Json& banner : call.samples.rankQuests.value("pickUpQuestGroups", Json::array()))
        banners.push_back(banner);
    const Json& flags = UserDataSet(call).value("userGameContentFlags", Json::array());
    return {{"pickUpQuestGroups", std::move(banners)},
            {"maxRank", HighestRank(call, difficulty)},
            {"rankQuestGroups", RankGroupsOfSelectedDifficulty(call, rank)},
            {"userGameContentFlags", flags.is_array() ? flags : Json::array()}};
}

Json QuestDetail(Call& call) {
    const int questId = call.QueryNumber("questId");
    const Json& quest = FindQuest(call, questId);
    const bool isCleared = StateOf(call, questId) == QuestState::Cleared;
    Json usual = Json::array();
    for (const Json& reward : quest.at("quest").value("clearRewards", Json::array()))
        usual.push_back(reward.at("clearReward"));
    Json once = Json::array();
    for (const Json& reward : quest.at("quest").value("firstClearRewards", Json::array()))
        once.push_back(reward.at("clearReward"));
    Json detail = quest.value("detail", Json::object());
    detail["usuallyObtainableItems"] = std::move(usual);
    detail[isCleared ? "obtainedOnceObtainableItems" : "onceObtainableItems"] = std::move(once);
    detail["canRevive"] = quest.at("quest").value("canRevive", false);
    return detail;
}

Json SelectParty(Call& call) {
    const int partyNo = call.Int("partyNo", 0);
    const Json& parties = UserDataSet(call)["userPartyDataSet"]["userParties"];
    call.Require(std::ranges::any_of(parties, [&](const Json& party) { return party.value("no", 0) == partyNo; }),
                 "unknownParty");
    Json& attribute = UserDataSet(call)["userAttribute"];
    attribute["currentPartyNo"] = partyNo;
    return {{"userAttribute", attribute},
            {"currentPartyActionDataSet",
             UserDataSet(call)["userPartyDataSet"].value("currentPartyActionDataSet", Json::object())},
            {"homeDataSet", HomeDataSet(call)}};
}

using enum Access;

constexpr Endpoint QUEST_ENDPOINTS[] = {
    {"POST", "/api/quest/enter", Bearer, EnterQuest},
    {"POST", "/api/quest/next-floor", Bearer, NextFloor},
    {"POST", "/api/quest/clear", Bearer, ClearQuest},
    {"POST", "/api/quest/retire", Bearer, RetireQuest},
    {"POST", "/api/quest/revive", Bearer, Revive},
    {"GET", "/api/quest/detail", Bearer, QuestDetail},
    {"POST", "/api/quest/complete-boss-round", Bearer, CompleteBossRound},
    {"POST", "/api/quest/pairing", Bearer, PairEnemy},
    {"POST", "/api/quest/activate-challenge-mission", Bearer, ActivateChallengeMission},
    {"POST", "/api/quest/top", Bearer, QuestTop},
    {"POST", "/api/rank-quest/list", Bearer, RankQuestList},
    {"GET", "/api/rank-quest/stamp-list", Bearer, RankQuestStampList, "RankQuestStamp"},
    {"POST", "/api/rank-quest/stamp-check", Bearer, RankQuestStampCheck, "RankQuestStamp"},
    {"POST", "/api/party/select", Bearer, SelectParty},
};

} // namespace

std::span<const Endpoint> QuestEndpoints() {
    return QUEST_ENDPOINTS;
}

} // namespace DevServer
