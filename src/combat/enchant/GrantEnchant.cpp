/*
 * Carries the additional effects of a hit to the character that owns the GrantEnchant, and picks
 * the targets for effects with a range. PreCalculate writes abnormal-state amounts into the damage
 * value, OnPreDamage prepares special attacks, and OnDamage applies the effects, reading those
 * amounts back from the hit; an abnormal state that PreCalculate did not record adds nothing to
 * its meter. Buffs, debuffs and special states go on to the character's EnchantStatus. Heals and
 * other special effects become commands queued on the target or the grantor.
 */
#include "combat/enchant/GrantEnchant.h"

#include "actors/ai/AIController.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterManager.h"
#include "actors/targeting/Targeting.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/attack/Restraint.h"
#include "combat/damage/BreakModule.h"
#include "combat/enchant/AdditionalEffectParam.h"
#include "combat/enchant/BuffStatus.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/enchant/RestrictionEnchantModule.h"
#include "combat/passive/Summon.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/Heal.h"
#include "data/battle/AttackRecords.h"
#include "presentation/effects/InGameEffectDefine.h"

namespace Velk {

// Categories

namespace AdditionalEffectTypeExtension {

namespace {

// The lists below hold the raw values of the enum, so renumbering it means going through each of
// them.
bool IsIn(AdditionalEffectType type, std::initializer_list<int> values) {
    return std::ranges::find(values, static_cast<int>(type)) != values.end();
}

} // namespace

// Each buff is followed by a debuff at the next value: 4 and 5, 9 and 10, up to 36 and 37.
bool IsBuff(AdditionalEffectType type) {
    return IsIn(type, {4, 6, 9, 11, 13, 15, 17, 19, 21, 23, 28, 30, 32, 34, 36});
}

bool IsDebuff(AdditionalEffectType type) {
    return IsIn(type, {5, 7, 10, 12, 14, 16, 18, 20, 22, 24, 29, 31, 33, 35, 37});
}

// These do not start at once: they fill a meter first, and AbnormalStatusCulc applies the effect
// when the meter is full.
bool IsAbnormal(AdditionalEffectType type) {
    return IsIn(type, {0, 1, 2, 27, 43, 44, 45, 46, 47, 48, 49});
}

bool IsPoison(AdditionalEffectType type) {
    return IsIn(type, {0, 1, 2});
}

bool IsSpecialState(AdditionalEffectType type) {
    return IsIn(type, {38, 39, 50, 51, 52});
}

bool IsHeal(AdditionalEffectType type) {
    return IsIn(type, {8, 41, 42, 57});
}

// Contains all the heals, plus 26, 54 and 55. Apart from that overlap and the poisons within the
// abnormal states, each value from 0 to 57 belongs to one category only, so a new value needs a
// place in one of them or the dispatch passes it by.
bool IsSpecialEffect(AdditionalEffectType type) {
    return IsIn(type, {8, 26, 41, 42, 54, 55, 57});
}

bool IsSpecialAttack(AdditionalEffectType type) {
    return IsIn(type, {3, 25, 40, 53, 56});
}

// What a guard holds off. Buffs, special attacks, heals and special states pass.
bool IsGuardableEffect(AdditionalEffectType type) {
    return IsAbnormal(type) || IsDebuff(type);
}

} // namespace AdditionalEffectTypeExtension

using namespace AdditionalEffectTypeExtension;

namespace {

// Returns a bare pointer, which stays good only as long as the character keeps its EnchantStatus;
// use it within the call and do not store it.
AbnormalStatus* AbnormalOf(const Handle<Character>& character) {
    const Ptr<EnchantStatus> enchant = character ? character->GetEnchantStatus() : nullptr;
    return enchant ? enchant->AbnormalStatus().Get() : nullptr;
}

} // namespace

// A quick test that builds no list. It does not look inside the entries, so a list of nulls gives
// true here while GetModel gives false.
bool GrantEnchant::HasEffects(const HitProcessInfo& hitProcessInfo) {
    if (hitProcessInfo.passiveAdditionalEffects && !hitProcessInfo.passiveAdditionalEffects->empty())
        return true;
    const Ptr<AttackData> attackData = hitProcessInfo.GetAttackData();
    const Ptr<AttackActionModel> action = attackData ? attackData->attackActionModel() : nullptr;
    return action && !action->AdditionalEffectModels().empty();
}

// Collects the action's own effects first, then the passive ones. The grantor is the attacker in
// both cases and is left as it was when there are no effects.
bool GrantEnchant::GetModel(const HitProcessInfo& hitProcessInfo, std::vector<Ptr<AdditionalEffectModel>>& models,
                            Handle<Character>& grantor) {
    models.clear();
    const Ptr<AttackData> attackData = hitProcessInfo.GetAttackData();
    if (const Ptr<AttackActionModel> action = attackData ? attackData->attackActionModel() : nullptr;
        action && !action->AdditionalEffectModels().empty()) {
        models.insert(models.end(), action->AdditionalEffectModels().begin(), action->AdditionalEffectModels().end());
        grantor = hitProcessInfo.fromCharacter;
    }
    if (hitProcessInfo.passiveAdditionalEffects && !hitProcessInfo.passiveAdditionalEffects->empty()) {
        models.insert(models.end(), hitProcessInfo.passiveAdditionalEffects->begin(),
                      hitProcessInfo.passiveAdditionalEffects->end());
        grantor = hitProcessInfo.fromCharacter;
    }
    // Callers use the entries without a null check and rely on this.
    std::erase(models, nullptr);
    return !models.empty();
}

// Works out what the hit would add to the meter and records it in the damage; the meter itself is
// filled later, in AbnormalStatusCulc.
void GrantEnchant::PreAbnormalStatusCulc(const AdditionalEffectModel& effect, DamageValue& damage) {
    const Ptr<EnchantStatus> enchant = m_Owner ? m_Owner->GetEnchantStatus() : nullptr;
    AbnormalStatus* abnormal = AbnormalOf(m_Owner);
    if (!enchant || !abnormal || !enchant->CanAddAbnormalAccumulated(effect.Type))
        return;
    AbnormalAccumulatedValue* meter = abnormal->GetAccumulatedValue(effect.Type);
    if (!meter)
        return;
    int amount = meter->CulcAccumulatedValue(effect.Value);
    // For HighPoison the loop visits DeadlyPoison and HighPoison and stops: resisted amounts of 30
    // and 20 give 20. Poison goes through all three tiers, DeadlyPoison through its own alone. The
    // order from strongest to weakest is what makes the break right.
    if (IsPoison(effect.Type)) {
        // The smallest resisted amount over this tier and every stronger one; nothing once all of them run.
        using enum AdditionalEffectType;
        const AdditionalEffectType tiers[] = {DeadlyPoison, HighPoison, Poison};
        bool allActive = true;
        // Starts at the largest int so that the first tier's amount replaces it. The amount worked
        // out before counts again only through this type's own tier.
        amount = std::numeric_limits<int>::max();
        for (const AdditionalEffectType tier : tiers) {
            AbnormalAccumulatedValue* tierMeter = abnormal->GetAccumulatedValue(tier);
            allActive = allActive && tierMeter->IsActivate();
            amount = std::min(amount, tierMeter->CulcAccumulatedValue(effect.Value));
            if (tier == effect.Type)
                break;
        }
        if (allActive)
            return;
    }
    // A zero or negative amount leaves no record, and without one the later step does not touch
    // the meter.
    if (amount > 0)
        damage.AddExtraStatusDamage(AbnormalStatus::AdditionalEffectTypeToExtraStatusType(effect.Type), amount,
                                    meter->CheckActivate(amount));
}

void GrantEnchant::AbnormalStatusCulc(const HitProcessInfo& hitProcessInfo, const Ptr<AdditionalEffectModel>& effect,
                                      const Handle<Character>& grantor) {
    AbnormalStatus* abnormal = AbnormalOf(m_Owner);
    if (!abnormal || m_Owner->IsDead() || !hitProcessInfo.damageValue)
        return;
    AbnormalAccumulatedValue* meter = abnormal->GetAccumulatedValue(effect->Type);
    // A state that is already running takes no further build-up.
    if (!meter || meter->IsActivate())
        return;
    ExtraStatusDamage recorded;
    // Uses the recorded amount and does not work it out again, so the meter gets what the damage
    // value carries. A hit that was guarded in PreCalculate has no record and ends here.
    if (!hitProcessInfo.damageValue->TryGetExtraStatusDamage(
            AbnormalStatus::AdditionalEffectTypeToExtraStatusType(effect->Type), recorded))
        return;
    // The add must stay on the left: with the operands swapped, a set Activate flag would
    // short-circuit and the meter would not get its amount.
    if (meter->AddAccumulated(recorded.Value) || recorded.Activate) {
        const Ptr<AttackData> attackData = hitProcessInfo.GetAttackData();
        m_Owner->GetEnchantStatus()->Apply(effect, attackData ? attackData->skill() : nullptr, grantor);
    }
}

void GrantEnchant::PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) {
    Handle<Character> grantor;
    if (!m_Enabled || !GetModel(hitProcessInfo, m_Models, grantor))
        return;
    // Loops over a copy because m_Models is a shared buffer that GetModel refills; a nested hit on
    // the same object would otherwise change the list under the loop.
    for (const Ptr<AdditionalEffectModel>& effect : std::vector(m_Models)) {
        // For abnormal states this is the only guard test: skipping them here leaves no record for
        // OnDamage to act on. Debuffs have no work in this stage anyway.
        if (m_IsGuard && IsGuardableEffect(effect->Type))
            continue;
        if (IsAbnormal(effect->Type))
            PreAbnormalStatusCulc(*effect, damage);
        else if (IsSpecialAttack(effect->Type))
            SpecialAttack::PreCalculate(*effect, damage);
    }
}

