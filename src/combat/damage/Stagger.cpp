/*
 * Decides when a character flinches and plays the motion, working in two phases. PreCalculate
 * writes stagger entries into the DamageValue of a hit; OnDamage later filters by attacker and
 * hands the hit to OnDamageStagger, which reads those entries back. Players carry a bare yes-or-no
 * flag, while enemies add up wince points, with a pre-calculated total running ahead of the
 * applied one. Update ends the flinch once the damage motion is no longer current. Enemy damage
 * handling finishes with the behaviour-change check, which can refill, cleanse and restart the
 * enemy.
 */
#include "combat/damage/Stagger.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/enemies/EnemyParameter.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/Blow.h"
#include "combat/damage/BreakModule.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/enchant/GrantEnchant.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/skills/ISkillModel.h"
#include "engine/core/format/Format.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

namespace {

// A character without a BreakModule counts as not breaking.
bool IsBreaking(const Character& character) {
    const Ptr<BreakModule> breakModule = character.GetModule<BreakModule>();
    return breakModule && breakModule->IsBreaking();
}

bool IsBlowActive(const Character& character) {
    const Ptr<Blow> blow = character.GetModule<Blow>();
    return ExistsAndActive(blow);
}

// Gives null when the character, its parameter or the pinned enemy parameter is absent, so callers
// use the result as an "is an enemy" test too.
Ptr<EnemyParameter> EnemyOf(const Handle<Character>& character) {
    return character && character->Parameter() ? character->Parameter()->EnemyParameter.Pin() : nullptr;
}

} // namespace

// ---- The base ----

void Stagger::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    m_CurrentStaggerType = StaggerType::None;
}

// Active super armor switches the handling off; a module without a character, or a character
// without super armor, leaves it on.
bool Stagger::IsEnableHandle() const {
    const Ptr<SuperArmor> superArmor = m_Character ? m_Character->GetSuperArmor() : nullptr;
    return !superArmor || !superArmor->IsActive();
}

// Needs an attached character, since the handle is used without a test. Both flinch starters ask
// this first, so a downed or breaking character keeps its current motion.
bool Stagger::IsPlayingDownMotion() const {
    return m_Character->State() == CharacterState::Down || IsBreaking(*m_Character);
}

bool Stagger::IsCurrentStaggerSequence() const {
    const MotionKey current = m_Character->CurrentSequenceType();
    return current == MotionKey::DamageSmall || current == MotionKey::DamageBig;
}

// Starts only from StaggerType::None, so repeated small hits do not restart a flinch that is still
// playing.
void Stagger::OnSmallStagger() {
    if (m_CurrentStaggerType != StaggerType::None || IsPlayingDownMotion())
        return;
    m_Character->PlayAnimation(MotionKey::DamageSmall, 0, 0, false, 0, {}, {});
    m_CurrentStaggerType = StaggerType::Small;
    SetActive(true);
}

// Unlike the small flinch, this may replace a small one in progress; only another big one, or a
// down or break state, holds it back.
void Stagger::OnBigStagger() {
    if (m_CurrentStaggerType == StaggerType::Big || IsPlayingDownMotion())
        return;
    m_Character->PlayAnimation(MotionKey::DamageSmall, 0, 0, false, 0, {}, {});
    m_CurrentStaggerType = StaggerType::Big;
    SetActive(true);
}

// The receive setting counts only outside a break; during a break this filter is skipped.
// EnemyStagger still tests for None itself before it adds points.
void Stagger::OnDamage(const HitProcessInfo& hitProcessInfo) {
    if (!IsBreaking(*m_Character)) {
        if (m_CurrentReceiveStagger == DamageReceiveState::None)
            return;
        if (m_CurrentReceiveStagger == DamageReceiveState::OnlyBoss) {
            // Only an attacker with an enemy parameter that is not a boss is turned away. An
            // attacker without one passes, so OnlyBoss does not shut out players.
            const Ptr<EnemyParameter> attacker = EnemyOf(hitProcessInfo.fromCharacter);
            if (attacker && !attacker->IsBoss)
                return;
        }
    }
    OnDamageStagger(hitProcessInfo);
}

void Stagger::OnDirectDamage(const DamageValue& damageValue) {
    OnDirectDamageStagger(damageValue);
}

// The flinch has no timer of its own: it lasts exactly as long as the current sequence is
// DamageSmall or DamageBig. Clearing the type here is what lets the next small flinch start.
void Stagger::Update() {
    if (IsCurrentStaggerSequence())
        return;
    m_CurrentStaggerType = StaggerType::None;
    SetActive(false);
}

// ---- Players ----

void PlayerStagger::PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) {
    if (damage.IsGuarded() || m_Character->IsInvincible() || damage.IsBlow)
        return;
    // Players have no gauge, so the entry carries 0 points and only its activation flag matters.
    // Guarded hits, invincible characters and blows leave no entry, and OnDamageStagger then does
    // nothing.
    if (hitProcessInfo.IsShrinkSmallAttack() || hitProcessInfo.IsShrinkBigAttack())
        damage.AddExtraStatusDamage(ExtraStatusType::Stagger, 0, true);
}

