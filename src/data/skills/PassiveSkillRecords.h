#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/record/Model.h"
#include "data/shops/ShopEnums.h"
#include "data/skills/SkillEnums.h"

namespace Velk {

/// An ability that equipment, a character or a mount monster brings into battle.
struct PassiveSkillModel final : Model {
    int32_t PassiveSkillId = 0;
    WireString Name;
    Velk::Rarity Rarity{};
    Velk::Rarity SubRarity{};
    int32_t MaxLevel = 0;
    WireArray<Ptr<PassiveSkillDetailModel>> Details;
    WireArray<Ptr<PassiveSkillTriggerModel>> Triggers;

    static Ptr<PassiveSkillModel> IdToModel(int32_t id);

    /// Ids of 0 or less are left out; an id that the registry lacks gives a null element.
    static std::vector<Ptr<PassiveSkillModel>> IdToModel(const std::vector<int32_t>& ids);
    static std::vector<Ptr<PassiveSkillModel>> StatusToModel(const std::vector<Ptr<PassiveSkillStatusModel>>& statuses);

    std::string GetName() const { return Name; }
    bool IsAlwaysActive() const { return Triggers.empty(); }
    bool HasLeftHpRateTrigger() const;

    /// The icon of the first detail that is an effect rather than a limit on one.
    int32_t GetIconId() const;
};

/// One effect of a passive skill. What reads the main value throws when there is none.
struct PassiveSkillDetailModel final : Model {
    PassiveSkillType Type{};
    PassiveSkillTargetType TargetType{};
    /// The first is the main value.
    WireArray<int32_t> Values;
    WireString Description;
    WireString ValueWithUnit;

    bool TryGetDuration(int32_t& time) const;
    bool TryGetLimitCount(int32_t& count) const;
    std::string GetFullDescription() const;
    bool IsDividable() const;

    /// The share of `step` (0 to 9) in the main value; the ten shares add up to it exactly. Only the type and the
    /// values are carried over.
    Ptr<PassiveSkillDetailModel> CreateDivide10Detail(int32_t step) const;
};

/// A condition under which a passive skill is active.
struct PassiveSkillTriggerModel final : Model {
    PassiveSkillTriggerType Type{};
    WireArray<int32_t> Values;
    WireString Description;
};

/// The text template of one type of effect.
struct PassiveSkillDescriptionModel final : Model {
    PassiveSkillType Type{};
    WireString Template;
    int32_t DisplayDivisor = 0;
};

/// A slot for a passive skill. It has a rarity even while it is empty.
struct PassiveSkillStatusModel final : Model {
    Velk::Rarity Rarity{};
    int32_t PassiveSkillId = 0;

    Ptr<PassiveSkillModel> PassiveSkill() const;

    bool HasPassiveSkill() const { return PassiveSkillId > 0; }
};

/// The passive skills that a monster holds in reserve.
struct UserMountMonsterPassiveSkillDetailModel final : Model {
    WireString UserMountMonsterId;
    WireArray<Ptr<PassiveSkillStatusModel>> InactivePassiveSkills;
};

/// A button of the passive-skill gacha.
struct PassiveSkillGachaHandleModel final : Model {
    int32_t PassiveSkillGachaHandleId = 0;
    int32_t Group = 0;
    WireString ButtonName;
    GachaCostType CostType{};
    int32_t Cost = 0;
    GachaCostType LockCostType{};
    int32_t LockCost = 0;
    int32_t LotCount = 0;
};

/// One set of skills that the gacha drew.
struct PassiveSkillGachaResultModel final : Model {
    int32_t No = 0;
    WireArray<Ptr<PassiveSkillStatusModel>> PassiveSkillStatuses;
};

} // namespace Velk
