/*
 * Completes weapon and accessory records in place. The list name picks the master table, the id
 * key and the status table, then one shared routine adds only absent members, so a second pass
 * changes nothing.
 */
#include "devserver/Equipment.h"

#include "devserver/SampleData.h"

#include <cstring>

namespace DevServer {
namespace {

/// A status value of an owned item, as the item and its master record name it, and the names of its range.
struct StatusValue {
    const char* value;
    const char* min;
    const char* max;
};

constexpr StatusValue WEAPON_VALUES[] = {
    {"attack", "minAttack", "maxAttack"},
    {"elementalPoint", "minElementalPoint", "maxElementalPoint"},
};
constexpr StatusValue ACCESSORY_VALUES[] = {
    {"hp", "minHp", "maxHp"},
    {"sp", "minSp", "maxSp"},
    {"attack", "minAttack", "maxAttack"},
    {"physicalDefense", "minPhysicalDefense", "maxPhysicalDefense"},
    {"magicalDefense", "minMagicalDefense", "maxMagicalDefense"},
};

void Fill(Json& record, const Json& master, std::span<const StatusValue> values) {
    for (const StatusValue& each : values) {
        // Presence decides, not the value: a stored 0 is kept.
        if (!record.contains(each.value))
            record[each.value] = master.value(each.value, 0);
        // Read back from the record, not the master: with a stored attack of 120 and a master's
        // 100, a missing minAttack or maxAttack becomes 120.
        const int value = record.value(each.value, 0);
        if (!record.contains(each.min))
            record[each.min] = value;
        if (!record.contains(each.max))
            record[each.max] = value;
    }
    if (!record.contains("passiveSkillIds"))
        record["passiveSkillIds"] = master.value("passiveSkillIds", Json::array());
    if (!record.contains("limitBreakStep"))
        record["limitBreakStep"] = 0;
    if (!record.contains("exp"))
        record["exp"] = 0;
}

} // namespace

void FillOwnedEquipment(const SampleData& samples, const char* list, Json& record) {
    const bool weapon = std::strcmp(list, "userWeapons") == 0;
    // Other list names return before the record is touched.
    if (!weapon && std::strcmp(list, "userAccessories") != 0)
        return;
    const Json* master = weapon ? samples.FindMasterRow("weapons", "weaponId", record.value("weaponId", 0LL))
                                : samples.FindMasterRow("accessories", "accessoryId", record.value("accessoryId", 0LL));
    if (!master)
        return;
    // The arrays differ in length, hence in type; the explicit spans give both branches of the
    // conditional one type.
    Fill(record, *master,
         weapon ? std::span<const StatusValue>(WEAPON_VALUES) : std::span<const StatusValue>(ACCESSORY_VALUES));
}

} // namespace DevServer
