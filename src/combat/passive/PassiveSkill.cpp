/*
 * Builds passive skills from their records' details and triggers and decides when they take
 * effect. Ordinary trigger checkers report changes to OnToggleTrigger, which enables the skill
 * once all its checkers are on; checkers that a hit must fire are driven by PreDamageCalclate
 * instead. Enabling runs the one-shot details and starts the duration, if there is one, for
 * TickDuration to count down. IsEnable on the skill and on its details is the shared state from
 * which statuses are summed. After a hit for which PreDamageCalclate returned true,
 * PostDamageCalclate must run, or the hit-limited details stay on.
 */
#include "combat/passive/PassiveSkill.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnitAbility.h"
#include "actors/skills/ExtremeSkill.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/DamageValue.h"
#include "combat/damage/DamageCommand.h"
#include "combat/passive/PassiveSkillTriggers.h"
#include "combat/passive/SkillInfo.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/Heal.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/skills/ISkillModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

namespace {

constexpr int PIECE_COUNT = 10;
constexpr int PERCENT = 100;

// Depends on the declaration order of the enum: the hit-limited targets must stay one unbroken
// block from TapSkill to Zerezad.
bool IsHitLimited(PassiveSkillTargetType type) {
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(PassiveSkillTargetType::TapSkill) &&
           value <= static_cast<int>(PassiveSkillTargetType::Zerezad);
}

bool IsSpCost(PassiveSkillType type) {
    using enum PassiveSkillType;
    return type == ConsumedSpUp || type == ConsumedSpDown || type == ConsumedSpUpMul || type == ConsumedSpDownMul;
}

bool IsOneShotType(PassiveSkillType type) {
    using enum PassiveSkillType;
    return type == HpHealMul || type == SpHealMul || type == SelfDamage;
}

bool IsFlick(ComboCommandType type) {
    return SkillInfo::ConvertToSkillType(type) == SkillInfoType::Flick;
}

/// The step type of a step skill; none for any other skill.
std::optional<PlayerStepSkillType> StepTypeOf(const ISkillModel& skill) {
    // The model type and the class must both match; if they disagree, the skill counts as no step
    // skill.
    if (skill.GetSkillModelType() != SkillModelType::PlayerStepSkill)
        return std::nullopt;
    if (const auto* step = dynamic_cast<const PlayerStepSkillModel*>(&skill))
        return step->Type;
    return std::nullopt;
}

// A hit without a skill meets none of these targets.
bool SkillCondition(PassiveSkillTargetType target, const Character& player, const Ptr<ISkillModel>& skill) {
    if (!skill)
        return false;
    const ComboCommandType command = skill->GetCommandType();
    using enum PassiveSkillTargetType;
    switch (target) {
    case TapSkill:
        return command == ComboCommandType::Tap;
    case FlickSkill:
        return IsFlick(command);
    case ForwardFlickSkill:
        return command == ComboCommandType::FlickForward;
    case LeftFlickSkill:
        return command == ComboCommandType::FlickLeft;
    case RightFlickSkill:
        return command == ComboCommandType::FlickRight;
    case BackFlickSkill:
        return command == ComboCommandType::FlickBack;
    case LongTapSkill:
        return command == ComboCommandType::LongTap;
    case ExSkill: {
        const Ptr<ExtremeSkill>& extreme = player.Optional().ExtremeSkill.Module();
        return extreme && extreme->IsMyExSkill(skill.As<PlayerSkillModel>());
    }
    case CharacterChangeAttack:
        return StepTypeOf(*skill) == PlayerStepSkillType::ChangeInAttack;
    case PerfectDodgeAttack: {
        // An empty optional compares unequal to ChangeInAttack, so without the test for a step an
        // ordinary tap skill would pass here. Any step type other than ChangeInAttack counts.
        const std::optional<PlayerStepSkillType> step = StepTypeOf(*skill);
        return step && *step != PlayerStepSkillType::ChangeInAttack;
    }
    default:
        return false;
    }
}

// False for a character whose parameter is not an EnemyParameter, whatever the target.
bool EnemyCondition(PassiveSkillTargetType target, const Character& enemy, const PassiveSkillDetailModel& detail) {
    const auto parameter = enemy.Parameter().As<EnemyParameter>();
    if (!parameter)
        return false;
    using enum PassiveSkillTargetType;
    switch (target) {
    case MountMonsterEnemy:
        return parameter->MonsterType() == MonsterType::MountMonster;
    case OptionMonsterEnemy:
        return parameter->MonsterType() == MonsterType::OptionMonster;
    case LargeEnemy:
        return parameter->MonsterType() == MonsterType::LargeEnemy;
    case EnemySizeGiant:
        return parameter->EnemyUnitModel && parameter->EnemyUnitModel->EnemySize == EnemySize::Giant;
    case Zerezad:
        // The monster id to match is the last entry of the detail's Values; a detail without
        // values matches no enemy.
        return !detail.Values.empty() && parameter->MonsterId() == detail.Values.back();
    default:
        return false;
    }
}

} // namespace

