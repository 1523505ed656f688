#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "data/RecordsFwd.h"
#include "data/party/PartyEnums.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

// The small view models of a unit's detail that other screens show too.

namespace Velk {

class GenericStatusViewModel;
class IHasOptionMonsterDetail;
class PartyEditUnitModel;
class UIGenericStatus;
class UIModelRendererViewModel;

/// A character's special skill with its preview.
class OmegaDriveViewModel final : public VelkViewModel {
public:
    OmegaDriveViewModel();

    /// The special skill of the playable character; none shows no skill.
    void Setup(const Ptr<PlayableCharacterModel>& character);
    /// The skill with its preview at level 1; none shows no skill and keeps the preview.
    void Setup(const Ptr<PlayerSkillModel>& skill);
    /// Shows no skill.
    void SetupEmpty();
    /// The character riding the monster, able to play the skill.
    void SetupPreviewModel(const Ptr<PlayableCharacterModel>& character, const Ptr<MountMonsterModel>& mountMonster,
                           const Ptr<PlayerSkillModel>& skill);
    /// Plays the shown skill again.
    void PlayPreview();
    void StopPreview();

    std::string SkillName() const { return m_SkillName.Get(); }
    std::string Description() const { return m_Description.Get(); }
    Ptr<UIModelRendererViewModel> Model() const;

private:
    VELK_REFLECT(OmegaDriveViewModel);
    VELK_EVENT(Replay) { PlayPreview(); }

    Ptr<PlayerSkillModel> m_Skill;
    Property<std::string> m_SkillName{this, "SkillName"};
    Property<std::string> m_Description{this, "Description"};
    /// A UIModelRendererViewModel.
    Property<Ptr<VelkViewModel>> m_Model{this, "Model"};
};

/// One companion monster's skill.
class OpmonSkillViewModel final : public VelkViewModel {
public:
    OpmonSkillViewModel();

    void Setup(const Ptr<UserOptionMonsterModel>& optionMonster);
    /// A companion monster of a detail popup: its master record at the detail's limit-break step.
    void Setup(const IHasOptionMonsterDetail& detail);

    std::string SkillName() const { return m_SkillName.Get(); }
    int32_t CoolTimeSec() const { return m_CoolTimeSec.Get(); }
    int32_t MaxCharge() const { return m_MaxCharge.Get(); }
    std::string Description() const { return m_Description.Get(); }
    Ptr<ThumbnailViewModel> Thumbnail() const;

private:
    VELK_REFLECT(OpmonSkillViewModel);

    Property<Ptr<VelkViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_SkillName{this, "SkillName"};
    Property<int32_t> m_CoolTimeSec{this, "CoolTimeSec"};
    Property<int32_t> m_MaxCharge{this, "MaxCharge"};
    Property<std::string> m_Description{this, "Description"};
};

/// The monsters that a skill breaks easily.
class EasyBreakMonstersViewModel final : public VelkViewModel {
public:
    /// A thumbnail per monster by its icon; none or empty shows the empty text.
    void Setup(const std::vector<Ptr<MonsterModel>>& monsters);

    int MonsterCount() const { return m_Monsters.Count(); }
    bool EmptyTextActivate() const { return m_EmptyTextActivate.Get(); }

private:
    VELK_REFLECT(EasyBreakMonstersViewModel);

    Collection<ThumbnailViewModel> m_Monsters{this, "Monsters"};
    Property<bool> m_EmptyTextActivate{this, "EmptyTextActivate"};
};

/// A unit's six element values, with its always-active abilities applied.
class UnitElementValueViewModel final : public ViewModel {
public:
    void Setup(const UserPartyUnitModel& unit);

    int32_t Fire() const { return m_Fire.Get(); }
    int32_t Water() const { return m_Water.Get(); }
    int32_t Wind() const { return m_Wind.Get(); }
    int32_t Thunder() const { return m_Thunder.Get(); }
    int32_t Light() const { return m_Light.Get(); }
    int32_t Dark() const { return m_Dark.Get(); }

private:
    VELK_REFLECT(UnitElementValueViewModel);

    Property<int32_t> m_Fire{this, "Fire"};
    Property<int32_t> m_Water{this, "Water"};
    Property<int32_t> m_Wind{this, "Wind"};
    Property<int32_t> m_Thunder{this, "Thunder"};
    Property<int32_t> m_Light{this, "Light"};
    Property<int32_t> m_Dark{this, "Dark"};
};

/// The status tab of a unit's detail: its battle power, status values and element values, and the button to their
/// breakdown, which only a party's unit offers.
class PartyUnitDetailStatusViewModel final : public VelkViewModel {
public:
    PartyUnitDetailStatusViewModel();

    /// The slot's display status; a slot without one changes nothing but the button.
    void Setup(const PartyEditUnitModel& unit);
    void Setup(const UserPartyUnitModel& unit);

    int32_t BattlePower() const { return m_BattlePower.Get(); }
    bool ShowStatusDetailActive() const { return m_ShowStatusDetailActive.Get(); }
    Ptr<GenericStatusViewModel> UnitStatus() const;
    Ptr<UnitElementValueViewModel> ElementValue() const;

    Action<> onShowStatusDetail;
    VELK_EVENT(ShowStatusDetail) { onShowStatusDetail.Invoke(); }

private:
    VELK_REFLECT(PartyUnitDetailStatusViewModel);

    void Fill(const Ptr<UIGenericStatus>& status, const UserPartyUnitModel& unit);

    Property<int32_t> m_BattlePower{this, "BattlePower"};
    Property<Ptr<VelkViewModel>> m_UnitStatus{this, "UnitStatus"};
    Property<Ptr<ViewModel>> m_ElementValue{this, "ElementValue"};
    Property<bool> m_ShowStatusDetailActive{this, "ShowStatusDetailActive"};
};

/// The companion tab of a unit's detail: a panel per side that holds a companion monster.
class PartyUnitDetailMinionViewModel final : public VelkViewModel {
public:
    PartyUnitDetailMinionViewModel();

    void Setup(const PartyEditUnitModel& unit);
    void Setup(const UserPartyUnitModel& unit);
    /// Without a monster the side hides and its panel keeps what it showed; a stand type other than Left and Right
    /// does nothing.
    void Setup(const Ptr<UserOptionMonsterModel>& optionMonster, OptionMonsterStandType standType);

    bool OpmonSkillActive() const { return m_OpmonSkillActive.Get(); }
    bool OpmonSkillSeparatorActive() const { return m_OpmonSkillSeparatorActive.Get(); }
    bool OpmonSkillLeftActive() const { return m_OpmonSkillLeftActive.Get(); }
    bool OpmonSkillRightActive() const { return m_OpmonSkillRightActive.Get(); }
    Ptr<OpmonSkillViewModel> OpmonSkillLeft() const;
    Ptr<OpmonSkillViewModel> OpmonSkillRight() const;

private:
    VELK_REFLECT(PartyUnitDetailMinionViewModel);

    Property<bool> m_OpmonSkillActive{this, "OpmonSkillActive"};
    Property<bool> m_OpmonSkillSeparatorActive{this, "OpmonSkillSeparatorActive"};
    Property<bool> m_OpmonSkillLeftActive{this, "OpmonSkillLeftActive"};
    Property<bool> m_OpmonSkillRightActive{this, "OpmonSkillRightActive"};
    Property<Ptr<VelkViewModel>> m_OpmonSkillLeft{this, "OpmonSkillLeft"};
    Property<Ptr<VelkViewModel>> m_OpmonSkillRight{this, "OpmonSkillRight"};
};

} // namespace Velk
