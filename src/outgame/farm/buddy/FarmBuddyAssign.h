#pragma once

#include "outgame/farm/FarmDetail.h"

namespace Velk {

/// The change of one slot's buddy: the farm, the slot and the monster in it now. It is what the buddy screen is
/// opened with.
class FarmBuddyAssign final : public Object {
public:
    /// A slot opened as empty.
    FarmBuddyAssign(Velk::FarmDetail farmDetail, int32_t number);
    /// An occupied slot: its number and monster come from its record.
    FarmBuddyAssign(Velk::FarmDetail farmDetail, const Ptr<UserFarmMountMonsterModel>& current);

    const Velk::FarmDetail& FarmDetail() const { return m_FarmDetail; }
    const Ptr<UserFarmModel>& UserFarm() const { return m_FarmDetail.UserFarm(); }
    int32_t SlotNo() const { return m_SlotNo; }
    /// None for a slot opened as empty.
    const Ptr<UserFarmMountMonsterModel>& AssignedFarmMountMonster() const { return m_AssignedFarmMountMonster; }
    /// Empty for an empty slot.
    const std::string& AssignedMountMonsterId() const { return m_AssignedMountMonsterId; }

private:
    VELK_REFLECT(FarmBuddyAssign);

    Velk::FarmDetail m_FarmDetail;
    int32_t m_SlotNo = 0;
    Ptr<UserFarmMountMonsterModel> m_AssignedFarmMountMonster;
    std::string m_AssignedMountMonsterId;
};

} // namespace Velk
