#pragma once

#include "data/RecordsFwd.h"
#include "data/battle/BattleEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// The powers of one hit, and the effects that it applies.
struct AttackActionModel final : Model {
    int32_t AttackActionId = 0;
    WireString Name;
    int32_t AttackPower = 0;
    int32_t BreakPower = 0;
    int32_t WincePower = 0;
    int32_t ElementalPower = 0;
    WireArray<int32_t> AdditionalEffectIds;

    /// One per id, null where the data set lacked the effect. The registry links them when it installs action data.
    const std::vector<Ptr<AdditionalEffectModel>>& AdditionalEffectModels() const { return m_AdditionalEffectModels; }
    void SetAdditionalEffectModels(std::vector<Ptr<AdditionalEffectModel>> effects) {
        m_AdditionalEffectModels = std::move(effects);
    }

private:
    std::vector<Ptr<AdditionalEffectModel>> m_AdditionalEffectModels;
};

/// A status effect.
struct AdditionalEffectModel final : Model {
    int32_t AdditionalEffectId = 0;
    WireString Name;
    AdditionalEffectType Type{};
    int32_t Value = 0;
    /// Added to the raw value when the effect is applied.
    int32_t AdaptiveBonus = 0;
    WireArray<int32_t> OtherValues;
    AdditionalEffectTargetType TargetType{};
    AdditionalEffectRangeType RangeType{};
    int32_t Range = 0;
    int32_t Duration = 0;
    /// 0 or less for none.
    int32_t DecorationId = 0;
};

/// A projectile.
struct BulletModel final : Model {
    int32_t BulletId = 0;
    WireString Name;
    WireArray<int32_t> AttackActionIds;

    static std::string GetAssetName(int32_t bulletId);
};

/// The hits and effects that the skills of the current party use.
struct CurrentPartyActionDataSetModel final : Model {
    WireArray<Ptr<AttackActionModel>> AttackActions;
    WireArray<Ptr<AdditionalEffectModel>> AdditionalEffects;
};

} // namespace Velk
