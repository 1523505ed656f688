#include "combat/enchant/EnchantEffectParameter.h"

#include "combat/enchant/GrantEnchant.h"

#include "actors/character/Character.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/skills/ISkillModel.h"

namespace Velk {

void EnchantEffectParameter::SetParameter(const Ptr<AdditionalEffectModel>& record, const Handle<Character>& owner,
                                          const Handle<Character>& grantor, const Ptr<ISkillModel>& skill) {
    if (!record)
        return;
    const AdditionalEffectModel& model = *record;
    ID = model.AdditionalEffectId;
    DecorateId = model.DecorationId;
    EffectType = model.Type;
    int32_t value = model.Value;
    int32_t duration = model.Duration;
    if (skill)
        if (const auto overrideInfo = skill->GetAdditionalEffectOverrideInfo(model.AdditionalEffectId)) {
            value = overrideInfo->value;
            duration = overrideInfo->duration;
        }
    DurationTime = static_cast<float>(duration);
    RawValue = value;
    const std::array<int32_t*, 4> others{&OtherValue1, &OtherValue2, &OtherValue3, &OtherValue4};
    for (std::size_t i = 0; i < others.size(); ++i)
        *others[i] = i < model.OtherValues.size() ? model.OtherValues[i] : 0;
    Skill = skill;
    GrantorType = grantor ? std::optional(grantor->CharacterType()) : std::nullopt;
    AdaptiveBonus = 0;
    if (owner && grantor && owner->Status() && grantor->Status() &&
        owner->Status()->Element() == grantor->Status()->Element())
        AdaptiveBonus = model.AdaptiveBonus;
}

bool EnchantInfo::IsBuff() const {
    return AdditionalEffectTypeExtension::IsBuff(EffectType);
}

bool EnchantEffectParameter::IsDuplicateOf(const EnchantEffectParameter& other) const {
    return GrantorType && other.GrantorType && EffectType == other.EffectType && ID == other.ID;
}

void EnchantEffectModule::SetActive(bool active) {
    if (m_IsActive == active)
        return;
    m_IsActive = active;
    if (active)
        OnActive();
    else
        OnDeactive();
}

void EnchantEffectModule::Attach(const Ptr<BuffStatus>& status, const Ptr<EnchantEffectParameter>& param) {
    m_IsActive = DefaultActiveState();
    Buffs = status;
    Param = param;
    OnInitialize();
    if (Param && Param->HasDecorate())
        VELK_PENDING("EnchantEffectModule::Attach: the decoration's effect and sound");
}

void EnchantEffectModule::Detach() {
    SetActive(false);
    OnDeinitialize();
    if (Param)
        Param->Reset();
    Buffs = nullptr;
    Param = nullptr;
}

void EnchantEffectModule::Update(float deltaTime) {
    if (!m_IsActive || !Param)
        return;
    Param->AddElapsedTime(deltaTime);
    if (Param->DurationTime - Param->TotalElapsedTime <= 0) {
        End();
        return;
    }
    OnUpdate(deltaTime);
}

} // namespace Velk
