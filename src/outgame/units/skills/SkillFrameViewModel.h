#pragma once

#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"
#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/skills/SkillEnums.h"
#include "outgame/units/PlayerSkillInfo.h"

// The frame of one skill or ability, as every list of skills binds it, and a frame paired with its description.

namespace Velk {

class BreedingResultPlayerSkill;
class LockablePassiveSkillItem;
class MonsterPlayerSkillItem;
class PassiveSkill;
class PassiveSkillItem;

class SkillFrameViewModel final : public VelkViewModel {
public:
    /// A player skill: its name, style and command; the SP it consumes unless it is a long-tap skill.
    void Setup(const PlayerSkillModel& skill);
    /// The same with its level, the level of a second part, their total and its rank.
    void Setup(const PlayerSkillModel& skill, int32_t skillLevel, int32_t subSkillLevel);
    /// A unit's skill: with the character's and the mount monster's parts when it has them, else its own level.
    void Setup(const Ptr<PlayerSkillInfo>& info);
    /// A list entry, which the frame follows: its selection lights the frame. Without an info it is an empty slot.
    void Setup(const Ptr<PlayerSkillInfoSelectable>& selectable);
    /// A mount monster's skill with its level out of the highest, and what a breeding did to it.
    void Setup(const Ptr<MonsterPlayerSkillModel>& skill, const Ptr<BreedingResultPlayerSkill>& result);
    /// The same as an entry to pick: lit when selected, greyed when it cannot be.
    void Setup(const Ptr<MonsterPlayerSkillModel>& skill, bool isSelected, bool canSelect);
    /// The same with a second part of the level, their total and its rank.
    void Setup(const Ptr<MonsterPlayerSkillModel>& skill, int32_t subSkillLevel);
    /// A skill entry of a list, whose tap reaches the entry.
    void Setup(const Ptr<MonsterPlayerSkillItem>& skill);
    /// The level-up-chance and level-up frames.
    void SetupBadge(bool levelupChance, bool levelup);
    /// An ability: its name, rarity, icon and whether it acts always or under conditions.
    void Setup(const PassiveSkillModel& ability);
    /// A record kept as the source.
    void Setup(const Ptr<PassiveSkillModel>& ability);
    /// An ability in play, and whether it is in effect now.
    void Setup(const PassiveSkill& passiveSkill);
    /// An ability entry with its levels; the frame follows its name.
    void Setup(const Ptr<PassiveSkillItem>& skill);
    /// An ability entry of the ability change, which the frame follows: lit while selected, greyed when it cannot be.
    void Setup(const Ptr<LockablePassiveSkillItem>& skill);
    /// The empty frame.
    void SetupDefault();
    /// A skill as the monster dictionary lists it: the skill, without levels.
    void SetupForMonsterDictionary(const Ptr<PlayerSkillModel>& skill);
    /// Shows the rare mark.
    void SetRare(bool isRare) { m_IsRare.Set(isRare); }
    bool IsRare() const { return m_IsRare.Get(); }
    bool LevelActivate() const { return m_LevelActivate.Get(); }
    bool ActiveSkill() const { return m_ActiveSkill.Get(); }
    int32_t Level() const { return m_Level.Get(); }
    int32_t MaxLevel() const { return m_MaxLevel.Get(); }
    bool IsLevelMax() const { return m_IsLevelMax.Get(); }
    bool IsLevelUp() const { return m_IsLevelUp.Get(); }
    bool IsNew() const { return m_IsNew.Get(); }
    int32_t SubLevel() const { return m_SubLevel.Get(); }
    bool SubLevelActivate() const { return m_SubLevelActivate.Get(); }
    int32_t SubLevel2() const { return m_SubLevel2.Get(); }
    bool SubLevel2Activate() const { return m_SubLevel2Activate.Get(); }
    int32_t TotalLevel() const { return m_TotalLevel.Get(); }
    SkillTotalLevelRank SkillRank() const { return m_SkillRank.Get(); }
    bool LevelRank1Activate() const { return m_LevelRank1Activate.Get(); }
    bool LevelRank2Activate() const { return m_LevelRank2Activate.Get(); }
    bool LevelRank3Activate() const { return m_LevelRank3Activate.Get(); }
    bool Interactable() const { return m_Interactable.Get(); }
    bool OverrayGrayOut() const { return m_OverrayGrayOut.Get(); }
    bool VisibleLevelUpFrame() const { return m_VisibleLevelUpFrame.Get(); }
    bool VisibleLevelUpChanceFrame() const { return m_VisibleLevelUpChanceFrame.Get(); }
    bool AbilityAlwaysActivate() const { return m_AbilityAlwaysActivate.Get(); }
    bool AbilityConditionsActivate() const { return m_AbilityConditionsActivate.Get(); }
    bool AbilityActive() const { return m_AbilityActive.Get(); }
    AssetPath::AssetPathData AbilityIcon() const { return m_AbilityIcon.Get(); }
    bool IsAssigned() const { return m_IsAssigned.Get(); }
    bool IsDisplayUnset() const { return m_IsDisplayUnset.Get(); }
    int32_t ConsumedSp() const { return m_ConsumedSp.Get(); }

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
    VELK_REFLECT(SkillFrameViewModel);

