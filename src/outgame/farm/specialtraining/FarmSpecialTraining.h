#pragma once

#include "app/scenes/IApiRequester.h"
#include "outgame/farm/FarmDetail.h"
#include "outgame/farm/MountMonsterParameterCalculators.h"

namespace Velk {

struct FarmDataSetModel;
struct GeneralItemModel;
struct MountMonsterModel;
struct UserAttributeModel;

/// One farm slot as special training sees it: the monster in it, the levels it would reach with the training
/// estimated last and the levels it had when the entry was built.
class FarmSpecialTrainingMountMonster final : public Object {
public:
    FarmSpecialTrainingMountMonster(Ptr<UserFarmMountMonsterModel> slot, const FarmExp& expPerStep);

    const Ptr<UserFarmMountMonsterModel>& UserFarmMountMonster() const { return m_Slot; }
    const Ptr<Velk::UserMountMonsterModel>& UserMountMonster() const { return m_Monster; }
    const Ptr<MountMonsterModel>& MountMonster() const { return m_Master; }
    bool IsEmpty() const { return !m_Monster; }
    Velk::ElementalType ElementalType() const;
    int32_t Grade() const;

    /// The estimated levels; the stored ones for an empty entry's sake are all 0.
    int32_t HpLevel() const { return m_Calculator ? m_Calculator->Hp() : 0; }
    int32_t SpLevel() const { return m_Calculator ? m_Calculator->Sp() : 0; }
    int32_t AttackLevel() const { return m_Calculator ? m_Calculator->Atk() : 0; }
    int32_t PhysicalDefenseLevel() const { return m_Calculator ? m_Calculator->Def() : 0; }
    int32_t MagicalDefenseLevel() const { return m_Calculator ? m_Calculator->Mdef() : 0; }
    int32_t ElementalPointLevel() const { return m_Calculator ? m_Calculator->Elem() : 0; }
    int32_t PrevHpLevel() const { return m_Prev[0]; }
    int32_t PrevSpLevel() const { return m_Prev[1]; }
    int32_t PrevAttackLevel() const { return m_Prev[2]; }
    int32_t PrevPhysicalDefenseLevel() const { return m_Prev[3]; }
    int32_t PrevMagicalDefenseLevel() const { return m_Prev[4]; }
    int32_t PrevElementalPointLevel() const { return m_Prev[5]; }

    /// The farm trains the monster at all.
    bool CanGrow() const { return m_CanGrow; }
    /// The steps after which every parameter is at its maximum.
    int32_t LevelMaxStep() const { return m_LevelMaxStep; }
    /// At the estimated levels the farm trains the monster no further.
    bool IsGrowLimit() const { return m_IsGrowLimit; }
    const FarmExp& AddedExp() const { return m_AddedExp; }

    /// Estimates the levels with this much more experience; only a change of some level updates the grow limit and
    /// is heard.
    void SetAddExp(const FarmExp& exp);

    Action<Ptr<FarmSpecialTrainingMountMonster>> OnChangedAnyLevel;

private:
    std::array<int32_t, 6> Levels() const;

    Ptr<UserFarmMountMonsterModel> m_Slot;
    Ptr<Velk::UserMountMonsterModel> m_Monster;
    Ptr<MountMonsterModel> m_Master;
    std::optional<MountMonsterParameterLevelCalculator> m_Calculator;
    FarmExp m_ExpPerStep;
    FarmExp m_AddedExp;
    std::array<int32_t, 6> m_Prev{};
    bool m_CanGrow = false;
    int32_t m_LevelMaxStep = 0;
    bool m_IsGrowLimit = false;
};

/// Special training: money advances a farm's time at once by a number of counts, each a fixed span of farm time.
/// Before paying, it estimates the levels that every monster would reach, the price and whether more can be bought;
/// the server applies the training and decides.
class FarmSpecialTraining final : public Object {
public:
    using MountMonsters = std::vector<Ptr<FarmSpecialTrainingMountMonster>>;

    FarmSpecialTraining(Ptr<FarmDataSetModel> dataSet, FarmDetail detail,
                        std::vector<Ptr<UserFarmMountMonsterModel>> slots, const Ptr<UserAttributeModel>& attribute,
                        Weak<IApiRequester> requester);

    /// Rebuilds every entry from new records and sets the count back to 0.
    void Refresh(std::vector<Ptr<UserFarmMountMonsterModel>> slots, const Ptr<UserAttributeModel>& attribute);
    void Increment();
    void Decrement();
    /// The largest count that the money pays for, reached greedily over the monsters in the order of their maximum.
    void SetMax();
    /// Sends the training with the price it expects and the money it believes the player has.
    void Submit();

    /// Farm steps of a count, and the counts (rounded up) that cover some steps.
    int32_t TrainingCountToStep(int32_t count) const;
    int32_t StepToTrainingCount(int32_t steps) const;
    /// The money price of a count: each growable monster is charged up to the count of its maximum.
    int32_t CalcCost(int32_t count) const;
    /// The price of one count for a monster of the grade; none when the master has no row for it.
    Ptr<GeneralItemModel> GetCost(int32_t grade) const;

    const MountMonsters& TrainingMountMonsters() const { return m_TrainingMountMonsters; }
    const FarmDetail& Detail() const { return m_Detail; }
    const FarmExp& EstimatedExp() const { return m_EstimatedExp; }
    bool CanTraining() const { return m_CanTraining; }
    bool CanIncrement() const { return m_CanIncrement; }
    bool CanDecrement() const { return m_CanDecrement; }
    bool CanMaximize() const { return m_CanMaximize; }
    bool CanSubmit() const { return m_CanSubmit; }
    int32_t TrainingCount() const { return m_TrainingCount; }
    int32_t MoneyCost() const { return m_MoneyCost; }
    int32_t UserCurrentMoney() const { return m_UserCurrentMoney; }

    Action<bool> OnChangedCanTraining;
    Action<int32_t> OnChangedTrainingCount;
    Action<bool> OnChangedCanIncrement;
    Action<bool> OnChangedCanDecrement;
    Action<bool> OnChangedCanMaximize;
    Action<int32_t> OnChangedMoneyCost;
    Action<int32_t> OnChangedCurrentMoney;
    Action<bool> OnChangedCanSubmit;
    Action<MountMonsters> OnChangedTrainingMountMonsters;
    /// isUpdated, isLevelUp, the server's message.
    Action<bool, bool, std::string> OnComplete;

private:
    class ChangeCheck;

    void SetTrainingCount(int32_t count);
    int32_t CostOfOne(const FarmSpecialTrainingMountMonster& monster) const;

    Ptr<FarmDataSetModel> m_DataSet;
    FarmDetail m_Detail;
    std::vector<Ptr<UserFarmMountMonsterModel>> m_Slots;
    Weak<IApiRequester> m_Requester;
    MountMonsters m_TrainingMountMonsters;
    FarmExp m_EstimatedExp;
    bool m_CanTraining = false;
    bool m_CanIncrement = false;
    bool m_CanDecrement = false;
    bool m_CanMaximize = false;
    bool m_CanSubmit = false;
    int32_t m_TrainingCount = 0;
    int32_t m_MoneyCost = 0;
    int32_t m_UserCurrentMoney = 0;
};

} // namespace Velk
