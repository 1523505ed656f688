/*
 * Turns the results of an upgrade step into bound properties. The detail model fills its ability
 * lines, then its status values, then the companion's skill rows, each section with a flag of its
 * own. The pair model serves numbers, abilities and elements, and its ability and element
 * overloads end in the numeric one, which works out whether the value changed.
 */
#include "outgame/upgrade/UpgradeStatusViews.h"

namespace Velk {

VELK_REGISTER(UpgradeStatusViewModel) {}
VELK_REGISTER(UpgradePassiveSkillItemViewModel) {}
VELK_REGISTER(UpgradeStatusDetailViewModel) {}

void UpgradeStatusViewModel::Setup(int32_t beforeValue, int32_t afterValue) {
    m_BeforeValue.Set(beforeValue);
    m_AfterValue.Set(afterValue);
    m_IsValueChanged.Set(afterValue != beforeValue);
}

void UpgradeStatusViewModel::Setup(const UpgradePassiveSkillItem& item) {
    // An empty slot returns before the numeric overload, so the values and the changed flag keep
    // what an earlier item left; readers must look at IsNone first.
    if (item.IsNone) {
        m_IsNone.Set(true);
        m_AbilityName.Set("");
        m_IsNewAbility.Set(false);
        return;
    }
    m_IsNone.Set(false);
    m_AbilityName.Set(item.SkillName);
    m_IsNewAbility.Set(item.IsNewSkill());
    // Passing the next level twice keeps IsValueChanged false for a new ability: next level 1
    // gives 1 and 1, while a known one going from 2 to 3 gives 2, 3 and true.
    if (item.IsNewSkill())
        Setup(item.NextLevel, item.NextLevel);
    else
        Setup(item.CurrentLevel, item.NextLevel);
}

void UpgradeStatusViewModel::Setup(const ElementalValueSet& element) {
    m_ElementalType.Set(element.Type);
    Setup(element.BeforeElementalValue, element.AfterElementalValue);
}

void UpgradePassiveSkillItemViewModel::Setup(const UpgradePassiveSkillItem& item) {
    m_SkillName.Set(item.SkillName);
    m_IsNewSkill.Set(item.IsNewSkill());
    if (item.IsNewSkill())
        return;
    m_CurrentLevel.Set(item.CurrentLevel);
    m_NextLevel.Set(item.NextLevel);
}

void UpgradeStatusDetailViewModel::Setup(const UpgradeDetailInfo& detail) {
    m_SkillText.Clear();
    m_SkillActive.Set(detail.HasSkill());
    for (const Ptr<UpgradePassiveSkillItem>& item : detail.SkillItems) {
        const auto line = Make<UpgradePassiveSkillItemViewModel>();
        // A null item still adds a blank line, so the list keeps the length of its source.
        if (item)
            line->Setup(*item);
        m_SkillText.Add(line);
    }
    m_StatusActive.Set(detail.VisibleStatus());
    if (detail.VisibleStatus()) {
        const auto show = [](Property<int32_t>& value, Property<bool>& active, int32_t amount, bool has) {
            value.Set(amount);
            active.Set(has);
        };
        show(m_Hp, m_HpActive, detail.Hp, detail.HasHp());
        show(m_Sp, m_SpActive, detail.Sp, detail.HasSp());
        show(m_PhysicalAttack, m_PhysicalAttackActive, detail.PhyAtk, detail.HasPhyAtk());
        show(m_PhysicalDefence, m_PhysicalDefenceActive, detail.PhyDef, detail.HasPhyDef());
        show(m_MagicAttack, m_MagicAttackActive, detail.MagAtk, detail.HasMagAtk());
        show(m_MagicDefence, m_MagicDefenceActive, detail.MagDef, detail.HasMagDef());
        show(m_Elemental, m_ElementalActive, detail.ElementUp, detail.HasElementUp());
    }
    m_OptionMonsterSkillActive.Set(detail.HasOptionMonsterSkill());
    if (!detail.HasOptionMonsterSkill())
        return;
    m_OptionMonsterSkillDetail.Clear();
    for (const Ptr<UpgradeOptionMonsterDetail>& line : detail.OptionMonsterSkillItems) {
        const auto row = Make<UpgradeOptionMonsterSkillDetailViewModel>();
        if (line)
            row->Setup(*line);
        m_OptionMonsterSkillDetail.Add(row);
    }
}

void UpgradeStatusDetailViewModel::SetupEmpty() {
    m_SkillText.Clear();
    m_OptionMonsterSkillDetail.Clear();
    // Only the flags are lowered; the amounts stay, so a reader of Value must check Active.
    for (Property<bool>* active : {&m_HpActive, &m_SpActive, &m_PhysicalAttackActive, &m_PhysicalDefenceActive,
                                   &m_MagicAttackActive, &m_MagicDefenceActive, &m_ElementalActive})
        active->Set(false);
}

} // namespace Velk
