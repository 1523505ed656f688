#include "outgame/breeding/details/MountMonsterDetailAbilityViewModel.h"

#include "data/skills/PassiveSkillRecords.h"

namespace Velk {
namespace {

Ptr<AbilitySummaryViewModel> IconOf(const Ptr<PassiveSkillStatusModel>& slot) {
    const auto icon = Make<AbilitySummaryViewModel>();
    icon->Setup(slot);
    return icon;
}

int32_t IndexIn(const Collection<AbilitySummaryViewModel>& icons, const Ptr<AbilitySummaryViewModel>& icon) {
    const std::vector<Ptr<AbilitySummaryViewModel>> all = icons.ToArray();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == icon)
            return static_cast<int32_t>(i);
    return -1;
}

} // namespace

VELK_REGISTER(MountMonsterDetailAbilityViewModel) {}

void MountMonsterDetailAbilityViewModel::Setup(const std::vector<Ptr<PassiveSkillStatusModel>>& activeSlots,
                                               const std::vector<Ptr<PassiveSkillStatusModel>>& inactiveSlots) {
    m_Abilities.Clear();
    std::vector<Ptr<AbilitySummaryViewModel>> active;
    for (const Ptr<PassiveSkillStatusModel>& slot : activeSlots)
        active.push_back(IconOf(slot));
    m_Abilities.AddRange(active);
    m_InactiveAbilities.Clear();
    std::vector<Ptr<AbilitySummaryViewModel>> inactive;
    for (const Ptr<PassiveSkillStatusModel>& slot : inactiveSlots)
        inactive.push_back(IconOf(slot));
    m_InactiveAbilities.AddRange(inactive);
}

void MountMonsterDetailAbilityViewModel::SetState(const Ptr<IModelProvider<AbilityIconState>>& learned,
                                                  const Ptr<IModelProvider<AbilityIconState>>& notLearned) {
    ModelBind(learned, Action<AbilityIconState>{this, [this](AbilityIconState state) { m_Learned->Update(state); }});
    ModelBind(notLearned,
              Action<AbilityIconState>{this, [this](AbilityIconState state) { m_NotLearned->Update(state); }});
}

AbilityIconState MountMonsterDetailAbilityViewModel::StateOf(const PassiveSkillStatusModel& slot) const {
    return slot.HasPassiveSkill() ? LearnedState() : NotLearnedState();
}

void MountMonsterDetailAbilityViewModel::Refresh(const std::vector<Ptr<PassiveSkillStatusModel>>& activeSlots,
                                                 const std::vector<Ptr<PassiveSkillStatusModel>>& inactiveSlots) {
    const auto refresh = [](const Collection<AbilitySummaryViewModel>& icons,
                            const std::vector<Ptr<PassiveSkillStatusModel>>& slots) {
        const std::vector<Ptr<AbilitySummaryViewModel>> all = icons.ToArray();
        // Slots beyond the icons are ignored, and icons beyond the slots keep what they show.
        for (std::size_t i = 0; i < all.size() && i < slots.size(); ++i)
            all[i]->Setup(slots[i]);
    };
    refresh(m_Abilities, activeSlots);
    refresh(m_InactiveAbilities, inactiveSlots);
}

int32_t MountMonsterDetailAbilityViewModel::ActiveIndexOf(const Ptr<AbilitySummaryViewModel>& icon) const {
    return IndexIn(m_Abilities, icon);
}

int32_t MountMonsterDetailAbilityViewModel::InactiveIndexOf(const Ptr<AbilitySummaryViewModel>& icon) const {
    return IndexIn(m_InactiveAbilities, icon);
}

void MountMonsterDetailAbilityViewModel::HideAbilities() {
    const std::vector<Ptr<AbilitySummaryViewModel>> all = m_Abilities.ToArray();
    for (auto icon = all.rbegin(); icon != all.rend(); ++icon)
        (*icon)->SetActive(false);
}

void MountMonsterDetailAbilityViewModel::ShowAbility(int32_t index) {
    if (index < 0 || index >= m_Abilities.Count())
        return;
    const Ptr<AbilitySummaryViewModel> icon = m_Abilities[index];
    icon->SetActive(true);
    icon->SetAnimation(AbilityIconViewModel::ShowAnimationName);
}

void MountMonsterDetailAbilityViewModel::HideAbility(int32_t index) {
    if (index < 0 || index >= m_Abilities.Count())
        return;
    const Ptr<AbilitySummaryViewModel> icon = m_Abilities[index];
    icon->SetActive(false);
    icon->SetAnimation("");
}

} // namespace Velk
