/*
 * Registers the records of owned companions and works out their skill text, price and evaluation.
 * The owned record supplies the limit-break step, the master supplies rarity, base price and base
 * evaluation, and the shared upgrade table supplies the coefficient for that rarity and step. Both
 * evaluations start from one unrounded product and round only at the end. SellPrice tolerates
 * missing records, whereas most other methods need the master to be registered.
 */
#include "data/monsters/UserOptionMonsterModel.h"

#include "data/monsters/OptionMonsterModel.h"
#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/math/Math.h"

namespace Velk {

VELK_RECORD(UserOptionMonsterModel, UserId, UserOptionMonsterId, OptionMonsterId, Name, LimitBreakStep, Grade, Level,
            MaxLevel, Exp, Status, IsFavorite, IsNew, Attack, ElementalPoint, ObtainedAt)
    .Key("UserOptionMonsterId");
VELK_RECORD(UserOptionMonsterAdditionalDataModel, UserOptionMonsterId, AvaiablePassiveSkillIds)
    .Key("UserOptionMonsterId");
VELK_RECORD(UserOptionMonsterDataSetModel, UserOptionMonsters, OptionMonsters);

Ptr<OptionMonsterModel> UserOptionMonsterModel::OptionMonster() const {
    return Database::I().OptionMonsters().FindByKey(OptionMonsterId);
}

Ptr<HateModel> UserOptionMonsterModel::Hate() const {
    return OptionMonster()->Hate();
}

ElementalType UserOptionMonsterModel::GetElementalType() const {
    // Has no fallback to None, unlike the mount monster's version, so GetElementValue needs the
    // master as well.
    return OptionMonster()->ElementalType;
}

int32_t UserOptionMonsterModel::GetElementValue(ElementalType element) const {
    return element == GetElementalType() ? ElementalPoint : 0;
}

std::string UserOptionMonsterModel::UserSkillDescription() const {
    // A missing skill yields an empty text here, while SkillStatus below needs the skill to exist.
    return OptionMonster()->SkillDescription(LimitBreakStep);
}

Ptr<OptionMonsterSkillStatusModel> UserOptionMonsterModel::SkillStatus() const {
    return OptionMonster()->OptionMonsterSkill()->SkillStatus(LimitBreakStep);
}

// Without its master, its rarity's row or its step's row, a companion has no price, as one without a cost row has no
// limit break.
int32_t UserOptionMonsterModel::SellPrice() const {
    const auto master = OptionMonster();
    const auto& upgrades = Database::I().OptionMonsterUpgradeData();
    // Each stage runs only if the one before found something, so a single test of byStep covers
    // master, table, rarity row and step row.
    const auto byRarity = master && upgrades ? FindSingleBy(upgrades->OptionMonsterRarityDependences,
                                                            &OptionMonsterRarityDependenceModel::Rarity, master->Rarity)
                                             : nullptr;
    const auto byStep = byRarity ? FindSingleBy(byRarity->OptionMonsterLimitBreakDependences,
                                                &OptionMonsterLimitBreakDependenceModel::LimitBreakStep, LimitBreakStep)
                                 : nullptr;
    if (!byStep) {
        EngineLog::Warning(
            Format("[UserOptionMonsterModel] No price for companion {0} at step {1}", OptionMonsterId, LimitBreakStep));
        return 0;
    }
    // A found step implies a found master. Fractions are dropped: a price of 5 with a coefficient
    // of 1.5 gives 7.5 and sells for 7.
    return Math::FloorToInt(byStep->PriceCoefficient * static_cast<float>(master->Price));
}

float UserOptionMonsterModel::EvaluationMultiplier() const {
    // Without the upgrade table no coefficient is known: the monster is worth nothing rather than a crash.
    const auto upgrade = Database::I().OptionMonsterUpgradeData();
    // The master is read only when the table exists. A rarity or step without a row also gives 0,
    // which makes both evaluations 0.
    return upgrade ? upgrade->GetLimitBreakEvaluationCoefficient(LimitBreakStep, OptionMonster()->Rarity) : 0;
}

int32_t UserOptionMonsterModel::FirstEvaluationMultiplier() const {
    return OptionMonster()->Role == OptionMonsterRole::Healer ? 2 : 1;
}

int32_t UserOptionMonsterModel::Evaluation() const {
    return Math::RoundToInt(UnroundedEvaluation());
}

int32_t UserOptionMonsterModel::EvaluationForFirst() const {
    // Multiplies before rounding, so the result can differ from twice Evaluation(). For a healer
    // with an unrounded 10.3, Evaluation() is 10 but this is 21, from 20.6.
    return Math::RoundToInt(UnroundedEvaluation() * static_cast<float>(FirstEvaluationMultiplier()));
}

std::string UserOptionMonsterModel::GetName() const {
    return HasNickname() ? Name : OptionMonster()->Name;
}

Ptr<Object> UserOptionMonsterModel::GetModel() const {
    return OptionMonster();
}

float UserOptionMonsterModel::UnroundedEvaluation() const {
    // Kept as a float so that callers can scale it further without adding up rounding errors.
    return EvaluationMultiplier() * static_cast<float>(OptionMonster()->BaseEvaluation);
}

Ptr<UserOptionMonsterModel> UserOptionMonsterAdditionalDataModel::UserOptionMonster() const {
    // Leads from the additional data back to the owned companion by their common id.
    return Database::I().UserOptionMonsters().FindByKey(UserOptionMonsterId);
}

} // namespace Velk
