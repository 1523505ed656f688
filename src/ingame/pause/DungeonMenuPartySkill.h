#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "assets/AssetPath.h"
#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/party/PartyEnums.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/skills/SkillFrameViewModel.h"
#include "outgame/units/unitdetail/UnitDetailSkillTabViewModels.h"

// The party tab of the pause menu and its skill and ability popups: a unit selector, the chosen unit's skills or
// abilities, and the description of the entry picked.

namespace Velk {

/// What is picked in the skill list.
class DungeonMenuSkillInfo final {
public:
    VELK_ENUM(SkillType, Ex = 0, LongTap = 1, Flick = 2, Option = 3, Ability = 4);

    SkillType Type = SkillType::Ex;
    ComboCommandType CommandType = ComboCommandType::None;
    OptionMonsterStandType StandType = OptionMonsterStandType::None;
};

/// One entry of the skill list: the EX skill with the character's icon, or a companion's skill with its icon.
class DungeonMenuUnitSkillListItemViewModel final : public VelkViewModel {
public:
    void SetupExSkill(const PlayerSkillModel& skill, const PlayableCharacterModel& character);
    void SetupOptionSkill(const OptionMonsterSkillModel& skill, const OptionMonsterModel& monster,
                          OptionMonsterStandType standType);
    /// The long-tap command's icon and the skill's name.
    void SetupLongTapSkill(const PlayerSkillModel& skill);
    /// The skill's own command icon and name, for the slot of `commandType`.
    void SetupFlickSkill(const PlayerSkillModel& skill, ComboCommandType commandType);
    /// Setting it mirrors it into "Selector".
    void SetSelected(bool selected);
    bool Selected() const { return m_Selector.Get(); }
    std::string SkillName() const { return m_SkillNameText.Get(); }
    /// Empty when the character or companion has no icon.
    AssetPath::AssetPathData IconAssetPath() const { return m_IconAssetPath.Get(); }
    OptionMonsterStandType StandType() const { return m_StandType; }
    ComboCommandType CommandType() const { return m_CommandType; }
    ComboCommandType FlickSkillIcon() const { return m_FlickSkillIcon.Get(); }

    Action<> onClick;
    VELK_EVENT(OnClick) { onClick(); }

private:
    Property<AssetPath::AssetPathData> m_IconAssetPath{this, "IconAssetPath"};
    Property<ComboCommandType> m_FlickSkillIcon{this, "FlickSkillIcon"};
    Property<std::string> m_SkillNameText{this, "SkillNameText"};
    Property<bool> m_Selector{this, "Selector"};
    OptionMonsterStandType m_StandType = OptionMonsterStandType::None;
    ComboCommandType m_CommandType = ComboCommandType::None;
};

/// The tab of one unit: the character's thumbnail, and whether it is the chosen one.
class DungeonMenuPartyUnitSelectTabViewModel final : public VelkViewModel {
public:
    DungeonMenuPartyUnitSelectTabViewModel();
    void Setup(const UserCharacterModel& character);
    void SetSelect(bool selected) { m_UnitSelect.Set(selected); }
    bool IsSelected() const { return m_UnitSelect.Get(); }

private:
    DisposableProperty<Ptr<ThumbnailViewModel>> m_CharacterThumbnail{this, "CharacterThumbnail"};
    Property<bool> m_UnitSelect{this, "UnitSelect"};
};

/// The three unit tabs.
class DungeonMenuPartyUnitSelectTabGroupViewModel final : public VelkViewModel {
public:
    static constexpr int32_t UNIT_COUNT = 3;

    DungeonMenuPartyUnitSelectTabGroupViewModel();
    /// The tab of unit number `no` (1 to 3); none for any other number.
    Ptr<DungeonMenuPartyUnitSelectTabViewModel> Tab(int32_t no) const;
    void SetActivate(int32_t no, bool activate);
    void SetInteractable(int32_t no, bool interactable);
    bool IsActivate(int32_t no) const;
    bool IsInteractable(int32_t no) const;

    Action<int32_t> onSelectUnit;
    VELK_EVENT(OnSelectUnit, int no) { onSelectUnit(no); }

private:
    struct Slot {
        DisposableProperty<Ptr<DungeonMenuPartyUnitSelectTabViewModel>> unit;
        Property<bool> interactable;
        Property<bool> activate;
    };
    Slot m_Unit1{{this, "Unit1"}, {this, "Unit1Interactable"}, {this, "Unit1Activate"}};
    Slot m_Unit2{{this, "Unit2"}, {this, "Unit2Interactable"}, {this, "Unit2Activate"}};
    Slot m_Unit3{{this, "Unit3"}, {this, "Unit3Interactable"}, {this, "Unit3Activate"}};
    Slot* SlotOf(int32_t no);
    const Slot* SlotOf(int32_t no) const;
};

/// The chosen unit's skills (EX, long tap, four flicks, two companions), or its abilities.
class DungeonMenuUnitSkillViewModel final : public VelkViewModel {
public:
    DungeonMenuUnitSkillViewModel();

