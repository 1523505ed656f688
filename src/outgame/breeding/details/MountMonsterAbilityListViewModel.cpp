/*
 * Fills one list of ability icons from three kinds of input: a monster's slots, a breeding's
 * result, or selectable items. Each set-up clears the list and builds it anew, choosing the icon
 * type that fits the input. Clicks on the icons come together in OnClickAbility, which passes on
 * the slot concerned. The two count properties are updated for slots and results only.
 */
#include "outgame/breeding/details/MountMonsterAbilityListViewModel.h"

#include "app/binding/SimpleModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/breeding/result/BreedingResultSkills.h"
#include "outgame/lists/abilities/AbilityFrameViewModel.h"

namespace Velk {
namespace {

/// Learned slots rank above every empty one; rarity orders each group.
int32_t ListOrderKey(const PassiveSkillStatusModel& slot) {
    // With rarity values below 100 the groups cannot mix: a learned slot of rarity value 1 scores
    // 101, an empty one of value 5 scores 5.
    return static_cast<int32_t>(slot.Rarity) + (slot.HasPassiveSkill() ? 100 : 0);
}

} // namespace

VELK_REGISTER(MountMonsterAbilityListViewModel) {}

void MountMonsterAbilityListViewModel::Setup(const Ptr<UserMountMonsterModel>& monster, bool isSort, bool isEffect) {
    std::vector<Ptr<PassiveSkillStatusModel>> slots;
    if (monster)
        slots.assign(monster->PassiveSkills.begin(), monster->PassiveSkills.end());
    Setup(slots, isSort, isEffect);
}

void MountMonsterAbilityListViewModel::Setup(const std::vector<Ptr<PassiveSkillStatusModel>>& slots, bool isSort,
                                             bool isEffect) {
    std::vector<Ptr<PassiveSkillStatusModel>> ordered;
    // Missing slots are removed before anything is counted or indexed, so neither the total nor
    // the icons include them.
    std::ranges::copy_if(slots, std::back_inserter(ordered), [](const auto& slot) { return slot != nullptr; });
    m_TrainedAbilitiyCount.Set(
        static_cast<int32_t>(std::ranges::count_if(ordered, [](const auto& slot) { return slot->HasPassiveSkill(); })));
    m_AbilitiyCount.Set(static_cast<int32_t>(ordered.size()));
    // Highest key first. The sort is stable, so slots of equal rarity within a group keep the
    // order they came in.
    if (isSort)
        std::ranges::stable_sort(ordered, std::greater<>{}, [](const auto& slot) { return ListOrderKey(*slot); });
    m_Abilities.Clear();
    for (std::size_t index = 0; index < ordered.size(); ++index) {
        const auto icon = Make<AbilitySummaryViewModel>();
        // Without effects, each icon is drawn plainly whatever its rarity.
        if (isEffect)
            icon->Setup(ordered[index]);
        else
            icon->Setup(ordered[index], static_cast<int32_t>(index),
                        Make<SimpleModel<AbilityIconState>>(AbilityIconState::NoEffect));
        m_Abilities.Add(icon);
    }
}

void MountMonsterAbilityListViewModel::SetupBreedingResult(
    const std::vector<Ptr<BreedingResultPassiveSkill>>& entries) {
    // Here a missing entry still counts towards the total and gets an empty frame, which keeps the
    // frames in step with the entries. Three entries, one missing, one with skill id 0 and one
    // with id 12, give 1 trained out of 3.
    m_TrainedAbilitiyCount.Set(static_cast<int32_t>(
        std::ranges::count_if(entries, [](const auto& entry) { return entry && entry->PassiveSkillId() > 0; })));
    m_AbilitiyCount.Set(static_cast<int32_t>(entries.size()));
    m_Abilities.Clear();
    for (const Ptr<BreedingResultPassiveSkill>& entry : entries) {
        const auto frame = Make<AbilityFrameViewModel>();
        frame->Setup(entry ? entry->PassiveSkillStatus : nullptr);
        frame->SetupFlags(entry && entry->IsNew, entry && entry->IsDowngrade);
        frame->OnClick = {this, [this](const Ptr<PassiveSkillStatusModel>& slot) { OnClickAbility.Invoke(slot); }};
        m_Abilities.Add(frame);
    }
}

// Leaves both counts as the last other set-up made them.
void MountMonsterAbilityListViewModel::Setup(const std::vector<Ptr<SelectableItem<PassiveSkillStatusModel>>>& items) {
    m_Abilities.Clear();
    for (const Ptr<SelectableItem<PassiveSkillStatusModel>>& item : items) {
        const auto frame = Make<AbilityFrameViewModel>();
        frame->Setup(item);
        const Ptr<PassiveSkillStatusModel> slot = item ? item->Model : nullptr;
        // Reports the slot captured from the item and ignores the one the frame passes, so a
        // missing item reports none.
        frame->OnClick = {this, [this, slot](const Ptr<PassiveSkillStatusModel>&) { OnClickAbility.Invoke(slot); }};
        m_Abilities.Add(frame);
    }
}

void MountMonsterAbilityListViewModel::ClickAbility(Ptr<AbilityIconViewModel> icon) {
    // A click without an icon is still raised, with none, so listeners must accept none.
    OnClickAbility.Invoke(icon ? icon->GetModel().As<PassiveSkillStatusModel>() : nullptr);
}

} // namespace Velk
