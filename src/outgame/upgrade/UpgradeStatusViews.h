#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "outgame/limitbreak/UpgradeOptionMonsterRowViewModels.h"
#include "outgame/upgrade/UpgradeDetailInfo.h"

namespace Velk {

/// An element's value before and after a step.
struct ElementalValueSet {
    ElementalType Type = ElementalType::None;
    int32_t BeforeElementalValue = 0;
    int32_t AfterElementalValue = 0;
};

/// One pair of before and after: a number, an ability's level or an element's value.
class UpgradeStatusViewModel final : public VelkViewModel {
public:
    void Setup(int32_t beforeValue, int32_t afterValue);
    /// A new ability shows its level as both before and after; an empty slot shows no ability.
    void Setup(const UpgradePassiveSkillItem& item);
    void Setup(const ElementalValueSet& element);
    void SetupFrameColor(bool active) { m_FrameColorActive.Set(active); }

    int32_t BeforeValue() const { return m_BeforeValue.Get(); }
    int32_t AfterValue() const { return m_AfterValue.Get(); }
    bool IsValueChanged() const { return m_IsValueChanged.Get(); }
    std::string AbilityName() const { return m_AbilityName.Get(); }
    bool IsNewAbility() const { return m_IsNewAbility.Get(); }
    ElementalType GetElementalType() const { return m_ElementalType.Get(); }
    bool IsNone() const { return m_IsNone.Get(); }

private:
    Property<int32_t> m_BeforeValue{this, "BeforeValue"};
    Property<int32_t> m_AfterValue{this, "AfterValue"};
    Property<bool> m_IsValueChanged{this, "IsValueChanged"};
    Property<std::string> m_AbilityName{this, "AbilityName"};
    Property<bool> m_IsNewAbility{this, "IsNewAbility"};
    Property<ElementalType> m_ElementalType{this, "ElementalType"};
    Property<bool> m_FrameColorActive{this, "FrameColorActive"};
    Property<bool> m_IsNone{this, "IsNone"};
};

/// One ability line of a step's detail: its name and its level before and after.
class UpgradePassiveSkillItemViewModel final : public VelkViewModel {
public:
    /// A new ability keeps the levels shown before.
    void Setup(const UpgradePassiveSkillItem& item);

    std::string SkillName() const { return m_SkillName.Get(); }
    int32_t CurrentLevel() const { return m_CurrentLevel.Get(); }
    int32_t NextLevel() const { return m_NextLevel.Get(); }
    bool IsNewSkill() const { return m_IsNewSkill.Get(); }

private:
    Property<std::string> m_SkillName{this, "SkillName"};
    Property<int32_t> m_CurrentLevel{this, "CurrentLevel"};
    Property<int32_t> m_NextLevel{this, "NextLevel"};
    Property<bool> m_IsNewSkill{this, "IsNewSkill"};
};

/// The whole of one step: seven status increases, each shown only when it changes, the abilities and a companion's
/// skill changes.
class UpgradeStatusDetailViewModel final : public VelkViewModel {
public:
    /// A detail without status or companion skills leaves those shown as they were.
    void Setup(const UpgradeDetailInfo& detail);
    /// Empties both lists and hides the seven values; the three section flags keep theirs.
    void SetupEmpty();

    struct Value {
        int32_t Amount;
        bool Active;
    };
    Value Hp() const { return {m_Hp.Get(), m_HpActive.Get()}; }
    Value Sp() const { return {m_Sp.Get(), m_SpActive.Get()}; }
    Value PhysicalAttack() const { return {m_PhysicalAttack.Get(), m_PhysicalAttackActive.Get()}; }
    Value PhysicalDefence() const { return {m_PhysicalDefence.Get(), m_PhysicalDefenceActive.Get()}; }
    Value MagicAttack() const { return {m_MagicAttack.Get(), m_MagicAttackActive.Get()}; }
    Value MagicDefence() const { return {m_MagicDefence.Get(), m_MagicDefenceActive.Get()}; }
    Value Elemental() const { return {m_Elemental.Get(), m_ElementalActive.Get()}; }
    bool StatusActive() const { return m_StatusActive.Get(); }
    bool SkillActive() const { return m_SkillActive.Get(); }
    bool OptionMonsterSkillActive() const { return m_OptionMonsterSkillActive.Get(); }
    const Collection<UpgradePassiveSkillItemViewModel>& SkillText() const { return m_SkillText; }
    const Collection<UpgradeOptionMonsterSkillDetailViewModel>& OptionMonsterSkillDetail() const {
        return m_OptionMonsterSkillDetail;
    }

private:
    Property<int32_t> m_Hp{this, "Hp"};
    Property<int32_t> m_Sp{this, "Sp"};
    Property<int32_t> m_PhysicalAttack{this, "PhysicalAttack"};
    Property<int32_t> m_PhysicalDefence{this, "PhysicalDefence"};
    Property<int32_t> m_MagicAttack{this, "MagicAttack"};
    Property<int32_t> m_MagicDefence{this, "MagicDefence"};
    Property<int32_t> m_Elemental{this, "Elemental"};
    Property<bool> m_HpActive{this, "HpActive"};
    Property<bool> m_SpActive{this, "SpActive"};
    Property<bool> m_PhysicalAttackActive{this, "PhysicalAttackActive"};
    Property<bool> m_PhysicalDefenceActive{this, "PhysicalDefenceActive"};
    Property<bool> m_MagicAttackActive{this, "MagicAttackActive"};
    Property<bool> m_MagicDefenceActive{this, "MagicDefenceActive"};
    Property<bool> m_ElementalActive{this, "ElementalActive"};
    Property<bool> m_StatusActive{this, "StatusActive"};
    Collection<UpgradePassiveSkillItemViewModel> m_SkillText{this, "SkillText"};
    Property<bool> m_SkillActive{this, "SkillActive"};
    Collection<UpgradeOptionMonsterSkillDetailViewModel> m_OptionMonsterSkillDetail{this, "OptionMonsterSkillDetail"};
    Property<bool> m_OptionMonsterSkillActive{this, "OptionMonsterSkillActive"};
};

} // namespace Velk
