#pragma once

#include "data/GameEnums.h"

namespace Velk {

struct PlayerSkillCommonDataModel;
struct PlayerSkillModel;
struct PlayerSkillSlotModel;
struct PlayerSkillStatusModel;
struct UserMountMonsterModel;
struct UserPartyUnitModel;

VELK_ENUM(SkillInfoType, None = 0, Tap = 1, Flick = 2, LongTap = 3, Passive = 4, OptionMonster = 5,
          OptionMonsterPersonality = 6);

/// One player skill a unit can use: its id, level, level limit and rank, its kind and the unit it is assigned to,
/// with its records resolved when first asked for.
class SkillInfo final : public Object {
public:
    /// Id 0, level 0, no kind and no unit.
    static const Ptr<SkillInfo>& NoSkill();

    SkillInfo(int32_t id, int32_t level, int32_t levelLimit, Velk::SkillInfoType type,
              Ptr<UserPartyUnitModel> assignedUnit);
    SkillInfo(int32_t id, int32_t level, int32_t levelLimit, ComboCommandType type,
              Ptr<UserPartyUnitModel> assignedUnit);
    /// Id, level and rank of the slot; nothing resolved, no limit, no kind, no unit.
    explicit SkillInfo(const PlayerSkillSlotModel& slot);

    static Velk::SkillInfoType ConvertToSkillType(ComboCommandType type);
    /// The first's id and kind, the sums of the levels and of the limits, the second's unit when it has one.
    static Ptr<SkillInfo> Merge(const SkillInfo& first, const SkillInfo& second);
    /// The rank record of the highest rank whose minimum level the level reaches (the first of equals); none below
    /// every rank.
    static Ptr<PlayerSkillCommonDataModel> LevelToRank(int32_t level);

    bool IsValid() const { return SkillId > 0; }
    bool IsAssigned() const { return static_cast<bool>(AssignedUnit); }
    /// Resolved again when the id changed.
    Ptr<PlayerSkillModel> GetSkill();
    /// The status record of the skill at the rank of its level, the last that matches; none below every rank.
    Ptr<PlayerSkillStatusModel> GetSkillStatus();

    int32_t SkillId = 0;
    int32_t SkillLevel = 0;
    int32_t SkillLevelLimit = 0;
    int32_t SkillRank = 0;
    Ptr<UserPartyUnitModel> AssignedUnit;
    Velk::SkillInfoType SkillInfoType = Velk::SkillInfoType::None;

private:
    Ptr<PlayerSkillCommonDataModel> m_RankData;
    Ptr<PlayerSkillModel> m_Skill;
    Ptr<PlayerSkillStatusModel> m_SkillStatus;
};

/// The skill infos of what a unit's parts bring.
class SkillInfoOwnerGenerator {
public:
    /// One per player skill of the mount monster, in its order, at the monster's level of it and the highest level,
    /// assigned to the unit. A skill that the registry lacks is left out.
    static std::vector<Ptr<SkillInfo>> CreateMountMonsterSkillInfoListAssignedUnit(
        const UserMountMonsterModel& userMountMonster, const Ptr<UserPartyUnitModel>& assignedUnit);
};

} // namespace Velk
