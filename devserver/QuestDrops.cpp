/*
 * Turns the drops written on a quest floor into items earned, and items into changes of the user's
 * data. PlaceDrops makes the placed floor, where each unit has one drop entry per pop and
 * treasures show no drops; the server floor keeps the raw "drops". Earn replays interactions
 * against both, and EarnAfter keeps only what the newest ones add. Grant then writes the items
 * into the user's data set and returns the records changed, which MergeGrant joins across grants
 * and CurrentRecords reads afresh.
 */
#include "devserver/QuestDrops.h"

#include "devserver/Equipment.h"
#include "devserver/SampleData.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <set>

namespace DevServer {
namespace {

// The values are the numbers in an item's "type". TypeOf casts whatever number it finds, so a
// value without a name here can occur and has to fall through to a default path.
enum class ItemType {
    Weapon = 1,
    Accessory = 2,
    CharacterExp = 3,
    Money = 4,
    Gold = 5,
    MountMonster = 6,
    OptionMonster = 7,
    Material = 10,
    LimitBreakMaterial = 11,
    UpgradeMaterial = 12,
    UtilityTicket = 13,
    MountMonsterEgg = 24
};

/// How the user's data set keeps one kind of item: a list of stacks, or one record per item.
struct Holding {
    ItemType type;
    // The member of userGeneralItemDataSet that holds the records, and also the key under which
    // Grant reports them.
    const char* list;
    // The key, within a record, of the id of its master row.
    const char* masterId;
    // The key of the record's own id, such as "userWeaponId". It is not the owner's id, which each
    // new record carries under "userId".
    const char* userId;
    bool stacks;
};

// Money, character experience, gold and eggs are not here because Grant handles them before it
// looks in this table. A type that is in neither place is reported as ignored.
constexpr Holding HOLDINGS[] = {
    {ItemType::Weapon, "userWeapons", "weaponId", "userWeaponId", false},
    {ItemType::Accessory, "userAccessories", "accessoryId", "userAccessoryId", false},
    {ItemType::OptionMonster, "userOptionMonsters", "optionMonsterId", "userOptionMonsterId", false},
    {ItemType::MountMonster, "userMountMonsters", "mountMonsterId", "userMountMonsterId", false},
    {ItemType::Material, "userMaterials", "materialId", "userMaterialId", true},
    {ItemType::LimitBreakMaterial, "userLimitBreakMaterials", "limitBreakMaterialId", "userLimitBreakMaterialId", true},
    {ItemType::UpgradeMaterial, "userUpgradeMaterials", "upgradeMaterialId", "userUpgradeMaterialId", true},
    {ItemType::UtilityTicket, "userUtilityTickets", "utilityTicketId", "userUtilityTicketId", true},
};

constexpr ItemType KEPT_ON_RETIRE[] = {ItemType::CharacterExp, ItemType::Money, ItemType::MountMonster,
                                       ItemType::MountMonsterEgg};

// An item without a type gives 0, which matches no named type.
ItemType TypeOf(const Json& item) {
    return static_cast<ItemType>(item.value("type", 0));
}

/// The drop list of a unit that an interaction draws from.
const char* DropListOf(Interaction interaction) {
    switch (interaction) {
    case Interaction::DefeatEnemy:
        return "defeatDropItems";
    case Interaction::BreakEnemy:
        return "breakDropItems";
    case Interaction::PairingEnemy:
        return "pairingDropItems";
    default:
        return nullptr;
    }
}

/// The member itself, not a copy; an empty array when it is absent.
const Json& ListIn(const Json& document, const char* member) {
    // Static, so that the reference returned for an absent list stays valid after the call.
    static const Json none = Json::array();
    const auto found = document.find(member);
    return found != document.end() && found->is_array() ? *found : none;
}

/// The floor itself and, on a dungeon floor, each part installed on it: each holds enemy groups and gimmicks of its
/// own.
template <class Floor, class Visit>
void ForEachPlace(Floor& floor, Visit visit) {
    // A template so that it walks both const floors and floors being edited. Parts are visited one
    // level deep, after the floor itself.
    visit(floor);
    const auto parts = floor.find("dungeonPartInstallations");
    if (parts == floor.end() || !parts->is_array())
        return;
    for (auto& part : *parts)
        visit(part);
}

// The units passed to visit are those inside the floor, since ListIn returns members and not
// copies. FindUnit relies on this to return a pointer.
template <class Visit>
void ForEachUnit(const Json& floor, Visit visit) {
    ForEachPlace(floor, [&](const Json& place) {
        for (const Json& group : ListIn(place, "mapEnemyGroups")) {
            for (const Json& point : ListIn(group, "mapEnemyPopPoints")) {
                for (const Json& unit : ListIn(point, "enemyUnits"))
                    visit(unit);
            }
        }
    });
}

Json DropEntries(const Json& contents, int count) {
    Json entries = Json::array();
    for (int entry = 0; entry < count; ++entry)
        entries.push_back({{"contents", contents}});
    return entries;
}

// Expands the raw drops into one entry per pop, so that Earn can pay each defeat by its index.
// With popCount 3, a defeat list and no break list, defeatDropItems gets three equal entries and
// breakDropItems none. Defeats get entries even without drops, with empty contents. An absent
// popCount counts as 1 and a negative one as 0.
void PlaceUnitDrops(Json& unit) {
    const Json drops = unit.value("drops", Json::object());
    unit.erase("drops");
    const int pops = std::max(unit.value("popCount", 1), 0);
    unit["defeatDropItems"] = DropEntries(drops.value("defeat", Json::array()), pops);
    unit["breakDropItems"] = DropEntries(drops.value("break", Json::array()), drops.contains("break") ? pops : 0);
    unit["pairingDropItems"] = DropEntries(drops.value("pairing", Json::array()), drops.contains("pairing") ? pops : 0);
}

// The walk cannot stop early, so the null check keeps the first match; the floor's own units come
// before those of its parts. The pointer is good only while the floor lives and is not changed.
const Json* FindUnit(const Json& floor, std::int64_t mapEnemyId) {
    const Json* found = nullptr;
    ForEachUnit(floor, [&](const Json& unit) {
        if (!found && unit.value("mapEnemyId", std::int64_t{-1}) == mapEnemyId)
            found = &unit;
    });
    return found;
}

void Append(Json& items, const Json& more) {
    for (const Json& item : more)
        items.push_back(item);
}

Json& AttributeOf(Json& userDataSet) {
    return userDataSet["userAttribute"];
}

void AddToAttribute(Json& userDataSet, const char* member, int count) {
    Json& attribute = AttributeOf(userDataSet);
    attribute[member] = attribute.value(member, 0) + count;
}

/// Orbs given away are free ones.
Json& AddFreeGold(Json& userDataSet, std::int64_t count) {
    Json& gold = userDataSet["userGeneralItemDataSet"]["currentGold"];
    if (!gold.is_object())
        gold = Json::object();
    gold["userId"] = AttributeOf(userDataSet).value("userId", "");
    // Both figures rise together, as gold includes the free part: 5 free of 20, plus 3, gives 8
    // free of 23.
    gold["freeGold"] = gold.value("freeGold", std::int64_t{0}) + count;
    gold["gold"] = gold.value("gold", std::int64_t{0}) + count;
    return gold;
}

/// Eggs are only counted until they hatch.
Json& AddEggs(Json& userDataSet, int count) {
    Json& status = userDataSet["userGeneralItemDataSet"]["userMountMonsterEggStatus"];
    // This assignment must come first: it turns a status that is still null into an object, and
    // value() on the next line throws on null.
    status["userId"] = AttributeOf(userDataSet).value("userId", "");
    status["eggCount"] = status.value("eggCount", 0) + count;
    return status;
}

/// A companion as it comes to the player: at level 1 of its first grade, before any limit break, with its master's
/// attack and element points.
constexpr int NEW_OPTION_MONSTER_MAX_LEVEL = 10;

void FillNewOptionMonster(const SampleData& samples, Json& record) {
    // Without a master row the companion is still added, with 0 attack and 0 element points.
    const Json* master =
        samples.FindMasterRow("optionMonsters", "optionMonsterId", record.value("optionMonsterId", 0LL));
    record["grade"] = 1;
    record["maxLevel"] = NEW_OPTION_MONSTER_MAX_LEVEL;
    record["limitBreakStep"] = 0;
    record["exp"] = 0;
    record["status"] = 0;
    record["isFavorite"] = false;
    record["attack"] = master ? master->value("baseAttack", 0) : 0;
    record["elementalPoint"] = master ? master->value("baseElementalPoint", 0) : 0;
}

/// An id for a new record of the list that none of its records holds, sold and spent ones included.
std::string NewRecordId(const Json& list, const Holding& holding, const std::string& userId) {
    // Starts one past the list's size and climbs while the id is taken. With two records numbered
    // 1 and 3, it tries 3, finds it used and returns 4. The loop ends because a finite list cannot
    // hold every number.
    for (std::size_t number = list.size() + 1;; ++number) {
        std::string id = fmt::format("{}-{}-{}", userId, holding.list, number);
        if (std::ranges::none_of(list, [&](const Json& each) { return each.value(holding.userId, "") == id; }))
            return id;
    }
}

/// Adds the item to its list and returns the record that changed: a stack grows, and any other item is a new record
/// with what its master gives it.
Json AddToHolding(const SampleData& samples, Json& userDataSet, const Holding& holding, const Json& item) {
    Json& list = userDataSet["userGeneralItemDataSet"][holding.list];
    if (!list.is_array())
        list = Json::array();
    const std::string userId = AttributeOf(userDataSet).value("userId", "");
    const std::int64_t masterId = item.value("id", std::int64_t{0});
    if (holding.stacks) {
        for (Json& stack : list) {
            // The default of -1 keeps a stack without a master id from matching an item without an
            // id, which counts as 0.
            if (stack.value(holding.masterId, std::int64_t{-1}) == masterId) {
                stack["count"] = stack.value("count", 0) + item.value("count", 0);
                return stack;
            }
        }
        // The stack's id comes from the master id instead of a running number, because there is
        // one stack per master id in the list.
        list.push_back({{"userId", userId},
                        {holding.userId, fmt::format("{}-{}-{}", userId, holding.list, masterId)},
                        {holding.masterId, masterId},
                        {"count", item.value("count", 0)}});
        return list.back();
    }
    Json record = {{"userId", userId},
                   {holding.userId, NewRecordId(list, holding, userId)},
                   {holding.masterId, masterId},
                   {"level", 1},
                   {"isNew", true}};
    if (holding.type == ItemType::Weapon || holding.type == ItemType::Accessory) {
        record["status"] = 0;
        FillOwnedEquipment(samples, holding.list, record);
    } else if (holding.type == ItemType::OptionMonster) {
        FillNewOptionMonster(samples, record);
    }
    list.push_back(std::move(record));
    return list.back();
}

// Keeps one copy of each record, the latest. If a stack of 10 grows by 5 and then by 3, the
// changes hold a single record with count 18. A list not there yet is null: the loop runs zero
// times and push_back makes it an array. Both records must have the key, since at() throws
// otherwise.
void Upsert(Json& changes, const char* list, const char* key, const Json& record) {
    Json& records = changes[list];
    for (Json& kept : records) {
        if (kept.at(key) == record.at(key)) {
            kept = record;
            return;
        }
    }
    records.push_back(record);
}

} // namespace

const Json* FindGimmick(const Json& floor, std::uint64_t gimmickId) {
    const Json* found = nullptr;
    ForEachPlace(floor, [&](const Json& place) {
        for (const Json& gimmick : ListIn(place, "gimmicks")) {
            if (!found && gimmick.value("gimmickId", std::uint64_t{0}) == gimmickId)
                found = &gimmick;
        }
    });
    return found;
}

// Works on a copy, as the server floor must keep its drops for Earn and PlaceGroupAgain. An absent
// list becomes a null member here, which loops zero times and which ListIn later reads as empty.
Json PlaceDrops(const Json& floor) {
    Json placed = floor;
    ForEachPlace(placed, [](Json& place) {
        for (Json& gimmick : place["gimmicks"])
            gimmick.erase("drops");
        for (Json& group : place["mapEnemyGroups"]) {
            for (Json& point : group["mapEnemyPopPoints"]) {
                for (Json& unit : point["enemyUnits"])
                    PlaceUnitDrops(unit);
            }
        }
    });
    return placed;
}

// The nth interaction of a kind with a unit pays the nth entry of that kind's list. With popCount
// 2, two defeats pay entries 0 and 1 and a third is ignored, while breaks of the same unit have
// their own count. What an interaction earns depends only on those before it, never on later ones,
// which EarnAfter needs.
Earnings Earn(const Json& placedFloor, const Json& serverFloor, const Json& interactions) {
    Earnings earnings;
    std::map<std::pair<int, std::int64_t>, std::size_t> counts;
    std::set<std::uint64_t> treasuresTaken;
    for (const Json& interaction : interactions.is_array() ? interactions : Json::array()) {
        const auto kind = static_cast<Interaction>(interaction.value("type", 0));
        const std::uint64_t id = interaction.value("id", std::uint64_t{0});
        const auto ignore = [&](const char* why) {
            earnings.ignored.push_back(fmt::format("interaction {} of {}: {}", interaction.value("type", 0), id, why));
        };
        if (kind == Interaction::ObtainTreasure) {
            // Looked up on the server floor, because PlaceDrops removed the treasures' drops from
            // the placed one.
            const Json* gimmick = FindGimmick(serverFloor, id);
            if (!gimmick)
                ignore("no such treasure on the floor");
            else if (!treasuresTaken.insert(id).second)
                ignore("the treasure was taken already");
            else
                Append(earnings.items, gimmick->value("drops", Json::array()));
            continue;
        }
        const char* list = DropListOf(kind);
        const Json* unit = list ? FindUnit(placedFloor, static_cast<std::int64_t>(id)) : nullptr;
        if (!list) {
            ignore("not a kind that earns drops");
            continue;
        }
        if (!unit) {
            ignore("no such enemy on the floor");
            continue;
        }
        // The count goes up even when the entry turns out to be past the end. AddPlacedGroup
        // allows for such draws when it appends new entries.
        const std::size_t entry = counts[{static_cast<int>(kind), static_cast<std::int64_t>(id)}]++;
        const Json& drops = ListIn(*unit, list);
        if (entry >= drops.size())
            ignore("past the end of its drops");
        else
            Append(earnings.items, drops[entry].value("contents", Json::array()));
    }
    return earnings;
}

// Replays the paid interactions together with the new ones, so that the counts and the treasures
// taken carry on. If one defeat of a unit is paid and a second arrives, the second gets entry 1,
// not entry 0 again. The result is what the full replay has beyond the paid one, which holds only
// while paid history comes first and its results are the start of the full ones.
Earnings EarnAfter(const Json& placedFloor, const Json& serverFloor, const Json& paid, const Json& interactions) {
    Json history = paid.is_array() ? paid : Json::array();
    Append(history, interactions.is_array() ? interactions : Json::array());
    Earnings all = Earn(placedFloor, serverFloor, history);
    const Earnings before = Earn(placedFloor, serverFloor, paid);
    Earnings after;
    for (std::size_t i = before.items.size(); i < all.items.size(); ++i)
        after.items.push_back(all.items[i]);
    after.ignored.assign(all.ignored.begin() + static_cast<std::ptrdiff_t>(before.ignored.size()), all.ignored.end());
    return after;
}

// Needs the group from the server floor, whose units still have their raw drops. Each pop takes a
// fresh id and moves the caller's counter on: popCount 3 with the counter at 41 gives 41, 42 and
// 43, and leaves 44 for the next unit.
Json PlaceGroupAgain(const Json& serverGroup, std::int64_t& nextUniqueId) {
    Json group = serverGroup;
    for (Json& point : group["mapEnemyPopPoints"]) {
        for (Json& unit : point["enemyUnits"]) {
            Json ids = Json::array();
            for (int i = 0; i < std::max(unit.value("popCount", 1), 0); ++i)
                ids.push_back(nextUniqueId++);
            unit["enemyUniqueIds"] = std::move(ids);
            PlaceUnitDrops(unit);
        }
    }
    return group;
}

// Appends the drops of a group placed again to the entries of its units already on the floor, and
// leaves the old entries where they are. EarnAfter replays paid interactions by index, so moving
// or replacing an entry would change what was paid.
void AddPlacedGroup(Json& placedFloor, const Json& placedGroup, const Json& paid) {
    constexpr Interaction KINDS[] = {Interaction::DefeatEnemy, Interaction::BreakEnemy, Interaction::PairingEnemy};
    // Wrapped as a floor of one group so that ForEachUnit can walk it.
    const Json again = {{"mapEnemyGroups", Json::array({placedGroup})}};
    for (Json& group : placedFloor["mapEnemyGroups"]) {
        // The two defaults differ on purpose, so that groups that both lack a number do not match;
        // the enemy ids below do the same.
        if (group.value("no", -1) != placedGroup.value("no", -2))
            continue;
        for (Json& point : group["mapEnemyPopPoints"]) {
            for (Json& unit : point["enemyUnits"]) {
                ForEachUnit(again, [&](const Json& fresh) {
                    if (fresh.value("mapEnemyId", -1) != unit.value("mapEnemyId", -2))
                        return;
                    for (const Interaction kind : KINDS) {
                        Json& entries = unit[DropListOf(kind)];
                        if (!entries.is_array())
                            entries = Json::array();
                        const auto drawn = std::ranges::count_if(paid, [&](const Json& interaction) {
                            return interaction.value("type", 0) == static_cast<int>(kind) &&
                                   interaction.value("id", std::int64_t{-1}) == unit.value("mapEnemyId", -2);
                        });
                        // Fills up with empty entries to the number of draws already paid for.
                        // With 2 entries and 3 paid defeats, one empty entry goes in at index 2
                        // and the fresh ones start at 3. Without it, the replay would give the
                        // first fresh drop to the third defeat and count it as paid.
                        while (std::cmp_less(entries.size(), drawn))
                            entries.push_back({{"contents", Json::array()}});
                        Append(entries, ListIn(fresh, DropListOf(kind)));
                    }
                });
            }
        }
    }
}

// A floor without ids gives 0, so one more than the result is an id that no listed enemy of this
// floor has.
std::int64_t LargestEnemyUniqueId(const Json& floor) {
    std::int64_t largest = 0;
    ForEachUnit(floor, [&](const Json& unit) {
        for (const Json& id : ListIn(unit, "enemyUniqueIds"))
            largest = std::max(largest, id.get<std::int64_t>());
    });
    return largest;
}

Json KeptOnRetire(const Json& items) {
    Json kept = Json::array();
    for (const Json& item : items) {
        if (std::ranges::find(KEPT_ON_RETIRE, TypeOf(item)) != std::end(KEPT_ON_RETIRE))
            kept.push_back(item);
    }
    return kept;
}

// Null means that the floor has no such enemy, while an enemy without pairing drops gives an empty
// list.
const Json* PairingDropsOf(const Json& placedFloor, std::int64_t mapEnemyId) {
    const Json* unit = FindUnit(placedFloor, mapEnemyId);
    return unit ? &ListIn(*unit, "pairingDropItems") : nullptr;
}

// Changes the user's data in place and returns the new state of what it touched, not the amounts
// added. An item of an unknown type adds a line to ignored, and the items after it are still
// granted.
Json Grant(const SampleData& samples, Json& userDataSet, const Json& items, std::vector<std::string>& ignored) {
    Json changes = Json::object();
    for (const Json& item : items) {
        const ItemType type = TypeOf(item);
        if (type == ItemType::Money || type == ItemType::CharacterExp) {
            AddToAttribute(userDataSet, type == ItemType::Money ? "money" : "characterExp", item.value("count", 0));
            // A full copy taken after each addition, so money followed by experience leaves both
            // new totals in the changes.
            changes["userAttribute"] = AttributeOf(userDataSet);
            continue;
        }
        if (type == ItemType::MountMonsterEgg) {
            changes["userMountMonsterEggStatus"] = AddEggs(userDataSet, item.value("count", 0));
            continue;
        }
        if (type == ItemType::Gold) {
            changes["currentGold"] = AddFreeGold(userDataSet, item.value("count", std::int64_t{0}));
            continue;
        }
        const Holding* holding = std::ranges::find(HOLDINGS, type, &Holding::type);
        if (holding == std::end(HOLDINGS)) {
            ignored.push_back(fmt::format("an item of type {} is not kept by this server", item.value("type", 0)));
            continue;
        }
        // A stack takes its whole count in one step; any other item becomes one record per count,
        // so 3 weapons make three records with ids of their own. An absent count means 1 weapon,
        // but adds 0 to a stack.
        const int times = holding->stacks ? 1 : std::max(item.value("count", 1), 0);
        for (int copy = 0; copy < times; ++copy)
            Upsert(changes, holding->list, holding->userId, AddToHolding(samples, userDataSet, *holding, item));
    }
    return changes;
}

// The second argument must come from the more recent grant, since its state wins: a stack at 5 in
// changes and at 8 in later ends at 8. Records that only changes holds are kept.
void MergeGrant(Json& changes, const Json& later) {
    for (const auto& [member, value] : later.items()) {
        const Holding* holding =
            std::ranges::find_if(HOLDINGS, [&member](const Holding& each) { return member == each.list; });
        // Members that are no holding, such as userAttribute, are complete snapshots and are
        // replaced whole. A list seen for the first time has nothing to merge with and is copied.
        if (holding == std::end(HOLDINGS) || !value.is_array() || !changes.contains(member)) {
            changes[member] = value;
            continue;
        }
        for (const Json& record : value)
            Upsert(changes, holding->list, holding->userId, record);
    }
}

// Uses the changes only to know which members and record ids to look up, and takes the values from
// the user's data as it is now. Edits made after the grant therefore show in the result.
Json CurrentRecords(const Json& userDataSet, const Json& changes) {
    const Json items = userDataSet.value("userGeneralItemDataSet", Json::object());
    Json current = Json::object();
    for (const auto& [member, value] : changes.items()) {
        if (member == "userAttribute") {
            current[member] = userDataSet.value(member, Json::object());
            continue;
        }
        const Holding* holding =
            std::ranges::find_if(HOLDINGS, [&member](const Holding& each) { return member == each.list; });
        if (holding == std::end(HOLDINGS)) {
            if (items.contains(member))
                current[member] = items.at(member);
            continue;
        }
        const Json held = items.value(member, Json::array());
        for (const Json& record : value) {
            const auto found = std::ranges::find_if(held, [&](const Json& each) {
                return each.value(holding->userId, Json()) == record.at(holding->userId);
            });
            // A record no longer held is left out, and a list of which none is left does not
            // appear at all, as its key is made by the first push.
            if (found != held.end())
                current[member].push_back(*found);
        }
    }
    return current;
}

} // namespace DevServer
