/*
 * Keeps the summed passive-skill values of a character in step with the skills that are enabled.
 * The module borrows the skill list from the unit's ability, offers hits to the skills before
 * damage and resets them afterwards, and ticks their durations in Update. When one of these steps
 * changes what counts, it asks the ability to refresh, and RefreshEnabledSkills rebuilds the
 * character's status and those of its live bullets. PreDamageCalculate and PostDamageCalculate
 * must be called as a pair around a hit.
 */
#include "combat/passive/PassiveSkillModule.h"

#include "actors/character/Character.h"
#include "actors/party/PlayerUnitAbility.h"
#include "combat/passive/PassiveSkill.h"
#include "combat/passive/PassiveSkillStatusSets.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/party/UserPartyUnitModel.h"
#include "engine/core/Clock.h"

namespace Velk {

// The status.

PassiveSkillStatus::PassiveSkillStatus(const Ptr<UserPartyUnitModel>& userPartyUnit) {
    // Without a party unit the dummy set stands in, so m_PassiveSkillStatusSet is never null.
    if (userPartyUnit)
        m_PassiveSkillStatusSet = Make<PlayerUnitPassiveSkillStatusSet>(*userPartyUnit);
    else
        m_PassiveSkillStatusSet = Make<DummyPassiveSkillStatusSet>();
    Reset();
}

Ptr<PassiveSkillStatus> PassiveSkillStatus::CreatePassiveSkill(const Handle<Character>& target,
                                                               PassiveSkillTargetType targetType,
                                                               const std::vector<Ptr<PassiveSkill>>& skills) {
    // Built without a party unit, so it sums into the dummy set. It is filled once here and
    // registered nowhere for later updates.
    const auto status = Make<PassiveSkillStatus>(nullptr);
    status->Update(target, targetType, skills);
    return status;
}

void PassiveSkillStatus::Reset() {
    m_PassiveSkillStatusSet->Reset();
    m_EnabledDurationPassiveSkillList.clear();
}

void PassiveSkillStatus::Update(const Handle<Character>& target, PassiveSkillTargetType targetType,
                                const std::vector<Ptr<PassiveSkill>>& skills) {
    // The sums are rebuilt from nothing, so a skill that has been switched off drops out without
    // being subtracted.
    Reset();
    for (const Ptr<PassiveSkill>& skill : skills) {
        if (!skill || !skill->IsEnable)
            continue;
        // Both levels must be on: a hit-limited detail of an enabled skill counts only while a hit
        // has switched it on, and one-shot details never do.
        for (const Ptr<PassiveSkillDetail>& detail : skill->Details)
            if (detail->IsEnable && CheckPassiveSkillDetailType(target, targetType, *detail, *skill))
                m_PassiveSkillStatusSet->Add(skill->OwnerType, *detail->Model);
        // Skills on global time are left out, so this status does not count their duration down.
        if (skill->HasDuration() && !skill->IsGlobalTime)
            m_EnabledDurationPassiveSkillList.push_back(skill);
    }
    // Raised after the loop, so that handlers read finished sums.
    m_OnChangedValue();
}

bool PassiveSkillStatus::TickPassiveSkillDuration() {
    if (m_EnabledDurationPassiveSkillList.empty())
        return false;
    // Only noted, with no early return, so that the remaining skills still lose their time in this
    // frame. The refresh waits for the caller, because Update clears the list this loop walks.
    bool expired = false;
    const float deltaTime = Clock::DeltaTime();
    for (const Ptr<PassiveSkill>& skill : m_EnabledDurationPassiveSkillList)
        if (!skill->TickDuration(deltaTime))
            expired = true;
    return expired;
}

const IPassiveSkillValue& PassiveSkillStatus::Values() const {
    return *m_PassiveSkillStatusSet;
}

// The module.

PassiveSkillModule::PassiveSkillModule(Ptr<UserPartyUnitModel> userPartyUnit)
    : m_UserPartyUnit(std::move(userPartyUnit)), m_Status(Make<PassiveSkillStatus>(m_UserPartyUnit)) {}

const std::vector<Ptr<PassiveSkill>>& PassiveSkillModule::PassiveSkills() const {
    if (const Ptr<PlayerUnitAbility> ability = m_PlayerUnitAbility.Pin())
        return ability->PassiveSkillList();
    // An empty member list, so that a reference can be returned even when the ability is gone.
    return m_NoSkills;
}

void PassiveSkillModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    switch (character.CharacterType()) {
    case CharacterParameter::CharacterType::Player:
        m_TargetType = PassiveSkillTargetType::Self;
        break;
    case CharacterParameter::CharacterType::Enemy:
        m_TargetType = PassiveSkillTargetType::Enemy;
        break;
    case CharacterParameter::CharacterType::OptionMonster:
        m_TargetType = PassiveSkillTargetType::OptionMonster;
        break;
    // Other character types keep the target type they had.
    default:
        break;
    }
    // The character's status gets the module's own object, which is later updated in place, so it
    // need not be handed over again.
    if (const Ptr<CharacterStatus> status = character.Status())
        status->SetPassiveSkillStatus(m_Status);
}

