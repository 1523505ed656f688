/*
 * Turns the training records of one character into bindable items: the list makes one item per
 * record in the order given, and each item publishes its record's skill and mount type.
 */
#include "outgame/units/training/CharacterAbilityListViewModel.h"

#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"

namespace Velk {

VELK_REGISTER(AbilityCharacterTrainingViewModel) {}
VELK_REGISTER(CharacterAbilityListViewModel) {}

void AbilityCharacterTrainingViewModel::Setup(const Ptr<PassiveSkillTrainingModel>& training) {
    // A null record still gives a usable item, with a null skill and MountType::None.
    AbilitySummaryViewModel::Setup(training ? training->PassiveSkill() : Ptr<PassiveSkillModel>());
    SetModel(training);
    m_MountType.Set(training ? training->MountType : MountType::None);
}

void CharacterAbilityListViewModel::Setup(const std::vector<Ptr<PassiveSkillTrainingModel>>& trainings) {
    m_HasAbility.Set(!trainings.empty());
    m_Abilities.Clear();
    for (const Ptr<PassiveSkillTrainingModel>& training : trainings) {
        const auto item = Make<AbilityCharacterTrainingViewModel>();
        item->Setup(training);
        m_Abilities.Add(item);
    }
}

} // namespace Velk
