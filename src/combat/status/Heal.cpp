/*
 * Raises HP and SP, at once or over time. Timed heals build a `HealInfo` and queue a `HealCommand`
 * on the receiving character; when the command runs, `Heal::OnHeal` caps and writes the HP, then
 * tells handlers, effect and listeners. A group heal calls `OnHeal` directly on each target. SP
 * skips this path: a landed hit or an `AddSpCommand` writes it straight to the status.
 */
#include "combat/status/Heal.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterTransform.h"
#include "actors/companions/OptionMonsterSkillModule.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/players/PlayerParameter.h"
#include "assets/resources/ResourceManager.h"
#include "assets/visual/VisualAssetData.h"
#include "assets/visual/VisualAssetDirector.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/enchant/BuffStatus.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/passive/IPassiveSkillStatus.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/skills/ISkillModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/tuning/ClientConfig.h"
#include "engine/core/Clock.h"
#include "ingame/flow/InGameManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/InGameEffectDefine.h"
#include "presentation/sound/SoundIds.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

namespace {

constexpr int PLAYER_HEAL_SE = SE_ID::HEAL;
constexpr int SP_DRAIN_SE = SE_ID::DIRECT_MP_DAMAGE;

// An empty handle, a character of another type or an enemy whose model is not there yet counts as
// no threat.
bool IsThreatEnemy(const Handle<Character>& target) {
    if (!target || target->CharacterType() != CharacterParameter::CharacterType::Enemy)
        return false;
    const Ptr<EnemyParameter> enemy = target->Parameter()->EnemyParameter.Pin();
    return enemy && enemy->EnemyUnitModel && enemy->EnemyUnitModel->Enemy() && enemy->EnemyUnitModel->IsThreat();
}

float RecoverSpRateOf(MountType type) {
    switch (type) {
    case MountType::Strike:
        return ClientConfig::GetRecoverSpRateOnStrikeType();
    case MountType::Power:
        return ClientConfig::GetRecoverSpRateOnPowerType();
    case MountType::Wide:
        return ClientConfig::GetRecoverSpRateOnWideType();
    case MountType::HeavyMagic:
        return ClientConfig::GetRecoverSpRateOnHeavyMagicType();
    case MountType::RapidMagic:
        return ClientConfig::GetRecoverSpRateOnRapidMagicType();
    default:
        // Other mount types get a neutral factor, so their SP gain stays as computed.
        return 1;
    }
}

} // namespace

// The order matters to observers: HP is already written when the handlers run, and `onRecover`
// comes last. They receive the requested amount, not the gained one: at 90 of 100 HP a heal of 30
// ends at 100, yet `info.RecoverHp` still says 30.
void Heal::OnHeal(const HealInfo& info) {
    if (!m_Character || m_Character->IsDead())
        return;
    CharacterStatus& status = *m_Character->Status();
    status.SetHp(std::min(status.Hp() + info.RecoverHp, m_Character->GetCurrentMaxHp()));
    // The index loop rereads the size and holds its own `Ptr`, so a handler that changes the list
    // while it is being called leaves no stale iterator behind.
    for (size_t i = 0; i < m_HandlerList.size(); ++i) {
        const Ptr<IHealHandleModule> handler = m_HandlerList[i];
        if (handler->IsEnableHandle())
            handler->OnHeal(info);
    }
    if (info.PlayHealEffect)
        PlayHealEffect();
    onRecover(info, m_Character);
}

// Matches by address, so a module can pass itself. Every entry for it goes, and an unknown module
// changes nothing.
void Heal::RemoveHandler(const IHealHandleModule& module) {
    std::erase_if(m_HandlerList, [&](const Ptr<IHealHandleModule>& m) { return m.Get() == &module; });
}

void Heal::PlayHealEffect() {
    if (!m_Character || !m_Character->GetSceneObject()->IsActiveInHierarchy())
        return;
    const Handle<Transform>& transform = m_Character->GetTransform();
    // Divides out the transform's own scale, as the effect is attached to it: a radius of 3 on a
    // scale of 1.5 gives 2. Only x is read, which presumes a uniform scale.
    const float scale = m_Character->GetTargetRadius() / transform->LocalScale().x;
    m_Character->EffectPlayer()->PlayOneShotAndTrack(InGameEffectDefine::ENEMY_HEAL_EFFECT_HASH,
                                                     m_Character->GetPosition(), Quaternion::Identity(),
                                                     Vector3::One() * scale, transform);
    if (CharacterManager::IsValid() && CharacterManager::I()->CurrentPlayerCharacter() == m_Character)
        SoundManager::PlaySE(PLAYER_HEAL_SE);
}