// Details.

PassiveSkillDetail::PassiveSkillDetail(Ptr<PassiveSkillDetailModel> model) : Model(std::move(model)) {
    if (!Model)
        return;
    // The order of these tests matters. An SP cost detail is enabled for good even if its target
    // is hit-limited, and a one-shot detail never gets IsEnable or HasTargetLimitation, so it is
    // run but not summed. Just one of the three flags is set; with a null model none is.
    if (IsSpCost(Model->Type))
        IsEnable = true;
    else if (IsOneShotType(Model->Type))
        IsOneShot = true;
    else if (IsHitLimited(Model->TargetType))
        HasTargetLimitation = true;
    else
        IsEnable = true;
}

PassiveSkillTargetType PassiveSkillDetail::TargetType() const {
    return Model ? Model->TargetType : PassiveSkillTargetType{};
}

bool PassiveSkillDetail::IsEnableAction(const Character& player, const Character& enemy,
                                        const AttackData& attackData) const {
    const PassiveSkillTargetType target = TargetType();
    if (!IsHitLimited(target))
        return true;
    // Splits the hit-limited block in two: targets up to PerfectDodgeAttack ask about the hit's
    // skill, later ones about the enemy. A new target must be declared on the right side of that
    // value.
    if (static_cast<int>(target) <= static_cast<int>(PassiveSkillTargetType::PerfectDodgeAttack))
        return SkillCondition(target, player, attackData.skill());
    return EnemyCondition(target, enemy, *Model);
}

void PassiveSkillDetail::OnPreDamageCalculate(const Character& player, const Character& enemy,
                                              const AttackData& attackData) {
    // A hit that does not match leaves the flag as it is; only OnPostDamageCalculate clears it.
    if (HasTargetLimitation && IsEnableAction(player, enemy, attackData))
        IsEnable = true;
}

void PassiveSkillDetail::OnPostDamageCalculate() {
    if (HasTargetLimitation)
        IsEnable = false;
}

// Building.

void PassiveSkill::AddPassiveSkill(std::vector<Ptr<PassiveSkill>>& list, const Handle<Character>& owner,
                                   const Ptr<PlayerUnitAbility>& ownerUnit, PassiveSkillTargetType targetType,
                                   const Ptr<PassiveSkillModel>& model, PassiveSkillOwnerType ownerType) {
    if (!model)
        return;
    const bool byHpRate = std::ranges::any_of(model->Triggers, [](const Ptr<PassiveSkillTriggerModel>& trigger) {
        return trigger && trigger->Type == PassiveSkillTriggerType::LeftHpRate;
    });
    if (!byHpRate) {
        list.push_back(Make<PassiveSkill>(owner, ownerUnit, targetType, model, ownerType));
        return;
    }
    // Piece s holds a tenth of each value and switches on at 100 - 10 s % of HP or less, so that the whole grows by
    // a tenth for each tenth of HP lost.
    for (int step = 0; step < PIECE_COUNT; ++step) {
        std::vector<Ptr<PassiveSkillDetailModel>> details;
        // A detail that cannot be divided, or has no values, is shared unchanged by the ten
        // pieces.
        for (const Ptr<PassiveSkillDetailModel>& detail : model->Details)
            details.push_back(detail && detail->IsDividable() && !detail->Values.empty()
                                  ? detail->CreateDivide10Detail(step)
                                  : detail);
        std::vector<Ptr<PassiveSkillTriggerModel>> triggers;
        for (const Ptr<PassiveSkillTriggerModel>& trigger : model->Triggers) {
            if (!trigger || trigger->Type != PassiveSkillTriggerType::LeftHpRate) {
                triggers.push_back(trigger);
                continue;
            }
            // The record's trigger is shared, so a new one is made rather than changing it. Step 0
            // gives 100, step 3 gives 70 and step 9 gives 10; at 65 % HP the pieces for 100, 90,
            // 80 and 70 are on, which makes four tenths.
            const auto threshold = Make<PassiveSkillTriggerModel>();
            threshold->Type = PassiveSkillTriggerType::LeftHpLessThan;
            threshold->Values = {PERCENT - PIECE_COUNT * step};
            triggers.push_back(threshold);
        }
        const auto piece = Make<PassiveSkill>(owner, ownerUnit, targetType, details, triggers, ownerType);
        // The constructor used for pieces takes no record, so Model would stay null without this.
        piece->Model = model;
        // Silent only if the HP threshold is the sole checker; a piece that also waits for another
        // trigger is not.
        piece->IsSilent = piece->m_TriggerCheckers.size() == 1;
        list.push_back(piece);
    }
}

