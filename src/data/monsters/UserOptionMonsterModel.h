#pragma once

#include "data/GameEnums.h"
#include "data/RecordViews.h"
#include "data/RecordsFwd.h"
#include "data/monsters/MonsterEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// An option monster that someone owns. What depends on the master record throws when the registry lacks it.
struct UserOptionMonsterModel final : Model,
                                      IHasNameSortStrategyValue,
                                      IHasSortFilterTargetModel,
                                      IHasObtainingSortStrategyValue,
                                      IHasLimitBreakStep,
                                      IHasFavorite {
    WireString UserId;
    WireString UserOptionMonsterId;
    int64_t OptionMonsterId = 0;
    /// The nickname, if it has one.
    WireString Name;
    int32_t LimitBreakStep = 0;
    int32_t Grade = 0;
    int32_t Level = 0;
    int32_t MaxLevel = 0;
    int32_t Exp = 0;
    MonsterStatus Status{};
    bool IsFavorite = false;
    bool IsNew = false;
    int32_t Attack = 0;
    int32_t ElementalPoint = 0;
    DateTime ObtainedAt;

    Ptr<OptionMonsterModel> OptionMonster() const;

    Ptr<HateModel> Hate() const;
    bool HasNickname() const { return !Name.empty(); }
    ElementalType GetElementalType() const;
    int32_t GetElementValue(ElementalType element) const;
    std::string UserSkillDescription() const;
    Ptr<OptionMonsterSkillStatusModel> SkillStatus() const;

    /// Throws unless the upgrade data lists this rarity and limit-break step exactly once.
    int32_t SellPrice() const;
    float EvaluationMultiplier() const;

    /// A healer counts double as a unit's first companion.
    int32_t FirstEvaluationMultiplier() const;

    /// What the party recommendation sorts by.
    int32_t Evaluation() const;
    int32_t EvaluationForFirst() const;

    std::string GetName() const override;
    Ptr<Object> GetModel() const override;
    DateTime GetObtaining() const override { return ObtainedAt; }
    int32_t GetLimitBreakStep() const override { return LimitBreakStep; }
    bool GetIsFavorite() const override { return IsFavorite; }

private:
    float UnroundedEvaluation() const;
};

/// The passive skills that an owned option monster may use in a quest.
struct UserOptionMonsterAdditionalDataModel final : Model {
    WireString UserOptionMonsterId;
    WireArray<int32_t> AvaiablePassiveSkillIds;

    Ptr<UserOptionMonsterModel> UserOptionMonster() const;
};

/// All the user's option monsters, with their master records.
struct UserOptionMonsterDataSetModel final : Model {
    WireArray<Ptr<UserOptionMonsterModel>> UserOptionMonsters;
    WireArray<Ptr<OptionMonsterModel>> OptionMonsters;
};

} // namespace Velk