// A character without a `Heal` module ignores the command.
void HealCommand::Execute(Character& character) {
    if (const Ptr<Heal> heal = character.GetHeal())
        heal->OnHeal(*m_Info);
}

void GroupHealCommand::Execute() {
    // A `percent` of 0 marks a flat heal, for which the loop leaves `RecoverHp` as the caller set
    // it.
    const int percent = m_IsPercentageRecovery ? m_Info->RecoverHp : 0;
    for (const Handle<Character>& target : m_Targets) {
        if (!target)
            continue;
        // Multiplies before dividing, because 25 / 100 alone would be 0 in integers: 25 percent of
        // 410 gives 10250 / 100 = 102, the fraction dropped. The one `HealInfo` is rewritten for
        // each target, so a handler must not keep a reference to it and read the amount later.
        if (percent > 0)
            m_Info->RecoverHp = percent * target->GetCurrentMaxHp() / 100;
        if (const Ptr<Heal> heal = target->GetHeal())
            heal->OnHeal(*m_Info);
    }
    m_Info->RecoverHp = percent;
}

void RegeneHealModule::OnActive() {
    m_StartCharacterHp = m_Character->Status()->Hp();
    // Zero makes the first healing update show the effect immediately instead of after a full
    // `EFFECT_FREQ`.
    m_NextEffectShotTimeLeft = 0;
    // Drops the fraction left from an earlier walk.
    m_PendingRecovery = 0;
}

void RegeneHealModule::Update() {
    if (InGameManager::IsValid() && InGameManager::I()->Mode() == InGameMode::Multi)
        return;
    const CharacterStatus& status = *m_Character->Status();
    if (status.Hp() >= m_Character->GetCurrentMaxHp())
        return;
    const float dt = Clock::DeltaTime();
    auto info = Make<HealInfo>();
    // Whole points are healed and the rest carried, so that small enemies and high frame rates heal at the rate too.
    m_PendingRecovery += dt * static_cast<float>(status.HpMax()) * m_RecoveryRate;
    // With 1000 maximum HP, a rate of 0.025 and a frame of 0.02 s, each frame adds 0.5, so the
    // queued amounts run 0, 1, 0, 1.
    info->RecoverHp = static_cast<int>(m_PendingRecovery);
    m_PendingRecovery -= static_cast<float>(info->RecoverHp);
    info->EnableEffectUI = false;
    // The effect is paced by the timer below; leaving this on would start one with every frame's
    // heal.
    info->PlayHealEffect = false;
    m_Character->EnqueueCommand(Make<HealCommand>(info));
    m_NextEffectShotTimeLeft -= dt;
    if (m_NextEffectShotTimeLeft <= 0) {
        if (const Ptr<Heal> heal = m_Character->GetHeal())
            heal->PlayHealEffect();
        m_NextEffectShotTimeLeft = EFFECT_FREQ;
    }
}

void HPRegeneration::OnInitialize() {
    // Rounds to whole seconds, one heal for each. In the default rounding mode halves go to the
    // even number, so 2.5 gives 2 and 3.5 gives 4. Without `Param` the total is 0, which also
    // keeps `OnUpdate` from touching the null pointer.
    m_TotalHealCount = Param ? static_cast<int>(std::nearbyint(Param->DurationTime)) : 0;
    m_CurrentHealCount = 0;
}

void HPRegeneration::OnUpdate(float /*deltaTime*/) {
    // Heal n is due at n seconds of total elapsed time, so frame lengths cause no drift. One call
    // queues one heal at most: at 3.2 s with one heal done, this update and the next deliver the
    // second and third.
    if (m_CurrentHealCount < m_TotalHealCount &&
        Param->TotalElapsedTime >= static_cast<float>((m_CurrentHealCount + 1) * HealIntervalSec)) {
        ++m_CurrentHealCount;
        QueueHeals(1);
    }
}