PassiveSkill::PassiveSkill(const Handle<Character>& owner, const Ptr<PlayerUnitAbility>& ownerUnit,
                           PassiveSkillTargetType targetType, const Ptr<PassiveSkillModel>& model,
                           PassiveSkillOwnerType ownerType)
    : Owner(owner), TargetType(targetType), Model(model), OwnerType(ownerType), OwnerUnit(ownerUnit) {
    // A null model leaves both lists empty, which makes a permanent skill without details.
    std::vector<Ptr<PassiveSkillDetailModel>> details;
    std::vector<Ptr<PassiveSkillTriggerModel>> triggers;
    if (model) {
        details.assign(model->Details.begin(), model->Details.end());
        triggers.assign(model->Triggers.begin(), model->Triggers.end());
    }
    Construct(details, triggers);
}

PassiveSkill::PassiveSkill(const Handle<Character>& owner, const Ptr<PlayerUnitAbility>& ownerUnit,
                           PassiveSkillTargetType targetType, const std::vector<Ptr<PassiveSkillDetailModel>>& details,
                           const std::vector<Ptr<PassiveSkillTriggerModel>>& triggers, PassiveSkillOwnerType ownerType)
    : Owner(owner), TargetType(targetType), OwnerType(ownerType), OwnerUnit(ownerUnit) {
    Construct(details, triggers);
}

void PassiveSkill::Construct(const std::vector<Ptr<PassiveSkillDetailModel>>& details,
                             const std::vector<Ptr<PassiveSkillTriggerModel>>& triggers) {
    // Null details are dropped here, so the other methods can read Details and each Model without
    // testing them.
    for (const Ptr<PassiveSkillDetailModel>& detail : details)
        if (detail)
            Details.push_back(Make<PassiveSkillDetail>(detail));
    for (const Ptr<PassiveSkillTriggerModel>& trigger : triggers) {
        // Types up to 1000 get no checker and so never hold the skill back. A skill with only such
        // triggers counts as permanent.
        if (!trigger || static_cast<int>(trigger->Type) <= 1000)
            continue;
        const std::vector<int32_t> values(trigger->Values.begin(), trigger->Values.end());
        const Ptr<PassiveSkillTriggerChecker> checker = PassiveSkill::CreateTriggerChecker(trigger->Type, values);
        if (trigger->Type == PassiveSkillTriggerType::QuestStart)
            IsGlobalTime = true;
        checker->Initialize(Owner, values);
        // A pre-damage checker is not subscribed to, because PreDamageCalclate enables and
        // disables it itself and then settles the skill's state. The other checkers reach the
        // skill through OnToggleTrigger.
        if (checker->IsEnablePreDamageTrigger())
            IsDamageTrigger = true;
        else
            checker->onToggleTrigger.Add(this, &PassiveSkill::OnToggleTrigger);
        m_TriggerCheckers.push_back(checker);
    }
    // Before the duration is set: a skill enabled here starts no duration and keeps its checkers.
    OnToggleTrigger();
    if (m_TriggerCheckers.empty())
        IsEnable = true;
    // Lets the module offer hits to the skill even if none of its triggers is a pre-damage one;
    // otherwise its hit-limited details would never be switched on.
    if (std::ranges::any_of(Details, [](const Ptr<PassiveSkillDetail>& d) { return IsHitLimited(d->TargetType()); }))
        IsDamageTrigger = true;
    // Only the first duration detail counts, and its first value is the length.
    const auto duration = std::ranges::find_if(Details, [](const Ptr<PassiveSkillDetail>& d) {
        return d->Model->Type == PassiveSkillType::PassiveSkillDuration;
    });
    if (duration != Details.end() && !(*duration)->Model->Values.empty()) {
        m_MaxDuration = static_cast<float>((*duration)->Model->Values[0]);
        IsEnableDurationSetting = true;
    } else {
        // Without a duration, a skill whose checkers are all one-shot lets go of them as soon as
        // it has fired, so that they can fire again. With a duration they are held until
        // TickDuration ends it.
        m_ImmediatelyEnd = std::ranges::all_of(
            m_TriggerCheckers, [](const Ptr<PassiveSkillTriggerChecker>& c) { return c->IsEnableOneShot(); });
    }
    m_Duration = 0;
}