void PlayerStagger::OnDamageStagger(const HitProcessInfo& hitProcessInfo) {
    ExtraStatusDamage entry;
    if (hitProcessInfo.damageValue->TryGetExtraStatusDamage(ExtraStatusType::Stagger, entry) && entry.Activate)
        OnSmallStagger();
}

// ---- Enemies ----

void EnemyStagger::OnAttach(Character& character) {
    m_CurrentBehaviorChangeTiming = 0;
    Stagger::OnAttach(character);
}

// Keeps the given maximum twice: the working copy grows with flinches, and the default lets
// OnReset undo that growth.
void EnemyStagger::SetStaggerPoint(int point) {
    m_CurrentStaggerPoint = 0;
    m_PreCalcStaggerPoint = 0;
    m_DefaultMaxStaggerPoint = point;
    m_MaxStaggerPoint = point;
}

// The special gauge runs down from the given points, unlike the normal one, which fills up. The
// type must not be None, because PreCalculate takes None to mean that no special gauge is set.
void EnemyStagger::SetSpecialStagger(int point, StaggerType staggerType, float physicalStaggerRate,
                                     float magicalStaggerRate) {
    m_CurrentSpecialStaggerPoint = point;
    m_PreCalcSpecialStaggerPoint = point;
    m_SpecialStaggerType = staggerType;
    m_PhysicalSpecialStaggerRate = physicalStaggerRate;
    m_MagicalSpecialStaggerRate = magicalStaggerRate;
}

void EnemyStagger::UnsetSpecialStagger() {
    m_CurrentSpecialStaggerPoint = 0;
    m_PreCalcSpecialStaggerPoint = 0;
    m_SpecialStaggerType = StaggerType::None;
    m_PhysicalSpecialStaggerRate = 1;
    m_MagicalSpecialStaggerRate = 1;
}

// Restores the original maximum and forgets the behaviour-change steps already taken. The special
// gauge is left to UnsetSpecialStagger.
void EnemyStagger::OnReset() {
    m_CurrentStaggerPoint = 0;
    m_PreCalcStaggerPoint = 0;
    m_CurrentBehaviorChangeTiming = 0;
    m_MaxStaggerPoint = m_DefaultMaxStaggerPoint;
}

void EnemyStagger::OnDeactive() {
    m_CurrentStaggerPoint = 0;
    m_PreCalcStaggerPoint = 0;
    // Makes the next flinch harder to cause: a maximum of 100 becomes 110, then 121. The cast
    // drops the fraction, so a maximum below 10 stays as it is.
    m_MaxStaggerPoint = static_cast<int>(ADD_REWINCE * static_cast<float>(m_MaxStaggerPoint));
}

// Points are collected only while the enemy is neither flinching nor being blown, so hits during a
// reaction do not count towards the next one.
void EnemyStagger::PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) {
    if (damage.IsGuarded() || m_CurrentStaggerType == StaggerType::Big)
        return;
    if (IsActive() || IsBlowActive(*m_Character))
        return;
    const Ptr<AttackData> attack = hitProcessInfo.GetAttackData();
    const Ptr<ISkillModel> skill = attack ? attack->skill() : nullptr;
    int wince = 0;
    // The attack's power acts as a percentage of the skill's wince points, rounded down: 33 points
    // at power 50 give 16. A hit without a skill, or one that rounds to 0, adds no entry.
    if (skill)
        wince = static_cast<int>(
            std::floor(static_cast<float>(skill->GetWincePoint() * attack->attackActionModel()->WincePower) * 0.01f));
    if (wince == 0)
        return;
    // The running total includes hits that are calculated but not yet applied. With a maximum of
    // 100, two hits of 60 give 60 and 120, so the second is marked to activate even if the first
    // has not landed. Reaching exactly 100 is not enough.
    m_PreCalcStaggerPoint += wince;
    damage.AddExtraStatusDamage(ExtraStatusType::Stagger, wince, m_PreCalcStaggerPoint > m_MaxStaggerPoint);
    if (m_SpecialStaggerType == StaggerType::None)
        return;
    // The rates scale only the special gauge; the normal entry above keeps the full points. Other
    // attack types count unscaled. A wince of 1 at rate 0.5 becomes 0 and adds no special entry.
    if (attack->AttackType() == AttackType::MagicalAttack)
        wince = static_cast<int>(static_cast<float>(wince) * m_MagicalSpecialStaggerRate);
    else if (attack->AttackType() == AttackType::PhysicalAttack)
        wince = static_cast<int>(static_cast<float>(wince) * m_PhysicalSpecialStaggerRate);
    if (wince <= 0)
        return;
    m_PreCalcSpecialStaggerPoint -= wince;
    // The special gauge activates when it reaches 0 or less, so 10 points are used up by a wince
    // of exactly 10.
    damage.AddExtraStatusDamage(ExtraStatusType::SpecialStagger, wince, m_PreCalcSpecialStaggerPoint < 1);
}

