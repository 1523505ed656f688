#include "devserver/FarmEndpoints.h"

#include "devserver/BreederMissionEndpoints.h"
#include "devserver/BreedingEndpoints.h"
#include "devserver/FriendBreedingEndpoints.h"
#include "devserver/Releases.h"
#include "devserver/Wallet.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace DevServer {
namespace {

/// The map that the home is on: the user attribute's, which is the home town.
const Json& HomeMap(const Call& call) {
    const std::uint64_t mapId = call.Data().at("userDataSet").at("userAttribute").at("mapId").get<std::uint64_t>();
    const auto found = call.samples.maps.find(mapId);
    if (found == call.samples.maps.end() || !found->second.contains("mapGenerateInfo"))
        throw Refusal{Answer::Error(ErrorType::Default, "No map is known for the home")};
    return found->second.at("mapGenerateInfo");
}

Json ItemDataSet(const Call& call) {
    const Json& userData = call.Data().at("userDataSet");
    return userData.value("userGeneralItemDataSet", Json::object());
}

Json MenuTop() {
    return {{"newObtainedMountMonsterIds", Json::array()},
            {"newObtainedOptionMonsterIds", Json::array()},
            {"receivableDefeatMissionCount", 0},
            {"presentCount", 0},
            {"receivableCompletedMissionCount", 0},
            {"menuBadge", false},
            {"questBadge", false},
            {"dungeonBadge", false}};
}

/// Whether the home shows the login bonus: the first home of each day after the last one that did, by the server's
/// clock, from 00:00 UTC. An account of an older server, with no day stamped, has one.
bool StampsTheDay(Call& call) {
    const std::int64_t today = DayOf(call.Now());
    Json& stamped = (*call.account)["stampedDay"];
    const bool hasBonus = !stamped.is_number_integer() || stamped.get<std::int64_t>() < today;
    if (hasBonus)
        (*call.account)["daysPlayed"] = call.account->value("daysPlayed", 1) + 1;
    stamped = today;
    return hasBonus;
}

/// The farm that the home shows: the first of the account's.
Json FirstFarm(const Json& userData) {
    const Json farms = userData.value("userFarms", Json::array());
    return farms.empty() ? Json() : farms.front();
}

Json FarmAssignDataSet(const Json& userData) {
    return userData.value("userFarmAssignDataSet", Json{{"userMountMonsters", Json::array()}});
}

/// The positions of the first farm and the building standing on each. An account that has none stored gets one
/// position for each standing building, in the order of its records, numbered from 1, and keeps them.
Json& BuildingPositions(Call& call) {
    Json& userData = call.Data()["userDataSet"];
    Json& positions = userData["userFarmBuildingPositions"];
    if (positions.is_array())
        return positions;
    positions = Json::array();
    const Json farm = FirstFarm(userData);
    const std::string farmId = farm.is_object() ? farm.value("userFarmId", "") : std::string();
    const std::string userId = userData.value("userAttribute", Json::object()).value("userId", "");
    for (const Json& building :
         userData.value("userGeneralItemDataSet", Json::object()).value("userFarmBuildings", Json::array())) {
        if (!building.value("isAssigned", false))
            continue;
        const int no = static_cast<int>(positions.size()) + 1;
        positions.push_back({{"userFarmBuildingPositionId", userId + "-position" + std::to_string(no)},
                             {"no", no},
                             {"userFarmId", farmId},
                             {"userFarmBuildingId", building.value("userFarmBuildingId", "")},
                             {"isNew", false}});
    }
    return positions;
}

/// The player's content flags: the performances still to be shown, such as a rank reached or a stamp earned.
Json ContentFlags(const Json& userData) {
    const Json flags = userData.value("userGameContentFlags", Json::array());
    return flags.is_array() ? flags : Json::array();
}

Json FarmTop(Call& call) {
    const bool hasLoginBonus = StampsTheDay(call);
    CountDueEggs(call);
    const Json& userData = call.Data().at("userDataSet");
    return {{"userAttribute", userData.at("userAttribute")},
            {"userFarm", FirstFarm(userData)},
            {"userFarmBuildingPositions", BuildingPositions(call)},
            {"userFarmAssignDataSet", FarmAssignDataSet(userData)},
            {"mapGenerateInfo", HomeMap(call)},
            {"menuTop", MenuTop()},
            {"homeDataSet", HomeDataSet(call)},
            {"incrementalRankQuestPoint", 0},
            {"hasLoginBonus", hasLoginBonus},
            {"tutorialTypes", AnnouncedTutorials(call)},
            {"userFlags", userData.value("userFlags", Json::array())},
            {"userGameContentFlags", ContentFlags(userData)},
            {"dialogs", Json::array()},
            {"userGeneralItemDataSet", ItemDataSet(call)}};
}

/// The farm trains in steps of a minute of the server's clock.
constexpr std::int64_t FARM_STEP_SECONDS = 60;
/// This server's own rule: every level of a parameter takes as much experience.
constexpr std::int64_t EXP_PER_LEVEL = 100;

/// What a parameter gains at each step: the members of a monster record and the farm effect that trains them.
struct TrainedParameter {
    const char* level;
    const char* exp;
    int effectType;
};
constexpr TrainedParameter TRAINED_PARAMETERS[] = {
    {"hpLevel", "hpExp", 2},
    {"attackLevel", "attackExp", 3},
    {"physicalDefenseLevel", "physicalDefenseExp", 4},
    {"magicalDefenseLevel", "magicalDefenseExp", 6},
    {"spLevel", "spExp", 8},
};
constexpr int ELEMENT_EFFECT_TYPE = 7;
/// The tutorial type of the farm's release.
constexpr int FARM_RELEASE_TUTORIAL = 25;
/// The item types of a building upgrade's price.
constexpr int MONEY_ITEM_TYPE = 4;
constexpr int MATERIAL_ITEM_TYPE = 10;
/// The most counts of special training one request may buy.
constexpr std::int64_t MAX_FORCE_UPDATE_COUNT = 10000;

/// The effects of a building's present level; none for a level that the master data lacks.
Json EffectsOf(const Call& call, const Json& building) {
    const auto rows = call.samples.masterLists.find("farmBuildingUpgrades");
    if (rows == call.samples.masterLists.end())
        return Json::array();
    for (const Json& row : *rows)
        if (row.value("farmBuildingId", 0) == building.value("farmBuildingId", 0) &&
            row.value("level", 0) == building.value("level", 0))
            return row.value("effects", Json::array());
    return Json::array();
}

/// The experience that each step gives, by effect type, and by element for the element effect (type * 100 + element).
std::map<int, std::int64_t> StepExp(const Call& call, const Json& items) {
    std::map<int, std::int64_t> exp;
    for (const Json& building : items.value("userFarmBuildings", Json::array())) {
        if (!building.value("isAssigned", false))
            continue;
        for (const Json& effect : EffectsOf(call, building)) {
            const int type = effect.value("type", 0);
            const int key = type == ELEMENT_EFFECT_TYPE ? type * 100 + effect.value("targetValue", 0) : type;
            exp[key] += effect.value("value", 0);
        }
    }
    return exp;
}

/// Adds the steps' experience to one parameter, capped where its maximum level begins.
void Train(Json& monster, const char* level, const char* expKey, std::int64_t gained) {
    const std::int64_t maxLevel = monster.value("parameterMaxLevel", 0);
    if (gained <= 0 || maxLevel < 1)
        return;
    const std::int64_t cap = (maxLevel - 1) * EXP_PER_LEVEL;
    const std::int64_t exp = std::min(cap, monster.value(expKey, std::int64_t{0}) + gained);
    monster[expKey] = exp;
    monster[level] = std::max<std::int64_t>(monster.value(level, 1), 1 + exp / EXP_PER_LEVEL);
}

/// Trains one monster for so many steps: each parameter by the experience of its effect, and its element's points by
/// the element effect of its master's element.
void TrainFor(const Call& call, Json& monster, const std::map<int, std::int64_t>& perStep, std::int64_t steps) {
    const auto gain = [&perStep, steps](int key) {
        const auto found = perStep.find(key);
        return found == perStep.end() ? 0 : found->second * steps;
    };
    for (const TrainedParameter& parameter : TRAINED_PARAMETERS)
        Train(monster, parameter.level, parameter.exp, gain(parameter.effectType));
    const Json* master =
        call.samples.FindMasterRow("mountMonsters", "mountMonsterId", monster.value("mountMonsterId", 0LL));
    const int element = master ? master->value("elementalType", 0) : 0;
    if (element != 0)
        Train(monster, "elementalPointLevel", "elementalPointExp", gain(ELEMENT_EFFECT_TYPE * 100 + element));
}

/// Trains the monsters of the farm's slots for the whole steps since the farm was last updated, and moves its time
/// on by those steps only, so that the part of a step already run counts at the next update.
void RunFarmSteps(Call& call) {
    Json& userData = call.Data()["userDataSet"];
    Json& farms = userData["userFarms"];
    if (!farms.is_array() || farms.empty())
        return;
    Json& farm = farms.front();
    const std::int64_t now = call.Now();
    const std::int64_t updatedAt = farm.value("farmUpdatedAt", now);
    const std::int64_t steps = std::max<std::int64_t>(0, (now - updatedAt) / FARM_STEP_SECONDS);
    farm["farmUpdatedAt"] = updatedAt + steps * FARM_STEP_SECONDS;
    if (steps == 0)
        return;
    Json& items = userData["userGeneralItemDataSet"];
    const std::map<int, std::int64_t> perStep = StepExp(call, items);
    std::set<std::string> trained;
    for (const Json& slot :
         userData.value("userFarmAssignDataSet", Json::object()).value("userMountMonsters", Json::array()))
        if (const std::string id = slot.value("userMountMonsterId", ""); !id.empty())
            trained.insert(id);
    for (Json& monster : items["userMountMonsters"]) {
        if (trained.contains(monster.value("userMountMonsterId", "")) && monster.value("status", 0) == 0)
            TrainFor(call, monster, perStep, steps);
    }
}

Json ItemDataSetWithAttribute(const Call& call);

/// The steps after which the farm has every parameter of the monster at its maximum: the slowest parameter's.
std::int64_t StepsToMaximum(const Json& monster, int element, const std::map<int, std::int64_t>& perStep) {
    const std::int64_t cap = (monster.value("parameterMaxLevel", std::int64_t{0}) - 1) * EXP_PER_LEVEL;
    const auto steps = [&](const char* expKey, int key) -> std::int64_t {
        const auto found = perStep.find(key);
        const std::int64_t gain = found == perStep.end() ? 0 : found->second;
        const std::int64_t missing = cap - monster.value(expKey, std::int64_t{0});
        if (gain <= 0 || missing <= 0)
            return 0;
        return (missing + gain - 1) / gain;
    };
    std::int64_t most = 0;
    for (const TrainedParameter& parameter : TRAINED_PARAMETERS)
        most = std::max(most, steps(parameter.exp, parameter.effectType));
    if (element != 0)
        most = std::max(most, steps("elementalPointExp", ELEMENT_EFFECT_TYPE * 100 + element));
    return most;
}

/// Trains one monster for so many steps; whether its experience and whether a level changed.
std::pair<bool, bool> TrainSteps(Call& call, Json& monster, const std::map<int, std::int64_t>& perStep,
                                 std::int64_t steps) {
    const Json before = monster;
    TrainFor(call, monster, perStep, steps);
    bool levelUp = false;
    for (const char* level :
         {"hpLevel", "spLevel", "attackLevel", "physicalDefenseLevel", "magicalDefenseLevel", "elementalPointLevel"})
        levelUp = levelUp || before.value(level, 0) != monster.value(level, 0);
    return {before != monster, levelUp};
}

/// The mount monsters that ride with the units of the current party.
/// The units of the party that the player sets out with.
std::vector<Json> CurrentPartyUnits(const Call& call) {
    const Json& data = call.Data();
    const auto userData = data.find("userDataSet");
    if (userData == data.end())
        return {};
    const int partyNo = userData->value("userAttribute", Json::object()).value("currentPartyNo", 0);
    const auto parties = userData->find("userPartyDataSet");
    if (parties == userData->end())
        return {};
    std::string partyId;
    for (const Json& party : parties->value("userParties", Json::array()))
        if (party.value("no", 0) == partyNo)
            partyId = party.value("userPartyId", "");
    std::vector<Json> units;
    for (const Json& unit : parties->value("userPartyUnits", Json::array()))
        if (unit.value("userPartyId", "") == partyId)
            units.push_back(unit);
    return units;
}

std::set<std::string> PartyMountMonsterIds(Call& call) {
    std::set<std::string> riding;
    for (const Json& unit : CurrentPartyUnits(call))
        if (const std::string id = unit.value("userMountMonsterId", ""); !id.empty())
            riding.insert(id);
    return riding;
}

/// The home field's places of the party's second and third characters, and the units that stand there.
constexpr struct {
    int position;
    int unitNo;
} UNIT_CHARACTER_PLACES[] = {{4, 2}, {5, 3}};

/// The player's motions on the home field, with the current party's second and third characters at their places and
/// no other motion of a character of the party: the leader is the player's own figure, and no one stands twice.
Json MotionsOfTheParty(const Call& call, const Json& motions) {
    std::map<int, std::string> characterOfUnit;
    for (const Json& unit : CurrentPartyUnits(call))
        if (const std::string id = unit.value("userCharacterId", ""); !id.empty())
            characterOfUnit[unit.value("no", 0)] = id;
    std::set<std::string> party;
    for (const auto& [unitNo, id] : characterOfUnit)
        party.insert(id);
    Json shown = Json::array();
    for (Json motion : motions) {
        const int position = motion.value("position", 0);
        const auto place =
            std::ranges::find(UNIT_CHARACTER_PLACES, position, [](const auto& each) { return each.position; });
        if (place != std::end(UNIT_CHARACTER_PLACES)) {
            const auto standing = characterOfUnit.find(place->unitNo);
            if (standing == characterOfUnit.end())
                continue;
            motion["userCharacterIds"] = Json::array({standing->second});
        } else if (std::ranges::any_of(motion.value("userCharacterIds", Json::array()), [&](const Json& id) {
                       return id.is_string() && party.contains(id.get<std::string>());
                   })) {
            continue;
        }
        shown.push_back(std::move(motion));
    }
    return shown;
}

} // namespace

