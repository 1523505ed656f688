#include "outgame/breeding/details/MountMonsterDetailAbilityViewModel.h"

namespace Velk {

VELK_REGISTER(MountMonsterDetailAbilityViewModel) {}

void MountMonsterDetailAbilityViewModel::Setup(const std::vector<Ptr<PassiveSkillStatusModel>>& /*activeSlots*/,
                                               const std::vector<Ptr<PassiveSkillStatusModel>>& /*inactiveSlots*/) {
    VELK_PENDING("MountMonsterDetailAbilityViewModel::Setup");
}

int32_t MountMonsterDetailAbilityViewModel::ActiveIndexOf(const Ptr<AbilitySummaryViewModel>& /*icon*/) const {
    VELK_PENDING("MountMonsterDetailAbilityViewModel::ActiveIndexOf");
    return -1;
}

} // namespace Velk
