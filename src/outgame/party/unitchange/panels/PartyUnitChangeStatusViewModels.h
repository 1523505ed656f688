#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/monsters/MonsterEnums.h"
#include "outgame/farm/buddy/FarmMountMonsterStatusParameterViewModel.h"
#include "outgame/farm/buddy/FarmTeachingPlayerSkillDetailViewModel.h"
#include "outgame/lists/abilities/AbilityFrameViewModel.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/skills/SkillFrameViewModel.h"
#include "outgame/units/status/GenericStatusViewModel.h"
#include "outgame/units/unitdetail/UnitDetailTabViewModels.h"

// The two panels of a unit change screen, what the unit holds now and what is selected, one kind per slot. The two
// panels of a screen share one display mode, so that a change of mode turns both pages.

namespace Velk {

class AccessoryInfo;
class MountMonsterInfo;
class OptionMonsterInfo;
class PlayerSkillInfo;
class UIGenericStatus;
class UserCharacterInfo;
class WeaponInfo;

/// What every panel but the skill's shows: the thumbnail, name, battle power, experience gauge and status, or the
/// reason it is empty.
class PartyUnitChangeStatusViewModelBase : public VelkViewModel {
public:
    PartyUnitChangeStatusViewModelBase();

    bool IsEmpty() const { return m_IsEmpty; }
    /// Shows nothing but the empty slot and the reason text.
    virtual void UpdateEmpty();
    void SetNoAssigned();
    void SetNoSelected();
    void SetRemove();
    void SetUnderAssigned();
    /// Reads the favourite mark of the item again.
    void UpdateFavorite();

    Ptr<ThumbnailViewModel> Thumbnail() const { return m_Thumbnail.Get(); }
    std::string CharaName() const { return m_CharaName.Get(); }
    int32_t BattlePower() const { return m_BattlePower.Get(); }
    Ptr<FarmMountMonsterStatusParameterViewModel> StatusParameter() const { return m_StatusParameter.Get(); }
    Ptr<GenericStatusViewModel> Status() const { return m_Status.Get(); }
    bool StatusActive() const { return m_StatusActive.Get(); }
    bool NoSetActivate() const { return m_NoSetActivate.Get(); }
    std::string EmptyText() const { return m_EmptyText.Get(); }

protected:
    /// Fills what the kinds share; the thumbnail is the kind's to set up.
    void ShowItem(const std::string& name, const Ptr<UIGenericStatus>& status);

    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_CharaName{this, "CharaName"};
    Property<std::string> m_SubName{this, "SubName"};
    Property<int32_t> m_BattlePower{this, "BattlePower"};
    DisposableProperty<Ptr<FarmMountMonsterStatusParameterViewModel>> m_StatusParameter{this, "StatusParameter"};
    DisposableProperty<Ptr<GenericStatusViewModel>> m_Status{this, "Status"};
    Property<bool> m_StatusActive{this, "StatusActive"};
    Property<bool> m_NoSetActivate{this, "NoSetActivate"};
    Property<std::string> m_EmptyText{this, "EmptyText"};
    bool m_IsEmpty = false;
};

/// A character: its status, level and gauge, its special skill and its own flick skill.
class PartyUnitChangeStatusCharaViewModel final : public PartyUnitChangeStatusViewModelBase {
public:
    VELK_MEMBER_ENUM(Mode, Status = 0, OmegaDrive = 1, FlickSkill = 2);
    static Mode GetNextMode(Mode mode);
    static std::string GetModeText(Mode mode);

    PartyUnitChangeStatusCharaViewModel();
    /// Follows the screen's mode.
    void Setup(const Ptr<SimpleModel<Mode>>& mode);
    /// The mount monster, when given, adds its level of the character's skill.
    void UpdateCharacter(const Ptr<UserCharacterInfo>& character, const Ptr<MountMonsterInfo>& moumon);
    void UpdateEmpty() override;
    void UpdateMode(Mode mode);
    /// The skill's detail at `level`, with the character's and the mount monster's parts of it.
    static void ShowFlickSkillDetail(const Ptr<PlayerSkillModel>& skill, int32_t level, int32_t charaLevel,
                                     int32_t moumonLevel);

