/*
 * Takes damage from the queued commands through to a character's HP and to the modules that react
 * to it. A hit goes through the pre-handlers, the HP change, the handlers and then the event, all
 * sharing one damage value, so what an earlier stage writes is what a later one reads. Direct
 * damage starts at the HP change and so never meets DamageCut, which is a pre-handler. Commands
 * also return their pooled data in Dispose.
 */
#include "combat/damage/Damage.h"

#include "combat/damage/DamageCommand.h"

#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/status/CharacterStatus.h"

namespace Velk {

void Damage::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
}

void Damage::AddHandler(const Ptr<IDamageHandleModule>& module, bool isModifier) {
    // PreCalculate casts every entry of this list to `IDamageModifier`, so the flag may be true
    // only for a module that implements it.
    if (isModifier)
        m_ModifierList.Add(module);
    m_HandlerList.Add(module);
}

void Damage::RemoveHandler(const IDamageHandleModule& module) {
    // The flag given to AddHandler isn't stored, so removal goes to both lists.
    m_ModifierList.Remove(module);
    m_HandlerList.Remove(module);
}

void Damage::PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damageValue) {
    const auto& modifiers = m_ModifierList.GetEnumerable();
    for (size_t i = 0; i < modifiers.size(); ++i) {
        const Ptr<IDamageHandleModule> handler = modifiers[i];
        if (handler->IsEnableHandle())
            handler.As<IDamageModifier>()->PreCalculate(hitProcessInfo, damageValue);
    }
}

void Damage::OnDamage(HitProcessInfo& hitProcessInfo, bool remoteDamage) {
    if (!IsActive() || !m_Character || m_Character->IsDead())
        return;
    const auto& preHandlers = m_PreHandlerList.GetEnumerable();
    for (size_t i = 0; i < preHandlers.size(); ++i) {
        const Ptr<IPreDamageHandleModule> handler = preHandlers[i];
        if (handler->IsEnableHandle())
            handler->OnPreDamage(hitProcessInfo);
    }
    // Remote damage leaves HP alone, but the handlers and the event still run, so the hit is shown
    // and counted here too.
    if (!remoteDamage) {
        CharacterStatus& status = *m_Character->Status();
        // HP must be lowered after the pre-handlers, whose cuts are already in GetDamage(), and
        // before the handlers, which see the new HP.
        status.SetHp(status.Hp() - hitProcessInfo.damageValue->GetDamage());
    }
    const auto& handlers = m_HandlerList.GetEnumerable();
    for (size_t i = 0; i < handlers.size(); ++i) {
        const Ptr<IDamageHandleModule> handler = handlers[i];
        if (handler->IsEnableHandle())
            handler->OnDamage(hitProcessInfo);
    }
    onDamage(hitProcessInfo);
}

void Damage::OnDamage(DamageValue& damageValue, bool remoteDamage) {
    if (!IsActive() || !m_Character)
        return;
    if (!remoteDamage) {
        CharacterStatus& status = *m_Character->Status();
        status.SetHp(status.Hp() - damageValue.GetValue());
    }
    const auto& handlers = m_HandlerList.GetEnumerable();
    for (size_t i = 0; i < handlers.size(); ++i) {
        const Ptr<IDamageHandleModule> handler = handlers[i];
        if (handler->IsEnableHandle())
            handler->OnDirectDamage(damageValue);
    }
    onDirectDamage(damageValue, m_Character);
}

void DamageCommand::Execute(Character& character) {
    if (const Ptr<Damage> damage = character.GetDamage())
        damage->OnDamage(*m_HitProcessInfo, false);
}

void DamageCommand::Dispose() {
    if (m_HitProcessInfo->damageValue)
        m_HitProcessInfo->damageValue->Dispose();
    m_HitProcessInfo->ReleasePassiveAdditionalEffects();
}

bool DamageCommand::IsBlow() const {
    return m_HitProcessInfo->damageValue && m_HitProcessInfo->damageValue->IsBlow;
}

bool DamageCommand::IsActivateBreak() const {
    ExtraStatusDamage entry;
    // The order matters: `entry` is filled in by the lookup, so Activate may be read only after it
    // has succeeded.
    return m_HitProcessInfo->damageValue &&
           m_HitProcessInfo->damageValue->TryGetExtraStatusDamage(ExtraStatusType::Break, entry) && entry.Activate;
}

void DirectDamageCommand::Execute(Character& character) {
    if (const Ptr<Damage> damage = character.GetDamage())
        damage->OnDamage(*m_DamageValue, false);
}

void DirectDamageCommand::Dispose() {
    m_DamageValue->Dispose();
}

void DamageCut::OnPreDamage(HitProcessInfo& hitProcessInfo) {
    DamageValue& damage = *hitProcessInfo.damageValue;
    const Ptr<EnchantStatus> enchant = m_Character ? m_Character->GetEnchantStatus() : nullptr;
    if (enchant && enchant->IsInvincible()) {
        damage.SetDamageValue(0);
        // Only invincibility also drops the extra status damage, such as break. A guarded or
        // flinch-only hit loses its HP damage below but keeps those entries.
        damage.ClearExtraStatusDamages();
        return;
    }
    if (damage.IsShrinkOnly() || damage.IsGuarded()) {
        damage.SetDamageValue(0);
        return;
    }
    if (!m_Character)
        return;
    const Ptr<Velk::EnemyParameter> enemy =
        m_Character->Parameter() ? m_Character->Parameter()->EnemyParameter.Pin() : nullptr;
    if (!enemy || !enemy->HasBehaviorChangeTiming())
        return;
    const int hp = m_Character->Status()->Hp();
    const int count = enemy->GetCurrentBehaviorChangeCount(hp);
    const int step = enemy->GetBehaviorChangeHpValue(count + 1);
    // HP is still the value before the hit. With 1000 HP and the next step at 700 the cap is 301:
    // a hit of 500 becomes 301 and leaves 699, just past the step, while a hit of 200 stays 200.
    damage.SetDamageValue(std::min(hp - step + 1, damage.GetValue()));
}

} // namespace Velk
