#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/skills/SkillEnums.h"

// The frame of one skill or ability, as every list of skills binds it, and a frame paired with its description.

namespace Velk {

class SkillFrameViewModel final : public VelkViewModel {
public:
    /// A player skill: its name, style and command; the SP it consumes unless it is a long-tap skill.
    void Setup(const PlayerSkillModel& skill);
    /// The same with its level, the level of a second part and their total.
    void Setup(const PlayerSkillModel& skill, int32_t skillLevel, int32_t subSkillLevel);
    /// An ability: its name and rarity.
    void Setup(const PassiveSkillModel& ability);
    /// The empty frame.
    void SetupDefault();
    /// A skill as the monster dictionary lists it: the skill, without levels.
    void SetupForMonsterDictionary(const Ptr<PlayerSkillModel>& skill);
    /// Shows the rare mark.
    void SetRare(bool isRare) { m_IsRare.Set(isRare); }
    bool IsRare() const { return m_IsRare.Get(); }
    bool LevelActivate() const { return m_LevelActivate.Get(); }

    /// Setting it also sets "Highlight".
    void SetSelected(bool selected);
    bool Selected() const { return m_Selected; }
    std::string Name() const { return m_Name.Get(); }
    bool Highlight() const { return m_Highlight.Get(); }

    /// The source of the last set-up.
    Ptr<Object> Model;
    Action<> OnClick;
    void RaiseOnClick() { OnClick(); }

private:
    bool m_Selected = false;
    DataBinding::EventMethod m_OnClickEvent{this, "OnClick", &SkillFrameViewModel::RaiseOnClick};
    Property<bool> m_ActiveSkill{this, "ActiveSkill"};
    Property<std::string> m_Name{this, "Name"};
    Property<ComboCommandType> m_ComboCommandType{this, "ComboCommandType"};
    Property<SkillStyle> m_SkillStyle{this, "SkillStyle"};
    Property<int32_t> m_Level{this, "Level"};
    Property<int32_t> m_SubLevel{this, "SubLevel"};
    Property<bool> m_SubLevelActivate{this, "SubLevelActivate"};
    Property<int32_t> m_TotalLevel{this, "TotalLevel"};
    Property<Velk::Rarity> m_Rarity{this, "Rarity"};
    Property<bool> m_IsRare{this, "IsRare"};
    Property<bool> m_Highlight{this, "Highlight"};
    Property<bool> m_Interactable{this, "Interactable"};
    Property<int32_t> m_ConsumedSp{this, "ConsumedSp"};
    Property<bool> m_ConsumedSpActivate{this, "ConsumedSpActivate", true};
    Property<bool> m_LevelActivate{this, "LevelActivate", true};
};

/// A skill frame with its description text.
class PlayerSkillViewModel final : public VelkViewModel {
public:
    PlayerSkillViewModel();

    const Ptr<SkillFrameViewModel>& SkillFrame() const { return m_Frame; }
    void SetDescription(const std::string& text) { m_Description.Set(text); }
    std::string Description() const { return m_Description.Get(); }

private:
    Ptr<SkillFrameViewModel> m_Frame;
    Property<Ptr<SkillFrameViewModel>> m_SkillFrame{this, "SkillFrame"};
    Property<std::string> m_Description{this, "Description"};
};

} // namespace Velk
