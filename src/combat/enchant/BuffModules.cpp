/*
 * Turns buff and debuff effects into changes of the character's shared BuffStatus.
 * CreateBuffModule picks the module for an effect type; its start adds a signed value to one or
 * more sums, and its end takes the same value out again. Buff and debuff of a kind share one
 * class, and IsDebuff alone decides the sign. Effects overlap freely because each module remembers
 * what it added, except for invincibility, which is a plain flag.
 */
#include "combat/enchant/BuffModules.h"

#include "actors/character/Character.h"
#include "actors/hate/HateModule.h"
#include "combat/enchant/BuffStatus.h"

namespace Velk {

namespace {

constexpr std::array ALL_ELEMENTS{ElementalType::Fire, ElementalType::Water, ElementalType::Thunder,
                                  ElementalType::Wind, ElementalType::Light, ElementalType::Dark};

} // namespace

// A debuff type served by a module here must be listed, or its value would count as a buff.
// Records hold the size of a debuff as a plain amount: AttackDebuff with 20 is added as -20.
bool RateBuffModule::IsDebuff(AdditionalEffectType type) {
    switch (type) {
    case AdditionalEffectType::DefenseDebuff:
    case AdditionalEffectType::AttackDebuff:
    case AdditionalEffectType::AllElmDebuff:
    case AdditionalEffectType::FireDebuff:
    case AdditionalEffectType::WaterDebuff:
    case AdditionalEffectType::ThunderDebuff:
    case AdditionalEffectType::WindDebuff:
    case AdditionalEffectType::LightDebuff:
    case AdditionalEffectType::DarkDebuff:
    case AdditionalEffectType::HateCtrlDebuff:
    case AdditionalEffectType::MoveSpdDebuff:
    case AdditionalEffectType::AtkSpdDebuff:
    case AdditionalEffectType::SeqSpdDebuff:
    case AdditionalEffectType::MagicDefDebuff:
    case AdditionalEffectType::MagicAtkDebuff:
        return true;
    default:
        return false;
    }
}

void RateBuffModule::OnInitialize() {
    if (!Param || !Buffs)
        return;
    m_UpValue = IsDebuff(EffectType()) ? -Param->Value() : Param->Value();
    Add(*Buffs, m_UpValue);
}

// Uses the kept value instead of reading Param again, so the sum gets back exactly what it was
// given. After a start that returned early the value is still 0 and nothing changes. The rates
// clamp only when read: speed buffs of 80 and 40 read as 100, and when the 40 ends the rate is 80,
// not 60.
void RateBuffModule::OnDeinitialize() {
    if (Buffs)
        Sub(*Buffs, m_UpValue);
}

// MagicAtkBuff inherits this pair, so attack and magic attack types all move both rates. Add and
// Sub must touch the same rates, or a remainder would stay after the end.
void AtkBuff::Add(BuffStatus& buffs, int value) {
    buffs.Atk().Add(value);
    buffs.MagicAtk().Add(value);
}

void AtkBuff::Sub(BuffStatus& buffs, int value) {
    buffs.Atk().Sub(value);
    buffs.MagicAtk().Sub(value);
}

void DefBuff::Add(BuffStatus& buffs, int value) {
    buffs.Def().Add(value);
}

void DefBuff::Sub(BuffStatus& buffs, int value) {
    buffs.Def().Sub(value);
}

void MagicDefBuff::Add(BuffStatus& buffs, int value) {
    buffs.MagicDef().Add(value);
}

void MagicDefBuff::Sub(BuffStatus& buffs, int value) {
    buffs.MagicDef().Sub(value);
}

void AtkSpdBuff::Add(BuffStatus& buffs, int value) {
    buffs.AtkSpeed().Add(value);
}

void AtkSpdBuff::Sub(BuffStatus& buffs, int value) {
    buffs.AtkSpeed().Sub(value);
}

void MoveSpdBuff::Add(BuffStatus& buffs, int value) {
    buffs.MoveSpeed().Add(value);
}

void MoveSpdBuff::Sub(BuffStatus& buffs, int value) {
    buffs.MoveSpeed().Sub(value);
}

void SeqSpdBuff::Add(BuffStatus& buffs, int value) {
    buffs.SeqSpeed().Add(value);
}

void SeqSpdBuff::Sub(BuffStatus& buffs, int value) {
    buffs.SeqSpeed().Sub(value);
}

void HateCtrlBuff::OnInitialize() {
    // The points are added first, so they are already in the sum when the broadcast goes out.
    RateBuffModule::OnInitialize();
    if (Buffs && Buffs->Owner())
        if (const Ptr<HateModule> hate = Buffs->Owner()->GetModule<HateModule>())
            hate->Broadcast(HateModule::HateEvent::VisualizeTargetOneShot);
}

// Hate points are a plain sum: no bounds apply, and unlike the rates they do not raise the status
// revision.
void HateCtrlBuff::Add(BuffStatus& buffs, int value) {
    buffs.AddHatePoint(value);
}

void HateCtrlBuff::Sub(BuffStatus& buffs, int value) {
    buffs.AddHatePoint(-value);
}

// None stands both for the all-element types and for types that have nothing to do with elements,
// so a caller has to tell these apart itself, as CreateBuffModule does.
ElementalType ElementBuff::TargetOf(AdditionalEffectType type) {
    switch (type) {
    case AdditionalEffectType::FireBuff:
    case AdditionalEffectType::FireDebuff:
        return ElementalType::Fire;
    case AdditionalEffectType::WaterBuff:
    case AdditionalEffectType::WaterDebuff:
        return ElementalType::Water;
    case AdditionalEffectType::ThunderBuff:
    case AdditionalEffectType::ThunderDebuff:
        return ElementalType::Thunder;
    case AdditionalEffectType::WindBuff:
    case AdditionalEffectType::WindDebuff:
        return ElementalType::Wind;
    case AdditionalEffectType::LightBuff:
    case AdditionalEffectType::LightDebuff:
        return ElementalType::Light;
    case AdditionalEffectType::DarkBuff:
    case AdditionalEffectType::DarkDebuff:
        return ElementalType::Dark;
    default:
        return ElementalType::None;
    }
}

void ElementBuff::AddToTargets(int value) {
    if (!Buffs)
        return;
    // A single target changes that rate alone; None falls through to the loop over all six.
    if (m_TargetElementType != ElementalType::None) {
        if (ClampedRate* rate = Buffs->Element(m_TargetElementType))
            rate->Add(value);
        return;
    }
    for (const ElementalType element : ALL_ELEMENTS)
        if (ClampedRate* rate = Buffs->Element(element))
            rate->Add(value);
}

void ElementBuff::OnInitialize() {
    if (!Param)
        return;
    m_Value = RateBuffModule::IsDebuff(EffectType()) ? -Param->Value() : Param->Value();
    // The target has to be set before AddToTargets reads it. FireDebuff with 30 puts -30 on fire
    // only, while AllElmBuff with 10 puts 10 on each of the six elements.
    m_TargetElementType = TargetOf(EffectType());
    AddToTargets(m_Value);
}

void ElementBuff::OnDeinitialize() {
    // The start's target and value are still held, so the negated value cancels it: -30 on fire is
    // followed by +30. Without a Param at the start the value is 0.
    AddToTargets(-m_Value);
}

void InvincibleBuff::OnInitialize() {
    if (Buffs)
        Buffs->IsInvincible = true;
}

void InvincibleBuff::OnDeinitialize() {
    if (Buffs)
        Buffs->IsInvincible = false;
}

Ptr<EnchantEffectModule> CreateBuffModule(AdditionalEffectType type) {
    switch (type) {
    case AdditionalEffectType::AttackBuff:
    case AdditionalEffectType::AttackDebuff:
        return Make<AtkBuff>();
    case AdditionalEffectType::MagicAtkBuff:
    case AdditionalEffectType::MagicAtkDebuff:
        return Make<MagicAtkBuff>();
    case AdditionalEffectType::DefenseBuff:
    case AdditionalEffectType::DefenseDebuff:
        return Make<DefBuff>();
    case AdditionalEffectType::MagicDefBuff:
    case AdditionalEffectType::MagicDefDebuff:
        return Make<MagicDefBuff>();
    case AdditionalEffectType::AtkSpdBuff:
    case AdditionalEffectType::AtkSpdDebuff:
        return Make<AtkSpdBuff>();
    case AdditionalEffectType::MoveSpdBuff:
    case AdditionalEffectType::MoveSpdDebuff:
        return Make<MoveSpdBuff>();
    case AdditionalEffectType::SeqSpdBuff:
    case AdditionalEffectType::SeqSpdDebuff:
        return Make<SeqSpdBuff>();
    case AdditionalEffectType::HateCtrlBuff:
    case AdditionalEffectType::HateCtrlDebuff:
        return Make<HateCtrlBuff>();
    case AdditionalEffectType::Invincible:
        return Make<InvincibleBuff>();
    default:
        // The all-element types are named here because TargetOf gives None for them as it does for
        // unrelated types.
        if (ElementBuff::TargetOf(type) != ElementalType::None || type == AdditionalEffectType::AllElmBuff ||
            type == AdditionalEffectType::AllElmDebuff)
            return Make<ElementBuff>();
        return nullptr;
    }
}

} // namespace Velk
