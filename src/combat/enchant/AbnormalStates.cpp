#include "combat/enchant/AbnormalStates.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "combat/attack/DamageValue.h"
#include "combat/damage/DamageCommand.h"
#include "combat/enchant/BuffStatus.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/Heal.h"
#include "data/tuning/ClientConfig.h"

namespace Velk {

namespace {

/// Fear and freeze drain this share of the maximum SP each interval.
constexpr float SP_DRAIN_RATE = 0.05f;
constexpr float SP_DRAIN_INTERVAL = 1;

} // namespace

// The common start and end

Handle<Character> AbnormalEnchantModule::Owner() const {
    return Buffs ? Buffs->Owner() : nullptr;
}

Ptr<RestrictionEnchantModule> AbnormalEnchantModule::Restriction() const {
    return Buffs ? Buffs->Restriction() : nullptr;
}

AbnormalAccumulatedValue* AbnormalEnchantModule::OwnMeter() const {
    const Handle<Character> owner = Owner();
    const Ptr<EnchantStatus> enchant = owner ? owner->GetEnchantStatus() : nullptr;
    return enchant && enchant->AbnormalStatus() && Param ? enchant->AbnormalStatus()->GetAccumulatedValue(EffectType())
                                                         : nullptr;
}

void AbnormalEnchantModule::RegisterFlags(std::initializer_list<Flag> flags) {
    const Ptr<RestrictionEnchantModule> restriction = Restriction();
    if (!restriction)
        return;
    for (const Flag flag : flags) {
        restriction->Register(flag);
        m_Flags.push_back(flag);
    }
}

void AbnormalEnchantModule::UnregisterFlags() {
    if (const Ptr<RestrictionEnchantModule> restriction = Restriction())
        for (const Flag flag : m_Flags)
            restriction->Unregister(flag);
    m_Flags.clear();
}

void AbnormalEnchantModule::OnInitialize() {
    AbnormalAccumulatedValue* meter = OwnMeter();
    if (!meter || !meter->IsActivate()) {
        // Restored or applied without a full meter: it leaves on the next frame without effect.
        End();
        return;
    }
    Register();
    m_IsRegistered = true;
    if (const Ptr<RestrictionEnchantModule> restriction = Restriction())
        restriction->Run();
}

void AbnormalEnchantModule::OnDeinitialize() {
    if (AbnormalAccumulatedValue* meter = OwnMeter())
        meter->Reset(); // raises the trigger only when still full
    if (!m_IsRegistered)
        return;
    m_IsRegistered = false;
    Unregister();
    UnregisterFlags();
    if (const Ptr<RestrictionEnchantModule> restriction = Restriction())
        restriction->Stop();
}

// Poison

void Poison::OnInitialize() {
    m_DamageRate = 0;
    m_Interval = 0;
    AbnormalEnchantModule::OnInitialize();
}

void Poison::Register() {
    switch (EffectType()) {
    case AdditionalEffectType::HighPoison:
        m_DamageRate = ClientConfig::GetHighPoisonDamage();
        m_Interval = ClientConfig::GetHighPoisonInterval();
        break;
    case AdditionalEffectType::DeadlyPoison:
        m_DamageRate = ClientConfig::GetDeadlyPoisonDamage();
        m_Interval = ClientConfig::GetDeadlyPoisonInterval();
        break;
    default:
        m_DamageRate = ClientConfig::GetPoisonDamage();
        m_Interval = ClientConfig::GetPoisonInterval();
        break;
    }
}

void Poison::Unregister() {
    m_DamageRate = 0;
    m_Interval = 0;
}

void Poison::OnUpdate(float deltaTime) {
    if (m_DamageRate < 1)
        return;
    m_Timer += deltaTime;
    if (m_Timer <= m_Interval)
        return;
    m_Timer = 0;
    const Handle<Character> owner = Owner();
    if (!owner || !owner->Status())
        return;
    // The product of the two integers comes before the hundredth.
    const int damage = std::max(1, (m_DamageRate * owner->Status()->HpMax()) / 100);
    owner->EnqueueCommand(Make<DirectDamageCommand>(Make<DamageValue>(damage, false, AffinityType::None, true)));
}

// Fear

void Fear::OnInitialize() {
    m_Interval = 0;
    m_Value = 0;
    m_Timer = 0;
    AbnormalEnchantModule::OnInitialize();
}

void Fear::Register() {
    const Handle<Character> owner = Owner();
    const int maxSp = owner && owner->Status() ? owner->Status()->SpMax() : 0;
    // No minimum: below 20 SP nothing drains.
    m_Value = -static_cast<int>(static_cast<float>(maxSp) * SP_DRAIN_RATE);
    m_Interval = SP_DRAIN_INTERVAL;
    RegisterFlags({Flag::SpRecoveryForbid, Flag::StopCoolTime});
}

void Fear::Unregister() {
    m_Value = 0;
    m_Interval = 0;
}

void Fear::OnUpdate(float deltaTime) {
    if (m_Value >= 0)
        return;
    m_Timer += deltaTime;
    if (m_Timer <= m_Interval)
        return;
    m_Timer = 0;
    if (const Handle<Character> owner = Owner())
        owner->EnqueueCommand(Make<AddSpCommand>(m_Value));
}

// Paralysis

void Paralysis::Register() {
    RegisterFlags({Flag::ForceIdle, Flag::MoveForbid, Flag::TapAttackForbid, Flag::FlickSkillForbid,
                   Flag::LongTapSkillForbid, Flag::PartyChangeForbid, Flag::ExSkillForbid});
}

void Paralysis::Unregister() {
    if (const Handle<Character> owner = Owner())
        owner->EnqueueCommand(Make<ActionCommand>(MotionKey::Idle, 0, false));
}

void Paralysis::OnUpdate(float /*deltaTime*/) {
    if (const Handle<Character> owner = Owner(); owner && owner->CurrentSequenceType() == MotionKey::Idle)
        owner->EnqueueCommand(Make<ActionCommand>(MotionKey::Paralysis, 0, false));
}

// Stop

void Stop::OnInitialize() {
    const Ptr<RestrictionEnchantModule> restriction = Buffs ? Buffs->Restriction() : nullptr;
    if (!restriction)
        return;
    m_Flags = {Flag::ForceIdle,          Flag::MoveForbid,        Flag::TapAttackForbid,         Flag::FlickSkillForbid,
               Flag::LongTapSkillForbid, Flag::PartyChangeForbid, Flag::ReserveOpmonSkillForbid, Flag::ExSkillForbid};
    for (const Flag flag : m_Flags)
        restriction->Register(flag);
    restriction->Run();
}

void Stop::OnDeinitialize() {
    const Ptr<RestrictionEnchantModule> restriction = Buffs ? Buffs->Restriction() : nullptr;
    if (!restriction)
        return;
    for (const Flag flag : m_Flags)
        restriction->Unregister(flag);
    m_Flags.clear();
    restriction->Stop();
}

Ptr<EnchantEffectModule> CreateAbnormalStateModule(AdditionalEffectType type) {
    switch (type) {
    case AdditionalEffectType::Poison:
    case AdditionalEffectType::HighPoison:
    case AdditionalEffectType::DeadlyPoison:
        return Make<Poison>();
    case AdditionalEffectType::Fear:
        return Make<Fear>();
    case AdditionalEffectType::Paralysis:
        return Make<Paralysis>();
    case AdditionalEffectType::Stop:
        return Make<Velk::Stop>();
    default:
        return nullptr;
    }
}

} // namespace Velk
