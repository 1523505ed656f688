#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/record/Model.h"

namespace Velk {

/// How a unit's hate of its opponents rises and falls.
struct HateModel final : Model {
    int32_t HateId = 0;
    WireString Description;
    int32_t BasePoint = 0;
    /// Added when an opponent damages the holder.
    int32_t AttackUp = 0;
    int32_t DebuffUp = 0;
    int32_t HealUp = 0;
    int32_t BuffUp = 0;
    /// Taken from every opponent at each decay step.
    int32_t TimeDown = 0;
    /// Taken from the current target at each decay step.
    int32_t TargetDown = 0;
    /// Taken from an opponent that the holder damages.
    int32_t AttackHitDown = 0;
};

/// The weights with which a status adds up to combat power.
struct CombatPowerCoefficientModel final : Model {
    float HpCoefficient = 0;
    float HpFixedValue = 0;
    float SpCoefficient = 0;
    float SpFixedValue = 0;
    float AttackCoefficient = 0;
    float AttackFixedValue = 0;
    float PhysicalDefenseCoefficient = 0;
    float PhysicalDefenseFixedValue = 0;
    float MagicalDefenseCoefficient = 0;
    float MagicalDefenseFixedValue = 0;
    float ElementalPointCoefficient = 0;
    float ElementalPointFixedValue = 0;
    float Correction = 0;
};

/// A map object with hit points, such as a structure to defend.
struct StatusHolderObjectModel final : Model {
    int32_t StatusHolderObjectId = 0;
    WireString Name;
    WireString GimmickAssetName;
    int32_t ModelId = 0;
    int32_t HateId = 0;
    bool IsInteractableForPlayer = false;
    bool IsTargetForEnemy = false;
    bool IsInteractableForEnemy = false;
    int32_t Hp = 0;
    int32_t PhysicalDefense = 0;
    int32_t MagicalDefense = 0;
    Velk::ElementalType ElementalType{};
    int32_t ElementalPoint = 0;
    WireArray<int32_t> States;
    /// At or below each, the state of the same index is shown.
    WireArray<int32_t> StateHpPercentages;

    Ptr<HateModel> Hate() const;

    int32_t GetElementValue(Velk::ElementalType element) const;
};

} // namespace Velk
