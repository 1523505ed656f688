#include "outgame/farm/buddy/FarmBuddyAssign.h"

#include "data/farm/UserFarmRecords.h"

namespace Velk {

VELK_REGISTER(FarmBuddyAssign) {}

FarmBuddyAssign::FarmBuddyAssign(Velk::FarmDetail farmDetail, int32_t number)
    : m_FarmDetail(std::move(farmDetail)), m_SlotNo(number) {}

FarmBuddyAssign::FarmBuddyAssign(Velk::FarmDetail farmDetail, const Ptr<UserFarmMountMonsterModel>& current)
    : m_FarmDetail(std::move(farmDetail)), m_SlotNo(current ? current->No : 0), m_AssignedFarmMountMonster(current),
      m_AssignedMountMonsterId(current ? std::string(current->UserMountMonsterId) : std::string()) {}

} // namespace Velk
