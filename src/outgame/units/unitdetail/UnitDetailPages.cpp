/*
 * Works out the pages and the opening page of the detail popups that a unit opens. OfTappedAbility
 * tries the mount monster, the weapon and then both accessories, and the first part that holds the
 * tapped ability supplies the pages. The two Fill functions gather the unit's records and the
 * requested one, and FillPages writes them into the opener's parameter only if the request is
 * among them.
 */
#include "outgame/units/unitdetail/UnitDetailPages.h"

#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/units/details/DetailPopParameter.h"

namespace Velk::UnitDetailPages {
namespace {

// Keeps one info per entry, null entries too, so an index into the skills is also an index into
// the infos.
std::vector<Ptr<PassiveSkillInfo>> InfosOf(const std::vector<Ptr<PassiveSkillModel>>& skills) {
    std::vector<Ptr<PassiveSkillInfo>> infos;
    infos.reserve(skills.size());
    for (const Ptr<PassiveSkillModel>& skill : skills)
        infos.push_back(Make<PassiveSkillInfo>(skill));
    return infos;
}

/// The monster's slot opens at the place of its ability among the monster's abilities.
std::optional<PassiveSkillPages> OfMountMonster(const UserMountMonsterModel& mountMonster,
                                                const PassiveSkillStatusModel& slot) {
    const std::vector<Ptr<PassiveSkillModel>> skills = mountMonster.PassiveSkillModels();
    // Both sides must be non-null to match, so an empty slot does not match an empty entry. If the
    // tapped skill is third in the monster's list, the popup opens at index 2.
    const Ptr<PassiveSkillModel> tapped = slot.PassiveSkill();
    const auto found = std::ranges::find_if(
        skills, [&](const Ptr<PassiveSkillModel>& skill) { return skill && tapped && skill == tapped; });
    if (!tapped || found == skills.end())
        return std::nullopt;
    return PassiveSkillPages{InfosOf(skills), static_cast<int32_t>(found - skills.begin())};
}

/// An item's ability opens at the tapped place of the list, which shows them rarest first.
std::optional<PassiveSkillPages> OfEquipment(std::vector<Ptr<PassiveSkillModel>> skills,
                                             const PassiveSkillModel* tapped, int32_t index) {
    if (!tapped || std::ranges::none_of(skills, [&](const Ptr<PassiveSkillModel>& skill) { return skill == tapped; }))
        return std::nullopt;
    // The caller's index counts in the sorted order, so the skills are sorted before it is used:
    // with rarities 1, 3, 2, index 0 means the entry of rarity 3. Equal rarities keep the item's
    // order, and null entries take the default rarity.
    std::ranges::stable_sort(skills, std::greater{},
                             [](const Ptr<PassiveSkillModel>& skill) { return skill ? skill->Rarity : Rarity{}; });
    return PassiveSkillPages{InfosOf(skills), index};
}

template <class TInfo, class TParameter, class TRecord>
void FillPages(TParameter& parameter, const std::vector<Ptr<TRecord>>& records, std::string (*idOf)(const TRecord&),
               const Ptr<TRecord>& requested) {
    // The element type is read from the parameter's own infoList, so the pages can be moved into
    // it.
    std::vector<typename decltype(parameter.infoList)::value_type::value_type> pages;
    int32_t initialIndex = -1;
    for (const Ptr<TRecord>& record : records) {
        if (!record)
            continue;
        // The index counts pages, not records: with no left monster and the right one requested,
        // it is 0. If both records carry the same id, the first match is kept.
        if (requested && idOf(*record) == idOf(*requested) && initialIndex < 0)
            initialIndex = static_cast<int32_t>(pages.size());
        pages.push_back(Make<TInfo>(record, nullptr, std::nullopt, /*isActiveAssigned=*/true));
    }
    // A request for something the unit does not hold keeps the opener's own pages.
    if (initialIndex < 0)
        return;
    parameter.infoList = std::move(pages);
    parameter.initialIndex = initialIndex;
}

std::string OptionMonsterIdOf(const UserOptionMonsterModel& record) {
    return record.UserOptionMonsterId;
}

std::string AccessoryIdOf(const UserAccessoryModel& record) {
    return record.UserAccessoryId;
}

} // namespace

std::optional<PassiveSkillPages> OfTappedAbility(const UserPartyUnitModel& unit, const Ptr<Object>& skill,
                                                 int32_t index) {
    if (const Ptr<UserMountMonsterModel> mountMonster = unit.UserMountMonster()) {
        if (const Ptr<PassiveSkillStatusModel> slot = skill.As<PassiveSkillStatusModel>()) {
            if (auto pages = OfMountMonster(*mountMonster, *slot))
                return pages;
        }
    }
    // Null when the tapped object is not a PassiveSkillModel, and then OfEquipment returns none
    // for each item.
    const auto* tapped = dynamic_cast<const PassiveSkillModel*>(skill.Get());
    if (const Ptr<UserWeaponModel> weapon = unit.UserWeapon()) {
        if (auto pages = OfEquipment(weapon->PassiveSkills(), tapped, index))
            return pages;
    }
    for (const Ptr<UserAccessoryModel>& accessory : {unit.UserAccessory1(), unit.UserAccessory2()}) {
        if (!accessory)
            continue;
        if (auto pages = OfEquipment(accessory->PassiveSkills(), tapped, index))
            return pages;
    }
    return std::nullopt;
}

void FillOptionMonsterPages(DetailPopParameterOptionMonster& parameter, const Ptr<UserPartyUnitModel>& unit) {
    const Ptr<IHasOptionMonsterDetail> requested = parameter.Info();
    // Another kind of info gives null here, which FillPages treats as a request that matches
    // nothing.
    const auto* requestedInfo = dynamic_cast<const OptionMonsterInfo*>(requested.Get());
    std::vector<Ptr<UserOptionMonsterModel>> records;
    if (unit && unit->IsExistUserChara())
        records = {unit->LeftUserOptionMonster(), unit->RightUserOptionMonster()};
    FillPages<OptionMonsterInfo>(parameter, records, &OptionMonsterIdOf,
                                 requestedInfo ? requestedInfo->UserOptionMonster : nullptr);
}

void FillAccessoryPages(DetailPopParameterAccessory& parameter, const Ptr<UserPartyUnitModel>& unit) {
    const Ptr<IHasAccessoryDetail> requested = parameter.Info();
    const auto* requestedInfo = dynamic_cast<const AccessoryInfo*>(requested.Get());
    std::vector<Ptr<UserAccessoryModel>> records;
    if (unit && unit->IsExistUserChara())
        records = {unit->UserAccessory1(), unit->UserAccessory2()};
    FillPages<AccessoryInfo>(parameter, records, &AccessoryIdOf,
                             requestedInfo ? requestedInfo->UserAccessory : nullptr);
}

} // namespace Velk::UnitDetailPages
