#pragma once

namespace Velk {

VELK_ENUM(SkillTotalLevelRank, Rank1 = 0, Rank2 = 1, Rank3 = 2);

struct PlayerSkillModel;
struct PlayerSkillStatusModel;
struct PlayerSkillCommonDataModel;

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
    /// Keeps the character's and the mount monster's parts, and makes the level their sum.
    void RegisterBaseSkillLevels(int32_t charaSkillLevel, int32_t moumonSkillLevel);

    const Ptr<PlayerSkillModel> Skill;
    const Ptr<PlayerSkillStatusModel> Status;

private:
    int32_t m_Level = 0;
    int32_t m_MaxLevel = 0;
    bool m_IsAssigned = false;
    int32_t m_CharaSkillLevel = 0;
    int32_t m_MoumonSkillLevel = 0;
};

/// A player skill as an entry of a list to pick from; without a skill it stands for an empty slot.
class PlayerSkillInfoSelectable final : public Object {
public:
    PlayerSkillInfoSelectable(Ptr<PlayerSkillModel> skill, Ptr<PlayerSkillStatusModel> status, int32_t currentLevel,
                              bool isAssigned);

    /// None for an empty slot.
    const Ptr<PlayerSkillInfo>& Info() const { return m_Info; }
    bool IsSelected() const { return m_IsSelected; }
    bool Interactable() const { return m_Interactable; }
    void Select() { SetSelected(true); }
    void UnSelect() { SetSelected(false); }
    void SetInteractable(bool interactable) {
        m_Interactable = interactable;
        onChangeInteractable(interactable);
    }

    Action<bool> onChangeSelected;
    Action<bool> onChangeInteractable;

private:
    void SetSelected(bool selected) {
        m_IsSelected = selected;
        onChangeSelected(selected);
    }

    Ptr<PlayerSkillInfo> m_Info;
    bool m_IsSelected = false;
    bool m_Interactable = false;
};

namespace PlayerSkillUtils {
/// The rank of a total level by the skill ranks' level ranges, the last matching row winning; Rank1 outside them all.
SkillTotalLevelRank ConvertTotalLevelToRank(const std::vector<Ptr<PlayerSkillCommonDataModel>>& commonData,
                                            int32_t totalLevel);
} // namespace PlayerSkillUtils

} // namespace Velk
