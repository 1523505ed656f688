#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "data/RecordsFwd.h"

// The skill tabs of a unit's detail: its flick and long-tap skills, and its abilities by where they come from.

namespace Velk {

class AbilitySummaryViewModel;
class MountMonsterDetailAbilityViewModel;
class AbilityListViewModel;
class PartyEditUnitModel;
class PassiveSkillsViewModel;
class SelectableUnitAbilitySet;
class PlayerSkillInfo;
class PlayerSkillInfoSelectable;
class SkillDetailPopViewModel;
class SkillFrameViewModel;
class ThumbnailViewModel;

/// A frame per flick direction and the mount monster's long-tap skill, and the selected one's detail with its
/// preview. The first filled frame, in slot order and then the long tap, starts selected.
class PartyUnitDetailFlickViewModel final : public VelkViewModel {
public:
    PartyUnitDetailFlickViewModel();

    void Setup(const PartyEditUnitModel& unit);
    void Setup(const UserPartyUnitModel& unit);
    void OnSelectSkill(const Ptr<PlayerSkillInfoSelectable>& selectable);
    void PlayPreview();
    void StopPreview();

    bool FlickSkillActive() const { return m_FlickSkillActive.Get(); }
    bool LongTapSkillActive() const { return m_LongTapSkillActive.Get(); }
    /// Whether the frame of a flick direction holds a skill; false for another input.
    bool IsActive(ComboCommandType commandType) const;
    /// The frame of a flick direction; none for another input.
    Ptr<SkillFrameViewModel> Frame(ComboCommandType commandType) const;
    Ptr<SkillFrameViewModel> LongTapSkill() const;
    Ptr<SkillDetailPopViewModel> SelectedFlickSkill() const;
    const Ptr<PlayerSkillInfoSelectable>& CurrentSkill() const { return m_CurrentSkill; }

    Action<Ptr<PlayerSkillInfo>> OnClickSkill;

private:
    VELK_REFLECT(PartyUnitDetailFlickViewModel);

    struct Direction {
        ComboCommandType commandType;
        Property<bool>* active;
        Property<Ptr<VelkViewModel>>* frame;
    };
    const Direction* DirectionOf(ComboCommandType commandType) const;
    /// A frame whose tap selects its skill; the first of a setup starts selected.
    Ptr<SkillFrameViewModel> AddSkill(const Ptr<PlayerSkillInfoSelectable>& selectable,
                                      std::vector<Ptr<PlayerSkillInfo>>& infos);

    Property<bool> m_FlickSkillActive{this, "FlickSkillActive"};
    Property<bool> m_FlickSkillForwardActive{this, "FlickSkillForwardActive"};
    Property<bool> m_FlickSkillLeftActive{this, "FlickSkillLeftActive"};
    Property<bool> m_FlickSkillRightActive{this, "FlickSkillRightActive"};
    Property<bool> m_FlickSkillBackActive{this, "FlickSkillBackActive"};
    Property<Ptr<VelkViewModel>> m_FlickSkillForward{this, "FlickSkillForward"};
    Property<Ptr<VelkViewModel>> m_FlickSkillLeft{this, "FlickSkillLeft"};
    Property<Ptr<VelkViewModel>> m_FlickSkillRight{this, "FlickSkillRight"};
    Property<Ptr<VelkViewModel>> m_FlickSkillBack{this, "FlickSkillBack"};
    Property<bool> m_LongTapSkillActive{this, "LongTapSkillActive"};
    Property<Ptr<VelkViewModel>> m_LongTapSkill{this, "LongTapSkill"};
    Property<Ptr<VelkViewModel>> m_SelectedFlickSkill{this, "SelectedFlickSkill"};
    std::array<Direction, 4> m_Directions;
    /// The selectables of the frames shown, each with its frame.
    std::vector<std::pair<Ptr<PlayerSkillInfoSelectable>, Ptr<SkillFrameViewModel>>> m_Entries;
    Ptr<PlayerSkillInfoSelectable> m_CurrentSkill;
};

/// The abilities of a unit's mount monster, weapon and accessories, each section with its thumbnail. A tap reports
/// the ability and its place in its section.
class PartyUnitDetailPassiveViewModel_Outgame final : public VelkViewModel {
public:
    PartyUnitDetailPassiveViewModel_Outgame();

    void Setup(const PartyEditUnitModel& unit);
    void Setup(const UserPartyUnitModel& unit);

    bool MoumonPassiveSkillActive() const { return m_MoumonPassiveSkillActive.Get(); }
    bool WeaponPassiveSkillActive() const { return m_WeaponPassiveSkillActive.Get(); }
    bool Accessory1PassiveSkillActive() const { return m_Accessory1PassiveSkillActive.Get(); }
    bool Accessory2PassiveSkillActive() const { return m_Accessory2PassiveSkillActive.Get(); }
    Ptr<AbilityListViewModel> WeaponPassiveSkills() const;
    Ptr<AbilityListViewModel> Accessory1PassiveSkills() const;
    Ptr<AbilityListViewModel> Accessory2PassiveSkills() const;
    Ptr<MountMonsterDetailAbilityViewModel> MoumonPassiveSkills() const;