Json TrainPartyMountMonsters(Call& call, std::int64_t exp, Json& changes) {
    const std::set<std::string> riding = PartyMountMonsterIds(call);
    Json results = Json::array();
    for (Json& monster : call.Data()["userDataSet"]["userGeneralItemDataSet"]["userMountMonsters"]) {
        const std::string id = monster.value("userMountMonsterId", "");
        if (!riding.contains(id) || monster.value("status", 0) != 0)
            continue;
        const Json* master =
            call.samples.FindMasterRow("mountMonsters", "mountMonsterId", monster.value("mountMonsterId", 0LL));
        const int element = master ? master->value("elementalType", 0) : 0;
        std::map<int, std::int64_t> gain;
        for (const TrainedParameter& parameter : TRAINED_PARAMETERS)
            gain[parameter.effectType] = exp;
        gain[ELEMENT_EFFECT_TYPE * 100 + element] = exp;
        const Json before = monster;
        TrainFor(call, monster, gain, 1);
        const std::int64_t maxLevel = monster.value("parameterMaxLevel", std::int64_t{0});
        Json raised = Json::array();
        bool allAtMaximum = true;
        for (const TrainedParameter& parameter : TRAINED_PARAMETERS) {
            if (before.value(parameter.level, 0) != monster.value(parameter.level, 0))
                raised.push_back(parameter.effectType);
            allAtMaximum = allAtMaximum && monster.value(parameter.level, std::int64_t{0}) >= maxLevel;
        }
        if (element != 0) {
            if (before.value("elementalPointLevel", 0) != monster.value("elementalPointLevel", 0))
                raised.push_back(ELEMENT_EFFECT_TYPE);
            allAtMaximum = allAtMaximum && monster.value("elementalPointLevel", std::int64_t{0}) >= maxLevel;
        }
        results.push_back({{"userMountMonsterId", id},
                           {"levelUpTrainedStatusTypes", std::move(raised)},
                           {"isAllLevelMax", allAtMaximum}});
        changes["userMountMonsters"].push_back(monster);
    }
    return {{"trainedExp", exp}, {"userMountMonsterQuestResults", std::move(results)}};
}

