#pragma once

#include "data/GameEnums.h"
#include "data/RecordViews.h"
#include "data/RecordsFwd.h"
#include "data/monsters/MonsterEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// A mount monster that someone owns. What depends on the master record throws when the registry lacks it.
struct UserMountMonsterModel final : Model,
                                     IHasStatus,
                                     IHasElementalType,
                                     IHasNameSortStrategyValue,
                                     IHasSortFilterTargetModel,
                                     IHasPassiveSkillCountSortStrategyValue,
                                     IHasObtainingSortStrategyValue,
                                     IHasStatusBonusSortStrategyValue,
                                     IHasUserModelIdSortStrategyValue,
                                     IHasFavorite,
                                     IHasGender {
    WireString UserId;
    WireString UserMountMonsterId;
    int64_t MountMonsterId = 0;
    /// The nickname, if it has one.
    WireString Name;
    MonsterStatus Status{};
    Velk::Gender Gender{};
    int32_t Level = 0;
    int32_t MaxLevel = 0;
    int32_t Exp = 0;
    bool IsFavorite = false;
    bool IsNew = false;
    MonsterReceiveType ReceiveType{};
    /// The breeding count on its badge.
    int32_t PlusPoint = 0;
    Velk::StatusBonusRatioEvaluation StatusBonusRatioEvaluation{};
    WireArray<Ptr<MonsterPlayerSkillModel>> PlayerSkills;
    /// One per slot, filled or not.
    WireArray<Ptr<PassiveSkillStatusModel>> PassiveSkills;
    WireArray<Ptr<PassiveSkillStatusModel>> InactivePassiveSkills;
    int32_t ParameterMaxLevel = 0;
    int32_t Hp = 0;
    int32_t Sp = 0;
    int32_t Attack = 0;
    int32_t PhysicalDefense = 0;
    int32_t MagicalDefense = 0;
    int32_t ElementalPoint = 0;
    int32_t IndividualHp = 0;
    int32_t IndividualSp = 0;
    int32_t Individualattack = 0;
    int32_t IndividualPhysicalDefense = 0;
    int32_t IndividualMagicalDefense = 0;
    int32_t IndividualElementalPoint = 0;
    int32_t HpExp = 0;
    int32_t HpLevel = 0;
    int32_t SpExp = 0;
    int32_t SpLevel = 0;
    int32_t AttackExp = 0;
    int32_t AttackLevel = 0;
    int32_t PhysicalDefenseExp = 0;
    int32_t PhysicalDefenseLevel = 0;
    int32_t MagicalDefenseExp = 0;
    int32_t MagicalDefenseLevel = 0;
    int32_t ElementalPointExp = 0;
    int32_t ElementalPointLevel = 0;
    int32_t TrainedHp = 0;
    int32_t TrainedSp = 0;
    int32_t TrainedAttack = 0;
    int32_t TrainedPhysicalDefense = 0;
    int32_t TrainedMagicalDefense = 0;
    int32_t TrainedElementalPoint = 0;
    int32_t TotalTrainedLimit = 0;
    int32_t TrainedHpLimit = 0;
    int32_t TrainedSpLimit = 0;
    int32_t TrainedAttackLimit = 0;
    int32_t TrainedPhysicalDefenseLimit = 0;
    int32_t TrainedMagicalDefenseLimit = 0;
    int32_t TrainedElementalPointLimit = 0;
    bool IsBreedingAvailable = false;
    WireArray<WireString> TrainedUserCharacterIds;
    DateTime DeletedAt;
    Ptr<MonsterDesignModel> Design;
    DateTime ObtainedAt;

    Ptr<MountMonsterModel> MountMonster() const;

    bool HasNickname() const { return !Name.empty(); }
    bool IsActive() const { return Status == MonsterStatus::Normal; }
    bool CanLimitBreak() const { return true; }
    int32_t GetElementValue(ElementalType element) const;

    /// The owned character who rides the monster, or the empty text.
    std::string EquippedCharaId() const;
    int32_t BaseHatePoint() const;
    bool IsEarnedAnyExp() const;

    /// A monster without an element need not train its element points; one whose master record is
    /// missing is never at its maximum.
    bool IsMaxParameterLevel() const;
    bool HasEmptyPassiveSkillStatus() const;

    /// Counts slots, filled or not: a slot has a rarity of its own.
    int32_t CountPassiveSkillRarity(Rarity rarity) const;
    int32_t GetPassiveSkillCount(Rarity rarity) const;
    std::vector<Ptr<PassiveSkillModel>> PassiveSkillModels() const;

    int32_t GetHp() const override { return Hp; }
    int32_t GetSp() const override { return Sp; }
    int32_t GetAttack() const override { return Attack; }
    int32_t GetPhysicalDefense() const override { return PhysicalDefense; }
    int32_t GetMagicalDefense() const override { return MagicalDefense; }
    int32_t GetElementalPoint() const override { return ElementalPoint; }
    /// No element when the master record is missing.
    ElementalType GetElementalType() const override;
    std::string GetName() const override;
    Ptr<Object> GetModel() const override;
    int32_t GetPassiveSkillCount() const override;
    DateTime GetObtaining() const override { return ObtainedAt; }
    Velk::StatusBonusRatioEvaluation GetStatusBonus() const override { return StatusBonusRatioEvaluation; }
    SortId GetUserModelId() const override { return UserMountMonsterId; }
    bool GetIsFavorite() const override { return IsFavorite; }
    Velk::Gender GetGender() const override { return Gender; }
};

/// The passive skills that an owned mount monster may use in a quest.
struct UserMountMonsterAdditionalDataModel final : Model {
    WireString UserMountMonsterId;
    WireArray<int32_t> AvaiablePassiveSkillIds;

    Ptr<UserMountMonsterModel> UserMountMonster() const;
};

/// All the user's mount monsters, with their master records.
struct UserMountMonsterDataSetModel final : Model {
    WireArray<Ptr<UserMountMonsterModel>> UserMountMonsters;
    WireArray<Ptr<MountMonsterModel>> MountMonsters;
};

} // namespace Velk
