/*
 * Keeps a break gauge that hits fill and time drains, and puts the character into a timed break
 * when the gauge is full or a breakable region gives way. PreCalculate works out the hit's break
 * damage against an estimate that can run ahead of the real gauge; OnDamage applies the stored
 * entry and may call OnStartBreak. Update counts a break down to OnBreakEnd or, outside one,
 * drains the gauge no lower than the weak damage. The limits come from an EnemyParameter that may
 * arrive after attachment, so BindParameter is tried at several points.
 */
#include "combat/damage/BreakModule.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/players/PlayerParameter.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/Guard.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/status/BattleStatus.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/ISkillModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/tuning/ClientConfig.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "presentation/sound/SoundIds.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

namespace {

constexpr int THREAT_BREAK_SE = SE_ID::THREAT_ENEMY_BREAK;
constexpr int BREAK_SE = SE_ID::COMMON_ENEMY_BREAK;

// A null at any step gives null, so callers need to test the record alone.
Ptr<EnemyModel> EnemyRecordOf(const Ptr<EnemyParameter>& parameter) {
    return parameter && parameter->EnemyUnitModel ? parameter->EnemyUnitModel->Enemy() : nullptr;
}

} // namespace

void BreakModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    NEXT_BREAK_INCREASE_RATE = ClientConfig::GetNextBreakIncreaseRate();
    NEXT_BREAK_INCREASE_COUNT = ClientConfig::GetNextBreakIncreaseMaxCount();
    BindParameter();
    ResetBreakPoint();
}

// Does its work once and afterwards returns true straight away. A character without an
// EnemyParameter stays unbound, and PreCalculate then gives it no break damage.
bool BreakModule::BindParameter() {
    if (m_CharacterParameter)
        return true;
    m_CharacterParameter =
        m_Character && m_Character->Parameter() ? m_Character->Parameter()->EnemyParameter.Pin() : nullptr;
    if (!m_CharacterParameter)
        return false;
    // Has to come before the loop below, which copies m_ParameterBreakTime into each effect so
    // that it lasts as long as the break.
    SetParameter(m_CharacterParameter->MaxBreakPoint(), m_CharacterParameter->BreakHpRegen(),
                 m_CharacterParameter->BreakTime());
    m_EnchantEffectParameterList.clear();
    m_EnchantEffectModules.clear();
    if (const Ptr<EnemyModel> enemy = EnemyRecordOf(m_CharacterParameter)) {
        // Both lists hold one slot per id in the same order, so an index means the same effect in
        // each. An id of 0, or one without a record, leaves its slot empty, and OnStartBreak skips
        // it.
        m_EnchantEffectParameterList.resize(enemy->BreakAdditionalEffectIds.size());
        m_EnchantEffectModules.resize(enemy->BreakAdditionalEffectIds.size());
        for (size_t i = 0; i < enemy->BreakAdditionalEffectIds.size(); ++i) {
            const int id = enemy->BreakAdditionalEffectIds[i];
            const Ptr<AdditionalEffectModel> record = id != 0 ? Database::I().GetAdditionalEffectModel(id) : nullptr;
            if (!record)
                continue;
            auto parameter = Make<EnchantEffectParameter>();
            parameter->SetParameter(record, m_Character, nullptr, nullptr);
            parameter->SetDuration(m_ParameterBreakTime);
            m_EnchantEffectParameterList[i] = parameter;
        }
    }
    // An enemy whose parameter arrives after its modules gets the size that its pool's reset would give.
    if (m_MaxBreakPoint <= 0)
        m_MaxBreakPoint = m_ParameterMaxBreakPoint;
    return true;
}

