/*
 * Builds the ability icons of a monster's slots and passes later requests on to them. Setup
 * rebuilds both lists, and each icon is tied to one of two state models owned here, chosen by
 * whether its slot holds a skill. SetState feeds those models from outside providers, so the icons
 * needn't be rebuilt when a state changes. Refresh reuses the icons already made, so a Setup has
 * to come first. Effects, hiding and animation stops reach the active icons but not the inactive
 * ones.
 */
#include "outgame/breeding/details/MountMonsterDetailAbilityViewModel.h"

#include "data/skills/PassiveSkillRecords.h"
#include "outgame/breeding/result/BreedingResultSkills.h"

namespace Velk {
namespace {

// Compares pointers, so only the very same icon matches; a null icon gives -1, as the lists hold
// made icons.
int32_t IndexIn(const Collection<AbilitySummaryViewModel>& icons, const Ptr<AbilitySummaryViewModel>& icon) {
    const std::vector<Ptr<AbilitySummaryViewModel>> all = icons.ToArray();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == icon)
            return static_cast<int32_t>(i);
    return -1;
}

} // namespace

VELK_REGISTER(MountMonsterDetailAbilityViewModel) {}

AbilityIconStateProvider MountMonsterDetailAbilityViewModel::StateProviderOf(
    const Ptr<PassiveSkillStatusModel>& slot) const {
    // A missing slot counts as one without a skill.
    return slot && slot->HasPassiveSkill() ? AbilityIconStateProvider(m_Learned)
                                           : AbilityIconStateProvider(m_NotLearned);
}

void MountMonsterDetailAbilityViewModel::Setup(const std::vector<Ptr<PassiveSkillStatusModel>>& activeSlots,
                                               const std::vector<Ptr<PassiveSkillStatusModel>>& inactiveSlots) {
    Setup(&activeSlots, &inactiveSlots, {}, {});
}

// The slots come as pointers because an empty active list still lets a breeding result show, while
// a null one suppresses it. With two active slots and three entries, three icons are made, from
// the entries alone.
void MountMonsterDetailAbilityViewModel::Setup(const std::vector<Ptr<PassiveSkillStatusModel>>* activeSlots,
                                               const std::vector<Ptr<PassiveSkillStatusModel>>* inactiveSlots,
                                               const std::vector<Ptr<BreedingResultPassiveSkill>>& breedingResults,
                                               const Action<int32_t>& onPlayIconSE) {
    const auto icons = [this](const std::vector<Ptr<PassiveSkillStatusModel>>& slots, bool isInactive) {
        std::vector<Ptr<AbilitySummaryViewModel>> made;
        for (std::size_t index = 0; index < slots.size(); ++index) {
            const auto icon = Make<AbilitySummaryViewModel>();
            // Each list counts from 0, so an active and an inactive icon can have the same index.
            icon->Setup(slots[index], static_cast<int32_t>(index), StateProviderOf(slots[index]));
            icon->SetInactive(isInactive);
            made.push_back(icon);
        }
        return made;
    };
    // Cleared first, since the icons below are added to what the list holds.
    m_Abilities.Clear();
    if (activeSlots && breedingResults.empty())
        m_Abilities.AddRange(icons(*activeSlots, false));
    else if (activeSlots)
        for (std::size_t index = 0; index < breedingResults.size(); ++index) {
            const Ptr<BreedingResultPassiveSkill>& entry = breedingResults[index];
            const auto icon = Make<AbilitySummaryViewModel>();
            // An entry may be null; its icon then follows the empty state.
            icon->Setup(entry, static_cast<int32_t>(index),
                        StateProviderOf(entry ? entry->PassiveSkillStatus : nullptr));
            icon->OnPlayIconSEEvent.Add(onPlayIconSE);
            m_Abilities.Add(icon);
        }
    // Cleared even when no inactive slots are passed, so icons of an earlier monster don't remain.
    m_InactiveAbilities.Clear();
    if (inactiveSlots)
        m_InactiveAbilities.AddRange(icons(*inactiveSlots, true));
}