    int32_t Level() const { return m_Level.Get(); }
    int32_t LevelLimit() const { return m_LevelLimit.Get(); }
    bool IsLevelMax() const { return m_IsLevelMax.Get(); }
    std::vector<Ptr<SkillFrameViewModel>> FlickSkills() const { return m_FlickSkills.ToArray(); }
    bool OmegaDriveActive() const { return m_OmegaDriveActive.Get(); }
    bool FlickSkillActive() const { return m_FlickSkillActive.Get(); }

private:
    DisposableProperty<Ptr<OmegaDriveViewModel>> m_OmegaDrive{this, "OmegaDrive"};
    Collection<SkillFrameViewModel> m_FlickSkills{this, "FlickSkills"};
    Property<bool> m_OmegaDriveActive{this, "OmegaDriveActive"};
    Property<bool> m_FlickSkillActive{this, "FlickSkillActive"};
    Property<int32_t> m_Level{this, "Level"};
    Property<int32_t> m_LevelLimit{this, "LevelLimit"};
    Property<bool> m_IsLevelMax{this, "IsLevelMax"};
};

/// A mount monster: its status with the unit's abilities applied, its skills, abilities and long-tap skill.
class PartyUnitChangeStatusMoumonViewModel final : public PartyUnitChangeStatusViewModelBase {
public:
    VELK_MEMBER_ENUM(Mode, PassiveSkill = 0, Status = 1, FlickSkill = 2, LongTapSkill = 3);
    static Mode GetNextMode(Mode mode);
    static std::string GetModeText(Mode mode);

    PartyUnitChangeStatusMoumonViewModel();
    void Setup(const Ptr<SimpleModel<Mode>>& mode);
    /// The character, when given, adds its level of a skill that is its own.
    void UpdateMoumon(const Ptr<MountMonsterInfo>& moumon, const Ptr<UserCharacterInfo>& character);
    void UpdateEmpty() override;
    void UpdateMode(Mode mode);
    /// The skill's detail at `level`, with the character's and the mount monster's parts of it.
    static void ShowFlickSkillDetail(const Ptr<PlayerSkillModel>& skill, int32_t level, int32_t charaLevel,
                                     int32_t moumonLevel);
    /// The detail of the abilities, opened at `index`.
    static void ShowPassiveSkillDetail(std::vector<Ptr<PassiveSkillModel>> skills, int32_t index);

    const Ptr<MountMonsterInfo>& Info() const { return m_Info; }
    std::vector<Ptr<SkillFrameViewModel>> FlickSkills() const { return m_FlickSkills.ToArray(); }
    std::vector<Ptr<AbilityIconViewModel>> PassiveSkills() const { return m_PassiveSkills.ToArray(); }
    int32_t GradeNum() const { return m_GradeNum.Get(); }
    int32_t GenerationNum() const { return m_GenerationNum.Get(); }
    bool PassiveSkillActive() const { return m_PassiveSkillActive.Get(); }
    bool FlickSkillActive() const { return m_FlickSkillActive.Get(); }
    bool LongTapSkillActive() const { return m_LongTapSkillActive.Get(); }
    bool ThumbnailActive() const { return m_ThumbnailActive.Get(); }

    /// A tapped ability: the detail pages through the monster's abilities in their stored order.
    VELK_EVENT(ClickAbility, const Ptr<AbilityIconViewModel>& icon);
    /// A tapped frame of one of the monster's skills: the skill's detail at the monster's level alone.
    VELK_EVENT(SkillClick, const Ptr<SkillFrameViewModel>& frame);

private:
    Ptr<MountMonsterInfo> m_Info;
    /// The abilities' icons play no effect on a panel.
    const Ptr<SimpleModel<AbilityIconState>> m_AbilityIconState =
        Make<SimpleModel<AbilityIconState>>(AbilityIconState::NoEffect);
    Property<StatusBonusRatioEvaluation> m_StatusBonusRatio{this, "StatusBonusRatio"};
    Property<Velk::Gender> m_Gender{this, "Gender"};
    Property<int32_t> m_GenerationNum{this, "GenerationNum"};
    Property<int32_t> m_GradeNum{this, "GradeNum"};
    Collection<SkillFrameViewModel> m_FlickSkills{this, "FlickSkills"};
    Collection<AbilityIconViewModel> m_PassiveSkills{this, "PassiveSkills"};
    DisposableProperty<Ptr<FarmTeachingPlayerSkillDetailViewModel>> m_LongTapSkill{this, "LongTapSkill"};
    Property<bool> m_FlickSkillActive{this, "FlickSkillActive"};
    Property<bool> m_PassiveSkillActive{this, "PassiveSkillActive"};
    Property<bool> m_LongTapSkillActive{this, "LongTapSkillActive"};
    Property<bool> m_ThumbnailActive{this, "ThumbnailActive"};
};

/// A weapon or an accessory: its status, limit-break step and abilities.
class PartyUnitChangeStatusEquipmentViewModel final : public PartyUnitChangeStatusViewModelBase {
public:
    VELK_MEMBER_ENUM(Mode, Status = 0, PassiveSkills = 1);
    static Mode GetNextMode(Mode mode);
    static std::string GetModeText(Mode mode);