// Changes the base values and the durations of effects already made. The gauge's present size,
// m_MaxBreakPoint, is left alone and picks up the new base at the end of a break or on a reset.
void BreakModule::SetParameter(int maxBreakPoint, int decreasePerSec, float breakTime) {
    m_ParameterMaxBreakPoint = static_cast<float>(maxBreakPoint);
    m_DecreaseBreakPointPerSec = static_cast<float>(decreasePerSec);
    m_ParameterBreakTime = breakTime;
    for (const Ptr<EnchantEffectParameter>& parameter : m_EnchantEffectParameterList) {
        if (parameter)
            parameter->SetDuration(breakTime);
    }
}

// The gauge counts upward, from 0 for undamaged to m_MaxBreakPoint for full. Both tallies drop
// together; otherwise the next PreCalculate would go on counting from old damage.
void BreakModule::ResetBreakPoint() {
    m_CurrentBreakPoint = 0;
    m_PreCalculatedBreakPoint = 0;
}

void BreakModule::ForceFullRecover() {
    OnReset();
    // The reset empties the gauge even below the weak damage, so it is lifted back to that floor.
    m_CurrentBreakPoint = std::max(m_CurrentBreakPoint, m_WeakDamage);
}

// rate is the filled share, cut to a whole number: 0.5 of 125 gives 62. Even a rate of 1 starts no
// break here; the next hit with break damage does, because PreCalculate then finds the estimate at
// the limit.
void BreakModule::ForceSetBreakPoint(float rate) {
    m_CurrentBreakPoint = static_cast<float>(static_cast<int>(m_MaxBreakPoint * rate));
    m_PreCalculatedBreakPoint = m_CurrentBreakPoint;
}

// Healing lowers the gauge, but not past the weak damage: healing 30 from 50 with a floor of 25
// stops at 25.
void BreakModule::HealBreakPoint(float value) {
    m_CurrentBreakPoint = std::max(m_CurrentBreakPoint - value, m_WeakDamage);
}

void BreakModule::HealRateBreakPoint(float rate) {
    m_CurrentBreakPoint = std::max(m_CurrentBreakPoint - m_MaxBreakPoint * rate, m_WeakDamage);
}

// Raising the floor pulls the gauge up with it. Lowering it leaves the gauge where it is, for
// Update to drain.
void BreakModule::SetWeakDamage(float damage) {
    m_WeakDamage = damage;
    if (m_WeakDamage > m_CurrentBreakPoint)
        m_CurrentBreakPoint = m_WeakDamage;
}

// This is the filled share, so 30 of 120 gives 0.25. A gauge without a size yields 0 instead of a
// division by zero.
float BreakModule::GetBreakPointLeftRate() const {
    return m_MaxBreakPoint > 0 ? m_CurrentBreakPoint / m_MaxBreakPoint : 0.0f;
}

float BreakModule::GetWeakPointRate() const {
    return m_MaxBreakPoint > 0 ? m_WeakDamage / m_MaxBreakPoint : 0.0f;
}

float BreakModule::GetBreakTimeLeftRate() const {
    return m_ParameterBreakTime > 0 ? m_CurrentBreakTime / m_ParameterBreakTime : 0.0f;
}

// The factor applies to player attackers whose hit meets every condition the enemy sets; a
// condition left at None or null asks for nothing. An EasyBreakPower of 150 gives 1.5, and any
// mismatch gives the neutral 1.
float BreakModule::CalcCriticalBreak(const HitProcessInfo& hit) const {
    const Ptr<EnemyModel> enemy = EnemyRecordOf(m_CharacterParameter);
    const Ptr<AttackData> attack = hit.GetAttackData();
    const Ptr<ISkillModel> skill = attack ? attack->skill() : nullptr;
    const Handle<Character>& attacker = hit.fromCharacter;
    if (!enemy || !skill || !attacker || attacker->CharacterType() != CharacterParameter::CharacterType::Player)
        return 1;
    if (enemy->EasyBreakAttackType != AttackType::None && enemy->EasyBreakAttackType != attack->AttackType())
        return 1;
    const Ptr<PlayerParameter> player = attacker->Parameter()->PlayerParameter.Pin();
    if (enemy->EasyBreakMountType != MountType::None && (!player || enemy->EasyBreakMountType != player->MountType))
        return 1;
    // One match among the skill's three elements is enough.
    const ElementalType element = enemy->EasyBreakElementalType;
    if (element != ElementalType::None && element != skill->GetElementType1() && element != skill->GetElementType2() &&
        element != skill->GetElementType3())
        return 1;
    if (enemy->EasyBreakCommandType != ComboCommandType::None && enemy->EasyBreakCommandType != skill->GetCommandType())
        return 1;
    if (enemy->EasyBreakPlayerSkill && enemy->EasyBreakPlayerSkill->PlayerSkillId != skill->SkillModelId())
        return 1;
    return static_cast<float>(enemy->EasyBreakPower) * 0.01f;
}

