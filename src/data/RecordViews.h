/*
 * Declares small abstract interfaces through which shared code reads single values of a record
 * without including the record's own header. A record takes on those it can answer, and a reader
 * asks for one at run time and has to cope with a record that lacks it. The interfaces do not
 * derive from one another, so having one says nothing about having another. Records and skills
 * appear here only behind Ptr, which is why forward declarations are enough for them, while the
 * enums are passed by value.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/monsters/MonsterEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

// What lists, sorting and other shared code ask of a record without knowing its class: record.As<IHasRarity>().

/// An id to sort by. Ids of different alternatives do not compare.
using SortId = std::variant<int32_t, int64_t, std::string>;

// The combat power functions read everything here but the element type. The element points are one
// number, without a split by element.
struct IHasStatus {
    virtual ~IHasStatus() = default;
    virtual int32_t GetHp() const = 0;
    virtual int32_t GetSp() const = 0;
    virtual int32_t GetAttack() const = 0;
    virtual int32_t GetPhysicalDefense() const = 0;
    virtual int32_t GetMagicalDefense() const = 0;
    virtual int32_t GetElementalPoint() const = 0;
    virtual ElementalType GetElementalType() const = 0;
};

// Returned by value, so a caller may sort or filter the list without changing the one that the
// record keeps.
struct IHasPassiveSkills {
    virtual ~IHasPassiveSkills() = default;
    virtual std::vector<Ptr<PassiveSkillModel>> PassiveSkills() const = 0;
};

struct IHasRarity {
    virtual ~IHasRarity() = default;
    virtual Rarity GetRarity() const = 0;
};

// Same method as in IHasStatus; in a record that has both interfaces one override answers for
// both.
struct IHasElementalType {
    virtual ~IHasElementalType() = default;
    virtual ElementalType GetElementalType() const = 0;
};

struct IHasMountType {
    virtual ~IHasMountType() = default;
    virtual MountType GetMountType() const = 0;
};

struct IHasGender {
    virtual ~IHasGender() = default;
    virtual Gender GetGender() const = 0;
};

struct IHasGrade {
    virtual ~IHasGrade() = default;
    virtual int32_t GetGrade() const = 0;
};

struct IHasLevel {
    virtual ~IHasLevel() = default;
    virtual int32_t GetLevel() const = 0;
};

struct IHasLimitBreakStep {
    virtual ~IHasLimitBreakStep() = default;
    virtual int32_t GetLimitBreakStep() const = 0;
};

struct IHasOptionMonsterRole {
    virtual ~IHasOptionMonsterRole() = default;
    virtual OptionMonsterRole GetOptionMonsterRole() const = 0;
};

struct IHasMonsterIndexStatus {
    virtual ~IHasMonsterIndexStatus() = default;
    virtual MonsterIndexStatus GetMonsterIndexStatus() const = 0;
};

struct IHasFavorite {
    virtual ~IHasFavorite() = default;
    virtual bool GetIsFavorite() const = 0;
};

struct IHasNameSortStrategyValue {
    virtual ~IHasNameSortStrategyValue() = default;
    virtual std::string GetName() const = 0;
};

// A list sorted by this needs one kind of id throughout, since SortId can hold a number or a
// string.
struct IHasIdSortStrategyValue {
    virtual ~IHasIdSortStrategyValue() = default;
    virtual SortId GetId() const = 0;
};

// Has a method name of its own, so one record can offer this id next to GetId.
struct IHasUserModelIdSortStrategyValue {
    virtual ~IHasUserModelIdSortStrategyValue() = default;
    virtual SortId GetUserModelId() const = 0;
};

struct IHasMonsterIndexNoSortStrategyValue {
    virtual ~IHasMonsterIndexNoSortStrategyValue() = default;
    virtual int32_t GetMonsterIndexNo() const = 0;
};

// Lets a sort read the number without having the vector of IHasPassiveSkills built for each
// comparison.
struct IHasPassiveSkillCountSortStrategyValue {
    virtual ~IHasPassiveSkillCountSortStrategyValue() = default;
    virtual int32_t GetPassiveSkillCount() const = 0;
};

struct IHasStatusBonusSortStrategyValue {
    virtual ~IHasStatusBonusSortStrategyValue() = default;
    virtual StatusBonusRatioEvaluation GetStatusBonus() const = 0;
};

// The three date interfaces use different method names, so a record can offer several without one
// override answering for another.
struct IHasObtainingSortStrategyValue {
    virtual ~IHasObtainingSortStrategyValue() = default;
    virtual DateTime GetObtaining() const = 0;
};

struct IHasFriendAcceptedSortStrategyValue {
    virtual ~IHasFriendAcceptedSortStrategyValue() = default;
    virtual DateTime GetAcceptedAt() const = 0;
};

struct IHasLoginTimeSortStrategyValue {
    virtual ~IHasLoginTimeSortStrategyValue() = default;
    virtual DateTime GetLoginTime() const = 0;
};

/// Names the record to ask for the values that this one does not have itself.
struct IHasSortFilterTargetModel {
    virtual ~IHasSortFilterTargetModel() = default;
    // Comes back as a plain Object, so the reader has to ask the result for the interface it
    // wants.
    virtual Ptr<Object> GetModel() const = 0;
};

struct IIconifyable {
    virtual ~IIconifyable() = default;
    virtual std::string GetIconName() const = 0;
};

/// A master record that can be granted: one of it, at level 1.
struct IGeneralizableModel {
    virtual ~IGeneralizableModel() = default;
    // Not const, unlike the getters in this header, so it cannot be called through a pointer to a
    // const record.
    virtual Ptr<GeneralItemModel> CreateAsGeneralItem() = 0;
};

/// The ranges that an AI thinks with.
struct IAIParameter {
    virtual ~IAIParameter() = default;
    virtual float GetSearchRange() const = 0;
    virtual float GetBattleRange() const = 0;
    virtual float GetPersonalSpace() const = 0;
    virtual float GetLimitedView() const = 0;
};

/// What the quest enter screen reads of an ordinary quest or a ranking quest.
struct IHasQuestEntranceReguration {
    virtual ~IHasQuestEntranceReguration() = default;
    virtual std::string GetRegulationDescription() const = 0;
    virtual bool GetCanRevive() const = 0;
};

} // namespace Velk
