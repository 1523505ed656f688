/*
 * Resolves a player skill's records from its id and level, and builds such skill entries for mount
 * monsters. The id leads to the skill record; the level leads to a rank, and skill and rank
 * together pick the status record. Records are cached in the object after the first lookup, so
 * later calls return them without searching again. Merged entries add up levels first and get
 * their rank from the sum.
 */
#include "combat/passive/SkillInfo.h"

#include "data/monsters/MonsterRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/units/PlayerSkillInfo.h"

namespace Velk {

const Ptr<SkillInfo>& SkillInfo::NoSkill() {
    // Built once and shared by all callers, so a change made through the pointer would show
    // everywhere. Its id of 0 keeps the constructor from searching the registry.
    static const Ptr<SkillInfo> none = Make<SkillInfo>(0, 0, 0, Velk::SkillInfoType::None, nullptr);
    return none;
}

SkillInfo::SkillInfo(int32_t id, int32_t level, int32_t levelLimit, Velk::SkillInfoType type,
                     Ptr<UserPartyUnitModel> assignedUnit)
    : SkillId(id), SkillLevel(level), SkillLevelLimit(levelLimit), AssignedUnit(std::move(assignedUnit)),
      SkillInfoType(type) {
    // Fetches the skill record at construction; the status record waits for GetSkillStatus.
    GetSkill();
}

SkillInfo::SkillInfo(int32_t id, int32_t level, int32_t levelLimit, ComboCommandType type,
                     Ptr<UserPartyUnitModel> assignedUnit)
    : SkillInfo(id, level, levelLimit, ConvertToSkillType(type), std::move(assignedUnit)) {}

SkillInfo::SkillInfo(const PlayerSkillSlotModel& slot)
    : SkillId(slot.SkillId), SkillLevel(slot.SkillLevel), SkillRank(slot.SkillRank) {}

Velk::SkillInfoType SkillInfo::ConvertToSkillType(ComboCommandType type) {
    switch (type) {
    case ComboCommandType::Tap:
        return Velk::SkillInfoType::Tap;
    // The four flick directions fold into one kind. CharacterStatus::CalcConsumedSp relies on this
    // to recognise a flick.
    case ComboCommandType::FlickForward:
    case ComboCommandType::FlickLeft:
    case ComboCommandType::FlickRight:
    case ComboCommandType::FlickBack:
        return Velk::SkillInfoType::Flick;
    case ComboCommandType::LongTap:
        return Velk::SkillInfoType::LongTap;
    default:
        return Velk::SkillInfoType::None;
    }
}

Ptr<SkillInfo> SkillInfo::Merge(const SkillInfo& first, const SkillInfo& second) {
    auto merged = Make<SkillInfo>(first.SkillId, first.SkillLevel + second.SkillLevel,
                                  first.SkillLevelLimit + second.SkillLevelLimit, first.SkillInfoType,
                                  second.AssignedUnit ? second.AssignedUnit : first.AssignedUnit);
    // Neither input's rank fits the summed level: levels 3 and 4 give 7, whose rank GetSkillStatus
    // works out.
    merged->SkillRank = 0;
    return merged;
}

Ptr<PlayerSkillCommonDataModel> SkillInfo::LevelToRank(int32_t level) {
    Ptr<PlayerSkillCommonDataModel> best;
    for (const Ptr<PlayerSkillCommonDataModel>& rank : Database::I().PlayerSkillCommonDatas()) {
        // The records may come in any order. The strict comparison keeps the first of equal ranks.
        if (rank->MinSkillLevel <= level && (!best || rank->SkillRank > best->SkillRank))
            best = rank;
    }
    return best;
}

Ptr<PlayerSkillModel> SkillInfo::GetSkill() {
    if (SkillId > 0 && (!m_Skill || m_Skill->PlayerSkillId != SkillId))
        m_Skill = Database::I().PlayerSkills().FindByKey(SkillId);
    return m_Skill;
}

Ptr<PlayerSkillStatusModel> SkillInfo::GetSkillStatus() {
    if (SkillId <= 0 || SkillLevel <= 0 || m_SkillStatus)
        return m_SkillStatus;
    const Ptr<PlayerSkillModel> skill = GetSkill();
    // The rank has to be known before the search below, since statuses are matched by it. It also
    // replaces a rank copied from a slot.
    m_RankData = LevelToRank(SkillLevel);
    if (!skill || !m_RankData)
        return nullptr;
    SkillRank = m_RankData->SkillRank;
    for (const Ptr<PlayerSkillStatusModel>& status : skill->Statuses) {
        if (status && status->PlayerSkillId == SkillId && status->Rank == SkillRank)
            m_SkillStatus = status;
    }
    return m_SkillStatus;
}

std::vector<Ptr<SkillInfo>> SkillInfoOwnerGenerator::CreateMountMonsterSkillInfoListAssignedUnit(
    const UserMountMonsterModel& userMountMonster, const Ptr<UserPartyUnitModel>& assignedUnit) {
    std::vector<Ptr<SkillInfo>> infos;
    for (const Ptr<MonsterPlayerSkillModel>& monsterSkill : userMountMonster.PlayerSkills) {
        // An empty entry is skipped just like one whose skill is not found.
        const Ptr<PlayerSkillModel> skill = monsterSkill ? monsterSkill->GetPlayerSkill() : nullptr;
        if (!skill)
            continue;
        const auto info = Make<PlayerSkillInfo>(skill, skill->PlayerSkillStatus(), monsterSkill->Level, false);
        infos.push_back(Make<SkillInfo>(skill->PlayerSkillId, info->Level(), info->MaxLevel(),
                                        SkillInfo::ConvertToSkillType(skill->CommandType), assignedUnit));
    }
    return infos;
}

} // namespace Velk