    void SetupSkill(const UserPartyUnitModel& unit);
    /// The abilities of the mount monster, the weapon and the two accessories, each under its own thumbnail.
    void SetupAbility(const Ptr<SelectableUnitAbilitySet>& abilities);
    void Select(const DungeonMenuSkillInfo& info);

    /// The frame of a flick by its command type: Left, Right, Back, and Forward for any other.
    const Ptr<SkillFrameViewModel>& FlickFrame(ComboCommandType type) const;
    bool FlickActivate(ComboCommandType type) const;
    /// The item of a companion by its side: Right, and Left for any other.
    const Ptr<DungeonMenuUnitSkillListItemViewModel>& OptionItem(OptionMonsterStandType side) const;
    bool OptionActivate(OptionMonsterStandType side) const;
    const Ptr<DungeonMenuUnitSkillListItemViewModel>& ExItem() const { return m_ExItem; }
    const Ptr<SkillFrameViewModel>& LongTapFrame() const { return m_LongTapFrame; }
    bool ExSkillActivate() const { return m_ExSkillActivate.Get(); }
    bool LongTapSkillActivate() const { return m_LongTapSkillActivate.Get(); }
    /// Whether any flick slot, or either companion, has a skill: each heads its group of rows.
    bool FlickSkillActivate() const { return m_FlickSkillActivate.Get(); }
    bool OptionSkillActivate() const { return m_OptionSkillActivate.Get(); }
    bool AbilityActivate() const { return m_AbilityActivate.Get(); }
    Ptr<PartyUnitDetailPassiveViewModel> Ability() const { return m_Ability.Get(); }

    Action<> onSelectExSkill;
    Action<> onSelectLongTapSkill;
    Action<ComboCommandType> onSelectFlickSkill;
    Action<OptionMonsterStandType> onSelectOptionSkill;
    /// The tapped ability: a slot of the mount monster, or a passive skill of the weapon or an accessory.
    Action<Ptr<Object>> onSelectAbility;

private:
    struct Flick {
        ComboCommandType type;
        Ptr<SkillFrameViewModel> frame;
        Property<Ptr<SkillFrameViewModel>> property;
        Property<bool> activate;
    };
    Flick& FlickOf(ComboCommandType type);
    const Flick& FlickOf(ComboCommandType type) const;
    void ClearSelection();

    Ptr<DungeonMenuUnitSkillListItemViewModel> m_ExItem;
    Ptr<SkillFrameViewModel> m_LongTapFrame;
    Ptr<DungeonMenuUnitSkillListItemViewModel> m_OptionLeftItem;
    Ptr<DungeonMenuUnitSkillListItemViewModel> m_OptionRightItem;
    Property<bool> m_ExSkillActivate{this, "ExSkillActivate"};
    Property<Ptr<DungeonMenuUnitSkillListItemViewModel>> m_ExSkill{this, "ExSkill"};
    Property<bool> m_LongTapSkillActivate{this, "LongTapSkillActivate"};
    Property<Ptr<SkillFrameViewModel>> m_LongTapSkill{this, "LongTapSkill"};
    Property<bool> m_FlickSkillActivate{this, "FlickSkillActivate"};
    Flick m_Forward{
        ComboCommandType::FlickForward, nullptr, {this, "FlickSkillForward"}, {this, "FlickSkillActivateForward"}};
    Flick m_Left{ComboCommandType::FlickLeft, nullptr, {this, "FlickSkillLeft"}, {this, "FlickSkillActivateLeft"}};
    Flick m_Right{ComboCommandType::FlickRight, nullptr, {this, "FlickSkillRight"}, {this, "FlickSkillActivateRight"}};
    Flick m_Back{ComboCommandType::FlickBack, nullptr, {this, "FlickSkillBack"}, {this, "FlickSkillActivateBack"}};
    Property<bool> m_OptionSkillActivate{this, "OptionSkillActivate"};
    Property<bool> m_OptionSkillActivateLeft{this, "OptionSkillActivateLeft"};
    Property<bool> m_OptionSkillActivateRight{this, "OptionSkillActivateRight"};
    Property<Ptr<DungeonMenuUnitSkillListItemViewModel>> m_OptionSkillLeft{this, "OptionSkillLeft"};
    Property<Ptr<DungeonMenuUnitSkillListItemViewModel>> m_OptionSkillRight{this, "OptionSkillRight"};
    Property<bool> m_AbilityActivate{this, "AbilityActivate"};
    DisposableProperty<Ptr<PartyUnitDetailPassiveViewModel>> m_Ability{this, "Ability",
                                                                       Make<PartyUnitDetailPassiveViewModel>()};
};

/// The description of the picked entry: one of four panels, or none.
class DungeonMenuSkillDescription final : public VelkViewModel {
public:
    DungeonMenuSkillDescription();

    void SetupOmegaDrive(const PlayerSkillModel& skill);
    void SetupFlickLongTapSkill(const PlayerSkillModel& skill, int32_t level);
    void SetupOpmonSkill(const OptionMonsterModel& monster);
    /// The ability's detail: its frame, trigger conditions, effects, effect time and number of uses.
    void SetupAbility(const Ptr<PassiveSkillModel>& ability);
    void SetupEmpty();