// Switching.

void PassiveSkill::OnToggleTrigger() {
    // With no checkers this is true, so a permanent skill is enabled by the call in Construct.
    const bool all =
        std::ranges::all_of(m_TriggerCheckers, [](const Ptr<PassiveSkillTriggerChecker>& c) { return c->IsEnable(); });
    // Only a change of the whole counts: with two checkers, the first to come on changes nothing,
    // and the second enables the skill.
    if (all == IsEnable)
        return;
    // Stored before the calls below, so that a nested toggle compares with the new state and does
    // not enable the skill twice.
    IsEnable = all;
    UpdatePassiveSkillStatus();
    if (!IsEnable)
        return;
    onEnable(Ptr<PassiveSkill>(this));
    if (IsEnableDurationSetting)
        m_Duration = m_MaxDuration;
    ExecuteOneShotDetails();
    // IsEnable is read again because the one-shot commands change HP or SP, and a checker that
    // reacts to that may have switched the skill off meanwhile.
    if (IsEnable && m_ImmediatelyEnd)
        ReleaseOneShotCheckers();
}

void PassiveSkill::ReleaseOneShotCheckers() {
    for (const Ptr<PassiveSkillTriggerChecker>& checker : m_TriggerCheckers)
        if (checker->IsEnable() && checker->IsEnableOneShot())
            checker->Disable();
}

// Does nothing without an owner or its status. Percentages use integer division, and amounts are
// raised to at least 1: 1 % of 50 gives 0 and becomes 1.
void PassiveSkill::ExecuteOneShotDetails() {
    if (!Owner || !Owner->Status())
        return;
    const CharacterStatus& status = *Owner->Status();
    for (const Ptr<PassiveSkillDetail>& detail : Details) {
        if (!detail->IsOneShot || detail->Model->Values.empty())
            continue;
        const int v = detail->Model->Values[0];
        switch (detail->Model->Type) {
        case PassiveSkillType::SelfDamage: {
            const int amount = std::max(1, status.HpMax() * v / PERCENT);
            // Capped so that the owner keeps 1 HP. With 1000 maximum HP, a value of 10 and 60 HP
            // left, the amount is 100 but the damage is 59; at 1 HP it is 0 and no command is
            // sent.
            const int damage = std::min(status.Hp() - 1, amount);
            if (damage >= 1)
                DirectDamageCommand(Make<DamageValue>(damage, false, AffinityType::None, true)).Execute(*Owner);
            break;
        }
        case PassiveSkillType::SpHealMul:
            AddSpCommand(std::max(1, status.SpMax() * v / PERCENT)).Execute(*Owner);
            break;
        case PassiveSkillType::HpHealMul: {
            const auto info = Make<HealInfo>();
            info->RecoverHp = std::max(1, status.HpMax() * v / PERCENT);
            HealCommand(info).Execute(*Owner);
            break;
        }
        default:
            break;
        }
    }
}

