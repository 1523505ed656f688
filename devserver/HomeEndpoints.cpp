#include "devserver/HomeEndpoints.h"

#include "devserver/Releases.h"
#include "devserver/ServerClock.h"

#include <algorithm>

namespace DevServer {
namespace {

/// The tutorial type of the farm's breeding tutorial.
constexpr int FARM_BREED_TUTORIAL = 10;
/// The most UTF-16 units of a mount monster's name that the rename dialog lets through.
constexpr int MOUNT_MONSTER_NAME_MAX_LENGTH = 14;
/// The status of a mount monster that was sold.
constexpr int MOUNT_MONSTER_DELETED = 1;

Json& UserDataSet(Call& call) {
    return call.Data()["userDataSet"];
}

/// Forgets the operation dialogs that the player has read; ids of no pending dialog are ignored.
Json ReadDialog(Call& call) {
    Json ids = call.body.value("userDialogIds", Json::array());
    if (!ids.is_array())
        ids = Json::array();
    Json& dialogs = (*call.account)["dialogs"];
    if (dialogs.is_array()) {
        Json kept = Json::array();
        for (const Json& dialog : dialogs) {
            if (std::ranges::find(ids, dialog.value("userDialogId", Json())) == ids.end())
                kept.push_back(dialog);
        }
        dialogs = std::move(kept);
    }
    return Json::object();
}

/// Names a mount monster, or gives it back its kind's name when the request names none. The name is a text that the
/// player can be shown by, as the rename dialog lets through: anything else is refused before it reaches the records
/// that every later answer carries. A monster sold is no longer the player's to name.
Json& RenameMountMonster(const Call& call, Json& monster) {
    call.Require(monster.value("status", 0) != MOUNT_MONSTER_DELETED, "noSuchMountMonster");
    const Json& name = call.body.value("name", Json());
    if (name.is_null()) {
        monster.erase("name");
        return monster;
    }
    call.Require(name.is_string() && IsShowableName(name.get<std::string>(), MOUNT_MONSTER_NAME_MAX_LENGTH),
                 "invalidMountMonsterName");
    monster["name"] = name;
    return monster;
}

Json& MountMonsters(Call& call) {
    return UserDataSet(call)["userGeneralItemDataSet"]["userMountMonsters"];
}

/// Renames one of the player's mount monsters.
Json ChangeMountMonsterName(Call& call) {
    const Json id = call.body.value("userMountMonsterId", Json());
    Json& monsters = MountMonsters(call);
    call.Require(monsters.is_array(), "noSuchMountMonster");
    const auto monster = std::ranges::find_if(
        monsters, [&](const Json& each) { return each.value("userMountMonsterId", Json()) == id; });
    call.Require(monster != monsters.end(), "noSuchMountMonster");
    return {{"userMountMonster", RenameMountMonster(call, *monster)}};
}

/// The farm-breeding tutorial renames the monster it gave, the player's last one.
Json ChangeTutorialMountMonsterName(Call& call) {
    Json& monsters = MountMonsters(call);
    call.Require(monsters.is_array() && !monsters.empty(), "noSuchMountMonster");
    return {{"userMountMonster", RenameMountMonster(call, monsters.back())}};
}

/// The farm-breeding tutorial marks the monster it gave, the player's last one, as a favourite or takes the mark
/// off. Another tutorial's request is refused.
Json ToggleTutorialMountMonsterFavorite(Call& call) {
    call.Require(call.Number("tutorialType", 0) == FARM_BREED_TUTORIAL, "unknownTutorial");
    Json& monsters = MountMonsters(call);
    call.Require(monsters.is_array() && !monsters.empty(), "noSuchMountMonster");
    Json& monster = monsters.back();
    monster["isFavorite"] = !monster.value("isFavorite", false);
    return {{"userMountMonster", monster}};
}

/// The player has met that mount monster in play: no quest offers its first meeting again.
Json EncounterMountMonster(Call& call) {
    const Json id = call.body.value("mountMonsterId", Json());
    call.Require(id.is_number_integer(), "noSuchMountMonster");
    Json& met = (*call.account)["metMountMonsters"];
    if (!met.is_array())
        met = Json::array();
    if (std::ranges::find(met, id) == met.end())
        met.push_back(id);
    return Json::object();
}

/// The performance of that content flag has been seen, a rank-up or a rank group's opening: the flag goes.
Json CheckContentFlag(Call& call) {
    const Json type = call.body.value("type", Json());
    const Json value = call.body.value("value", Json());
    Json& flags = UserDataSet(call)["userGameContentFlags"];
    if (flags.is_array()) {
        Json kept = Json::array();
        for (const Json& flag : flags) {
            if (flag.value("type", Json()) != type || flag.value("value", Json()) != value)
                kept.push_back(flag);
        }
        flags = std::move(kept);
    }
    return Json::object();
}

/// Switches the rank quests to a difficulty the player has a rank in, and lists that difficulty's groups and its
/// highest rank.
Json ChangeDifficulty(Call& call) {
    const int difficulty = call.Int("difficulty", 0);
    Json& current = UserDataSet(call)["userCurrentQuest"];
    const Json ranks = current.value("ranks", Json::array());
    const auto rank =
        std::ranges::find_if(ranks, [&](const Json& each) { return each.value("difficulty", 0) == difficulty; });
    call.Require(rank != ranks.end(), "difficultyLocked");
    current["selectedDifficulty"] = difficulty;

    Json groups = Json::array();
    int highest = 0;
    for (const Json& group : call.samples.rankQuests.value("rankQuestGroups", Json::array())) {
        if (group.value("difficulty", 1) != difficulty)
            continue;
        highest = std::max(highest, group.value("rank", 1));
        groups.push_back({{"questGroupId", group.at("questGroupId")},
                          {"rank", group.value("rank", 1)},
                          {"name", group.at("name")},
                          {"iconId", group.value("iconId", 0)},
                          {"isReleased", group.value("rank", 1) <= rank->value("rank", 1)}});
    }
    return {{"userCurrentQuest", current}, {"questGroups", std::move(groups)}, {"maxRank", highest}};
}

/// The breeding grade that completing a tutorial opens: the grade tutorials 49 and 50 open grades 3 and 4; 0 leaves
/// it as it is.
int OpenedBreedingGrade(const Json& tutorials) {
    constexpr std::pair<int, int> GRADES[] = {{49, 3}, {50, 4}};
    int grade = 0;
    for (const Json& tutorial : tutorials)
        for (const auto& [type, opened] : GRADES)
            if (tutorial.get<int>() == type)
                grade = std::max(grade, opened);
    return grade;
}

/// The tutorials sent are no longer pending; the answer holds the flag records that completing them set, the breeding
/// grade they open, the user's parties as they stand, and the home's motions when the breeding tutorial (10) ends.
Json CompleteTutorial(Call& call) {
    const Json tutorials = call.body.value("tutorialTypes", Json::array());
    call.Require(tutorials.is_array() && std::ranges::all_of(tutorials, &Json::is_number_integer), "unknownTutorial");
    const Json& userData = call.Data().at("userDataSet");
    return {{"userFlags", CompleteTutorials(*call.account, call.samples.rules, tutorials)},
            {"maxBreedingGrade", OpenedBreedingGrade(tutorials)},
            {"userPartyDataSet", userData.value("userPartyDataSet", Json::object())},
            {"homeMotions", Json::array()}};
}

/// The login bonus: a card of five days, one stamped each day of the server's clock that asks for it, granting that
/// day's orbs; the day after the fifth starts a new card. A second request on the same day stamps nothing and shows the
/// card as it stands.
Json LoginBonus(Call& call) {
    const Json& rewards = call.samples.loginBonus.at("rewards");
    const std::int64_t today = DayOf(call.Now());
    Json& account = *call.account;
    const bool stampsToday = account.value("loginBonusDay", std::int64_t{-1}) < today;
    int stamped = account.value("loginBonusStamps", 0);
    if (stampsToday) {
        stamped = stamped >= static_cast<int>(rewards.size()) ? 1 : stamped + 1;
        account["loginBonusStamps"] = stamped;
        account["loginBonusDay"] = today;
        const Json& item = rewards.at(stamped - 1).at("generalItem");
        Json& gold = call.Data()["userDataSet"]["userGeneralItemDataSet"]["currentGold"];
        if (!gold.is_object())
            gold = Json::object();
        const std::int64_t count = item.value("count", std::int64_t{0});
        gold["userId"] = account.at("userId");
        gold["freeGold"] = gold.value("freeGold", std::int64_t{0}) + count;
        gold["gold"] = gold.value("gold", std::int64_t{0}) + count;
    }
    Json card = Json::array();
    for (const Json& reward : rewards) {
        const int day = reward.value("day", 0);
        card.push_back({{"day", day},
                        {"isReceived", day <= stamped},
                        {"isToday", day == stamped},
                        {"generalItem", reward.at("generalItem")}});
    }
    const Json& userData = call.Data().at("userDataSet");
    return {{"bonusRewards", card},
            {"generalItems", Json::array()},
            {"userGeneralItemDataSet", userData.value("userGeneralItemDataSet", Json::object())}};
}

using enum Access;

constexpr Endpoint HOME_ENDPOINTS[] = {
    {"POST", "/api/user/login-bonus", Bearer, LoginBonus},
    {"POST", "/api/user/read-dialog", Bearer, ReadDialog},
    {"POST", "/api/mount-monster/change-name", Bearer, ChangeMountMonsterName},
    {"POST", "/api/mount-monster/encounter", Bearer, EncounterMountMonster},
    {"POST", "/api/tutorial/mount-monster-change-name", Bearer, ChangeTutorialMountMonsterName, {}, "FarmBreed"},
    {"POST", "/api/tutorial/mount-monster-favorite", Bearer, ToggleTutorialMountMonsterFavorite, {}, "FarmBreed"},
    {"POST", "/api/rank-quest/check-rank-up-performance", Bearer, CheckContentFlag},
    {"POST", "/api/rank-quest/check-new-quest-group", Bearer, CheckContentFlag},
    {"POST", "/api/rank-quest/change-difficulty", Bearer, ChangeDifficulty},
    {"POST", "/api/tutorial/complete", Bearer, CompleteTutorial},
};

} // namespace

std::span<const Endpoint> HomeEndpoints() {
    return HOME_ENDPOINTS;
}

} // namespace DevServer
