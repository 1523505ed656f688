/*
 * Builds an enemy's parameter from a spawn slot or from a bare unit record, then answers queries
 * by reading through that record on each call. The factories create the object, link it to itself
 * through a base-class field, and run the matching Initialize. Of and Find follow that link back
 * from a character. A record or slot that is missing yields a default instead of an error.
 * Behaviour-change thresholds are separate state: CalcBTParameter fills them from HP rates, and
 * two lookups read them.
 */
#include "actors/enemies/EnemyParameter.h"

#include "actors/ai/VelkBehaviourTree.h"
#include "actors/character/Character.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "ingame/map/MapEnemyPopPointModelExtensions.h"

namespace Velk {

EnemyParameter::EnemyParameter() {
    GroupType = CharacterGroup::Enemy;
}

namespace {

Ptr<EnemyParameter> MakeEnemyParameter() {
    const auto parameter = Make<EnemyParameter>();
    // Of and Find read this base field, so an object made without this step would not be found
    // from its character. The qualifier is needed because plain EnemyParameter would name the
    // class itself here.
    parameter->CharacterParameter::EnemyParameter = parameter;
    return parameter;
}

} // namespace

Ptr<EnemyParameter> EnemyParameter::CreateFrom(const Ptr<Velk::EnemyUnitModel>& enemyUnit) {
    const Ptr<Velk::EnemyParameter> parameter = MakeEnemyParameter();
    parameter->Initialize(enemyUnit);
    return parameter;
}

Ptr<EnemyParameter> EnemyParameter::CreateFrom(const Ptr<EnemyPopState>& popState) {
    const Ptr<Velk::EnemyParameter> parameter = MakeEnemyParameter();
    parameter->Initialize(popState);
    return parameter;
}

Ptr<EnemyParameter> EnemyParameter::CreateFrom(const Ptr<EnemyPopState>& popState, int32_t uniqueId) {
    const Ptr<Velk::EnemyParameter> parameter = CreateFrom(popState);
    // Must follow the creation, because Initialize has already assigned an id of its own, which
    // this replaces.
    parameter->UniqueId = uniqueId;
    return parameter;
}

Ptr<EnemyParameter> EnemyParameter::Of(const Character& character) {
    const Ptr<CharacterParameter> parameter = character.Parameter();
    return parameter ? parameter->CharacterParameter::EnemyParameter.Pin() : nullptr;
}

EnemyParameter* EnemyParameter::Find(const Character& character) {
    const Ptr<CharacterParameter>& parameter = character.Parameter();
    return parameter ? parameter->CharacterParameter::EnemyParameter.Get() : nullptr;
}

// A null slot throws before any field changes, and the exception passes through CreateFrom to its
// caller.
void EnemyParameter::Initialize(const Ptr<EnemyPopState>& popState) {
    if (!popState) {
        throw ArgumentException("An enemy parameter needs its spawn slot");
    }
    UpdateUniqueId();
    PopState = popState;
    // Set before IsBuddyBoss is worked out, since MonsterId() reads through this record.
    EnemyUnitModel = popState->EnemyUnitModel();
    IsBoss = popState->IsBoss;
    // Tests the eighth decimal digit from the right. For 180000012 the division gives 18 and the
    // remainder 8, so the flag is true; 170000012 gives 7 and false. Without a record the id is 0,
    // which also gives false.
    IsBuddyBoss = (MonsterId() / 10000000) % 10 == 8;
}

// Accepts null: the object then takes no new id here and its record getters return their defaults.
// The slot and both boss flags are cleared, so nothing stays from an earlier slot.
void EnemyParameter::Initialize(const Ptr<Velk::EnemyUnitModel>& enemyUnit) {
    if (enemyUnit) {
        UpdateUniqueId();
    }
    PopState = nullptr;
    EnemyUnitModel = enemyUnit;
    IsBoss = false;
    IsBuddyBoss = false;
}

std::string EnemyParameter::Name() const {
    return EnemyUnitModel ? std::string(EnemyUnitModel->Name) : std::string();
}

MonsterCategory EnemyParameter::Category() const {
    return EnemyUnitModel ? EnemyUnitModel->MonsterCategory : MonsterCategory{};
}

// Walks from unit to enemy to monster, and a gap at either step falls back to the base class's
// answer rather than to a fixed value.
MonsterSpecies EnemyParameter::Species() const {
    const Ptr<EnemyModel> enemy = EnemyUnitModel ? EnemyUnitModel->Enemy() : nullptr;
    const Ptr<MonsterModel> monster = enemy ? enemy->Monster() : nullptr;
    return monster ? monster->Species : CharacterParameter::Species();
}

Ptr<CharacterStatus> EnemyParameter::CreateStatus(Character& character) {
    return EnemyUnitModel ? CharacterStatus::CreateFrom(*EnemyUnitModel, character) : nullptr;
}

int64_t EnemyParameter::EnemyId() const {
    return EnemyUnitModel ? EnemyUnitModel->EnemyId : 0;
}

Velk::MonsterType EnemyParameter::MonsterType() const {
    const EnemyModel* enemy = EnemyUnitModel ? EnemyUnitModel->Enemy().Get() : nullptr;
    return enemy ? enemy->MonsterType : Velk::MonsterType::Other;
}

int32_t EnemyParameter::MonsterId() const {
    const Ptr<EnemyModel> enemy = EnemyUnitModel ? EnemyUnitModel->Enemy() : nullptr;
    return enemy ? enemy->MonsterId : 0;
}

Ptr<EnemyPopPointState> EnemyParameter::PopPointState() const {
    return PopState && PopState->EnemyUnitState ? PopState->EnemyUnitState->PopPointState() : nullptr;
}

bool EnemyParameter::HasPopPointState() const {
    return PopState && PopState->EnemyUnitState && PopState->EnemyUnitState->HasPopPointState();
}

// Empty both when there is no spawn point and when the point has no model, so a caller can tell
// "no rotation given" from a rotation of zero.
std::optional<Quaternion> EnemyParameter::PopPointRotation() const {
    const Ptr<EnemyPopPointState> point = PopPointState();
    if (!point || !point->EnemyPopPointModel) {
        return std::nullopt;
    }
    const Vector3 angles = MapEnemyPopPointModelExtensions::GetRotation(*point->EnemyPopPointModel);
    return Quaternion::Euler(angles.x, angles.y, angles.z);
}

int32_t EnemyParameter::Level() const {
    return EnemyUnitModel ? EnemyUnitModel->Level : 0;
}

bool EnemyParameter::IsBreakable() const {
    return EnemyUnitModel && EnemyUnitModel->Breakable;
}

bool EnemyParameter::IsThreat() const {
    return EnemyUnitModel && EnemyImpressionHelper::IsThreatEnemy(EnemyUnitModel->Impression);
}

int32_t EnemyParameter::MaxBreakPoint() const {
    return EnemyUnitModel ? EnemyUnitModel->BreakHp : 0;
}

int32_t EnemyParameter::BreakHpRegen() const {
    return EnemyUnitModel ? EnemyUnitModel->BreakHpRegen : 0;
}

float EnemyParameter::WeakPointDamage() const {
    return EnemyUnitModel ? static_cast<float>(EnemyUnitModel->WeakPointBreakDamage) : 0;
}

int32_t EnemyParameter::WeakPointHp() const {
    const Ptr<EnemyModel> enemy = EnemyUnitModel ? EnemyUnitModel->Enemy() : nullptr;
    return enemy ? enemy->WeakPointHp : 0;
}

float EnemyParameter::BreakTime() const {
    return EnemyUnitModel ? EnemyUnitModel->BreakTime : 0;
}

float EnemyParameter::TargetUIScaleFactor() const {
    const Ptr<EnemyModel> enemy = EnemyUnitModel ? EnemyUnitModel->Enemy() : nullptr;
    return enemy ? enemy->PlayerTargetScaleFactor : 0;
}

// Turns each rate into an HP value from the unit's Hp, cutting off the fraction: with 1000 HP,
// rates 0.75 and 0.5 become 750 and 500. Without a rate list, earlier thresholds and the flag stay
// as they are. Without a unit record, HP counts as 0.
void EnemyParameter::CalcBTParameter(const Velk::BTParameter& parameter) {
    if (!parameter.BehaviorChangeTimingHpRateList) {
        return;
    }
    const int32_t hp = EnemyUnitModel ? EnemyUnitModel->Hp : 0;
    m_BehaviorChangeTimingHpList.clear();
    for (const float rate : *parameter.BehaviorChangeTimingHpRateList) {
        m_BehaviorChangeTimingHpList.push_back(static_cast<int>(rate * static_cast<float>(hp)));
    }
    // Set for an empty rate list too, so the flag means a list was supplied, not that it holds
    // thresholds.
    m_HasBehaviorChangeTiming = true;
}

// Returns the index of the first threshold strictly below the HP, which is the number passed only
// if the list runs from high to low. With 750 and 500, HP 800 gives 0, 750 gives 1 and 500 gives
// 2: reaching a threshold exactly counts as passing it.
int EnemyParameter::GetCurrentBehaviorChangeCount(int currentHp) const {
    for (std::size_t i = 0; i < m_BehaviorChangeTimingHpList.size(); ++i) {
        if (m_BehaviorChangeTimingHpList[i] < currentHp) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(m_BehaviorChangeTimingHpList.size());
}

// Pairs with GetCurrentBehaviorChangeCount: its result names the last threshold passed, and one
// more names the next. With 750 and 500 at HP 600 the count is 1, so 1 returns 750 and 2 returns
// 500.
int EnemyParameter::GetBehaviorChangeHpValue(int count) const {
    return count >= 1 && count <= static_cast<int>(m_BehaviorChangeTimingHpList.size())
               ? m_BehaviorChangeTimingHpList[count - 1]
               : 0;
}

} // namespace Velk