// Pays out what is still due: with 3 of 5 heals done, 2 are queued together. A dead or vanished
// owner forfeits them.
void HPRegeneration::OnDeinitialize() {
    const Handle<Character> owner = Buffs ? Buffs->Owner() : Handle<Character>();
    if (owner && !owner->IsDead())
        QueueHeals(m_TotalHealCount - m_CurrentHealCount);
    // Marks everything as delivered, so a repeated call queues nothing more.
    m_CurrentHealCount = m_TotalHealCount;
}

// Queues separate commands rather than one sum, so each heal is capped and reported by itself. A
// count of 0 does nothing.
void HPRegeneration::QueueHeals(int count) {
    const Handle<Character> owner = Buffs ? Buffs->Owner() : Handle<Character>();
    if (!owner)
        return;
    for (int i = 0; i < count; ++i) {
        auto info = Make<HealInfo>();
        info->RecoverHp = RecoverHpValue();
        owner->EnqueueCommand(Make<HealCommand>(info));
    }
}

void SpRecoverModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    m_Subscription = character.onHitAttack.Subscribe(this, &SpRecoverModule::OnHitAttack);
    m_RecoverSpRateOnThreatEnemy = 1;
    BindMountType();
}

// Tried on attach and again on each hit, since the player parameter may not exist when the module
// is attached. Once it succeeds, later calls return at once.
void SpRecoverModule::BindMountType() {
    if (m_IsMountTypeBound || !m_Character || !m_Character->Parameter())
        return;
    if (const Ptr<PlayerParameter> player = m_Character->Parameter()->PlayerParameter.Pin()) {
        m_RecoverSpRateOnThreatEnemy = RecoverSpRateOf(player->MountType);
        m_IsMountTypeBound = true;
    }
}

void SpRecoverModule::OnHitAttack(const HitProcessInfo& hit) {
    if (!m_Character)
        return;
    BindMountType();
    const Ptr<EnchantStatus> enchant = m_Character->GetEnchantStatus();
    if (enchant && !enchant->CanSpRecover())
        return;
    const Ptr<AttackData> attackData = hit.GetAttackData();
    const Ptr<ISkillModel> skill = attackData ? attackData->skill() : nullptr;
    if (!skill)
        return;
    const Ptr<PlayerSkillStatusModel> skillStatus = skill->PlayerSkillStatus();
    // A skill that recovers no SP of its own ends here, so it does not get the tap bonus either.
    if (!skillStatus || skillStatus->RecoveredSp <= 0)
        return;
    CharacterStatus& status = *m_Character->Status();
    float gain = status.TotalRecoverSpRate() * static_cast<float>(skillStatus->RecoveredSp);
    // The tap bonus joins after the recovery rate and before the threat factor, and the fraction
    // is cut only at the end. With a rate of 1.5, 3 recovered SP and a bonus of 2 the gain is 6.5:
    // 6 SP normally, or 13 against a threat enemy at factor 2.
    if (skill->GetCommandType() == ComboCommandType::Tap)
        gain += static_cast<float>(status.PassiveSkillStatus()->TapAttackSpRegain());
    if (IsThreatEnemy(hit.toCharacter))
        gain *= m_RecoverSpRateOnThreatEnemy;
    status.SetSp(status.Sp() + static_cast<int>(gain));
}

void AddSpCommand::Execute(Character& character) {
    CharacterStatus& status = *character.Status();
    // The drain sound is skipped when there is no SP left to take.
    if (m_Value < 0 && status.Sp() != 0)
        SoundManager::PlaySE(SP_DRAIN_SE, 1, 1, false, character.GetTransform());
    status.SetSp(status.Sp() + m_Value);
}

} // namespace Velk