// Rounds down twice. A break point of 35 with a BreakPower of 150 is 52.5, so b is 52 at a chain
// multiplier of 1. With a guard rate of 0.25, an attacker rate of 1 and a critical factor of 1.5,
// the result is 0.75 * 78 = 58.5, returned as 58.
int BreakModule::CalcCurrentBreakDamage(const HitProcessInfo& hit, float criticalFactor) const {
    const Ptr<AttackData> attack = hit.GetAttackData();
    const Ptr<ISkillModel> skill = attack ? attack->skill() : nullptr;
    if (!skill)
        return 0;
    const float b =
        std::floor(attack->skillChainBreakMultiplier *
                   (static_cast<float>(skill->GetBreakPoint() * attack->attackActionModel()->BreakPower) * 0.01f));
    if (b == 0)
        return 0;
    const Ptr<Guard> guard = m_Character->GetModule<Guard>();
    // The guard rate is looked up by the name of the struck collider's object, so a hit without a
    // collider is not reduced.
    const float g =
        guard && hit.hitCollider ? guard->GetBreakGuardRate(hit.hitCollider->GetSceneObject()->Name(), hit) : 0.0f;
    float a = hit.fromStatus ? hit.fromStatus->BreakAtkRate() : 1.0f;
    if (IsCurrentIncreaseBreakDamage())
        a *= INCREASE_BREAK_DAMAGE_RATE;
    return static_cast<int>((1 - g) * (a * b * criticalFactor));
}

void BreakModule::PreCalculate(const HitProcessInfo& hit, DamageValue& damage) {
    if (!IsReseiveBreak || !BindParameter())
        return;
    const float c = CalcCriticalBreak(hit);
    const int d = CalcCurrentBreakDamage(hit, c);
    if (d == 0)
        return;
    if (c > 1)
        damage.SetCritiacalBreakDamage();
    bool activate = false;
    // Adding to the estimate lets a second hit that is calculated before the first one lands count
    // on top of it. With a limit of 100, hits of 60 and 50 reach 110, and the second is marked as
    // the one that starts the break.
    m_PreCalculatedBreakPoint += static_cast<float>(d);
    if (m_PreCalculatedBreakPoint >= m_MaxBreakPoint) {
        damage.SetBreakStartAttack();
        activate = true;
    }
    // A region has its own points, lowered here and not in OnDamage. Once below 1 it is switched
    // off and triggers a break even if the gauge is not full; clearing IsBreakable keeps that from
    // happening again on the next hit.
    CharacterRegionStatus& region = m_Character->Status()->GetRegionStatus(hit.hitCollider);
    if (region.IsBreakable) {
        region.BreakPoint -= d;
        if (region.BreakPoint < 1) {
            region.IsBreakable = false;
            region.SetObjectActive(false);
            activate = true;
        }
    }
    damage.AddExtraStatusDamage(ExtraStatusType::Break, d, activate);
}