void PassiveSkillModule::OnDestroy() {
    if (const Ptr<PlayerUnitAbility> ability = m_PlayerUnitAbility.Pin())
        ability->OnDestroy();
}

void PassiveSkillModule::OnUpdateValue(const Action<>& handler, bool add) {
    if (add)
        m_Status->OnChangedValue().Add(handler);
    else
        m_Status->OnChangedValue().Remove(handler);
}

void PassiveSkillModule::Update() {
    // Refreshes once however many skills ran out in this frame, and not at all while none did.
    if (m_Status->TickPassiveSkillDuration())
        if (const Ptr<PlayerUnitAbility> ability = m_PlayerUnitAbility.Pin())
            ability->UpdatePassiveSkillStatus();
}

void PassiveSkillModule::PreDamageCalculate(Character& player, Character& enemy, HitProcessInfo& hitProcessInfo,
                                            AttackData& attackData) {
    m_IsDamageTriggerApplying = false;
    // A copy: the skills may change the list's owner while they run.
    const std::vector<Ptr<PassiveSkill>> skills = PassiveSkills();
    // The flag is not tested in the condition, so later skills still see the hit after an earlier
    // one has applied.
    for (const Ptr<PassiveSkill>& skill : skills)
        if (skill && skill->IsDamageTrigger && skill->PreDamageCalclate(player, enemy, hitProcessInfo, attackData))
            m_IsDamageTriggerApplying = true;
    // The refresh must come before the damage is worked out, or the details just switched on would
    // be missing from the sums.
    if (m_IsDamageTriggerApplying)
        if (const Ptr<PlayerUnitAbility> ability = m_PlayerUnitAbility.Pin())
            ability->UpdatePassiveSkillStatus();
}

void PassiveSkillModule::PostDamageCalculate() {
    // If no skill applied, no hit-limited detail was switched on, so there is nothing to undo and
    // the refresh is saved.
    if (!m_IsDamageTriggerApplying)
        return;
    const std::vector<Ptr<PassiveSkill>> skills = PassiveSkills();
    for (const Ptr<PassiveSkill>& skill : skills)
        if (skill && skill->IsDamageTrigger)
            skill->PostDamageCalclate();
    m_IsDamageTriggerApplying = false;
    // The second refresh takes the hit's details out of the sums again; without it they would
    // count for whatever follows.
    if (const Ptr<PlayerUnitAbility> ability = m_PlayerUnitAbility.Pin())
        ability->UpdatePassiveSkillStatus();
}

void PassiveSkillModule::RefreshEnabledSkills(const std::vector<Ptr<PassiveSkill>>& skills) {
    m_Status->Update(m_Character, m_TargetType, skills);
    // Bullets in flight have sums of their own, which would otherwise keep the values from their
    // launch.
    for (const Ptr<BulletPassiveSkillStatus>& bullet : m_BulletPassiveSkillStatuses)
        bullet->Update(m_Character);
}

