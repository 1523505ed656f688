/*
 * Declares the extra data that a granted item can carry, with one class per kind of item, and the
 * static factories that wrap a record into a GeneralItemModel. The record classes derive from
 * Model and are tagged with IGeneralItemParam, which is empty and has no virtual functions, so it
 * can't be used to find out the concrete type at run time. Factories are overloaded on the record
 * type, one for master data and one for debug data in most cases where they exist. Some kinds have
 * fields but no factory, and others have neither.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/enemies/EnemyEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// Marks the parameter classes of `GeneralItemModel`.
struct IGeneralItemParam {};

/// The state in which a weapon is granted. The two arrays are possible steps and their weights.
struct GeneralItemParamAsWeaponModel final : Model, IGeneralItemParam {
    // Defaults to 0, while the debug factory writes 1, so a parameter made by hand needs its level
    // set explicitly.
    int32_t Level = 0;
    int32_t LimitBreakStep = 0;
    // The factories leave both arrays empty and set the single LimitBreakStep instead.
    WireArray<int32_t> LimitBreakSteps;
    WireArray<int32_t> LimitBreakStepsWeight;

    static Ptr<GeneralItemModel> Create(const Ptr<WeaponModel>& weapon, int32_t count, int32_t level,
                                        int32_t limitBreakStep);
    // Takes no level; the weapon gets level 1.
    static Ptr<GeneralItemModel> Create(const Ptr<DebugWeaponModel>& weapon, int32_t count, int32_t limitBreakStep);
};

/// The state in which an accessory is granted.
struct GeneralItemParamAsAccessoryModel final : Model, IGeneralItemParam {
    int32_t LimitBreakStep = 0;
    WireArray<int32_t> LimitBreakSteps;
    WireArray<int32_t> LimitBreakStepsWeight;
    int32_t Level = 0;

    // The step comes before the level, opposite to the weapon and option monster factories. The
    // compiler won't catch a swap, as both are int32_t.
    static Ptr<GeneralItemModel> Create(const Ptr<AccessoryModel>& accessory, int32_t count, int32_t limitBreakStep,
                                        int32_t level);
    static Ptr<GeneralItemModel> Create(const Ptr<DebugAccessoryModel>& accessory, int32_t count,
                                        int32_t limitBreakStep, int32_t level);
};

/// The state in which an option monster is granted.
struct GeneralItemParamAsOptionMonsterModel final : Model, IGeneralItemParam {
    int32_t Level = 0;
    int32_t LimitBreakStep = 0;
    WireArray<int32_t> LimitBreakSteps;
    WireArray<int32_t> LimitBreakStepsWeight;

    // Same argument order as for weapons: level, then step.
    static Ptr<GeneralItemModel> Create(const Ptr<OptionMonsterModel>& optionMonster, int32_t count, int32_t level,
                                        int32_t limitBreakStep);
    // Takes no level; the option monster gets level 1.
    static Ptr<GeneralItemModel> Create(const Ptr<DebugOptionMonsterModel>& optionMonster, int32_t count,
                                        int32_t limitBreakStep);
};

/// The whole status sheet of a granted mount monster. Skill ids, levels and rarities are parallel arrays.
struct GeneralItemParamAsMountMonsterModel final : Model, IGeneralItemParam {
    // Entry i of PlayerSkillLevels belongs to entry i here, so the two must be kept the same
    // length and reordered together.
    WireArray<int32_t> PlayerSkillIds;
    WireArray<int32_t> PlayerSkillLevels;
    // The three passive arrays share one index: the skill at 2 has its rarity and its level at 2
    // in the next two arrays.
    WireArray<int32_t> PassiveSkillIds;
    WireArray<Rarity> PassiveSkillRarities;
    WireArray<int32_t> PassiveSkillLevels;
    // First of five groups that repeat the same six stats: Individual, Trained, Level, Exp and
    // PotentialLevel. A new stat needs a field in each of them and in the registration list.
    int32_t IndividualHp = 0;
    int32_t IndividualSp = 0;
    int32_t IndividualAttack = 0;
    int32_t IndividualPhysicalDefense = 0;
    int32_t IndividualMagicalDefense = 0;
    int32_t IndividualElementalPoint = 0;
    int32_t TrainedHp = 0;
    int32_t TrainedSp = 0;
    int32_t TrainedAttack = 0;
    int32_t TrainedPhysicalDefense = 0;
    int32_t TrainedMagicalDefense = 0;
    int32_t TrainedElementalPoint = 0;
    // Set by the debug factory alone; the master one leaves this and StatusBonusRatio at 0.
    int32_t PlusPoint = 0;
    float StatusBonusRatio = 0;
    // Levels of the single stats, separate from the monster's own Level further down. The
    // factories set that one and leave these at 0.
    int32_t HpLevel = 0;
    int32_t SpLevel = 0;
    int32_t AttackLevel = 0;
    int32_t PhysicalDefenseLevel = 0;
    int32_t MagicalDefenseLevel = 0;
    int32_t ElementalPointLevel = 0;
    int32_t HpExp = 0;
    int32_t SpExp = 0;
    int32_t AttackExp = 0;
    int32_t PhysicalDefenseExp = 0;
    int32_t MagicalDefenseExp = 0;
    int32_t ElementalPointExp = 0;
    int32_t HpPotentialLevel = 0;
    int32_t SpPotentialLevel = 0;
    int32_t AttackPotentialLevel = 0;
    int32_t PhysicalDefensePotentialLevel = 0;
    int32_t MagicalDefensePotentialLevel = 0;
    int32_t ElementalPointPotentialLevel = 0;
    EnemySize Size{};
    // The qualified type name is needed because the member has the same name as the enum.
    Velk::Gender Gender{};
    MonsterStatus Status{};
    int32_t Level = 0;
    // Both factories set this to 0.
    int32_t LimitBreakStep = 0;
    bool HaveDefaultPassiveSkills = false;
    WireString TextureName;
    // Neither factory sets a design, so it is null on items they make.
    Ptr<MonsterDesignModel> Design;

    static Ptr<GeneralItemModel> Create(const Ptr<MountMonsterModel>& mountMonster, int32_t count, int32_t level);
    // Adds gender, bonus ratio and plus points to what the master overload sets. All three must be
    // given, as there are no defaults.
    static Ptr<GeneralItemModel> Create(const Ptr<DebugMountMonsterModel>& mountMonster, int32_t count, int32_t level,
                                        Velk::Gender gender, float statusBonusRatio, int32_t plusPoint);
};

// Has the two fields that MakeParam needs, but no factory and no arrays of possible steps.
struct GeneralItemParamAsPlayableCharacterModel final : Model, IGeneralItemParam {
    int32_t Level = 0;
    int32_t LimitBreakStep = 0;
};

// The expiry lies on the grant, so two grants of the same ticket can end at different times.
struct GeneralItemParamAsGachaTicketModel final : Model, IGeneralItemParam {
    DateTime ExpireAt;
};

struct GeneralItemParamAsGoldModel final : Model, IGeneralItemParam {
    int32_t SettlementType = 0;

    // Static, so the name can be had without a gold item or a parameter object.
    static std::string GetName();
};

struct GeneralItemParamAsMoneyModel final : Model, IGeneralItemParam {
    static std::string GetName();
};

// Has no fields; the class serves as a type tag and a home for its factories, as do the ones below
// that have a Create.
struct GeneralItemParamAsDevilStoneModel final : Model, IGeneralItemParam {
    static Ptr<GeneralItemModel> Create(const Ptr<DevilStoneModel>& master, int32_t count);
    static Ptr<GeneralItemModel> Create(const Ptr<DebugDevilStoneModel>& master, int32_t count);
};

struct GeneralItemParamAsMaterialModel final : Model, IGeneralItemParam {
    static Ptr<GeneralItemModel> Create(const Ptr<MaterialModel>& master, int32_t count);
    static Ptr<GeneralItemModel> Create(const Ptr<DebugMaterialModel>& master, int32_t count);
};

struct GeneralItemParamAsLimitBreakMaterialModel final : Model, IGeneralItemParam {
    static Ptr<GeneralItemModel> Create(const Ptr<LimitBreakMaterialModel>& master, int32_t count);
    static Ptr<GeneralItemModel> Create(const Ptr<DebugLimitBreakMaterialModel>& master, int32_t count);
};

struct GeneralItemParamAsUpgradeMaterialModel final : Model, IGeneralItemParam {
    static Ptr<GeneralItemModel> Create(const Ptr<UpgradeMaterialModel>& master, int32_t count);
    static Ptr<GeneralItemModel> Create(const Ptr<DebugUpgradeMaterialModel>& master, int32_t count);
};

struct GeneralItemParamAsUtilityTicketModel final : Model, IGeneralItemParam {
    static Ptr<GeneralItemModel> Create(const Ptr<UtilityTicketModel>& master, int32_t count);
    static Ptr<GeneralItemModel> Create(const Ptr<DebugUtilityTicketModel>& master, int32_t count);
};

struct GeneralItemParamAsItemRecipeModel final : Model, IGeneralItemParam {
    static Ptr<GeneralItemModel> Create(const Ptr<ItemRecipeModel>& master, int32_t count);
    static Ptr<GeneralItemModel> Create(const Ptr<DebugItemRecipeModel>& master, int32_t count);
};

struct GeneralItemParamAsFarmBuildingModel final : Model, IGeneralItemParam {
    static Ptr<GeneralItemModel> Create(const Ptr<DebugFarmBuildingModel>& master, int32_t count);
};

// From here on the records have neither fields nor a factory; they give each kind its own
// parameter type.
struct GeneralItemParamAsCharacterExpModel final : Model, IGeneralItemParam {};

struct GeneralItemParamAsStampModel final : Model, IGeneralItemParam {};

struct GeneralItemParamAsQuestOnlyItemModel final : Model, IGeneralItemParam {};

struct GeneralItemParamAsEmblemModel final : Model, IGeneralItemParam {};

struct GeneralItemParamAsTradeTicketModel final : Model, IGeneralItemParam {};

struct GeneralItemParamAsMountMonsterEggModel final : Model, IGeneralItemParam {};

struct GeneralItemParamAsFreeWalkPointModel final : Model, IGeneralItemParam {};

// No kind of item maps to these, and they are not records.
struct GeneralItemParamAsFarmBuildingRecipeModel : IGeneralItemParam {};
struct GeneralItemParamAsFarmItemModel : IGeneralItemParam {};
struct GeneralItemParamAsFarmUnlockGroupModel : IGeneralItemParam {};

} // namespace Velk
