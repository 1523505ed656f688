/*
 * Finds a party's units and settles which one is current. The party holds no unit list:
 * PartyUnitModelList filters the registry by UserPartyId on each call, and the other lookups build
 * on its sorted result.
 */
#include "data/party/UserPartyModel.h"

#include "data/battle/AttackRecords.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"
#include "engine/core/storage/Preferences.h"

namespace Velk {

VELK_RECORD(UserPartyModel, UserId, UserPartyId, No, Name).Key("UserPartyId");
VELK_RECORD(UserPartyDataSetModel, UserParties, UserPartyUnits, CurrentPartyActionDataSet);

namespace {

constexpr const char* CURRENT_UNIT_NO_KEY = "UserPartyModelCurrentNo";

} // namespace

std::vector<Ptr<UserPartyUnitModel>> UserPartyModel::PartyUnitModelList() const {
    auto units = FindAllBy(Database::I().UserPartyUnits(), &UserPartyUnitModel::UserPartyId, UserPartyId);
    // Units with equal numbers keep the order in which the search found them.
    std::ranges::stable_sort(units, {}, [](const auto& unit) { return unit->No; });
    return units;
}

std::vector<Ptr<UserPartyUnitModel>> UserPartyModel::GetExistCharaPartyUnitList() const {
    auto units = PartyUnitModelList();
    std::erase_if(units, [](const auto& unit) { return !unit->UserCharacter(); });
    return units;
}

int32_t UserPartyModel::GetUnitCount() const {
    return static_cast<int32_t>(GetExistCharaPartyUnitList().size());
}

Ptr<UserPartyUnitModel> UserPartyModel::GetPartyUnitByNo(int32_t no) const {
    return FindBy(PartyUnitModelList(), &UserPartyUnitModel::No, no);
}

int32_t UserPartyModel::CurrentUnitNo() const {
    const int32_t stored = Preferences::GetInt(CURRENT_UNIT_NO_KEY, 1);
    const auto units = GetExistCharaPartyUnitList();
    // The stored number stands if its unit has a character, or if no unit has one, since back()
    // needs an element. With characters in units 1 and 3, a stored 2 gives 3.
    return units.empty() || FindBy(units, &UserPartyUnitModel::No, stored) ? stored : units.back()->No;
}

void UserPartyModel::SetCurrentUnitNo(int32_t no) {
    Preferences::SetInt(CURRENT_UNIT_NO_KEY, no);
}

} // namespace Velk
