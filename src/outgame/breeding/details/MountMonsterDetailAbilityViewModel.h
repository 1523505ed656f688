#pragma once

#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"
#include "engine/core/Enum.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"

namespace Velk {

class BreedingResultPassiveSkill;
struct PassiveSkillStatusModel;

/// The icons of a monster's active and inactive slots, each drawn in the state of learned slots or of empty ones, the
/// inactive ones in their own look.
class MountMonsterDetailAbilityViewModel final : public VelkViewModel {
public:
    void Setup(const std::vector<Ptr<PassiveSkillStatusModel>>& activeSlots,
               const std::vector<Ptr<PassiveSkillStatusModel>>& inactiveSlots);
    /// With a breeding's result, the active icons are its entries, in its order, with their new and weaker marks, each
    /// asking `onPlayIconSE` for its sound; without it, the active slots. Without active slots there are no active
    /// icons, whatever the result, and without inactive slots no inactive ones.
    void Setup(const std::vector<Ptr<PassiveSkillStatusModel>>* activeSlots,
               const std::vector<Ptr<PassiveSkillStatusModel>>* inactiveSlots,
               const std::vector<Ptr<BreedingResultPassiveSkill>>& breedingResults,
               const Action<int32_t>& onPlayIconSE);
    /// Follows the two providers from now on, the present states at once; earlier providers stay followed too.
    void SetState(const Ptr<IModelProvider<AbilityIconState>>& learned,
                  const Ptr<IModelProvider<AbilityIconState>>& notLearned);
    /// The icons set up anew from slots at the same places; the number of icons stays.
    void Refresh(const std::vector<Ptr<PassiveSkillStatusModel>>& activeSlots,
                 const std::vector<Ptr<PassiveSkillStatusModel>>& inactiveSlots);
    /// The icon's place among the active slots' icons, -1 when it is not one of them.
    int32_t ActiveIndexOf(const Ptr<AbilitySummaryViewModel>& icon) const;
    int32_t InactiveIndexOf(const Ptr<AbilitySummaryViewModel>& icon) const;
    void HideAbilities();
    void StopChangeAnimation();
    /// The rarity effect of every active slot's icon that holds an ability, on or off.
    void PlayAbilitiesEffect();
    void StopAbilitiesEffect();
    void ShowAbility(int32_t index);
    void HideAbility(int32_t index);

    const Collection<AbilitySummaryViewModel>& Abilities() const { return m_Abilities; }
    const Collection<AbilitySummaryViewModel>& InactiveAbilities() const { return m_InactiveAbilities; }
    AbilityIconState LearnedState() const { return m_Learned->GetValue(); }
    AbilityIconState NotLearnedState() const { return m_NotLearned->GetValue(); }
    /// The state in which the icon of that slot is drawn.
    AbilityIconState StateOf(const PassiveSkillStatusModel& slot) const;
    /// What the icon of that slot follows: the learned state when it holds a skill, the empty one when not.
    AbilityIconStateProvider StateProviderOf(const Ptr<PassiveSkillStatusModel>& slot) const;

private:
    VELK_REFLECT(MountMonsterDetailAbilityViewModel);
    void RefreshInactiveAbilities(const std::vector<Ptr<PassiveSkillStatusModel>>& inactiveSlots);
    void RefreshIcons(const Collection<AbilitySummaryViewModel>& icons,
                      const std::vector<Ptr<PassiveSkillStatusModel>>& slots) const;

    Collection<AbilitySummaryViewModel> m_Abilities{this, "Abilities"};
    Collection<AbilitySummaryViewModel> m_InactiveAbilities{this, "InactiveAbilities"};
    Ptr<SimpleModel<AbilityIconState>> m_Learned = Make<SimpleModel<AbilityIconState>>();
    Ptr<SimpleModel<AbilityIconState>> m_NotLearned = Make<SimpleModel<AbilityIconState>>();
};

} // namespace Velk
