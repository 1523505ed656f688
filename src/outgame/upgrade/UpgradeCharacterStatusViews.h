/*
 * Declares the two view models behind the status part of the character upgrade: one for the status
 * values, one for the flick skill. Each is filled by Setup and afterwards changes through small
 * setters, such as the one for the chosen character level. The views read the results through the
 * named properties.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "outgame/units/status/EstimationValue.h"

namespace Velk {

// Declarations are enough here, because both types are used only by reference or through Ptr.
class UpgradeCharacterStatus;
struct UserCharacterModel;

/// The six status values before and after the chosen level, and, while shown, at the level limit.
class UpgradeCharacterStatusViewModel final : public VelkViewModel {
public:
    void Setup(const UpgradeCharacterStatus& status);
    // Leaves the maximum values as they are. With ElementalType::None the elemental argument is
    // ignored.
    void Setup(const Ptr<EstimationValue>& hp, const Ptr<EstimationValue>& sp, const Ptr<EstimationValue>& attack,
               const Ptr<EstimationValue>& physicalDefense, const Ptr<EstimationValue>& magicalDefense,
               const Ptr<EstimationValue>& elemental, ElementalType elementalType);
    // OnClickMaxUpgradeValue is raised through an observer that the first Setup adds, so Setup has
    // to come before changes that should be reported.
    void SetVisibleMaxUpgradedValue(bool visible) { m_VisibleMaxUpgradedValue.Set(visible); }
    bool VisibleMaxUpgradedValue() const { return m_VisibleMaxUpgradedValue.Get(); }
    Ptr<EstimationValueViewModel> Hp() const { return m_Hp.Get(); }
    Ptr<EstimationValueViewModel> Elemental() const { return m_Elemental.Get(); }

    /// Each change of "VisibleMaxUpgradedValue", with the new value.
    Action<bool> OnClickMaxUpgradeValue;

private:
    DisposableProperty<Ptr<EstimationValueViewModel>> m_Hp{this, "Hp"};
    DisposableProperty<Ptr<EstimationValueViewModel>> m_Sp{this, "Sp"};
    DisposableProperty<Ptr<EstimationValueViewModel>> m_Attack{this, "Attack"};
    DisposableProperty<Ptr<EstimationValueViewModel>> m_PhysicsDefense{this, "PhysicsDefense"};
    DisposableProperty<Ptr<EstimationValueViewModel>> m_MagicDefence{this, "MagicDefence"};
    DisposableProperty<Ptr<EstimationValueViewModel>> m_Elemental{this, "Elemental"};
    Property<int32_t> m_MaxHp{this, "MaxHp"};
    Property<int32_t> m_MaxSp{this, "MaxSp"};
    Property<int32_t> m_MaxAttack{this, "MaxAttack"};
    Property<int32_t> m_MaxPhysicsDefense{this, "MaxPhysicsDefense"};
    Property<int32_t> m_MaxMagicDefence{this, "MaxMagicDefence"};
    Property<int32_t> m_MaxElemental{this, "MaxElemental"};
    Property<ElementalType> m_ElementalType{this, "ElementalType"};
    Property<bool> m_VisibleMaxUpgradedValue{this, "VisibleMaxUpgradedValue"};
    // Set by the first Setup and never cleared, which keeps the visibility observer to one.
    bool m_IsFollowingVisibility = false;
};

/// The character's flick skill: its level now and at the chosen character level. It rises one step at each character
/// level of its rarity's steps above its present level.
class UpgradeFlickSkillFrameViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<UserCharacterModel>& character);
    // Needs the steps and levels stored by Setup. It changes the preview only, not the character.
    void SetToCharacterLevel(int32_t level);
    void SetVisibleMax(bool visible) { m_ViewMaxLevel.Set(visible); }

    int32_t CurrentLevel() const { return m_CurrentLevel.Get(); }
    int32_t NextLevel() const { return m_NextLevel.Get(); }
    int32_t MaxLevel() const { return m_MaxLevel.Get(); }
    bool IsLevelUp() const { return m_IsLevelUp.Get(); }

private:
    Property<ComboCommandType> m_FlickSkillIcon{this, "FlickSkillIcon"};
    Property<std::string> m_Name{this, "Name"};
    Property<int32_t> m_CurrentLevel{this, "CurrentLevel"};
    // Equal to the current level when the chosen character level brings no step.
    Property<int32_t> m_NextLevel{this, "NextLevel"};
    Property<int32_t> m_MaxLevel{this, "MaxLevel"};
    Property<bool> m_IsLevelUp{this, "IsLevelUp"};
    Property<bool> m_ViewMaxLevel{this, "ViewMaxLevel"};
    Ptr<UserCharacterModel> m_Character;
    // The character level that each step asks for. Index 0 leads to skill level m_DefaultLevel +
    // 1, index 1 to m_DefaultLevel + 2.
    std::vector<int32_t> m_StepLevels;
    // The skill level before any step; 0 without a playable character.
    int32_t m_DefaultLevel = 0;
};

} // namespace Velk
