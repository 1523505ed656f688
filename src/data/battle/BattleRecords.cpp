/*
 * Registers the hate, combat power and defensible object records, and answers two questions about
 * such an object: which hate settings it uses and how strong it is in a given element.
 */
#include "data/battle/BattleRecords.h"

#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"

namespace Velk {

VELK_RECORD(HateModel, HateId, Description, BasePoint, AttackUp, DebuffUp, HealUp, BuffUp, TimeDown, TargetDown,
            AttackHitDown)
    .Key("HateId");
VELK_RECORD(CombatPowerCoefficientModel, HpCoefficient, HpFixedValue, SpCoefficient, SpFixedValue, AttackCoefficient,
            AttackFixedValue, PhysicalDefenseCoefficient, PhysicalDefenseFixedValue, MagicalDefenseCoefficient,
            MagicalDefenseFixedValue, ElementalPointCoefficient, ElementalPointFixedValue, Correction);
VELK_RECORD(StatusHolderObjectModel, StatusHolderObjectId, Name, GimmickAssetName, ModelId, HateId,
            IsInteractableForPlayer, IsTargetForEnemy, IsInteractableForEnemy, Hp, PhysicalDefense, MagicalDefense,
            ElementalType, ElementalPoint, States, StateHpPercentages);

// Relies on HateModel being keyed by HateId, the value passed here.
Ptr<HateModel> StatusHolderObjectModel::Hate() const {
    return Database::I().Hates().FindByKey(HateId);
}

// An object has a single element. With 30 points it returns 30 for that element and 0 for any
// other.
int32_t StatusHolderObjectModel::GetElementValue(Velk::ElementalType element) const {
    return element == ElementalType ? ElementalPoint : 0;
}

} // namespace Velk
