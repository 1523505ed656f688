/*
 * Registers the records of placed enemies and links a unit to its shared enemy record. A unit
 * carries its own numbers, but its element and its threat come from the enemy found through
 * EnemyId. That enemy is fetched on first use and then reused.
 */
#include "data/enemies/EnemyUnitModel.h"

#include "data/battle/BattleRecords.h"
#include "data/enemies/EnemyModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/monsters/MonsterRecords.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"

namespace Velk {

// IsSummon and the cached enemy are left out on purpose of the list: they are state of the running
// unit, not registered fields.
VELK_RECORD(EnemyUnitModel, MapEnemyId, EnemyUniqueIds, DefeatDropItems, BreakDropItems, PairingDropItems, Exp, EnemyId,
            GroupNo, PopCount, Name, Level, Hp, PhysicalAttack, PhysicalDefense, MagicalAttack, MagicalDefense,
            Breakable, BreakHp, BreakHpRegen, BreakTime, WeakPointBreakDamage, WeakPoints, FireElement, WindElement,
            WaterElement, ThunderElement, LightElement, DarkElement, TapSkillFullComboCountHp, Forms, BodyParts,
            Summons, Wince, Impression, PushBackType, BlowCondition, BlowRate, ScaleFactor, EnemySize, ModelId,
            ShaderId, MotionId, SequenceId, HateId, MonsterCategory, HasMergePotential, Design);
VELK_RECORD(EnemyFormModel, PhysicalDefense, MagicalDefense, BreakHp, BreakHpRegen, BreakTime, WeakPointBreakDamage,
            ElementalType, FireElement, WindElement, WaterElement, ThunderElement, LightElement, DarkElement,
            PoisonResistance, HighPoisonResistance, DeadlyPoisonResistance, AdhesionResistance, ParalysisResistance,
            FreezeResistance, SleepResistance, OblivionResistance, FearResistance, AngerResistance,
            IncinerationResistance);
VELK_RECORD(EnemyBodyPartModel, BreakHp, PhysicalDefense, MagicalDefense, ElementalType, ElementalPoint,
            PhysicalDamageReductionRate, MagicalDamageReductionRate, PhysicalBreakReductionRate,
            MagicalBreakReductionRate, Details);
VELK_RECORD(EnemyBodyPartDetailModel, Name, IsTargetable);
VELK_RECORD(EnemyWeakPointModel, No, WeakPointHp, WeakMountType, WeakCommandType);
VELK_RECORD(SummonModel, No, PopInterval, EnemyUnits, OffsetPositions);
// MapEnemyId is not registered, so it stays 0 until code sets it.
VELK_RECORD(DropItemModel, Contents);

Ptr<HateModel> EnemyUnitModel::Hate() const {
    return Database::I().Hates().FindByKey(HateId);
}

const Ptr<EnemyModel>& EnemyUnitModel::Enemy() const {
    // Only a found enemy is kept. If the lookup gives null, the next call tries again; after a
    // success, a changed EnemyId has no effect.
    if (!m_Enemy) {
        m_Enemy = Database::I().GetEnemyModel(EnemyId);
    }
    return m_Enemy;
}

bool EnemyUnitModel::IsThreat() const {
    return Enemy()->IsThreat();
}

int32_t EnemyUnitModel::GetElementValue(ElementalType element) const {
    // The enemy's own element decides, even if other slots hold numbers. With a fire enemy,
    // FireElement 30 and WindElement 10, asking for fire gives 30 and for wind 0.
    if (element != Enemy()->ElementalType) {
        return 0;
    }
    const int32_t* value =
        ElementSlot(element, FireElement, WindElement, ThunderElement, WaterElement, LightElement, DarkElement);
    // An element without a slot yields a null pointer, which counts as 0.
    return value ? *value : 0;
}

// Unlike the unit, a body part carries its own element and a single value for it, so no enemy
// lookup is needed.
int32_t EnemyBodyPartModel::GetElementValue(Velk::ElementalType element) const {
    return element == ElementalType ? ElementalPoint : 0;
}

} // namespace Velk