void MountMonsterDetailAbilityViewModel::SetState(const Ptr<IModelProvider<AbilityIconState>>& learned,
                                                  const Ptr<IModelProvider<AbilityIconState>>& notLearned) {
    // The value is copied into the model owned here, which existing icons already follow;
    // replacing that model instead would leave them on the old one.
    ModelBind(learned, Action<AbilityIconState>{this, [this](AbilityIconState state) { m_Learned->Update(state); }});
    ModelBind(notLearned,
              Action<AbilityIconState>{this, [this](AbilityIconState state) { m_NotLearned->Update(state); }});
}

// Gives the state at the time of the call, unlike StateProviderOf, whose result follows later
// changes.
AbilityIconState MountMonsterDetailAbilityViewModel::StateOf(const PassiveSkillStatusModel& slot) const {
    return slot.HasPassiveSkill() ? LearnedState() : NotLearnedState();
}

void MountMonsterDetailAbilityViewModel::Refresh(const std::vector<Ptr<PassiveSkillStatusModel>>& activeSlots,
                                                 const std::vector<Ptr<PassiveSkillStatusModel>>& inactiveSlots) {
    RefreshIcons(m_Abilities, activeSlots);
    RefreshInactiveAbilities(inactiveSlots);
}

void MountMonsterDetailAbilityViewModel::RefreshInactiveAbilities(
    const std::vector<Ptr<PassiveSkillStatusModel>>& inactiveSlots) {
    RefreshIcons(m_InactiveAbilities, inactiveSlots);
}

void MountMonsterDetailAbilityViewModel::RefreshIcons(const Collection<AbilitySummaryViewModel>& icons,
                                                      const std::vector<Ptr<PassiveSkillStatusModel>>& slots) const {
    // Slots beyond the icons are ignored, and icons beyond the slots keep what they show.
    const std::vector<Ptr<AbilitySummaryViewModel>> all = icons.ToArray();
    // The provider is chosen again, so an icon whose slot has gained a skill moves from the empty
    // state to the learned one.
    for (std::size_t i = 0; i < all.size() && i < slots.size(); ++i)
        all[i]->Setup(slots[i], static_cast<int32_t>(i), StateProviderOf(slots[i]));
}

int32_t MountMonsterDetailAbilityViewModel::ActiveIndexOf(const Ptr<AbilitySummaryViewModel>& icon) const {
    return IndexIn(m_Abilities, icon);
}

int32_t MountMonsterDetailAbilityViewModel::InactiveIndexOf(const Ptr<AbilitySummaryViewModel>& icon) const {
    return IndexIn(m_InactiveAbilities, icon);
}

// Walks a copy of the list from the last icon to the first, as do the three methods below.
void MountMonsterDetailAbilityViewModel::HideAbilities() {
    const std::vector<Ptr<AbilitySummaryViewModel>> all = m_Abilities.ToArray();
    for (auto icon = all.rbegin(); icon != all.rend(); ++icon)
        (*icon)->SetActive(false);
}

void MountMonsterDetailAbilityViewModel::StopChangeAnimation() {
    const std::vector<Ptr<AbilitySummaryViewModel>> all = m_Abilities.ToArray();
    for (auto icon = all.rbegin(); icon != all.rend(); ++icon)
        (*icon)->StopChangeAnimation();
}

void MountMonsterDetailAbilityViewModel::PlayAbilitiesEffect() {
    const std::vector<Ptr<AbilitySummaryViewModel>> all = m_Abilities.ToArray();
    for (auto icon = all.rbegin(); icon != all.rend(); ++icon)
        (*icon)->PlayHasSkillEffect();
}

void MountMonsterDetailAbilityViewModel::StopAbilitiesEffect() {
    const std::vector<Ptr<AbilitySummaryViewModel>> all = m_Abilities.ToArray();
    for (auto icon = all.rbegin(); icon != all.rend(); ++icon)
        (*icon)->StopHasSkillEffect();
}

// An index outside the list is ignored: with three icons 0 to 2 work, and a -1 from ActiveIndexOf
// does nothing.
void MountMonsterDetailAbilityViewModel::ShowAbility(int32_t index) {
    if (index < 0 || index >= m_Abilities.Count())
        return;
    m_Abilities[index]->ShowAbility();
}

void MountMonsterDetailAbilityViewModel::HideAbility(int32_t index) {
    if (index < 0 || index >= m_Abilities.Count())
        return;
    m_Abilities[index]->HideAbility();
}

} // namespace Velk
