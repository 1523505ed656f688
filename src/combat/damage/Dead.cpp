/*
 * Follows a character from the hit that will kill it to the end of its dying motion. PreCalculate
 * sums the damage of pending hits and marks the lethal one in advance; OnDamage then clears the
 * sum and switches the module on once HP is below 1. Being active drives the rest: Update asks for
 * the dying motion, and the subscription taken in OnActive reports when the death loop is reached.
 * Reason is set before SetActive, so listeners of onActivate can already read it.
 */
#include "combat/damage/Dead.h"

#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/BreakModule.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyUnitModel.h"

namespace Velk {

void Dead::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
}

void Dead::PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) {
    // Several hits may be calculated before one is applied, so their damage adds up: at 100 HP,
    // hits of 60 and 50 reach 110 and the second is marked lethal. Later hits then return early on
    // m_WillDie.
    m_PreCalculateDamage += damage.GetValue();
    if (m_PreCalculateDamage < m_Character->Status()->Hp() || m_WillDie)
        return;
    const Ptr<BreakModule> breakModule = m_Character->GetModule<BreakModule>();
    damage.AddExtraStatusDamage(ExtraStatusType::Dead, ExistsAndActive(breakModule) ? 1 : 0, true);
    m_WillDie = true;
    const Handle<Character>& attacker = hitProcessInfo.fromCharacter;
    // Any pairing other than a player killed by an enemy leaves the id from an earlier death in
    // place.
    if (m_Character->CharacterType() == CharacterParameter::CharacterType::Player && attacker &&
        attacker->CharacterType() == CharacterParameter::CharacterType::Enemy) {
        const Ptr<EnemyParameter> enemy = attacker->Parameter()->EnemyParameter.Pin();
        if (enemy && enemy->EnemyUnitModel)
            m_LastAttackEnemyId = enemy->EnemyUnitModel->EnemyId;
    }
}

void Dead::OnDamage(const HitProcessInfo& hitProcessInfo) {
    OnDirectDamage(*hitProcessInfo.damageValue);
}

void Dead::OnDirectDamage(const DamageValue& /*damageValue*/) {
    m_PreCalculateDamage = 0;
    if (!IsActive() && ShouldDead()) {
        Reason = DeadReason::Damage;
        SetActive(true);
    }
}

void Dead::Activate(DeadReason reason) {
    Reason = reason;
    SetActive(true);
}

void Dead::ImmediatelyDead(DeadReason reason) {
    Reason = reason;
    SetActive(true);
    m_Character->PlayAnimation(MotionKey::DeadLoop, 0, 0, true, 0, {}, {});
}

bool Dead::IsPlayableDead() const {
    const MotionKey current = m_Character->CurrentSequenceType();
    return !Velk::IsDead(current) && !IsToDeadLoop(current);
}

bool Dead::ShouldDead() const {
    return m_Character->Status()->Hp() < 1;
}

void Dead::InvokeOnEndMotion() {
    onEndMotion(m_Character);
}

void Dead::OnActive() {
    m_SequenceSubscription = m_Character->onChangeCurrentSequence.Subscribe(this, [this] { OnChangeSequence(); });
    onActivate();
    onActivateWithCharacter(m_Character);
    OnActivate();
}

void Dead::OnDeactive() {
    m_WillDie = false;
    m_SequenceSubscription.Dispose();
    onDeactivate();
    OnDeactivate();
}

void Dead::OnReset() {
    m_WillDie = false;
}

void Dead::Update() {
    // Checked on each tick, so a motion that takes over during death gives way to the dying motion
    // again, while a death motion already running is not restarted.
    if (IsPlayableDead())
        m_Character->PlayAnimation(MotionKey::Dead, 0, 0, false, 0, {}, {});
    OnUpdate();
}

void Dead::OnChangeSequence() {
    if (m_Character->CurrentSequenceType() == MotionKey::DeadLoop)
        InvokeOnEndMotion();
}

} // namespace Velk