void GrantEnchant::OnPreDamage(HitProcessInfo& hitProcessInfo) {
    Handle<Character> grantor;
    if (!m_Enabled || !GetModel(hitProcessInfo, m_Models, grantor))
        return;
    const Ptr<AttackData> attackData = hitProcessInfo.GetAttackData();
    const Ptr<AttackActionModel> action = attackData ? attackData->attackActionModel() : nullptr;
    // Special attacks need the action model, so on a hit without one even those from passives are
    // left out.
    for (const Ptr<AdditionalEffectModel>& effect : std::vector(m_Models))
        if (IsSpecialAttack(effect->Type) && action)
            SpecialAttack::PreApply(hitProcessInfo, *effect, *action, grantor, m_Owner);
}

void GrantEnchant::OnDamage(const HitProcessInfo& hitProcessInfo) {
    Handle<Character> grantor;
    if (!m_Enabled || !GetModel(hitProcessInfo, m_Models, grantor))
        return;
    const Ptr<AttackData> attackData = hitProcessInfo.GetAttackData();
    const Ptr<AttackActionModel> action = attackData ? attackData->attackActionModel() : nullptr;
    // The guard is not looked at here: a guarded hit's buffs and debuffs still apply.
    for (const Ptr<AdditionalEffectModel>& effect : std::vector(m_Models)) {
        if (IsSpecialAttack(effect->Type)) {
            if (action)
                SpecialAttack::Apply(hitProcessInfo, *effect, *action, grantor, m_Owner);
        } else if (IsAbnormal(effect->Type)) {
            // Takes the meter path, because Apply does nothing for an abnormal type.
            AbnormalStatusCulc(hitProcessInfo, effect, grantor);
        } else {
            Apply(effect, attackData ? attackData->skill() : nullptr, grantor);
        }
    }
}