    void SetTotalLevel(int32_t totalLevel);
    /// What the mount monster's skill forms share.
    void SetupMonsterSkill(const Ptr<MonsterPlayerSkillModel>& skill);
    void FollowSelectable(bool selected) { m_Highlight.Set(selected); }
    void FollowInteractable(bool interactable) { m_Interactable.Set(interactable); }
    void FollowDescription(const Ptr<PassiveSkillItem>& item);

    bool m_Selected = false;
    DataBinding::EventMethod m_OnClickEvent{this, "OnClick", &SkillFrameViewModel::RaiseOnClick};
    Property<bool> m_ActiveSkill{this, "ActiveSkill"};
    Property<std::string> m_Name{this, "Name"};
    Property<ComboCommandType> m_ComboCommandType{this, "ComboCommandType"};
    Property<SkillStyle> m_SkillStyle{this, "SkillStyle"};
    Property<int32_t> m_Level{this, "Level"};
    Property<int32_t> m_MaxLevel{this, "MaxLevel"};
    Property<bool> m_IsLevelMax{this, "IsLevelMax"};
    Property<bool> m_IsLevelUp{this, "IsLevelUp"};
    Property<bool> m_IsNew{this, "IsNew"};
    Property<bool> m_LevelRank1Activate{this, "LevelRank1Activate"};
    Property<bool> m_LevelRank2Activate{this, "LevelRank2Activate"};
    Property<bool> m_LevelRank3Activate{this, "LevelRank3Activate"};
    Property<int32_t> m_SubLevel{this, "SubLevel"};
    Property<bool> m_SubLevelActivate{this, "SubLevelActivate"};
    Property<int32_t> m_SubLevel2{this, "SubLevel2"};
    Property<bool> m_SubLevel2Activate{this, "SubLevel2Activate"};
    Property<int32_t> m_TotalLevel{this, "TotalLevel"};
    Property<SkillTotalLevelRank> m_SkillRank{this, "SkillRank", SkillTotalLevelRank::Rank1};
    Property<bool> m_VisibleLevelUpFrame{this, "VisibleLevelUpFrame"};
    Property<bool> m_VisibleLevelUpChanceFrame{this, "VisibleLevelUpChanceFrame"};
    Property<bool> m_OverrayGrayOut{this, "OverrayGrayOut"};
    Property<bool> m_TotalLevelActivate{this, "TotalLevelActivate", true};
    Property<bool> m_AbilityAlwaysActivate{this, "AbilityAlwaysActivate"};
    Property<bool> m_AbilityConditionsActivate{this, "AbilityConditionsActivate"};
    Property<bool> m_AbilityActive{this, "AbilityActive"};
    Property<AssetPath::AssetPathData> m_AbilityIcon{this, "AbilityIcon"};
    Property<bool> m_IsAssigned{this, "IsAssigned"};
    Property<bool> m_IsDisplayUnset{this, "IsDisplayUnset"};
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

    /// The skill's frame and its description.
    void Setup(const Ptr<PlayerSkillInfo>& info);
    /// An ability in play's frame, without a description.
    void Setup(const PassiveSkill& passiveSkill);
    /// The empty frame, without a description.
    void SetupEmpty();

    const Ptr<SkillFrameViewModel>& SkillFrame() const { return m_Frame; }
    void SetDescription(const std::string& text) { m_Description.Set(text); }
    std::string Description() const { return m_Description.Get(); }

private:
    Ptr<SkillFrameViewModel> m_Frame;
    Property<Ptr<SkillFrameViewModel>> m_SkillFrame{this, "SkillFrame"};
    Property<std::string> m_Description{this, "Description"};
};

} // namespace Velk
