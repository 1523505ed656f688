#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"

namespace Velk {

struct PassiveSkillTrainingModel;

/// One passive skill that a character can teach, with the mount type it is taught to; None fits every mount type.
class AbilityCharacterTrainingViewModel final : public AbilitySummaryViewModel {
public:
    /// Keeps the training record as the icon's model.
    void Setup(const Ptr<PassiveSkillTrainingModel>& training);

    Velk::MountType MountType() const { return m_MountType.Get(); }

private:
    VELK_REFLECT(AbilityCharacterTrainingViewModel);

    Property<Velk::MountType> m_MountType{this, "MountType"};
};

/// The passive skills that a character can teach, in the order given.
class CharacterAbilityListViewModel final : public ViewModel {
public:
    void Setup(const std::vector<Ptr<PassiveSkillTrainingModel>>& trainings);

    const Collection<AbilityCharacterTrainingViewModel>& Abilities() const { return m_Abilities; }
    bool HasAbility() const { return m_HasAbility.Get(); }

private:
    VELK_REFLECT(CharacterAbilityListViewModel);

    Collection<AbilityCharacterTrainingViewModel> m_Abilities{this, "Abilities"};
    Property<bool> m_HasAbility{this, "HasAbility"};
};

} // namespace Velk
