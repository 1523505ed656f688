/*
 * Settles the numbers of one effect use: the constructor asks the using skill once for its
 * override, and the getters then choose between that and the record. Id and type come from the
 * record alone, and without a record or override the numbers read 0.
 */
#include "combat/enchant/AdditionalEffectParam.h"

#include "data/battle/AttackRecords.h"

namespace Velk {

AdditionalEffectParam::AdditionalEffectParam(Ptr<AdditionalEffectModel> originModel, const ISkillModel* skill)
    : m_OriginModel(std::move(originModel)) {
    if (skill && m_OriginModel)
        m_Override = skill->GetAdditionalEffectOverrideInfo(m_OriginModel->AdditionalEffectId);
}

int32_t AdditionalEffectParam::AdditionalEffectId() const {
    return m_OriginModel ? m_OriginModel->AdditionalEffectId : 0;
}

AdditionalEffectType AdditionalEffectParam::Type() const {
    return m_OriginModel ? m_OriginModel->Type : AdditionalEffectType{};
}

int32_t AdditionalEffectParam::Value() const {
    // An override replaces the record's value whole, even with 0; the two are not summed.
    if (m_Override)
        return m_Override->value;
    return m_OriginModel ? m_OriginModel->Value : 0;
}

int32_t AdditionalEffectParam::Duration() const {
    if (m_Override)
        return m_Override->duration;
    return m_OriginModel ? m_OriginModel->Duration : 0;
}

} // namespace Velk
