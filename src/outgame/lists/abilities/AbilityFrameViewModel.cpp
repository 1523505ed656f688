/*
 * Fills one ability frame from a slot, from a bare ability or from a rarity alone. Each set-up
 * also decides what a tap reports, by storing the slot or clearing it. The overloads for
 * selectable items fill the frame first and then tie its highlight to the item.
 */
#include "outgame/lists/abilities/AbilityFrameViewModel.h"

#include "data/skills/PassiveSkillRecords.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(AbilityFrameViewModel) {}

void AbilityFrameViewModel::Setup(const Ptr<PassiveSkillStatusModel>& slot) {
    m_IsActive.Set(true);
    m_Slot = slot;
    m_Rarity.Set(slot ? slot->Rarity : Velk::Rarity::Star0);
    // A slot whose ability the master data lacks shows as an empty slot.
    const Ptr<PassiveSkillModel> skill = slot && slot->HasPassiveSkill() ? slot->PassiveSkill() : nullptr;
    m_HasSkill.Set(static_cast<bool>(skill));
    m_Name.Set(skill ? std::string(skill->Name) : TextHolder::StatusTxt(TextIdStatus::NotMastered));
}

void AbilityFrameViewModel::Setup(const Ptr<SelectableItem<PassiveSkillStatusModel>>& item) {
    Setup(item ? item->Model : nullptr);
    FollowSelection(item);
}

void AbilityFrameViewModel::Setup(const Ptr<SelectableItem<PassiveSkillModel>>& item) {
    Setup(item ? item->Model : nullptr, MountType::None, false);
    FollowSelection(item);
}

void AbilityFrameViewModel::Setup(const Ptr<PassiveSkillModel>& skill, Velk::MountType mountType, bool showMountType) {
    m_IsActive.Set(true);
    // Clears the slot of an earlier set-up, which a tap would otherwise still report.
    m_Slot = nullptr;
    m_Rarity.Set(skill ? skill->Rarity : Velk::Rarity::Star0);
    // True even for a null ability, which gives a frame with an empty name instead of the
    // not-mastered text.
    m_HasSkill.Set(true);
    m_Name.Set(skill ? std::string(skill->Name) : std::string());
    m_IsShowMountType.Set(showMountType);
    m_MountType.Set(mountType);
}

void AbilityFrameViewModel::SetupEmptyActive(Velk::Rarity rarity) {
    m_IsActive.Set(true);
    m_Slot = nullptr;
    m_Rarity.Set(rarity);
    m_HasSkill.Set(true);
    m_Name.Set(std::string());
}

// The set-ups leave these two marks alone, so a frame that is used again needs this call as well.
void AbilityFrameViewModel::SetupFlags(bool isNew, bool isDowngrade) {
    m_IsNew.Set(isNew);
    m_IsDowngrade.Set(isDowngrade);
}

void AbilityFrameViewModel::FollowSelection(const Ptr<SelectableItemBase>& item) {
    if (!item)
        return;
    // The event tells only of later changes, so the present state is copied by hand; otherwise the
    // highlight would be stale until the next change.
    Select(item->Selected());
    ModelBind(
        item, Action<bool>(this, &AbilityFrameViewModel::Select),
        [](const Ptr<SelectableItemBase>& entry, const Action<bool>& handler) { entry->OnSelectChanged.Add(handler); },
        [](const Ptr<SelectableItemBase>& entry, const Action<bool>& handler) {
            entry->OnSelectChanged.Remove(handler);
        });
}

} // namespace Velk