bool PassiveSkill::TickDuration(float deltaTime) {
    // A duration of 0 means that no timer is running, so a skill that was enabled during
    // construction is not ended here.
    if (!(m_Duration > 0) || !IsEnable)
        return true;
    m_Duration -= deltaTime;
    if (m_Duration > 0)
        return true;
    // Cleared before the checkers are disabled: an OnToggleTrigger call that this raises then
    // finds the skill already off and returns. The refresh is left to the caller, which learns of
    // the end from the false result.
    IsEnable = false;
    for (const Ptr<PassiveSkillTriggerChecker>& checker : m_TriggerCheckers)
        if (checker->IsEnableOneShot() && checker->IsEnable())
            checker->Disable();
    return false;
}

// Hits.

bool PassiveSkill::TestPreDamageTrigger(const ISkillModel* skill) const {
    // Changes no state, unlike PreDamageCalclate, so it can be asked without a hit taking place.
    return std::ranges::all_of(m_TriggerCheckers, [skill](const Ptr<PassiveSkillTriggerChecker>& checker) {
        return checker->IsEnable() || (checker->IsEnablePreDamageTrigger() && checker->TestPreDamageTrigger(skill));
    });
}

bool PassiveSkill::PreDamageCalclate(Character& player, Character& enemy, HitProcessInfo& hit, AttackData& attackData) {
    // Remembers whether this hit enabled a checker, which decides if there is anything to take
    // back when a later checker refuses.
    bool fired = false;
    for (const Ptr<PassiveSkillTriggerChecker>& checker : m_TriggerCheckers) {
        if (checker->IsEnable())
            continue;
        if (checker->IsEnablePreDamageTrigger() && checker->PreDamageCalculate(player, enemy, hit, attackData)) {
            checker->Enable();
            fired = true;
            continue;
        }
        // One hit must satisfy the pre-damage triggers together. If the first fires and the second
        // refuses, the first is disabled again, so it cannot wait for another hit to complete the
        // set.
        if (fired)
            for (const Ptr<PassiveSkillTriggerChecker>& other : m_TriggerCheckers)
                if (other->IsEnablePreDamageTrigger() && other->IsEnable())
                    other->Disable();
        return false;
    }
    // Reached only when no checker refused, so a false result means that no hit-limited detail has
    // been switched on.
    bool applies = false;
    for (const Ptr<PassiveSkillDetail>& detail : Details) {
        if (!detail->HasTargetLimitation)
            continue;
        if (detail->IsEnableAction(player, enemy, attackData))
            detail->IsEnable = true;
        applies = applies || detail->IsEnable;
    }
    // A skill that is already on applies to this hit only through a hit-limited detail; its other
    // details are in the sums already, and its one-shot details must not run again.
    if (IsEnable)
        return applies;
    if (IsEnableDurationSetting) {
        IsEnable = true;
        m_Duration = m_MaxDuration;
        onEnable(Ptr<PassiveSkill>(this));
    }
    ExecuteOneShotDetails();
    if (m_ImmediatelyEnd)
        ReleaseOneShotCheckers();
    // Without a duration the flag stays false until here, so checkers released above are not taken
    // by OnToggleTrigger for the skill switching off. It must be true on return, because the
    // caller's refresh counts only enabled skills.
    IsEnable = true;
    return true;
}

void PassiveSkill::PostDamageCalclate() {
    for (const Ptr<PassiveSkillDetail>& detail : Details)
        detail->OnPostDamageCalculate();
}

void PassiveSkill::OnChangeUnit(const Ptr<PlayerUnit>& currentUnit, const Ptr<PlayerUnit>& prevUnit) {
    for (const Ptr<PassiveSkillTriggerChecker>& checker : m_TriggerCheckers)
        checker->OnChangeUnit(currentUnit, prevUnit);
}

void PassiveSkill::OnDestroy() {
    for (const Ptr<PassiveSkillTriggerChecker>& checker : m_TriggerCheckers)
        checker->OnDestroy();
}

void PassiveSkill::UpdatePassiveSkillStatus() {
    // The unit is held weakly; once it is gone there is nothing to refresh and the call does
    // nothing.
    if (const Ptr<PlayerUnitAbility> unit = OwnerUnit.Pin())
        unit->UpdatePassiveSkillStatus();
}

} // namespace Velk
