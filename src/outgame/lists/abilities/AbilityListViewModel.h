#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"

namespace Velk {

struct PassiveSkillModel;
struct PassiveSkillStatusModel;

/// A counted list of ability summaries, the rarest first, whose taps report the ability and its place.
class AbilityListViewModel final : public VelkViewModel {
public:
    /// One summary per ability, ordered by descending rarity; equal rarities keep their order.
    void Setup(const std::vector<Ptr<PassiveSkillModel>>& skills);
    /// One summary per slot, in the slots' order, each with its place.
    void Setup(const std::vector<Ptr<PassiveSkillStatusModel>>& slots);
    /// The rarity effect of every summary that holds an ability.
    void PlayEffect();
    void StopEffect();

    int32_t AbilitiyCount() const { return m_AbilitiyCount.Get(); }
    const Collection<AbilitySummaryViewModel>& Abilities() const { return m_Abilities; }

    /// The tapped summary's record and its place in the list, -1 when it is not in it.
    VELK_EVENT(ClickAbility, const Ptr<AbilitySummaryViewModel>& summary) {
        OnClickAbility.Invoke(summary ? summary->GetModel() : nullptr, summary ? m_Abilities.IndexOf(summary) : -1);
    }

    Action<Ptr<Object>, int32_t> OnClickAbility;

private:
    VELK_REFLECT(AbilityListViewModel);

    Property<int32_t> m_AbilitiyCount{this, "AbilitiyCount"};
    Collection<AbilitySummaryViewModel> m_Abilities{this, "Abilities"};
};

} // namespace Velk