    /// The ability's record and its place.
    Action<Ptr<Object>, int32_t> OnClickSkill;
    /// A mount monster's icon, placed among the monster's active abilities.
    VELK_EVENT(ClickAbility, const Ptr<AbilitySummaryViewModel>& icon);

private:
    VELK_REFLECT(PartyUnitDetailPassiveViewModel_Outgame);

    struct Section {
        Property<bool>* active;
        Property<Ptr<VelkViewModel>>* thumbnail;
        Property<Ptr<VelkViewModel>>* abilities;
    };
    void SetupEquipment(const Section& section, bool equipped, const std::vector<Ptr<PassiveSkillModel>>& skills);

    Property<bool> m_MoumonPassiveSkillActive{this, "MoumonPassiveSkillActive"};
    Property<Ptr<VelkViewModel>> m_MoumonThumbnail{this, "MoumonThumbnail"};
    Property<Ptr<VelkViewModel>> m_MoumonPassiveSkills{this, "MoumonPassiveSkills"};
    Property<bool> m_WeaponPassiveSkillActive{this, "WeaponPassiveSkillActive"};
    Property<Ptr<VelkViewModel>> m_WeaponThumbnail{this, "WeaponThumbnail"};
    Property<Ptr<VelkViewModel>> m_WeaponPassiveSkills{this, "WeaponPassiveSkills"};
    Property<bool> m_Accessory1PassiveSkillActive{this, "Accessory1PassiveSkillActive"};
    Property<Ptr<VelkViewModel>> m_Accessory1Thumbnail{this, "Accessory1Thumbnail"};
    Property<Ptr<VelkViewModel>> m_Accessory1PassiveSkills{this, "Accessory1PassiveSkills"};
    Property<bool> m_Accessory2PassiveSkillActive{this, "Accessory2PassiveSkillActive"};
    Property<Ptr<VelkViewModel>> m_Accessory2Thumbnail{this, "Accessory2Thumbnail"};
    Property<Ptr<VelkViewModel>> m_Accessory2PassiveSkills{this, "Accessory2PassiveSkills"};
};

/// The abilities of a unit's mount monster, weapon and accessories as lists to pick from, one pick across the four:
/// a filled slot of the monster or any ability of the equipment. A section shows only with abilities in it.
class PartyUnitDetailPassiveViewModel final : public VelkViewModel {
public:
    PartyUnitDetailPassiveViewModel();

    /// Fills from the set's lists; a tap selects in them and reports the ability.
    void SetupSelectable(const Ptr<SelectableUnitAbilitySet>& set);
    /// The same lists from the unit, with nothing to select.
    void Setup(const PartyEditUnitModel& unit);
    void Setup(const UserPartyUnitModel& unit);

    bool PassiveSkillActive() const { return m_PassiveSkillActive.Get(); }
    bool MoumonPassiveSkillActive() const { return m_MoumonPassiveSkillActive.Get(); }
    bool WeaponPassiveSkillActive() const { return m_WeaponPassiveSkillActive.Get(); }
    bool Accessory1PassiveSkillActive() const { return m_Accessory1PassiveSkillActive.Get(); }
    bool Accessory2PassiveSkillActive() const { return m_Accessory2PassiveSkillActive.Get(); }
    Ptr<PassiveSkillsViewModel> MoumonPassiveSkills() const;
    Ptr<PassiveSkillsViewModel> WeaponPassiveSkills() const;

    /// The tapped ability's record.
    Action<Ptr<Object>> OnClickSkill;

private:
    VELK_REFLECT(PartyUnitDetailPassiveViewModel);

    Property<bool> m_PassiveSkillActive{this, "PassiveSkillActive"};
    Property<bool> m_MoumonPassiveSkillActive{this, "MoumonPassiveSkillActive"};
    Property<bool> m_WeaponPassiveSkillActive{this, "WeaponPassiveSkillActive"};
    Property<bool> m_Accessory1PassiveSkillActive{this, "Accessory1PassiveSkillActive"};
    Property<bool> m_Accessory2PassiveSkillActive{this, "Accessory2PassiveSkillActive"};
    Property<Ptr<VelkViewModel>> m_MoumonPassiveSkills{this, "MoumonPassiveSkills"};
    Property<Ptr<VelkViewModel>> m_WeaponPassiveSkills{this, "WeaponPassiveSkills"};
    Property<Ptr<VelkViewModel>> m_Accessory1PassiveSkills{this, "Accessory1PassiveSkills"};
    Property<Ptr<VelkViewModel>> m_Accessory2PassiveSkills{this, "Accessory2PassiveSkills"};
};

} // namespace Velk