namespace Velk {

// The first heal comes at once, from the call at the end, so a duration of 3 heals at 0, 1 and 2
// seconds. Even a duration of 0 gives that one heal.
void PeriodicHeal::Apply(const AdditionalEffectModel& param) {
    if (IsActive())
        return;
    // Squared once here so that `HealOnce` can compare squared distances without a root.
    m_SqrRange = static_cast<float>(param.Range * param.Range);
    m_RecoverHpValue = param.Value;
    m_AdaptiveBonus = param.AdaptiveBonus;
    m_TotalHealCount = static_cast<int>(std::nearbyint(static_cast<float>(param.Duration)));
    m_CurrentHealCount = 0;
    m_ElapsedTime = 0;
    // Comes after the counters are set, so that activation and the updates it allows start from
    // fresh values.
    SetActive(true);
    if (param.DecorationId > 0 && ResourceManager::IsValid() && ResourceManager::I()->VisualDirector()) {
        m_VisualAssetData = ResourceManager::I()->VisualDirector()->Get(param.DecorationId);
        if (m_VisualAssetData && m_VisualAssetData->HasActivatedEffect() && EffectManager::IsValid()) {
            const VisualAssetData::EffectInfo& info = m_VisualAssetData->m_ActivatedEffectInfo;
            if ((m_Effect = EffectManager::I()->GetEffect(info.EffectHash))) {
                EffectHandler::Channels channels;
                channels.Position.Track = true;
                channels.Scale.Freeze = true;
                // If the named node is missing, the effect follows the character's own transform.
                const Handle<Transform> node = m_Character->Transforms()->Find(info.NodeName);
                m_Effect->SetupSelectTrack(channels, node ? node : m_Character->GetTransform(), Vector3::Zero(),
                                           Quaternion::Identity(), Vector3::One() * static_cast<float>(param.Range));
                m_Effect->Play();
            }
        }
    }
    HealOnce();
}

void PeriodicHeal::OnActive() {
    // Ends the heal when the option monster's skill completes; heals not yet given are dropped,
    // not paid out.
    if (const Ptr<OptionMonsterSkillModule> skill = m_Character->GetModule<OptionMonsterSkillModule>())
        m_CompletionSubscription = skill->onComp.Subscribe(this, [this] { SetActive(false); });
}

void PeriodicHeal::OnDeactive() {
    m_CompletionSubscription.Dispose();
    if (m_Effect) {
        m_Effect->Stop(false, false);
        m_Effect->Release();
    }
    // Clears the released effect, so the next activation, which may have no decoration, cannot
    // stop it a second time.
    m_Effect = nullptr;
}

void PeriodicHeal::Update() {
    m_ElapsedTime += Clock::DeltaTime();
    // After the last heal the module stays on for `DEACTIVATE_DELAY`, so a three-heal run ends
    // shortly after 2.3 seconds.
    if (m_ElapsedTime > DEACTIVATE_DELAY && m_CurrentHealCount >= m_TotalHealCount) {
        SetActive(false);
        return;
    }
    if (m_ElapsedTime >= HealIntervalSec && m_CurrentHealCount < m_TotalHealCount) {
        // Subtracts rather than zeroes, so the overshoot counts toward the next heal: 1.02 s
        // leaves 0.02.
        m_ElapsedTime -= HealIntervalSec;
        HealOnce();
    }
}

void PeriodicHeal::HealOnce() {
    // Counted before the manager check, so the run still comes to its end when there is no manager
    // to supply allies.
    ++m_CurrentHealCount;
    if (!CharacterManager::IsValid())
        return;
    const std::vector<Handle<Character>> allies = CharacterManager::I()->FindAll(m_Character->GroupType(), true, true);
    const Vector3 center = m_Character->RootTransform()->Position();
    const ElementalType element = m_Character->Status()->Element();
    for (const Handle<Character>& ally : allies) {
        // The bound is exclusive: with a range of 5, an ally exactly 5 away has a squared distance
        // of 25 and gets nothing.
        if (!ally || (ally->RootTransform()->Position() - center).SqrMagnitude() >= m_SqrRange)
            continue;
        auto info = Make<HealInfo>();
        info->Grantor = m_Character;
        // Allies of the healer's element get the bonus on top: a value of 100 with a bonus of 20
        // gives them 120 and the rest 100.
        info->RecoverHp = m_RecoverHpValue + (ally->Status()->Element() == element ? m_AdaptiveBonus : 0);
        ally->EnqueueCommand(Make<HealCommand>(info));
    }
}

void PeriodicHealActivateCommand::Execute(Character& character) {
    if (const Ptr<PeriodicHeal> heal = character.GetModule<PeriodicHeal>())
        heal->Apply(*m_Param);
}

} // namespace Velk
