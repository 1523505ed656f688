#pragma once

#include "data/skills/ISkillModel.h"

namespace Velk {

/// A player's skill, which answers from its `PlayerSkillStatus`.
class PlayerSkillBase : public ISkillModel {
public:
    int32_t GetAttackId() const override;
    const IdList& GetAttackActionIds() const override;
    const IdList& GetAdditionalEffectIds() const override;
    const IdList& GetBulletIds() const override;
    int32_t GetAttackPower() const override;
    ElementalType GetElementType1() const override;
    ElementalType GetElementType2() const override;
    ElementalType GetElementType3() const override;
    int32_t GetElementPower1() const override;
    int32_t GetElementPower2() const override;
    int32_t GetElementPower3() const override;
    int32_t GetBreakPoint() const override;
    int32_t GetWincePoint() const override;
};

/// A record that stands for a `PlayerSkillModel`. The skill and its status are remembered once found, for the life of
/// the record: changing its id afterwards does not change them.
class LinkedPlayerSkill : public PlayerSkillBase {
public:
    /// Looks the skill up afresh.
    Ptr<PlayerSkillModel> PlayerSkill() const;
    /// Null for an id below 1.
    Ptr<PlayerSkillModel> PlayerSkillModelCache() const;

    Ptr<PlayerSkillStatusModel> PlayerSkillStatus() const override;
    std::string GetName() const override;
    bool IsAttackSpeedUp() const override;

private:
    virtual int32_t LinkedSkillId() const = 0;
    /// Without one, the skill's first status counts.
    virtual std::optional<int32_t> LinkedRank() const { return std::nullopt; }

    mutable Ptr<PlayerSkillModel> m_Skill;
    mutable Ptr<PlayerSkillStatusModel> m_Status;
};

} // namespace Velk
