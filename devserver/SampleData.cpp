/*
 * Reads the whole content directory into memory once, in the constructor: first the single
 * documents, then the directories of master lists, quests and maps. The release rules and start
 * states come last, since they are built from the quest ids, rank groups and account gathered
 * before them. On the way, dungeon quests are merged with their floor plans and each master kind
 * is packed and hashed. Afterwards the lookups scan the loaded lists and hand out pointers into
 * them. Content that contradicts a floor plan ends the construction with an exception.
 */
#include "devserver/SampleData.h"

#include "devserver/Accounts.h"
#include "devserver/Equipment.h"

#include <algorithm>
#include <fmt/format.h>

namespace DevServer {
namespace {

/// The master kind of the titles, whose rows emblem/list also reads.
constexpr int EMBLEM_MASTER_TYPE = 13;

/// Whether a floor of the quest places parts, as a dungeon's floors do.
bool IsPlacingParts(const Json& quest) {
    return std::ranges::any_of(quest.value("floors", Json::array()), [](const Json& floor) {
        return !floor.value("dungeonPartInstallations", Json::array()).empty();
    });
}

/// The parts of a dungeon quest's floors, as the content builder planned them: each installation's part, place, angle
/// and gates, in order. The quest's own installations say what each area holds.
void ShapeDungeonFloors(Json& quest, const std::filesystem::path& plans) {
    const int questId = quest.at("quest").at("questId");
    const std::filesystem::path file = plans / (std::to_string(questId) + ".json");
    std::error_code missing;
    // The error_code overload returns false for a missing file instead of throwing. A quest
    // without a plan stays as it was read, and a message appears only if its floors place parts.
    if (!is_regular_file(file, missing)) {
        if (IsPlacingParts(quest))
            fmt::print(stderr, "velk-devserver: quest {} has no floor plan in {}\n", questId, plans.string());
        return;
    }
    const Json plan = ReadJson(file);
    // Floors are paired by their number, not their position, so plan and quest may list them in
    // different orders.
    for (const Json& planned : plan.at("floors")) {
        for (Json& floor : quest.at("floors")) {
            if (floor.value("floor", 0) != planned.at("floor"))
                continue;
            Json& held = floor.at("dungeonPartInstallations");
            const Json& parts = planned.at("dungeonPartInstallations");
            // Installations are paired by index below, so both lists must have the same length
            // before any is read.
            if (held.size() != parts.size())
                throw std::runtime_error(fmt::format("Floor {} of quest {} holds {} areas, its plan {}",
                                                     floor.value("floor", 0), questId, held.size(), parts.size()));
            for (std::size_t index = 0; index < parts.size(); ++index) {
                // Equal lengths do not prove equal order: without this check, one area's contents
                // could be laid over another area's part.
                if (held[index].at("areaId") != parts[index].at("areaId"))
                    throw std::runtime_error(fmt::format("Area {} of floor {} of quest {} is not the plan's {}",
                                                         held[index].at("areaId").dump(), floor.value("floor", 0),
                                                         questId, parts[index].at("areaId").dump()));
                // The plan's entry is the base and the quest's members are written over it, so the
                // quest wins where both name a member. A plan entry {areaId: 3, a: 1, b: 1} under
                // a quest entry {areaId: 3, b: 2} gives {areaId: 3, a: 1, b: 2}.
                Json installation = parts[index];
                installation.update(held[index]);
                held[index] = std::move(installation);
            }
        }
    }
}

} // namespace

SampleData::SampleData(const std::filesystem::path& directory, const std::filesystem::path& assetRoot,
                       const std::string& language)
    : account(ReadLocalizedJson(directory / "account.json", language)),
      boot(ReadLocalizedJson(directory / "boot.json", language)),
      tips(ReadLocalizedJson(directory / "tips.json", language)),
      characterShop(ReadLocalizedJson(directory / "character-shop.json", language)),
      freeWalk(ReadLocalizedJson(directory / "free-walk.json", language)),
      rankingQuests(ReadLocalizedJson(directory / "ranking-quest.json", language)),
      missions(ReadLocalizedJson(directory / "missions.json", language)),
      characterQuests(ReadLocalizedJson(directory / "character-quests.json", language)),
      messages(ReadLocalizedJson(directory / "messages.json", language)),
      playRecords(ReadLocalizedJson(directory / "play-records.json", language)),
      breederMissions(ReadLocalizedJson(directory / "breeder-missions.json", language)),
      loginBonus(ReadJson(directory / "login-bonus.json")),
      friends(ReadLocalizedJson(directory / "friends.json", language)),
      monsterIndex(ReadLocalizedJson(directory / "monster-index.json", language)),
      breeding(ReadLocalizedJson(directory / "breeding.json", language)),
      passiveSkillGacha(ReadJson(directory / "passive-skill-gacha.json")),
      itemRecipeQuests(ReadJson(directory / "item-recipe-quests.json")),
      upgradeInfo(ReadJson(directory / "upgrade-info.json")), tradeShop(ReadJson(directory / "trade-shop.json")),
      gacha(ReadLocalizedJson(directory / "gacha.json", language)) {
    // The store is asked about every offer of the character shop that is paid for in it.
    for (const Json& shelf : characterShop.value("shelves", Json::array())) {
        for (const Json& offer : shelf.value("characterShopItems", Json::array())) {
            // An offer without isMoneyPayment counts as false, so its sku is listed; one with an
            // empty or absent sku is not.
            if (!offer.value("isMoneyPayment", false) && !offer.value("sku", "").empty())
                boot["bootMasterDataSet"]["storeData"]["skuIds"].push_back(offer["sku"]);
        }
    }

    // The iterator promises no order among the files, so nothing in this loop may rely on another
    // file having been read.
    for (const auto& file : std::filesystem::directory_iterator(directory / "master")) {
        Json kind = ReadLocalizedJson(file, language);
        // The copy for `emblems` is taken before `category` is erased. The rows that go into
        // masterLists and the packed payload therefore lack it, which is why this step precedes
        // both.
        if (kind.at("type") == EMBLEM_MASTER_TYPE) {
            emblems = kind["dataSet"]["emblems"];
            for (Json& row : kind["dataSet"]["emblems"])
                row.erase("category");
        }
        if (kind.at("dataSet").contains("mountMonsters"))
            mountMonsters = kind["dataSet"]["mountMonsters"];
        // Lists are keyed by name alone, whatever their kind: a list of the same name in a file
        // read later replaces the earlier one.
        for (const auto& [name, rows] : kind["dataSet"].items())
            if (rows.is_array())
                masterLists[name] = rows;
        for (const Json& row : kind["dataSet"].value("playableCharacters", Json::array()))
            playableCharacters[row.at("playableCharacterId").get<int>()] = row;
        // The hash is taken over the packed payload, not the JSON, so any change to the rows must
        // be made before this line.
        const std::string payload = Pack({{"dataSet", kind.at("dataSet")}});
        masterKinds[kind.at("type")] = {payload, Digest(payload)};
    }

    for (const auto& file : std::filesystem::directory_iterator(directory / "quests")) {
        Json document = ReadLocalizedJson(file, language);
        // A document without "quest" is taken as the rank quests; were there several, the last one
        // read would stay.
        if (document.contains("quest")) {
            // The id is copied out first, because the document is moved from below.
            const int questId = document["quest"].at("questId");
            ShapeDungeonFloors(document, assetRoot / "server/dungeon-floors");
            quests[questId] = std::move(document);
        } else {
            rankQuests = std::move(document);
        }
    }
    // A map's file name is its id: 12.json becomes key 12. A name that does not start with a
    // number makes stoull throw.
    for (const auto& file : std::filesystem::directory_iterator(directory / "maps"))
        maps[std::stoull(file.path().stem().string())] = ReadLocalizedJson(file, language);

    std::set<int> questIds;
    for (const auto& [questId, quest] : quests)
        questIds.insert(questId);
    std::set<int> rankGroups;
    for (const Json& group : rankQuests.value("rankQuestGroups", Json::array()))
        rankGroups.insert(group.at("questGroupId").get<int>());
    // The rules are assigned before the start states, whose constructor receives them.
    rules = ReleaseRules(ReadJson(directory / "release-rules.json"), questIds, rankGroups);
    startStates = StartStates(directory / "start-states", language, account, rules, questIds, rankGroups);
    // A state names its accessories by kind and level; their values are those of the master rows. Its weapons keep
    // the values written in the state, which the first quests' fights are measured with.
    startStates.Complete([this](Json& document) {
        // A state lacking any step of the path to its accessories is left as it is. The null test
        // must come first, since the later tests read through the pointer.
        Json* data = document.contains("data") ? &document["data"] : nullptr;
        if (!data || !data->contains("userDataSet") || !(*data)["userDataSet"].contains("userGeneralItemDataSet"))
            return;
        Json& items = (*data)["userDataSet"]["userGeneralItemDataSet"];
        if (items.contains("userAccessories") && items["userAccessories"].is_array())
            for (Json& accessory : items["userAccessories"])
                FillOwnedEquipment(*this, "userAccessories", accessory);
    });
}

// The pointer leads into masterLists, so it holds only as long as that list is not changed.
const Json* SampleData::FindMasterRow(const char* list, const char* key, long long id) const {
    const auto rows = masterLists.find(list);
    return rows == masterLists.end() ? nullptr : FindRow(*rows, key, id);
}

// Scans from the front, so the first of several rows with the same id is returned. A row without
// the key reads as 0 and thus matches an id of 0. The result points into `rows`, which must
// outlive it.
const Json* SampleData::FindRow(const Json& rows, const char* key, long long id) {
    if (!rows.is_array())
        return nullptr;
    for (const Json& row : rows)
        if (row.value(key, 0LL) == id)
            return &row;
    return nullptr;
}

} // namespace DevServer
