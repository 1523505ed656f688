/*
 * Shows the selected monster and reports the user's taps. A monster given directly or through a
 * followed collection ends in OnSelectMountMonster, which updates the status label and the ability
 * icons. Tapping the switch flips between icons and list and changes the learned state passed to
 * the icons, and tapping an icon is turned into its slot, index and kind for the listeners.
 */
#include "outgame/breeding/details/MountMonsterDetailOverviewViewModel.h"

#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"

namespace Velk {
namespace {

std::vector<Ptr<PassiveSkillStatusModel>> SlotsOf(const WireArray<Ptr<PassiveSkillStatusModel>>& slots) {
    return {slots.begin(), slots.end()};
}

} // namespace

VELK_REGISTER(MountMonsterDetailOverviewViewModel) {}

MountMonsterDetailOverviewViewModel::MountMonsterDetailOverviewViewModel() {
    // Listening to the property rather than to the tap lets SetShowAbilityList raise the event
    // too.
    m_IsShowAbilityList.Observe(this, [this](bool shown) { OnClickSwitchView(shown); });
    m_Ability.Get()->SetState(m_LearnedState, m_NotLearnedState);
}

void MountMonsterDetailOverviewViewModel::Setup(const Ptr<SelectableCollection<UserMountMonsterModel>>& monsters) {
    ModelBind(
        monsters,
        [this](const Ptr<SelectableCollection<UserMountMonsterModel>>& bound) {
            bound->OnSelect.Add(this, &MountMonsterDetailOverviewViewModel::OnSelectMountMonster);
            // A refresh request runs the same handler, so the selected monster is read again
            // though the selection hasn't changed.
            bound->OnRequestRefreshSelectedItem.Add(this, &MountMonsterDetailOverviewViewModel::OnSelectMountMonster);
        },
        [this](const Ptr<SelectableCollection<UserMountMonsterModel>>& bound) {
            // Each handler added above must be removed here, or an unbound collection would go on
            // changing this view.
            bound->OnSelect.Remove(this, &MountMonsterDetailOverviewViewModel::OnSelectMountMonster);
            bound->OnRequestRefreshSelectedItem.Remove(this,
                                                       &MountMonsterDetailOverviewViewModel::OnSelectMountMonster);
        });
    OnSelectMountMonster(monsters->Selected());
}

void MountMonsterDetailOverviewViewModel::OnSelectMountMonster(const Ptr<UserMountMonsterModel>& monster) {
    m_IsMountMonsterSelected.Set(monster != nullptr);
    if (!monster) {
        if (!m_IsNoRecreateAbilityProperty)
            m_Ability.Set(Make<MountMonsterDetailAbilityViewModel>());
        m_StatusLabel.Get()->SetupEmpty();
        return;
    }
    m_StatusLabel.Get()->Setup(monster, true, false, false, true);
    m_Ability.Get()->Setup(SlotsOf(monster->PassiveSkills), SlotsOf(monster->InactivePassiveSkills));
}

void MountMonsterDetailOverviewViewModel::ClickSwitchView() {
    const bool shown = m_IsShowAbilityList.Get();
    m_IsShowAbilityList.Set(!shown);
    // Here shown is the value before the tap: false means that the list has just opened, so the
    // learned state becomes NoEffect; true brings back Normal.
    m_LearnedState->Update(shown ? AbilityIconState::Normal : AbilityIconState::NoEffect);
    OnClickSwitchViewEnd();
}

void MountMonsterDetailOverviewViewModel::ClickAbility(const Ptr<AbilityIconViewModel>& icon) {
    const Ptr<MountMonsterDetailAbilityViewModel> ability = m_Ability.Get();
    const auto summary = icon.As<AbilitySummaryViewModel>();
    const auto slot = icon ? icon->GetModel().As<PassiveSkillStatusModel>() : nullptr;
    // An icon of another type casts to null, is found in neither list and raises no event.
    if (const int32_t active = ability->ActiveIndexOf(summary); active >= 0)
        OnClickAbility(slot, active, false);
    else if (const int32_t inactive = ability->InactiveIndexOf(summary); inactive >= 0)
        OnClickAbility(slot, inactive, true);
}

} // namespace Velk