void GrantEnchant::Apply(const Ptr<AdditionalEffectModel>& effect, const Ptr<ISkillModel>& skill,
                         const Handle<Character>& grantor) {
    // Without a grantor nothing is applied, unlike EnchantStatus::Apply, which accepts none.
    if (!effect || !m_Enabled || !m_Owner || !grantor)
        return;
    // Abnormal states and special attacks match neither branch, so a direct call with one of them
    // has no effect. OnDamage sorts them out before it comes here.
    if (IsBuff(effect->Type) || IsDebuff(effect->Type) || IsSpecialState(effect->Type)) {
        if (const Ptr<EnchantStatus> enchant = m_Owner->GetEnchantStatus())
            enchant->Apply(effect, skill, grantor);
    } else if (IsHeal(effect->Type) || IsSpecialEffect(effect->Type)) {
        m_SpecialEffects.Apply(effect, skill, m_Owner, grantor);
    }
}

// Mostly queues commands for the characters to run later. Heals, the shortening of durations and
// the break point cures go to the target; summons and the sustained heal go to the grantor.
void SpecialEffect::Apply(const Ptr<AdditionalEffectModel>& effect, const Ptr<ISkillModel>& skill,
                          const Handle<Character>& targetCharacter, const Handle<Character>& grantor) const {
    if (!effect || !targetCharacter || !grantor)
        return;
    const AdditionalEffectParam param(effect, skill.Get());
    const Ptr<CharacterStatus> target = targetCharacter->Status();
    const Ptr<CharacterStatus> from = grantor->Status();
    switch (effect->Type) {
    case AdditionalEffectType::Heal:
    case AdditionalEffectType::RateHeal: {
        int amount = param.Value();
        // The bonus needs both statuses and equal elements. It is added before the percentage is
        // taken, so a rate of 10 with a bonus of 5 heals 15 % of the maximum: 150 of 1000. The
        // product is formed in 64 bits, since a large maximum times the rate can pass the range of
        // an int, and the division drops the remainder: 10 % of 1005 heals 100.
        if (target && from && target->Element() == from->Element())
            amount += effect->AdaptiveBonus;
        // In whole numbers: through a float hundredth, 10 % of 1000 would heal 99.
        if (effect->Type == AdditionalEffectType::RateHeal)
            amount = target ? static_cast<int>(static_cast<int64_t>(amount) * target->HpMax() / 100) : 0;
        auto info = Make<HealInfo>();
        info->Grantor = grantor;
        info->RecoverHp = amount;
        targetCharacter->EnqueueCommand(Make<HealCommand>(info));
        break;
    }
    case AdditionalEffectType::Summon:
        grantor->EnqueueCommand(Make<SummonCommand>(param.Value()));
        break;
    case AdditionalEffectType::DurationShrink: {
        // Here the effect's value is the type to shorten and its duration is the time to take off.
        targetCharacter->EnqueueCommand(Make<DurationShrinkCommand>(static_cast<AdditionalEffectType>(param.Value()),
                                                                    static_cast<float>(param.Duration())));
        // The one-shot effect is scaled by the target's radius on all three axes, so it grows with
        // the character.
        const float radius = targetCharacter->GetTargetRadius();
        if (const Ptr<CharacterEffectPlayer>& effects = targetCharacter->EffectPlayer())
            effects->PlayOneShot(InGameEffectDefine::RECOVERY_EFFECT_HASH, targetCharacter->GetPosition(),
                                 Quaternion::Identity(), Vector3(radius, radius, radius));
        break;
    }
    case AdditionalEffectType::CureBreakPoint:
        targetCharacter->EnqueueCommand(Make<CureBreakPointCommand>(static_cast<float>(param.Value())));
        break;
    case AdditionalEffectType::CureBreakPointRate:
        // The value is a percentage and the command takes a fraction: 25 becomes 0.25.
        targetCharacter->EnqueueCommand(Make<CureRateBreakPointCommand>(static_cast<float>(param.Value()) * 0.01f));
        break;
    case AdditionalEffectType::SustainableHeal:
        // Attached on first use only, so repeated casts share one module, and before the command
        // that activates it is queued.
        if (!grantor->GetModule<PeriodicHeal>())
            grantor->AttachModule(Make<PeriodicHeal>());
        grantor->EnqueueCommand(Make<PeriodicHealActivateCommand>(effect));
        break;
    default:
        break;
    }
}

