#include "combat/enchant/BuffStatus.h"

#include "actors/character/Character.h"
#include "combat/enchant/RestrictionEnchantModule.h"

namespace Velk {

namespace {

/// In the order of the element rates.
constexpr std::array<ElementalType, 6> ELEMENTS{ElementalType::Fire, ElementalType::Water, ElementalType::Thunder,
                                                ElementalType::Wind, ElementalType::Light, ElementalType::Dark};

/// Poison, high poison, deadly poison, adhesion, paralysis, freeze, sleep, oblivion, fear, anger, incineration.
constexpr std::array<AdditionalEffectType, AbnormalStatus::METER_COUNT> METERS{
    AdditionalEffectType::Poison,   AdditionalEffectType::HighPoison,  AdditionalEffectType::DeadlyPoison,
    AdditionalEffectType::Adhesion, AdditionalEffectType::Paralysis,   AdditionalEffectType::Freeze,
    AdditionalEffectType::Sleep,    AdditionalEffectType::Oblivion,    AdditionalEffectType::Fear,
    AdditionalEffectType::Anger,    AdditionalEffectType::Incineration};

} // namespace

BuffStatus::BuffStatus(Handle<Character> owner, Ptr<RestrictionEnchantModule> restriction) {
    Reset(std::move(owner), std::move(restriction));
}

void BuffStatus::Reset(Handle<Character> owner, Ptr<RestrictionEnchantModule> restriction) {
    m_Owner = std::move(owner);
    m_Restriction = std::move(restriction);
    for (ClampedRate* rate :
         {&m_Atk, &m_MagicAtk, &m_Def, &m_MagicDef, &m_AtkSpeed, &m_MoveSpeed, &m_SeqSpeed, &m_RecoverSp, &m_BreakAtk})
        rate->Reset();
    for (ClampedRate& rate : m_Elements)
        rate.Reset();
    m_HatePoint = 0;
    ForceCritical = 0;
    IsInvincible = false;
}

ClampedRate* BuffStatus::Element(ElementalType element) {
    const auto found = std::find(ELEMENTS.begin(), ELEMENTS.end(), element);
    return found == ELEMENTS.end() ? nullptr : &m_Elements[static_cast<std::size_t>(found - ELEMENTS.begin())];
}

float BuffStatus::ElemRate(ElementalType element) const {
    const auto found = std::find(ELEMENTS.begin(), ELEMENTS.end(), element);
    return found == ELEMENTS.end() ? 0 : m_Elements[static_cast<std::size_t>(found - ELEMENTS.begin())].Value() * 0.01f;
}

AbnormalAccumulatedValue* AbnormalStatus::Meter(AdditionalEffectType type) {
    const auto found = std::find(METERS.begin(), METERS.end(), type);
    return found == METERS.end() ? nullptr : &m_Meters[static_cast<std::size_t>(found - METERS.begin())];
}

void AbnormalStatus::ClearAll() {
    for (AbnormalAccumulatedValue& meter : m_Meters)
        meter.Value = 0;
}

} // namespace Velk
