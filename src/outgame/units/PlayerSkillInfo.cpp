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

} // namespace Velk
