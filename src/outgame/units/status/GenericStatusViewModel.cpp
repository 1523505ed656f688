/*
 * Turns a status from one of three kinds of source into the texts and flags of a panel. Each Setup
 * packs six values into a Texts for SetTexts, which formats them all alike, and passes the element
 * to SetElement.
 */
#include "outgame/units/status/GenericStatusViewModel.h"

#include "combat/status/UnitStatusCalculator.h"
#include "data/RecordViews.h"
#include "outgame/units/status/UIGenericStatus.h"

namespace Velk {

void GenericStatusViewModel::Setup(const Ptr<UIGenericStatus>& status) {
    m_Status = status;
    if (!status)
        return;
    SetTexts({status->Hp(), status->Sp(), status->PhysicalAttack(), status->PhysicalDefense(), status->MagicalAttack(),
              status->MagicalDefense(), status->IsCharacter()});
    SetElement(status->ElementType1(), status->ElementPoint1());
    // These flags test the number, not the status's active flag, so an active value of 0 counts as
    // none too.
    m_IsNoneHp.Set(status->Hp() == 0);
    m_IsNoneSp.Set(status->Sp() == 0);
    m_IsNonePhysicalAttack.Set(status->PhysicalAttack() == 0);
    m_IsNonePhysicalDefence.Set(status->PhysicalDefense() == 0);
    m_IsNoneMagicalAttack.Set(status->MagicalAttack() == 0);
    m_IsNoneMagicalDefence.Set(status->MagicalDefense() == 0);
}

void GenericStatusViewModel::Setup(const StatusValueSet& values) {
    // The single attack fills both the physical and the magical slot, and the closing false keeps
    // the percent sign off.
    SetTexts({values.Hp(), values.Sp(), values.Atk(), values.Def(), values.Atk(), values.Mdef(), false});
    SetElement(values.MainElementType, values.GetElementValue(values.MainElementType));
}

void GenericStatusViewModel::Setup(const IHasStatus& record) {
    SetTexts({record.GetHp(), record.GetSp(), record.GetAttack(), record.GetPhysicalDefense(), record.GetAttack(),
              record.GetMagicalDefense(), false});
    SetElement(record.GetElementalType(), record.GetElementalPoint());
}

std::string GenericStatusViewModel::ToStringStatus(int32_t value, bool isCharacter) {
    // A value of 120 reads "120%" for a character and "120" for anything else.
    return isCharacter ? std::to_string(value) + "%" : std::to_string(value);
}

void GenericStatusViewModel::SetTexts(const Texts& texts) {
    m_Hp.Set(ToStringStatus(texts.hp, texts.isCharacter));
    m_Sp.Set(ToStringStatus(texts.sp, texts.isCharacter));
    m_PhysicalAttack.Set(ToStringStatus(texts.physicalAttack, texts.isCharacter));
    m_PhysicalDefence.Set(ToStringStatus(texts.physicalDefense, texts.isCharacter));
    m_MagicalAttack.Set(ToStringStatus(texts.magicalAttack, texts.isCharacter));
    m_MagicalDefence.Set(ToStringStatus(texts.magicalDefense, texts.isCharacter));
}

void GenericStatusViewModel::SetElement(ElementalType type, int32_t value) {
    m_ElementalType.Set(type);
    m_ElementalValue.Set(std::to_string(value));
    // The type decides here, not the value: a real element with 0 points is still not none.
    m_IsNoneElementalValue.Set(type == ElementalType::None);
}

} // namespace Velk