void BreakModule::OnDamage(const HitProcessInfo& hit) {
    if (m_Character->IsDead() || !IsReseiveBreak)
        return;
    ExtraStatusDamage entry;
    if (hit.damageValue->TryGetExtraStatusDamage(ExtraStatusType::Break, entry)) {
        m_CurrentBreakPoint += static_cast<float>(entry.Value);
        // From here the next PreCalculate counts from the damage really applied.
        m_PreCalculatedBreakPoint = m_CurrentBreakPoint;
        if (entry.Activate) {
            OnStartBreak();
            onBreakStartWithFromCharacter(hit.fromCharacter);
        }
    }
    // Hits without a Break entry get here too, so each hit on a living, receptive character
    // restarts both time windows.
    m_IncreaseBreakDamageTimeLeft = INCREASE_BREAK_DAMAGE_KEEP_TIME;
    m_DecreaseStopTimeLeft = DECREASE_STOP_MAX_TIME;
    if (hit.damageValue->IsForceIncreaseBreakDamage())
        IncreaseBreakDamageTotalTime += INCREASE_BREAK_DAMAGE_MAX_TIME;
}

void BreakModule::OnStartBreak() {
    // Another triggering hit during a break neither restarts its time nor raises the count.
    if (m_IsBreaking)
        return;
    m_IsBreaking = true;
    ++m_BreakCount;
    m_CurrentBreakTime = m_ParameterBreakTime;
    m_Character->PlayAnimation(MotionKey::Break, 0, 0, true, 0, {}, {});
    if (SoundManager::IsValid()) {
        const bool threat = m_CharacterParameter && m_CharacterParameter->EnemyUnitModel &&
                            m_CharacterParameter->EnemyUnitModel->Enemy() &&
                            m_CharacterParameter->EnemyUnitModel->IsThreat();
        SoundManager::PlaySEforUX(threat ? THREAT_BREAK_SE : BREAK_SE);
    }
    const Ptr<EnchantStatus> enchant = m_Character->GetEnchantStatus();
    for (size_t i = 0; i < m_EnchantEffectParameterList.size(); ++i) {
        // The applied modules are kept so that OnBreakEnd can take off these very instances.
        if (m_EnchantEffectParameterList[i] && enchant)
            m_EnchantEffectModules[i] = enchant->Apply(m_EnchantEffectParameterList[i], nullptr);
    }
    if (enchant)
        enchant->RemoveEnchant(AdditionalEffectType::Freeze);
    if (const Ptr<CharacterRenderer> renderer = m_Character->GetCharacterRenderer())
        renderer->SetPropertyAnimation(CharacterRenderer::PropertyAnimationKind::Break);
    // Raised last, so listeners find the break state, motion and effects already in place.
    onBreakStart();
}

void BreakModule::OnBreakEnd() {
    m_IsBreaking = false;
    m_DecreaseStopTimeLeft = 0;
    m_IncreaseBreakDamageTimeLeft = 0;
    IncreaseBreakDamageTotalTime = 0;
    ResetBreakPoint();
    if (m_IncreaseBreakCount < NEXT_BREAK_INCREASE_COUNT)
        ++m_IncreaseBreakCount;
    // Each finished break enlarges the gauge by a fixed step of the base size, up to
    // NEXT_BREAK_INCREASE_COUNT steps, without compounding. A base of 1000 and a rate of 0.25 give
    // 1250 after one break and 1500 after two.
    m_MaxBreakPoint = m_ParameterMaxBreakPoint +
                      static_cast<float>(m_IncreaseBreakCount *
                                         static_cast<int>(m_ParameterMaxBreakPoint * NEXT_BREAK_INCREASE_RATE));
    if (m_IsLoopEndOnBreakEnd)
        m_Character->EnqueueCommand(LoopEndCommand::Instance());
    const Ptr<EnchantStatus> enchant = m_Character->GetEnchantStatus();
    for (Ptr<EnchantEffectModule>& module : m_EnchantEffectModules) {
        // The effect's duration equals the break time, so it may have ended by itself already. The
        // slot is emptied either way, ready for the next break.
        if (module && enchant && module->IsActive())
            enchant->RemoveEnchant(module);
        module = nullptr;
    }
    if (const Ptr<CharacterRenderer> renderer = m_Character->GetCharacterRenderer())
        renderer->StopPropertyAnimation();
    onBreakEnd();
}

