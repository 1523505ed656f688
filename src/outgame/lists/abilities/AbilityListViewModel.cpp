#include "outgame/lists/abilities/AbilityListViewModel.h"

#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

VELK_REGISTER(AbilityListViewModel) {}

void AbilityListViewModel::Setup(const std::vector<Ptr<PassiveSkillModel>>& skills) {
    m_AbilitiyCount.Set(static_cast<int32_t>(skills.size()));
    std::vector<Ptr<PassiveSkillModel>> sorted = skills;
    std::ranges::stable_sort(sorted, std::greater{}, [](const Ptr<PassiveSkillModel>& skill) {
        return skill ? static_cast<int>(skill->Rarity) : -1;
    });
    m_Abilities.Clear();
    for (const Ptr<PassiveSkillModel>& skill : sorted) {
        const auto summary = Make<AbilitySummaryViewModel>();
        summary->Setup(skill);
        m_Abilities.Add(summary);
    }
}

} // namespace Velk
