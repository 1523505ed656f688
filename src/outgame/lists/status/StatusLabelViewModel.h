#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "engine/core/time/DateTime.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class Profile;
struct MountMonsterModel;
struct OptionMonsterModel;
struct UserAttributeModel;
struct UserMountMonsterModel;

/// The band of text and icons beside a unit, an item or a player: its name and marks and, for a player, the id with
/// its copy button and the combat power. Each set-up first resets what an earlier one showed.
class StatusLabelViewModel final : public VelkViewModel {
public:
    /// The player's own profile: name, id with the copy button, and the combat power of the unit on show.
    void Setup(const Ptr<Profile>& profile);
    /// An owned mount monster: its name, element, sex, grade, stars and level; the level gauge and the nickname
    /// button as asked. None hides the label.
    void Setup(const Ptr<UserMountMonsterModel>& monster, bool levelGauge, bool changeNickName);
    /// Only the name.
    void SetupUserName(const Ptr<UserAttributeModel>& attribute);
    /// A master mount monster's name and marks, without the parts of an owned one.
    void Setup(const MountMonsterModel& mountMonster);
    /// A master option monster's name and marks.
    void Setup(const OptionMonsterModel& optionMonster);
    /// Hides the label.
    void SetupEmpty() { ResetProperties(); }

    std::string Name() const { return m_Name.Get(); }
    bool ActiveLabel() const { return m_ActiveLabel.Get(); }
    ElementalType Element() const { return m_ElementalType.Get(); }
    Velk::WeaponType WeaponType() const { return m_WeaponType.Get(); }
    int32_t Generation() const { return m_Generation.Get(); }
    bool GenderActive() const { return m_GenderActive.Get(); }
    bool LevelFrameActive() const { return m_LevelFrameActive.Get(); }
    std::string PersonalCode() const { return m_PersonalCode.Get(); }
    int32_t CombatPower() const { return m_CombatPower.Get(); }
    bool CopyIdActive() const { return m_CopyIdActive.Get(); }

private:
    void ResetProperties();
    void ResetProfile();

    Property<bool> m_ActiveLabel{this, "ActiveLabel"};
    Property<std::string> m_Name{this, "Name"};
    Property<Velk::WeaponType> m_WeaponType{this, "WeaponType"};
    Property<ElementalType> m_ElementalType{this, "ElementalType"};
    Property<StatusBonusRatioEvaluation> m_StatusBonusRatio{this, "StatusBonusRatio"};
    Property<bool> m_GenderActive{this, "GenderActive"};
    Property<Velk::Gender> m_Gender{this, "Gender"};
    Property<ThumbnailStarType> m_Rarity{this, "Rarity"};
    Property<bool> m_RarityActive{this, "RarityActive"};
    Property<bool> m_LevelFrameActive{this, "LevelFrameActive"};
    Property<int32_t> m_CurrentLevel{this, "CurrentLevel"};
    Property<int32_t> m_LimitLevel{this, "LimitLevel"};
    Property<bool> m_LimitBreakActive{this, "LimitBreakActive"};
    Property<ThumbnailLimitBreakType> m_LimitBreakType{this, "LimitBreakType"};
    Property<bool> m_GenerationAndSexualityActive{this, "GenerationAndSexualityActive"};
    Property<int32_t> m_Generation{this, "Generation"};
    Property<bool> m_LevelGuageActive{this, "LevelGuageActive"};
    Property<bool> m_ChangeNickNameActive{this, "ChangeNickNameActive"};
    Property<std::string> m_PersonalCode{this, "PersonalCode"};
    Property<bool> m_CopyIdActive{this, "CopyIdActive"};
    EventContainer<> m_CopyIdButton{this, "CopyIdButton"};
    Property<int32_t> m_CombatPower{this, "CombatPower"};
    Property<bool> m_OnlineStatusIsOnlineLabel{this, "OnlineStatusIsOnlineLabel"};
    Property<bool> m_OnlineStatusIsQuestLabel{this, "OnlineStatusIsQuestLabel"};
    Property<bool> m_OnlineStatusIsOfflineLabel{this, "OnlineStatusIsOfflineLabel"};
    Property<DateTime> m_OfflineLoginDate{this, "OfflineLoginDate"};
};

} // namespace Velk
