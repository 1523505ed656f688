#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

class AbilitySummaryViewModel;
struct PassiveSkillStatusModel;

/// The icons of a mount monster's learned and empty ability slots.
class MountMonsterDetailAbilityViewModel final : public VelkViewModel {
public:
    /// An icon per active slot, then one per inactive slot.
    void Setup(const std::vector<Ptr<PassiveSkillStatusModel>>& activeSlots,
               const std::vector<Ptr<PassiveSkillStatusModel>>& inactiveSlots);
    /// The icon's place among the active slots' icons, -1 when it is not one of them.
    int32_t ActiveIndexOf(const Ptr<AbilitySummaryViewModel>& icon) const;

private:
    VELK_REFLECT(MountMonsterDetailAbilityViewModel);
};

} // namespace Velk