    /// The name shown by the one panel that is on; empty with none.
    std::string ShownName() const;
    bool OmegaDriveActivate() const { return m_OmegaDriveActivate.Get(); }
    bool PlayerSkillActivate() const { return m_PlayerSkillActivate.Get(); }
    bool OpmonSkillActivate() const { return m_OpmonSkillActivate.Get(); }
    bool AbilityActivate() const { return m_AbilityActivate.Get(); }
    const Ptr<PassiveSkillDetailPopViewModel>& AbilityDetail() const { return m_AbilityPanel; }

private:
    /// Turns every panel off but the one that `activate` shows.
    void ShowOnly(Property<bool>& activate);

    Ptr<PlayerSkillViewModel> m_OmegaDrivePanel, m_PlayerSkillPanel, m_OpmonSkillPanel;
    Ptr<PassiveSkillDetailPopViewModel> m_AbilityPanel;
    Property<bool> m_OmegaDriveActivate{this, "OmegaDriveActivate"};
    Property<Ptr<PlayerSkillViewModel>> m_OmegaDrive{this, "OmegaDrive"};
    Property<bool> m_PlayerSkillActivate{this, "PlayerSkillActivate"};
    Property<Ptr<PlayerSkillViewModel>> m_PlayerSkill{this, "PlayerSkill"};
    Property<bool> m_OpmonSkillActivate{this, "OpmonSkillActivate"};
    Property<Ptr<PlayerSkillViewModel>> m_OpmonSkill{this, "OpmonSkill"};
    Property<bool> m_AbilityActivate{this, "AbilityActivate"};
    Property<Ptr<PassiveSkillDetailPopViewModel>> m_AbilityDetail{this, "AbilityDetail"};
};

/// Drives the party tab and the two popups in skill mode or in ability mode.
class DungeonMenuPartySkillViewModel final : public VelkViewModel {
public:
    DungeonMenuPartySkillViewModel();

    /// The party's units in unit-number order; a preferred unit number below 1 picks the lowest.
    void Setup(const std::vector<Ptr<UserPartyUnitModel>>& units, bool isSkillMode, int32_t selectUnitNo);

    void SelectUnit(const Ptr<UserPartyUnitModel>& unit);
    void SelectExSkill(const UserPartyUnitModel& unit);
    void SelectLongTapSkill(const UserPartyUnitModel& unit);
    void SelectFlickSkill(const UserPartyUnitModel& unit, ComboCommandType type);
    void SelectOptionSkill(const UserPartyUnitModel& unit, OptionMonsterStandType side);
    /// A slot describes its passive skill (one without changes nothing), a passive skill itself; none or anything
    /// else empties the description.
    void SelectAbility(const Ptr<Object>& ability);

    int32_t SelectUnitNo() const { return m_SelectUnitNo; }
    bool IsSkillMode() const { return m_IsSkillModeUI.Get(); }
    const Ptr<DungeonMenuPartyUnitSelectTabGroupViewModel>& UnitTab() const { return m_Tabs; }
    const Ptr<DungeonMenuUnitSkillViewModel>& UnitSkill() const { return m_Skills; }
    const Ptr<DungeonMenuSkillDescription>& SkillDescription() const { return m_Description; }

    /// Raised on every unit selection with its number.
    Action<int32_t> OnChangeSelectUnit;
    Action<> OnClickClose;
    VELK_EVENT(ClickClose) { OnClickClose(); }

private:
    /// The preferred unit, or the lowest-numbered without a preference; none when there is no such unit.
    static Ptr<UserPartyUnitModel> FirstSelection(const std::vector<Ptr<UserPartyUnitModel>>& units,
                                                  int32_t selectUnitNo);
    /// The first ability to describe: the mount monster's first slot that holds one, else the first of the weapon,
    /// of accessory 1, of accessory 2; it is selected in its list. None when the unit has none.
    static Ptr<Object> FirstAbility(const SelectableUnitAbilitySet& abilities);

    std::vector<Ptr<UserPartyUnitModel>> m_Units;
    Ptr<UserPartyUnitModel> m_Current;
    Ptr<SelectableUnitAbilitySet> m_Abilities;
    int32_t m_SelectUnitNo = -1;
    Ptr<DungeonMenuPartyUnitSelectTabGroupViewModel> m_Tabs;
    Ptr<DungeonMenuUnitSkillViewModel> m_Skills;
    Ptr<DungeonMenuSkillDescription> m_Description;
    Property<Ptr<DungeonMenuPartyUnitSelectTabGroupViewModel>> m_UnitTab{this, "UnitTab"};
    Property<Ptr<DungeonMenuUnitSkillViewModel>> m_UnitSkill{this, "UnitSkill"};
    Property<Ptr<DungeonMenuSkillDescription>> m_SkillDescription{this, "SkillDescription"};
    Property<bool> m_IsSkillModeUI{this, "IsSkillModeUI"};
};

} // namespace Velk
