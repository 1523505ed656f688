#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "outgame/units/PlayerSkillInfo.h"

namespace Velk {

class PartyEditUnitModel;
struct PlayerSkillModel;
struct UserPartyUnitModel;

/// What one frame of the unit's skills holds: its input, the skill set on it and the others the unit could set.
class PartyUnitSkillDetailSingleInfo final : public Object {
public:
    ComboCommandType commandType = ComboCommandType::FlickForward;
    Ptr<PlayerSkillInfo> currentInfo;
    std::vector<Ptr<PlayerSkillModel>> notAssignedSkillList;
    /// The unit rides its mount type's default mount monster.
    bool isOwnerDefaultMoumon = false;
    bool isChangeable = true;

    bool IsEmpty() const;
    static Ptr<PartyUnitSkillDetailSingleInfo> CreateEmpty();
};

/// One frame: the skill's name, its total level and the parts of it, its rank, or what an empty frame says.
class PartyUnitSkillDetailSingleViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<PartyUnitSkillDetailSingleInfo>& info);
    const Ptr<PartyUnitSkillDetailSingleInfo>& Info() const { return m_Model; }
    bool Activate() const { return m_Activate.Get(); }
    std::string SkillName() const { return m_SkillName.Get(); }
    int32_t TotalLevel() const { return m_TotalLevel.Get(); }
    int32_t CharaLevel() const { return m_CharaLevel.Get(); }
    int32_t BuddyLevel() const { return m_BuddyLevel.Get(); }
    SkillTotalLevelRank SkillRank() const { return m_SkillRank.Get(); }
    bool EmptyChangeActivate() const { return m_EmptyChangeActivate.Get(); }
    std::string EmptyText() const { return m_EmptyText.Get(); }
    bool ChangeInteractable() const { return m_ChangeInteractable.Get(); }

    Action<ComboCommandType> onChange;

    VELK_EVENT(Detail);
    VELK_EVENT(Change);

private:
    Ptr<PartyUnitSkillDetailSingleInfo> m_Model;
    Property<bool> m_Activate{this, "Activate"};
    Property<std::string> m_SkillName{this, "SkillName"};
    Property<int32_t> m_TotalLevel{this, "TotalLevel"};
    Property<int32_t> m_CharaLevel{this, "CharaLevel"};
    Property<bool> m_CharaLevelActive{this, "CharaLevelActive"};
    Property<int32_t> m_BuddyLevel{this, "BuddyLevel"};
    Property<bool> m_BuddyLevelActive{this, "BuddyLevelActive"};
    Property<SkillTotalLevelRank> m_SkillRank{this, "SkillRank"};
    Property<bool> m_EmptyChangeActivate{this, "EmptyChangeActivate"};
    Property<std::string> m_EmptyText{this, "EmptyText"};
    Property<bool> m_ChangeInteractable{this, "ChangeInteractable"};
};

/// The skills of one unit: its four flick frames and the mount monster's long-tap skill, following the unit model,
/// or, read-only, a unit record.
class PartyUnitSkillDetailViewModel final : public VelkViewModel {
public:
    PartyUnitSkillDetailViewModel();

    /// Follows the unit model, which may change the frames' skills.
    void Setup(const Ptr<PartyEditUnitModel>& unitModel);
    /// Shows the record, with no change.
    void Setup(const Ptr<UserPartyUnitModel>& unitRecord);
    void SetActiveHomeButton(bool active) { m_IsActiveHomeButton.Set(active); }
    /// The frame of a flick input or of the long tap; none for another input.
    Ptr<PartyUnitSkillDetailSingleViewModel> Frame(ComboCommandType commandType) const;

    Action<> OnClickHome;
    Action<ComboCommandType> OnChange;

private:
    void OnUpdateUnitModel(const UserPartyUnitModel& unit, bool isChangeable);
    void Refill(const PartyEditUnitModel& unitModel);
    VELK_EVENT(ClickHomeEvent) { OnClickHome.Invoke(); }

    Ptr<PartyEditUnitModel> m_Model;
    DisposableProperty<Ptr<PartyUnitSkillDetailSingleViewModel>> m_UnitSkillForward{this, "UnitSkillForward"};
    DisposableProperty<Ptr<PartyUnitSkillDetailSingleViewModel>> m_UnitSkillLeft{this, "UnitSkillLeft"};
    DisposableProperty<Ptr<PartyUnitSkillDetailSingleViewModel>> m_UnitSkillRight{this, "UnitSkillRight"};
    DisposableProperty<Ptr<PartyUnitSkillDetailSingleViewModel>> m_UnitSkillBack{this, "UnitSkillBack"};
    DisposableProperty<Ptr<PartyUnitSkillDetailSingleViewModel>> m_UnitSkillLongTap{this, "UnitSkillLongTap"};
    Property<bool> m_IsActiveHomeButton{this, "IsActiveHomeButton", true};
};

} // namespace Velk
