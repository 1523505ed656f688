#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/record/WireTypes.h"
#include "data/skills/SkillEnums.h"

namespace Velk {

using IdList = WireArray<int32_t>;

/// Replaces the value and the duration of one additional effect of a skill.
struct AdditionalEffectModelOverrideInfo {
    int32_t id = 0;
    int32_t value = 0;
    int32_t duration = 0;
};

/// Any skill as combat reads it, whether a player's, an option monster's or an enemy's. What a kind of skill does not
/// have is zero, none or absent. Reading a skill whose master records are missing throws.
class ISkillModel {
public:
    virtual ~ISkillModel() = default;

    virtual Ptr<PlayerSkillStatusModel> PlayerSkillStatus() const { return nullptr; }
    virtual ComboCommandType GetCommandType() const { return ComboCommandType::None; }
    virtual SkillModelType GetSkillModelType() const = 0;
    virtual int64_t SkillModelId() const = 0;
    virtual bool IsSpConsumeManually() const { return false; }
    virtual std::string GetName() const = 0;

    virtual int32_t GetAttackId() const = 0;
    virtual const IdList& GetAttackActionIds() const = 0;
    virtual const IdList& GetAdditionalEffectIds() const = 0;
    virtual std::optional<AdditionalEffectModelOverrideInfo> GetAdditionalEffectOverrideInfo(int32_t effectId) const;
    virtual const IdList& GetBulletIds() const = 0;
    /// The attack actions of the bullet at that index, remembered once its record has been found; absent until then.
    const IdList& GetBulletAttackActionIds(int32_t index) const;

    virtual int32_t GetAttackRange() const { return 0; }
    virtual const IdList& GetEasyBreakMonsterIds() const;
    virtual int64_t GetEnemyActionId() const { return 0; }
    virtual AttackType GetAttackType() const { return AttackType::None; }
    virtual int32_t GetAttackPower() const = 0;
    virtual ElementalType GetElementType1() const = 0;
    virtual ElementalType GetElementType2() const = 0;
    virtual ElementalType GetElementType3() const = 0;
    virtual int32_t GetElementPower1() const = 0;
    virtual int32_t GetElementPower2() const = 0;
    virtual int32_t GetElementPower3() const = 0;
    virtual int32_t GetBreakPoint() const { return 0; }
    virtual int32_t GetWincePoint() const { return 0; }
    virtual int32_t GetDamageReductionToOptionMonster() const { return 0; }
    virtual bool IsAttackSpeedUp() const { return false; }
    virtual bool IsForceAttackerElement() const { return false; }

private:
    mutable std::vector<IdList> m_BulletAttackActionIds;
};

} // namespace Velk