// Shortens by ageing: an effect of 20 seconds with 8 elapsed and a shrink of 5 stands at 13 and
// has 7 left. Only running effects are reached, not the parameters waiting behind a stronger
// duplicate. The loop walks the live list, so its body must not attach or remove effects.
void DurationShrinkCommand::Execute(Character& character) {
    const Ptr<EnchantStatus> enchant = character.GetEnchantStatus();
    if (!enchant)
        return;
    for (const Ptr<EnchantEffectModule>& module : enchant->GetEnchant())
        if (module && module->Param && module->EffectType() == m_Type)
            module->Param->AddElapsedTime(m_Time);
}

// Target selection

namespace {

using TargetType = AdditionalEffectTargetType;
using CharacterType = CharacterParameter::CharacterType;

/// The caster as a target: targets are characters that effects change.
Handle<Character> Self(const Character& caster) {
    return Handle<Character>(const_cast<Character*>(&caster));
}

// A player character leads itself, an option monster follows the current player character, and
// others ask their AI controller. None when the registry or the controller is absent.
Handle<Character> LeaderOf(const Character& caster) {
    if (caster.CharacterType() == CharacterType::Player)
        return Self(caster);
    if (caster.CharacterType() == CharacterType::OptionMonster)
        return CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    const Handle<AI::AIController> ai = caster.GetComponent<AI::AIController>();
    return ai ? ai->Leader() : nullptr;
}

// Uses the caster's current target and looks for no other: if that target is on the wrong side,
// the effect has none. A target type without a case, such as All, gives none too.
Handle<Character> SingleTarget(const Character& caster, TargetType targetType) {
    switch (targetType) {
    case TargetType::Leader:
        return LeaderOf(caster);
    case TargetType::MySelf:
        return Self(caster);
    case TargetType::Ally:
    case TargetType::AlliesOther:
    case TargetType::Enemy: {
        const Ptr<Targeting> targeting = caster.GetTargeting();
        const Handle<Character> target = targeting ? targeting->TargetCharacter() : nullptr;
        if (!target)
            return nullptr;
        // Enemy goes by the opponent relation, while the ally types ask for the same group, so a
        // target that is neither is refused by both.
        const bool opponent = CharacterOpponentUtility::IsOpponent(caster.GroupType(), target->GroupType());
        if (targetType == TargetType::Enemy)
            return opponent ? target : nullptr;
        return target->GroupType() == caster.GroupType() ? target : nullptr;
    }
    default:
        return nullptr;
    }
}

/// Adds what the query found. The registry refills one list for every query, so each result is taken before the
/// next query runs.
void AddEach(const std::vector<Handle<Character>>& found, std::vector<Handle<Character>>& targets) {
    // Keeps the order found and skips characters already listed, so one that turns up in two
    // queries gets the effect once.
    for (const Handle<Character>& character : found)
        if (std::ranges::find(targets, character) == targets.end())
            targets.push_back(character);
}

// The registry must exist, which EffectRangeTarget checks first. Leader and MySelf have no case
// here, so with a group range they add nobody.
void GroupTargets(const Character& caster, TargetType targetType, std::vector<Handle<Character>>& targets) {
    CharacterManager& registry = *CharacterManager::I();
    const CharacterGroup group = caster.GroupType();
    switch (targetType) {
    case TargetType::Ally:
        AddEach(registry.FindAll(group, true, true), targets);
        break;
    case TargetType::AlliesOther:
        AddEach(registry.FindAll(group, true, true), targets);
        // The query can return the caster too, so it is taken out by address.
        std::erase_if(targets, [&caster](const Handle<Character>& character) { return character.Get() == &caster; });
        break;
    case TargetType::Enemy:
        AddEach(registry.FindOpponentAll(group, true, false), targets);
        break;
    case TargetType::All:
        AddEach(registry.FindOpponentAll(group, true, false), targets);
        AddEach(registry.FindAll(group, true, false), targets);
        break;
    default:
        break;
    }
}

} // namespace

