#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"

namespace Velk {

class BreedingResultPassiveSkill;
struct UserMountMonsterModel;

/// A mount monster's passive-skill slots as a list, with how many of them hold a skill.
class MountMonsterAbilityListViewModel final : public VelkViewModel {
public:
    /// The monster's active slots.
    void Setup(const Ptr<UserMountMonsterModel>& monster, bool isSort, bool isEffect);
    /// With the sort flag, learned slots come first by rarity, then empty ones by rarity, ties in slot order. Without
    /// the effect flag, no icon plays its rarity effect.
    void Setup(const std::vector<Ptr<PassiveSkillStatusModel>>& slots, bool isSort, bool isEffect);
    /// A breeding's result: one named frame per entry, in its order, with the entry's new and weaker marks.
    void SetupBreedingResult(const std::vector<Ptr<BreedingResultPassiveSkill>>& entries);
    /// One named frame per entry, which follows the entry's selection; the counts stay.
    void Setup(const std::vector<Ptr<SelectableItem<PassiveSkillStatusModel>>>& items);

    int32_t TrainedAbilityCount() const { return m_TrainedAbilitiyCount.Get(); }
    int32_t AbilityCount() const { return m_AbilitiyCount.Get(); }
    /// The icons of the slot set-ups, or the frames of the others.
    const DisposableCollection<VelkViewModel>& Abilities() const { return m_Abilities; }

    /// Heard with the tapped slot, or none when the icon shows no slot.
    Action<Ptr<PassiveSkillStatusModel>> OnClickAbility;

    VELK_EVENT(ClickAbility, Ptr<AbilityIconViewModel> icon);

private:
    VELK_REFLECT(MountMonsterAbilityListViewModel);

    Property<int32_t> m_TrainedAbilitiyCount{this, "TrainedAbilitiyCount"};
    Property<int32_t> m_AbilitiyCount{this, "AbilitiyCount"};
    DisposableCollection<VelkViewModel> m_Abilities{this, "Abilities"};
};

} // namespace Velk
