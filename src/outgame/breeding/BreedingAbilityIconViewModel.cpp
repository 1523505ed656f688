/*
 * Sets up a breeding ability's icon through the base class and adds the new mark and a remembered
 * rarity.
 */
#include "outgame/breeding/BreedingAbilityIconViewModel.h"

#include "data/breeding/BreedingRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/breeding/result/BreedingResultSkills.h"

namespace Velk {

VELK_REGISTER(BreedingAbilityIconViewModel) {}

void BreedingAbilityIconViewModel::Setup(const BreedingResultPassiveSkill& result) {
    Setup(result.PassiveSkillStatus, result.IsNew);
}

void BreedingAbilityIconViewModel::Setup(const Ptr<PassiveSkillStatusModel>& slot, bool isNew) {
    AbilityIconViewModel::Setup(slot);
    m_IsNew.Set(isNew);
    // The change effect and the icon's sound read this later; without a slot it falls back to
    // Star0.
    m_KeptRarity = slot ? slot->Rarity : Velk::Rarity::Star0;
}

} // namespace Velk
