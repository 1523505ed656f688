/*
 * Combines a player skill's records with a level for display and turns a total level into a rank.
 * The level starts as the one given to the constructor and is replaced once the character's and
 * mount monster's parts are registered. The highest level and the ranks both rest on the common
 * data rows.
 */
#include "outgame/units/PlayerSkillInfo.h"

#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

PlayerSkillInfo::PlayerSkillInfo(Ptr<PlayerSkillModel> skill, Ptr<PlayerSkillStatusModel> status, int32_t currentLevel,
                                 bool isAssigned)
    : Skill(std::move(skill)), Status(std::move(status)), m_Level(currentLevel), m_IsAssigned(isAssigned) {
    for (const Ptr<PlayerSkillCommonDataModel>& rank : Database::I().PlayerSkillCommonDatas())
        m_MaxLevel = std::max(m_MaxLevel, rank->MaxSkillLevel);
}

std::string PlayerSkillInfo::Name() const {
    return Skill ? std::string(Skill->Name) : std::string();
}

// Parts of 3 and 2 give level 5, whatever level the constructor received. The sum is not capped at
// m_MaxLevel.
void PlayerSkillInfo::RegisterBaseSkillLevels(int32_t charaSkillLevel, int32_t moumonSkillLevel) {
    m_CharaSkillLevel = charaSkillLevel;
    m_MoumonSkillLevel = moumonSkillLevel;
    m_Level = charaSkillLevel + moumonSkillLevel;
}

PlayerSkillInfoSelectable::PlayerSkillInfoSelectable(Ptr<PlayerSkillModel> skill, Ptr<PlayerSkillStatusModel> status,
                                                     int32_t currentLevel, bool isAssigned) {
    if (skill)
        m_Info = Make<PlayerSkillInfo>(std::move(skill), std::move(status), currentLevel, isAssigned);
}

SkillTotalLevelRank PlayerSkillUtils::ConvertTotalLevelToRank(
    const std::vector<Ptr<PlayerSkillCommonDataModel>>& commonData, int32_t totalLevel) {
    // Stays 1 when no row matches. Both ends of a range count, so a row from 4 to 6 takes levels
    // 4, 5 and 6.
    int32_t rank = 1;
    for (const Ptr<PlayerSkillCommonDataModel>& row : commonData)
        if (row && row->MinSkillLevel <= totalLevel && totalLevel <= row->MaxSkillLevel)
            rank = row->SkillRank;
    switch (rank) {
    case 3:
        return SkillTotalLevelRank::Rank3;
    case 2:
        return SkillTotalLevelRank::Rank2;
    default:
        return SkillTotalLevelRank::Rank1;
    }
}

} // namespace Velk
