/*
 * Fills a bound list with one summary per ability or slot, and starts or stops the rarity effect
 * across that list. Each Setup counts its input, clears the old summaries and adds new ones, so
 * the effect calls reach only the summaries of the latest Setup.
 */
#include "outgame/lists/abilities/AbilityListViewModel.h"

#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

VELK_REGISTER(AbilityListViewModel) {}

void AbilityListViewModel::Setup(const std::vector<Ptr<PassiveSkillModel>>& skills) {
    m_AbilitiyCount.Set(static_cast<int32_t>(skills.size()));
    std::vector<Ptr<PassiveSkillModel>> sorted = skills;
    std::ranges::stable_sort(sorted, std::greater{}, [](const Ptr<PassiveSkillModel>& skill) {
        // An empty entry sorts as -1, behind the real rarities: 2, none, 4, 2 comes out as 4, 2,
        // 2, none. It still counts and still gets a summary.
        return skill ? static_cast<int>(skill->Rarity) : -1;
    });
    m_Abilities.Clear();
    for (const Ptr<PassiveSkillModel>& skill : sorted) {
        const auto summary = Make<AbilitySummaryViewModel>();
        summary->Setup(skill);
        m_Abilities.Add(summary);
    }
}

void AbilityListViewModel::Setup(const std::vector<Ptr<PassiveSkillStatusModel>>& slots) {
    m_AbilitiyCount.Set(static_cast<int32_t>(slots.size()));
    m_Abilities.Clear();
    for (size_t index = 0; index < slots.size(); ++index) {
        const auto summary = Make<AbilitySummaryViewModel>();
        summary->Setup(slots[index], static_cast<int32_t>(index), nullptr);
        m_Abilities.Add(summary);
    }
}

void AbilityListViewModel::PlayEffect() {
    for (int32_t index = 0; index < m_Abilities.Count(); ++index)
        m_Abilities.GetAt(index)->PlayHasSkillEffect();
}

void AbilityListViewModel::StopEffect() {
    for (int32_t index = 0; index < m_Abilities.Count(); ++index)
        m_Abilities.GetAt(index)->StopHasSkillEffect();
}

} // namespace Velk
