#pragma once

namespace Velk {

struct MonsterPlayerSkillModel;
struct PassiveSkillModel;
struct PassiveSkillStatusModel;
struct PlayerSkillModel;

/// An ability as a list entry with levels; the skill training's lockable entry derives from it.
class PassiveSkillItem : public Object {
public:
    static constexpr int32_t PASSIVE_SKILL_LEVEL_LIMIT = 10;

    /// Its level limit is the ability's own; none has no name and no limit.
    explicit PassiveSkillItem(Ptr<PassiveSkillModel> skill);
    /// The slot's ability.
    explicit PassiveSkillItem(const PassiveSkillStatusModel& slot);

    const Ptr<PassiveSkillModel>& Skill() const { return m_Skill; }
    int32_t LevelLimit() const { return m_LevelLimit; }
    int32_t LevelCount() const { return m_LevelCount; }
    const std::string& GetName() const { return m_Name; }

    /// Heard when the entry's description changes.
    Action<Ptr<PassiveSkillItem>> OnChangeDescription;

protected:
    int32_t m_LevelCount = 0;

private:
    std::string m_Name;
    Ptr<PassiveSkillModel> m_Skill;
    int32_t m_LevelLimit = 0;
};

/// A mount monster's skill as a list entry; the inheritance screens' entry derives from it.
class MonsterPlayerSkillItem : public Object {
public:
    static constexpr int32_t MAX_LEVEL = 10;

    explicit MonsterPlayerSkillItem(const MonsterPlayerSkillModel& entry);

    /// A tap on the entry does nothing by itself.
    virtual void OnClick() {}

    int32_t MaxLevel = MAX_LEVEL;
    int32_t Level = 0;
    Ptr<PlayerSkillModel> Skill;
};

} // namespace Velk