namespace {

/// The living monsters in the farm's slots, in slot order.
std::vector<Json*> SlotMonsters(Call& call) {
    Json& userData = call.Data()["userDataSet"];
    std::vector<Json*> monsters;
    for (const Json& slot :
         userData.value("userFarmAssignDataSet", Json::object()).value("userMountMonsters", Json::array())) {
        const std::string id = slot.value("userMountMonsterId", "");
        for (Json& monster : userData["userGeneralItemDataSet"]["userMountMonsters"])
            if (!id.empty() && monster.value("userMountMonsterId", "") == id && monster.value("status", 0) == 0)
                monsters.push_back(&monster);
    }
    return monsters;
}

/// Special training: the farm's time runs on at once by so many counts, each the master's seconds, for money. The
/// server prices the count itself, each monster up to the count that brings it to its maximum, and refuses a payment
/// that differs from its price or that the money does not cover.
Json ForceFarmUpdate(Call& call) {
    const Json dataSet =
        call.samples.boot.value("bootMasterDataSet", Json::object()).value("farmDataSet", Json::object());
    const std::int64_t base = dataSet.value("forceFarmUpateBaseSeconds", std::int64_t{0});
    const std::int64_t count = call.Number("num", 0);
    call.Require(base > 0 && count > 0 && count <= MAX_FORCE_UPDATE_COUNT, "farmTrainingRefused");
    const std::int64_t steps = count * base / FARM_STEP_SECONDS;
    const auto countsOf = [base](std::int64_t stepCount) { return (stepCount * FARM_STEP_SECONDS + base - 1) / base; };
    Json& items = call.Data()["userDataSet"]["userGeneralItemDataSet"];
    const std::map<int, std::int64_t> perStep = StepExp(call, items);
    std::int64_t price = 0;
    const std::vector<Json*> monsters = SlotMonsters(call);
    for (const Json* monster : monsters) {
        const Json* master =
            call.samples.FindMasterRow("mountMonsters", "mountMonsterId", monster->value("mountMonsterId", 0LL));
        const int grade = master ? master->value("grade", 0) : 0;
        const int element = master ? master->value("elementalType", 0) : 0;
        std::int64_t perCount = 0;
        for (const Json& row : dataSet.value("forceFarmUpdateCosts", Json::array()))
            if (row.value("grade", -1) == grade) {
                const Json item = row.value("generalItem", Json::object());
                perCount = item.value("type", 0) == MONEY_ITEM_TYPE ? item.value("count", std::int64_t{0}) : 0;
                break;
            }
        price += countsOf(std::min(StepsToMaximum(*monster, element, perStep), steps)) * perCount;
    }
    const Json payments = call.body.value("userGeneralItems", Json::array());
    const Json payment = payments.is_array() && payments.size() == 1 ? payments.front() : Json::object();
    call.Require(payment.is_object() && call.NumberIn(payment, "type", 0, "userGeneralItems.type") == MONEY_ITEM_TYPE &&
                     call.NumberIn(payment, "count", -1, "userGeneralItems.count") == price,
                 "farmTrainingPriceChanged");
    const std::int64_t money = call.Data()["userDataSet"]["userAttribute"].value("money", std::int64_t{0});
    call.Require(money >= price, "farmTrainingShortage");
    SpendMoney(call, price);
    bool isUpdated = false;
    bool isLevelUp = false;
    for (Json* monster : monsters) {
        const auto [updated, levelUp] = TrainSteps(call, *monster, perStep, steps);
        isUpdated = isUpdated || updated;
        isLevelUp = isLevelUp || levelUp;
    }
    return {{"generalItems", Json::array()},
            {"isUpdated", isUpdated},
            {"isLevelUp", isLevelUp},
            {"dialogText", call.samples.messages.at(isUpdated ? "farmTrainingDone" : "farmTrainingNothing")},
            {"userFarm", FirstFarm(call.Data().at("userDataSet"))},
            {"userGeneralItemDataSet", ItemDataSetWithAttribute(call)}};
}

Json FarmUpdate(Call& call) {
    RunFarmSteps(call);
    return {{"userFarm", FirstFarm(call.Data().at("userDataSet"))}, {"userGeneralItemDataSet", ItemDataSet(call)}};
}

Json MountMonsterTop(Call& call) {
    return {{"leftFriendBreedingDailyCount", LeftFriendBreedings(call)}};
}

/// The living mount monster of the account that the id names, or null.
const Json* LivingMountMonster(const Json& userData, const std::string& id) {
    const Json monsters =
        userData.value("userGeneralItemDataSet", Json::object()).value("userMountMonsters", Json::array());
    for (const Json& monster : monsters)
        if (monster.value("userMountMonsterId", "") == id)
            return monster.value("status", 0) == 0 ? &monster : nullptr;
    return nullptr;
}

/// Puts the named monsters into the named slots, all or none. A monster named for a slot leaves any other slot that
/// the request leaves alone; an empty id frees the slot.
void AssignSlots(Call& call, const Json& requested) {
    Json& userData = call.Data()["userDataSet"];
    Json& slots = userData["userFarmAssignDataSet"]["userMountMonsters"];
    if (!slots.is_array())
        slots = Json::array();
    call.Require(requested.is_array(), "farmSlotUnknown");
    std::map<int, std::string> plan;
    for (const Json& slot : requested) {
        call.Require(slot.is_object() && slot.value("no", Json()).is_number_integer(), "farmSlotUnknown");
        const int no = slot.at("no").get<int>();
        const std::string target = slot.value("targetId", "");
        const bool known = std::ranges::any_of(slots, [no](const Json& held) { return held.value("no", 0) == no; });
        call.Require(known && !plan.contains(no), "farmSlotUnknown");
        call.Require(target.empty() || LivingMountMonster(userData, target), "farmMonsterUnknown");
        const bool twice = !target.empty() &&
                           std::ranges::any_of(plan, [&target](const auto& entry) { return entry.second == target; });
        call.Require(!twice, "farmMonsterUnknown");
        plan[no] = target;
    }
    for (Json& held : slots) {
        const int no = held.value("no", 0);
        if (const auto named = plan.find(no); named != plan.end()) {
            held["userMountMonsterId"] = named->second;
            continue;
        }
        const std::string current = held.value("userMountMonsterId", "");
        const bool moved = !current.empty() &&
                           std::ranges::any_of(plan, [&current](const auto& entry) { return entry.second == current; });
        if (moved)
            held["userMountMonsterId"] = "";
    }
}

Json FarmAssign(Call& call) {
    AssignSlots(call, call.body.value("slots", Json::array()));
    const Json& userData = call.Data().at("userDataSet");
    return {{"userFarmAssignDataSet", FarmAssignDataSet(userData)},
            {"userFarm", FirstFarm(userData)},
            {"userGeneralItemDataSet", ItemDataSet(call)},
            {"farmMotions", HomeDataSet(call).value("homeMotions", Json::array())}};
}

/// The farm's release tutorial's assignment: the same change, for the farm that the request names, which must be
/// the player's first.
Json TutorialFarmAssign(Call& call) {
    const Json request = call.body.value("tutorialRequestFarmAssign", Json::object());
    call.Require(request.is_object() &&
                     call.NumberIn(request, "tutorialType", 0, "tutorialRequestFarmAssign.tutorialType") ==
                         FARM_RELEASE_TUTORIAL,
                 "farmSlotUnknown");
    const Json farm = FirstFarm(call.Data().at("userDataSet"));
    call.Require(farm.is_object() && request.value("userFarmId", "") == farm.value("userFarmId", ""),
                 "farmSlotUnknown");
    AssignSlots(call, request.value("slots", Json::array()));
    const Json& userData = call.Data().at("userDataSet");
    return {{"userFarm", FirstFarm(userData)}, {"userFarmAssignDataSet", FarmAssignDataSet(userData)}};
}

/// The player's building of that id, or null.
Json* OwnedBuilding(Call& call, const std::string& id) {
    for (Json& building : call.Data()["userDataSet"]["userGeneralItemDataSet"]["userFarmBuildings"])
        if (!id.empty() && building.value("userFarmBuildingId", "") == id)
            return &building;
    return nullptr;
}

/// What the answers of the building requests carry of the items: the stored set with the user attribute, whose
/// money an upgrade changes.
Json ItemDataSetWithAttribute(const Call& call) {
    Json items = ItemDataSet(call);
    items["userAttribute"] = call.Data().at("userDataSet").at("userAttribute");
    return items;
}

/// Raises a building one level: the level that the client saw must be the stored one, a next level must exist, and
/// the player must hold its money and every item that it takes, which are all charged together, or nothing is.
Json FarmBuildingUpgrade(Call& call) {
    Json* building = OwnedBuilding(call, call.body.value("userFarmBuildingId", ""));
    call.Require(building != nullptr, "farmBuildingUnknown");
    const int level = building->value("level", 0);
    call.Require(call.Number("currentLevel", -1) == level, "farmBuildingChanged");
    const Json upgrades = call.samples.masterLists.value("farmBuildingUpgrades", Json::array());
    const Json* next = nullptr;
    for (const Json& row : upgrades)
        if (row.value("farmBuildingId", 0) == building->value("farmBuildingId", 0) &&
            row.value("level", 0) == level + 1)
            next = &row;
    call.Require(next != nullptr, "farmBuildingAtMaximum");
    std::int64_t money = 0;
    std::vector<std::pair<Json*, std::int64_t>> materials;
    Json& items = call.Data()["userDataSet"]["userGeneralItemDataSet"];
    for (const Json& source : next->value("upgradeSourceItems", Json::array())) {
        const std::int64_t count = source.value("count", std::int64_t{0});
        if (source.value("type", 0) == MONEY_ITEM_TYPE) {
            money += count;
            continue;
        }
        call.Require(source.value("type", 0) == MATERIAL_ITEM_TYPE, "farmBuildingShortage");
        Json* held = nullptr;
        for (Json& material : items["userMaterials"])
            if (material.value("materialId", 0LL) == source.value("id", 0LL))
                held = &material;
        call.Require(held && held->value("count", std::int64_t{0}) >= count, "farmBuildingShortage");
        materials.emplace_back(held, count);
    }
    const std::int64_t heldMoney = call.Data()["userDataSet"]["userAttribute"].value("money", std::int64_t{0});
    call.Require(heldMoney >= money, "farmBuildingShortage");
    SpendMoney(call, money);
    for (auto& [material, count] : materials)
        (*material)["count"] = material->value("count", std::int64_t{0}) - count;
    (*building)["level"] = level + 1;
    return {{"userFarm", FirstFarm(call.Data().at("userDataSet"))},
            {"userGeneralItemDataSet", ItemDataSetWithAttribute(call)}};
}

/// Puts an owned building that stands nowhere on a position of the first farm; the one that stood there goes to
/// store.
Json FarmBuildingAssign(Call& call) {
    Json* chosen = OwnedBuilding(call, call.body.value("userFarmBuildingId", ""));
    call.Require(chosen != nullptr, "farmBuildingUnknown");
    Json& positions = BuildingPositions(call);
    const int no = call.Int("no", 0);
    Json* position = nullptr;
    for (Json& each : positions) {
        call.Require(each.value("userFarmBuildingId", "") != chosen->value("userFarmBuildingId", ""),
                     "farmBuildingStanding");
        if (each.value("no", 0) == no)
            position = &each;
    }
    call.Require(position != nullptr, "farmBuildingPositionUnknown");
    if (Json* standing = OwnedBuilding(call, position->value("userFarmBuildingId", "")))
        (*standing)["isAssigned"] = false;
    (*chosen)["isAssigned"] = true;
    (*position)["userFarmBuildingId"] = chosen->value("userFarmBuildingId", "");
    const Json& userData = call.Data().at("userDataSet");
    return {{"userFarmBuildingPosition", *position},
            {"userFarmBuildings", userData.at("userGeneralItemDataSet").at("userFarmBuildings")},
            {"userFarm", FirstFarm(userData)},
            {"userGeneralItemDataSet", ItemDataSetWithAttribute(call)}};
}

constexpr Endpoint FARM_ENDPOINTS[] = {
    {"POST", "/api/farm/top", Access::Bearer, FarmTop},
    {"POST", "/api/farm/update", Access::Bearer, FarmUpdate},
    {"GET", "/api/mount-monster/top", Access::Bearer, MountMonsterTop},
    {"POST", "/api/farm/assign", Access::Bearer, FarmAssign, "ReleaseFarm"},
    {"POST", "/api/tutorial/farm-assign", Access::Bearer, TutorialFarmAssign, {}, "FarmRelease"},
    {"POST", "/api/farm-building/upgrade", Access::Bearer, FarmBuildingUpgrade, "ReleaseFarm"},
    {"POST", "/api/farm-building/assign", Access::Bearer, FarmBuildingAssign, "ReleaseFarm"},
    {"POST", "/api/farm/force-farm-update", Access::Bearer, ForceFarmUpdate, "ReleaseFarm"},
};

} // namespace

Json HomeDataSet(const Call& call) {
    Json set = {
        {"farmTips", Json::array()}, {"homeMotions", Json::array()}, {"questCameraType", 0}, {"maxBreedingGrade", 1}};
    const std::uint64_t mapId = call.Data().at("userDataSet").at("userAttribute").at("mapId").get<std::uint64_t>();
    if (const auto found = call.samples.maps.find(mapId); found != call.samples.maps.end()) {
        const Json people = found->second.value("homeDataSet", Json::object());
        for (const auto& [key, value] : people.items())
            set[key] = value;
    }
    // What the player's own monsters and characters do on the home field.
    if (const auto motions = call.Data().find("homeMotions"); motions != call.Data().end() && motions->is_array())
        set["homeMotions"] = MotionsOfTheParty(call, *motions);
    return set;
}

std::span<const Endpoint> FarmEndpoints() {
    return FARM_ENDPOINTS;
}

} // namespace DevServer