void GrantEnchant::EffectRangeTarget(const Character& character, const AdditionalEffectParam& effect,
                                     std::vector<Handle<Character>>& targets) {
    // Cleared before the first early return, so the caller never sees targets of an earlier call.
    targets.clear();
    const Ptr<AdditionalEffectModel>& model = effect.OriginModel();
    if (!model)
        return;
    switch (model->RangeType) {
    case AdditionalEffectRangeType::Single:
        if (const Handle<Character> target = SingleTarget(character, model->TargetType))
            targets.push_back(target);
        break;
    case AdditionalEffectRangeType::Multi:
    case AdditionalEffectRangeType::All:
        if (!CharacterManager::IsValid())
            return;
        GroupTargets(character, model->TargetType, targets);
        // Only Multi is cut down by distance; All keeps everyone found. Squares are compared,
        // which saves a root, and the edge counts as inside: with a range of 5, a target offset by
        // 3 and 4 gives 25 against 25 and stays. The distance runs from the caster, not from its
        // current target.
        if (model->RangeType == AdditionalEffectRangeType::Multi) {
            const float range = static_cast<float>(model->Range);
            const Vector3 origin = character.GetPosition();
            std::erase_if(targets, [&](const Handle<Character>& target) {
                return (target->GetPosition() - origin).SqrMagnitude() > range * range;
            });
        }
        break;
    default:
        break;
    }
}

} // namespace Velk
