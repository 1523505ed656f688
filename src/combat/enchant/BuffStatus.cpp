/*
 * Holds the sums that buff modules write and the meters that decide when abnormal states run.
 * BuffStatus keeps raw percent sums and gives them out clamped, as fractions. AbnormalStatus keeps
 * one meter per state, found by the type's position in a fixed table; filling a meter makes its
 * state active, and resetting a full one empties it and may raise the next trigger. Several arrays
 * here are matched by position only, so their orders must change together.
 */
#include "combat/enchant/BuffStatus.h"

#include "combat/status/CharacterStatusMembers.h"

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
    // Only the raw sums go to 0; the bounds stay as constructed. A rate missing from this list
    // would carry its old sum over to the next owner.
    for (ClampedRate* rate :
         {&m_Atk, &m_MagicAtk, &m_Def, &m_MagicDef, &m_AtkSpeed, &m_MoveSpeed, &m_SeqSpeed, &m_RecoverSp, &m_BreakAtk})
        rate->Reset();
    for (ClampedRate& rate : m_Elements)
        rate.Reset();
    m_HatePoint = 0;
    ForceCritical = 0;
    IsInvincible = false;
}

// The position in ELEMENTS is the index into m_Elements. The pointer leads to the live rate, so
// callers change the sum through it and must check for null first.
ClampedRate* BuffStatus::Element(ElementalType element) {
    const auto found = std::find(ELEMENTS.begin(), ELEMENTS.end(), element);
    return found == ELEMENTS.end() ? nullptr : &m_Elements[static_cast<std::size_t>(found - ELEMENTS.begin())];
}

float BuffStatus::ElemRate(ElementalType element) const {
    const auto found = std::find(ELEMENTS.begin(), ELEMENTS.end(), element);
    // Clamped before scaling: a raw sum of -120 reads as -0.9, and an element outside the table as
    // 0.
    return found == ELEMENTS.end() ? 0 : m_Elements[static_cast<std::size_t>(found - ELEMENTS.begin())].Value() * 0.01f;
}

// For an enemy the trigger goes 1000, 1500, 2250 as states end; for others the factor 1 keeps it
// at 1000.
AbnormalStatus::AbnormalStatus(bool isEnemy) : TriggerUp(isEnemy ? TRIGGER_UP : 1.0f) {
    for (AbnormalAccumulatedValue& meter : m_Meters) {
        meter.DefaultTriggerValue = MONSTER_TRIGGER_VALUE;
        meter.TriggerValue = MONSTER_TRIGGER_VALUE;
        meter.TriggerUp = TriggerUp;
    }
}

// Null also makes Init and Reset by type do nothing, so callers need no check of their own before
// those two.
AbnormalAccumulatedValue* AbnormalStatus::GetAccumulatedValue(AdditionalEffectType type) {
    // These three meters are only ever reset: their states have no effect.
    if (type == AdditionalEffectType::Sleep || type == AdditionalEffectType::Oblivion ||
        type == AdditionalEffectType::Anger)
        return nullptr;
    const auto found = std::find(METERS.begin(), METERS.end(), type);
    return found == METERS.end() ? nullptr : &m_Meters[static_cast<std::size_t>(found - METERS.begin())];
}

ExtraStatusType AbnormalStatus::AdditionalEffectTypeToExtraStatusType(AdditionalEffectType type) {
    switch (type) {
    case AdditionalEffectType::Poison:
        return ExtraStatusType::Poison;
    case AdditionalEffectType::HighPoison:
        return ExtraStatusType::HighPoison;
    case AdditionalEffectType::DeadlyPoison:
        return ExtraStatusType::DeadlyPoison;
    case AdditionalEffectType::Adhesion:
        return ExtraStatusType::Adhesion;
    case AdditionalEffectType::Paralysis:
        return ExtraStatusType::Paralysis;
    case AdditionalEffectType::Freeze:
        return ExtraStatusType::Freeze;
    case AdditionalEffectType::Fear:
        return ExtraStatusType::Fear;
    case AdditionalEffectType::Incineration:
        return ExtraStatusType::Incineration;
    default:
        return ExtraStatusType::None;
    }
}

// Walks the array directly and so also reaches the meters that GetAccumulatedValue withholds. A
// state that was running is no longer active afterwards, and its trigger does not rise, because a
// later Reset finds the meter not full.
void AbnormalStatus::ResetAllAccumulatedValue() {
    for (AbnormalAccumulatedValue& meter : m_Meters)
        meter.ResetAccumulated();
}

// Also undoes the raises, putting the trigger back to its default.
void AbnormalStatus::Init(AdditionalEffectType type) {
    if (AbnormalAccumulatedValue* meter = GetAccumulatedValue(type))
        meter->Init();
}

// A meter that is only partly full keeps its build-up: 600 of 1000 stays 600, while an enemy's
// 1000 of 1000 becomes 0 of 1500.
void AbnormalStatus::Reset(AdditionalEffectType type) {
    if (AbnormalAccumulatedValue* meter = GetAccumulatedValue(type))
        meter->Reset();
}

void AbnormalStatus::ChangeResistanceRate(const AbnormalResistance& resistance) {
    // In the meters' order.
    const int values[METER_COUNT] = {resistance.Posion,   resistance.HighPoison,  resistance.DeadlyPoison,
                                     resistance.Adhesion, resistance.Paralysis,   resistance.Freeze,
                                     resistance.Sleep,    resistance.Oblivion,    resistance.Fear,
                                     resistance.Anger,    resistance.Incineration};
    // Affects amounts converted from now on, not what a meter already holds. A resistance of 25
    // gives the rate 0.75, so an amount of 50 comes to 37 after truncation; a resistance of 100
    // lets nothing through.
    for (std::size_t i = 0; i < METER_COUNT; ++i)
        m_Meters[i].ChangeResistanceRate(values[i]);
}

} // namespace Velk
