/*
 * Builds the data that describes an attack, looks up the master records it refers to, and answers
 * questions about attack types and motion types. Lookups of an attack action fall back to a shared
 * default, whereas lookups of blow, knock-back and hit-stop records may come back null, which the
 * id getters report as -1. An attack is constructed first and given its skill afterwards; that
 * second step can fill in the attack type and restarts the counters.
 */
#include "combat/attack/AttackData.h"

#include "actors/character/Character.h"
#include "actors/players/PlayerParameter.h"
#include "combat/attack/AttackActionEffectData.h"
#include "combat/attack/SimpleDummyAttackSkill.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/registry/Database.h"
#include "data/skills/ISkillModel.h"
#include "data/tuning/ActionBlowValue.h"
#include "ingame/flow/InGameDataManager.h"

namespace Velk {

namespace {

constexpr int DEFAULT_POWER = 100;

// Null stands for both a missing manager and a table that is not there yet, so the three lookups
// below need a single test. They use the returned address at once and do not store it.
const Ptr<AttackActionEffectData>* EffectTable() {
    if (!InGameDataManager::IsValid())
        return nullptr;
    const Ptr<AttackActionEffectData>& table = InGameDataManager::I()->AttackActionEffectData();
    return table ? &table : nullptr;
}

} // namespace

// Leaves the value rate at its initial 0. SetSkill and ResetParam raise it to 1, so one of them,
// or SetAttackValueRate, has to run before the rate is read.
AttackData::AttackData(Ptr<AttackActionModel> attackActionModel, DamageReactionType damageReactionType,
                       float hitIntervalTime, int hitIntervalMaxCount, Velk::HitType hitType,
                       Ptr<ActionBlowValue> actionBlowValue, Ptr<ActionKnockbackValue> actionKnockbackValue,
                       Ptr<ActionHitStopValue> actionHitStopValue, Velk::AttackType attackType)
    : damageReactionType(damageReactionType), hitIntervalTime(hitIntervalTime),
      hitIntervalMaxCount(hitIntervalMaxCount), hitType(hitType), blowValue(std::move(actionBlowValue)),
      knockbackValue(std::move(actionKnockbackValue)), hitStopValue(std::move(actionHitStopValue)),
      m_AttackActionModel(std::move(attackActionModel)), m_AttackType(attackType) {}

const Ptr<AttackActionModel>& AttackData::DefaultAttackActionModel() {
    // Built on the first call and shared by every caller after that, so a write through the
    // returned pointer would change the default for all attacks that use it.
    static const Ptr<AttackActionModel> model = [] {
        auto created = Make<AttackActionModel>();
        created->AttackPower = DEFAULT_POWER;
        created->BreakPower = DEFAULT_POWER;
        created->WincePower = DEFAULT_POWER;
        created->ElementalPower = DEFAULT_POWER;
        return created;
    }();
    return model;
}

Ptr<AttackActionModel> AttackData::GetAttackAction(int attackActionId) {
    if (attackActionId > 0) {
        if (Ptr<AttackActionModel> found = Database::I().GetAttackActionModel(attackActionId))
            return found;
    }
    return DefaultAttackActionModel();
}

Ptr<ActionBlowValue> AttackData::GetBlowValue(int id) {
    const Ptr<AttackActionEffectData>* table = EffectTable();
    return table ? (*table)->GetActionBlowValue(id) : nullptr;
}

Ptr<ActionKnockbackValue> AttackData::GetKnockbackValue(int id) {
    const Ptr<AttackActionEffectData>* table = EffectTable();
    return table ? (*table)->GetKnockbackValue(id) : nullptr;
}

Ptr<ActionHitStopValue> AttackData::GetHitStopValue(int id) {
    const Ptr<AttackActionEffectData>* table = EffectTable();
    return table ? (*table)->GetActionHitStopValue(id) : nullptr;
}

void AttackData::SetSkill(Ptr<ISkillModel> skill) {
    m_Skill = std::move(skill);
    // The first type to arrive stays: an attack of type None given a magical skill becomes
    // magical, and a physical skill set later leaves it magical. A null skill clears the old one
    // and keeps the type.
    if (m_Skill && m_AttackType == AttackType::None)
        m_AttackType = m_Skill->GetAttackType();
    ResetParam();
}

// Leaves totalAttackCount and the two skill chain multipliers alone.
void AttackData::ResetParam() {
    totalHitCount = 0;
    m_AttackValueRate = 1;
}

int AttackData::BlowValueId() const {
    return blowValue ? blowValue->id : -1;
}

int AttackData::KnockbackValueId() const {
    return knockbackValue ? knockbackValue->id : -1;
}

int AttackData::HitStopValueId() const {
    return hitStopValue ? hitStopValue->id : -1;
}

void AttackData::SetShrinkOnly() {
    isShrinkOnly = true;
    // A new record replaces the old one instead of being edited in place, because the old one may
    // be shared with other holders, who would then see the changed wince.
    knockbackValue = Make<ActionKnockbackValue>();
    knockbackValue->wince = 1;
}

SimpleAttackData SimpleAttackData::CreateSimpleDummyAttack(Character& character) {
    // Qualified because the AttackType method of this class hides the enum's name; before "::" the
    // lookup skips functions, so AttackType::None works without it.
    Velk::AttackType type;
    if (character.CharacterType() == CharacterParameter::CharacterType::Player) {
        const Ptr<PlayerParameter> player = character.Parameter()->PlayerParameter.Pin();
        type = player ? player->AttackType : AttackType::None;
    } else {
        const CharacterStatus& status = *character.Status();
        // A tie counts as physical: 120 against 120 gives PhysicalAttack, 120 against 121 gives
        // MagicalAttack.
        type = status.Atk() < status.MagicAtk() ? AttackType::MagicalAttack : AttackType::PhysicalAttack;
    }
    return SimpleAttackData(type, Make<SimpleDummyAttackSkill>(*character.Status()));
}

// Unlike CreateSimpleDummyAttack, this does not compare the two attack stats, so a character other
// than a player gets None unless the skill has a type.
Velk::AttackType AttackTypeUtil::GetAttackType(Character& character, const Ptr<ISkillModel>& skill) {
    if (skill && skill->GetAttackType() != AttackType::None)
        return skill->GetAttackType();
    if (character.CharacterType() == CharacterParameter::CharacterType::Player) {
        const Ptr<PlayerParameter> player =
            character.Parameter() ? character.Parameter()->PlayerParameter.Pin() : nullptr;
        return player ? player->AttackType : AttackType::None;
    }
    return AttackType::None;
}

std::string AttackTypeExtension::GetLabel(AttackType attackType) {
    switch (attackType) {
    case AttackType::PhysicalAttack:
        return "物理";
    case AttackType::MagicalAttack:
        return "魔法";
    default:
        return {};
    }
}

// Tests against Oneshot alone, so a motion type added to the enum would count as looping here, yet
// fall to the defaults of the two functions below until it gets its own case.
bool AttackMotionTypeExtension::IsLoop(AttackMotionType type) {
    return type != AttackMotionType::Oneshot;
}

bool AttackMotionTypeExtension::HasLoopStatus(AttackMotionType type, LoopStatus loopStatus) {
    switch (type) {
    case AttackMotionType::Loop:
        return loopStatus != LoopStatus::None;
    case AttackMotionType::LoopWithoutStart:
        return loopStatus == LoopStatus::Loop || loopStatus == LoopStatus::End;
    case AttackMotionType::LoopWithoutEnd:
        return loopStatus == LoopStatus::Start || loopStatus == LoopStatus::Loop;
    case AttackMotionType::LoopOnly:
        return loopStatus == LoopStatus::Loop;
    default:
        return false;
    }
}

// For the looping types this equals the number of statuses that HasLoopStatus accepts, for example
// 2 for LoopWithoutStart, with Loop and End. Keep the two switches in step. Oneshot accepts no
// status but still counts 1 motion.
int AttackMotionTypeExtension::GetMotionCount(AttackMotionType type) {
    switch (type) {
    case AttackMotionType::Loop:
        return 3;
    case AttackMotionType::LoopWithoutStart:
    case AttackMotionType::LoopWithoutEnd:
        return 2;
    default:
        return 1;
    }
}

} // namespace Velk
