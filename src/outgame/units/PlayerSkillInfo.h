#pragma once

namespace Velk {

struct PlayerSkillModel;
struct PlayerSkillStatusModel;

/// A player skill as the screens outside play show it: its records and its total level, which may come part from
/// the character and part from the mount monster.
class PlayerSkillInfo : public Object {
public:
    /// The highest level is the highest of the skill ranks' maximum levels, 0 without ranks.
    PlayerSkillInfo(Ptr<PlayerSkillModel> skill, Ptr<PlayerSkillStatusModel> status, int32_t currentLevel,
                    bool isAssigned);

    std::string Name() const;
    int32_t Level() const { return m_Level; }
    int32_t MaxLevel() const { return m_MaxLevel; }
    bool IsAssigned() const { return m_IsAssigned; }
    int32_t CharaSkillLevel() const { return m_CharaSkillLevel; }
    int32_t MoumonSkillLevel() const { return m_MoumonSkillLevel; }
    bool IsTotalLevel() const { return m_CharaSkillLevel >= 1 || m_MoumonSkillLevel > 0; }

    const Ptr<PlayerSkillModel> Skill;
    const Ptr<PlayerSkillStatusModel> Status;

private:
    int32_t m_Level = 0;
    int32_t m_MaxLevel = 0;
    bool m_IsAssigned = false;
    int32_t m_CharaSkillLevel = 0;
    int32_t m_MoumonSkillLevel = 0;
};

} // namespace Velk