// During a break its timer alone runs; the gauge does not drain and the hit windows do not count
// down.
void BreakModule::Update() {
    const float dt = Clock::DeltaTime();
    if (m_IsBreaking) {
        m_CurrentBreakTime -= dt;
        if (m_CurrentBreakTime < 0)
            OnBreakEnd();
        return;
    }
    if (m_CurrentBreakPoint > m_WeakDamage) {
        // Soon after a hit the drain is scaled by DECREASE_STOP_RATE. The floor catches any
        // overshoot: a drain of 5 from 52 with a weak damage of 50 ends at 50.
        float drain = dt * m_DecreaseBreakPointPerSec;
        if (m_DecreaseStopTimeLeft > 0)
            drain *= DECREASE_STOP_RATE;
        m_CurrentBreakPoint = std::max(m_CurrentBreakPoint - drain, m_WeakDamage);
        m_PreCalculatedBreakPoint = m_CurrentBreakPoint;
    }
    if (m_DecreaseStopTimeLeft > 0)
        m_DecreaseStopTimeLeft = std::max(m_DecreaseStopTimeLeft - dt, 0.0f);
    // The total keeps growing as long as new hits arrive before the window closes. A gap that lets
    // it run out sets the total back to 0.
    if (m_IncreaseBreakDamageTimeLeft > 0) {
        m_IncreaseBreakDamageTimeLeft -= dt;
        IncreaseBreakDamageTotalTime += dt;
        if (m_IncreaseBreakDamageTimeLeft <= 0) {
            m_IncreaseBreakDamageTimeLeft = 0;
            IncreaseBreakDamageTotalTime = 0;
        }
    }
}

void BreakModule::OnReset() {
    // Comes first because the gauge size below is read from the values it fetches.
    BindParameter();
    IsReseiveBreak = true;
    m_MaxBreakPoint = m_ParameterMaxBreakPoint;
    m_IncreaseBreakCount = 0;
    ResetBreakPoint();
    if (m_IsBreaking)
        OnBreakEnd();
}

// Saves the gauge values but not a running break, its remaining time or the number of size
// increases.
void BreakModule::OnCreateBackupValue(CharacterModuleBackupValue& backup) {
    backup.SetValue(BackupName::CurrentBreakPoint, Value(m_CurrentBreakPoint));
    backup.SetValue(BackupName::PreCalculatedBreakPoint, Value(m_PreCalculatedBreakPoint));
    backup.SetValue(BackupName::CurrentWeakDamage, Value(m_WeakDamage));
}

void BreakModule::OnReturnBackupValue(CharacterModuleBackupValue& backup) {
    // Only the values present are read back; the others keep what this character has.
    for (const auto& [name, field] : {std::pair{BackupName::CurrentBreakPoint, &m_CurrentBreakPoint},
                                      std::pair{BackupName::PreCalculatedBreakPoint, &m_PreCalculatedBreakPoint},
                                      std::pair{BackupName::CurrentWeakDamage, &m_WeakDamage}})
        if (float value = 0; backup.TryGetValue(name, value))
            *field = value;
}

// Does nothing for a character that has no BreakModule.
void CureBreakPointCommand::Execute(Character& character) {
    if (const Ptr<BreakModule> breakModule = character.GetModule<BreakModule>())
        breakModule->HealBreakPoint(m_Value);
}

// The rate is a share of the gauge's full size, not of its current fill: 0.25 of a 200-point gauge
// heals 50.
void CureRateBreakPointCommand::Execute(Character& character) {
    if (const Ptr<BreakModule> breakModule = character.GetModule<BreakModule>())
        breakModule->HealRateBreakPoint(m_Rate);
}

} // namespace Velk
