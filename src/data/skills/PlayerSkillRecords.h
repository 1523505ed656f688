#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/record/Model.h"
#include "data/skills/PlayerSkillBase.h"
#include "data/skills/SkillEnums.h"

namespace Velk {

/// A skill of a player character. As an `ISkillModel` it answers from its first status, whatever the rank.
struct PlayerSkillModel final : Model, PlayerSkillBase {
    int32_t PlayerSkillId = 0;
    WireString Name;
    WireString Description;
    Velk::MountType MountType{};
    ComboCommandType CommandType{};
    SkillStyle Style{};
    WireArray<int32_t> EasyBreakMonsterIds;
    bool IsAttackSpeedUpEnable = false;
    WireArray<Ptr<PlayerSkillStatusModel>> Statuses;
    Ptr<PlayerSkillModuleModel> Module;

    /// A slot that holds this skill at `level`, for previews. Throws when the skill lacks the rank of that level.
    Ptr<PlayerSkillSlotModel> CreateDummySlotModel(int32_t level) const;
    Ptr<PlayerSkillStatusModel> PlayerSkillStatus() const override;
    ComboCommandType GetCommandType() const override { return CommandType; }
    SkillModelType GetSkillModelType() const override { return SkillModelType::PlayerSkill; }
    int64_t SkillModelId() const override { return PlayerSkillId; }
    std::string GetName() const override { return Name; }
    const IdList& GetEasyBreakMonsterIds() const override { return EasyBreakMonsterIds; }
    bool IsAttackSpeedUp() const override { return IsAttackSpeedUpEnable; }

private:
    mutable Ptr<PlayerSkillStatusModel> m_Status;
};

/// The values of a skill at one rank.
struct PlayerSkillStatusModel final : Model {
    int64_t PlayerSkillStatusId = 0;
    int32_t PlayerSkillId = 0;
    int32_t Rank = 0;
    int32_t ConsumedSp = 0;
    int32_t RecoveredSp = 0;
    int32_t BreakPoint = 0;
    int32_t MinBreakPoint = 0;
    int32_t MaxBreakPoint = 0;
    int32_t WincePoint = 0;
    /// The extreme-skill points that a hit gains.
    int32_t OmegaDrivePoint = 0;
    int32_t OmegaDrivePointByWeakPoint = 0;
    int32_t MinAttackPower = 0;
    int32_t MaxAttackPower = 0;
    ElementalType ElementalType1{};
    int32_t MinElementalPower1 = 0;
    int32_t MaxElementalPower1 = 0;
    ElementalType ElementalType2{};
    int32_t MinElementalPower2 = 0;
    int32_t MaxElementalPower2 = 0;
    ElementalType ElementalType3{};
    int32_t MinElementalPower3 = 0;
    int32_t MaxElementalPower3 = 0;
    /// The number of the motion.
    int32_t AttackId = 0;
    WireArray<int32_t> AttackActionIds;
    WireArray<int32_t> AdditionalEffectIds;
    WireArray<int32_t> BulletIds;

    bool HasElement1() const { return ElementalType1 != ElementalType::None; }
    bool HasElement2() const { return ElementalType2 != ElementalType::None; }
    bool HasElement3() const { return ElementalType3 != ElementalType::None; }
    std::string GetMotionName() const;
};

/// The special behaviour of a skill, with the parameters that its code reads.
struct PlayerSkillModuleModel final : Model {
    PlayerSkillModuleType ModuleType{};
    WireArray<int32_t> Values;
};

/// The skill levels that one rank covers.
struct PlayerSkillCommonDataModel final : Model {
    int32_t SkillRank = 0;
    int32_t MinSkillLevel = 0;
    int32_t MaxSkillLevel = 0;
};

/// A unit's skill on one flick direction, with the powers that the server worked out for its rank and level.
struct PlayerSkillSlotModel final : Model, LinkedPlayerSkill {
    ComboCommandType CommandType{};
    /// Below 1 when the slot is empty.
    int32_t SkillId = 0;
    int32_t SkillRank = 0;
    int32_t SkillLevel = 0;
    int32_t BreakPoint = 0;
    int32_t AttackPower = 0;
    int32_t ElementalPower1 = 0;
    int32_t ElementalPower2 = 0;
    int32_t ElementalPower3 = 0;

    ComboCommandType GetCommandType() const override { return CommandType; }
    SkillModelType GetSkillModelType() const override { return SkillModelType::PlayerSkillSlot; }
    int64_t SkillModelId() const override;
    const IdList& GetEasyBreakMonsterIds() const override;
    int32_t GetAttackPower() const override { return AttackPower; }
    int32_t GetElementPower1() const override { return ElementalPower1; }
    int32_t GetElementPower2() const override { return ElementalPower2; }
    int32_t GetElementPower3() const override { return ElementalPower3; }
    int32_t GetBreakPoint() const override { return BreakPoint; }
    bool IsForceAttackerElement() const override { return CommandType == ComboCommandType::LongTap; }

private:
    int32_t LinkedSkillId() const override { return SkillId; }
    std::optional<int32_t> LinkedRank() const override { return SkillRank; }
};

/// One attack in the tap chain of a mount type. It takes the attacker's element.
struct PlayerTapSkillModel final : Model, LinkedPlayerSkill {
    int32_t PlayerTapSkillId = 0;
    int32_t PlayerSkillId = 0;
    Velk::MountType MountType{};
    /// Its place in the chain.
    int32_t No = 0;

    /// Orders tap skills along the chain.
    struct Comparer {
        bool operator()(const Ptr<PlayerTapSkillModel>& a, const Ptr<PlayerTapSkillModel>& b) const {
            return a->No < b->No;
        }
    };

    ComboCommandType GetCommandType() const override { return ComboCommandType::Tap; }
    SkillModelType GetSkillModelType() const override { return SkillModelType::PlayerTapSkill; }
    int64_t SkillModelId() const override { return PlayerSkillId; }
    ElementalType GetElementType1() const override { return ElementalType::None; }
    bool IsForceAttackerElement() const override { return true; }

private:
    int32_t LinkedSkillId() const override { return PlayerSkillId; }
};

/// An attack out of a step. It takes the attacker's element.
struct PlayerStepSkillModel final : Model, LinkedPlayerSkill {
    int32_t PlayerStepSkillId = 0;
    Velk::MountType MountType{};
    PlayerStepSkillType Type{};
    int32_t PlayerSkillId = 0;

    SkillModelType GetSkillModelType() const override { return SkillModelType::PlayerStepSkill; }
    int64_t SkillModelId() const override { return PlayerSkillId; }
    ElementalType GetElementType1() const override { return ElementalType::None; }
    bool IsForceAttackerElement() const override { return true; }

private:
    int32_t LinkedSkillId() const override { return PlayerSkillId; }
};

/// The skills of the player's side.
struct AllySkillDataSetModel final : Model {
    WireArray<Ptr<PlayerSkillModel>> PlayerSkills;
    WireArray<Ptr<PlayerTapSkillModel>> PlayerTapSkills;
    WireArray<Ptr<PlayerStepSkillModel>> PlayerStepSkills;
    WireArray<Ptr<OptionMonsterSkillModel>> OptionMonsterSkills;
    WireArray<Ptr<PassiveSkillModel>> PassiveSkills;
};

} // namespace Velk