void EnemyStagger::OnDamageStagger(const HitProcessInfo& hitProcessInfo) {
    if (m_CurrentReceiveStagger != DamageReceiveState::None) {
        bool activate = false;
        ExtraStatusDamage entry;
        if (hitProcessInfo.damageValue->TryGetExtraStatusDamage(ExtraStatusType::Stagger, entry)) {
            m_CurrentStaggerPoint += entry.Value;
            // Brings the running total back in line with what has really been applied.
            m_PreCalcStaggerPoint = m_CurrentStaggerPoint;
            activate = entry.Activate;
        }
        if (hitProcessInfo.damageValue->TryGetExtraStatusDamage(ExtraStatusType::SpecialStagger, entry)) {
            m_CurrentSpecialStaggerPoint -= entry.Value;
            m_PreCalcSpecialStaggerPoint = m_CurrentSpecialStaggerPoint;
            activate = activate || entry.Activate;
        }
        // The state is tested again because a flinch or blow may have started since PreCalculate
        // set the flag. The points stay counted even if no flinch follows.
        if (activate && !IsActive() && !IsBlowActive(*m_Character))
            OnSmallStagger();
    }
    UpdateBehaviorChange();
}

void EnemyStagger::OnDirectDamageStagger(const DamageValue& /*damageValue*/) {
    UpdateBehaviorChange();
}

void EnemyStagger::UpdateBehaviorChange() {
    const Ptr<EnemyParameter> enemy = EnemyOf(m_Character);
    if (!enemy || !enemy->HasBehaviorChangeTiming())
        return;
    if (IsActive() || IsBlowActive(*m_Character))
        return;
    // The step follows from the HP left after the hit. Falling from step 0 straight to step 2
    // gives a single change with count 2. A change held back by a flinch or blow waits for the
    // next damage, as this is called only from damage handling.
    const int count = enemy->GetCurrentBehaviorChangeCount(m_Character->Status()->Hp());
    if (m_CurrentBehaviorChangeTiming >= count)
        return;
    // Stored before the change runs, so the same step cannot start again.
    m_CurrentBehaviorChangeTiming = count;
    OnBehaviorChange(count);
}

// Relies on UpdateBehaviorChange having checked that the character is an enemy. HP is set to the
// value of the step, whatever the hit left.
void EnemyStagger::OnBehaviorChange(int count) {
    const Ptr<EnemyParameter> enemy = EnemyOf(m_Character);
    m_Character->Status()->SetHp(enemy->GetBehaviorChangeHpValue(count));

    auto invincible = Make<AdditionalEffectModel>();
    invincible->Type = AdditionalEffectType::Invincible;
    invincible->TargetType = AdditionalEffectTargetType::MySelf;
    invincible->RangeType = AdditionalEffectRangeType::Single;
    invincible->Duration = static_cast<int>(INVINCIVLE_TIME_ON_BEHAVIOR_CHANGE);
    if (const Ptr<IGrantEnchant> grant = m_Character->GetGrantEnchant())
        grant->Apply(invincible, nullptr, m_Character);

    if (const Ptr<BreakModule> breakModule = m_Character->GetModule<BreakModule>())
        breakModule->ForceFullRecover();

    if (const Ptr<EnchantStatus> enchant = m_Character->GetEnchantStatus()) {
        for (const AdditionalEffectType type :
             {AdditionalEffectType::Poison, AdditionalEffectType::HighPoison, AdditionalEffectType::DeadlyPoison,
              AdditionalEffectType::Freeze, AdditionalEffectType::Incineration})
            enchant->RemoveEnchant(type);
        enchant->ResetAllAccumulatedValue();
    }

    const Ptr<SequencePlayer>& player = m_Character->GetSequencePlayer();
    if (player) {
        // Drops the name forced by an earlier step first; otherwise a step without a motion of its
        // own would replay the old one. Count 2 looks for "restart_002".
        player->RemoveForceChangeKeyName(MotionKey::Restart);
        const std::string name = Format("restart_{0:D3}", count);
        if (player->HasMotion(name))
            player->SetForceChangeKeyName(MotionKey::Restart, name);
    }
    const bool hasRestart = player && player->HasMotionKey(MotionKey::Restart, 0);
    // Played directly and not through OnSmallStagger, so neither the stagger type nor the active
    // state changes here. DamageSmall stands in when no restart motion exists.
    m_Character->PlayAnimation(hasRestart ? MotionKey::Restart : MotionKey::DamageSmall, 0, 0, false, 0, {}, {});
}

} // namespace Velk
