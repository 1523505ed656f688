/*
 * Runs the gauge and the firing of a character's extreme skill. Hits and damage taken both feed
 * AddExtremeSkillPoint, which caps the gauge and reports when it is full. PlayExtremeSkill then
 * checks MayFire and switches the module on; OnActive empties the gauge, starts the clock and
 * queues the skill's command, and Update counts down until it switches the module off again.
 */
#include "actors/skills/ExtremeSkill.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/ComboHandler.h"
#include "actors/control/PlayerActionCommand.h"
#include "actors/targeting/TargetingSelector.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/tuning/ClientConfig.h"
#include "engine/core/Clock.h"

namespace Velk {

namespace {

constexpr float PER_CENT = 100;

} // namespace

void ExtremeSkill::Initialize(const Ptr<PlayerSkillModel>& skill, int extremeSkillTime) {
    if (!skill)
        return;
    m_ExSkillModel = skill;
    m_SkillTime = static_cast<float>(extremeSkillTime);
}

void ExtremeSkill::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    m_SqrRange = DEFAULT_RANGE * DEFAULT_RANGE;
    m_HitAttack = character.onHitAttack.Subscribe(this, &ExtremeSkill::OnHitAttack);
    m_DamageToOmegaDrivePoint = ClientConfig::GetDamageToOmegaDrivePoint();
    m_CanExSkillOnTutorial = true;
}

void ExtremeSkill::OnDetach() {
    m_HitAttack = {};
}

// A full gauge returns early, so onMaxPoint fires once per filling. At 990 points, adding 30
// passes the limit and is cut back to 1000.
void ExtremeSkill::AddExtremeSkillPoint(float points) {
    if (IsMaxPoint())
        return;
    m_CurrentExtremeSkillPoint += points;
    onChangePoint();
    if (!IsMaxPoint())
        return;
    m_CurrentExtremeSkillPoint = EX_SKILL_MAX_VALUE;
    onMaxPoint();
}

void ExtremeSkill::ClearExtremeSkillPoint() {
    m_CurrentExtremeSkillPoint = 0;
    onChangePoint();
}

void ExtremeSkill::OnHitAttack(const HitProcessInfo& hit) {
    if (!m_CanExSkillOnTutorial)
        return;
    const Ptr<AttackData> attack = hit.GetAttackData();
    const Ptr<ISkillModel> skill = attack ? attack->skill() : nullptr;
    if (!skill)
        return;
    const Ptr<PlayerSkillStatusModel> status = skill->PlayerSkillStatus();
    // Skills that cost no SP earn nothing, nor do hits landed while the extreme skill runs.
    if (!status || status->ConsumedSp == 0 || IsActive() || IsMaxPoint())
        return;
    // Only the first hit of one attack counts; an attack the combo handler does not know counts too.
    const Ptr<ComboHandler> combo = m_Character ? m_Character->Optional().Combo.Module() : nullptr;
    if (combo && combo->GetHitCount(attack->totalAttackCount) > 1)
        return;
    const auto points = static_cast<float>(status->OmegaDrivePoint);
    AddExtremeSkillPoint(points);
    onIncreasePointOnHit(hit.toCharacter, points);
}

void ExtremeSkill::OnDamage(const HitProcessInfo& hitProcessInfo) {
    const Ptr<CharacterStatus> status = m_Character ? m_Character->Status() : nullptr;
    if (!status || !hitProcessInfo.damageValue || status->HpMax() <= 0)
        return;
    // The gain follows the share of maximum HP lost, not the raw damage. With a factor of 3.75,
    // 200 damage against 2000 HP is 0.1, or 10 per cent, and gives 37.5 points. The HpMax test
    // above keeps the division from zero.
    const float lost = static_cast<float>(hitProcessInfo.damageValue->GetValue()) / static_cast<float>(status->HpMax());
    AddExtremeSkillPoint(m_DamageToOmegaDrivePoint * (lost * PER_CENT));
}

bool ExtremeSkill::MayFire() const {
    if (IsActive() || !IsMaxPoint() || !m_CanExSkillOnTutorial || !m_Character)
        return false;
    const Character& character = *m_Character;
    if (const Ptr<EnchantStatus> enchant = character.GetEnchantStatus(); enchant && !enchant->CanExSkill())
        return false;
    // Any one of the three is enough: free to attack, an attack that may pass into the next skill,
    // or a sequence that allows the extreme skill.
    return character.CanAttack() || character.canTransitionToNextSkillAttack || CanTransitionToExSkill;
}

void ExtremeSkill::PlayExtremeSkill() {
    if (!MayFire())
        return;
    // The target is refreshed before activation, so that the command queued by OnActive starts
    // from a current one. MayFire has already made sure that m_Character is there.
    if (const Ptr<TargetingSelector> selector = m_Character->Optional().TargetingSelector.Module())
        selector->ForceUpdateOnPlayAttack(Vector3::Zero(), m_SqrRange, m_SqrRange, true);
    ++m_TotalExtremeSkillCount;
    SetActive(true);
}

void ExtremeSkill::OnActive() {
    if (!m_ExSkillModel) {
        SetActive(false);
        return;
    }
    // The gauge is emptied before onChangePoint, so listeners read 0 points.
    m_CurrentExtremeSkillPoint = 0;
    onChangePoint();
    m_TimeLeft = m_SkillTime;
    if (m_Character)
        m_Character->EnqueueCommand(Make<PlayerActionCommand>(m_ExSkillModel, true, false, 0, 0, nullptr, true));
    onPlayExtremeSkill();
}

void ExtremeSkill::OnDeactive() {
    // Cleared before the callbacks, so that GetTimeLeftRate gives 0 to their listeners, also when
    // the skill is ended early.
    m_TimeLeft = 0;
    onChangePoint();
    onEndExtremeSkill();
}

void ExtremeSkill::Update() {
    m_TimeLeft -= Clock::DeltaTime();
    if (m_TimeLeft <= 0)
        SetActive(false);
}

} // namespace Velk