    void Setup(const Ptr<SimpleModel<Mode>>& mode);
    void UpdateWeapon(const Ptr<WeaponInfo>& weapon);
    void UpdateAccessory(const Ptr<AccessoryInfo>& accessory);
    void UpdateEmpty() override;
    void UpdateMode(Mode mode);
    /// The detail of the item's abilities, opened at `index`.
    static void ShowPassiveSkillDetail(std::vector<Ptr<PassiveSkillModel>> skills, int32_t index);

    int32_t LimitBreakNum() const { return m_LimitBreakNum.Get(); }
    bool PassiveSkillsActive() const { return m_PassiveSkillsActive.Get(); }

private:
    void ShowAbilities(const std::vector<Ptr<PassiveSkillModel>>& skills);

    Property<int32_t> m_LimitBreakNum{this, "LimitBreakNum"};
    Collection<AbilityFrameViewModel> m_PassiveSkills{this, "PassiveSkills"};
    Property<bool> m_PassiveSkillsActive{this, "PassiveSkillsActive"};
};

/// An option monster: its name, limit-break step and skill. Battle power, gauge and status stay as emptying left
/// them.
class PartyUnitChangeStatusMinionViewModel final : public PartyUnitChangeStatusViewModelBase {
public:
    PartyUnitChangeStatusMinionViewModel();
    void Update(const Ptr<OptionMonsterInfo>& minion);
    void UpdateEmpty() override;

    int32_t LimitBreakNum() const { return m_LimitBreakNum.Get(); }

private:
    Property<int32_t> m_LimitBreakNum{this, "LimitBreakNum"};
    DisposableProperty<Ptr<OpmonSkillViewModel>> m_OpmonSkill{this, "OpmonSkill"};
};

/// A flick skill: its frame and description, or the monsters it breaks easily.
class PartyUnitChangeStatusSkillViewModel final : public VelkViewModel {
public:
    VELK_MEMBER_ENUM(Mode, Status = 0, EasyBreakMonsters = 1);
    static Mode GetNextMode(Mode mode);

    PartyUnitChangeStatusSkillViewModel();
    void Setup(const Ptr<SimpleModel<Mode>>& mode);
    void UpdateSkill(const Ptr<PlayerSkillInfo>& skill);
    void UpdateEmpty();
    void UpdateMode(Mode mode);
    void SetNoAssigned();
    void SetNoSelected();
    void SetRemove();
    void SetUnderAssigned();

    bool IsEmpty() const { return m_IsEmpty; }
    Ptr<SkillFrameViewModel> SkillFrame() const { return m_SkillFrame.Get(); }
    std::string SkillDescription() const { return m_SkillDescription.Get(); }
    bool SkillFrameActivate() const { return m_SkillFrameActivate.Get(); }
    bool EasyBreakMonstersActivate() const { return m_EasyBreakMonstersActivate.Get(); }
    bool NoAssignedSkill() const { return m_NoAssignedSkill.Get(); }
    std::string EmptyText() const { return m_EmptyText.Get(); }

private:
    DisposableProperty<Ptr<SkillFrameViewModel>> m_SkillFrame{this, "SkillFrame"};
    Property<std::string> m_SkillDescription{this, "SkillDescription"};
    Property<bool> m_SkillFrameActivate{this, "SkillFrameActivate"};
    DisposableProperty<Ptr<EasyBreakMonstersViewModel>> m_EasyBreakMonsters{this, "EasyBreakMonsters"};
    Property<bool> m_EasyBreakMonstersActivate{this, "EasyBreakMonstersActivate"};
    Property<bool> m_NoAssignedSkill{this, "NoAssignedSkill"};
    Property<std::string> m_EmptyText{this, "EmptyText"};
    bool m_IsEmpty = false;
};

/// The empty slot, with its plus background.
Ptr<ThumbnailViewModel> EmptySlotThumbnail();

/// Fills an after panel from a list's selection: empty with "not selected" for none or the slot's own record, empty
/// with "remove" for the remove entry, else the record by `show`.
template <class TList, class TPanel, class TShow>
void ShowListSelection(const TList& list, TPanel& panel, TShow show) {
    const auto& selected = list.SelectedInfo();
    if (!selected || list.IsSelectionEqualCurrentInfo()) {
        panel.UpdateEmpty();
        panel.SetNoSelected();
    } else if (!selected->Info()) {
        panel.UpdateEmpty();
        panel.SetRemove();
    } else {
        show(selected->Info());
    }
}

} // namespace Velk
