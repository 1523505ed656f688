/*
 * Fills the ability list of one monster, weapon or accessory, and the single ability row with its
 * levels and badges. Both list Setups go through Fill, which replaces the tap handler and the
 * summaries together, so a tap reports to the caller whose records are shown. Pick then works on
 * those summaries and has to be called again after a new Setup.
 */
#include "outgame/lists/abilities/PassiveSkillsViewModels.h"

#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

VELK_REGISTER(PassiveSkillsViewModel) {}

PassiveSkillsViewModel::PassiveSkillsViewModel() {
    // Made once here, because the SetupThumbnail overloads use it without a check.
    m_Thumbnail.Set(Make<ThumbnailViewModel>());
}

template <class T>
void PassiveSkillsViewModel::Fill(const std::vector<Ptr<T>>& records,
                                  const std::function<void(const Ptr<T>&)>& onClick) {
    // The handler outlives this call, so it holds its own copy of onClick. Taps arrive as a plain
    // Object whichever overload filled the list, and the cast back to T gives the caller its own
    // record type.
    m_OnClickSkill = [onClick](const Ptr<Object>& tapped) {
        if (onClick)
            onClick(tapped.As<T>());
    };
    std::vector<Ptr<AbilitySummaryViewModel>> summaries;
    summaries.reserve(records.size());
    for (const Ptr<T>& record : records) {
        const auto summary = Make<AbilitySummaryViewModel>();
        summary->Setup(record);
        summaries.push_back(summary);
    }
    m_PassiveSkill.Clear();
    m_PassiveSkill.AddRange(summaries);
}

void PassiveSkillsViewModel::Setup(const std::vector<Ptr<PassiveSkillStatusModel>>& slots,
                                   const std::function<void(const Ptr<PassiveSkillStatusModel>&)>& onClick) {
    Fill(slots, onClick);
}

void PassiveSkillsViewModel::Setup(const std::vector<Ptr<PassiveSkillModel>>& skills,
                                   const std::function<void(const Ptr<PassiveSkillModel>&)>& onClick) {
    Fill(skills, onClick);
}

void PassiveSkillsViewModel::Pick(const Ptr<Object>& record) {
    // Without the check on record, picking none would also match a summary that has no record and
    // highlight it.
    for (int32_t i = 0; i < m_PassiveSkill.Count(); ++i)
        m_PassiveSkill[i]->SetHighlight(record && m_PassiveSkill[i]->GetModel() == record);
}

void PassiveSkillsViewModel::SetupThumbnail(const Ptr<UserMountMonsterModel>& monster) {
    m_Thumbnail.Get()->Setup(monster, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    m_TargetName.Set(monster ? monster->GetName() : std::string());
}

void PassiveSkillsViewModel::SetupThumbnail(const Ptr<UserWeaponModel>& weapon) {
    m_Thumbnail.Get()->Setup(weapon, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    // The name comes from the master record, so a missing weapon and a missing master both give an
    // empty name.
    const Ptr<WeaponModel> master = weapon ? weapon->Weapon() : nullptr;
    m_TargetName.Set(master ? std::string(master->Name) : std::string());
}

void PassiveSkillsViewModel::SetupThumbnail(const Ptr<UserAccessoryModel>& accessory) {
    m_Thumbnail.Get()->Setup(accessory, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    const Ptr<AccessoryModel> master = accessory ? accessory->Accessory() : nullptr;
    m_TargetName.Set(master ? std::string(master->Name) : std::string());
}

void PassiveSkillViewModel::Setup(const Ptr<PassiveSkillModel>& skill) {
    if (!skill)
        return;
    m_Name.Set(std::string(skill->Name));
    m_MaxLevel.Set(skill->MaxLevel);
    m_Description.Set(std::string(skill->Name));
}

void PassiveSkillViewModel::Setup(const Ptr<PassiveSkillStatusModel>& slot) {
    // A slot without an ability counts as none, and the row then keeps its earlier texts and level
    // limit.
    Setup(slot && slot->HasPassiveSkill() ? slot->PassiveSkill() : nullptr);
}

void PassiveSkillViewModel::Setup(const Ptr<PassiveSkillModel>& skill, int32_t currentLevel) {
    Setup(skill);
    // Set even when there is no ability, unlike the values that the call above fills.
    m_CurrentLevel.Set(currentLevel);
}

void PassiveSkillViewModel::SetupBadge(bool isShowLevelupChange, bool isShowLevelup, bool isShowRare) {
    // The common badge shows as soon as one of the three does: false, true, false turns on this
    // flag and the level-up one.
    m_IsShowBadge.Set(isShowLevelupChange || isShowLevelup || isShowRare);
    m_IsShowBadgeLevelupChance.Set(isShowLevelupChange);
    m_IsShowBadgeLevelup.Set(isShowLevelup);
    m_IsShowBadgeRare.Set(isShowRare);
}

} // namespace Velk