Ptr<IPassiveSkillStatus> PassiveSkillModule::CreateBulletPassiveSkillStatus(const Ptr<ISkillModel>& skill) {
    Ptr<IPassiveSkillStatusSet> set;
    if (m_UserPartyUnit)
        set = Make<PlayerUnitPassiveSkillStatusSet>(*m_UserPartyUnit);
    else
        set = Make<DummyPassiveSkillStatusSet>();
    const auto status = Make<BulletPassiveSkillStatus>(set);
    // The skills are picked with the bullet's skill in view and must be set before Update sums
    // them.
    status->SetPassiveSkills(PassiveSkills(), skill.Get());
    status->Update(m_Character);
    // The module shares ownership from here on and refreshes the status until OnDestroyBullet
    // removes it, so each bullet's end has to be reported.
    m_BulletPassiveSkillStatuses.push_back(status);
    return status;
}

void PassiveSkillModule::OnDestroyBullet(const Ptr<IPassiveSkillStatus>& status) {
    // Both sides are compared as the interface type; a status that is not in the list removes
    // nothing.
    std::erase_if(m_BulletPassiveSkillStatuses,
                  [&](const Ptr<BulletPassiveSkillStatus>& live) { return Ptr<IPassiveSkillStatus>(live) == status; });
}

Ptr<IPassiveSkillStatus> PassiveSkillModule::CreatePermanentPassiveSkillStatus() {
    std::vector<Ptr<PassiveSkill>> permanent;
    for (const Ptr<PassiveSkill>& skill : PassiveSkills())
        if (skill && skill->IsPermanent())
            permanent.push_back(skill);
    // Null means that there are no permanent skills, which callers must allow for.
    if (permanent.empty())
        return nullptr;
    // Summed over the unit, so that the unit's constant numbers count its permanent skills.
    const auto status = Make<PassiveSkillStatus>(m_UserPartyUnit);
    // A snapshot: it is not kept by the module, so RefreshEnabledSkills does not touch it.
    status->Update(m_Character, m_TargetType, permanent);
    return status;
}

Ptr<AdditionalEffectModel> PassiveSkillModule::CurrentEffect(AdditionalEffectType type, int32_t id,
                                                             Ptr<AdditionalEffectModel>& cache) {
    const int value = m_Status->GetAbnormalEffectAddValue(type);
    // No effect at present. The cache is kept, so the same model is returned if the effect comes
    // back with equal numbers.
    if (value == 0)
        return nullptr;
    const int duration = m_Status->GetAbnormalEffectDuration(type);
    if (cache && cache->Value == value && cache->Duration == duration)
        return cache;
    // A change makes a new model instead of editing the cached one, because effect lists filled
    // earlier may still hold it. Going from value 20 to 30 leaves the old model at 20.
    cache = Make<AdditionalEffectModel>();
    cache->AdditionalEffectId = id;
    cache->Type = type;
    cache->Value = value;
    cache->Duration = duration;
    cache->DecorationId = m_Status->GetAbnormalEffectDecorationId(type);
    return cache;
}

// Appends up to three effects and leaves existing entries alone. Each type has its own cache, so a
// change of poison does not replace the burn or freeze model.
void PassiveSkillModule::SetAbnormalEffect(std::vector<Ptr<AdditionalEffectModel>>& effects) {
    if (const auto poison = CurrentEffect(AdditionalEffectType::Poison, POISON_EFFECT_ID, m_PoisonModel))
        effects.push_back(poison);
    if (const auto burn =
            CurrentEffect(AdditionalEffectType::Incineration, INCINERATION_EFFECT_ID, m_IncinerationModel))
        effects.push_back(burn);
    if (const auto freeze = CurrentEffect(AdditionalEffectType::Freeze, FREEZE_EFFECT_ID, m_FreezeModel))
        effects.push_back(freeze);
}

} // namespace Velk
